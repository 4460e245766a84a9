# Reading template files (encodings, lines and columns) and the report formats.
set(ZENTARO_REPORT_SOURCES
    report.h report.cpp writers.h
    gcc_report.cpp
    github_report.cpp
    json_report.cpp
    sarif_report.cpp
    template_files.h template_files.cpp
    check_command.h check_command.cpp
)
list(TRANSFORM ZENTARO_REPORT_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
# --version prints the project's one version.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/check_command.cpp
    PROPERTIES COMPILE_DEFINITIONS "ZENTARO_VERSION=\"${PROJECT_VERSION}\"")
