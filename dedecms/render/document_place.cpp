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

}  // namespace zentaro::dedecms::render
