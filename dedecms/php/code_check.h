// Whether PHP can read the code a template hands to it: a tag's
// function="…" or runphp='yes' body, wrapped into the statement each of
// DedeCMS's engines builds around it. Read with the parser the preview runs,
// so that what passes here is what the preview evaluates.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms::php {

enum class CodePlace : unsigned char {
    PageFunction,    // page engine: $DedeFieldValue = <code>;  (@me → $DedeFieldValue)
    PageRunPhp,      // page engine: <code>  (@me → $DedeMeValue)
    MemberFunction,  // member engine: <?php echo <code>; ?>  (@me → the tag's variable, @quote → ")
};

struct CodeCall {
    std::string name;  // as written
    std::size_t at;    // where it starts in the code
};

struct CodeReading {
    enum class Verdict : unsigned char {
        Parses,
        Refused,    // PHP's parse error: DedeCMS makes no page
        Beyond,     // uses PHP this parser does not read: no verdict
    };
    Verdict verdict = Verdict::Parses;
    std::string statement;  // what PHP is given
    // Refused: where PHP stops, in the statement and in the code (the
    // code's length when it stops in what the engine added after it).
    std::size_t stopInStatement = 0;
    std::size_t stopInCode = 0;
    std::string problem;  // Refused: PHP's complaint, Chinese
    std::string mend;     // Refused: the likely mend, Chinese; may be empty
    std::vector<CodeCall> calls;  // Parses: the functions called, in order
};

// `memberVariable` is the PHP the member engine puts for @me (such as
// $fields['title']); the page engine's variables are fixed.
CodeReading ReadTemplateCode(std::string_view code, CodePlace place, std::string_view memberVariable = {});

}  // namespace zentaro::dedecms::php
