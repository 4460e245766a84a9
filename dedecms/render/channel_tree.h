// The site's channels as DedeCMS's channel cache (data/cache/
// inc_catalog_base.inc) holds them: id → parent, model, in the order the
// database lists them. GetSonIds and GetTopid walk it.
#pragma once

#include <string>
#include <vector>

namespace zentaro::dedecms::render {

class PageContext;

class ChannelTree {
public:
    explicit ChannelTree(PageContext& context);

    // The channel and all below it, depth first, "1,2,3" (DedeCMS's
    // GetSonIds; `channel` 0 = any model). A channel that is not in the
    // cache gives itself alone.
    std::string SonIds(long long id, long long channel = 0, bool addThis = true) const;
    // The top channel above `id` (itself when it has no parent or is unknown).
    long long TopId(long long id) const;
    // The parent of `id`; 0 for a top channel or one not in the cache.
    long long ParentOf(long long id) const;

private:
    struct Entry {
        long long id = 0;
        long long parent = 0;
        long long channelType = 0;
    };
    const Entry* Find(long long id) const;
    void Sons(long long id, long long channel, bool addThis, std::vector<long long>& out, int depth) const;

    std::vector<Entry> entries_;
};

}  // namespace zentaro::dedecms::render
