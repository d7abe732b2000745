numora_add_test(test_pictures ${CMAKE_CURRENT_LIST_DIR}/test_pictures.cpp)
target_link_libraries(test_pictures PRIVATE numora_forms)
