// What the engine keeps of a text's top-level tags, as one signature per tag
// of its name, attributes and inner text, and where it stops reading tags.
// Comparing two readings of a large text then copies nothing: this is how a
// fix is shown to leave every other tag as the engine read it. The check
// records it while it reads (CheckTemplate), so a text is read once.
#pragma once

#include "attribute_reader.h"
#include "template_engine.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zentaro::dedecms {

struct TagSignature {
    ByteRange whole;
    std::uint64_t value = 0;
};

struct EngineReading {
    std::vector<TagSignature> tags;  // in order, never overlapping
    std::size_t stop = 0;            // where the engine stops reading tags; the text's size when it reads on

    // `attributes`: key/value pairs as either engine's reader gives them.
    template <typename Attributes>
    void Add(std::string_view text, ByteRange whole, std::string_view name, const Attributes& attributes,
             ByteRange inner) {
        Hash hash;
        hash.Add(name);
        for (const auto& a : attributes) {
            hash.Add(a.key);
            hash.Add(a.value);
        }
        hash.Add(text.substr(inner.begin, inner.end - inner.begin));
        tags.push_back({whole, hash.value()});
    }

private:
    class Hash {  // FNV-1a over the pieces and their lengths ("ab","c" differs from "a","bc")
    public:
        void Add(std::string_view bytes) {
            for (const char c : bytes) value_ = (value_ ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
            value_ = (value_ ^ bytes.size()) * 1099511628211ULL;
        }
        std::uint64_t value() const { return value_; }

    private:
        std::uint64_t value_ = 14695981039346656037ULL;
    };
};

// The reading alone, for a text that is not being checked.
EngineReading ReadEngine(std::string_view bytes, TemplateEngine engine);

}  // namespace zentaro::dedecms
