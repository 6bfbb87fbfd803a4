# What plays the game without a display: the headless players, and the tools and benchmarks built on them.
# The release preset builds them only when they are asked for by name.

if(NOT TOLVANE_CHECK)
    set(on_request EXCLUDE_FROM_ALL)
endif()

tolvane_sources(support_sources tests/support)
add_library(support OBJECT ${on_request} ${support_sources})
target_include_directories(support PUBLIC tests)
target_link_libraries(support PUBLIC app)
add_dependencies(support res)

tolvane_sources(player_sources tests/playthrough/player)
add_library(player STATIC ${on_request} ${player_sources})
target_link_libraries(player PUBLIC support)

function(tolvane_tool name folder)
    tolvane_sources(sources ${folder})
    add_executable(${name} ${on_request} ${sources})
    target_link_libraries(${name} PRIVATE support ${ARGN})
endfunction()

find_package(benchmark REQUIRED)
tolvane_tool(gallery tools/gallery)
tolvane_tool(monkey tools/monkey)
tolvane_tool(balance tools/balance player)
tolvane_tool(bench bench benchmark::benchmark)
