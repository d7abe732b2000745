# Pictures: the placeable-metafile player, the decoded picture cache and the picture controls.
target_sources(numora_forms PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/metafile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pictures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/picture_controls.cpp
)

# The pictures are compiled into an object library whose objects every executable linking
# numora_forms takes in directly: a resource in a static archive would be dropped by the linker,
# as nothing refers to it, unless each program called Q_INIT_RESOURCE.
add_library(numora_pictures OBJECT ${PROJECT_SOURCE_DIR}/resources/numora.qrc)
set_target_properties(numora_pictures PROPERTIES AUTORCC ON)
target_link_libraries(numora_pictures PRIVATE Qt6::Core)
target_sources(numora_forms INTERFACE $<TARGET_OBJECTS:numora_pictures>)
add_dependencies(numora_forms numora_pictures)
