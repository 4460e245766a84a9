# Reading template files (encodings, lines and columns) and the report formats.
set(ZENTARO_REPORT_SOURCES
    report.h report.cpp writers.h
    gcc_report.cpp
    github_report.cpp
    json_report.cpp
    csv_report.cpp
    html_report.cpp
    sarif_report.cpp
    template_files.h template_files.cpp
)
list(TRANSFORM ZENTARO_REPORT_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
