// Safe fixes of a piece of template text (the output box's), judged as the
// piece check judges it.
#pragma once

#include "dedecms/checks/check_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace zentaro {

// Drops from `findings` (CheckFragment's, for `text`) every safe fix that
// does not hold up: the piece with the fix applied is checked again as a
// piece, and the fix stays only when that finding is gone and no error
// appears that the piece did not have.
//
// Why not dedecms::VerifyFixes: it reads the text again as a whole template,
// and a piece is not one. A start tag alone is an error in a template and
// fine in a piece, so the template's findings would neither contain the
// piece's finding nor tell which errors the fix made; only the piece check
// says what a fix does to a piece.
void VerifyPieceFixes(std::string_view text, std::vector<dedecms::Finding>& findings);

// `text` with the fix applied (UTF-8, as the piece check read it).
std::string ApplyPieceFix(std::string_view text, const dedecms::Fix& fix);

}  // namespace zentaro
