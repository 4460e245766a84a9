/*
 * Parses the preview's command line into PreviewOptions and holds the help text. A leading
 * "render" switches the mode, and each later option is checked against that mode, so a server
 * option in render mode, or the reverse, is an error at once. An option takes its value either as
 * --name=value or as the next argument. The first error found is returned as a message and ends
 * parsing. After the loop, the options the mode requires are checked, unless help or version was
 * asked for.
 */
#include "preview/preview_options.h"

#include <charconv>
#include <functional>

namespace zentaro::preview {
namespace {

constexpr std::string_view kHelp =
    R"(用法：
  zentaro-preview [--data 文件.sql | --mysql 'host=…;user=…;db=…'] [--host 地址] [--port 端口]
                  [--open] [--now 'YYYY-MM-DD HH:MM:SS'] 主题文件夹
      在浏览器里预览主题：页面和 DedeCMS 的“生成HTML”一字不差，保存模板后自动刷新，
      模板里的问题显示在页面上方。
  zentaro-preview render --kind index|list|article|partview --template 文件
                  [--typeid N] [--aid N] [--page N] [--templets 文件夹] [--style 名称]
                  [--mode static|dynamic] [--data 文件.sql | --mysql …] [--now …]
      把一个页面输出到标准输出。退出码：0 生成了页面，1 DedeCMS 不会生成这个页面
      （原因在标准错误），2 参数有误。

数据（不给时用内置的示例站点）：
  --data 文件          MySQL 的导出文件（mysqldump），或 DedeCMS 的备份文件夹 data/backupdata
  --mysql 连接         只读地连接正在运行的 MySQL/MariaDB，如 'host=127.0.0.1;user=root;password=…;db=dedecms'
  --now 时间           页面里的“现在”，站点时区的 'YYYY-MM-DD HH:MM:SS'（默认：当前时间）

预览服务器：
  --host 地址          监听的地址（默认 127.0.0.1，只有本机能访问）
  --port 端口          监听的端口（默认 8457；0 = 自动挑一个空闲端口）
  --open               启动后用系统的浏览器打开首页
  --editor             给编辑器和窗口程序用：标准输出先写一行 JSON 给出地址，之后从标准输入
                       读模板文件的路径（一行一个），每个回答一行 JSON：用到这个模板的页面的地址；
                       标准输入结束时停止

生成一个页面（render）：
  --kind 种类          index 首页，list 栏目列表或封面，article 文档，partview 任意模板
  --template 文件      模板文件
  --typeid N           栏目 ID（list、partview）
  --aid N              文档 ID（article）
  --page N             第几页（列表页，或分页的文档；默认 1）
  --templets 文件夹    主题文件夹（默认：模板所在的文件夹）
  --style 名称         主题的名字（默认：主题文件夹的名字）
  --mode 方式          static（默认，和“生成HTML”一样）或 dynamic（动态浏览）

  -h, --help           显示这段说明
  --version            显示版本
)";

// Accepts only a whole decimal number within [lowest, highest]; "12x", "", "+1" and an
// out-of-range or overflowing value give nullopt. A leading '-' is parsed, so a negative lower
// bound would work.
std::optional<int> ParseInt(std::string_view text, int lowest, int highest) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

std::string_view PreviewHelp() { return kHelp; }

// Accepts "YYYY-MM-DD", leaving the time fields as WallClock sets them, or "YYYY-MM-DD HH:MM:SS".
// Any other length is refused before indexing, so the fixed positions read below are in range.
std::optional<WallClock> ParseWallClock(std::string_view text) {
    if (text.size() != 10 && text.size() != 19) return std::nullopt;
    const auto digits = [&](std::size_t at, std::size_t count) -> std::optional<int> {
        // Each fixed-width field must be a number; the lower bound 0 refuses a field such as "-1".
        return ParseInt(text.substr(at, count), 0, 9999);
    };
    if (text[4] != '-' || text[7] != '-') return std::nullopt;
    WallClock clock;
    const auto year = digits(0, 4), month = digits(5, 2), day = digits(8, 2);
    if (!year || !month || !day) return std::nullopt;
    clock.year = *year;
    clock.month = *month;
    clock.day = *day;
    if (text.size() == 19) {
        if (text[10] != ' ' || text[13] != ':' || text[16] != ':') return std::nullopt;
        const auto hour = digits(11, 2), minute = digits(14, 2), second = digits(17, 2);
        // The time needs a space and two colons at fixed places; "24:00:00" and a 60th second are
        // refused.
        if (!hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
        clock.hour = *hour;
        clock.minute = *minute;
        clock.second = *second;
    }
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Years before 1970 are refused, as the --now error message says.
    if (clock.year < 1970 || clock.month < 1 || clock.month > 12 || clock.day < 1) return std::nullopt;
    // February gets a 29th day in leap years: 2024-02-29 and 2000-02-29 pass, while 2023-02-29 and
    // 1900-02-29 fail.
    const int days = kDays[clock.month - 1] + (clock.month == 2 && IsLeapYear(clock.year) ? 1 : 0);
    if (clock.day > days) return std::nullopt;
    return clock;
}

std::optional<std::string> ParsePreviewArguments(std::span<const std::string_view> args, PreviewOptions& options) {
    std::size_t at = 0;
    // Only the first argument can select render; a later "render" is taken as the theme folder in
    // server mode.
    if (!args.empty() && args[0] == "render") {
        options.mode = PreviewMode::Render;
        at = 1;
    }
    const bool render = options.mode == PreviewMode::Render;
    bool kindGiven = false;
    std::optional<std::string> error;
    for (; at < args.size(); ++at) {
        std::string_view arg = args[at];
        if (arg == "-h" || arg == "--help") {
            options.help = true;
            // Help and version only set flags, and parsing goes on, so a later bad option still
            // returns an error.
            continue;
        }
        if (arg == "--version") {
            options.version = true;
            continue;
        }
        if (arg == "--open" || arg == "--editor") {
            // These two are matched before the --name=value split, so --open=yes reaches the
            // unknown-option branch as --open.
            if (render) return std::string(arg) + " 只用于预览服务器，render 不需要它";
            (arg == "--open" ? options.open : options.editor) = true;
            continue;
        }
        if (!arg.starts_with("--")) {
            // A lone "-" is not an option and is taken as a folder argument.
            if (arg.starts_with("-") && arg != "-") return "不认识的选项：" + std::string(arg) + "（见 --help）";
            if (render) return "render 不接受文件夹参数，模板用 --template 给出：" + std::string(arg);
            if (!options.themeDir.empty()) return "只能预览一个主题文件夹，多了：" + std::string(arg);
            options.themeDir = std::string(arg);
            continue;
        }
        // --name value or --name=value
        std::string_view name = arg;
        std::optional<std::string_view> value;
        // Only the first '=' splits, so --mysql=host=a;db=b keeps "host=a;db=b" as the value.
        // --data= gives an empty value, which --data refuses.
        if (const std::size_t equals = arg.find('='); equals != std::string_view::npos) {
            name = arg.substr(0, equals);
            value = arg.substr(equals + 1);
        }
        // Uses the inline value when there is one. Otherwise it takes the next argument by
        // advancing `at`, so the loop's ++at then skips it. Gives nullopt when no argument is
        // left.
        const auto take = [&]() -> std::optional<std::string_view> {
            if (value) return value;
            if (at + 1 >= args.size()) return std::nullopt;
            return args[++at];
        };
        const std::string optionName(name);
        const auto needs = [&](std::string_view what) { return optionName + " 后面要跟" + std::string(what); };
        const auto onlyFor = [&](bool renderOption) -> std::optional<std::string> {
            if (renderOption && !render) return optionName + " 只用于 render（生成一个页面）";
            if (!renderOption && render) return optionName + " 只用于预览服务器，render 不需要它";
            return std::nullopt;
        };
        // Integers up to INT_MAX above the given minimum: --typeid and --aid allow 0, while --page
        // needs at least 1.
        const auto number = [&](int lowest, int& target) -> std::optional<std::string> {
            const auto text = take();
            if (!text) return needs("一个数");
            const auto parsed = ParseInt(*text, lowest, 2147483647);
            if (!parsed) return optionName + " 要一个不小于 " + std::to_string(lowest) + " 的整数，不是 " + std::string(*text);
            target = *parsed;
            return std::nullopt;
        };
        if (name == "--data" || name == "--mysql") {
            const auto text = take();
            if (!text || text->empty()) return needs(name == "--data" ? "导出文件的路径" : "连接参数，如 'host=127.0.0.1;user=root;db=dedecms'");
            if (name == "--data") options.dataFile = std::string(*text);
            else options.mysql = std::string(*text);
            // Checked after either one is stored, so giving both is refused in any order; giving
            // the same one twice keeps the last value.
            if (options.dataFile && options.mysql) return "--data 和 --mysql 只能选一个";
        } else if (name == "--now") {
            const auto text = take();
            if (!text) return needs("时间 'YYYY-MM-DD HH:MM:SS'");
            options.now = ParseWallClock(*text);
            // --now is accepted in both modes.
            if (!options.now) return "--now 的时间不对，要 'YYYY-MM-DD HH:MM:SS'（1970 年以后），不是 '" + std::string(*text) + "'";
        } else if (name == "--host") {
            // The extra parentheses mark an intended assignment. onlyFor returns a message when
            // the option belongs to the other mode.
            if ((error = onlyFor(false))) return error;
            const auto text = take();
            if (!text || text->empty()) return needs("监听的地址，如 127.0.0.1");
            options.host = std::string(*text);
        } else if (name == "--port") {
            if ((error = onlyFor(false))) return error;
            const auto text = take();
            if (!text) return needs("端口号");
            // 0 passes the range check and is stored like any other port.
            const auto port = ParseInt(*text, 0, 65535);
            if (!port) return "--port 要 0 到 65535 之间的端口号，不是 " + std::string(*text);
            options.port = *port;
        } else if (name == "--kind") {
            if ((error = onlyFor(true))) return error;
            const auto text = take();
            if (!text) return needs("页面种类：index、list、article 或 partview");
            if (*text == "index") options.kind = RenderKind::Index;
            else if (*text == "list") options.kind = RenderKind::List;
            else if (*text == "article") options.kind = RenderKind::Article;
            else if (*text == "partview") options.kind = RenderKind::PartView;
            else return "--kind 只能是 index、list、article 或 partview，不是 " + std::string(*text);
            kindGiven = true;
        } else if (name == "--template" || name == "--templets" || name == "--style") {
            if ((error = onlyFor(true))) return error;
            const auto text = take();
            if (!text || text->empty()) return needs(name == "--style" ? "主题的名字" : "路径");
            if (name == "--template") options.templateFile = std::string(*text);
            else if (name == "--templets") options.templetsDir = std::string(*text);
            else options.style = std::string(*text);
        } else if (name == "--mode") {
            if ((error = onlyFor(true))) return error;
            const auto text = take();
            if (!text || (*text != "static" && *text != "dynamic")) return "--mode 只能是 static 或 dynamic";
            // Any value other than static or dynamic, including a missing one, gets the same
            // message.
            options.staticMode = *text == "static";
        } else if (name == "--typeid" || name == "--aid") {
            if ((error = onlyFor(true))) return error;
            if ((error = number(0, name == "--typeid" ? options.typeId : options.aid))) return error;
        } else if (name == "--page") {
            if ((error = onlyFor(true))) return error;
            if ((error = number(1, options.page))) return error;
        } else {
            return "不认识的选项：" + optionName + "（见 --help）";
        }
    }
    // With help or version the required-option checks are skipped, so --help alone needs no theme
    // folder.
    if (options.help || options.version) return std::nullopt;
    if (render) {
        if (!kindGiven) return "render 要用 --kind 说明页面种类：index、list、article 或 partview";
        if (options.templateFile.empty()) return "render 要用 --template 给出模板文件";
        // A typeId of 0, including --typeid 0, which the parser accepts, is refused for list
        // pages; likewise an aid of 0 for article pages.
        if (options.kind == RenderKind::List && options.typeId == 0) return "--kind list 要用 --typeid 给出栏目";
        if (options.kind == RenderKind::Article && options.aid == 0) return "--kind article 要用 --aid 给出文档";
    } else if (options.themeDir.empty()) {
        return "请给出要预览的主题文件夹，如 zentaro-preview templets/default（见 --help）";
    }
    return std::nullopt;
}

}  // namespace zentaro::preview
