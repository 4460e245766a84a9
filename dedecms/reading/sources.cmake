# Reading a template as each engine reads it: the tag reader of the page
# engine, the member engine's reader, which engine reads a file, HTML
# comments, the file an include brings in, the reading recorded for other
# layers, where an offset stands in the reading, and the dump.
set(ZENTARO_READING_SOURCES
    ascii_case.h
    tag_syntax.h
    byte_pairs.h byte_pairs.cpp
    attribute_reader.h attribute_reader.cpp
    forward_finder.h
    tag_reader.h tag_reader.cpp
    member_reader.h member_reader.cpp
    template_engine.h template_engine.cpp
    html_comments.h html_comments.cpp
    nested_texts.h nested_texts.cpp
    engine_reading.h engine_reading.cpp
    text_place.h text_place.cpp
    include_target.h include_target.cpp
    php_json.h php_json.cpp
    dump.h dump.cpp
)
list(TRANSFORM ZENTARO_READING_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
