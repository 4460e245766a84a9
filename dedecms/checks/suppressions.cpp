#include "dedecms/checks/suppressions.h"

#include "text/text_locator.h"
#include "dedecms/checks/suppression_comments.h"

#include <algorithm>
#include <map>
#include <utility>

namespace zentaro::dedecms {
namespace {

constexpr std::size_t npos = std::string_view::npos;
const std::string_view kUnusedCode = Check(CheckId::D203).code;

const std::string kUnusedHint =
    "删掉注释里的这个代码，都删完了就删掉整条注释：DedeCMS 把 HTML 注释原样输出到页面的源代码里";

// One code of one suppression comment, and the bytes where it takes findings.
struct Use {
    SuppressionKind kind = SuppressionKind::Disable;
    const SuppressionCode* code = nullptr;
    ByteRange span;
    bool closedByEnable = false;    // a region ended by an enable, not by the file's end
    bool used = false;
    std::size_t coveredBy = npos;   // the broader use that took a finding this one covers
    std::string unused;             // D203's message and hint should it take nothing, made in advance
    std::string unusedHint;
};

// The uses of one code. Regions never overlap (a code already disabled is
// not disabled again) and next-line spans follow the comments' order, so one
// cursor each walks them as the findings come in order of position.
struct CodeScopes {
    std::size_t file = npos;
    std::vector<std::size_t> regions;
    std::vector<std::size_t> nextLines;
    std::size_t openRegion = npos;
    std::size_t regionCursor = 0;
    std::size_t nextLineCursor = 0;
};

// The line after a comment, as bytes: from just after the comment's line
// break to just after the next one (a finding at a line break is on that
// line). Comments come in order; the last answer is kept, so that many
// comments on one long line do not read it again each.
class NextLineFinder {
public:
    explicit NextLineFinder(std::string_view bytes) : bytes_(bytes) {}

    ByteRange After(std::size_t commentEnd) {
        if (!known_ || (breakAt_ != npos && breakAt_ < commentEnd)) {
            known_ = true;
            breakAt_ = FindBreak(commentEnd);
            const std::size_t start = PastBreak(breakAt_);
            if (start == npos) {
                span_ = {bytes_.size(), bytes_.size()};
            } else {
                const std::size_t end = PastBreak(FindBreak(start));
                span_ = {start, end == npos ? bytes_.size() + 1 : end};  // + 1: a finding at the very end
            }
        }
        return span_;
    }

private:
    // The first CR or LF from `from`: lines are short, a plain loop beats
    // calls to memchr, and find_first_of tests every byte against a set.
    std::size_t FindBreak(std::size_t from) const {
        for (std::size_t at = from; at < bytes_.size(); ++at) {
            if (bytes_[at] == '\n' || bytes_[at] == '\r') return at;
        }
        return npos;
    }

    std::size_t PastBreak(std::size_t at) const {
        if (at == npos) return npos;
        if (bytes_[at] == '\r' && at + 1 < bytes_.size() && bytes_[at + 1] == '\n') return at + 2;
        return at + 1;
    }

    std::string_view bytes_;
    bool known_ = false;
    std::size_t breakAt_ = npos;
    ByteRange span_;
};

class Suppressor {
public:
    Suppressor(const text::TextLocator& locator, const std::set<std::string, std::less<>>& ignored)
        : locator_(locator), ignored_(ignored), nextLines_(locator.bytes()) {}

    void Read(const SuppressionScan& scan) {
        for (const MalformedSuppression& m : scan.malformed) {
            if (m.unclosed) {
                Report(m.name, "抑制注释 " + m.written + " 没有结尾的 -->，它不起作用", "在注释末尾写上 -->");
            } else {
                Report(m.name, "不认识的抑制注释 " + m.written + "，它不起作用",
                       "可用的写法：zentaro-check-disable-next-line、zentaro-check-disable、zentaro-check-enable、"
                       "zentaro-check-disable-file，后面写上检查代码，如 <!-- zentaro-check-disable-next-line D102 -->");
            }
        }
        for (const SuppressionComment& comment : scan.comments) Read(comment);
        for (auto& [code, scopes] : byCode_) {
            if (scopes.openRegion != npos) uses_[scopes.openRegion].span.end = locator_.bytes().size() + 1;
        }
        // Made now, before the findings are known: this may run while the
        // text is checked, and a page may hold thousands of unused codes.
        for (Use& use : uses_) {
            use.unused = UnusedMessage(use);
            use.unusedHint = kUnusedHint;
        }
    }

    // Whether a comment takes the finding; marks the comments that cover it.
    bool Suppresses(const Finding& finding) {
        if (!finding.check || finding.check->id == CheckId::D203) return false;
        const auto it = byCode_.find(finding.check->code);
        if (it == byCode_.end()) return false;
        CodeScopes& scopes = it->second;
        const std::size_t at = finding.range.begin;
        std::size_t owner = npos;
        const auto cover = [&](std::size_t use) {
            if (owner == npos) {
                owner = use;
                uses_[use].used = true;
            } else if (uses_[use].coveredBy == npos) {
                uses_[use].coveredBy = owner;
            }
        };
        if (scopes.file != npos) cover(scopes.file);
        auto& regions = scopes.regions;
        while (scopes.regionCursor < regions.size() && uses_[regions[scopes.regionCursor]].span.end <= at) {
            ++scopes.regionCursor;
        }
        if (scopes.regionCursor < regions.size() && uses_[regions[scopes.regionCursor]].span.begin <= at) {
            cover(regions[scopes.regionCursor]);
        }
        auto& lines = scopes.nextLines;
        while (scopes.nextLineCursor < lines.size() && uses_[lines[scopes.nextLineCursor]].span.end <= at) {
            ++scopes.nextLineCursor;
        }
        // Comments on the same line share a span; spans of different lines do not overlap.
        for (std::size_t i = scopes.nextLineCursor; i < lines.size() && uses_[lines[i]].span.begin <= at; ++i) {
            cover(lines[i]);
        }
        return owner != npos;
    }

    // A D203 for every code that took no finding.
    void ReportUnused() {
        problems_.reserve(problems_.size() + uses_.size());
        for (Use& use : uses_) {
            if (use.used) continue;
            const std::string& code = use.code->code;
            if (use.coveredBy != npos) {
                Report(use.code->range,
                       "这里的 " + code + " 已经被" + LineOf(uses_[use.coveredBy].code->range.begin) +
                           "的抑制注释关掉了，这一个是多余的",
                       kUnusedHint);
                continue;
            }
            Report(use.code->range, std::move(use.unused), std::move(use.unusedHint));
        }
    }

    std::vector<Finding> TakeProblems() { return std::move(problems_); }

private:
    // Built in one string: a page may hold thousands of these.
    std::string UnusedMessage(const Use& use) const {
        std::string message;
        message.reserve(160);
        switch (use.kind) {
            case SuppressionKind::NextLine: message = "下一行"; break;
            case SuppressionKind::File: message = "整个文件"; break;
            default:
                if (use.closedByEnable) {
                    message.append("从这里到").append(LineOf(use.span.end)).append("的 zentaro-check-enable 之间");
                } else {
                    message = "从这里到文件结尾";
                }
        }
        message.append("都没有 ").append(use.code->code).append(" 的结果，这条抑制注释没有关掉任何东西");
        return message;
    }

    void Read(const SuppressionComment& comment) {
        if (comment.codes.empty()) {
            const std::string written = locator_.Decode(Bytes(comment.name));
            if (comment.kind == SuppressionKind::Enable) {
                EnableAll(comment);
            } else {
                Report(comment.name, written + " 后面没有写检查代码，它什么也不关掉",
                       "写上要关掉的检查代码，如 <!-- " + written + " D102 -->；zentaro-check --list-checks 列出全部检查");
            }
            return;
        }
        std::vector<std::string_view> seen;  // a comment names a few codes
        for (const SuppressionCode& code : comment.codes) {
            const bool again = std::find(seen.begin(), seen.end(), code.code) != seen.end();
            if (!again) seen.push_back(code.code);
            if (!FindCheck(code.code)) {
                Report(code.range, "没有检查代码 " + code.written + "，这条抑制注释里的它不起作用",
                       "zentaro-check --list-checks 列出全部检查；代码之间用空格或逗号分开");
            } else if (code.code == kUnusedCode) {
                const std::string unused(kUnusedCode);
                Report(code.range, unused + " 不能用抑制注释关掉", "不想看到 " + unused + " 时用 --ignore=" + unused);
            } else if (again) {
                Report(code.range, code.code + " 在这条抑制注释里写了两次", "删掉多写的一个");
            } else if (!ignored_.contains(code.code)) {
                Add(comment, code);
            }
        }
    }

    void Add(const SuppressionComment& comment, const SuppressionCode& code) {
        CodeScopes& scopes = byCode_[code.code];
        Use use{comment.kind, &code, {}};
        switch (comment.kind) {
            case SuppressionKind::NextLine:
                use.span = nextLines_.After(comment.comment.end);
                scopes.nextLines.push_back(uses_.size());
                break;
            case SuppressionKind::File:
                if (scopes.file != npos) return AlreadyOff(code, scopes.file);
                use.span = {0, locator_.bytes().size() + 1};
                scopes.file = uses_.size();
                break;
            case SuppressionKind::Disable:
                if (scopes.openRegion != npos) return AlreadyOff(code, scopes.openRegion);
                use.span = {comment.comment.end, npos};
                scopes.openRegion = uses_.size();
                scopes.regions.push_back(uses_.size());
                break;
            case SuppressionKind::Enable:
                if (scopes.openRegion == npos) {
                    Report(code.range, code.code + " 在这里并没有被 zentaro-check-disable 关掉，这个 enable 不起作用",
                           "删掉这里的 " + code.code);
                } else {
                    Close(scopes, comment);
                }
                return;
        }
        uses_.push_back(use);
    }

    void EnableAll(const SuppressionComment& comment) {
        bool closed = false;
        for (auto& [code, scopes] : byCode_) {
            if (scopes.openRegion == npos) continue;
            Close(scopes, comment);
            closed = true;
        }
        if (!closed) {
            Report(comment.name, "这里没有被 zentaro-check-disable 关掉的检查，这个 enable 不起作用", "删掉这条注释");
        }
    }

    void Close(CodeScopes& scopes, const SuppressionComment& enable) {
        Use& region = uses_[scopes.openRegion];
        region.span.end = enable.comment.begin;
        region.closedByEnable = true;
        scopes.openRegion = npos;
    }

    void AlreadyOff(const SuppressionCode& code, std::size_t earlier) {
        Report(code.range, code.code + " 已经被" + LineOf(uses_[earlier].code->range.begin) + "的抑制注释关掉了，这里不用再关",
               "删掉这里的 " + code.code);
    }

    void Report(ByteRange range, std::string message, std::string hint) {
        if (ignored_.contains(kUnusedCode)) return;
        problems_.push_back({&Check(CheckId::D203), range, std::move(message), std::move(hint), {}, {}});
    }

    std::string_view Bytes(ByteRange range) const { return locator_.bytes().substr(range.begin, range.end - range.begin); }
    std::string LineOf(std::size_t offset) const {
        return "第 " + std::to_string(locator_.Locate(std::min(offset, locator_.bytes().size())).line) + " 行";
    }

    const text::TextLocator& locator_;
    const std::set<std::string, std::less<>>& ignored_;
    NextLineFinder nextLines_;
    std::vector<Use> uses_;
    std::map<std::string, CodeScopes, std::less<>> byCode_;
    std::vector<Finding> problems_;
};

}  // namespace

// The comments read, holding what the suppressor points into.
struct PreparedSuppressions::Comments {
    Comments(std::string_view fileBytes, text::Encoding encoding, const std::set<std::string, std::less<>>& ignoredCodes)
        : ignored(ignoredCodes), locator(fileBytes, encoding), scan(FindSuppressionComments(locator)),
          suppressor(locator, ignored) {
        suppressor.Read(scan);
    }
    const std::set<std::string, std::less<>> ignored;  // a copy: the caller's may be a temporary
    const text::TextLocator locator;
    const SuppressionScan scan;
    Suppressor suppressor;
};

PreparedSuppressions::PreparedSuppressions(std::string_view fileBytes, text::Encoding encoding,
                                           const std::set<std::string, std::less<>>& ignoredCodes)
    : comments_(std::make_unique<Comments>(fileBytes, encoding, ignoredCodes)) {}

PreparedSuppressions::~PreparedSuppressions() = default;
PreparedSuppressions::PreparedSuppressions(PreparedSuppressions&&) noexcept = default;
PreparedSuppressions& PreparedSuppressions::operator=(PreparedSuppressions&&) noexcept = default;

std::vector<Finding> PreparedSuppressions::Apply(std::vector<Finding> findings) {
    Suppressor& suppressor = comments_->suppressor;
    SortFindings(findings);
    std::erase_if(findings, [&](const Finding& f) { return suppressor.Suppresses(f); });
    suppressor.ReportUnused();
    MergeFindings(findings, suppressor.TakeProblems());
    return findings;
}

std::vector<Finding> ApplySuppressions(std::string_view fileBytes, text::Encoding encoding, std::vector<Finding> findings,
                                       const std::set<std::string, std::less<>>& ignoredCodes) {
    return PreparedSuppressions(fileBytes, encoding, ignoredCodes).Apply(std::move(findings));
}

}  // namespace zentaro::dedecms
