// Suppression comments: a designer turns findings off where they stand.
//   <!-- zentaro-check-disable-next-line D102 -->   findings beginning on the next line
//   <!-- zentaro-check-disable D101,D102 -->         from here ...
//   <!-- zentaro-check-enable -->                    ... to here (or "enable D101": that code only;
//                                                    a region never closed runs to the end of the file)
//   <!-- zentaro-check-disable-file D108 -->         the whole file
// Codes are required and their case is ignored; spaces and commas separate
// them. Every code that turns nothing off (written without codes, unknown,
// nothing to suppress, already turned off, an enable of what is not disabled)
// is reported as D203, which no comment can turn off.
//
// Disabling a code already disabled by an open region does not nest: one
// enable ends it. A finding is taken by the broadest comment that covers it
// (the file's, then a region, then a next-line comment), so that the
// narrower one, which could be removed without effect, is the one reported.
#pragma once

#include "dedecms/checks/check_table.h"
#include "text/text_locator.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms {

// `findings` are the file's findings (in any order) after the codes turned
// off on the command line were removed; `ignoredCodes` are those codes, so
// that a comment naming one is not reported as unused (and no D203 is made
// when D203 is among them). Returns the findings kept and the D203 findings,
// sorted by position, then code, like CheckTemplate. Time linear in the
// file's size and the findings' number (apart from sorting the findings).
std::vector<Finding> ApplySuppressions(std::string_view fileBytes, text::Encoding encoding, std::vector<Finding> findings,
                                       const std::set<std::string, std::less<>>& ignoredCodes = {});

// ApplySuppressions in two steps: the comments depend on the text alone, so
// they can be read while the text is checked (on another core), and then
// applied to its findings. The bytes must outlive it.
class PreparedSuppressions {
public:
    PreparedSuppressions(std::string_view fileBytes, text::Encoding encoding,
                         const std::set<std::string, std::less<>>& ignoredCodes = {});
    ~PreparedSuppressions();
    PreparedSuppressions(PreparedSuppressions&&) noexcept;
    PreparedSuppressions& operator=(PreparedSuppressions&&) noexcept;

    // ApplySuppressions' result for these findings; once only.
    std::vector<Finding> Apply(std::vector<Finding> findings);

private:
    struct Comments;
    std::unique_ptr<Comments> comments_;
};

}  // namespace zentaro::dedecms
