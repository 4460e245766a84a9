# Files and folders: UTF-8 paths on every system, finding the templates in
# folders, reading a file, and the file a {dede:include} brings in.
set(ZENTARO_FILES_SOURCES
    file_path.h
    template_files.h template_files.cpp
    include_target.h include_target.cpp
)
# The one file that differs between systems.
if(WIN32)
    list(APPEND ZENTARO_FILES_SOURCES file_path_windows.cpp)
else()
    list(APPEND ZENTARO_FILES_SOURCES file_path_posix.cpp)
endif()
list(TRANSFORM ZENTARO_FILES_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
