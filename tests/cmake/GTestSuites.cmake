# Registers a GoogleTest executable with CTest as a few shards of its cases (GoogleTest's own
# sharding: shard i of n runs every n-th case), never one entry per case or per suite: every ctest
# entry is a process with a Qt application, fonts and sanitizer start-up and leak check, which
# costs far more than most cases do, and a short case gains nothing from running alone. Shards
# let ctest run the long cases of one executable side by side; a long case that loops over a
# table is written as a value-parameterized test, whose cases the shards share out like any
# others. A failed shard's output names its failed cases.
#
# Every case of the executable runs in exactly one shard, so a suite added later is run without
# a new CMake run, and an executable that cannot start fails every shard.

function(ondrel_add_test_shards target name count)
    cmake_parse_arguments(ARG "" "TIMEOUT" "ENVIRONMENT" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 600)
    endif()
    if(count LESS_EQUAL 1)
        add_test(NAME ${name} COMMAND ${target})
        set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
            ENVIRONMENT "${ARG_ENVIRONMENT}")
        return()
    endif()
    math(EXPR last "${count} - 1")
    foreach(shard RANGE ${last})
        add_test(NAME ${name}.${shard} COMMAND ${target})
        set_tests_properties(${name}.${shard} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
            ENVIRONMENT "${ARG_ENVIRONMENT};GTEST_TOTAL_SHARDS=${count};GTEST_SHARD_INDEX=${shard}")
    endforeach()
endfunction()
