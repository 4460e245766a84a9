# Converting GB18030 (GBK) text with the system's converter: iconv on POSIX
# systems, code pages on Windows; four-byte characters computed alike on both.
set(ZENTARO_ENCODING_SOURCES
    gb18030_bytes.h
    gb_converter.h
    gb18030_four_byte.h gb18030_four_byte.cpp gb18030_four_byte_ranges.cpp
)
if(WIN32)
    list(APPEND ZENTARO_ENCODING_SOURCES gb_converter_windows.h gb_converter_windows.cpp)
else()
    list(APPEND ZENTARO_ENCODING_SOURCES gb_converter_iconv.cpp)
endif()
list(TRANSFORM ZENTARO_ENCODING_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
