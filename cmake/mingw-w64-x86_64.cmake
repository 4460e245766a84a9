# Cross-building the Qt-free programs for 64-bit Windows on Debian with its
# MinGW-w64 compiler (g++-mingw-w64-x86-64-posix: the posix thread model,
# which std::thread and std::mutex need). The programs run under Wine for the
# tests (CMAKE_CROSSCOMPILING_EMULATOR), so that ctest and GoogleTest's
# discovery work as on Linux.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZENTARO_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZENTARO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZENTARO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ZENTARO_MINGW_TRIPLET}-windres)

# Where the compiler's runtime DLLs are (libstdc++, libgcc, winpthread), for
# the programs that load them rather than linking them in.
set(ZENTARO_MINGW_RUNTIME_DIRS
    /usr/lib/gcc/${ZENTARO_MINGW_TRIPLET}/12-posix /usr/${ZENTARO_MINGW_TRIPLET}/lib)

# Only the MinGW sysroot for libraries and headers; programs (the build's
# tools) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${ZENTARO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian's wine64 package puts the loader outside PATH.
find_program(ZENTARO_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
# Headless and quiet, in a Wine prefix of the build's own (./build.sh test
# --windows makes it with wineboot first); run_under_wine.sh starts a program
# again when Wine failed to start it.
if(ZENTARO_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR
        env WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix WINEDEBUG=-all DISPLAY=
        sh ${CMAKE_CURRENT_LIST_DIR}/run_under_wine.sh ${ZENTARO_WINE})
endif()
