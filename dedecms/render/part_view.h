// DedeCMS's PartView: the home page and any template read as a part of a
// channel. The page object's fields are the channel's row (with its model's
// name and table), its position, and the public fields.
#pragma once

#include "dedecms/render/record.h"

#include <string>
#include <string_view>

namespace zentaro::dedecms::render {

class PageContext;

// The request's template through PartView for channel `typeId` (0: none).
// `extra` fields are set after the channel's (a cover's position, which
// ListView's TypeLink has already worked out).
std::string RenderPartView(PageContext& context, int typeId, const Record& extra = {});

// A text through a PartView of its own (channelartlist, mytag with
// ismake): the page's fields and environment are put back afterwards.
// `extra` fields are set after the channel's (typeurl).
std::string RenderPartViewText(PageContext& context, int typeId, std::string_view text, const Record& extra);

// TypeLink's GetPositionLink: "<a href='/'>主页</a> > <a …>新闻中心</a> > "
// with links, "新闻中心 > 公司动态" without.
std::string PositionLink(PageContext& context, const Record& channel, bool withLinks);

}  // namespace zentaro::dedecms::render
