# The target `res`: everything that the game loads, made from assets/.

pkg_check_modules(BAKE_LIBRARIES REQUIRED IMPORTED_TARGET librsvg-2.0 cairo stb)
find_package(Threads REQUIRED)

# Always optimised and never sanitized: it is part of the build, not of the game.
tolvane_sources(bake_sources tools/bake)
add_executable(bake ${bake_sources})
target_compile_options(bake PRIVATE -O2)
target_link_libraries(bake PRIVATE PkgConfig::BAKE_LIBRARIES Threads::Threads fmt::fmt nlohmann_json::nlohmann_json pugixml)

file(GLOB_RECURSE baked_sources CONFIGURE_DEPENDS
     assets/art/*.svg assets/layouts/*.xml assets/skeletons/*.json assets/maps/*.tmx assets/maps/*.tsx assets/particles/*.plist)
# The list is a dependency too, so that deleting a source is noticed.
file(CONFIGURE OUTPUT baked_sources.txt CONTENT "${baked_sources}")

# All presets share one cache of rendered pictures.
cmake_path(GET CMAKE_BINARY_DIR PARENT_PATH builds)
add_custom_command(
    OUTPUT ${TOLVANE_RES}/.baked
    COMMAND bake all ${PROJECT_SOURCE_DIR}/assets ${TOLVANE_RES} ${builds}/art-cache
    DEPENDS bake ${baked_sources} ${CMAKE_BINARY_DIR}/baked_sources.txt
    COMMENT "Baking pictures, layouts, skeletons and maps"
    VERBATIM)

find_file(TOLVANE_FONT LXGWWenKai-Bold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/lxgw-wenkai TTF REQUIRED)
configure_file(${TOLVANE_FONT} "${TOLVANE_RES}/fonts/Marker Felt.ttf" COPYONLY)

add_custom_target(res ALL DEPENDS ${TOLVANE_RES}/.baked)
