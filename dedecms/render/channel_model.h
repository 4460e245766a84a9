#pragma once
// A content model (DedeCMS's ChannelUnit): its row of channeltype, the
// fields its fieldset declares, in order, with their attributes, the field
// split into pages, and how a field's stored value becomes what a page
// shows (MakeField: text escaped, picture sets, download links, the notes
// of a special topic, …).

#include "dedecms/render/record.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zentaro::dedecms::render {

class PageContext;
struct TemplateTag;

struct ModelField {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;  // as the fieldset writes them, keys lower case
    std::string Att(std::string_view key) const;
    bool HasAtt(std::string_view key) const;
};

class ChannelModel {
public:
    // The model `channelId`; empty() when channeltype has no such row.
    static ChannelModel Load(PageContext& context, std::string_view channelId);

    bool empty() const { return info_.empty(); }
    const Record& info() const { return info_; }
    std::string_view AddTable() const { return info_.Text("addtable"); }
    std::string_view Nid() const { return info_.Text("nid"); }
    const std::vector<ModelField>& fields() const { return fields_; }
    const ModelField* Field(std::string_view name) const;
    const std::string& splitPageField() const { return splitPageField_; }

    // What the page shows of field `name` stored as `value`; `tag` is the
    // template's tag that asks for it (its inner text and attributes steer
    // picture sets and notes), `aid` the document.
    std::string MakeField(std::string_view name, std::string value, const TemplateTag* tag, long long aid,
                          PageContext& context) const;

private:
    Record info_;
    std::vector<ModelField> fields_;
    std::string splitPageField_;
};

// litimgurls(aid): a picture set's thumbnails as DedeCMS's ChannelUnit
// lists them for a static page (GetlitImgLinks), one <dl> per picture.
std::string PictureThumbnails(std::string_view aid, PageContext& context);

// HtmlReplace with its default kind: slashes taken out, <style> blocks
// dropped, then htmlspecialchars with quotes.
std::string EscapeTextField(std::string_view value);

}  // namespace zentaro::dedecms::render
