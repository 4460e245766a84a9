// libFuzzer target: any bytes as the PHP of a template, run as DedeCMS runs
// function="…" and runphp code. The first byte picks the form and the
// edition (bit 0: runphp, bit 1: GBK); the rest, up to a NUL, is the code,
// and what follows the NUL is @me. Beyond "no crash, no leak, no undefined
// behaviour, no hang" it checks what must hold for every input:
//  - code not evaluated leaves @me as it was printed, with a reason;
//  - code PHP cannot parse is never taken for evaluated;
//  - what is printed stays within the bound on strings;
//  - the same code gives the same outcome twice (nothing is kept between runs).
#include "dedecms/php/functions.h"
#include "dedecms/php/template_code.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace zentaro::dedecms::php;

// A site that answers one function and one setting, so that the calls
// through the host are run too.
class FuzzHost : public Host {
public:
    explicit FuzzHost(bool utf8) : utf8_(utf8) {}
    std::int64_t Now() const override { return 1717214400; }
    bool Utf8() const override { return utf8_; }
    std::optional<Value> CallSite(std::string_view name, std::span<const Value> args) override {
        if (name == "GetOneArchive" && args.size() == 1) {
            Value row = Value::MakeArray();
            row.Set(Value("arcurl"), Value("/a/" + args[0].ToString() + ".html"));
            return row;
        }
        return std::nullopt;
    }
    std::optional<Value> Global(std::string_view name) override {
        if (name == "cfg_webname") return Value("site");
        return std::nullopt;
    }

private:
    bool utf8_;
};

void Fail(const char* what, std::string_view code) {
    std::fprintf(stderr, "%s\ncode: %.*s\n", what, static_cast<int>(code.size()), code.data());
    std::abort();
}

Outcome Run(bool runphp, bool utf8, std::string_view code, std::string_view me) {
    FuzzHost host(utf8);
    return runphp ? RunPhp(code, me, host) : ApplyFunction(code, me, host);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool runphp = data[0] & 1;
    const bool utf8 = !(data[0] & 2);
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t nul = rest.find('\0');
    const std::string_view code = rest.substr(0, nul);
    const std::string_view me = nul == std::string_view::npos ? std::string_view("1") : rest.substr(nul + 1);

    const Outcome outcome = Run(runphp, utf8, code, me);
    if (!outcome.evaluated) {
        if (outcome.text != me) Fail("code not evaluated changed the value", code);
        if (outcome.problem.empty()) Fail("code not evaluated without a reason", code);
    }
    if (outcome.stopsPage && outcome.evaluated) Fail("code PHP cannot parse was evaluated", code);
    if (outcome.text.size() > kMaxStringBytes) Fail("the printed value is beyond the bound", code);
    const Outcome again = Run(runphp, utf8, code, me);
    if (again.text != outcome.text || again.evaluated != outcome.evaluated || again.problem != outcome.problem) {
        Fail("the same code gave another outcome", code);
    }
    return 0;
}
