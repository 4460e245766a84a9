# The report formats: plain lines, GitHub annotations, JSON, CSV, HTML, SARIF.
set(ZENTARO_REPORT_SOURCES
    report.h report.cpp writers.h
    gcc_report.cpp
    github_report.cpp
    json_report.cpp
    csv_report.cpp
    html_report.cpp
    sarif_report.cpp
)
list(TRANSFORM ZENTARO_REPORT_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
