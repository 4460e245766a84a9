// Checks of the PHP a tag hands to PHP, a function="…" attribute or a
// runphp='yes' body, read as the statement the engine builds around it:
// code PHP cannot parse stops the page (D011); a call of a function no
// DedeCMS site has, nor this one, stops it as well (D110).
#pragma once

#include "dedecms/checks/check_context.h"
#include "dedecms/reading/member_reader.h"
#include "dedecms/reading/tag_reader.h"

namespace zentaro::dedecms {

struct PagePhpState {
    bool functionMisread = false;  // the function value is not read as written: left alone
    bool runPhpRefused = false;    // the engine refuses the runphp code before PHP reads it (D010)
};

// A tag of the page engine (a {dede:…} tag or a [field:…] in a block).
void CheckPagePhp(CheckContext& context, const ReadTag& tag, PagePhpState state);

// A tag of the member engine: its function="…" where the engine compiles one.
void CheckMemberPhp(CheckContext& context, const MemberTag& tag);

}  // namespace zentaro::dedecms
