// The checks: one entry per code, with its severity and one-line meaning.
// The command line's --list-checks, the SARIF rules and the docs all take
// their words from this table.
#pragma once

#include "dedecms/reading/attribute_reader.h"
#include "dedecms/checks/text_edits.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms {

enum class Severity : unsigned char { Error, Warning, Info };

std::string_view SeverityName(Severity severity);  // "error", "warning", "note"

// Every check, by its code, in the table's order (check_list.def).
enum class CheckId : unsigned char {
#define ZENTARO_CHECK(code, level, name, anchor, fixes, meaning) code,
#include "dedecms/checks/check_list.def"
#undef ZENTARO_CHECK
};

// What a check can offer besides its words. A safe fix makes DedeCMS read
// the text as it clearly meant and changes nothing else (each one is checked
// so before it is offered); a suggestion is a likely meaning the designer
// judges, applied only when asked.
enum class FixKind : unsigned char { None, Safe, Suggestion };

std::string_view FixKindName(FixKind kind);  // "", "safe", "suggestion"

struct CheckInfo {
    CheckId id;
    std::string_view code;     // "D001"
    Severity severity;
    std::string_view name;     // "parser_stops": the check in a word, for tools
    std::string_view summary;  // one line, Chinese: what goes wrong
    std::string_view anchor;   // section of docs/checks.md, e.g. "d001"
    FixKind fixes = FixKind::None;  // the most it offers
};

// Every check, in code order.
std::span<const CheckInfo> AllChecks();

// The check with that code (as written, e.g. "D003"), or null: for codes
// users write (options, configuration, comments).
const CheckInfo* FindCheck(std::string_view code);

const CheckInfo& Check(CheckId id);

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

// The check's code and severity; a finding without a check (never made by
// CheckTemplate) reads as an error without a code.
std::string_view CodeOf(const Finding& finding);
Severity SeverityOf(const Finding& finding);

// The one order of findings everywhere they are shown: by position, then
// code; findings alike keep the order they were made in.
void SortFindings(std::vector<Finding>& findings);
// Adds `more` to `findings` (sorted), keeping the order: a merge, not a sort.
void MergeFindings(std::vector<Finding>& findings, std::vector<Finding> more);

}  // namespace zentaro::dedecms
