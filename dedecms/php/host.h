// What the page being rendered lends the PHP code of its templates.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "dedecms/php/value.h"

namespace zentaro::dedecms::php {

class Host {
public:
    virtual ~Host() = default;
    virtual std::int64_t Now() const = 0;  // the render's "now" (Unix time)
    virtual bool Utf8() const = 0;         // $cfg_soft_lang: utf-8, or gbk
    // DedeCMS functions that need the site (GetOneArchive, GetTypeUrl, …) and
    // those a site adds of its own (GetTopTypename): nullopt when the host
    // does not provide `name`. Names arrive as the template wrote them; PHP
    // matches them without regard to case. A method of an object the code
    // took with `global` (one Global() has no value for) comes as
    // "$dsql->GetOne", "$dsql->Execute", "$dsql->GetArray", … with the
    // method's arguments; PHP matches method names without regard to case too.
    virtual std::optional<Value> CallSite(std::string_view name, std::span<const Value> args) = 0;
    // $GLOBALS['name'] (cfg_* settings and the like); nullopt when unset.
    virtual std::optional<Value> Global(std::string_view name) = 0;
};

// A host with no site: the functions that need one are left unevaluated,
// no settings (MyDate then takes DedeCMS's default $cfg_cli_time, 8 hours).
class DetachedHost : public Host {
public:
    explicit DetachedHost(std::int64_t now = 0, bool utf8 = true) : now_(now), utf8_(utf8) {}
    std::int64_t Now() const override { return now_; }
    bool Utf8() const override { return utf8_; }
    std::optional<Value> CallSite(std::string_view, std::span<const Value>) override { return std::nullopt; }
    std::optional<Value> Global(std::string_view) override { return std::nullopt; }

private:
    std::int64_t now_;
    bool utf8_;
};

}  // namespace zentaro::dedecms::php
