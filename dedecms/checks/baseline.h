// A baseline: the findings a site already had when it adopted the checker,
// so that it fails only on new ones. A JSON file kept in version control:
//
//   {
//     "version": 1,
//     "findings": [
//       {"file":"templets/default/index.htm","code":"D102","text":"{dede:arclist row='5' mytag='x'}","count":1},
//       ...
//     ]
//   }
//
// Entries are sorted by file, code and text, one a line, so that the file is
// byte-stable for the same findings and a change shows as a small diff.
// There are no line numbers: a finding is known by the text of the tag it
// stands in (see BaselineText), which survives edits elsewhere in the file.
// Editing the tag itself makes its findings new, to be looked at again.
#pragma once

#include "dedecms/checks/check_table.h"
#include "text/text_locator.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace zentaro::dedecms {

// How a baseline knows a finding: the finding's bytes, widened to the tag
// around them when they lie inside one ("{dede:…}" or "[field:…]", looked
// for within a tag's greatest length), decoded to UTF-8, whitespace runs
// shown as one space, cut after 200 characters. Constant time per finding.
std::string BaselineText(const text::TextLocator& file, const Finding& finding);

// The path of a checked file as a baseline names it: relative to the folder
// the baseline file is in, with '/' separators, valid UTF-8. Paths are
// compared as written (made absolute), not through symbolic links.
std::string BaselinePath(std::string_view checkedPath, const std::filesystem::path& baselineFolder);

// Collects the findings of every checked file and writes the baseline.
class BaselineWriter {
public:
    explicit BaselineWriter(std::filesystem::path baselineFile);

    // Once per checked file; `findings` as they would be reported.
    void Add(std::string_view file, std::string_view bytes, text::Encoding encoding, std::span<const Finding> findings);

    // The baseline's text, the same bytes for the same findings in any order.
    std::string Json() const;

    // Writes Json() to the baseline file through a temporary file beside it,
    // so that a failed write never leaves half a baseline. False and a
    // reason in Chinese when it cannot.
    bool Save(std::string& error) const;

private:
    std::filesystem::path file_;
    std::filesystem::path folder_;
    std::map<std::tuple<std::string, std::string, std::string>, std::size_t> counts_;  // file, code, text
};

// A baseline read back, matching findings against it.
class Baseline {
public:
    // `json` is the baseline's text; `folder` where the file is (for paths).
    // Nothing on bad input, with the reason in `error` (Chinese).
    static std::optional<Baseline> Parse(std::string_view json, std::filesystem::path folder, std::string& error);
    // Reads and parses the file; `error` names the file.
    static std::optional<Baseline> Load(const std::filesystem::path& file, std::string& error);

    // Removes the file's findings the baseline holds. Each entry takes at
    // most `count` findings, the first in order of position: a new finding
    // of the same code and text in the same file is still reported. Call it
    // once per checked file, with the findings in order of position.
    std::vector<Finding> Filter(std::string_view file, std::string_view bytes, text::Encoding encoding,
                                std::vector<Finding> findings);

    // Findings of the baseline not met in the files filtered so far: fixed
    // since (or their tag edited). Files not checked in this run do not
    // count. Writing the baseline again leaves them out.
    std::size_t Gone() const;
    // Findings the baseline took so far.
    std::size_t Matched() const { return matched_; }

private:
    struct Entry {
        std::size_t count = 0;
        std::size_t left = 0;  // not yet matched
    };
    // Per file, by code and text joined with a unit separator: looked up
    // once per finding, so hashed.
    using FileEntries = std::unordered_map<std::string, Entry>;
    static std::string Key(std::string_view code, std::string_view text);
    std::filesystem::path folder_;
    std::map<std::string, FileEntries, std::less<>> entries_;
    std::set<std::string, std::less<>> filtered_;
    std::size_t matched_ = 0;
};

}  // namespace zentaro::dedecms
