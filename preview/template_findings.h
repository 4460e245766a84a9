// What zentaro-check finds in the templates a page was made from, as notes
// for the page's overlay: the same check, settings and configuration files
// as the command line's.
#pragma once

#include "preview/page.h"

namespace zentaro::preview {

// A finding source that checks each file a page read. Safe to call from the
// server's threads at once.
FindingSource CheckerFindings();

}  // namespace zentaro::preview
