#The registry value reader and the launcher's decisions need no Qt, so they build for Windows too.
add_library(numora_sysinfo STATIC ${CMAKE_CURRENT_LIST_DIR} / sys_info.cpp)
    target_link_libraries(numora_sysinfo PUBLIC numora_platform)
        set_target_properties(numora_sysinfo PROPERTIES AUTOMOC OFF)

            target_link_libraries(numora_windows PUBLIC numora_sysinfo)
                target_sources(numora_windows PRIVATE ${CMAKE_CURRENT_LIST_DIR} / frm_about.cpp)
