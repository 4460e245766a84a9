# The inventory's constant tables, one file per group of tags.
set(ZENTARO_INVENTORY_SOURCES
    inventory.h inventory.cpp
    sorted_tables.h
    tables.h
    fields_shared_runs.h
    tags_document_lists.h
    tags_channels.h
    tags_general.h
    tags_modules.h
    tags_engine.h
    tags_page_lists.h
    tags_stored_formats.h
    member_tags.h
    fields_document_lists.h
    fields_list_pages.h
    fields_search_free_rss.h
    fields_page_fields.h
    fields_channels_queries.h
    fields_modules.h
)
list(TRANSFORM ZENTARO_INVENTORY_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
