# What plays the game without a display: the headless player, the gallery and the benchmarks.
# The release preset builds them only when they are asked for by name.

if(NOT TOLVANE_CHECK)
    set(on_request EXCLUDE_FROM_ALL)
endif()

tolvane_sources(support_sources tests/support)
add_library(support STATIC ${on_request} ${support_sources})
target_include_directories(support PUBLIC tests)
target_link_libraries(support PUBLIC app)
add_dependencies(support res)

tolvane_sources(gallery_sources tools/gallery)
add_executable(gallery ${on_request} ${gallery_sources})
target_link_libraries(gallery PRIVATE support)

find_package(benchmark REQUIRED)
tolvane_sources(bench_sources bench)
add_executable(bench ${on_request} ${bench_sources})
target_link_libraries(bench PRIVATE support benchmark::benchmark)
