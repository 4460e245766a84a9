# Fixing templates: edits to their bytes, the diff of --dry-run and writing
# the fixed file in place of the old one.
set(ZENTARO_FIXES_SOURCES
    fix_engine.h fix_engine.cpp
    unified_diff.h unified_diff.cpp
    file_replacer.h file_replacer.cpp
    replace_file_system.h
)
# The one file that differs between systems. Elsewhere fixed files are
# reported as not written.
if(UNIX)
    list(APPEND ZENTARO_FIXES_SOURCES replace_file_posix.cpp)
elseif(WIN32)
    list(APPEND ZENTARO_FIXES_SOURCES replace_file_windows.cpp)
else()
    list(APPEND ZENTARO_FIXES_SOURCES replace_file_unsupported.cpp)
endif()
list(TRANSFORM ZENTARO_FIXES_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
