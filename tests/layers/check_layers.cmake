# Fails when a file includes a header of a layer above its own. Run by ctest:
#   cmake -DSOURCE_DIR=<repository> -P check_layers.cmake
# Each layer may include its own headers and those of the layers it stands on.
# Lower layers are listed first; a folder not listed is not checked.
cmake_minimum_required(VERSION 3.25)

# layer;the layers (folders) it may include
set(layers
    "text|text"
    "lsp|text lsp"
    "dedecms/files|text dedecms/files"
    "dedecms/reading|text dedecms/files dedecms/reading"
    "dedecms/inventory|text dedecms/reading dedecms/inventory"
    "dedecms/php|text dedecms/php"
    "dedecms/checks|text dedecms/reading dedecms/inventory dedecms/files dedecms/php dedecms/checks"
    "dedecms/fixes|text dedecms/reading dedecms/inventory dedecms/files dedecms/checks dedecms/fixes"
    "dedecms/config|text dedecms/reading dedecms/inventory dedecms/files dedecms/checks dedecms/config"
    "dedecms/report|text dedecms/reading dedecms/inventory dedecms/files dedecms/checks dedecms/report"
    "dedecms/pipeline|text dedecms/reading dedecms/inventory dedecms/files dedecms/checks dedecms/fixes dedecms/config dedecms/report dedecms/pipeline"
    "dedecms/site|text dedecms/site"
    "dedecms/reference|text dedecms/reading dedecms/inventory dedecms/files dedecms/checks dedecms/fixes dedecms/pipeline dedecms/reference"
    "dedecms/render|text dedecms/files dedecms/reading dedecms/inventory dedecms/checks dedecms/pipeline dedecms/reference dedecms/site dedecms/php dedecms/render"
    "language_server|text lsp dedecms language_server"
    "command|text lsp dedecms language_server command"
    "preview|text dedecms preview"
    "shell|text dedecms"
)

set(violations 0)
foreach(entry IN LISTS layers)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 layer)
    list(GET parts 1 allowed)
    string(REPLACE " " ";" allowed "${allowed}")
    file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
    foreach(source IN LISTS sources)
        file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[^\"]+\"")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" header "${line}")
            # Only headers named from the top folder belong to a layer.
            if(NOT header MATCHES "^(text|lsp|dedecms|language_server|command|preview|shell|catalogue|app)/")
                continue()
            endif()
            set(permitted FALSE)
            foreach(below IN LISTS allowed)
                if(header MATCHES "^${below}/")
                    set(permitted TRUE)
                endif()
            endforeach()
            if(NOT permitted)
                message("${source}: includes ${header}, which is above the layer ${layer}")
                math(EXPR violations "${violations} + 1")
            endif()
        endforeach()
    endforeach()
endforeach()
if(violations GREATER 0)
    message(FATAL_ERROR "${violations} includes go up a layer")
endif()
message("Every include goes to the same layer or one below it")
