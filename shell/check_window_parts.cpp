/*
 * Builds the check window's widgets into a CheckWindowParts, and supplies the helpers that turn
 * check results into the text they show. BuildCheckWindowParts lays out, top to bottom, a row of
 * buttons, a row of filters, and a vertical splitter. The splitter holds the table with its status
 * line, the details pane with the finding buttons, and the source view with its legend. Buttons
 * come from spec tables whose member pointers name the field each one fills. The other functions
 * are called by the window as results change; LevelFilterChoice relies on the combo box holding
 * kLevelChoices in array order.
 */
#include "check_window_parts.h"

#include "qt_text.h"
#include "source_document.h"
#include "source_view.h"
#include "tool_window.h"

#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

#include <iterator>

namespace zentaro {
namespace {

// The window opens at the default size, and the layout may never squeeze it below the minimum.
inline constexpr QSize kDefaultSize{980, 720};
inline constexpr QSize kMinimumSize{560, 420};

// One button: its objectName, its words, its tooltip and the CheckWindowParts field that receives
// it.
struct ButtonSpec {
    const char* name;
    const char* words;
    const char* tip;
    QPushButton* CheckWindowParts::*part;
};

// The toolbar: what a user starts with. Two rows, so that nothing is cut off
// in a narrow window: the buttons, then the filters.
constexpr ButtonSpec kToolButtons[] = {
    {"打开文件", "打开文件…", "选择一个或几个模板文件来检查（也可以把文件拖到窗口里）", &CheckWindowParts::openFile},
    {"打开文件夹", "打开文件夹…", "检查文件夹里（包括子文件夹）所有的 .htm、.html、.tpl 文件",
     &CheckWindowParts::openFolder},
    {"重新检查", "重新检查", "把打开的文件或文字再检查一遍", &CheckWindowParts::recheck},
    {"复制结果", "复制结果", "把表格里显示的结果按 zentaro-check 的格式复制到剪贴板（筛选掉的不复制）",
     &CheckWindowParts::copy},
    {"导出报告", "导出报告…", "把表格里显示的结果写成文件：SARIF、JSON、CSV 或可以发给别人的 HTML 网页",
     &CheckWindowParts::exportReport},
    {"设置", "设置…", "用哪个编辑器打开文件", &CheckWindowParts::settings},
};

// Under the table: what acts on the selected finding.
constexpr ButtonSpec kFindingButtons[] = {
    {"复制此条", "复制此条", "把这一条按 zentaro-check 的格式复制：位置、说明、原文和提示", &CheckWindowParts::copyFinding},
    {"复制位置", "复制 路径:行:列", "复制这一条的 路径:行:列，可以交给编辑器或命令行", &CheckWindowParts::copyPlace},
    {"修复", "修复", "按所选问题的安全修复改文件（输出框的文字只改输出框）", &CheckWindowParts::fix},
    {"全部修复", "全部修复…", "列出所选文件里全部可以安全修复的地方，确认后一起改", &CheckWindowParts::fixAll},
    {"撤销", "撤销", "把所选文件恢复成上一次修复之前的样子", &CheckWindowParts::undo},
};

// A row of buttons, each kept in `parts` where its spec says, then room.
template <std::size_t N>
void AddButtons(QHBoxLayout* row, const ButtonSpec (&specs)[N], QWidget* parent, CheckWindowParts& parts) {
    // Buttons are added in array order, so the spec tables also fix the order on screen.
    for (const ButtonSpec& spec : specs) {
        QPushButton* button = ToolButton(spec.name, spec.words, spec.tip, parent);
        // The member pointer stores the button in its field: the 修复 spec fills parts.fix, which
        // CheckWindowFixes then connects.
        parts.*spec.part = button;
        row->addWidget(button);
    }
    // The stretch keeps the buttons packed at the left as the window widens.
    row->addStretch(1);
}

// One entry of the level filter; RowLevel holds either a severity or a file state, so one list can
// mix findings and whole files.
struct LevelChoice {
    const char* words;
    std::vector<RowLevel> levels;  // none: every level
};

// The combo box gets these in this order, and LevelFilterChoice maps its index straight back to an
// entry here.
const LevelChoice kLevelChoices[] = {
    {"全部级别", {}},
    {"错误", {dedecms::Severity::Error}},
    {"警告", {dedecms::Severity::Warning}},
    {"附注", {dedecms::Severity::Info}},
    {"无法读取", {FileState::Unreadable}},
    {"通过", {FileState::Clean}},
    {"只看问题（错误和警告）", {dedecms::Severity::Error, dedecms::Severity::Warning}},
};
// Ties kProblemsOnlyChoice to the last entry: with seven entries it must be 6, and adding a choice
// after it no longer compiles.
static_assert(std::size(kLevelChoices) == kProblemsOnlyChoice + 1);

struct ColumnWidth {
    int column;
    int width;
};
// Widths by column index; unlisted columns keep their default width, and the last one stretches to
// fill the table.
constexpr ColumnWidth kColumnWidths[] = {{0, 260}, {1, 48}, {2, 40}, {3, 80}, {4, 56}};

// Shown and hidden during a check without the rows around moving.
void RetainSizeWhenHidden(QWidget* widget) {
    // Space is kept while the widget is hidden, so showing the progress bar or 取消 does not shift
    // the summary beside them.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

QFont SourceFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // A monospaced face with Chinese, where one is installed.
    if (QFontDatabase::hasFamily(QStringLiteral("Noto Sans Mono CJK SC"))) font.setFamily(QStringLiteral("Noto Sans Mono CJK SC"));
    // A pixel size, not a point size, so the source text keeps the same size in pixels on any
    // screen.
    font.setPixelSize(13);
    // Template text seldom needs complex shaping; without it long lines lay
    // out several times faster.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// A legend entry: a square of the colour and its words, explained in a tooltip.
// An outlined entry (a colour for `outline`) is a frame on white.
void AddSwatch(QRgb colour, const QString& words, const QString& tip, QWidget* legend, QHBoxLayout* layout,
               QRgb outline = 0) {
    // A 12-pixel square. An outlined swatch is white with a 2-pixel frame drawn from (1,1), so the
    // pen stays inside. A filled swatch gets a 1-pixel grey border, and drawRect with width 11
    // covers all 12 pixels.
    QPixmap square(12, 12);
    square.fill(outline ? QColor(Qt::white) : QColor::fromRgb(colour));
    {
        QPainter painter(&square);
        if (outline) {
            painter.setPen(QPen(QColor::fromRgb(outline), 2));
            painter.drawRect(1, 1, 10, 10);
        } else {
            painter.setPen(QColor::fromRgb(0x8592a3));
            painter.drawRect(0, 0, 11, 11);
        }
    }
    auto* sample = new QLabel(legend);
    sample->setPixmap(square);
    sample->setToolTip(tip);
    // Both the square and the words carry the tooltip, so hovering either one explains the colour.
    auto* text = new QLabel(words, legend);
    text->setToolTip(tip);
    layout->addWidget(sample);
    layout->addWidget(text);
    layout->addSpacing(8);
}

// One swatch per shade style in ShadeStyles order, then the framed entry for the selected finding.
// Its colour argument of 0 is not drawn, because a nonzero outline fills the square white.
QWidget* BuildLegend(QWidget* parent) {
    auto* legend = new QWidget(parent);
    legend->setObjectName(QStringLiteral("图例"));
    auto* layout = new QHBoxLayout(legend);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    for (const ShadeStyle& style : ShadeStyles())
        AddSwatch(style.background, QString::fromUtf8(style.words), QString::fromUtf8(style.explanation), legend, layout);
    AddSwatch(0, QStringLiteral("所选问题"), QStringLiteral("表格里选中的那一条所指的文字：加框，下面划线"), legend, layout,
              kFindingOutline);
    layout->addStretch(1);
    return legend;
}

// Draws its cells cut where it says rather than where the table does.
class ElideDelegate : public QStyledItemDelegate {
public:
    // mode_ replaces the elide mode the view would pass, only for the columns this delegate draws.
    ElideDelegate(Qt::TextElideMode mode, QObject* parent) : QStyledItemDelegate(parent), mode_(mode) {}

protected:
    // The base class fills the option first; setting the mode afterwards makes it win over the
    // table's ElideRight.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->textElideMode = mode_;
    }

private:
    Qt::TextElideMode mode_;
};


}  // namespace

// Everything is parented to `window`, which therefore owns every pointer in the returned parts.
CheckWindowParts BuildCheckWindowParts(QWidget* window) {
    CheckWindowParts parts;
    window->setObjectName(QStringLiteral("模板检查"));
    window->setWindowTitle(QStringLiteral("模板检查"));
    window->resize(kDefaultSize);
    window->setMinimumSize(kMinimumSize);

    auto* layout = new QVBoxLayout(window);
    auto* tools = new QHBoxLayout;
    layout->addLayout(tools);
    AddButtons(tools, kToolButtons, window, parts);
    auto* filters = new QHBoxLayout;
    layout->addLayout(filters);
    auto* levelLabel = new QLabel(QStringLiteral("级别"), window);
    filters->addWidget(levelLabel);
    // Items are added in kLevelChoices order, so the combo box index equals the array index.
    parts.levelFilter = new QComboBox(window);
    parts.levelFilter->setObjectName(QStringLiteral("级别筛选"));
    for (const LevelChoice& choice : kLevelChoices) parts.levelFilter->addItem(QString::fromUtf8(choice.words));
    levelLabel->setBuddy(parts.levelFilter);
    filters->addWidget(parts.levelFilter);
    parts.textFilter = new QLineEdit(window);
    parts.textFilter->setObjectName(QStringLiteral("文字筛选"));
    parts.textFilter->setPlaceholderText(QStringLiteral("筛选：文件、代码或说明里的文字（Esc 清除）"));
    parts.textFilter->setClearButtonEnabled(true);
    parts.textFilter->setProperty(kClearedByEscape, true);
    filters->addWidget(parts.textFilter, 1);

    auto* splitter = new QSplitter(Qt::Vertical, window);
    splitter->setObjectName(QStringLiteral("检查分隔"));
    // No pane can be dragged down to nothing, so the table, details and source stay reachable.
    splitter->setChildrenCollapsible(false);
    layout->addWidget(splitter, 1);

    auto* results = new QWidget(splitter);
    auto* resultsLayout = new QVBoxLayout(results);
    resultsLayout->setContentsMargins(0, 0, 0, 0);
    parts.table = new QTableView(results);
    parts.table->setObjectName(QStringLiteral("检查结果表"));
    // One whole row at a time and no editing: the details, the fixes and the source all follow a
    // single selected finding.
    parts.table->setSelectionBehavior(QAbstractItemView::SelectRows);
    parts.table->setSelectionMode(QAbstractItemView::SingleSelection);
    parts.table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control; the arrows move in it.
    parts.table->setTabKeyNavigation(false);
    // The row menu is left to whoever handles customContextMenuRequested.
    parts.table->setContextMenuPolicy(Qt::CustomContextMenu);
    parts.table->setAlternatingRowColors(true);
    parts.table->setWordWrap(false);
    // A message keeps its beginning, where its key words are; the file
    // column keeps the file's name (see ConfigureFindingsColumns).
    parts.table->setTextElideMode(Qt::ElideRight);
    // Paths, codes and messages need no complex shaping; without it each
    // repaint of the table costs a fraction.
    QFont tableFont = parts.table->font();
    tableFont.setStyleStrategy(QFont::PreferNoShaping);
    parts.table->setFont(tableFont);
    parts.table->verticalHeader()->hide();
    // A fixed row height of font height plus 8 means rows are never measured one by one: a
    // 17-pixel font gives 25-pixel rows.
    parts.table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    parts.table->verticalHeader()->setDefaultSectionSize(parts.table->fontMetrics().height() + 8);
    parts.table->horizontalHeader()->setStretchLastSection(true);
    parts.table->horizontalHeader()->setHighlightSections(false);
    resultsLayout->addWidget(parts.table, 1);

    auto* status = new QHBoxLayout;
    resultsLayout->addLayout(status);
    parts.summary = new QLabel(results);
    parts.summary->setObjectName(QStringLiteral("检查摘要"));
    parts.summary->setTextFormat(Qt::PlainText);
    // Neither a long summary nor a long path may widen the window, nor make
    // it lay out again as they change.
    parts.summary->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    status->addWidget(parts.summary, 1);
    parts.progress = new QProgressBar(results);
    parts.progress->setObjectName(QStringLiteral("检查进度"));
    parts.progress->setMaximumWidth(260);
    RetainSizeWhenHidden(parts.progress);
    parts.progress->hide();
    status->addWidget(parts.progress);
    parts.cancel = ToolButton("取消检查", "取消", "停止检查：已经检查的结果留在表格里", results);
    // Starts disabled as well as hidden; the running check turns it on.
    parts.cancel->setEnabled(false);
    RetainSizeWhenHidden(parts.cancel);
    parts.cancel->hide();
    status->addWidget(parts.cancel);

    // The details pane: the selected finding in full (scrolled when long),
    // what acts on it, and what the last step did.
    auto* detailsPane = new QWidget(splitter);
    detailsPane->setObjectName(QStringLiteral("详情区"));
    auto* paneLayout = new QVBoxLayout(detailsPane);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    auto* detailsScroll = new QScrollArea(detailsPane);
    // The panel takes the scroll area's width and the horizontal bar is off, so long details wrap
    // and scroll down, never sideways.
    detailsScroll->setWidgetResizable(true);
    detailsScroll->setFrameShape(QFrame::NoFrame);
    detailsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    paneLayout->addWidget(detailsScroll, 1);
    auto* detailsPanel = new QWidget(detailsScroll);
    auto* detailsLayout = new QVBoxLayout(detailsPanel);
    detailsLayout->setContentsMargins(0, 0, 0, 0);
    parts.finding = new QLabel(detailsPanel);
    parts.finding->setObjectName(QStringLiteral("问题全文"));
    parts.finding->setTextFormat(Qt::PlainText);
    parts.finding->setWordWrap(true);
    parts.finding->setTextInteractionFlags(Qt::TextSelectableByMouse);
    parts.finding->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    detailsLayout->addWidget(parts.finding);
    parts.checkDoc = new QLabel(detailsPanel);
    parts.checkDoc->setObjectName(QStringLiteral("检查说明链接"));
    // Rich text makes the anchor a link. Without openExternalLinks, a click only emits
    // linkActivated for the window to handle.
    parts.checkDoc->setTextFormat(Qt::RichText);
    parts.checkDoc->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    parts.checkDoc->setToolTip(QStringLiteral("打开和程序一起安装的检查说明 checks.md"));
    detailsLayout->addWidget(parts.checkDoc);
    parts.details = new QLabel(detailsPanel);
    parts.details->setObjectName(QStringLiteral("问题详情"));
    parts.details->setTextFormat(Qt::PlainText);
    parts.details->setWordWrap(true);
    parts.details->setTextInteractionFlags(Qt::TextSelectableByMouse);
    detailsLayout->addWidget(parts.details);
    detailsLayout->addStretch(1);
    // Set after the panel's layout is filled, so the scroll area knows the panel's height from the
    // start.
    detailsScroll->setWidget(detailsPanel);
    auto* findingButtons = new QHBoxLayout;
    paneLayout->addLayout(findingButtons);
    // The finding buttons sit under the scroll area, not inside it, so they stay visible while
    // long details scroll.
    AddButtons(findingButtons, kFindingButtons, detailsPane, parts);
    parts.status = new QLabel(detailsPane);
    parts.status->setObjectName(QStringLiteral("状态消息"));
    parts.status->setTextFormat(Qt::PlainText);
    // Like the summary, a long status message must not widen the window.
    parts.status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    paneLayout->addWidget(parts.status);

    auto* sourcePanel = new QWidget(splitter);
    auto* sourceLayout = new QVBoxLayout(sourcePanel);
    sourceLayout->setContentsMargins(0, 0, 0, 0);
    // The path on a line of its own, cut at its start: the file's name stays.
    parts.sourceTitle = new ElidedLabel(sourcePanel);
    parts.sourceTitle->setObjectName(QStringLiteral("源文件名"));
    sourceLayout->addWidget(parts.sourceTitle);
    parts.source = new SourceView(sourcePanel);
    parts.source->setObjectName(QStringLiteral("源文本"));
    parts.source->setFont(SourceFont());
    sourceLayout->addWidget(parts.source, 1);
    parts.legend = BuildLegend(sourcePanel);
    sourceLayout->addWidget(parts.legend);

    // The table has most of the room (a dozen rows at the default size): it
    // is where the work is; the source below shows the selected finding's
    // neighbourhood, and the splitter gives it more when wanted.
    splitter->setStretchFactor(0, 5);
    splitter->setStretchFactor(1, 0);
    splitter->setStretchFactor(2, 3);
    splitter->setSizes({440, 140, 200});
    return parts;
}

// Column 0 gets a left-eliding delegate so the end of a path, the file's name, stays visible; the
// delegate is parented to the table and goes with it.
void ConfigureFindingsColumns(QTableView* table) {
    for (const ColumnWidth& column : kColumnWidths) table->setColumnWidth(column.column, column.width);
    table->setItemDelegateForColumn(0, new ElideDelegate(Qt::ElideLeft, table));
}

std::vector<RowLevel> LevelFilterChoice(int index) {
    // An index outside the table, such as -1 from an empty combo box, gives the empty list, which
    // means every level.
    if (index < 0 || index >= static_cast<int>(std::size(kLevelChoices))) return {};
    return kLevelChoices[index].levels;
}

// Only local files are kept; other URLs in a drop are skipped, and null data or data without URLs
// gives an empty list.
QStringList LocalPaths(const QMimeData* data) {
    QStringList paths;
    if (!data || !data->hasUrls()) return paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) paths << url.toLocalFile();
    return paths;
}

QString SummaryText(const dedecms::ReportTotals& counts, const CheckProgress& progress, bool running, bool cancelled,
                    double seconds) {
    // While running, the total is shown only once the file search has counted it; before that only
    // the search is reported.
    if (running) {
        if (!progress.totalKnown) return QStringLiteral("正在查找模板文件…");
        return QStringLiteral("正在检查：%1 / %2 个文件").arg(progress.done).arg(progress.total);
    }
    // The prompt appears only when nothing was checked, nothing was cancelled and no folder came
    // up empty, so opening an empty folder still gets its note below.
    if (counts.files == 0 && counts.unreadable == 0 && progress.emptyRoots.empty() && !cancelled)
        return QStringLiteral("打开模板文件或文件夹，或把它们拖到这个窗口里");
    // The command line's sentence, without the counts by code: the table shows those.
    QString text = cancelled ? QStringLiteral("已取消：检查了 %1 / %2 个文件：").arg(progress.done).arg(progress.total) +
                                   ToQString(dedecms::SummaryCounts(counts))
                             : ToQString(dedecms::SummarySentence(counts, false));
    // Two decimals: 1.234 seconds is shown as 1.23.
    text += QStringLiteral("，用时 %1 秒").arg(seconds, 0, 'f', 2);
    for (const std::string& root : progress.emptyRoots)
        text += QStringLiteral("（%1 里没有 .htm、.html 或 .tpl 文件）").arg(PathFromText(root));
    return text;
}

QString SourceTitle(const QString& shownPath, const LoadedSource& source) {
    if (!source.problem.isEmpty()) return shownPath + QStringLiteral(" — ") + source.problem;
    // Any encoding other than UTF-8 is named GBK (GB18030); a load problem replaces both the
    // encoding and the line count.
    const QString encoding = source.encoding == text::Encoding::Utf8 ? QStringLiteral("UTF-8")
                                                                         : QStringLiteral("GBK（GB18030）");
    // For example "a/b.htm — UTF-8，120 行".
    return QStringLiteral("%1 — %2，%3 行").arg(shownPath, encoding).arg(source.lines);
}

// Line and column come from the finding's start; the hint line is added only when it is nonempty,
// and the check line only when the row has check information.
QString FindingDetails(const FindingRow& finding) {
    QStringList lines;
    lines << QStringLiteral("%1 %2，第 %3 行，第 %4 列")
                 .arg(LevelWord(finding.severity), finding.code)
                 .arg(finding.begin.line)
                 .arg(finding.begin.column);
    lines << finding.message;
    if (!finding.hint.isEmpty()) lines << QStringLiteral("提示：") + finding.hint;
    if (const dedecms::CheckInfo* check = finding.check) {
        lines << QStringLiteral("%1 查的是：%2（说明与例子见 docs/checks.md#%3）")
                     .arg(finding.code, ToQString(check->summary), ToQString(check->anchor));
    }
    return lines.join(u'\n');
}

// Empty without check information. The anchor and code are HTML-escaped because the label shows
// rich text.
QString CheckDocLink(const FindingRow& finding) {
    if (!finding.check) return {};
    return QStringLiteral("<a href=\"checks.md#%1\">打开 %2 的说明与例子（checks.md）</a>")
        .arg(ToQString(finding.check->anchor).toHtmlEscaped(), finding.code.toHtmlEscaped());
}

// The full text also goes to the tooltip, so the part cut off the left stays readable; update
// repaints with the new text.
void ElidedLabel::setText(const QString& text) {
    text_ = text;
    setToolTip(text);
    update();
}

// A width hint of 0 means no path can widen the layout; the height is one line of the font plus 4.
QSize ElidedLabel::sizeHint() const { return {0, fontMetrics().height() + 4}; }
QSize ElidedLabel::minimumSizeHint() const { return sizeHint(); }

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect area = contentsRect();
    // The cut is recomputed from the current width at every paint, so resizing shows more or less
    // of the path's start.
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, fontMetrics().elidedText(text_, Qt::ElideLeft, area.width()));
}

}  // namespace zentaro
