/*
 * Evaluates the PHP snippets a template attaches to a field. A function attribute is wrapped into
 * an assignment to $DedeFieldValue, and runphp code runs with $DedeMeValue; both first have @me
 * rewritten to that variable. ParseStatements parses the result, and an Interpreter bound to the
 * caller's Host runs it with the variable preset to the field's value. The variable is read back
 * into an Outcome. Oversized code, a listed disabled function, a syntax error or an Unsupported
 * throw all go to Unevaluated, which keeps the original value; only syntax errors and disabled
 * functions set stopsPage.
 */
#include "dedecms/php/template_code.h"

#include "dedecms/php/interpreter.h"
#include "dedecms/php/lexer.h"
#include "dedecms/php/parser.h"

namespace zentaro::dedecms::php {

namespace {

// Template code is a line or a few; longer is refused, which also bounds how
// deep the arrays it builds can nest.
constexpr std::size_t kMaxCodeBytes = 16 * 1024;

// DedeCMS replaces '@me', "@me" and @me, in any case, with its variable.
std::string SubstituteMe(std::string_view code, std::string_view variable) {
    std::string out;
    std::size_t i = 0;
    auto isMe = [&](std::size_t at) {
        // OR-ing with 0x20 folds ASCII upper case to lower, so "@ME", "@Me" and "@me" all match.
        return at + 3 <= code.size() && code[at] == '@' && (code[at + 1] | 0x20) == 'm' && (code[at + 2] | 0x20) == 'e';
    };
    while (i < code.size()) {
        // The quoted form needs the same quote on both sides. Then all five bytes, quotes
        // included, become the bare variable. With mismatched quotes ('@me"), the opening quote is
        // copied and the @me inside is replaced on its own.
        if ((code[i] == '\'' || code[i] == '"') && isMe(i + 1) && i + 4 < code.size() && code[i + 4] == code[i]) {
            out += variable;
            i += 5;
        } else if (isMe(i)) {
            out += variable;
            i += 3;
        } else {
            out += code[i++];
        }
    }
    return out;
}

std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
    // Searching resumes after the inserted text, so a replacement containing from is not matched
    // again. For example, {"a"} becomes ["a"} here, and the second call turns it into ["a"].
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
        s.replace(at, from.size(), to);
    }
    return s;
}

// DedeCMS's list when the site sets no $cfg_disable_funs.
constexpr std::string_view kDisabledFunctions =
    "phpinfo,eval,assert,exec,passthru,shell_exec,system,proc_open,popen,curl_exec,curl_multi_exec,parse_ini_file,"
    "show_source,file_put_contents,fsockopen,fopen,fwrite";

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// DedeCMS's test before it runs runphp code: a name of the list after a
// non-letter, maybe quoted, then blanks and "(", anywhere in the code.
std::string DisabledFunctionIn(std::string_view code, std::string_view list) {
    // The leading space gives a name at the very start of the code a non-letter before it, so
    // "system(" at offset 0 is still found. Scanning starts at 1 for that reason.
    std::string text(1, ' ');
    text.append(code);
    std::size_t start = 0;
    // Splits the comma list by hand and removes spaces inside each item. The start == size case
    // covers a trailing comma, and empty items such as ",," are skipped.
    while (start <= list.size()) {
        std::size_t end = list.find(',', start);
        if (end == std::string_view::npos) end = list.size();
        std::string name;
        for (const char c : list.substr(start, end - start)) {
            if (c != ' ') name += c;
        }
        start = end + 1;
        if (name.empty()) continue;
        for (std::size_t at = 1; at + name.size() <= text.size(); ++at) {
            // [^a-z]+['"]* before the name
            std::size_t before = at;
            while (before > 0 && (text[before - 1] == '\'' || text[before - 1] == '"')) --before;
            // Quotes just before the name are skipped. The byte before them must then be something
            // other than an ASCII letter. So "x=system(" and "'exec'(" match, "mysystem(" does
            // not, and "_system(" does, since '_' is not a letter.
            if (before == 0 || IsAsciiLetter(text[before - 1])) continue;
            bool same = true;
            for (std::size_t k = 0; k < name.size() && same; ++k) {
                // The comparison ignores ASCII case, so "SYSTEM (" matches the list entry system.
                same = (text[at + k] | 0x20) == (name[k] | 0x20) || text[at + k] == name[k];
            }
            if (!same) continue;
            std::size_t after = at + name.size();
            while (after < text.size() && (text[after] == '\'' || text[after] == '"')) ++after;
            while (after < text.size() && (text[after] == ' ' || text[after] == '\t' || text[after] == '\n' ||
                                           text[after] == '\r' || text[after] == '\f' || text[after] == '\v')) {
                ++after;
            }
            // Only a '(' after optional quotes and whitespace counts. So "eval ($x)" is found, but
            // "$eval = 1" is not.
            if (after < text.size() && text[after] == '(') return name;
        }
    }
    return "";
}

// The fallback for anything not evaluated: the page keeps the incoming value, printed the way the
// tag engine prints it, and the Outcome carries the reason.
Outcome Unevaluated(const Value& me, std::string problem, bool stopsPage = false, std::string unrunFunction = {}) {
    Outcome outcome;
    outcome.text = PrintedValue(me);
    outcome.value = me;
    outcome.evaluated = false;
    outcome.problem = std::move(problem);
    outcome.stopsPage = stopsPage;
    outcome.unrunFunction = std::move(unrunFunction);
    return outcome;
}

}  // namespace

std::string PrintedValue(const Value& v) { return v.IsArray() ? "array" : v.ToString(); }

Outcome ApplyFunctionToValue(std::string_view functionAttribute, const Value& me, Host& host) {
    if (functionAttribute.size() > kMaxCodeBytes) return Unevaluated(me, "function 属性过长");
    std::string code = ReplaceAll(std::string(functionAttribute), "{\"", "[\"");
    code = ReplaceAll(std::move(code), "\"}", "\"]");
    // The attribute becomes the right side of an assignment. For example, "substr(@me,0,5)" runs
    // as "$DedeFieldValue = substr($DedeFieldValue,0,5);".
    code = "$DedeFieldValue = " + SubstituteMe(code, "$DedeFieldValue") + ";";
    try {
        const NodePtr tree = ParseStatements(code);
        Interpreter interpreter(host);
        interpreter.Set("DedeFieldValue", me);
        interpreter.Run(*tree);
        Outcome outcome;
        outcome.value = interpreter.Get("DedeFieldValue");
        // A result that ToBool takes as false becomes the empty string, so false prints nothing.
        if (!outcome.value.ToBool()) outcome.value = Value(std::string());
        outcome.text = PrintedValue(outcome.value);
        outcome.echoed = interpreter.Echoed();
        return outcome;
    } catch (const SyntaxError& e) {
        // A parse error stops the page. An Unsupported throw does not, and it passes on the name
        // of the function that could not run.
        return Unevaluated(me, e.problem, true);
    } catch (const Unsupported& e) {
        return Unevaluated(me, e.problem, false, e.function);
    }
}

Outcome ApplyFunction(std::string_view functionAttribute, std::string_view me, Host& host) {
    return ApplyFunctionToValue(functionAttribute, Value(me), host);
}

Outcome RunPhpOnValue(std::string_view code, const Value& me, Host& host) {
    if (code.size() > kMaxCodeBytes) return Unevaluated(me, "runphp 代码过长");
    // @me is replaced before the disabled-function check, so the check sees the exact code that
    // will run.
    const std::string substituted = SubstituteMe(code, "$DedeMeValue");
    const auto setting = host.Global("cfg_disable_funs");
    // A site value for cfg_disable_funs replaces the built-in list entirely, but only when it is a
    // string; a missing setting or any other type falls back to kDisabledFunctions.
    const std::string list = setting && setting->IsString() ? setting->AsString() : std::string(kDisabledFunctions);
    if (const std::string name = DisabledFunctionIn(substituted, list); !name.empty()) {
        return Unevaluated(me, "代码中有被禁用的函数 " + name + "()，DedeCMS 会以“恶意代码”为由停止生成页面", true);
    }
    try {
        const NodePtr tree = ParseStatements(substituted);
        Interpreter interpreter(host);
        interpreter.Set("DedeMeValue", me);
        interpreter.Run(*tree);
        Outcome outcome;
        // Unlike the function attribute, the result is not emptied when false, so a runphp value
        // of "0" prints as "0".
        outcome.value = interpreter.Get("DedeMeValue");
        outcome.text = PrintedValue(outcome.value);
        outcome.echoed = interpreter.Echoed();
        return outcome;
    } catch (const SyntaxError& e) {
        return Unevaluated(me, e.problem, true);
    } catch (const Unsupported& e) {
        return Unevaluated(me, e.problem, false, e.function);
    }
}

Outcome RunPhp(std::string_view code, std::string_view me, Host& host) { return RunPhpOnValue(code, Value(me), host); }

}  // namespace zentaro::dedecms::php
