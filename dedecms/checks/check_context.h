// What every check shares while one template is checked: the file, where to
// put findings, and the helpers that turn bytes into readable message text.
#pragma once

#include "dedecms/reading/ascii_case.h"
#include "dedecms/checks/check_options.h"
#include "dedecms/checks/check_table.h"
#include "dedecms/reading/template_engine.h"
#include "dedecms/reading/engine_reading.h"
#include "text/text_locator.h"
#include "dedecms/checks/gbk_bytes.h"
#include "dedecms/checks/site_functions.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms {

class CheckContext {
public:
    CheckContext(std::string_view file, text::Encoding encoding, const CheckOptions& options, std::vector<Finding>& findings,
                 EngineChoice engine = {});

    std::string_view file() const { return file_; }
    text::Encoding encoding() const { return encoding_; }
    const EngineChoice& engine() const { return engine_; }
    const CheckOptions& options() const { return options_; }

    bool Enabled(CheckId id) const { return !options_.ignored.contains(Check(id).code); }
    // The finding added, to attach fixes to right away (the pointer is good
    // until the next Add), or null when the check is turned off.
    Finding* Add(CheckId id, ByteRange range, std::string message, std::string hint = {});
    std::size_t FindingCount() const { return findings_.size(); }
    // The findings from the `from`th on, moved out (for joining a text's parts).
    std::vector<Finding> TakeFindings(std::size_t from);
    // Adds findings made elsewhere of this file, in order.
    void AddFindings(std::vector<Finding> findings);

    // Source bytes as message text: decoded, whitespace runs shown as one
    // space, cut after `maxChars` characters with "…".
    std::string Quote(ByteRange range, std::size_t maxChars = 48) const;
    std::string Quote(std::string_view bytes, std::size_t maxChars = 48) const;
    // "第 12 行" for messages that point elsewhere.
    std::string LineOf(std::size_t offset) const;
    // The Unicode code point of the character in these bytes (0 if none).
    char32_t CodePoint(std::string_view characterBytes) const;

    GbkCursor& gbk() { return gbk_; }

    // What the template's site defines in include/extend.func.php: looked
    // for once per check, when first asked.
    const SiteFunctions& siteFunctions();

    // Where the checker of the text's top level records the engine's
    // reading, when the caller wants it (null: nobody does).
    EngineReading* reading() const { return reading_; }
    void RecordReading(EngineReading* reading) { reading_ = reading; }

private:
    std::string_view file_;
    text::Encoding encoding_;
    const CheckOptions& options_;
    std::vector<Finding>& findings_;
    text::TextLocator locator_;
    GbkCursor gbk_;
    EngineChoice engine_;
    EngineReading* reading_ = nullptr;
    std::optional<SiteFunctions> siteFunctions_;
};

// Edit distance of two short names (case-sensitive), a swap counting one.
std::size_t EditDistance(std::string_view a, std::string_view b);

// The candidate nearest to `name` when it is close enough to be a likely
// misspelling (case is ignored); empty otherwise.
template <typename Names>
std::string_view NearestName(std::string_view name, const Names& candidates);

// "1,089" — byte counts in messages.
std::string WithThousands(std::size_t n);

bool IsCloseEnough(std::string_view written, std::string_view candidate);

template <typename Names>
std::string_view NearestName(std::string_view name, const Names& candidates) {
    std::string_view best;
    std::size_t bestDistance = static_cast<std::size_t>(-1);
    const std::string lower = LowerAscii(name);
    for (std::string_view candidate : candidates) {
        if (candidate == lower || !IsCloseEnough(lower, candidate)) continue;
        const std::size_t d = EditDistance(lower, candidate);
        if (d < bestDistance) {
            best = candidate;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace zentaro::dedecms
