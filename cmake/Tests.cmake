# One test program for each layer, and the end-to-end scripts. All run from the project's root.

hairpin_add_precompiled_header(tests_pch ${HAIRPIN_COMMON_HEADERS} gtest/gtest.h gmock/gmock.h)

hairpin_add_objects(test_support tests/support PCH tests_pch)
target_include_directories(test_support PRIVATE tests)
target_link_libraries(test_support PRIVATE libs::platform libs::formats)

# Makes <name>_tests from tests/<name>, linked with the libraries that follow.
function(hairpin_add_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${name}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name}_tests ${sources})
    hairpin_use_defaults(${name}_tests tests_pch)
    target_include_directories(${name}_tests PRIVATE tests)
    target_link_libraries(${name}_tests PRIVATE ${ARGN} libs::testing libs::platform libs::formats)
    add_dependencies(${name}_tests content)
    set(run COMMAND ${name}_tests --gtest_brief=1 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    if(NOT name STREQUAL "game")
        add_test(NAME ${name} ${run})
        return()
    endif()

    # The game's tests drive whole races, so they are shared out over the cores.
    foreach(shard RANGE 5)
        add_test(NAME ${name}.${shard} ${run})
        set_tests_properties(${name}.${shard} PROPERTIES ENVIRONMENT "GTEST_TOTAL_SHARDS=6;GTEST_SHARD_INDEX=${shard}")
    endforeach()
endfunction()

set(linked test_support)
foreach(layer IN LISTS HAIRPIN_LAYERS)
    list(APPEND linked ${layer})
    if(layer STREQUAL "game")
        list(APPEND linked app playtest_core)
    endif()
    if(layer STREQUAL "vehicle")
        # These drive the game's own cars, whose templates also hold components of the layers above.
        hairpin_add_tests(${layer} test_support ${HAIRPIN_LAYERS})
    else()
        hairpin_add_tests(${layer} ${linked})
    endif()
endforeach()
hairpin_add_tests(bake bake_core)

file(GLOB scripts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} tests/play/*.play tests/play/*.sh)
foreach(script IN LISTS scripts)
    cmake_path(GET script FILENAME name)
    if(script MATCHES "\\.play$")
        add_test(NAME ${name} COMMAND playtest run ${script})
    else()
        add_test(NAME ${name} COMMAND bash ${script} ${PROJECT_BINARY_DIR})
    endif()
    set_tests_properties(${name} PROPERTIES LABELS play WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                         ENVIRONMENT HAIRPIN_SANITIZE=${HAIRPIN_SANITIZE})
endforeach()

# Damaged content: a few hundred cases under the sanitizers, where a fault shows whatever it does to memory.
if(HAIRPIN_SANITIZE)
    add_test(NAME content_fuzz COMMAND python3 tools/fuzz/fuzz.py ${PROJECT_BINARY_DIR} --cases 200 --quiet)
    set_tests_properties(content_fuzz PROPERTIES LABELS play WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} TIMEOUT 600)
endif()

# Preloaded by the kill tests, to stop the game at each commit of its save in turn.
add_library(commit_killer MODULE tests/play/support/CommitKiller.cpp)
set_target_properties(commit_killer PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
target_link_libraries(commit_killer PRIVATE ${CMAKE_DL_LIBS})
