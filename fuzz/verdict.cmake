# The verdict on a typed text. The rules are instrumented too, so that the fuzzer sees their
# branches.
numora_add_fuzzer(fuzz_verdict ${CMAKE_CURRENT_LIST_DIR}/fuzz_verdict.cpp)
target_link_libraries(fuzz_verdict PRIVATE numora_rules)
target_compile_options(numora_rules PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
