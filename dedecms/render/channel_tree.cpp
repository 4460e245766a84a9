/*
 * Loads every arctype row once into a flat list of id, parent and model, and answers tree
 * questions by linear scans over it. Find returns the first entry with a given id. Sons recurses
 * depth first through the children in row order. TopId climbs parents. Both walks stop after
 * kMaxChannelDepth levels, so a cycle in reid ends instead of running forever.
 */
#include "dedecms/render/channel_tree.h"

#include "dedecms/render/page_context.h"
#include "dedecms/render/text_rules.h"

#include <algorithm>

namespace zentaro::dedecms::render {

namespace {
// Deeper than any real site; a parent loop in the data stops here.
constexpr int kMaxChannelDepth = 64;
}  // namespace

ChannelTree::ChannelTree(PageContext& context) {
    for (const Record& row : context.Rows("SELECT id,reid,channeltype,issend,typename FROM `#@__arctype`")) {
        entries_.push_back({PhpInt(row.Text("id")), PhpInt(row.Text("reid")), PhpInt(row.Text("channeltype"))});
    }
}

const ChannelTree::Entry* ChannelTree::Find(long long id) const {
    for (const Entry& e : entries_) {
        if (e.id == id) return &e;
    }
    return nullptr;
}

void ChannelTree::Sons(long long id, long long channel, bool addThis, std::vector<long long>& out, int depth) const {
    // The start id is added whatever its model and never when it is 0, so SonIds(0) lists the
    // channels without a 0. An id already reached, e.g. through a parent loop, is not added twice.
    if (id != 0 && addThis && std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
    if (depth >= kMaxChannelDepth) return;
    for (const Entry& e : entries_) {
        if (e.parent == id && (channel == 0 || e.channelType == channel)) Sons(e.id, channel, true, out, depth + 1);
    }
}

std::string ChannelTree::SonIds(long long id, long long channel, bool addThis) const {
    std::vector<long long> ids;
    Sons(id, channel, addThis, ids, 0);
    std::string joined;
    for (long long v : ids) {
        if (!joined.empty()) joined += ',';
        joined += std::to_string(v);
    }
    return joined;
}

long long ChannelTree::ParentOf(long long id) const {
    const Entry* e = Find(id);
    return e == nullptr ? 0 : e->parent;
}

long long ChannelTree::TopId(long long id) const {
    for (int depth = 0; depth < kMaxChannelDepth; ++depth) {
        const Entry* e = Find(id);
        if (e == nullptr || e->parent == 0) return id;
        id = e->parent;
    }
    return id;
}

}  // namespace zentaro::dedecms::render
