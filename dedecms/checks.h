// The checks: one entry per code, with its severity and one-line meaning.
// The command line's --list-checks, the SARIF rules and the docs all take
// their words from this table.
#pragma once

#include "attribute_reader.h"
#include "fixes/text_edits.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms {

enum class Severity : unsigned char { Error, Warning, Info };

std::string_view SeverityName(Severity severity);  // "error", "warning", "note"

// What a check can offer besides its words. A safe fix makes DedeCMS read
// the text as it clearly meant and changes nothing else (each one is checked
// so before it is offered); a suggestion is a likely meaning the designer
// judges, applied only when asked.
enum class FixKind : unsigned char { None, Safe, Suggestion };

std::string_view FixKindName(FixKind kind);  // "", "safe", "suggestion"

struct CheckInfo {
    std::string_view code;     // "D001"
    Severity severity;
    std::string_view summary;  // one line, Chinese: what goes wrong
    std::string_view anchor;   // section of docs/checks.md, e.g. "d001"
    FixKind fixes = FixKind::None;  // the most it offers
};

// Every check, in code order.
std::span<const CheckInfo> AllChecks();

// The check with that code (as written, e.g. "D003"), or null.
const CheckInfo* FindCheck(std::string_view code);

struct Fix {
    std::string title;             // Chinese, what it does: "改成 {/dede:list}"
    std::vector<TextEdit> edits;   // in order, not overlapping
};

struct Finding {
    const CheckInfo* check = nullptr;
    ByteRange range;       // the bytes it is about; begin is where the caret goes
    std::string message;   // one line, Chinese
    std::string hint;      // how to fix it; may be empty
    std::optional<Fix> fix;         // a safe fix, once verified (see fixes.h)
    std::vector<Fix> suggestions;   // likely meanings, best first
};

}  // namespace zentaro::dedecms
