// The checks' documentation (checks.md), installed with the program, opened
// from the check window's details pane.
#pragma once

#include <QString>

namespace zentaro {

// Where checks.md is for the running program: beside it (the Windows
// folder), in share/doc/zentaro next to its bin folder (the Debian package
// and any install prefix), or in the source tree's docs folder (a program
// run from its build folder). Empty when none of these holds it.
QString ChecksDocPath();

// Opens checks.md with the system's program for it; the status line's words
// for what happened.
QString OpenChecksDoc();

}  // namespace zentaro
