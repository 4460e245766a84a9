// The checks: one entry per code, with its severity and one-line meaning.
// The command line's --list-checks, the SARIF rules and the docs all take
// their words from this table.
#pragma once

#include "attribute_reader.h"

#include <span>
#include <string>
#include <string_view>

namespace zentaro::dedecms {

enum class Severity : unsigned char { Error, Warning, Info };

std::string_view SeverityName(Severity severity);  // "error", "warning", "note"

struct CheckInfo {
    std::string_view code;     // "D001"
    Severity severity;
    std::string_view summary;  // one line, Chinese: what goes wrong
    std::string_view anchor;   // section of docs/checks.md, e.g. "d001"
};

// Every check, in code order.
std::span<const CheckInfo> AllChecks();

// The check with that code (as written, e.g. "D003"), or null.
const CheckInfo* FindCheck(std::string_view code);

struct Finding {
    const CheckInfo* check = nullptr;
    ByteRange range;       // the bytes it is about; begin is where the caret goes
    std::string message;   // one line, Chinese
    std::string hint;      // how to fix it; may be empty
};

}  // namespace zentaro::dedecms
