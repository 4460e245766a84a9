# The tag reference: every tag looked up, composed with its attributes, searched.
set(ZENTARO_REFERENCE_SOURCES
    tag_reference.h tag_reference.cpp tag_compose.cpp tag_search.cpp
)
list(TRANSFORM ZENTARO_REFERENCE_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
