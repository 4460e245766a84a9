// The library tags the renderer runs, one function per DedeCMS library
// file (include/taglib/<name>.lib.php).
#pragma once

#include <string>

namespace zentaro::dedecms::render {

// PageContext and TemplateTag are only forward-declared here, so a caller of these functions must
// include page_context.h and the header that defines TemplateTag itself.
class PageContext;
struct TemplateTag;

// Each function takes one parsed tag (its attributes and inner text) and returns the HTML that
// stands in its place. The context is non-const because tags such as LikeArticleTag, LoopTag and
// SqlTag run queries through it, set its autoindex global and add notes to it.
std::string ArclistTag(const TemplateTag& tag, PageContext& context);
std::string ChannelTag(const TemplateTag& tag, PageContext& context);
std::string ChannelartlistTag(const TemplateTag& tag, PageContext& context);
std::string FlinkTag(const TemplateTag& tag, PageContext& context);
std::string FlinktypeTag(const TemplateTag& tag, PageContext& context);
std::string TagTag(const TemplateTag& tag, PageContext& context);
std::string QrcodeTag(const TemplateTag& tag, PageContext& context);
std::string MemberlistTag(const TemplateTag& tag, PageContext& context);
std::string FeedbackTag(const TemplateTag& tag, PageContext& context);
std::string TypeTag(const TemplateTag& tag, PageContext& context);
std::string SonchannelTag(const TemplateTag& tag, PageContext& context);
std::string AutochannelTag(const TemplateTag& tag, PageContext& context);
std::string CattreeTag(const TemplateTag& tag, PageContext& context);
std::string InfolinkTag(const TemplateTag& tag, PageContext& context);
std::string InfoguideTag(const TemplateTag& tag, PageContext& context);
std::string MynewsTag(const TemplateTag& tag, PageContext& context);
std::string AdminnameTag(const TemplateTag& tag, PageContext& context);
std::string HotwordsTag(const TemplateTag& tag, PageContext& context);
std::string MemberinfosTag(const TemplateTag& tag, PageContext& context);
std::string LoopTag(const TemplateTag& tag, PageContext& context);
std::string SqlTag(const TemplateTag& tag, PageContext& context);
std::string MyadTag(const TemplateTag& tag, PageContext& context);
std::string MytagTag(const TemplateTag& tag, PageContext& context);
std::string VoteTag(const TemplateTag& tag, PageContext& context);
std::string JsonTag(const TemplateTag& tag, PageContext& context);
std::string ArclistsgTag(const TemplateTag& tag, PageContext& context);
std::string LikeArticleTag(const TemplateTag& tag, PageContext& context);
std::string SoftmsgTag(const TemplateTag& tag, PageContext& context);
std::string ArcpagelistTag(const TemplateTag& tag, PageContext& context);
std::string ProductimagelistTag(const TemplateTag& tag, PageContext& context);

}  // namespace zentaro::dedecms::render
