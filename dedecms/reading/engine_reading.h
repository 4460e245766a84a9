// What the engine keeps of a text's top-level tags, as one signature per tag
// of its name, attributes and inner text, and where it stops reading tags.
// Comparing two readings of a large text then copies nothing: this is how a
// fix is shown to leave every other tag as the engine read it. The check
// records it while it reads (CheckTemplate), so a text is read once.
#pragma once

#include "dedecms/reading/attribute_reader.h"
#include "dedecms/reading/member_reader.h"
#include "dedecms/reading/tag_reader.h"
#include "dedecms/reading/template_engine.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace zentaro::dedecms {

struct TagSignature {
    ByteRange whole;
    std::uint64_t value = 0;
};

// A block's inner text that the page engine prints once per record, and the
// rest of its tag's signature: the value before the inner text was added.
struct RecordText {
    ByteRange inner;
    std::uint64_t head = 0;
    friend bool operator==(const RecordText&, const RecordText&) = default;
};

struct EngineReading {
    std::vector<TagSignature> tags;  // in order, never overlapping
    std::size_t stop = 0;            // where the engine stops reading tags; the text's size when it reads on
    TemplateEngine engine = TemplateEngine::Page;  // the engine that reads the text
    // Tags the page engine read and then dropped (their text is printed as
    // it stands), in order. Not part of what a fix must keep: recorded so
    // that an edit elsewhere can be told apart from one inside a tag.
    std::vector<ByteRange> dropped;
    // The inner texts of top-level blocks that the page engine prints once
    // per record with their [field:] tags filled in (not run as PHP), in
    // order. Recorded, like `dropped`, for telling plain edits apart.
    std::vector<RecordText> printedInner;

    // The text's top level as a reader meets it, tag by tag (`text` is the
    // whole text): the page engine's kept and dropped tags, the member
    // engine's tags, and where either stopped.
    void Record(std::string_view text, const ReadTag& tag) {
        if (tag.kept()) {
            Add(text, {tag.start, tag.end}, tag.reading.name, tag.reading.items, tag.inner);
        } else {
            dropped.push_back({tag.start, tag.end});
        }
    }
    void Record(std::string_view text, const MemberTag& tag) {
        Add(text, {tag.start, tag.end}, tag.name, tag.attributes, tag.inner);
    }
    void RecordStop(std::string_view text, const ReaderStop& at) {
        stop = at.kind == StopKind::None ? text.size() : at.at;
    }
    void RecordStop(std::string_view text, const MemberStop& at) {
        stop = at.kind == MemberStopKind::None ? text.size() : at.at;
    }

    // `attributes`: key/value pairs as either engine's reader gives them.
    template <typename Attributes>
    void Add(std::string_view text, ByteRange whole, std::string_view name, const Attributes& attributes,
             ByteRange inner) {
        tags.push_back({whole, WithInner(HeadValue(name, attributes), text.substr(inner.begin, inner.end - inner.begin))});
    }

    // A tag's signature: its name and attributes (HeadValue), then its inner text.
    template <typename Attributes>
    static std::uint64_t HeadValue(std::string_view name, const Attributes& attributes) {
        Hash hash;
        hash.Add(name);
        for (const auto& a : attributes) {
            hash.Add(a.key);
            hash.Add(a.value);
        }
        return hash.value();
    }
    static std::uint64_t WithInner(std::uint64_t head, std::string_view inner) {
        Hash hash(head);
        hash.Add(inner);
        return hash.value();
    }

private:
    // The pieces' hashes and lengths combined ("ab","c" differs from
    // "a","bc"); the library's string hash takes words, not bytes, at a time:
    // inner texts are most of a page.
    class Hash {
    public:
        Hash() = default;
        explicit Hash(std::uint64_t value) : value_(value) {}
        void Add(std::string_view bytes) {
            Mix(std::hash<std::string_view>{}(bytes));
            Mix(bytes.size());
        }
        std::uint64_t value() const { return value_; }

    private:
        void Mix(std::uint64_t v) { value_ = (value_ ^ v) * 0x100000001B3ULL + 0x9E3779B97F4A7C15ULL; }
        std::uint64_t value_ = 0xCBF29CE484222325ULL;
    };
};

// The reading alone, for a text that is not being checked.
EngineReading ReadEngine(std::string_view bytes, TemplateEngine engine);

}  // namespace zentaro::dedecms
