/*
 * Builds the reference window's controls and turns dedecms reference data into the texts they
 * show. BuildReferenceWindowParts creates every widget under the window, with BuildListSide,
 * BuildTagSide and BuildInnerPanel each building one region, and returns pointers to the live
 * controls in ReferenceWindowParts for the window's own code to wire up. Each tag row of the list
 * keeps the address of its TagInfo under kTagRole; TagItem writes it and TagOfItem reads it back.
 * ListGroups and ListMatches clear and refill the same tree, so items from an earlier fill must
 * not be kept. ShortMeaning, MatchText, PagesText, FindingText and PieceFindingLines build the
 * strings shown for tags, search matches and check findings.
 */
#include "reference_window_parts.h"

#include "check_results.h"
#include "piece_preview.h"
#include "dedecms/pipeline/piece_check.h"
#include "dedecms/report/report.h"
#include "qt_text.h"
#include "tool_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zentaro {
namespace {

// Besides the first window size, this height and width seed the splitters' starting sizes below.
inline constexpr QSize kDefaultSize{1040, 860};  // narrowed and lowered to the screen's room
inline constexpr QSize kMinimumSize{680, 480};
constexpr int kNameColumnWidth = 130;
constexpr int kListWidth = 260;
constexpr int kMinimumTableHeight = 120;
constexpr int kMinimumInnerHeight = 80;
constexpr int kInnerHeight = 130;
constexpr int kComposedHeight = 110;
constexpr int kPreviewHeight = 120;
// The role under which each tag item stores its TagInfo address; Qt::UserRole is the first role
// free for application data.
constexpr int kTagRole = Qt::UserRole;
// A shortened meaning is at most this many characters, counting the closing ellipsis.
constexpr qsizetype kShortMeaningChars = 24;


QLabel* InfoLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromUtf8(name));
    // Plain text, so a meaning containing < or & is shown as written instead of being read as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::NoFocus);  // read by screen readers through the tag list's selection
    return label;
}

// A label above a control, naming it for screen readers too.
QLabel* Caption(const char* words, QWidget* buddy, QWidget* parent) {
    auto* caption = new QLabel(QString::fromUtf8(words), parent);
    caption->setBuddy(buddy);
    // Drops the mnemonic marker, so "&Name" would be read aloud as "Name".
    buddy->setAccessibleName(QString(QString::fromUtf8(words)).remove(u'&'));
    return caption;
}

QPlainTextEdit* TextBox(const char* name, QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromUtf8(name));
    // Without this, Tab would be typed into the box and keyboard users could not leave it.
    box->setTabChangesFocus(true);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setWordWrapMode(QTextOption::WrapAnywhere);  // tags are code: break anywhere
    return box;
}

QWidget* BuildListSide(ReferenceWindowParts& parts, QWidget* parent) {
    auto* side = new QWidget(parent);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    parts.search = new QLineEdit(side);
    parts.search->setObjectName(QStringLiteral("标签搜索"));
    parts.search->setPlaceholderText(QStringLiteral("搜索：标签名、别名、属性名或说明里的词"));
    parts.search->setClearButtonEnabled(true);
    parts.search->setAccessibleName(QStringLiteral("搜索标签"));
    layout->addWidget(parts.search);
    parts.tags = new QTreeWidget(side);
    parts.tags->setObjectName(QStringLiteral("标签列表"));
    parts.tags->setAccessibleName(QStringLiteral("标签列表"));
    parts.tags->setColumnCount(2);
    parts.tags->setHeaderLabels({QStringLiteral("标签"), QStringLiteral("作用")});
    parts.tags->header()->setStretchLastSection(true);
    parts.tags->setColumnWidth(0, kNameColumnWidth);
    parts.tags->setSelectionMode(QAbstractItemView::SingleSelection);
    parts.tags->setUniformRowHeights(true);
    parts.tags->setRootIsDecorated(true);
    layout->addWidget(parts.tags, 1);
    return side;
}

QWidget* BuildInnerPanel(ReferenceWindowParts& parts, QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("内层区"));
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* innerColumn = new QVBoxLayout;
    parts.inner = TextBox("内层文字", panel);
    innerColumn->addWidget(Caption("内层文字（每条记录的样板）", parts.inner, panel));
    innerColumn->addWidget(parts.inner, 1);
    layout->addLayout(innerColumn, 3);
    auto* fieldColumn = new QVBoxLayout;
    parts.fields = new QListWidget(panel);
    parts.fields->setObjectName(QStringLiteral("字段列表"));
    parts.fields->setToolTip(QStringLiteral("双击或按回车，把 [field:名称/] 插入内层文字的光标处"));
    fieldColumn->addWidget(Caption("字段（双击插入）", parts.fields, panel));
    fieldColumn->addWidget(parts.fields, 1);
    layout->addLayout(fieldColumn, 2);
    return panel;
}

QWidget* BuildTagSide(ReferenceWindowParts& parts, QWidget* parent) {
    auto* side = new QWidget(parent);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    parts.name = InfoLabel("标签名称", side);
    QFont big = parts.name->font();
    big.setBold(true);
    // pixelSize() is -1 for a font set in points, and then the name gets a fixed 18 px; a 12 px
    // font becomes 18 px too.
    big.setPixelSize(big.pixelSize() > 0 ? big.pixelSize() + 6 : 18);
    parts.name->setFont(big);
    layout->addWidget(parts.name);
    parts.aliasOf = InfoLabel("别名说明", side);
    layout->addWidget(parts.aliasOf);
    parts.meaning = InfoLabel("标签说明", side);
    layout->addWidget(parts.meaning);
    parts.pages = InfoLabel("适用页面", side);
    layout->addWidget(parts.pages);

    // The attribute table over the inner text, the splitter between them
    // giving the table most of the room; the user may move it.
    auto* split = new QSplitter(Qt::Vertical, side);
    split->setObjectName(QStringLiteral("属性与内层分隔"));
    // Neither part can be dragged down to nothing, so the table and the inner text always stay
    // reachable.
    split->setChildrenCollapsible(false);
    parts.attributes = new QScrollArea(split);
    parts.attributes->setObjectName(QStringLiteral("属性表"));
    parts.attributes->setAccessibleName(QStringLiteral("属性表"));
    parts.attributes->setWidgetResizable(true);
    parts.attributes->setFocusPolicy(Qt::NoFocus);  // Tab goes to the value controls inside
    parts.attributes->setMinimumHeight(kMinimumTableHeight);
    split->addWidget(parts.attributes);
    // Hidden for single tags: the attributes take its room.
    parts.innerPanel = BuildInnerPanel(parts, split);
    parts.innerPanel->setMinimumHeight(kMinimumInnerHeight);
    split->addWidget(parts.innerPanel);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    // The splitter scales these sizes to its real height, so the table gets about 860/(860+130) of
    // it, roughly 87 %.
    split->setSizes({kDefaultSize.height(), kInnerHeight});  // a few lines of inner text; the table the rest
    layout->addWidget(split, 1);
    return side;
}

}  // namespace

ReferenceWindowParts BuildReferenceWindowParts(QWidget* window) {
    ReferenceWindowParts parts;
    window->setObjectName(QStringLiteral("标签大全"));
    window->setWindowTitle(QStringLiteral("标签大全"));
    window->resize(kDefaultSize);
    window->setMinimumSize(kMinimumSize);

    // The list and the tag side by side over the composed tag; both
    // splitters let the user give the attribute table more room.
    auto* layout = new QVBoxLayout(window);
    // Its children, in order, are the list-and-tag split (0), the composed panel (1) and the
    // preview (2); the stretch factors below go by these indices, so a child put in front would
    // shift them.
    auto* rows = new QSplitter(Qt::Vertical, window);
    rows->setObjectName(QStringLiteral("上下分隔"));
    rows->setChildrenCollapsible(false);
    auto* split = new QSplitter(Qt::Horizontal, rows);
    split->setObjectName(QStringLiteral("左右分隔"));
    split->setChildrenCollapsible(false);
    split->addWidget(BuildListSide(parts, split));
    split->addWidget(BuildTagSide(parts, split));
    // A window narrowed to the screen's room narrows the tag, not the list:
    // a list cut to a third of its width hid the tags' meanings.
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    // With the default width: 260 px for the list and 780 px for the tag.
    split->setSizes({kListWidth, kDefaultSize.width() - kListWidth});
    rows->addWidget(split);
    layout->addWidget(rows, 1);

    auto* bottomPanel = new QWidget(rows);
    bottomPanel->setObjectName(QStringLiteral("组合区"));
    rows->addWidget(bottomPanel);
    rows->setStretchFactor(0, 1);
    rows->setStretchFactor(1, 0);
    auto* bottom = new QHBoxLayout(bottomPanel);
    bottom->setContentsMargins(0, 0, 0, 0);
    auto* composedColumn = new QVBoxLayout;
    parts.composed = TextBox("组合标签", bottomPanel);
    parts.composed->setReadOnly(true);
    parts.composed->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Room for three lines of the composed tag plus 12 px for the frame and margins.
    parts.composed->setMinimumHeight(parts.composed->fontMetrics().lineSpacing() * 3 + 12);
    composedColumn->addWidget(Caption("组合出的标签", parts.composed, bottomPanel));
    composedColumn->addWidget(parts.composed);
    bottom->addLayout(composedColumn, 3);
    auto* findingsColumn = new QVBoxLayout;
    parts.findings = new QListWidget(bottomPanel);
    parts.findings->setObjectName(QStringLiteral("检查结果"));
    // The same minimum as the composed tag, so both columns keep one height.
    parts.findings->setMinimumHeight(parts.composed->minimumHeight());
    parts.findings->setWordWrap(true);
    findingsColumn->addWidget(Caption("检查结果", parts.findings, bottomPanel));
    findingsColumn->addWidget(parts.findings);
    bottom->addLayout(findingsColumn, 2);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    parts.write = ToolButton("写入输出框", "写入输出框", "用组合出的标签替换主窗口输出框里的文字（Ctrl+Enter）", bottomPanel);
    parts.copy = ToolButton("复制", "复制", "把组合出的标签复制到剪贴板（换行为 CR LF）", bottomPanel);
    buttons->addWidget(parts.write);
    buttons->addWidget(parts.copy);
    bottom->addLayout(buttons);
    // Under it, what the composed tag makes on the sample site.
    parts.preview = new PiecePreview(rows);
    parts.preview->setObjectName(QStringLiteral("组合预览"));
    parts.preview->setAccessibleName(QStringLiteral("组合出的标签的结果"));
    rows->addWidget(parts.preview);
    rows->setStretchFactor(2, 0);
    // With the default height: 630 px for the list and tag, 110 px for the composed tag and 120 px
    // for the preview.
    rows->setSizes({kDefaultSize.height() - kComposedHeight - kPreviewHeight, kComposedHeight, kPreviewHeight});
    return parts;
}

const dedecms::TagInfo* TagOfItem(const QTreeWidgetItem* item) {
    // Headings and the no-match note carry no kTagRole data; an empty QVariant converts to 0, so
    // they also come back null.
    if (!item) return nullptr;
    // Turns the integer written by TagItem back into the pointer.
    return reinterpret_cast<const dedecms::TagInfo*>(item->data(0, kTagRole).value<quintptr>());
}

namespace {

QTreeWidgetItem* TagItem(const dedecms::TagInfo& tag, const QString& second) {
    auto* item = new QTreeWidgetItem({ToQString(tag.name), second});
    // Only the address is kept, so the TagInfo must outlive the item.
    item->setData(0, kTagRole, QVariant::fromValue(reinterpret_cast<quintptr>(&tag)));
    item->setToolTip(1, ToQString(tag.meaning));
    return item;
}

}  // namespace

void ListGroups(QTreeWidget* tags) {
    // clear() deletes every item, so a pointer to an item from an earlier fill is left dangling.
    tags->clear();
    QList<QTreeWidgetItem*> headings;
    for (const dedecms::ReferenceGroup& group : dedecms::ReferenceGroups()) {
        // A heading reads as the group's title followed by "· N 个标签", N being its number of tags.
        auto* heading = new QTreeWidgetItem({QStringLiteral("%1 · %2 个标签").arg(ToQString(group.title)).arg(group.tags.size())});
        // Screen readers get the bare title, without the count.
        heading->setData(0, Qt::AccessibleTextRole, ToQString(group.title));
        // Without ItemIsSelectable a heading can never become the selection, so only tag rows show
        // a tag.
        heading->setFlags(Qt::ItemIsEnabled);  // a heading, not a tag to show
        QFont bold = tags->font();
        bold.setBold(true);
        heading->setFont(0, bold);
        for (const dedecms::TagInfo* tag : group.tags) heading->addChild(TagItem(*tag, ShortMeaning(tag->meaning)));
        headings << heading;
    }
    tags->addTopLevelItems(headings);
    // Spanning only takes effect once an item sits in a tree view, which is why this comes after
    // addTopLevelItems.
    for (QTreeWidgetItem* heading : headings) heading->setFirstColumnSpanned(true);  // long titles
    tags->expandAll();
}

void ListMatches(QTreeWidget* tags, std::span<const dedecms::TagMatch> matches) {
    tags->clear();
    QList<QTreeWidgetItem*> items;
    for (const dedecms::TagMatch& match : matches) {
        // A match with no tag gets no row.
        if (!match.tag) continue;
        items << TagItem(*match.tag, MatchText(match) + QStringLiteral(" · ") + ShortMeaning(match.tag->meaning));
    }
    if (items.isEmpty()) {
        auto* note = new QTreeWidgetItem({QStringLiteral("没有匹配的标签")});
        // No flags at all: the note can't be selected or focused, and TagOfItem gives null for it.
        note->setFlags(Qt::NoItemFlags);
        items << note;
    }
    tags->addTopLevelItems(items);
}

QString ShortMeaning(std::string_view meaning) {
    QString text = ToQString(meaning);
    // Up to the first clause's end, or an aside in brackets.
    static const QString kEnds = QStringLiteral("。，；：（(,;");
    // If no mark is found the whole text is kept, and then only the length limit below applies.
    qsizetype end = text.size();
    for (QChar mark : kEnds) {
        const qsizetype at = text.indexOf(mark);
        // The earliest mark wins; a mark at index 0 is skipped, so a meaning that opens with a
        // bracket is not cut to nothing.
        if (at > 0 && at < end) end = at;
    }
    text = text.left(end).trimmed();
    // A 30-character clause becomes its first 23 characters plus "…", 24 in all.
    if (text.size() > kShortMeaningChars) text = text.left(kShortMeaningChars - 1) + QStringLiteral("…");
    return text;
}

QString MatchText(const dedecms::TagMatch& match) {
    switch (match.by) {
        case dedecms::TagMatch::By::Name: return QStringLiteral("名称");
        case dedecms::TagMatch::By::Alias: return QStringLiteral("别名 ") + ToQString(match.what);
        case dedecms::TagMatch::By::Attribute: return QStringLiteral("属性 ") + ToQString(match.what);
        case dedecms::TagMatch::By::Meaning: return QStringLiteral("说明");
    }
    // Reached only for a value outside the four enumerators, which then gets an empty string.
    return {};
}

QString PagesText(const dedecms::TagInfo& tag) {
    // Two lines, the pages and then the way the tag is written, joined by a newline; the
    // word-wrapping label shows both.
    return QStringLiteral("适用于：%1\n写法：%2")
        .arg(QString::fromStdString(dedecms::PagesInWords(tag.pages)), ToQString(dedecms::FormInWords(tag.form)));
}

QString FindingText(const dedecms::Finding& finding) {
    // The level word, the check's code and the message, in that order and separated by single
    // spaces.
    return QStringLiteral("%1 %2 %3").arg(LevelWord(dedecms::SeverityOf(finding)), ToQString(finding.check->code),
                                          ToQString(finding.message));
}

QStringList PieceFindingLines(const std::string& piece) {
    QStringList lines;
    // Each finding becomes one list entry, even when its notes make that entry span several lines.
    for (const dedecms::Finding& finding : dedecms::CheckPiece(piece)) {
        // Its hint under it ("提示: 是否想写 row？"), as zentaro-check prints it.
        QString line = FindingText(finding);
        // Every note goes on its own line under the finding, indented by two full-width spaces.
        for (const std::string& note : dedecms::FindingNotes(finding)) line += QStringLiteral("\n　　") + ToQString(note);
        lines << line;
    }
    return lines;
}

}  // namespace zentaro
