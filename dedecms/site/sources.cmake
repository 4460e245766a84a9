# A site's data as DedeCMS's pages read it: the SQLite file a dump is imported
# into, with MySQL's functions, collation and RAND(); the read-only guard.
set(ZENTARO_SITE_SOURCES
    site_database.h
    sqlite_site.cpp
    answer_cache.h answer_cache.cpp
    mysql_statement.h mysql_statement.cpp
    mysql_collation.h mysql_collation.cpp
    mysql_rand.h
    mysql_filesort.h mysql_filesort.cpp
    sqlite_mysql_functions.h sqlite_mysql_functions.cpp
    statement_splitter.h statement_splitter.cpp
    table_definition.h table_definition.cpp
    insert_values.h insert_values.cpp
    dump_import.h dump_import.cpp
    site_settings.h site_settings.cpp
    sample_site.h sample_site.cpp
    mysql_site.h mysql_options.cpp  # and mysql_site.cpp or mysql_site_unavailable.cpp (../CMakeLists.txt)
)
list(TRANSFORM ZENTARO_SITE_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
