# What a cross build for Windows brings along that a Linux build finds
# installed: the header-only libraries and GoogleTest, from Debian's
# packages. The headers are reached through a folder of their own, since
# adding the host's /usr/include would mix glibc's headers into the build.
set(ZENTARO_CROSS_HEADERS ${CMAKE_BINARY_DIR}/cross-headers)
file(MAKE_DIRECTORY ${ZENTARO_CROSS_HEADERS})
foreach(library nlohmann toml++)
    if(NOT EXISTS /usr/include/${library})
        message(FATAL_ERROR "/usr/include/${library} is missing: apt-get install nlohmann-json3-dev libtomlplusplus-dev")
    endif()
    file(CREATE_LINK /usr/include/${library} ${ZENTARO_CROSS_HEADERS}/${library} SYMBOLIC)
endforeach()

# find_package(nlohmann_json 3) in the project's folders finds this.
set(config ${CMAKE_BINARY_DIR}/cross-packages/nlohmann_json)
file(WRITE ${config}/nlohmann_jsonConfig.cmake "
if(NOT TARGET nlohmann_json::nlohmann_json)
    add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
    set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
        INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${ZENTARO_CROSS_HEADERS}
        INTERFACE_INCLUDE_DIRECTORIES ${ZENTARO_CROSS_HEADERS})
endif()
")
file(WRITE ${config}/nlohmann_jsonConfigVersion.cmake "
set(PACKAGE_VERSION 3)
set(PACKAGE_VERSION_COMPATIBLE TRUE)
")
set(nlohmann_json_DIR ${config} CACHE PATH "" FORCE)
set(ZENTARO_TOMLPLUSPLUS_INCLUDE_DIR ${ZENTARO_CROSS_HEADERS} CACHE PATH "" FORCE)

# GoogleTest from Debian's sources, built with the same compiler.
set(ZENTARO_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources (Debian: googletest)")
if(NOT EXISTS ${ZENTARO_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "${ZENTARO_GOOGLETEST_SOURCE} is missing: apt-get install googletest")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
add_subdirectory(${ZENTARO_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
# (Its CMakeLists names the targets GTest::gtest and GTest::gtest_main too.)

# Every program runs alone on a clean Windows: the compiler's own libraries
# (libstdc++, libgcc, winpthread) linked in, only system DLLs imported. Not
# the programs built on Qt (zentaro_windows_qt_program below): Qt's DLLs
# import those libraries as DLLs, which such a program then shares.
set(zentaro_static_runtime "$<NOT:$<BOOL:$<TARGET_PROPERTY:ZENTARO_QT_RUNTIME>>>")
add_link_options("$<${zentaro_static_runtime}:-static>" "$<${zentaro_static_runtime}:-static-libgcc>"
    "$<${zentaro_static_runtime}:-static-libstdc++>")

# A program that uses Qt's DLLs: linked with the shared runtime, and run
# under Wine (tests, test discovery) with Qt's and the runtime's DLLs on
# WINEPATH.
function(zentaro_windows_qt_program target)
    set_target_properties(${target} PROPERTIES ZENTARO_QT_RUNTIME ON)
    list(JOIN ZENTARO_WINDOWS_DLL_DIRS ":" dll_dirs)
    set(emulator ${CMAKE_CROSSCOMPILING_EMULATOR})
    list(INSERT emulator 1 "ZENTARO_WINE_DLL_DIRS=${dll_dirs}")
    set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "${emulator}")
endfunction()
# A Release program without its symbol table: 3 MB instead of 5.
add_link_options($<$<CONFIG:Release>:-s>)

# The programs' version and icon (app/program.rc.in), with windres.
enable_language(RC)

# zentaro-preview's libraries that Debian ships for Linux only, from the
# folder tools/windows_sources.sh fills (pinned, from Debian's source
# packages): SQLite's amalgamation, built here, and cpp-httplib's single
# header. Without the folder the site data and the preview are left out, as
# on a Linux machine without them.
set(ZENTARO_WINDOWS_SOURCES "" CACHE PATH "sqlite3.c, sqlite3.h and httplib.h for Windows (tools/windows_sources.sh)")
if(ZENTARO_WINDOWS_SOURCES)
    foreach(file sqlite3.c sqlite3.h httplib.h)
        if(NOT EXISTS ${ZENTARO_WINDOWS_SOURCES}/${file})
            message(FATAL_ERROR "${ZENTARO_WINDOWS_SOURCES}/${file} is missing: run tools/windows_sources.sh")
        endif()
    endforeach()
    # Each header in a folder of its own, so that including one does not
    # reach the other.
    foreach(file sqlite3.h httplib.h)
        string(REPLACE ".h" "" name ${file})
        file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/cross-${name})
        file(CREATE_LINK ${ZENTARO_WINDOWS_SOURCES}/${file} ${CMAKE_BINARY_DIR}/cross-${name}/${file} SYMBOLIC)
    endforeach()

    # SQLite, with the options of Debian's build that change what a query
    # answers (its column metadata tells the site layer which table a result
    # comes from; LIKE on blobs; the math functions; many bound values), so
    # that the Windows program reads a site as the Linux one does. Its own
    # warnings are not ours: -w.
    enable_language(C)
    add_library(zentaro_sqlite3 STATIC ${ZENTARO_WINDOWS_SOURCES}/sqlite3.c)
    target_compile_definitions(zentaro_sqlite3 PRIVATE
        SQLITE_ENABLE_COLUMN_METADATA SQLITE_ENABLE_MATH_FUNCTIONS SQLITE_LIKE_DOESNT_MATCH_BLOBS
        SQLITE_MAX_VARIABLE_NUMBER=250000 SQLITE_THREADSAFE=1 SQLITE_OMIT_LOAD_EXTENSION)
    target_compile_options(zentaro_sqlite3 PRIVATE -w)
    target_include_directories(zentaro_sqlite3 SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/cross-sqlite3)
    # The name FindSQLite3 gives Linux's library; dedecms/CMakeLists.txt
    # takes this one when it exists.
    add_library(SQLite::SQLite3 ALIAS zentaro_sqlite3)
    set(ZENTARO_HAVE_SQLITE_COLUMN_METADATA ON CACHE INTERNAL "zentaro_sqlite3 is built with SQLITE_ENABLE_COLUMN_METADATA")

    # cpp-httplib, header-only, on Winsock.
    add_library(zentaro_cross_httplib INTERFACE)
    target_include_directories(zentaro_cross_httplib SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/cross-httplib)
    target_link_libraries(zentaro_cross_httplib INTERFACE ws2_32 crypt32)
    add_library(httplib::httplib ALIAS zentaro_cross_httplib)
endif()
