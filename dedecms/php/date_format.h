// PHP's date() and gmdate() formats, every letter, for a Unix time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zentaro::dedecms::php {

// Where the clock is read: gmdate() reads UTC; DedeCMS's own date() calls
// read the zone it sets from $cfg_cli_time (Etc/GMT-8 for 8 hours).
struct TimeZone {
    std::int64_t offsetSeconds = 0;
    std::string name = "UTC";          // e
    std::string abbreviation = "GMT";  // T
};

TimeZone UtcZone();
// The zone `Etc/GMT-<hours>` that DedeCMS's common.inc.php sets for $cfg_cli_time.
TimeZone CliTimeZone(std::int64_t hours);

// PHP 7's date(format, time) in `zone`. ('p' is a PHP 8 letter; PHP 7 prints it as is.)
std::string FormatDate(std::string_view format, std::int64_t unixTime, const TimeZone& zone);

// The civil date of a day count since 1970-01-01.
struct CivilDate {
    std::int64_t year;
    int month;  // 1–12
    int day;    // 1–31
};
CivilDate CivilFromDays(std::int64_t days);
std::int64_t DaysFromCivil(std::int64_t year, int month, int day);

}  // namespace zentaro::dedecms::php
