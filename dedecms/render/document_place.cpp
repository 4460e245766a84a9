/*
 * Copies the columns a URL needs out of a document row and a channel row into DocumentPlace and
 * ChannelPlace. Numeric columns go through PhpInt; text columns are copied as they stand.
 */
#include "dedecms/render/document_place.h"

#include "dedecms/render/text_rules.h"

namespace zentaro::dedecms::render {

DocumentPlace DocumentPlaceOf(const Record& document, const Record& channel) {
    DocumentPlace place;
    place.aid = PhpInt(document.Text("id"));
    place.typeId = PhpInt(document.Text("typeid"));
    place.timeTag = PhpInt(document.Text("senddate"));
    place.title = document.Text("title");
    place.ismake = static_cast<int>(PhpInt(document.Text("ismake")));
    place.arcrank = static_cast<int>(PhpInt(document.Text("arcrank")));
    place.namerule = channel.Text("namerule");
    place.typedir = channel.Text("typedir");
    place.money = static_cast<double>(PhpInt(document.Text("money")));
    place.filename = document.Text("filename");
    return place;
}

ChannelPlace ChannelPlaceOf(const Record& channel, std::string_view idKey) {
    ChannelPlace place;
    // idKey lets a joined row, where the channel id sits under another column such as typeid, be
    // read without renaming it.
    place.id = PhpInt(channel.Text(idKey));
    place.typedir = channel.Text("typedir");
    place.isdefault = static_cast<int>(PhpInt(channel.Text("isdefault")));
    place.defaultname = channel.Text("defaultname");
    place.ispart = static_cast<int>(PhpInt(channel.Text("ispart")));
    place.namerule2 = channel.Text("namerule2");
    return place;
}

}  // namespace zentaro::dedecms::render
