/*
 * Reads and writes the base protocol's framing on streams. ReadMessage pulls header lines one at a
 * time through ReadHeaderLine and keeps only Content-Length. It records the first problem it sees
 * but still reads on to the header's empty line, so a bad header leaves the stream at the next
 * message. Only a good header is followed by reading exactly that many body bytes. WriteMessage
 * writes the matching header in front of a body.
 */
#include "lsp/message_framing.h"

#include <charconv>
#include <optional>

namespace zentaro::lsp {
namespace {

// No header field a client sends comes near it; a longer line is garbage.
constexpr std::size_t kMaxHeaderLine = 8 * 1024;

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

enum class LineRead : unsigned char { Line, TooLong, End };

// One header line without its CR LF (a bare LF is accepted too).
LineRead ReadHeaderLine(std::istream& in, std::string& line) {
    line.clear();
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return line.size() > kMaxHeaderLine ? LineRead::TooLong : LineRead::Line;
        }
        // Stops storing one byte past the limit but keeps consuming up to the LF, so memory stays
        // bounded and the stream still ends up after the line; that one extra byte is what marks
        // the line TooLong.
        if (line.size() <= kMaxHeaderLine) line.push_back(static_cast<char>(c));
    }
    // Input that ends inside a line drops the partial line.
    return LineRead::End;
}

}  // namespace

IncomingMessage ReadMessage(std::istream& in) {
    IncomingMessage message;
    std::optional<std::size_t> length;
    std::string problem;
    std::string line;
    bool sawField = false;
    while (true) {
        const LineRead read = ReadHeaderLine(in, line);
        if (read == LineRead::End) return message;  // End
        if (read == LineRead::TooLong) {
            if (problem.empty()) problem = "消息头的一行太长";
            // Counting a too-long line as a field lets the next empty line end the header, instead
            // of that empty line being skipped as noise.
            sawField = true;
            continue;
        }
        if (!sawField) {
            // After a header that was skipped, its body runs into the next
            // header's first line: start again at the field.
            const std::size_t at = line.find("Content-Length:");
            // For example "{…}Content-Length: 52" becomes "Content-Length: 52"; this search is
            // case-sensitive, unlike the name check below.
            if (at != std::string::npos && at > 0) line.erase(0, at);
        }
        if (line.empty()) {
            // Empty lines before any field are noise between messages.
            if (!sawField) continue;
            break;
        }
        sawField = true;
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) {
            if (problem.empty()) problem = "消息头里有一行不是“名称: 值”：" + line.substr(0, 80);
            continue;
        }
        const std::string_view name = Trim(std::string_view(line).substr(0, colon));
        const std::string_view value = Trim(std::string_view(line).substr(colon + 1));
        // Other fields, such as Content-Type, are read and ignored; if Content-Length is repeated,
        // the last valid value wins.
        if (!EqualsIgnoringCase(name, "Content-Length")) continue;
        std::size_t parsed = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
        // from_chars accepts no sign or inner space, so values such as "+5" or "5 x" are rejected.
        if (error != std::errc() || end != value.data() + value.size() || value.empty()) {
            if (problem.empty()) problem = "Content-Length 不是数字：" + std::string(value.substr(0, 80));
        } else if (parsed > kMaxMessageBytes) {
            if (problem.empty()) problem = "消息太大：" + std::string(value);
        } else {
            length = parsed;
        }
    }
    if (problem.empty() && !length) problem = "消息头里没有 Content-Length";
    // A bad header returns without reading a body, since its length is unknown; those bytes are
    // then read as the next message's header lines.
    if (!problem.empty()) {
        message.status = IncomingMessage::Status::BadHeader;
        message.error = std::move(problem);
        return message;
    }
    message.body.resize(*length);
    in.read(message.body.data(), static_cast<std::streamsize>(*length));
    if (static_cast<std::size_t>(in.gcount()) != *length) {
        message.body.clear();
        return message;  // End: the input closed inside the body
    }
    message.status = IncomingMessage::Status::Body;
    return message;
}

void WriteMessage(std::ostream& out, std::string_view body) {
    out << "Content-Length: " << body.size() << "\r\n\r\n" << body;
    out.flush();
}

}  // namespace zentaro::lsp
