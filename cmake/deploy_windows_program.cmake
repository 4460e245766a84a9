# Gathers Windows programs with everything they load into one folder that
# runs as it is on a clean Windows:
#   cmake -DPROGRAMS=a.exe:b.exe -DOUTPUT=folder -DDLL_DIRS=dir:dir
#         [-DQT=qt-prefix] [-DQT_TRANSLATIONS=folder] [-DOBJDUMP=x86_64-w64-mingw32-objdump]
#         -P deploy_windows_program.cmake
# The DLLs are found from the programs' imports (and their DLLs' imports, in
# turn) in DLL_DIRS, never from a list kept by hand. With QT, Qt's plugins
# that are loaded by name rather than imported come too: the windows
# platform plugin and the native style, with a qt.conf that points Qt at
# them, and Qt's Chinese translations (from QT_TRANSLATIONS, by default
# Debian's /usr/share/qt6/translations) in a translations folder. An import found nowhere in DLL_DIRS must be one of Windows' own (Wine
# has a DLL of that name); anything else stops the deployment.
cmake_minimum_required(VERSION 3.25)

foreach(variable PROGRAMS OUTPUT DLL_DIRS)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "deploy_windows_program: ${variable} is not given")
    endif()
endforeach()
if(NOT OBJDUMP)
    set(OBJDUMP x86_64-w64-mingw32-objdump)
endif()
find_program(objdump_path ${OBJDUMP})
if(NOT objdump_path)
    message(FATAL_ERROR "deploy_windows_program: ${OBJDUMP} is missing (apt-get install binutils-mingw-w64-x86-64)")
endif()
string(REPLACE ":" ";" dll_dirs "${DLL_DIRS}")
string(REPLACE ":" ";" programs "${PROGRAMS}")
# Where Wine keeps its builds of Windows' system DLLs (Debian's wine64).
set(windows_system_dirs
    /usr/lib/x86_64-linux-gnu/wine/x86_64-windows /usr/lib/wine/x86_64-windows)

file(REMOVE_RECURSE ${OUTPUT})
file(MAKE_DIRECTORY ${OUTPUT})
foreach(program IN LISTS programs)
    if(NOT EXISTS ${program})
        message(FATAL_ERROR "deploy_windows_program: no program at ${program}")
    endif()
    file(COPY ${program} DESTINATION ${OUTPUT})
endforeach()

set(modules "")
if(QT)
    foreach(plugin platforms/qwindows.dll styles/qwindowsvistastyle.dll)
        if(NOT EXISTS ${QT}/plugins/${plugin})
            message(FATAL_ERROR "deploy_windows_program: ${QT}/plugins/${plugin} is missing")
        endif()
        get_filename_component(kind ${plugin} DIRECTORY)
        file(COPY ${QT}/plugins/${plugin} DESTINATION ${OUTPUT}/${kind})
        list(APPEND modules ${OUTPUT}/${plugin})
    endforeach()
    # Plugins beside the program; without this file Qt would look for them
    # under the prefix it was built for.
    file(WRITE ${OUTPUT}/qt.conf "[Paths]\r\nPrefix = .\r\nPlugins = .\r\n")
    # Qt's own texts (file dialogs, edit menus) in Chinese, read by the
    # program from a translations folder beside it. A .qm file is the same on
    # every system: Debian's qt6-translations-l10n has it.
    if(NOT QT_TRANSLATIONS)
        set(QT_TRANSLATIONS /usr/share/qt6/translations)
    endif()
    if(NOT EXISTS ${QT_TRANSLATIONS}/qtbase_zh_CN.qm)
        message(FATAL_ERROR "deploy_windows_program: ${QT_TRANSLATIONS}/qtbase_zh_CN.qm is missing "
                            "(apt-get install qt6-translations-l10n)")
    endif()
    file(COPY ${QT_TRANSLATIONS}/qtbase_zh_CN.qm DESTINATION ${OUTPUT}/translations)
endif()

set(executables "")
foreach(program IN LISTS programs)
    get_filename_component(name ${program} NAME)
    list(APPEND executables ${OUTPUT}/${name})
endforeach()

# Windows' loader matches names in any case, and file(GET_RUNTIME_DEPENDENCIES)
# looks for an import in lower case (qt6core.dll), which a Linux folder
# holding Qt6Core.dll does not answer. So it searches one folder of links
# named in lower case, to the DLLs of DLL_DIRS (the first folder's where two
# hold the same name, which is an error only if that DLL is imported).
set(link_dir ${OUTPUT}.imports)
function(stop_deploying text)
    file(REMOVE_RECURSE ${link_dir})
    message(FATAL_ERROR "deploy_windows_program: ${text}")
endfunction()
file(REMOVE_RECURSE ${link_dir})
file(MAKE_DIRECTORY ${link_dir})
set(in_two_places "")
foreach(dir IN LISTS dll_dirs)
    file(GLOB dlls RELATIVE ${dir} ${dir}/*.dll ${dir}/*.DLL)
    foreach(dll IN LISTS dlls)
        string(TOLOWER "${dll}" lower)
        if(EXISTS ${link_dir}/${lower})
            list(APPEND in_two_places ${lower})
        else()
            file(CREATE_LINK ${dir}/${dll} ${link_dir}/${lower} SYMBOLIC)
        endif()
    endforeach()
endforeach()

set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${objdump_path})
file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES ${executables}
    MODULES ${modules}
    DIRECTORIES ${link_dir}
    # The API sets are names for parts of Windows, resolved by its loader.
    PRE_EXCLUDE_REGEXES "^api-ms-" "^ext-ms-"
    RESOLVED_DEPENDENCIES_VAR found
    UNRESOLVED_DEPENDENCIES_VAR missing
    CONFLICTING_DEPENDENCIES_PREFIX conflicting)
set(conflicting "${conflicting_FILENAMES}")
foreach(dll IN LISTS found)
    get_filename_component(name ${dll} NAME)
    if(name IN_LIST in_two_places)
        list(APPEND conflicting ${name})
    endif()
endforeach()
if(conflicting)
    stop_deploying("DLLs found in two places: ${conflicting}")
endif()

# Import names and Wine's file names may differ in case.
set(windows_dlls "")
foreach(dir IN LISTS windows_system_dirs)
    file(GLOB candidates RELATIVE ${dir} ${dir}/*.dll)
    list(APPEND windows_dlls ${candidates})
endforeach()
list(TRANSFORM windows_dlls TOLOWER)
set(not_windows "")
foreach(name IN LISTS missing)
    string(TOLOWER "${name}" lower)
    if(NOT lower IN_LIST windows_dlls)
        list(APPEND not_windows ${name})
    endif()
endforeach()
if(not_windows)
    stop_deploying("imported but found neither in ${DLL_DIRS} nor among Windows' DLLs: ${not_windows}")
endif()

foreach(dll IN LISTS found)
    file(REAL_PATH ${dll} original)  # copied under its own name
    file(COPY ${original} DESTINATION ${OUTPUT})
endforeach()
file(REMOVE_RECURSE ${link_dir})
list(LENGTH found count)
message(STATUS "deploy_windows_program: ${OUTPUT}: ${count} DLLs beside the programs")
