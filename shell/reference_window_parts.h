// The reference window's controls, laid out from data, and the texts it
// shows of a tag, a search match and a finding. The words of tags and
// attributes all come from dedecms (tag_reference.h, inventory.h).
#pragma once

#include "dedecms/checks/check_table.h"
#include "dedecms/reference/tag_reference.h"

#include <QString>
#include <QStringList>

#include <span>
#include <string>
#include <string_view>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace zentaro {

class PiecePreview;

struct ReferenceWindowParts {
    QLineEdit* search = nullptr;
    QTreeWidget* tags = nullptr;
    QLabel* name = nullptr;
    QLabel* aliasOf = nullptr;
    QLabel* meaning = nullptr;
    QLabel* pages = nullptr;
    QScrollArea* attributes = nullptr;  // holds the AttributeEditor of the tag shown
    QWidget* innerPanel = nullptr;      // shown for block tags only
    QPlainTextEdit* inner = nullptr;
    QListWidget* fields = nullptr;
    QPlainTextEdit* composed = nullptr;
    QListWidget* findings = nullptr;
    QPushButton* write = nullptr;
    QPushButton* copy = nullptr;
    PiecePreview* preview = nullptr;  // the composed tag rendered
};

// Lays the controls out in `window` (title, default size, layout, tab order
// of the fixed controls).
ReferenceWindowParts BuildReferenceWindowParts(QWidget* window);

// The tag an item of the list stands for (null for a heading or a note).
const dedecms::TagInfo* TagOfItem(const QTreeWidgetItem* item);

// Fills the list with every group of the reference and its tags.
void ListGroups(QTreeWidget* tags);
// Fills the list with search matches, best first (a note when there is none).
void ListMatches(QTreeWidget* tags, std::span<const dedecms::TagMatch> matches);

// A tag's meaning in a few words: its first clause.
QString ShortMeaning(std::string_view meaning);
// How a search matched: "名称", "别名 artlist", "属性 titlelen", "说明".
QString MatchText(const dedecms::TagMatch& match);
// "适用页面：…" and how the tag is written.
QString PagesText(const dedecms::TagInfo& tag);
// One line of the findings list: "错误 D004 message".
// The composed tag's findings as the window lists them, each with its hint
// and verified fix below it, as zentaro-check prints them; empty when the
// piece has none.
QStringList PieceFindingLines(const std::string& piece);
QString FindingText(const dedecms::Finding& finding);

}  // namespace zentaro
