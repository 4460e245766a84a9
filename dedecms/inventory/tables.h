// Every tag entry and field set, sorted for binary search when compiled.
// First produced by tools/inventory_from_facts.py from the DedeCMS 5.7.88 tag
// facts; edit it by hand from now on (it is the source of truth, the tool is
// not run again by the build).
#pragma once

#include "dedecms/inventory/sorted_tables.h"
#include "dedecms/inventory/tags_document_lists.h"
#include "dedecms/inventory/tags_channels.h"
#include "dedecms/inventory/tags_general.h"
#include "dedecms/inventory/tags_modules.h"
#include "dedecms/inventory/tags_engine.h"
#include "dedecms/inventory/tags_page_lists.h"
#include "dedecms/inventory/tags_stored_formats.h"
#include "dedecms/inventory/fields_document_lists.h"
#include "dedecms/inventory/fields_list_pages.h"
#include "dedecms/inventory/fields_search_free_rss.h"
#include "dedecms/inventory/fields_page_fields.h"
#include "dedecms/inventory/fields_channels_queries.h"
#include "dedecms/inventory/fields_modules.h"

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
