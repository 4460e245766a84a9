// zentaro-preview's command line: serving a theme, or rendering one page
// (`render`, with the options and meaning of DedeCMS's own page making).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zentaro::preview {

enum class PreviewMode { Serve, Render };
enum class RenderKind { Index, List, Article, PartView };

// --now 'YYYY-MM-DD HH:MM:SS': a wall-clock time in the site's time zone,
// which only the site's settings turn into an instant.
struct WallClock {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    friend bool operator==(const WallClock&, const WallClock&) = default;
};

struct PreviewOptions {
    PreviewMode mode = PreviewMode::Serve;
    bool help = false;
    bool version = false;
    // The site's data: the built-in sample site when neither is given.
    std::optional<std::string> dataFile;  // --data: a MySQL dump or DedeCMS's backup files
    std::optional<std::string> mysql;     // --mysql 'host=…;user=…;db=…'
    std::optional<WallClock> now;
    // Serving.
    std::string host = "127.0.0.1";
    int port = 8457;  // 0: any free port
    bool open = false;
    // For a program that runs the preview for a designer: the address as a
    // JSON line, then the page each template read from the input makes
    // (template_requests.h); the input's end stops the preview.
    bool editor = false;
    std::string themeDir;
    // Rendering one page.
    RenderKind kind = RenderKind::Index;
    std::string templateFile;
    std::optional<std::string> templetsDir;
    std::optional<std::string> style;
    int typeId = 0;
    int aid = 0;
    int page = 1;
    bool staticMode = true;  // --mode static (DedeCMS's 生成HTML) or dynamic
};

// The arguments after the program's name; an error message (Chinese) when
// they are not right.
std::optional<std::string> ParsePreviewArguments(std::span<const std::string_view> args, PreviewOptions& options);

std::string_view PreviewHelp();

// "YYYY-MM-DD HH:MM:SS" (or "YYYY-MM-DD"), a date that exists.
std::optional<WallClock> ParseWallClock(std::string_view text);

}  // namespace zentaro::preview
