# The window program in the cross build for Windows: Qt for MinGW-w64 from
# the folder tools/windows_qt.sh builds (Debian has none), found as Qt's own
# toolchain file would find it, with the host's moc, rcc and uic (the same
# version, from qt6-base-dev-tools).
if(NOT EXISTS ${ZENTARO_WINDOWS_QT}/lib/cmake/Qt6/Qt6Config.cmake)
    message(FATAL_ERROR "${ZENTARO_WINDOWS_QT} holds no Qt for Windows: run tools/windows_qt.sh")
endif()
list(PREPEND CMAKE_PREFIX_PATH ${ZENTARO_WINDOWS_QT}/lib/cmake)
list(PREPEND CMAKE_FIND_ROOT_PATH ${ZENTARO_WINDOWS_QT})
set(QT_HOST_PATH /usr CACHE PATH "The host's Qt, for moc, rcc and uic")
# Debian keeps the host's Qt CMake packages under its multiarch folder.
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "The host's Qt CMake packages")

# Programs built against Qt load its DLLs and the compiler's runtime DLLs
# (Qt's own DLLs import them, so such a program shares them rather than
# linking its own copy in): under Wine they are found through WINEPATH.
set(ZENTARO_WINDOWS_DLL_DIRS ${ZENTARO_WINDOWS_QT}/bin ${ZENTARO_MINGW_RUNTIME_DIRS})
