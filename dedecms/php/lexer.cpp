/*
 * Turns PHP source text into a flat list of tokens, followed by a final token at the code's
 * length, and decodes double-quoted escapes. Tokenize scans left to right, trying in turn blanks,
 * comments, ?>, variables, names, numbers, strings, casts and operators, and records each token's
 * byte offset in at. Plain strings and numbers carry their decoded Value, while interpolated
 * strings keep their raw text for the parser. Unmodelled constructs throw Unsupported; errors PHP
 * itself would report throw SyntaxError with an offset.
 */
#include "dedecms/php/lexer.h"

#include <array>
#include <cstdint>

namespace zentaro::dedecms::php {

namespace {

// Bytes from 0x80 up count as name characters, so identifiers written in UTF-8 or GBK lex as
// names.
bool IsNameStart(unsigned char c) { return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80; }
bool IsNameChar(unsigned char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// Requires IsHex(c). c | 0x20 lowers A–F, so both cases map to 10–15.
int HexValue(char c) { return IsDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10; }

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return out;
}

// Writes 1 to 4 UTF-8 bytes; callers pass at most 0x10FFFF. E.g. U+00E9 gives 0xC3 0xA9.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Operators, longest first.
constexpr std::array<std::string_view, 44> kOperators = {
    "<=>", "===", "!==", "**=", "...", "<<=", ">>=", "?\?=",
    "==", "!=", "<>", "<=", ">=", "&&", "||", "++", "--", "+=", "-=", "*=", "/=", ".=", "%=",
    "&=", "|=", "^=", "->", "=>", "::", "??", "<<", ">>", "**",
    "+", "-", "*", "/", "%", ".", "=", "<", ">", "!", "?",
};
// One-character tokens that are not in kOperators; any other unrecognised byte is refused.
constexpr std::string_view kSingles = ":;,()[]{}&|^~@";

// Type names taken as casts when written in parentheses. 'object' lexes as a cast here, but the
// interpreter's Cast case throws for it.
const char* const kCasts[] = {"int", "integer", "bool", "boolean", "float", "double", "real", "string", "array", "object", "unset", "binary"};

}  // namespace

// Works on the raw text between the quotes. A lone backslash at the end, and escapes it does not
// know, are kept as written.
std::string DecodeDoubleQuoted(std::string_view raw) {
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c != '\\' || i + 1 >= raw.size()) {
            out += c;
            continue;
        }
        const char n = raw[i + 1];
        switch (n) {
        case 'n': out += '\n'; ++i; break;
        case 't': out += '\t'; ++i; break;
        case 'r': out += '\r'; ++i; break;
        case 'v': out += '\v'; ++i; break;
        case 'e': out += '\x1b'; ++i; break;
        case 'f': out += '\f'; ++i; break;
        case '\\': out += '\\'; ++i; break;
        case '$': out += '$'; ++i; break;
        case '"': out += '"'; ++i; break;
        // \x takes one or two hex digits: \x41 gives 'A', and \x4g gives byte 4 followed by 'g'.
        // With no hex digit, the backslash is kept and the x is copied on the next pass.
        case 'x':
            if (i + 2 < raw.size() && IsHex(raw[i + 2])) {
                int v = HexValue(raw[i + 2]);
                std::size_t used = 2;
                if (i + 3 < raw.size() && IsHex(raw[i + 3])) {
                    v = v * 16 + HexValue(raw[i + 3]);
                    used = 3;
                }
                out += static_cast<char>(v);
                i += used;
            } else {
                out += c;
            }
            break;
        case 'u':
            if (i + 2 < raw.size() && raw[i + 2] == '{') {
                std::size_t j = i + 3;
                std::uint32_t cp = 0;
                while (j < raw.size() && IsHex(raw[j]) && cp <= 0x10FFFF) cp = cp * 16 + HexValue(raw[j++]);
                if (j < raw.size() && raw[j] == '}' && j > i + 3 && cp <= 0x10FFFF) {
                    AppendUtf8(out, cp);
                    i = j;
                    break;
                }
                // PHP refuses a malformed \u{…} at compile time.
                throw Unsupported{"字符串中的 \\u{…} 转义有误"};
            }
            out += c;
            break;
        default:
            // Takes up to three octal digits, cut to one byte: \101 gives 'A' and \777 (511) gives
            // 0xFF.
            if (n >= '0' && n <= '7') {
                int v = 0;
                std::size_t j = i + 1;
                while (j < raw.size() && j < i + 4 && raw[j] >= '0' && raw[j] <= '7') v = v * 8 + (raw[j++] - '0');
                out += static_cast<char>(v & 0xFF);
                i = j - 1;
            } else {
                out += c;  // an unknown escape keeps its backslash
            }
        }
    }
    return out;
}

std::vector<Token> Tokenize(std::string_view code) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    const std::size_t n = code.size();
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(code[i]);
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
            ++i;
            continue;
        }
        if (c == '#' || (c == '/' && i + 1 < n && code[i + 1] == '/')) {
            // A line comment ends at the line's end or at ?>, which then ends the code.
            while (i < n && code[i] != '\n' && code.substr(i, 2) != "?>") ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && code[i + 1] == '*') {
            const std::size_t end = code.find("*/", i + 2);
            if (end == std::string_view::npos) throw SyntaxError{"注释 /* 没有结束（缺少 */），DedeCMS 会因语法错误停止生成页面", i};
            i = end + 2;
            continue;
        }
        if (c == '?' && i + 1 < n && code[i + 1] == '>') {
            // ?> closes the statement; what follows, up to <?php, is printed.
            Token semicolon;
            semicolon.kind = Token::Kind::Operator;
            semicolon.text = ";";
            semicolon.at = i;
            tokens.push_back(std::move(semicolon));
            i += 2;
            // One line break right after ?> is swallowed and not printed.
            if (i < n && code[i] == '\n') ++i;
            else if (code.substr(i, 2) == "\r\n") i += 2;
            std::size_t open = i;
            for (; open < n; ++open) {
                // <?php counts only when followed by a blank or the end of the code, so text such
                // as <?phpx stays in the HTML. A <?= in the printed part throws.
                if (code.substr(open, 5) == "<?php" && (open + 5 == n || IsSpace(code[open + 5]))) break;
                if (code.substr(open, 3) == "<?=") throw Unsupported{"不支持 <?= 写法"};
            }
            if (open > i) {
                Token html;
                html.kind = Token::Kind::InlineHtml;
                html.value = Value(std::string(code.substr(i, open - i)));
                html.at = i;
                tokens.push_back(std::move(html));
            }
            // Skips <?php and the one blank after it. With no <?php, everything left is HTML and
            // the scan ends.
            i = open < n ? open + 6 : n;
            continue;
        }
        Token t;
        t.at = i;
        // A $ not followed by a name start falls through to the operator scan, where it is refused
        // as unrecognised.
        if (c == '$' && i + 1 < n && IsNameStart(static_cast<unsigned char>(code[i + 1]))) {
            std::size_t j = i + 1;
            while (j < n && IsNameChar(static_cast<unsigned char>(code[j]))) ++j;
            t.kind = Token::Kind::Variable;
            t.text = std::string(code.substr(i + 1, j - i - 1));
            i = j;
        } else if (IsNameStart(c) || c == '\\') {
            std::size_t j = i;
            while (j < n && (IsNameChar(static_cast<unsigned char>(code[j])) || code[j] == '\\')) ++j;
            t.kind = Token::Kind::Name;
            t.text = std::string(code.substr(i, j - i));
            i = j;
        } else if (IsDigit(static_cast<char>(c)) || (c == '.' && i + 1 < n && IsDigit(code[i + 1]))) {
            std::size_t j = i;
            t.kind = Token::Kind::Number;
            // Hex and binary literals keep a double alongside the uint64, and the double is used
            // past INT64_MAX; e.g. 0x8000000000000000 gives 9.2233720368547758e18.
            if (c == '0' && j + 1 < n && (code[j + 1] == 'x' || code[j + 1] == 'X' || code[j + 1] == 'b' || code[j + 1] == 'B')) {
                const bool hex = (code[j + 1] | 0x20) == 'x';
                j += 2;
                std::uint64_t v = 0;
                bool overflow = false;
                const std::size_t digitsStart = j;
                double dv = 0;
                while (j < n && (hex ? IsHex(code[j]) : (code[j] == '0' || code[j] == '1'))) {
                    const int d = hex ? HexValue(code[j]) : code[j] - '0';
                    dv = dv * (hex ? 16 : 2) + d;
                    // If v is already above this bound, the next digit would overflow the uint64.
                    if (v > (UINT64_MAX >> (hex ? 4 : 1))) overflow = true;
                    v = v * (hex ? 16 : 2) + static_cast<std::uint64_t>(d);
                    ++j;
                }
                if (j == digitsStart) throw Unsupported{"数字写法有误"};
                if (overflow || v > static_cast<std::uint64_t>(INT64_MAX)) t.value = Value(dv);
                else t.value = Value(static_cast<std::int64_t>(v));
            } else {
                while (j < n && IsDigit(code[j])) ++j;
                bool isFloat = false;
                // A dot followed by another dot is not a decimal point and is left for the
                // operator scan.
                if (j < n && code[j] == '.' && !(j + 1 < n && code[j + 1] == '.')) {
                    isFloat = true;
                    ++j;
                    while (j < n && IsDigit(code[j])) ++j;
                }
                // An exponent counts only when at least one digit follows the optional sign; in 1e
                // the 1 is a number and e starts a name.
                if (j < n && (code[j] == 'e' || code[j] == 'E')) {
                    std::size_t k = j + 1;
                    if (k < n && (code[k] == '+' || code[k] == '-')) ++k;
                    if (k < n && IsDigit(code[k])) {
                        while (k < n && IsDigit(code[k])) ++k;
                        isFloat = true;
                        j = k;
                    }
                }
                const std::string text(code.substr(i, j - i));
                // A leading zero makes an integer octal: 017 gives 15, and a lone 0 stays decimal.
                // Floats such as 0.5 or 0e3 do not come here.
                if (!isFloat && text.size() > 1 && text[0] == '0') {
                    // Octal, as PHP reads a leading zero; an 8 or 9 is a compile error.
                    std::uint64_t v = 0;
                    double dv = 0;
                    bool overflow = false;
                    for (std::size_t k = 1; k < text.size(); ++k) {
                        if (text[k] > '7') throw Unsupported{"八进制数字中有 8 或 9"};
                        if (v > (UINT64_MAX >> 3)) overflow = true;
                        v = v * 8 + static_cast<std::uint64_t>(text[k] - '0');
                        dv = dv * 8 + (text[k] - '0');
                    }
                    if (overflow || v > static_cast<std::uint64_t>(INT64_MAX)) t.value = Value(dv);
                    else t.value = Value(static_cast<std::int64_t>(v));
                } else {
                    // A literal written with a dot or an exponent is always a float, so 2.0 stays
                    // 2.0 rather than int 2.
                    const NumericPrefix p = ReadNumericPrefix(text);
                    t.value = isFloat ? Value(p.number.ToFloat()) : p.number;
                }
            }
            i = j;
        } else if (c == '\'') {
            std::string s;
            std::size_t j = i + 1;
            for (; j < n && code[j] != '\''; ++j) {
                if (code[j] == '\\' && j + 1 < n && (code[j + 1] == '\\' || code[j + 1] == '\'')) ++j;
                s += code[j];
            }
            if (j >= n) throw SyntaxError{"字符串的引号 ' 没有结束，DedeCMS 会因语法错误停止生成页面", i};
            t.kind = Token::Kind::String;
            t.value = Value(std::move(s));
            i = j + 1;
        } else if (c == '"') {
            // The closing quote is found by skipping each escaped character. A $ before a name or
            // {, or a {$, marks the string for interpolation, and its raw text then goes to the
            // parser undecoded.
            std::size_t j = i + 1;
            bool dollar = false;
            for (; j < n && code[j] != '"'; ++j) {
                if (code[j] == '\\' && j + 1 < n) {
                    ++j;
                } else if (code[j] == '$' && j + 1 < n && (IsNameStart(static_cast<unsigned char>(code[j + 1])) || code[j + 1] == '{')) {
                    dollar = true;
                } else if (code[j] == '{' && j + 1 < n && code[j + 1] == '$') {
                    dollar = true;
                }
            }
            if (j >= n) throw SyntaxError{"字符串的引号 \" 没有结束，DedeCMS 会因语法错误停止生成页面", i};
            const std::string_view raw = code.substr(i + 1, j - i - 1);
            if (dollar) {
                t.kind = Token::Kind::Interpolated;
                t.text = std::string(raw);
            } else {
                t.kind = Token::Kind::String;
                t.value = Value(DecodeDoubleQuoted(raw));
            }
            i = j + 1;
        } else if (c == '`') {
            throw Unsupported{"不支持反引号命令"};
        } else if (c == '<' && code.substr(i, 3) == "<<<") {
            throw Unsupported{"不支持 heredoc 字符串"};
        } else {
            // A ( is a cast only when a known type name and a ) follow, with only spaces or tabs
            // between. (int) gives Cast 'int', while (Foo) and ( $x ) fall back to the ( operator.
            if (c == '(') {
                // A cast: ( type ) with optional blanks.
                std::size_t j = i + 1;
                while (j < n && (code[j] == ' ' || code[j] == '\t')) ++j;
                std::size_t k = j;
                while (k < n && IsNameChar(static_cast<unsigned char>(code[k]))) ++k;
                std::size_t m = k;
                while (m < n && (code[m] == ' ' || code[m] == '\t')) ++m;
                if (k > j && m < n && code[m] == ')') {
                    const std::string type = Lower(code.substr(j, k - j));
                    for (const char* cast : kCasts) {
                        if (type == cast) {
                            t.kind = Token::Kind::Cast;
                            t.text = type;
                            i = m + 1;
                            break;
                        }
                    }
                    if (t.kind == Token::Kind::Cast) {
                        tokens.push_back(std::move(t));
                        continue;
                    }
                }
            }
            t.kind = Token::Kind::Operator;
            // Because kOperators lists longer operators first, the first match is the longest one,
            // e.g. <=> before <= and <.
            for (std::string_view op : kOperators) {
                if (code.substr(i, op.size()) == op) {
                    t.text = std::string(op);
                    break;
                }
            }
            if (t.text.empty()) {
                if (kSingles.find(static_cast<char>(c)) == std::string_view::npos) throw Unsupported{"代码中有无法识别的字符"};
                t.text = std::string(1, static_cast<char>(c));
            }
            i += t.text.size();
        }
        tokens.push_back(std::move(t));
    }
    // The final token keeps its default kind and sits at the code's length, marking the end for
    // the parser.
    Token end;
    end.at = n;
    tokens.push_back(std::move(end));
    return tokens;
}

}  // namespace zentaro::dedecms::php
