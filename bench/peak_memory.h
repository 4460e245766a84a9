// Peak memory of a program run in a fresh process, as it starts for a user.
#pragma once

#include <string>
#include <vector>

namespace zentaro::bench {

// Runs `argv` with its output thrown away and returns its peak resident set
// size (VmHWM) in KiB, or -1 when it could not run, ended by a signal, or
// exited with a status above `highestGoodExit`.
// A forked child starts its peak at what this process holds at the fork, not
// at this process's own peak, and exec keeps the larger of that and the new
// program's; so the caller keeps nothing big at the time of the call.
// (posix_spawn would share this process's memory until exec, peak included.)
long PeakOfProcessKiB(const std::vector<std::string>& argv, int highestGoodExit = 0);

// The same run, timed: wall-clock seconds from the fork until the child is
// reaped (negative when it failed as above).
double SecondsOfProcess(const std::vector<std::string>& argv, int highestGoodExit = 0);

}  // namespace zentaro::bench
