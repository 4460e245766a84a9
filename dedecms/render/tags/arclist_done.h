// lib_arclistDone: the documents {dede:arclist} and its relatives print,
// from options as DedeCMS passes them on (every value as the template wrote
// it, "" when absent). A special topic's notes call it too.
#pragma once

#include <string>

namespace zentaro::dedecms::render {

class PageContext;
struct TemplateTag;

struct ArclistOptions {
    std::string typeId, noTypeId, row, col, titleLen, infoLen, imgWidth, imgHeight, listType, orderBy, keyword,
        innerText, arcId, idList, channelId, limit, flag, orderWay, subday, noFlag, isWeight, pageSize, tagId;
};

// `tag` gives the attributes lib_arclistDone reads itself (tablewidth,
// writer, getall, …).
std::string ArclistDone(const TemplateTag& tag, PageContext& context, ArclistOptions options);

}  // namespace zentaro::dedecms::render
