#include "dedecms/php/code_check.h"

#include "dedecms/php/lexer.h"
#include "dedecms/php/parser.h"

namespace zentaro::dedecms::php {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// The statement with, for each of its bytes, the byte of the code it came
// from (what the engine adds maps to where it stands).
struct Built {
    std::string text;
    std::vector<std::size_t> from;

    void Add(std::string_view piece, std::size_t codeOffset) {
        text.append(piece);
        from.insert(from.end(), piece.size(), codeOffset);
    }
    void AddCode(std::string_view code, std::size_t begin, std::size_t end) {
        text.append(code.substr(begin, end - begin));
        for (std::size_t i = begin; i < end; ++i) from.push_back(i);
    }
    std::size_t CodeAt(std::size_t statementOffset, std::size_t codeLength) const {
        return statementOffset < from.size() ? from[statementOffset] : codeLength;
    }
};

bool IsMe(std::string_view code, std::size_t at, bool anyCase) {
    if (at + 3 > code.size() || code[at] != '@') return false;
    if (!anyCase) return code.substr(at, 3) == "@me";
    return (code[at + 1] | 0x20) == 'm' && (code[at + 2] | 0x20) == 'e';
}

// The page engine: '@me', "@me" and @me in any case become the variable;
// a function attribute's {" and "} become [" and "] first.
void AddPageCode(Built& out, std::string_view code, std::string_view variable, bool braces) {
    for (std::size_t i = 0; i < code.size();) {
        const char c = code[i];
        if ((c == '\'' || c == '"') && IsMe(code, i + 1, true) && i + 4 < code.size() && code[i + 4] == c) {
            out.Add(variable, i);
            i += 5;
        } else if (IsMe(code, i, true)) {
            out.Add(variable, i);
            i += 3;
        } else if (braces && c == '{' && i + 1 < code.size() && code[i + 1] == '"') {
            out.Add("[", i);
            out.AddCode(code, i + 1, i + 2);
            i += 2;
        } else if (braces && c == '"' && i + 1 < code.size() && code[i + 1] == '}') {
            out.AddCode(code, i, i + 1);
            out.Add("]", i + 1);
            i += 2;
        } else {
            out.AddCode(code, i, i + 1);
            ++i;
        }
    }
}

// The member engine: @quote becomes ", then @me (this case only, quotes
// and all) the tag's variable.
void AddMemberCode(Built& out, std::string_view code, std::string_view variable) {
    for (std::size_t i = 0; i < code.size();) {
        if (code.substr(i, 6) == "@quote") {
            out.Add("\"", i);
            i += 6;
        } else if (IsMe(code, i, false)) {
            out.Add(variable, i);
            i += 3;
        } else {
            out.AddCode(code, i, i + 1);
            ++i;
        }
    }
}

// The statement's parentheses, brackets and braces outside strings and
// comments: how many are left open (negative: closed too often).
struct Balance {
    int parentheses = 0;
    int brackets = 0;
};

Balance BalanceOf(std::string_view s) {
    Balance b;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\'' || c == '"') {
            for (++i; i < s.size() && s[i] != c; ++i) {
                if (s[i] == '\\') ++i;
            }
        } else if (c == '(') {
            ++b.parentheses;
        } else if (c == ')') {
            --b.parentheses;
        } else if (c == '[') {
            ++b.brackets;
        } else if (c == ']') {
            --b.brackets;
        }
    }
    return b;
}

std::string MendFor(const std::string& statement, std::size_t stop, const std::string& problem) {
    if (stop < statement.size() && (statement[stop] == '\'' || statement[stop] == '"') &&
        problem.find("引号") != std::string::npos) {
        const char quote = statement[stop];
        return std::string("这个字符串少了结束的引号 ") + quote + "：在字符串末尾补上 " + quote +
               "；字符串里要写 " + quote + " 本身时写成 \\" + quote;
    }
    if (problem.find("/*") != std::string::npos) return "注释少了结尾：在注释末尾补上 */";
    const Balance b = BalanceOf(statement);
    if (b.parentheses > 0) return "括号没有配对：补上缺少的 )";
    if (b.parentheses < 0) return "括号没有配对：删掉多余的 )，或补上对应的 (";
    if (b.brackets > 0) return "方括号没有配对：补上缺少的 ]";
    if (b.brackets < 0) return "方括号没有配对：删掉多余的 ]";
    if (problem.find("分号") != std::string::npos) {
        return stop >= statement.size() ? "在代码末尾加上分号 ;" : "在这里之前加上分号 ;（每条语句以分号结束）";
    }
    return "检查这里的写法：if 的条件要写在括号里，每条语句以分号结束，字符串要用引号括起来";
}

void CollectCalls(const Node& node, std::vector<CodeCall>& calls) {
    if (node.kind == Node::Kind::Call) calls.push_back({node.name, node.at});
    for (const auto& kid : node.kids) {
        if (kid) CollectCalls(*kid, calls);
    }
}

}  // namespace

CodeReading ReadTemplateCode(std::string_view code, CodePlace place, std::string_view memberVariable) {
    // Template code is a line or a few; longer is not read (as the preview does not run it).
    CodeReading reading;
    if (code.size() > 16 * 1024) {
        reading.verdict = CodeReading::Verdict::Beyond;
        return reading;
    }
    Built built;
    std::size_t parseFrom = 0;  // what the parser reads starts here (after "<?php ")
    switch (place) {
        case CodePlace::PageFunction:
            built.Add("$DedeFieldValue = ", 0);
            AddPageCode(built, code, "$DedeFieldValue", true);
            built.Add(";", code.size());
            break;
        case CodePlace::PageRunPhp: AddPageCode(built, code, "$DedeMeValue", false); break;
        case CodePlace::MemberFunction:
            built.Add("<?php ", 0);
            parseFrom = built.text.size();
            built.Add("echo ", 0);
            AddMemberCode(built, code, memberVariable);
            built.Add("; ?>", code.size());
            break;
    }
    reading.statement = built.text;
    const std::string_view parsed = std::string_view(built.text).substr(parseFrom);
    try {
        const NodePtr tree = ParseStatements(parsed);
        CollectCalls(*tree, reading.calls);
        for (CodeCall& call : reading.calls) call.at = built.CodeAt(parseFrom + call.at, code.size());
        return reading;
    } catch (const SyntaxError& e) {
        std::size_t at = e.at == npos ? parsed.size() : e.at;
        std::string problem = e.problem;
        // The whole code is read into tokens before it is parsed; PHP reads
        // both as it goes and stops at the first fault of either kind.
        if (at < parsed.size()) {
            try {
                ParseStatements(parsed.substr(0, at));
            } catch (const SyntaxError& earlier) {
                if (earlier.at != npos && earlier.at < at) {
                    at = earlier.at;
                    problem = earlier.problem;
                }
            } catch (const Unsupported&) {
            }
        }
        reading.verdict = CodeReading::Verdict::Refused;
        reading.stopInStatement = parseFrom + at;
        reading.stopInCode = built.CodeAt(parseFrom + at, code.size());
        reading.problem = std::move(problem);
        reading.mend = MendFor(built.text, parseFrom + at, reading.problem);
        if (place == CodePlace::MemberFunction &&
            (code.find("'@me'") != npos || code.find("\"@me\"") != npos)) {
            reading.mend = "会员中心的模板引擎把 @me 原样换成 " + std::string(memberVariable) +
                           "，不去掉它两边的引号：把 '@me' 写成 @me";
        }
        return reading;
    } catch (const Unsupported&) {
        reading.verdict = CodeReading::Verdict::Beyond;
        return reading;
    }
}

}  // namespace zentaro::dedecms::php
