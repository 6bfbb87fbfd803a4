# The engine, the screens on it, and the program.

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)

tolvane_library(engine src/engine)
# SDL is private: no other layer can include it.
target_link_libraries(engine PUBLIC base PRIVATE PkgConfig::SDL pugixml nlohmann_json::nlohmann_json ${CMAKE_DL_LIBS})
# Lets the error banner name the functions of its traceback.
target_link_options(engine INTERFACE -rdynamic)
# The engine does the per-pixel and per-node work of every test, so it is optimised even there.
target_compile_options(engine PRIVATE $<$<CONFIG:Debug>:-O1>)

tolvane_library(screens src/screens)
target_link_libraries(screens PUBLIC engine rules)

tolvane_library(app src/app)
target_link_libraries(app PUBLIC screens)

add_executable(tolvane src/main.cpp)
target_link_libraries(tolvane PRIVATE app)
add_dependencies(tolvane res sounds)
