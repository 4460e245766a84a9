/*
 * Fills `options` from a list of name=value items separated by ';', changing only the fields whose
 * names appear, so the struct's own defaults stand for the rest. Names lose their surrounding
 * spaces and tabs, and so do values, except a password's. The first item it cannot read stops the
 * parse with a Chinese message in `error`, and the items before it stay applied.
 */
#include <charconv>

#include "dedecms/site/mysql_site.h"

namespace zentaro::dedecms::site {

bool ParseMysqlOptions(std::string_view text, MysqlOptions& options, std::string& error) {
    std::size_t start = 0;
    // `<=` reads the text after the last ';' as an item too. For "host=a;" the items are "host=a"
    // and "", and `start` then passes the end.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::string_view item = text.substr(start, end - start);
        start = end + 1;
        // Empty or blank items, such as ";;" or a trailing ';', are skipped.
        if (item.find_first_not_of(" \t") == std::string_view::npos) continue;
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos) {
            error = "--mysql 的设置“" + std::string(item) + "”应写成 名称=值";
            return false;
        }
        std::string key(item.substr(0, equals));
        key.erase(0, key.find_first_not_of(" \t"));
        key.erase(key.find_last_not_of(" \t") + 1);
        std::string value(item.substr(equals + 1));
        // Spaces around a value are the list's layout, but a password's are its own.
        if (key != "password") {
            value.erase(0, value.find_first_not_of(" \t"));
            value.erase(value.find_last_not_of(" \t") + 1);
        }
        // A name given twice keeps the later value.
        if (key == "host") options.host = value;
        else if (key == "user") options.user = value;
        else if (key == "password") options.password = value;
        else if (key == "db" || key == "database") options.database = value;
        else if (key == "socket") options.socket = value;
        else if (key == "prefix") options.prefix = value;
        else if (key == "charset") options.charset = value;
        else if (key == "port") {
            unsigned port = 0;
            // from_chars takes no sign and reports overflow as an error, and the end check rejects
            // trailing text, so "80x" fails as well as "0" and "70000".
            const auto [end, problem] = std::from_chars(value.data(), value.data() + value.size(), port);
            if (problem != std::errc() || end != value.data() + value.size() || port == 0 || port > 65535) {
                error = "--mysql 的端口 port=" + value + " 不是 1 到 65535 的数";
                return false;
            }
            options.port = port;
        } else {
            error = "--mysql 不认识设置 " + key + "（可用：host、port、user、password、db、socket、prefix、charset）";
            return false;
        }
    }
    return true;
}

}  // namespace zentaro::dedecms::site
