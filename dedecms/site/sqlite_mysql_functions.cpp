/*
 * Gives an SQLite connection the MySQL functions and collations that DedeCMS's statements rely on,
 * so they answer as MySQL would. RegisterMysqlFunctions installs each scalar function with the
 * caller's MysqlSessionState as user data: NOW(), CURDATE(), CURTIME(), UNIX_TIMESTAMP() and
 * RAND() without a seed read the page's clock, time zone offset or generator from it and set
 * sessionRead. It also installs the general_ci collation and a collation_needed hook that builds
 * ENUM/SET ordering collations from their names on demand through MysqlMembers. LEFT, RIGHT, MOD
 * and unsigned subtraction are registered under mysql_ names, so statements must call them by
 * those names.
 */
#include "dedecms/site/sqlite_mysql_functions.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <regex>
#include <string_view>
#include <vector>

#include "dedecms/site/mysql_collation.h"

namespace zentaro::dedecms::site {
namespace {

MysqlSessionState& State(sqlite3_context* context) {
    // The pointer given as user data in RegisterMysqlFunctions; the state is shared by every
    // function of the connection and is not owned by SQLite.
    return *static_cast<MysqlSessionState*>(sqlite3_user_data(context));
}

std::string_view Text(sqlite3_value* value) {
    // The text pointer is fetched before the byte count, the order SQLite needs for the count to
    // match the converted text; a NULL value gives an empty view.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(value))) : std::string_view();
}

// A number as MySQL prints a double: the shortest text that reads back.
std::string DoubleText(double value) {
    char buffer[64];
    // std::to_chars without a precision yields the shortest round-tripping form: 1.5 gives "1.5",
    // 100.0 gives "100", 1e21 gives "1e+21".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string ValueText(sqlite3_value* value) {
    // Floats use DoubleText instead of SQLite's own float-to-text; integers and text pass through
    // as SQLite renders them.
    if (sqlite3_value_type(value) == SQLITE_FLOAT) return DoubleText(sqlite3_value_double(value));
    return std::string(Text(value));
}

// MySQL's truth of a value: a string counts by its leading number.
bool Truthy(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL: return false;
        case SQLITE_INTEGER: return sqlite3_value_int64(value) != 0;
        case SQLITE_FLOAT: return sqlite3_value_double(value) != 0.0;
        default: {
            const std::string text(Text(value));
            // strtod reads the leading number and ignores the rest: "3abc" is true, "abc" and
            // "0.0" are false. Blobs also land here.
            return std::strtod(text.c_str(), nullptr) != 0.0;
        }
    }
}

void ResultText(sqlite3_context* context, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since `text` is the caller's temporary.
    sqlite3_result_text(context, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void Concat(sqlite3_context* context, int argc, sqlite3_value** argv) {
    std::string text;
    for (int i = 0; i < argc; ++i) {
        // One NULL argument makes the whole CONCAT NULL, as in MySQL.
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return sqlite3_result_null(context);
        text += ValueText(argv[i]);
    }
    ResultText(context, text);
}

void ConcatWs(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (argc < 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(context);
    const std::string separator = ValueText(argv[0]);
    std::string text;
    bool first = true;
    for (int i = 1; i < argc; ++i) {
        // NULL arguments are skipped without a separator: CONCAT_WS('-', 'a', NULL, 'b') gives
        // "a-b"; no non-NULL arguments give "".
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) continue;
        if (!first) text += separator;
        text += ValueText(argv[i]);
        first = false;
    }
    ResultText(context, text);
}

void If(sqlite3_context* context, int, sqlite3_value** argv) {
    // The chosen argument is returned as is, type included; a NULL condition is false and picks
    // the third.
    sqlite3_result_value(context, Truthy(argv[0]) ? argv[1] : argv[2]);
}

void FindInSet(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(context);
    const std::string needle = ValueText(argv[0]);
    const std::string list = ValueText(argv[1]);
    // A needle containing a comma can never match an item, and an empty list has none, so both
    // answer 0.
    if (needle.find(',') != std::string::npos || list.empty()) return sqlite3_result_int(context, 0);
    const std::u32string wanted = GeneralCiWeights(needle);
    std::size_t start = 0;
    for (int index = 1;; ++index) {
        const std::size_t comma = list.find(',', start);
        const std::string_view item = std::string_view(list).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Items are compared by their general_ci weights and counted from 1: FIND_IN_SET('b',
        // 'a,b,c') gives 2, and an empty needle matches the empty item of 'a,,b' at 2.
        if (GeneralCiWeights(item) == wanted) return sqlite3_result_int(context, index);
        if (comma == std::string::npos) return sqlite3_result_int(context, 0);
        start = comma + 1;
    }
}

void Now(sqlite3_context* context, int, sqlite3_value**) {
    MysqlSessionState& state = State(context);
    // sessionRead tells the caller that this statement's answer depends on the page's clock.
    state.sessionRead = true;
    ResultText(context, MysqlDateTime(state.now, state.utcOffsetSeconds));
}

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Counts years from March so the leap day ends the year; DaysFromCivil(1970, 1, 1) is 0 and
    // DaysFromCivil(2000, 3, 1) is 11017.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void UnixTimestamp(sqlite3_context* context, int argc, sqlite3_value** argv) {
    MysqlSessionState& state = State(context);
    // With no argument the page's `now` is returned as is, without time zone conversion.
    if (argc == 0) {
        state.sessionRead = true;
        return sqlite3_result_int64(context, state.now);
    }
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(context);
    const std::string text = ValueText(argv[0]);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    const int read = std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s);
    // Fewer than the three date fields, or a month or day out of range, gives 0 as MySQL does for
    // an unreadable date; missing time fields stay 0.
    if (read < 3 || mo < 1 || mo > 12 || d < 1 || d > 31) return sqlite3_result_int(context, 0);
    const std::int64_t local = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 +
                               h * 3600 + mi * 60 + s;
    // The text is local server time: '1970-01-01 08:00:00' with an offset of 28800 gives 0.
    // Results before the epoch are clamped to 0.
    const std::int64_t unix = local - state.utcOffsetSeconds;
    sqlite3_result_int64(context, unix < 0 ? 0 : unix);
}

// A date or date and time as MySQL reads one written "YYYY-MM-DD[ HH:MM:SS]",
// as "YYYY-MM-DD HH:MM:SS"; nullopt for what is no date (MySQL: NULL).
std::optional<std::string> DateTimeOf(sqlite3_value* value) {
    if (sqlite3_value_type(value) == SQLITE_NULL) return std::nullopt;
    const std::string text = ValueText(value);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // Field widths cap each part, so "2024-05-06" reads three fields and comes back as "2024-05-06
    // 00:00:00".
    const int read = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &y, &mo, &d, &h, &mi, &s);
    if (read < 3 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    char out[32];
    std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d:%02d", y, mo, d, h, mi, s);
    return std::string(out);
}

// DATE_FORMAT's common specifiers over "YYYY-MM-DD HH:MM:SS".
std::string FormatDateTime(const std::string& dateTime, const std::string& format) {
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // A lone % at the end of the format is copied as it is.
        if (format[i] != '%' || i + 1 == format.size()) {
            text += format[i];
            continue;
        }
        // Specifiers read fixed positions of the normalized text: '%Y/%c/%e' over "2024-05-06 …"
        // gives "2024/5/6". An unknown specifier writes its own letter, so %% gives %.
        const char spec = format[++i];
        switch (spec) {
            case 'Y': text += dateTime.substr(0, 4); break;
            case 'y': text += dateTime.substr(2, 2); break;
            case 'm': text += dateTime.substr(5, 2); break;
            case 'c': text += std::to_string(std::stoi(dateTime.substr(5, 2))); break;
            case 'd': text += dateTime.substr(8, 2); break;
            case 'e': text += std::to_string(std::stoi(dateTime.substr(8, 2))); break;
            case 'H': text += dateTime.substr(11, 2); break;
            case 'i': text += dateTime.substr(14, 2); break;
            case 's': case 'S': text += dateTime.substr(17, 2); break;
            default: text += spec;
        }
    }
    return text;
}

void FromUnixtime(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(context);
    const MysqlSessionState& state = State(context);
    // The argument is read as an integer and shown in the server's time zone; one argument gives
    // the full date and time, a second one is a DATE_FORMAT pattern.
    const std::string dateTime = MysqlDateTime(sqlite3_value_int64(argv[0]), state.utcOffsetSeconds);
    if (argc == 1) return ResultText(context, dateTime);
    ResultText(context, FormatDateTime(dateTime, ValueText(argv[1])));
}

void DateFormat(sqlite3_context* context, int, sqlite3_value** argv) {
    const std::optional<std::string> dateTime = DateTimeOf(argv[0]);
    // NULL when the first argument is no date or the format is NULL.
    if (!dateTime || sqlite3_value_type(argv[1]) == SQLITE_NULL) return sqlite3_result_null(context);
    ResultText(context, FormatDateTime(*dateTime, ValueText(argv[1])));
}

// CURDATE(), CURTIME(): the page's "now" in the server's time zone.
void CurDate(sqlite3_context* context, int, sqlite3_value**) {
    MysqlSessionState& state = State(context);
    state.sessionRead = true;
    // The date part is the first 10 characters; CURTIME below takes from position 11, "HH:MM:SS".
    ResultText(context, MysqlDateTime(state.now, state.utcOffsetSeconds).substr(0, 10));
}

void CurTime(sqlite3_context* context, int, sqlite3_value**) {
    MysqlSessionState& state = State(context);
    state.sessionRead = true;
    ResultText(context, MysqlDateTime(state.now, state.utcOffsetSeconds).substr(11));
}

// YEAR(), MONTH(), DAY(), TO_DAYS(), DATE() of a date written as text.
template <int kPart>
void DatePart(sqlite3_context* context, int, sqlite3_value** argv) {
    const std::optional<std::string> dateTime = DateTimeOf(argv[0]);
    // Text that is no date gives NULL for every part.
    if (!dateTime) return sqlite3_result_null(context);
    const int y = std::stoi(dateTime->substr(0, 4)), m = std::stoi(dateTime->substr(5, 2)), d = std::stoi(dateTime->substr(8, 2));
    if constexpr (kPart == 0) sqlite3_result_int(context, y);
    if constexpr (kPart == 1) sqlite3_result_int(context, m);
    if constexpr (kPart == 2) sqlite3_result_int(context, d);
    // Days since year 0, as MySQL counts them: TO_DAYS('1970-01-01') is 719528.
    if constexpr (kPart == 3)
        sqlite3_result_int64(context, DaysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) + 719528);
    if constexpr (kPart == 4) ResultText(context, dateTime->substr(0, 10));
}

void Rand(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (argc == 0) {
        State(context).sessionRead = true;
        // RAND() without a seed continues the page's generator, so successive calls across the
        // page's statements give one sequence.
        return sqlite3_result_double(context, State(context).rand.Next());
    }
    // RAND(N): one generator per statement, seeded from N.
    auto* generator = static_cast<MysqlRand*>(sqlite3_get_auxdata(context, 0));
    if (!generator) {
        generator = new MysqlRand(MysqlRand::FromSeed(sqlite3_value_int64(argv[0])));
        sqlite3_set_auxdata(context, 0, generator, [](void* p) { delete static_cast<MysqlRand*>(p); });
        // If SQLite could not keep the aux data it has already deleted the generator, so the
        // pointer is read back; on failure each row gets the first value of a fresh generator from
        // the seed.
        generator = static_cast<MysqlRand*>(sqlite3_get_auxdata(context, 0));
        if (!generator) return sqlite3_result_double(context, MysqlRand::FromSeed(sqlite3_value_int64(argv[0])).Next());
    }
    sqlite3_result_double(context, generator->Next());
}

void Like(sqlite3_context* context, int argc, sqlite3_value** argv) {
    // x LIKE y calls like(y, x[, escape]).
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL ||
        (argc == 3 && sqlite3_value_type(argv[2]) == SQLITE_NULL))
        return sqlite3_result_null(context);
    char32_t escape = U'\\';
    if (argc == 3) {
        const std::string_view e = Text(argv[2]);
        // The escape must be exactly one byte, so only a single-byte character can serve; it is
        // compared as that byte's code.
        if (e.size() != 1) return sqlite3_result_error(context, "Incorrect arguments to ESCAPE", -1);
        escape = static_cast<unsigned char>(e[0]);
    }
    // Text and pattern are swapped back into MySQL's order for LikeGeneralCi.
    sqlite3_result_int(context, LikeGeneralCi(ValueText(argv[1]), ValueText(argv[0]), escape) ? 1 : 0);
}

void Regexp(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(context);
    try {
        // x REGEXP y calls regexp(y, x).
        const std::regex pattern(ValueText(argv[0]), std::regex::extended | std::regex::icase);
        sqlite3_result_int(context, std::regex_search(ValueText(argv[1]), pattern) ? 1 : 0);
    } catch (const std::exception&) {
        sqlite3_result_error(context, "Got error from regexp", -1);
    }
}

std::vector<std::string_view> Characters(std::string_view utf8) {
    std::vector<std::string_view> characters;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // Length comes from the lead byte alone; a stray continuation byte counts as one
        // character, and a sequence cut by the end is shortened to what remains. "a中" gives two
        // characters, the second three bytes long.
        std::size_t length = b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        length = std::min(length, utf8.size() - i);
        characters.push_back(utf8.substr(i, length));
        i += length;
    }
    return characters;
}

void LeftOrRight(sqlite3_context* context, sqlite3_value** argv, bool left) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(context);
    const std::string text = ValueText(argv[0]);
    const auto characters = Characters(text);
    // A negative count is treated as 0 and a count beyond the length takes the whole text:
    // RIGHT('abcde', 2) starts at character 3 and gives "de".
    const std::int64_t wanted = std::max<std::int64_t>(0, sqlite3_value_int64(argv[1]));
    const std::size_t count = std::min<std::size_t>(characters.size(), static_cast<std::size_t>(wanted));
    std::string result;
    const std::size_t from = left ? 0 : characters.size() - count;
    for (std::size_t i = from; i < from + count; ++i) result += characters[i];
    ResultText(context, result);
}

void Left(sqlite3_context* context, int, sqlite3_value** argv) { LeftOrRight(context, argv, true); }
void Right(sqlite3_context* context, int, sqlite3_value** argv) { LeftOrRight(context, argv, false); }

void CharLength(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(context);
    // CHAR_LENGTH counts characters and LENGTH below counts bytes: '中' gives 1 and 3.
    sqlite3_result_int64(context, static_cast<std::int64_t>(Characters(ValueText(argv[0])).size()));
}

void ByteLength(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(context);
    sqlite3_result_int64(context, static_cast<std::int64_t>(ValueText(argv[0]).size()));
}

void Mod(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(context);
    const std::int64_t divisor = sqlite3_value_int64(argv[1]);
    // A zero divisor gives NULL, as in MySQL; the remainder takes the dividend's sign, so MOD(-7,
    // 3) is -1.
    if (divisor == 0) return sqlite3_result_null(context);
    sqlite3_result_int64(context, sqlite3_value_int64(argv[0]) % divisor);
}

// a - b where one side is an unsigned column: MySQL's result is unsigned,
// and below zero it stops the statement.
void UnsignedMinus(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(context);
    const std::int64_t a = sqlite3_value_int64(argv[0]), b = sqlite3_value_int64(argv[1]);
    // Both sides are read as signed integers; 3 - 5 fails the statement with MySQL's wording,
    // ending in '(3 - 5)'.
    if (a < b) {
        const std::string message = "BIGINT UNSIGNED value is out of range in '(" + std::to_string(a) + " - " +
                                    std::to_string(b) + ")'";
        return sqlite3_result_error(context, message.c_str(), -1);
    }
    sqlite3_result_int64(context, a - b);
}

int CollateGeneralCi(void*, int lengthA, const void* a, int lengthB, const void* b) {
    // Ordering is whatever CompareGeneralCi returns for the two byte ranges.
    return CompareGeneralCi(std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(lengthA)),
                            std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(lengthB)));
}

int CollateMembers(void* members, int lengthA, const void* a, int lengthB, const void* b) {
    // Values sort by member number, as MySQL orders ENUM and SET columns: by list position or bit
    // mask, not by text. Values outside the list get 0 and sort first.
    const auto& m = *static_cast<const MysqlMembers*>(members);
    const std::uint64_t x = m.Number(std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(lengthA)));
    const std::uint64_t y = m.Number(std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(lengthB)));
    return x < y ? -1 : x > y ? 1 : 0;
}

void CollationNeeded(void*, sqlite3* db, int, const char* name) {
    // SQLite calls this for a collation name it does not know; names that FromCollation does not
    // parse are left unregistered, and the statement then fails on the unknown collation.
    std::optional<MysqlMembers> members = MysqlMembers::FromCollation(name);
    if (!members) return;
    // SQLite owns the new MysqlMembers and deletes it through the destructor given here.
    sqlite3_create_collation_v2(db, name, SQLITE_UTF8, new MysqlMembers(std::move(*members)), CollateMembers,
                                [](void* p) { delete static_cast<MysqlMembers*>(p); });
}

}  // namespace

std::optional<MysqlMembers> MysqlMembers::FromCollation(std::string_view name) {
    const std::string_view prefix = kMembersCollationPrefix;
    // Accepted names are the prefix followed by enum('…',…) or set('…',…).
    if (!name.starts_with(prefix)) return std::nullopt;
    name.remove_prefix(prefix.size());
    MysqlMembers members;
    if (name.starts_with("set(")) members.set_ = true;
    else if (!name.starts_with("enum(")) return std::nullopt;
    // The '(' is certain to exist, having just been matched as part of "set(" or "enum(".
    std::size_t i = name.find('(') + 1;
    // Each member is quoted and a doubled quote inside stands for one: enum('it''s','b') gives the
    // members it's and b. Parsing stops at the first character after a member or comma that is not
    // a quote, such as the closing parenthesis.
    while (i < name.size() && name[i] == '\'') {
        std::string member;
        ++i;
        while (i < name.size()) {
            if (name[i] == '\'') {
                if (i + 1 < name.size() && name[i + 1] == '\'') {
                    member += '\'';
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            member += name[i++];
        }
        members.names_.push_back(GeneralCiWeights(member));
        if (i < name.size() && name[i] == ',') ++i;
    }
    return members;
}

std::uint64_t MysqlMembers::Number(std::string_view value) const {
    if (!set_) {
        const std::u32string weights = GeneralCiWeights(value);
        for (std::size_t i = 0; i < names_.size(); ++i)
            if (names_[i] == weights) return i + 1;
        return 0;
    }
    std::uint64_t bits = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = value.find(',', start);
        const std::u32string weights = GeneralCiWeights(value.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        for (std::size_t i = 0; i < names_.size() && i < 64; ++i)
            if (names_[i] == weights) bits |= std::uint64_t{1} << i;
        if (comma == std::string_view::npos) return bits;
        start = comma + 1;
    }
}

std::string MysqlDateTime(std::int64_t unixTime, int utcOffsetSeconds) {
    const std::int64_t local = unixTime + utcOffsetSeconds;
    std::int64_t days = local / 86400;
    std::int64_t seconds = local % 86400;
    // Division truncates toward zero, so a negative remainder borrows a day: -1 becomes 86399
    // seconds of day -1, "1969-12-31 23:59:59".
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    // Civil date from days since 1970-01-01.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto doe = static_cast<unsigned>(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the next civil year in the March-based count.
    y += m <= 2;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02u %02lld:%02lld:%02lld", static_cast<long long>(y), m, d,
                  static_cast<long long>(seconds / 3600), static_cast<long long>(seconds / 60 % 60),
                  static_cast<long long>(seconds % 60));
    return buffer;
}

std::string RegisterMysqlFunctions(sqlite3* db, MysqlSessionState* state) {
    struct Function {
        const char* name;
        int arguments;
        void (*call)(sqlite3_context*, int, sqlite3_value**);
        bool deterministic;
    };
    // An arity of -1 accepts any count; a name listed twice with different arities gets two
    // separate registrations. The clock and RAND functions are not deterministic, so SQLite will
    // not fold or reuse their results.
    const Function functions[] = {
        {"concat", -1, Concat, true},          {"concat_ws", -1, ConcatWs, true},
        {"if", 3, If, true},                   {"find_in_set", 2, FindInSet, true},
        {"now", 0, Now, false},                {"sysdate", 0, Now, false},
        {"unix_timestamp", 0, UnixTimestamp, false}, {"unix_timestamp", 1, UnixTimestamp, false},
        {"from_unixtime", 1, FromUnixtime, false},   {"from_unixtime", 2, FromUnixtime, false},
        {"curdate", 0, CurDate, false},        {"curtime", 0, CurTime, false},
        {"date_format", 2, DateFormat, true},  {"year", 1, DatePart<0>, true},
        {"month", 1, DatePart<1>, true},       {"day", 1, DatePart<2>, true},
        {"dayofmonth", 1, DatePart<2>, true},  {"to_days", 1, DatePart<3>, true},
        {"date", 1, DatePart<4>, true},
        {"rand", 0, Rand, false},              {"rand", 1, Rand, false},
        {"like", 2, Like, true},               {"like", 3, Like, true},
        {"regexp", 2, Regexp, true},           {"mysql_left", 2, Left, true},
        {"mysql_right", 2, Right, true},       {"mysql_mod", 2, Mod, true},
        {"char_length", 1, CharLength, true},  {"character_length", 1, CharLength, true},
        {"length", 1, ByteLength, true},       {"octet_length", 1, ByteLength, true},
        {"mysql_unsigned_minus", 2, UnsignedMinus, true},
    };
    for (const Function& f : functions) {
        const int flags = SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC : 0);
        // Every function gets `state` without a destructor, so the caller keeps it alive as long
        // as the connection. The first failure returns SQLite's message; an empty result means
        // everything was registered.
        if (sqlite3_create_function_v2(db, f.name, f.arguments, flags, state, f.call, nullptr, nullptr, nullptr) !=
            SQLITE_OK)
            return sqlite3_errmsg(db);
    }
    // The general_ci collation needs no user data.
    if (sqlite3_create_collation_v2(db, kGeneralCiCollation, SQLITE_UTF8, nullptr, CollateGeneralCi, nullptr) !=
        SQLITE_OK)
        return sqlite3_errmsg(db);
    // ENUM and SET collations are built only when a statement names one, through CollationNeeded.
    sqlite3_collation_needed(db, nullptr, CollationNeeded);
    return {};
}

}  // namespace zentaro::dedecms::site
