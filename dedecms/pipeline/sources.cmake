# One way through for every face: a template file checked (settings, encoding,
# engine, check, verified fixes, suppression comments, severities) and a
# piece of text checked, above the checks, fixes and configuration.
set(ZENTARO_PIPELINE_SOURCES
    verified_check.h verified_check.cpp
    file_check.h file_check.cpp
    piece_check.h piece_check.cpp
)
list(TRANSFORM ZENTARO_PIPELINE_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
