# The checks: their table, the findings and the edits their fixes make, the
# checks of both engines' readings, the check of a piece of text, the
# engine's view of a template for shading, suppression comments and the
# baseline.
set(ZENTARO_CHECKS_SOURCES
    check_list.def
    check_table.h check_table.cpp
    text_edits.h text_edits.cpp
    check_context.h check_context.cpp
    gbk_bytes.h gbk_bytes.cpp
    text_checker.h text_checker.cpp
    site_functions.h site_functions.cpp
    php_code_checks.h php_code_checks.cpp
    attribute_checks.h attribute_checks.cpp
    template_checker.h template_checker.cpp
    page_parts.h page_parts.cpp
    member_checker.h member_checker.cpp
    checker.h checker.cpp
    plain_edit.h plain_edit.cpp
    fragment_check.h fragment_check.cpp
    engine_view.h engine_view.cpp
    suppression_comments.h suppression_comments.cpp
    suppressions.h suppressions.cpp
    baseline.h baseline.cpp
)
list(TRANSFORM ZENTARO_CHECKS_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
