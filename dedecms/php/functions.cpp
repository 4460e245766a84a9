/*
 * Resolves template function calls through one table merged from the three function lists, keyed
 * by ASCII-lowercased name. Where two lists share a name, emplace keeps the first, so the DedeCMS
 * list wins over the string list, which wins over the other list.
 */
#include "dedecms/php/functions.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "dedecms/php/function_tables.h"
#include "dedecms/php/lexer.h"

namespace zentaro::dedecms::php {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return out;
}

const std::unordered_map<std::string, Function>& Table() {
    // Built once, on first use, then shared by every lookup.
    static const std::unordered_map<std::string, Function> table = [] {
        std::unordered_map<std::string, Function> t;
        for (const auto* list : {&DedeCmsFunctions(), &StringFunctions(), &OtherFunctions()}) {
            for (const NamedFunction& f : *list) t.emplace(Lower(f.name), f.function);
        }
        return t;
    }();
    return table;
}

}  // namespace

Function FindFunction(std::string_view name) {
    std::string_view bare = name;
    // Only one leading backslash is removed.
    if (!bare.empty() && bare[0] == '\\') bare.remove_prefix(1);  // \strlen: the global namespace
    const auto it = Table().find(Lower(bare));
    return it == Table().end() ? nullptr : it->second;
}

void RequireArguments(std::string_view function, std::span<const Value> args, std::size_t least, std::size_t most) {
    if (args.size() < least || args.size() > most) {
        throw Unsupported{std::string(function) + "() 的参数个数不对"};
    }
}

}  // namespace zentaro::dedecms::php
