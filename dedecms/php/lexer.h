// PHP's tokens, as far as template code needs them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dedecms/php/value.h"

namespace zentaro::dedecms::php {

struct Token {
    enum class Kind : unsigned char {
        Variable,      // $name: text = name
        Name,          // a function, constant or keyword: text
        Number,        // value = Int or Float
        String,        // single-quoted, or double-quoted without variables: value
        Interpolated,  // double-quoted with $: text = the raw inner text
        Cast,          // (int) (string) ...: text = the type
        Operator,      // text; `?>` is read as the ";" it stands for
        InlineHtml,    // after `?>`, up to `<?php`: value, printed as it stands
        End,
    };
    Kind kind = Kind::End;
    std::string text;
    Value value;
    std::size_t at = 0;  // where the token starts in the code (End: the code's length)
};

// Why code cannot be read or run; the message is short Chinese for the designer.
struct Unsupported {
    std::string problem;
    // A function the code calls that neither PHP's functions here nor the
    // host could run: whether PHP would even find it is the host's question.
    std::string function = {};
};

// PHP's parse error: unlike Unsupported, PHP itself would refuse the code.
// `at` is where PHP stops reading, in the code given; npos when unknown.
struct SyntaxError {
    std::string problem;
    std::size_t at = std::string_view::npos;
};

// Throws Unsupported for what the lexer does not know (heredoc, a stray
// byte), SyntaxError for a string or comment that never ends.
std::vector<Token> Tokenize(std::string_view code);

// The escapes of a double-quoted string, in a piece without variables.
std::string DecodeDoubleQuoted(std::string_view raw);

}  // namespace zentaro::dedecms::php
