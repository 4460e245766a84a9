// Helpers for the report and command tests: a temporary folder made at test
// time, and a reader of GitHub workflow command lines.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms::testing {

// A fresh folder under the system's temporary folder, removed with all it
// holds (symlinks are removed, not followed) when the test ends.
class TempFolder {
public:
    // create_directory says whether the folder is new, so a name someone
    // else has is never used (as mkdtemp, which Windows lacks).
    TempFolder() {
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const auto candidate =
                std::filesystem::temp_directory_path() / ("zentaro-report-" + std::to_string(random()));
            if (std::filesystem::create_directory(candidate)) {
                path_ = candidate;
                return;
            }
        }
        throw std::runtime_error("no new temporary folder");
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string operator/(std::string_view relative) const { return (path_ / relative).string(); }

    // Writes `bytes` to the relative path, making the folders on the way.
    std::string Write(std::string_view relative, std::string_view bytes) const {
        const std::filesystem::path file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file.string();
    }

private:
    std::filesystem::path path_;
};

// One "::command props::message" line, unescaped.
struct GithubCommand {
    std::string command;                        // error, warning, notice
    std::map<std::string, std::string> props;  // file, line, col, ...
    std::string message;
};

inline std::string UnescapeGithub(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const std::string_view code = text.substr(i + 1, 2);
            const char* replacement = code == "25" ? "%" : code == "0D" ? "\r" : code == "0A" ? "\n" :
                                      code == "3A" ? ":" : code == "2C" ? "," : nullptr;
            if (replacement) {
                out.append(replacement);
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

// Reads a workflow command line; nothing for other lines (the summary).
inline std::optional<GithubCommand> ParseGithubLine(std::string_view line) {
    if (!line.starts_with("::")) return std::nullopt;
    line.remove_prefix(2);
    const std::size_t end = line.find("::");
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view head = line.substr(0, end);
    GithubCommand command;
    command.message = UnescapeGithub(line.substr(end + 2));
    const std::size_t space = head.find(' ');
    command.command = std::string(head.substr(0, space));
    if (space == std::string_view::npos) return command;
    std::string_view props = head.substr(space + 1);
    while (!props.empty()) {
        const std::size_t comma = props.find(',');
        const std::string_view prop = props.substr(0, comma);
        const std::size_t equals = prop.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        command.props[std::string(prop.substr(0, equals))] = UnescapeGithub(prop.substr(equals + 1));
        if (comma == std::string_view::npos) break;
        props.remove_prefix(comma + 1);
    }
    return command;
}

inline std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace zentaro::dedecms::testing
