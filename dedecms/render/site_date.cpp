/*
 * Formats a Unix time by the site's clock. The time is shifted by cfg_cli_time hours and split
 * into whole days and seconds of the day. The days are turned into a year, month and day, and each
 * of the letters Y m d H i s in the format is replaced by its zero-padded number.
 */
#include "dedecms/render/site_date.h"

#include "dedecms/render/page_context.h"
#include "dedecms/render/text_rules.h"

#include <cstdio>

namespace zentaro::dedecms::render {

std::string SiteDate(std::string_view format, std::int64_t time, const PageContext& context) {
    // For example, a cfg_cli_time of 8 adds 28800 seconds.
    const std::int64_t t = time + PhpInt(context.Global("cfg_cli_time")) * 3600;
    std::int64_t days = t / 86400;
    std::int64_t seconds = t % 86400;
    // Division truncates toward zero, so a time before 1970 leaves negative seconds. For t = -1
    // this gives days 0 and seconds -1, corrected to day -1 and second 86399, which prints as
    // 23:59:59.
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    // Civil date from days since 1970-01-01 (Howard Hinnant's algorithm).
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    // Years here start in March, so January and February count toward the next year. For day 0:
    // era 4, yoe 369, mp 10, giving 1970-01-01.
    const std::int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    std::string out;
    char buffer[32];
    for (char c : format) {
        switch (c) {
            case 'Y': std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(y)); out += buffer; break;
            case 'm': std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(m)); out += buffer; break;
            case 'd': std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(d)); out += buffer; break;
            case 'H': std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(seconds / 3600)); out += buffer; break;
            case 'i': std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(seconds / 60 % 60)); out += buffer; break;
            case 's': std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(seconds % 60)); out += buffer; break;
            // Any other byte is copied unchanged, so separators such as '-' or ':' pass through as
            // they are.
            default: out += c;
        }
    }
    return out;
}

}  // namespace zentaro::dedecms::render
