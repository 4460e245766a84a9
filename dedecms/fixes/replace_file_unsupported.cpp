// ReplaceFileSystem for systems that are neither POSIX nor Windows: every
// file is reported as not written, so that --fix never writes a file by a way
// not made for the system.
#include "dedecms/fixes/replace_file_system.h"

namespace zentaro::dedecms {
namespace {

class UnsupportedReplaceFileSystem final : public ReplaceFileSystem {
public:
    std::error_code Inspect(const std::filesystem::path&, ReplaceTarget&) override {
        return std::make_error_code(std::errc::function_not_supported);
    }
    std::error_code CreateTemporary(const ReplaceTarget&, TemporaryFile&) override {
        return std::make_error_code(std::errc::function_not_supported);
    }
    std::error_code Write(TemporaryFile&, std::string_view) override {
        return std::make_error_code(std::errc::function_not_supported);
    }
    std::error_code FlushAndClose(TemporaryFile&) override {
        return std::make_error_code(std::errc::function_not_supported);
    }
    std::error_code Replace(TemporaryFile&, const ReplaceTarget&) override {
        return std::make_error_code(std::errc::function_not_supported);
    }
    void Discard(TemporaryFile&) override {}
};

}  // namespace

ReplaceFileSystem& SystemReplaceFileSystem() {
    static UnsupportedReplaceFileSystem system;
    return system;
}

}  // namespace zentaro::dedecms
