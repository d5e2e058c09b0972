# Run by ctest (script mode) for every executable registered with ondrel_add_test_suites: lists
# its suites, once per build of the executable, and adds one ctest entry per suite.

if(NOT EXISTS "${ONDREL_SUITES_EXECUTABLE}")
    add_test("${ONDREL_SUITES_TARGET}_NOT_BUILT" "${ONDREL_SUITES_EXECUTABLE}")
    return()
endif()

if(NOT EXISTS "${ONDREL_SUITES_LIST_FILE}"
   OR "${ONDREL_SUITES_EXECUTABLE}" IS_NEWER_THAN "${ONDREL_SUITES_LIST_FILE}")
    # Listing runs no test: leak reports of the Qt start-up would only fail it.
    set(ENV{QT_QPA_PLATFORM} offscreen)
    set(ENV{ASAN_OPTIONS} "detect_leaks=0")
    execute_process(
        COMMAND "${ONDREL_SUITES_EXECUTABLE}" --gtest_list_tests
        WORKING_DIRECTORY "${ONDREL_SUITES_WORKING_DIR}"
        TIMEOUT 120
        RESULT_VARIABLE result
        OUTPUT_VARIABLE listing
        ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        # One entry that fails with the executable's own message.
        add_test("${ONDREL_SUITES_TARGET}_LIST_TESTS" "${ONDREL_SUITES_EXECUTABLE}" --gtest_list_tests)
        return()
    endif()
    # Suite lines stand at the left margin and end with "." (a comment may follow for typed
    # suites); case lines are indented.
    string(REPLACE ";" "" listing "${listing}")
    string(REPLACE "\n" ";" lines "${listing}")
    set(suites "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
            list(APPEND suites "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    set(content "")
    foreach(suite IN LISTS suites)
        set(name "${ONDREL_SUITES_TARGET}.${suite}")
        string(APPEND content
            "add_test(\"${name}\" \"${ONDREL_SUITES_EXECUTABLE}\" \"--gtest_filter=${suite}.*\")\n"
            "set_tests_properties(\"${name}\" PROPERTIES WORKING_DIRECTORY \"${ONDREL_SUITES_WORKING_DIR}\""
            " TIMEOUT ${ONDREL_SUITES_TIMEOUT} ENVIRONMENT \"${ONDREL_SUITES_ENVIRONMENT}\")\n")
    endforeach()
    if(NOT suites)
        string(APPEND content "add_test(\"${ONDREL_SUITES_TARGET}_NO_TESTS\" false)\n")
    endif()
    file(WRITE "${ONDREL_SUITES_LIST_FILE}" "${content}")
endif()

include("${ONDREL_SUITES_LIST_FILE}")
