// The PHP a template carries: a tag's function="…" and its runphp='yes'
// code, evaluated as DedeCMS's tag engine evaluates them, with @me standing
// for the field's value.
#pragma once

#include <string>
#include <string_view>

#include "dedecms/php/host.h"
#include "dedecms/php/value.h"

namespace zentaro::dedecms::php {

struct Outcome {
    std::string text;        // the value as the page prints it
    bool evaluated = true;   // false: something was beyond what we evaluate; text = the value unchanged
    std::string problem;     // why, for the preview's overlay (Chinese, short)
    // PHP itself fails on the code (a parse error): DedeCMS stops and makes
    // no page. Set only where that is certain; evaluated is false then too.
    bool stopsPage = false;
    // The function the code called that could not be run (as the code wrote
    // its name), when that is what left it unevaluated.
    std::string unrunFunction;
    Value value;             // the value before printing ([field:array runphp] leaves an array)
    // What the code echoed. It goes out ahead of the page, so a generated
    // (static) page never holds it; a dynamic one prints it before the page.
    std::string echoed;
};

// function="…": DedeCMS evaluates `$value = <attribute>;` and prints "" for
// an empty() result ("0", 0, false, null), "array" for an array.
Outcome ApplyFunction(std::string_view functionAttribute, std::string_view me, Host& host);
Outcome ApplyFunctionToValue(std::string_view functionAttribute, const Value& me, Host& host);

// runphp='yes': the tag's inner text runs with @me = the tag's value, and
// what @me holds afterwards is printed ("array" for an array). For
// source='value' DedeCMS runs the value itself as the code, with @me = "".
// Code that names one of $cfg_disable_funs (eval, system, fopen, …; even in
// a string) makes DedeCMS stop with its "恶意代码" message: stopsPage.
Outcome RunPhp(std::string_view code, std::string_view me, Host& host);
Outcome RunPhpOnValue(std::string_view code, const Value& me, Host& host);

// How the tag engine prints a tag's value: an array as "array".
std::string PrintedValue(const Value& v);

}  // namespace zentaro::dedecms::php
