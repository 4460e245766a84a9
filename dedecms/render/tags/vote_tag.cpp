// {dede:vote}: a poll's form, its options read from the poll's
// <v:note id count>name</v:note> list with the page engine's reader.
#include "dedecms/render/page_context.h"
#include "dedecms/render/tag_template.h"
#include "dedecms/render/tags/library_tags.h"
#include "dedecms/render/tags/tag_support.h"
#include "dedecms/render/text_rules.h"

#include <utility>
#include <vector>

namespace zentaro::dedecms::render {

namespace {
// These are the marks the poll's votenote text is written with, so TagTemplate reads each option
// as a tag.
constexpr TagSyntax kVoteNotes{'<', '>', "v"};
}  // namespace

std::string VoteTag(const TemplateTag& tag, PageContext& context) {
    std::string id = AttOr(tag, "id", "0");
    std::string lineHeight = AttOr(tag, "lineheight", "24");
    std::string tableWidth = AttOr(tag, "tablewidth", "100%");
    std::string background = AttOr(tag, "titlebackgroup", "");
    // An empty id becomes "0", and id 0 means the poll with the highest aid. If there are no
    // polls, nothing is printed.
    if (PhpEmpty(id)) id = "0";
    if (PhpInt(id) == 0) {
        const Record last = context.GetOne("SELECT aid FROM `#@__vote` ORDER BY aid DESC LIMIT 0,1");
        if (!last.Has("aid")) return {};
        id = last.Text("aid");
    }
    // If this row is empty, the form is still printed, with an empty title and no options.
    const Record vote = context.GetOne("SELECT * FROM `#@__vote` WHERE aid='" + id + "'");
    // The options by id: a repeated id keeps its first place and takes the last name.
    std::vector<std::pair<std::string, std::string>> notes;
    if (!vote.empty()) {
        TagTemplate list(kVoteNotes);
        list.LoadText(vote.Text("votenote"), context);
        for (const TemplateTag& note : list.tags()) {
            // Ids are normalised by PhpInt, so id="02" and id="2" become the same option "2".
            const std::string key = std::to_string(PhpInt(note.Att("id")));
            const std::string name(TrimPhp(note.inner));
            bool found = false;
            for (auto& [k, v] : notes) {
                if (k == key) {
                    v = name;
                    found = true;
                }
            }
            if (!found) notes.emplace_back(key, name);
        }
    }
    // A lineheight or tablewidth written but left empty falls back to the default here.
    if (lineHeight.empty()) lineHeight = "24";
    if (tableWidth.empty()) tableWidth = "100%";
    // The background attribute is written only when titlebackgroup is given.
    if (!background.empty()) background = "background='" + background + "'";
    const std::string item = "#FFFFFF";
    const std::string phpUrl(context.Global("cfg_phpurl"));
    std::string out = "<table width='" + tableWidth + "' border='0' cellspacing='1' cellpadding='1' id='voteitem'>\r\n";
    out += "<form name='voteform' method='post' action='" + phpUrl + "/vote.php' target='_blank'>\r\n";
    out += "<input type='hidden' name='dopost' value='send' />\r\n";
    out += "<input type='hidden' name='aid' value='" + id + "' />\r\n";
    out += "<input type='hidden' name='ismore' value='" + std::string(vote.Text("ismore")) + "' />\r\n";
    out += "<tr align='center'><td height='" + lineHeight +
           "' id='votetitle' style='border-bottom:1px dashed #999999;color:#3F7652' " + background + "><strong>" +
           std::string(vote.Text("votename")) + "</strong></td></tr>\r\n";
    // The submit and result buttons appear only when the poll has options.
    if (!notes.empty()) {
        // An ismore value other than zero allows several choices through voteitem[] checkboxes.
        // Otherwise the options are radio buttons sharing one name.
        const bool many = PhpInt(vote.Text("ismore")) != 0;
        for (const auto& [key, name] : notes) {
            out += "<tr><td height=" + lineHeight + " bgcolor=" + item + " style='color:#666666'>" +
                   (many ? "<input type=checkbox name='voteitem[]' value='" : "<input type='radio' name='voteitem' value='") +
                   key + "' />" + name + "</td></tr>\r\n";
        }
        out += "<tr><td height='" + lineHeight + "'>\r\n";
        out += "<input type='submit' class='btn-1' name='vbt1' value='投票' />\r\n";
        out += "<input type='button' class='btn-1' name='vbt2' ";
        out += "value='查看结果' onClick=window.open('" + phpUrl + "/vote.php?dopost=view&aid=" + id + "'); /></td></tr>\r\n";
    }
    out += "</form>\r\n</table>\r\n";
    return out;
}

}  // namespace zentaro::dedecms::render
