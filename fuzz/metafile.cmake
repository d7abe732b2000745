# The metafile player, compiled into the fuzzer itself so that its parsing and record walk are
# instrumented; Qt's painter draws each accepted input onto a small image.
numora_add_fuzzer(fuzz_metafile
    ${CMAKE_CURRENT_LIST_DIR}/fuzz_metafile.cpp
    ${PROJECT_SOURCE_DIR}/src/forms/metafile.cpp
)
target_include_directories(fuzz_metafile PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(fuzz_metafile PRIVATE Qt6::Gui)
