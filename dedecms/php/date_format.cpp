/*
 * Renders PHP date() format strings for a Unix time in a fixed-offset zone. FormatDate adds the
 * zone's offset, splits the result into a day count and a second of the day, and turns the day
 * count into a civil date with CivilFromDays. It then walks the format byte by byte and appends
 * each field. DaysFromCivil is the inverse, used for the day-of-year and ISO-week arithmetic. A
 * zone carries only a constant offset, a name and an abbreviation, so daylight saving never
 * applies.
 */
#include "dedecms/php/date_format.h"

#include <cstdio>

namespace zentaro::dedecms::php {

namespace {

const char* const kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

// Rounds toward negative infinity so that times before 1970 land on the right day. FloorDiv(-7,
// 2): truncation gives -3, and because the remainder is nonzero and the signs differ, 1 is
// subtracted, giving -4.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

bool IsLeap(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(std::int64_t y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // m must be 1 to 12; February is the only month whose length depends on the year.
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

std::string Padded(std::int64_t v, int width) {
    char buffer[32];
    // The width comes from the argument through %0*. A negative value keeps its minus sign inside
    // the width, so Padded(-5, 4) is "-005".
    std::snprintf(buffer, sizeof buffer, "%0*lld", width, static_cast<long long>(v));
    return buffer;
}

std::string Offset(std::int64_t seconds, bool colon) {
    // Hours and minutes come from the absolute value and the sign is printed on its own; leftover
    // seconds are dropped. Offset(-19800, true) gives "-05:30" and Offset(28800, false) gives
    // "+0800".
    const std::int64_t a = seconds < 0 ? -seconds : seconds;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, colon ? "%c%02lld:%02lld" : "%c%02lld%02lld", seconds < 0 ? '-' : '+',
                  static_cast<long long>(a / 3600), static_cast<long long>(a % 3600 / 60));
    return buffer;
}

}  // namespace

CivilDate CivilFromDays(std::int64_t z) {
    // After this shift, day 0 is 0000-03-01 (DaysFromCivil(0, 3, 1) returns -719468). Each
    // 146097-day era of 400 years therefore starts on March 1, and the leap day falls at the end
    // of the year.
    z += 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // Gives the year of the era, 0 to 399, from the day of the era, 0 to 146096, by taking out the
    // leap days of every 4th, 100th and 400th year.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months are counted from March: mp 0 is March, 9 is December, and 10 and 11 are January and
    // February. That is why the year is raised by one for m <= 2 below.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // January and February count as months 10 and 11 of the previous year, matching CivilFromDays.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

TimeZone UtcZone() { return TimeZone{}; }

// CliTimeZone(8) gives offset 28800, name "Etc/GMT-8" and abbreviation "+08". CliTimeZone(-5)
// gives "Etc/GMT+5" and "-05". Zero gives "Etc/GMT" and "GMT".
TimeZone CliTimeZone(std::int64_t hours) {
    TimeZone zone;
    zone.offsetSeconds = hours * 3600;
    // Etc/GMT-8 is eight hours east: the sign of the name is the other way.
    zone.name = hours == 0 ? "Etc/GMT" : "Etc/GMT" + std::string(hours > 0 ? "-" : "+") + std::to_string(hours > 0 ? hours : -hours);
    zone.abbreviation = hours == 0 ? "GMT" : std::string(hours > 0 ? "+" : "-");
    if (hours != 0) zone.abbreviation += Padded(hours > 0 ? hours : -hours, 2);
    return zone;
}

std::string FormatDate(std::string_view format, std::int64_t unixTime, const TimeZone& zone) {
    const std::int64_t local = unixTime + zone.offsetSeconds;
    // Floor division keeps secondOfDay in 0 to 86399 for times before the epoch: local -1 gives
    // days -1 and secondOfDay 86399.
    const std::int64_t days = FloorDiv(local, 86400);
    const std::int64_t secondOfDay = local - days * 86400;
    const CivilDate date = CivilFromDays(days);
    const int hour = static_cast<int>(secondOfDay / 3600);
    const int minute = static_cast<int>(secondOfDay % 3600 / 60);
    const int second = static_cast<int>(secondOfDay % 60);
    // days % 7 lies in -6 to 6, so adding 11 keeps the sum positive. Day 0 gives 4 and day -1
    // gives 3 (Wednesday), with 0 meaning Sunday as 'w' prints it.
    const int weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday (4)
    const int isoWeekday = weekday == 0 ? 7 : weekday;
    // Zero-based, as 'z' prints it: January 1 is 0.
    const int dayOfYear = static_cast<int>(days - DaysFromCivil(date.year, 1, 1));

    // ISO week: the Thursday of this week decides the year.
    const std::int64_t thursday = days - isoWeekday + 4;
    const CivilDate thursdayDate = CivilFromDays(thursday);
    const std::int64_t isoYear = thursdayDate.year;
    // 2021-01-01 is a Friday, so its Thursday is 2020-12-31. The ISO year is 2020 and the week is
    // 365 / 7 + 1 = 53.
    const int isoWeek = static_cast<int>((thursday - DaysFromCivil(isoYear, 1, 1)) / 7 + 1);

    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        switch (c) {
        case 'd': out += Padded(date.day, 2); break;
        case 'D': out += std::string(kDayNames[weekday], 3); break;
        case 'j': out += std::to_string(date.day); break;
        case 'l': out += kDayNames[weekday]; break;
        case 'N': out += std::to_string(isoWeekday); break;
        case 'S': {
            const int d = date.day;
            // 11, 12 and 13 take "th" whatever their last digit.
            if (d % 10 == 1 && d != 11) out += "st";
            else if (d % 10 == 2 && d != 12) out += "nd";
            else if (d % 10 == 3 && d != 13) out += "rd";
            else out += "th";
            break;
        }
        case 'w': out += std::to_string(weekday); break;
        case 'z': out += std::to_string(dayOfYear); break;
        case 'W': out += Padded(isoWeek, 2); break;
        case 'F': out += kMonthNames[date.month - 1]; break;
        case 'm': out += Padded(date.month, 2); break;
        case 'M': out += std::string(kMonthNames[date.month - 1], 3); break;
        case 'n': out += std::to_string(date.month); break;
        case 't': out += std::to_string(DaysInMonth(date.year, date.month)); break;
        case 'L': out += IsLeap(date.year) ? "1" : "0"; break;
        case 'o': out += std::to_string(isoYear); break;
        case 'Y':
            // The sign is written on its own so that the padding covers only the digits: year -5
            // prints "-0005".
            if (date.year < 0) out += '-';
            out += Padded(date.year < 0 ? -date.year : date.year, 4);
            break;
        // Adding 100 before the second modulo keeps negative years positive: year -1 prints "99".
        case 'y': out += Padded(((date.year % 100) + 100) % 100, 2); break;
        case 'a': out += hour < 12 ? "am" : "pm"; break;
        case 'A': out += hour < 12 ? "AM" : "PM"; break;
        case 'B': {
            // Reads the raw Unix time at UTC+1, whatever the zone. The value is in tenths of a
            // second, and dividing by 864 gives thousandths of a day: unixTime 0 gives 36000 and
            // "041". In the last UTC hour of a day the quotient reaches 1000, and the modulo wraps
            // it back to low beats.
            std::int64_t beat = ((unixTime % 86400) + 3600) * 10;
            // Moves the negative remainder of a time before the epoch back into one day's range.
            if (beat < 0) beat += 864000;
            out += Padded((beat / 864) % 1000, 3);
            break;
        }
        case 'g': out += std::to_string(hour % 12 == 0 ? 12 : hour % 12); break;
        case 'G': out += std::to_string(hour); break;
        case 'h': out += Padded(hour % 12 == 0 ? 12 : hour % 12, 2); break;
        case 'H': out += Padded(hour, 2); break;
        case 'i': out += Padded(minute, 2); break;
        case 's': out += Padded(second, 2); break;
        // These fields are always zero because the time is in whole seconds.
        case 'u': out += "000000"; break;
        case 'v': out += "000"; break;
        case 'e': out += zone.name; break;
        case 'I': out += "0"; break;
        case 'O': out += Offset(zone.offsetSeconds, false); break;
        case 'P': out += Offset(zone.offsetSeconds, true); break;
        case 'T': out += zone.abbreviation; break;
        case 'Z': out += std::to_string(zone.offsetSeconds); break;
        case 'c':
            // The escaped T passes through the backslash case as a literal letter between the date
            // and the time.
            out += FormatDate("Y-m-d\\TH:i:sP", unixTime, zone);
            break;
        case 'r': out += FormatDate("D, d M Y H:i:s O", unixTime, zone); break;
        case 'U': out += std::to_string(unixTime); break;
        case '\\':
            // A final backslash escapes the string's terminating NUL, which PHP prints.
            out += i + 1 < format.size() ? format[++i] : '\0';
            break;
        // Any other byte, including bytes of multi-byte text, is copied unchanged.
        default: out += c;
        }
    }
    return out;
}

}  // namespace zentaro::dedecms::php
