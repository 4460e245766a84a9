# Fixing templates: edits to their bytes, the diff of --dry-run and writing
# the fixed file in place of the old one.
set(ZENTARO_FIXES_SOURCES
    text_edits.h text_edits.cpp
    unified_diff.h unified_diff.cpp
)
list(TRANSFORM ZENTARO_FIXES_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
