# The in-process registry store and the program start, on this system.
numora_add_test(test_registry_store test_registry_store.cpp)
target_link_libraries(test_registry_store PRIVATE numora_platform)

numora_add_test(test_process test_process.cpp)
target_link_libraries(test_process PRIVATE numora_platform)
