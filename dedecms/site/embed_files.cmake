# Writes a C++ file holding every file under SOURCE_DIR as bytes, for the
# sample site built into the program:
#   cmake -DSOURCE_DIR=<folder> -DOUTPUT=<file.cpp> -P embed_files.cmake
# The array kSampleSiteFiles lists them by their path under the folder, with
# '/' between names.
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
list(SORT files)
set(arrays "")
set(entries "")
set(index 0)
foreach(name IN LISTS files)
    file(READ ${SOURCE_DIR}/${name} bytes HEX)
    string(LENGTH "${bytes}" hex_length)
    math(EXPR length "${hex_length} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
    string(APPEND arrays "const char kFile${index}[] = {${bytes}0};\n")
    string(APPEND entries "    {\"${name}\", std::string_view(kFile${index}, ${length})},\n")
    math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}.new "// Made by dedecms/site/embed_files.cmake from assets/sample_site; do not edit.
#include \"dedecms/site/sample_site.h\"

namespace zentaro::dedecms::site {
namespace {
${arrays}}  // namespace

const EmbeddedFile kSampleSiteFiles[] = {
${entries}};
const std::size_t kSampleSiteFileCount = ${index};

}  // namespace zentaro::dedecms::site
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
