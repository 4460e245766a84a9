// A template's findings as every face shows them: CheckTemplate's, with only
// their verified safe fixes (fix_engine.h) and the file's suppression
// comments applied (suppressions.h). Above both checks and fixes, so that
// neither needs the other.
#pragma once

#include "dedecms/checks/checker.h"

#include <string>
#include <string_view>
#include <vector>

namespace zentaro::dedecms {

std::vector<Finding> CheckFile(std::string_view fileBytes, text::Encoding encoding, const CheckOptions& options = {});
// The same for an engine already chosen, also giving the check's reading.
std::vector<Finding> CheckFile(std::string_view fileBytes, text::Encoding encoding, const CheckOptions& options,
                               const EngineChoice& engine, EngineReading& reading);

// The same, verifying the fixes in `fileBytes` itself (VerifyFixesInPlace):
// the command line's way, which holds a large file once, not twice.
// `fileBytes` ends as it began; while this runs, nothing else may read it.
std::vector<Finding> CheckFileInPlace(std::string& fileBytes, text::Encoding encoding, const CheckOptions& options = {});
std::vector<Finding> CheckFileInPlace(std::string& fileBytes, text::Encoding encoding, const CheckOptions& options,
                                      const EngineChoice& engine, EngineReading& reading);

// CheckFile's findings without safe fixes (suggestions stay), at about half
// its cost: verifying the fixes reads the text again. For a text shown while
// it is typed; CheckFile once a fix is asked for (the findings are the same).
std::vector<Finding> CheckFileWithoutFixes(std::string_view fileBytes, text::Encoding encoding,
                                           const CheckOptions& options = {});
// The same, also giving the engine's reading of the text (see plain_edit.h).
std::vector<Finding> CheckFileWithoutFixes(std::string_view fileBytes, text::Encoding encoding, const CheckOptions& options,
                                           EngineReading& reading);
std::vector<Finding> CheckFileWithoutFixes(std::string_view fileBytes, text::Encoding encoding, const CheckOptions& options,
                                           const EngineChoice& engine, EngineReading& reading);

}  // namespace zentaro::dedecms
