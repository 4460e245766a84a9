/*
 * Checks a template and returns its findings with the file's suppression comments applied, either
 * verifying the safe fixes (CheckFile, CheckFileInPlace) or dropping them (CheckFileWithoutFixes).
 * Each path starts reading the suppressions before CheckTemplate runs, so both can proceed
 * together, and waits for them with get() only once the findings are ready. The overloads without
 * an engine pick one with EngineFor and keep the reading in a local that is then discarded.
 */
#include "dedecms/pipeline/verified_check.h"

#include "dedecms/checks/page_parts.h"
#include "dedecms/checks/suppressions.h"
#include "dedecms/fixes/fix_engine.h"

#include <future>

namespace zentaro::dedecms {
namespace {

// The suppression comments depend on the text alone: for a file large
// enough to be checked in parts they are read on a core of their own
// meanwhile; else when asked for.
std::future<PreparedSuppressions> ReadSuppressions(std::string_view fileBytes, text::Encoding encoding,
                                                   const CheckOptions& options) {
    // The lambda holds `ignored` by reference and `fileBytes` as a view, so both must outlive the
    // future; each caller calls get() before returning, which keeps that true.
    const auto read = [fileBytes, encoding, &ignored = options.ignored] {
        return PreparedSuppressions(fileBytes, encoding, ignored);
    };
    // Below this size the read is deferred: it runs on the caller's thread inside get(), with no
    // thread started.
    const bool alongside = fileBytes.size() >= 2 * kMinPartBytes;
    return std::async(alongside ? std::launch::async : std::launch::deferred, read);
}

std::vector<Finding> WithoutFixes(std::string_view fileBytes, text::Encoding encoding, const CheckOptions& options,
                                  const EngineChoice& engine, EngineReading* reading) {
    std::future<PreparedSuppressions> suppressions = ReadSuppressions(fileBytes, encoding, options);
    std::vector<Finding> findings = CheckTemplate(fileBytes, encoding, options, engine, reading);
    // Only the fix is cleared; each finding itself is kept, so the result matches CheckFile's
    // findings apart from their fixes.
    for (Finding& f : findings) f.fix.reset();
    // get() blocks until an asynchronous read ends, or runs a deferred one now.
    return suppressions.get().Apply(std::move(findings));
}

}  // namespace

std::vector<Finding> CheckFile(std::string_view fileBytes, text::Encoding encoding, const CheckOptions& options) {
    EngineReading reading;
    return CheckFile(fileBytes, encoding, options, EngineFor(fileBytes, options), reading);
}

std::vector<Finding> CheckFile(std::string_view fileBytes, text::Encoding encoding, const CheckOptions& options,
                               const EngineChoice& engine, EngineReading& reading) {
    std::future<PreparedSuppressions> suppressions = ReadSuppressions(fileBytes, encoding, options);
    std::vector<Finding> findings = CheckTemplate(fileBytes, encoding, options, engine, &reading);
    // Fixes are verified before the suppressions are applied, so a suppressed finding is still
    // passed to VerifyFixes.
    VerifyFixes(fileBytes, encoding, options, findings, &reading);
    return suppressions.get().Apply(std::move(findings));
}

std::vector<Finding> CheckFileInPlace(std::string& fileBytes, text::Encoding encoding, const CheckOptions& options) {
    EngineReading reading;
    return CheckFileInPlace(fileBytes, encoding, options, EngineFor(fileBytes, options), reading);
}

std::vector<Finding> CheckFileInPlace(std::string& fileBytes, text::Encoding encoding, const CheckOptions& options,
                                      const EngineChoice& engine, EngineReading& reading) {
    std::future<PreparedSuppressions> suppressions = ReadSuppressions(fileBytes, encoding, options);
    std::vector<Finding> findings = CheckTemplate(fileBytes, encoding, options, engine, &reading);
    // Read before the fixes are tried in the text: they change it for a while.
    PreparedSuppressions prepared = suppressions.get();
    // The address is kept only to tell afterwards whether the string's storage was reallocated
    // while the fixes were tried.
    const char* const readFrom = fileBytes.data();
    VerifyFixesInPlace(fileBytes, encoding, options, findings, &reading);
    // The same bytes, but perhaps moved to a larger buffer: read again there.
    if (fileBytes.data() != readFrom) prepared = PreparedSuppressions(fileBytes, encoding, options.ignored);
    return prepared.Apply(std::move(findings));
}

std::vector<Finding> CheckFileWithoutFixes(std::string_view fileBytes, text::Encoding encoding,
                                           const CheckOptions& options) {
    // nullptr tells CheckTemplate that no reading is wanted.
    return WithoutFixes(fileBytes, encoding, options, EngineFor(fileBytes, options), nullptr);
}

std::vector<Finding> CheckFileWithoutFixes(std::string_view fileBytes, text::Encoding encoding, const CheckOptions& options,
                                           EngineReading& reading) {
    // Forwards to the overload that takes an engine, using the engine EngineFor picks for these
    // bytes.
    return CheckFileWithoutFixes(fileBytes, encoding, options, EngineFor(fileBytes, options), reading);
}

std::vector<Finding> CheckFileWithoutFixes(std::string_view fileBytes, text::Encoding encoding, const CheckOptions& options,
                                           const EngineChoice& engine, EngineReading& reading) {
    return WithoutFixes(fileBytes, encoding, options, engine, &reading);
}

}  // namespace zentaro::dedecms
