// One call checks a piece of template text, for every face that checks one:
// the output box's mark, the reference window's composed tag, a selection,
// the check window's pieces. The findings are CheckFragment's, with only the
// safe fixes that hold up when the piece is checked again with them.
#pragma once

#include "dedecms/checks/check_table.h"
#include "dedecms/inventory/inventory.h"

#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms {

// `text` is UTF-8. Findings are errors and warnings only, sorted by position.
std::vector<Finding> CheckPiece(std::string_view text);

// Drops from `findings` (CheckFragment's, for `text`) every safe fix that
// does not hold up: the piece with the fix applied is checked again as a
// piece, and the fix stays only when that finding is gone and no error
// appears that the piece did not have.
//
// Why not VerifyFixes: it reads the text again as a whole template, and a
// piece is not one. A start tag alone is an error in a template and fine in
// a piece, so the template's findings would neither contain the piece's
// finding nor tell which errors the fix made; only the piece check says what
// a fix does to a piece.
void VerifyPieceFixes(std::string_view text, std::vector<Finding>& findings);

// What a piece needs around it before it prints what it is meant to, read as
// CheckPiece reads it: a few attributes alone need a tag to stand in; [field:]
// tags alone are read as a block's inner text, so they need a block; else the
// piece stands on a page, on the kinds where every tag it holds runs (a tag
// the inventory does not know limits nothing: DedeCMS prints nothing for it
// on any page).
struct PieceNeeds {
    enum class Around : unsigned char { Page, Tag, Block };
    Around around = Around::Page;
    PageKinds pages = kEveryPage;  // for Page: where it can stand
    std::string limitingTag;       // the first tag that does not run everywhere
};
PieceNeeds NeedsOfPiece(std::string_view text);

// `text` with the fix applied (UTF-8, as the piece check read it).
std::string ApplyPieceFix(std::string_view text, const Fix& fix);

}  // namespace zentaro::dedecms
