// Checks a template that DedeCMS's second engine (DedeTemplate: the member
// centre, some plus/ pages) reads, by that engine's rules (member_reader.h):
// where it stops (D001), tags it does not have (D101), attributes its tags do
// not read (D102), values that break the PHP it compiles (D104), and, when the
// template's folder is known, {dede:include} files it cannot find (D109).
// The engine skips no tag (every tag with a name is compiled), so D002 never
// comes from here.
//
// Tags inside a block are read again after the block is compiled (the engine
// parses its own output anew): each inner text the compiled block keeps is
// checked the same way, up to the engine's ten rounds.
#pragma once

#include "dedecms/checks/check_context.h"

#include <filesystem>

namespace zentaro::dedecms {

// Adds the findings for the whole file of `context` (not sorted: the caller
// sorts, as CheckTemplate does). `templateFolder` is the folder that holds
// the template, or null when it is not known (no D109 then).
void CheckMemberTemplate(CheckContext& context, const std::filesystem::path* templateFolder);

}  // namespace zentaro::dedecms
