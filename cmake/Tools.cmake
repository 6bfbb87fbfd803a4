# What plays the game without a display: the headless player, the gallery, the monkey and the benchmarks.
# The release preset builds them only when they are asked for by name.

if(NOT TOLVANE_CHECK)
    set(on_request EXCLUDE_FROM_ALL)
endif()

tolvane_sources(support_sources tests/support)
add_library(support STATIC ${on_request} ${support_sources})
target_include_directories(support PUBLIC tests)
target_link_libraries(support PUBLIC app)
add_dependencies(support res)

function(tolvane_tool name folder)
    tolvane_sources(sources ${folder})
    add_executable(${name} ${on_request} ${sources})
    target_link_libraries(${name} PRIVATE support ${ARGN})
endfunction()

find_package(benchmark REQUIRED)
tolvane_tool(gallery tools/gallery)
tolvane_tool(monkey tools/monkey)
tolvane_tool(bench bench benchmark::benchmark)
