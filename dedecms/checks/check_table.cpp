#include "dedecms/checks/check_table.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace zentaro::dedecms {
namespace {

constexpr CheckInfo kChecks[] = {
    {"D001", Severity::Error, "DedeCMS 在这里停止读取标签，后面的标签都原样输出", "d001", FixKind::Safe},
    {"D002", Severity::Error, "DedeCMS 跳过这个标签，把它原样输出", "d002"},
    {"D003", Severity::Error, "标签没有结束标签，DedeCMS 把它一直读到后面的 /}，吞掉中间的内容", "d003", FixKind::Safe},
    {"D004", Severity::Error, "DedeCMS 不认这个结束标签", "d004", FixKind::Safe},
    {"D005", Severity::Error, "内层文字里的 /} 提前结束了块标签，它自己的结束标签原样输出", "d005"},
    {"D006", Severity::Error, "块标签里套着同名的块标签，外层在内层的结束标签处就结束了", "d006"},
    {"D007", Severity::Error, "这个结束标签没有对应的开始标签，原样输出", "d007"},
    {"D008", Severity::Error, "GBK 字符的第二个字节被 DedeCMS 当作括号或反斜杠", "d008"},
    {"D009", Severity::Error, "标签少了结尾的 } 或 /}，DedeCMS 把后面的 HTML 和标签当作它的属性吞掉", "d009", FixKind::Safe},
    {"D010", Severity::Error, "runphp 的代码里有默认禁用的函数，DedeCMS 停止输出整个页面", "d010"},
    {"D101", Severity::Warning, "DedeCMS 没有这个标签", "d101", FixKind::Suggestion},
    {"D102", Severity::Warning, "这个标签不读这个属性", "d102", FixKind::Suggestion},
    {"D103", Severity::Warning, "属性写了两次，只有最后一个有效", "d103", FixKind::Safe},
    {"D104", Severity::Warning, "属性值不在可用的取值之内", "d104", FixKind::Suggestion},
    {"D105", Severity::Warning, "这个块标签不提供这个字段", "d105"},
    {"D106", Severity::Warning, "属性写法有误，DedeCMS 读到的与看上去的不同", "d106"},
    {"D107", Severity::Warning, "默认配置下不执行的标签", "d107"},
    {"D108", Severity::Warning, "文件以 UTF-8 BOM 开头，DedeCMS 会把它输出到每个页面", "d108", FixKind::Safe},
    {"D109", Severity::Warning, "{dede:include} 要插入的文件在模板目录里找不到", "d109"},
    {"D201", Severity::Info, "这个模板由 DedeCMS 的另一个模板引擎读取", "d201"},
    {"D202", Severity::Info, "HTML 注释里的标签照样执行", "d202"},
    {"D203", Severity::Warning, "抑制注释没有抑制任何结果", "d203"},
};

// Each id names the row at its place in the table.
constexpr std::pair<CheckId, std::string_view> kIds[] = {
    {CheckId::D001, "D001"},
    {CheckId::D002, "D002"},
    {CheckId::D003, "D003"},
    {CheckId::D004, "D004"},
    {CheckId::D005, "D005"},
    {CheckId::D006, "D006"},
    {CheckId::D007, "D007"},
    {CheckId::D008, "D008"},
    {CheckId::D009, "D009"},
    {CheckId::D010, "D010"},
    {CheckId::D101, "D101"},
    {CheckId::D102, "D102"},
    {CheckId::D103, "D103"},
    {CheckId::D104, "D104"},
    {CheckId::D105, "D105"},
    {CheckId::D106, "D106"},
    {CheckId::D107, "D107"},
    {CheckId::D108, "D108"},
    {CheckId::D109, "D109"},
    {CheckId::D201, "D201"},
    {CheckId::D202, "D202"},
    {CheckId::D203, "D203"},
};

constexpr bool IdsMatchTheTable() {
    if (std::size(kIds) != std::size(kChecks)) return false;
    for (std::size_t i = 0; i < std::size(kIds); ++i) {
        if (static_cast<std::size_t>(kIds[i].first) != i || kIds[i].second != kChecks[i].code) return false;
    }
    return true;
}
static_assert(IdsMatchTheTable(), "CheckId and the check table must list the same codes in the same order");

}  // namespace

std::string_view SeverityName(Severity severity) {
    switch (severity) {
        case Severity::Error: return "error";
        case Severity::Warning: return "warning";
        case Severity::Info: return "note";
    }
    return "note";
}

std::string_view FixKindName(FixKind kind) {
    switch (kind) {
        case FixKind::None: return "";
        case FixKind::Safe: return "safe";
        case FixKind::Suggestion: return "suggestion";
    }
    return "";
}

std::span<const CheckInfo> AllChecks() { return kChecks; }

const CheckInfo& Check(CheckId id) { return kChecks[static_cast<std::size_t>(id)]; }

const CheckInfo* FindCheck(std::string_view code) {
    const auto it = std::find_if(std::begin(kChecks), std::end(kChecks),
                                 [&](const CheckInfo& c) { return c.code == code; });
    return it == std::end(kChecks) ? nullptr : it;
}

namespace {

std::string_view CodeForOrder(const Finding& f) { return f.check ? f.check->code : std::string_view("D000"); }

bool ComesBefore(const Finding& a, const Finding& b) {
    if (a.range.begin != b.range.begin) return a.range.begin < b.range.begin;
    return CodeForOrder(a) < CodeForOrder(b);
}

}  // namespace

void MergeFindings(std::vector<Finding>& findings, std::vector<Finding> more) {
    if (more.empty()) return;
    SortFindings(more);
    const auto middle = static_cast<std::ptrdiff_t>(findings.size());
    findings.insert(findings.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    std::inplace_merge(findings.begin(), findings.begin() + middle, findings.end(), ComesBefore);
}

void SortFindings(std::vector<Finding>& findings) {
    const auto before = ComesBefore;
    // Mostly sorted already (each check pass adds in order of position):
    // a finding is heavy to move, a look at the order is not.
    if (std::is_sorted(findings.begin(), findings.end(), before)) return;
    std::stable_sort(findings.begin(), findings.end(), before);
}

}  // namespace zentaro::dedecms
