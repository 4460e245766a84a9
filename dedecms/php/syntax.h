// The tree of a piece of PHP: the expressions and statements that template
// code uses, as the parser makes them and the interpreter runs them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dedecms/php/value.h"

namespace zentaro::dedecms::php {

struct Node {
    enum class Kind : unsigned char {
        // expressions
        Literal,      // value
        Variable,     // name (without $)
        Index,        // kids[0][kids[1]]; kids.size() == 1 for $a[]
        Call,         // name(kids...)
        MethodCall,   // kids[0]->name(kids[1]...)
        ArrayLiteral, // kids: key, value pairs; a missing key is a null pointer
        Unary,        // op kids[0]: ! - + ~ @
        Binary,       // kids[0] op kids[1]
        Logical,      // && || and or xor: short-circuit
        Assign,       // kids[0] op kids[1]; op "=" or ".=" "+=" ...
        Increment,    // op "++" or "--"; prefix = true for ++$a
        Ternary,      // kids[0] ? kids[1] : kids[2]; kids[1] null for ?:
        Coalesce,     // kids[0] ?? kids[1]
        Cast,         // (name) kids[0]
        Isset,        // isset(kids...)
        Empty,        // empty(kids[0])
        Interpolated, // "...$a..." : the kids' strings joined
        Constant,     // a bare name: true, PHP_EOL, or an undefined constant
        // statements
        Block,        // kids in order
        ExprStatement,
        If,           // kids[0] condition, kids[1] then, kids[2] else (may be null)
        Global,       // global $names (names in `names`)
        Echo,         // echo kids...
        Return,       // return kids[0] (may be absent)
        Unset,        // unset(kids...)
        For,          // for (kids[0]; kids[1]; kids[2]) kids[3]: blocks of expression statements
        Foreach,      // foreach (kids[0] as kids[1] => kids[2]) kids[3]; kids[1] null without a key
        While,        // while (kids[0]) kids[1]
        Break,
        Continue,
    };
    Kind kind;
    std::string name;  // variable, function, operator, cast
    Value value;
    bool prefix = false;
    std::size_t at = 0;  // Call: where its name starts in the code
    int height = 1;  // of the tree below: bounded, so that running and freeing it recurse a bounded depth
    std::vector<std::string> names;
    std::vector<std::unique_ptr<Node>> kids;

    explicit Node(Kind k) : kind(k) {}
};

using NodePtr = std::unique_ptr<Node>;

}  // namespace zentaro::dedecms::php
