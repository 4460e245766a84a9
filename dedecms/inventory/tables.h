// Every tag entry and field set, sorted for binary search when compiled.
// First produced by tools/inventory_from_facts.py from the DedeCMS 5.7.88 tag
// facts; edit it by hand from now on (it is the source of truth, the tool is
// not run again by the build).
#pragma once

#include "sorted_tables.h"
#include "tags_document_lists.h"
#include "tags_channels.h"
#include "tags_general.h"
#include "tags_modules.h"
#include "tags_engine.h"
#include "tags_page_lists.h"
#include "tags_stored_formats.h"
#include "fields_document_lists.h"
#include "fields_list_pages.h"
#include "fields_search_free_rss.h"
#include "fields_page_fields.h"
#include "fields_channels_queries.h"
#include "fields_modules.h"

namespace zentaro::dedecms::inventory_data {

// Sorted by name, then page kinds (the entries of one name never share a page kind).
inline constexpr auto kTagTable = SortedTable(JoinTables(
    kDocumentListsTags,
    kChannelsTags,
    kGeneralTags,
    kModulesTags,
    kEngineTags,
    kPageListsTags,
    kStoredFormatsTags),
    TagOrder);

// Sorted by tag name, then page kinds.
inline constexpr auto kFieldSetTable = SortedTable(JoinTables(
    kDocumentListsFieldSets,
    kListPagesFieldSets,
    kSearchFreeRssFieldSets,
    kPageFieldsFieldSets,
    kChannelsQueriesFieldSets,
    kModulesFieldSets),
    FieldSetOrder);

}  // namespace zentaro::dedecms::inventory_data
