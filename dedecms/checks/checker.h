// Checks a template as DedeCMS will read it and reports, in order of
// position, every place where the page will come out wrong (errors) or where
// the engine reads something very likely not as meant (warnings).
#pragma once

#include "dedecms/checks/check_options.h"
#include "dedecms/checks/check_table.h"
#include "dedecms/reading/engine_reading.h"
#include "dedecms/reading/template_engine.h"
#include "text/text_locator.h"

#include <string_view>
#include <vector>

namespace zentaro::dedecms {

// The engine that reads the file, as CheckTemplate judges it.
EngineChoice EngineFor(std::string_view fileBytes, const CheckOptions& options);

// `fileBytes` is the whole file as stored; `encoding` the text's encoding
// (see DetectEncoding). Findings are sorted by position, then code.
std::vector<Finding> CheckTemplate(std::string_view fileBytes, text::Encoding encoding, const CheckOptions& options = {});
// The same, also giving the engine's reading of the text's top level (for
// verifying fixes without reading the text again).
std::vector<Finding> CheckTemplate(std::string_view fileBytes, text::Encoding encoding, const CheckOptions& options,
                                   EngineReading& reading);

// The same for an engine already chosen (EngineFor's, of these bytes and
// options), so that a caller who needs the choice does not make it twice.
std::vector<Finding> CheckTemplate(std::string_view fileBytes, text::Encoding encoding, const CheckOptions& options,
                                   const EngineChoice& engine, EngineReading* reading);

// Verified fixes and suppression comments come on top of these in
// dedecms/pipeline/ (file_check.h), which every face calls.

}  // namespace zentaro::dedecms
