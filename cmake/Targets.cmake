# The kinds of target that the folders declare. Each takes its sources, then LINK and its libraries.

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
add_library(tavrin_precompiled OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_link_libraries(tavrin_precompiled PRIVATE fmt::fmt)
target_precompile_headers(tavrin_precompiled PRIVATE ${CMAKE_SOURCE_DIR}/cmake/Precompiled.h)

function(tavrin_configure target)
    cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
    target_sources(${target} PRIVATE ${ARG_UNPARSED_ARGUMENTS})
    if(NOT ARG_UNPARSED_ARGUMENTS)
        target_sources(${target} PRIVATE ${CMAKE_BINARY_DIR}/empty.cpp)
    endif()
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} PRIVATE fmt::fmt ${ARG_LINK})
    target_precompile_headers(${target} REUSE_FROM tavrin_precompiled)
endfunction()

# One of the layers under the game.
function(tavrin_layer name)
    add_library(tavrin_${name} SHARED)
    tavrin_configure(tavrin_${name} ${ARGN})
endfunction()

# A folder of the game. These call each other, so they are linked as one library, tavrin_game.
function(tavrin_game_folder name)
    add_library(tavrin_${name} OBJECT)
    tavrin_configure(tavrin_${name} ${ARGN})
    target_link_libraries(tavrin_game PRIVATE tavrin_${name})
endfunction()

function(tavrin_program name)
    add_executable(${name})
    tavrin_configure(${name} ${ARGN})
    # Components register themselves, so a library may be needed though no symbol of it is named.
    target_link_options(${name} PRIVATE -Wl,--no-as-needed)
    if(TAVRIN_SANITIZE)
        target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/SanitizerSupport.cpp)
    else()
        target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/AllocatorSettings.cpp)
        target_link_libraries(${name} PRIVATE PkgConfig::Jemalloc)
    endif()
endfunction()

# The unit tests of one folder, as build/tests/<name>_tests. SLOW ones get the ctest label "slow".
function(tavrin_tests name)
    cmake_parse_arguments(ARG "SLOW" "" "LINK" ${ARGN})
    tavrin_program(${name}_tests ${ARG_UNPARSED_ARGUMENTS} LINK ${ARG_LINK} GTest::gmock GTest::gtest_main)
    target_include_directories(${name}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${name}_tests COMMAND ${name}_tests WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    if(ARG_SLOW)
        set_tests_properties(${name}_tests PROPERTIES LABELS slow)
    endif()
endfunction()
