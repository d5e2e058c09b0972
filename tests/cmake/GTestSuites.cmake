# Registers a GoogleTest executable with CTest as one test per test suite rather than one per
# test case: every ctest entry is a process with a Qt application, fonts and sanitizer start-up,
# which costs far more than most cases do. ctest still runs the suites side by side, and a
# failure names its cases, since the output of a failed suite is printed.
#
# The suites are listed when ctest starts (the executable is asked for --gtest_list_tests), so
# adding a suite needs no new CMake run, and a build that cannot list itself shows up as one
# failing entry rather than as silently missing tests.

set(ONDREL_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/GTestSuitesAdd.cmake)

function(ondrel_add_test_suites target)
    cmake_parse_arguments(ARG "" "TIMEOUT" "ENVIRONMENT" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 600)
    endif()
    set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake)
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
    string(REPLACE ";" "\\;" environment "${ARG_ENVIRONMENT}")
    file(GENERATE OUTPUT ${include_file} CONTENT
"set(ONDREL_SUITES_TARGET \"${target}\")
set(ONDREL_SUITES_EXECUTABLE \"$<TARGET_FILE:${target}>\")
set(ONDREL_SUITES_WORKING_DIR \"${CMAKE_CURRENT_BINARY_DIR}\")
set(ONDREL_SUITES_LIST_FILE \"${list_file}\")
set(ONDREL_SUITES_TIMEOUT \"${ARG_TIMEOUT}\")
set(ONDREL_SUITES_ENVIRONMENT \"${environment}\")
include(\"${ONDREL_SUITES_SCRIPT}\")
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
