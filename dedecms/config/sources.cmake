# The project configuration file (.zentaro-check.toml): finding, reading and
# applying it. Read with toml++, header-only (see configuration.cpp), so only
# its headers are needed.
find_path(ZENTARO_TOMLPLUSPLUS_INCLUDE_DIR toml++/toml.h REQUIRED)

set(ZENTARO_CONFIG_SOURCES
    glob.h glob.cpp
    configuration.h configuration.cpp
    settings.h settings.cpp
    config_cache.h config_cache.cpp
    file_settings.h file_settings.cpp
)
list(TRANSFORM ZENTARO_CONFIG_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
