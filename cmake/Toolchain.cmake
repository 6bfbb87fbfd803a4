# How every target is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-g1")

# The programs look for res/ beside themselves.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(TOLVANE_RES ${CMAKE_BINARY_DIR}/res)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers
                    # GCC 12 reports overlaps and unset values inside std::string and std::optional that are not there.
                    -Wno-restrict -Wno-maybe-uninitialized -Wno-unknown-warning-option
                    # A fight replays exactly from its seed on every processor.
                    -ffp-contract=off)

add_library(checked INTERFACE)
if(TOLVANE_CHECK)
    add_compile_options(-Werror)
    target_compile_options(checked INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all)
    target_compile_definitions(checked INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(checked INTERFACE -fsanitize=address,undefined)
endif()

# Sets `variable` to every source file under the folders that follow it.
function(tolvane_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# A static library of every source file under the given folders.
function(tolvane_library name)
    tolvane_sources(sources ${ARGN})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC checked)
endfunction()
