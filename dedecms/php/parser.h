// Reads PHP source into the tree the interpreter runs. What is beyond the
// statements and expressions template code uses is refused with Unsupported.
#pragma once

#include <string_view>

#include "dedecms/php/lexer.h"
#include "dedecms/php/syntax.h"

namespace zentaro::dedecms::php {

// Statements, as eval() reads its code. A missing final `;` is PHP's parse
// error; it is reported as a SyntaxError (DedeCMS stops there).
NodePtr ParseStatements(std::string_view code);

}  // namespace zentaro::dedecms::php
