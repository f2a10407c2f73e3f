# The system's libraries, in groups. scripts/packages.txt names the packages that hold them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Makes libs::<name> from pkg-config modules. Their -D flags are left out: none is needed, and any would set a
# target apart from the precompiled header.
function(hairpin_find_libraries name)
    pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
    add_library(libs::${name} INTERFACE IMPORTED)
    target_include_directories(libs::${name} INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(libs::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

hairpin_find_libraries(common fmt glm)
hairpin_find_libraries(platform sdl2 egl glesv2 openal sqlite3 libcurl)
hairpin_find_libraries(simulation bullet)
hairpin_find_libraries(formats yaml-cpp freetype2 stb tinygltf CLI11)
hairpin_find_libraries(testing gmock_main gmock gtest)
hairpin_find_libraries(benchmark benchmark)

target_link_libraries(libs::common INTERFACE Threads::Threads)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(libs::simulation INTERFACE ${RECAST_INCLUDE_DIR})
foreach(name Recast Detour DetourCrowd)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    target_link_libraries(libs::simulation INTERFACE ${${name}_LIBRARY})
endforeach()
