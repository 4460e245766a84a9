// A running site's MySQL or MariaDB, read-only: for a designer with a local
// phpStudy or a staging site (`--mysql 'host=…;user=…;db=…'`). Only what
// passes the same guard as the SQLite file is sent, re-written from the
// tokens the guard read, and the session is read-only first, so that even a
// statement the guard let through by mistake could change nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "dedecms/site/site_database.h"

namespace zentaro::dedecms::site {

struct MysqlOptions {
    std::string host = "localhost";
    unsigned port = 3306;
    std::string user = "root";
    std::string password;
    std::string database;
    std::string socket;
    std::string prefix;             // the table prefix; empty = found from the tables
    std::string charset = "utf8";   // DedeCMS's $cfg_db_language
};

// "host=…;port=…;user=…;password=…;db=…;socket=…;prefix=…;charset=…", any
// order, any of them; a value cannot hold ';'. False with `error` set (Chinese) for a key it does not
// know or a bad port.
bool ParseMysqlOptions(std::string_view text, MysqlOptions& options, std::string& error);

// nullptr with `error` set when no connection could be made (or when this
// build has no MySQL client).
std::unique_ptr<SiteDatabase> OpenMysqlSite(const MysqlOptions& options, std::string* error);

}  // namespace zentaro::dedecms::site
