# The registry value reader, the System Information launcher and the about box.
numora_add_test(test_get_key_value test_get_key_value.cpp recording_registry.h)
target_link_libraries(test_get_key_value PRIVATE numora_sysinfo)

numora_add_test(test_start_sys_info test_start_sys_info.cpp recording_registry.h)
target_link_libraries(test_start_sys_info PRIVATE numora_sysinfo)

numora_add_test(test_frm_about test_frm_about.cpp ../support/message_script.h)
target_link_libraries(test_frm_about PRIVATE numora_game)
