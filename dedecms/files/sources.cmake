# Files and folders: UTF-8 paths on every system, finding the templates in
# folders and reading a file.
set(ZENTARO_FILES_SOURCES
    file_path.h
    template_files.h template_files.cpp
    theme_folder.h theme_folder.cpp
)
# The one file that differs between systems.
if(WIN32)
    list(APPEND ZENTARO_FILES_SOURCES file_path_windows.cpp)
else()
    list(APPEND ZENTARO_FILES_SOURCES file_path_posix.cpp)
endif()
list(TRANSFORM ZENTARO_FILES_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
