// MySQL's functions and collation on an SQLite connection, so that the
// SELECTs DedeCMS writes for MySQL give MySQL's answers: CONCAT, IF,
// FIND_IN_SET, NOW(), UNIX_TIMESTAMP(), RAND() with MySQL's generator, LIKE
// and `=` under utf8_general_ci, LEFT/RIGHT, byte LENGTH, ...
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dedecms/site/mysql_rand.h"

struct sqlite3;

namespace zentaro::dedecms::site {

// What the functions read: the page's "now" and the session's generator.
struct MysqlSessionState {
    std::int64_t now = 0;
    int utcOffsetSeconds = 8 * 3600;  // the server's time zone (DedeCMS sites: +08:00)
    MysqlRand rand;
    // Set when a statement asked for the session's time or its RAND()
    // sequence: its answer then holds for this page only, and is not kept.
    bool sessionRead = false;
};

// The collation DedeCMS's text columns are declared with in the SQLite file.
inline constexpr const char* kGeneralCiCollation = "mysql_general_ci";

// ENUM('a','b') and SET('a','b') columns are declared with the collation
// "mysql_members:enum('a','b')" or "…set(…)": registered when first needed.
inline constexpr const char* kMembersCollationPrefix = "mysql_members:";

// The members of an ENUM or SET column, from its collation's name, and the
// number MySQL keeps for a value: the member's place (ENUM, from 1) or the
// bits of the members it holds (SET).
class MysqlMembers {
public:
    static std::optional<MysqlMembers> FromCollation(std::string_view collation);
    std::uint64_t Number(std::string_view value) const;

private:
    bool set_ = false;
    std::vector<std::u32string> names_;  // weights under utf8_general_ci
};

// `state` must outlive the connection. Returns SQLite's error text, or "".
std::string RegisterMysqlFunctions(sqlite3* db, MysqlSessionState* state);

// A date-time text of MySQL's form for a Unix time in the given zone.
std::string MysqlDateTime(std::int64_t unixTime, int utcOffsetSeconds);

}  // namespace zentaro::dedecms::site
