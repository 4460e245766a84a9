/*
 * Builds the reload-and-notes script by filling placeholders in a template string, splices it into
 * a page's HTML, and reads the charset a page declares by scanning its <meta> tags. Tag names are
 * matched without regard to case through FindNoCase. PageScript fills @RUN@, @GENERATION@,
 * @EVENTS@ and @NOTES@; the notes pass through NotesJson, so the inserted JSON keeps the script
 * ASCII and cannot close the element around it.
 */
#include "preview/page_script.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace zentaro::preview {
namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Case-insensitive search for `word` from `from`. A `from` past the end is clamped, so the search
// yields npos instead of running past the text. An empty `word` matches at the clamped start.
std::size_t FindNoCase(std::string_view text, std::string_view word, std::size_t from = 0) {
    const auto found = std::search(text.begin() + static_cast<std::ptrdiff_t>(std::min(from, text.size())), text.end(),
                                   word.begin(), word.end(), [](char a, char b) { return Lower(a) == Lower(b); });
    return found == text.end() ? std::string_view::npos : static_cast<std::size_t>(found - text.begin());
}

// The notes as a JSON array that is ASCII only and holds no '<', so that
// it cannot end the script element it sits in.
std::string NotesJson(std::span<const Note> notes) {
    nlohmann::json list = nlohmann::json::array();
    for (const Note& note : notes) {
        // u8string gives the path as UTF-8 whatever the platform's native path encoding, so the
        // JSON gets the same bytes on Windows and POSIX.
        const std::u8string file = note.file.u8string();
        list.push_back({{"level", note.level},
                        {"code", note.code},
                        {"message", note.message},
                        {"file", std::string(file.begin(), file.end())},
                        {"line", note.line},
                        {"column", note.column}});
    }
    const std::string json = list.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
    std::string safe;
    safe.reserve(json.size());
    for (char c : json) {
        if (c == '<') safe += "\\u003c";
        else safe += c;
    }
    return safe;
}

// The overlay sits in a shadow root, so the page's styles cannot reach into it;
// its texts are set as text, never as HTML. \uXXXX keeps the Chinese labels
// in ASCII.
constexpr std::string_view kScript = R"JS(
(function () {
  var run = "@RUN@", generation = @GENERATION@, notes = @NOTES@;
  var events = new EventSource("@EVENTS@?run=" + run + "&since=" + generation);
  events.addEventListener("reload", function () { events.close(); location.reload(); });
  if (!notes.length) return;
  var labels = { error: "\u9519\u8bef", warning: "\u8b66\u544a", info: "\u63d0\u793a" };
  function show() {
    var host = document.createElement("zentaro-overlay");
    // Inline and important: no rule of the page's can hide or move the host.
    host.setAttribute("style", "all: initial !important; display: block !important");
    var root = host.attachShadow({ mode: "open" });
    var style = document.createElement("style");
    style.textContent =
      ":host{all:initial}" +
      ".panel{position:fixed;left:16px;right:16px;top:16px;max-height:60vh;overflow:auto;z-index:2147483647;" +
      "background:#1e1e1e;color:#eee;font:13px/1.5 ui-monospace,Menlo,Consolas,monospace;" +
      "border-left:4px solid #e5534b;border-radius:4px;box-shadow:0 4px 24px rgba(0,0,0,.5);padding:12px 40px 12px 16px}" +
      ".close{position:absolute;top:6px;right:8px;background:none;border:0;color:#eee;font-size:22px;cursor:pointer}" +
      "ul{margin:0;padding:0;list-style:none}li{padding:4px 0;border-top:1px solid #333}li:first-child{border-top:0}" +
      ".level{font-weight:bold;margin-right:8px}.error{color:#f47067}.warning{color:#daaa3f}.info{color:#6cb6ff}" +
      ".code{margin-right:8px;color:#adbac7}.place{display:block;color:#909dab}";
    var panel = document.createElement("div");
    panel.className = "panel";
    panel.setAttribute("role", "alert");
    var close = document.createElement("button");
    close.className = "close";
    close.title = "\u5173\u95ed (Esc)";
    close.textContent = "\u00d7";
    var list = document.createElement("ul");
    notes.forEach(function (note) {
      var item = document.createElement("li");
      var level = document.createElement("span");
      level.className = "level " + note.level;
      level.textContent = labels[note.level] || note.level;
      var code = document.createElement("span");
      code.className = "code";
      code.textContent = note.code;
      var message = document.createElement("span");
      message.className = "message";
      message.textContent = note.message;
      item.append(level, code, message);
      if (note.file) {
        var place = document.createElement("span");
        place.className = "place";
        place.textContent = note.file + (note.line ? ":" + note.line + ":" + note.column : "");
        item.append(place);
      }
      list.append(item);
    });
    panel.append(close, list);
    root.append(style, panel);
    function dismiss() { host.remove(); document.removeEventListener("keydown", onKey, true); }
    function onKey(event) { if (event.key === "Escape") dismiss(); }
    close.addEventListener("click", dismiss);
    document.addEventListener("keydown", onKey, true);
    document.documentElement.append(host);
  }
  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", show);
  else show();
})();
)JS";

// The next search starts past the inserted text, so a replacement that itself contains `from` is
// not replaced again. For example, replacing "a" with "aa" in "a" gives "aa" and stops.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::string PageScript(std::string_view run, std::uint64_t generation, std::span<const Note> notes) {
    // @RUN@ sits inside quotes in the template; the generation and the notes are inserted as bare
    // literals; @EVENTS@ begins the EventSource URL.
    std::string script(kScript);
    // The run is the server's own token (hex), safe in a string literal.
    ReplaceAll(script, "@RUN@", run);
    ReplaceAll(script, "@GENERATION@", std::to_string(generation));
    ReplaceAll(script, "@EVENTS@", kEventsPath);
    ReplaceAll(script, "@NOTES@", NotesJson(notes));
    return "<script data-zentaro-preview>" + script + "</script>";
}

void InsertBeforeBodyEnd(std::string& html, std::string_view script) {
    std::size_t last = std::string::npos;
    // Each search restarts one byte past the previous match, so `last` ends on the final "</body".
    // An earlier "</body" inside script text is passed over. With no match at all, the script is
    // appended.
    for (std::size_t at = FindNoCase(html, "</body"); at != std::string::npos; at = FindNoCase(html, "</body", at + 1)) {
        last = at;
    }
    if (last == std::string::npos) html += script;
    else html.insert(last, script);
}

std::string DeclaredCharset(std::string_view html) {
    // Only the first 4096 bytes are looked at; substr keeps a shorter page whole.
    html = html.substr(0, 4096);
    for (std::size_t meta = FindNoCase(html, "<meta"); meta != std::string_view::npos;
         meta = FindNoCase(html, "<meta", meta + 5)) {
        const std::size_t end = html.find('>', meta);
        // A <meta with no '>' inside the window runs to the end of the window, so a tag cut off at
        // 4096 bytes is still read.
        const std::string_view tag = html.substr(meta, end == std::string_view::npos ? html.npos : end - meta);
        // Finding "charset" anywhere in the tag covers both <meta charset=...> and the charset=
        // inside http-equiv content. Only the first occurrence in each tag is checked.
        std::size_t at = FindNoCase(tag, "charset");
        if (at == std::string_view::npos) continue;
        at += 7;
        while (at < tag.size() && (tag[at] == ' ' || tag[at] == '\t')) ++at;
        if (at >= tag.size() || tag[at] != '=') continue;
        ++at;
        while (at < tag.size() && (tag[at] == ' ' || tag[at] == '\t' || tag[at] == '"' || tag[at] == '\'')) ++at;
        std::string charset;
        // The name stops at the first character that is not a letter, digit or one of - _ : . so a
        // quote, ';' or '/' ends it. For example, content="text/html; charset=GBK" gives "gbk".
        while (at < tag.size() && (std::isalnum(static_cast<unsigned char>(tag[at])) || tag[at] == '-' ||
                                   tag[at] == '_' || tag[at] == ':' || tag[at] == '.')) {
            charset += Lower(tag[at++]);
        }
        // An empty name, as in charset="", moves on to the next <meta> instead of ending the
        // search.
        if (!charset.empty()) return charset;
    }
    return {};
}

}  // namespace zentaro::preview
