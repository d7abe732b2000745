# Entry checks, hints, the clock and the pause: the rules alone, the window played, and a soak.
numora_add_test(test_entry_rules ${CMAKE_CURRENT_LIST_DIR}/test_entry_rules.cpp)
target_link_libraries(test_entry_rules PRIVATE numora_rules)

numora_add_test(test_play ${CMAKE_CURRENT_LIST_DIR}/test_play.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game_window_fixture.h
    ${CMAKE_CURRENT_LIST_DIR}/../support/message_script.h)
target_link_libraries(test_play PRIVATE numora_game)

numora_add_test(test_soak ${CMAKE_CURRENT_LIST_DIR}/test_soak.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game_window_fixture.h
    ${CMAKE_CURRENT_LIST_DIR}/../support/message_script.h)
target_link_libraries(test_soak PRIVATE numora_game)
set_tests_properties(test_soak PROPERTIES TIMEOUT 120)
