# How libraries and programs are made from folders of sources.

set(HAIRPIN_EMPTY_SOURCE ${PROJECT_BINARY_DIR}/Empty.cpp)
file(CONFIGURE OUTPUT ${HAIRPIN_EMPTY_SOURCE} CONTENT "")

# A precompiled header for other targets to share. It holds system headers only, so no edit ever makes it stale.
function(hairpin_add_precompiled_header name)
    add_library(${name} OBJECT ${HAIRPIN_EMPTY_SOURCE})
    target_link_libraries(${name} PRIVATE libs::common)
    list(TRANSFORM ARGN REPLACE "(.+)" "<\\1>" OUTPUT_VARIABLE headers)
    target_precompile_headers(${name} PRIVATE ${headers})

    # The compiler never writes the same precompiled bytes twice, so ccache is given this to compare instead.
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum
         CONTENT "${ARGN} ${CMAKE_CXX_COMPILER_VERSION} ${common_fmt_VERSION} ${testing_gtest_VERSION}\n")
endfunction()

set(HAIRPIN_COMMON_HEADERS
    algorithm array cmath coroutine cstdint functional map memory optional span string string_view unordered_map
    utility variant vector fmt/core.h)
hairpin_add_precompiled_header(common_pch ${HAIRPIN_COMMON_HEADERS})

function(hairpin_use_defaults target pch)
    target_include_directories(${target} PRIVATE src tools)
    target_link_libraries(${target} PRIVATE libs::common)
    target_precompile_headers(${target} REUSE_FROM ${pch})
endfunction()

# Every source under a folder but its main.cpp. Types register themselves through static objects that nothing refers
# to, which a linker would drop from an archive: hence an object library.
function(hairpin_add_objects name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" PCH "")
    if(NOT arg_PCH)
        set(arg_PCH common_pch)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        set(sources ${HAIRPIN_EMPTY_SOURCE})
    endif()
    add_library(${name} OBJECT ${sources})
    hairpin_use_defaults(${name} ${arg_PCH})
endfunction()

# A folder's main.cpp, linked with the libraries that follow.
function(hairpin_add_program name folder)
    file(GLOB main CONFIGURE_DEPENDS ${folder}/main.cpp)
    if(main)
        add_executable(${name} ${main})
        hairpin_use_defaults(${name} common_pch)
        target_link_libraries(${name} PRIVATE ${ARGN})
    endif()
endfunction()
