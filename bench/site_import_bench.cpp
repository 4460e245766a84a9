// Importing a large site's dump: a generated mysqldump of 100,000 articles
// (the archives, their bodies, the index table and the channels, written as
// mariadb-dump writes them: multi-row INSERTs of about 1 MB) into the SQLite
// file the preview reads, then a list page's queries on it. Prints rows per
// second; the first argument changes the number of articles.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "dedecms/site/dump_import.h"
#include "dedecms/site/site_database.h"
#include "private_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

// Appends the parts: one string built in place for each row.
template <class... Parts>
std::string Cat(const Parts&... parts) {
    // The fold expression appends each part in order to one string; every part must be something
    // std::string::append accepts.
    std::string text;
    (text.append(parts), ...);
    return text;
}

std::string Number(long long n) { return std::to_string(n); }

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// Deterministic text of Chinese words, as bodies are.
std::string Words(unsigned seed, int count) {
    // A linear congruential step with bits 16 and up taken modulo 10. The same seed always gives
    // the same words, so every run writes an identical dump.
    static const char* const words[] = {"网站", "模板", "栏目", "文章", "发布", "系统", "用户", "设计", "页面", "内容"};
    std::string text;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        text += words[(seed >> 16) % 10];
    }
    return text;
}

// Writes the schema and 20 channels first, then the rows of the three article tables, one row per
// article in each.
void WriteDump(const std::filesystem::path& file, int articles) {
    std::ofstream out(file, std::ios::binary);
    out << "/*M!999999\\- enable the sandbox mode */ \n/*!40101 SET NAMES utf8mb4 */;\n"
           "DROP TABLE IF EXISTS `dede_arctype`;\nCREATE TABLE `dede_arctype` (\n  `id` smallint(5) unsigned NOT NULL,\n"
           "  `reid` smallint(5) unsigned NOT NULL DEFAULT 0,\n  `sortrank` smallint(5) unsigned NOT NULL DEFAULT 50,\n"
           "  `typename` char(30) NOT NULL DEFAULT '',\n  `typedir` char(60) NOT NULL DEFAULT '',\n  PRIMARY KEY (`id`)\n"
           ") ENGINE=MyISAM DEFAULT CHARSET=utf8mb3;\nINSERT INTO `dede_arctype` VALUES ";
    // Channel t gets t as its sortrank and a typedir ending in c and t.
    for (int t = 1; t <= 20; ++t) out << (t > 1 ? "," : "") << "(" << t << ",0," << t << ",'栏目" << t << "','{cmspath}/a/c" << t << "')";
    out << ";\nCREATE TABLE `dede_archives` (\n  `id` mediumint(8) unsigned NOT NULL DEFAULT 0,\n"
           "  `typeid` smallint(5) unsigned NOT NULL DEFAULT 0,\n  `typeid2` varchar(90) NOT NULL DEFAULT '0',\n"
           "  `sortrank` int(10) unsigned NOT NULL DEFAULT 0,\n  `flag` set('c','h','p','f','s','j','a','b') DEFAULT NULL,\n"
           "  `arcrank` smallint(6) NOT NULL DEFAULT 0,\n  `click` mediumint(8) unsigned NOT NULL DEFAULT 0,\n"
           "  `title` char(60) NOT NULL DEFAULT '',\n  `litpic` char(100) NOT NULL DEFAULT '',\n"
           "  `pubdate` int(10) unsigned NOT NULL DEFAULT 0,\n  `description` varchar(255) NOT NULL DEFAULT '',\n"
           "  PRIMARY KEY (`id`),\n  KEY `sortrank` (`sortrank`),\n  KEY `mainindex` (`arcrank`,`typeid`,`flag`)\n"
           ") ENGINE=MyISAM DEFAULT CHARSET=utf8mb3;\n"
           "CREATE TABLE `dede_arctiny` (\n  `id` mediumint(8) unsigned NOT NULL,\n  `typeid` smallint(5) unsigned NOT NULL,\n"
           "  `typeid2` varchar(90) NOT NULL DEFAULT '0',\n  `arcrank` smallint(6) NOT NULL DEFAULT 0,\n"
           "  `sortrank` int(10) unsigned NOT NULL DEFAULT 0,\n  PRIMARY KEY (`id`),\n  KEY `sortrank` (`sortrank`)\n"
           ") ENGINE=MyISAM DEFAULT CHARSET=utf8mb3;\n"
           "CREATE TABLE `dede_addonarticle` (\n  `aid` mediumint(8) unsigned NOT NULL DEFAULT 0,\n"
           "  `typeid` smallint(5) unsigned NOT NULL DEFAULT 0,\n  `body` mediumtext DEFAULT NULL,\n  PRIMARY KEY (`aid`)\n"
           ") ENGINE=MyISAM DEFAULT CHARSET=utf8mb3;\n";
    // Rows join one INSERT until it passes 1,000,000 bytes or the last id is reached; then it is
    // written and a new one begins. With articles = 1 this writes a single one-row INSERT.
    auto table = [&](const char* name, auto row) {
        std::string statement;
        for (int id = 1; id <= articles; ++id) {
            if (statement.empty()) statement = Cat("INSERT INTO `", name, "` VALUES ");
            else statement += ",";
            statement += row(id);
            if (statement.size() > 1000000 || id == articles) {
                out << statement << ";\n";
                statement.clear();
            }
        }
    };
    // sortrank and pubdate grow by 600 per id, so higher ids come first under "sortrank desc".
    const long long start = 1600000000;
    table("dede_archives", [&](int id) {
        // Every seventh article gets the flag "c,p" and a litpic path; the rest get empty strings
        // for both.
        const bool picture = id % 7 == 0;
        // typeid is id % 20 + 1, spreading articles evenly over the 20 channels. For example, id 4
        // goes to channel 5, as do 24, 44 and so on.
        return Cat("(", Number(id), ",", Number(id % 20 + 1), ",'0',", Number(start + id * 600), ",'",
                   picture ? "c,p" : "", "',0,", Number(id * 37 % 5000), ",'", Words(id, 8), "','",
                   picture ? Cat("/uploads/p", Number(id), ".jpg") : "", "',", Number(start + id * 600), ",'",
                   Words(id * 3, 30), "')");
    });
    // Values follow the CREATE order: id, typeid, typeid2, arcrank and sortrank.
    table("dede_arctiny", [&](int id) {
        return Cat("(", Number(id), ",", Number(id % 20 + 1), ",'0',0,", Number(start + id * 600), ")");
    });
    // The body has two paragraphs of 200 words each. The doubled backslashes put a literal \r\n
    // escape into the dump text for the import to read.
    table("dede_addonarticle", [&](int id) {
        return Cat("(", Number(id), ",", Number(id % 20 + 1), ",'<p>", Words(id * 7, 200), "</p>\\r\\n<p>",
                   Words(id * 11, 200), "</p>')");
    });
}

}  // namespace

int main(int argc, char** argv) {
    // The article count is at least 1; a non-numeric argument makes atoi return 0, which becomes
    // 1.
    const int articles = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
    zentaro::bench::PrivateFolder folder;
    const auto dump = folder.path() / "site.sql";
    const auto target = folder.path() / "site.sqlite";
    // Writing the dump is timed apart from importing it, so the rows-per-second figure covers the
    // import alone.
    auto started = Clock::now();
    WriteDump(dump, articles);
    const double writing = Seconds(started);
    const auto bytes = std::filesystem::file_size(dump);

    started = Clock::now();
    const auto report = zentaro::dedecms::site::ImportMysqlDumpFile(dump, target);
    const double importing = Seconds(started);
    // Any reported problem fails the run, even if the file was written.
    if (!report.written || report.problemCount != 0) {
        std::fprintf(stderr, "import failed: %s\n", report.problems.empty() ? "" : report.problems.front().c_str());
        return 1;
    }

    std::string error;
    auto site = zentaro::dedecms::site::OpenSqliteSite(target, &error);
    if (!site) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    site->BeginPage({1717214400, 20240601, 20240602});
    // A list page in the middle of channel 5: the count, one page of ids, their rows.
    const int rounds = 20;
    double counting = 0, paging = 0, reading = 0;
    // Each query's time is summed over 20 rounds and divided by rounds at the end, giving a mean
    // per query.
    for (int i = 0; i < rounds; ++i) {
        started = Clock::now();
        // With 100,000 articles, channel 5 holds ids 4, 24, 44 and so on, so 5,000 rows are
        // counted.
        site->Query("SELECT COUNT(*) AS `dd` FROM `dede_arctiny` arc WHERE arc.arcrank > -1 AND (arc.typeid='5')");
        counting += Seconds(started);
        started = Clock::now();
        // The offset of 2000 skips 200 pages of 10 rows, which makes this page 201: (201 - 1) × 10
        // = 2000.
        const auto ids = site->Query("SELECT `id` FROM `dede_arctiny` arc WHERE arc.arcrank > -1 AND (arc.typeid='5') "
                                     "ORDER BY arc.sortrank desc LIMIT 2000,10");
        paging += Seconds(started);
        std::string list;
        for (const auto& row : ids.rows) {
            if (!list.empty()) list += ',';
            // The ids are joined with commas for the IN list, and a null id becomes "0".
            list += row[0].value_or("0");
        }
        started = Clock::now();
        site->Query(Cat("SELECT arc.*,tp.typedir,tp.typename FROM `dede_archives` arc LEFT JOIN `dede_arctype` tp ON "
                        "arc.typeid=tp.id WHERE arc.id in(", list, ") ORDER BY arc.sortrank desc"));
        reading += Seconds(started);
    }

    std::printf("| articles | dump | rows | import | rows/s |\n|---|---|---|---|---|\n");
    // Rows per second is report.rows / importing; for example, 300,000 rows in 3 s gives 100,000.
    // MB here means bytes / 1e6.
    std::printf("| %d | %.1f MB (written in %.2f s) | %lld | %.2f s | %.0f |\n\n", articles, bytes / 1e6, writing,
                static_cast<long long>(report.rows), importing, report.rows / importing);
    std::printf("A list page of channel 5 (page 201), per query:\n\n| count | ids of the page | their rows |\n"
                "|---|---|---|\n| %.2f ms | %.2f ms | %.2f ms |\n",
                counting * 1000 / rounds, paging * 1000 / rounds, reading * 1000 / rounds);
    return 0;
}
