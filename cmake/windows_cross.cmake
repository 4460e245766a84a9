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
# (libstdc++, libgcc, winpthread) linked in, only system DLLs imported.
add_link_options(-static -static-libgcc -static-libstdc++)
# A Release program without its symbol table: 3 MB instead of 5.
add_link_options($<$<CONFIG:Release>:-s>)

# The programs' version and icon (app/zentaro-check.rc.in), with windres.
enable_language(RC)
