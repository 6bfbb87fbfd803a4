# The rules layer, with the design tables compiled into it.

file(GLOB tables CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/tables/*.json)
set(embedded_tables ${CMAKE_BINARY_DIR}/generated/EmbeddedTables.cpp)
add_custom_command(
    OUTPUT ${embedded_tables}
    COMMAND ${CMAKE_COMMAND} "-DTABLES=${tables}" -DOUTPUT=${embedded_tables}
            -P ${CMAKE_CURRENT_LIST_DIR}/EmbedTables.cmake
    DEPENDS ${tables} ${CMAKE_CURRENT_LIST_DIR}/EmbedTables.cmake
    COMMENT "Embedding the design tables"
    VERBATIM)

tolvane_library(rules src/rules)
target_sources(rules PRIVATE ${embedded_tables})
target_link_libraries(rules PUBLIC base PRIVATE nlohmann_json::nlohmann_json)
