# Writes a man page from its template, and its gzip'd copy for installing
# (Debian policy: man pages compressed with gzip -9n, no time stamp).
# Run at build time:
#   cmake -DTEMPLATE=zentaro-check.1.in -DOUTPUT=zentaro-check.1 -DVERSION=1.0
#         -DRELEASE_DATE=2026-12-12 [-DCHECKER=path/to/zentaro-check] -P make_man_page.cmake
# With CHECKER, @ZENTARO_CHECK_LIST@ becomes the checks `CHECKER --list-checks`
# prints, so that the page cannot name a check the program lacks, or miss one.
foreach(required TEMPLATE OUTPUT VERSION RELEASE_DATE)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "make_man_page.cmake: set ${required}")
    endif()
endforeach()

set(PROJECT_VERSION ${VERSION})
set(ZENTARO_RELEASE_DATE ${RELEASE_DATE})
set(ZENTARO_CHECK_LIST "")
if(DEFINED CHECKER)
    execute_process(COMMAND ${CHECKER} --list-checks
        OUTPUT_VARIABLE listing RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${CHECKER} --list-checks failed (${status}): ${errors}")
    endif()
    string(REPLACE "\n" ";" lines "${listing}")
    foreach(line IN LISTS lines)
        if(line STREQUAL "")
            continue()
        endif()
        # "D001  error          meaning", "D003  error    修复  meaning"
        if(NOT line MATCHES "^(D[0-9]+) +([a-z]+) +((修复|建议) +)?(.+)$")
            message(FATAL_ERROR "Unexpected line from --list-checks: ${line}")
        endif()
        set(code ${CMAKE_MATCH_1})
        set(severity ${CMAKE_MATCH_2})
        set(fix "${CMAKE_MATCH_4}")
        set(meaning "${CMAKE_MATCH_5}")
        if(NOT fix STREQUAL "")
            set(severity "${severity}, ${fix}")
        endif()
        # roff: a backslash is an escape, a leading dot or quote a request.
        string(REPLACE "\\" "\\e" meaning "${meaning}")
        string(APPEND ZENTARO_CHECK_LIST ".TP 8\n.B ${code}\n(${severity}) ${meaning}\n")
    endforeach()
    if(ZENTARO_CHECK_LIST STREQUAL "")
        message(FATAL_ERROR "${CHECKER} --list-checks listed no checks")
    endif()
endif()

configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
execute_process(COMMAND gzip -9 -n -c ${OUTPUT} OUTPUT_FILE ${OUTPUT}.gz RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${OUTPUT}")
endif()
