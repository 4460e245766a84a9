# PHP as template code uses it: values with PHP 7's semantics, the reading
# and running of function="…" and runphp code, and the functions it calls
# (PHP's built-ins and DedeCMS's helpers).
set(ZENTARO_PHP_SOURCES
    value.h value.cpp
    lexer.h lexer.cpp
    syntax.h
    parser.h parser.cpp
    host.h
    interpreter.h interpreter.cpp
    functions.h functions.cpp
    function_tables.h
    date_format.h date_format.cpp
    dedecms_helpers.h dedecms_helpers.cpp
    remove_xss.cpp
    dedecms_functions.cpp
    string_helpers.h string_helpers.cpp
    string_functions.cpp
    other_functions.cpp
    template_code.h template_code.cpp
    code_check.h code_check.cpp
    known_functions.h known_functions.cpp known_function_names.inc
    defined_functions.h defined_functions.cpp
)
