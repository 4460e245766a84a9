#include "reference_window.h"

#include "attribute_editor.h"
#include "piece_preview.h"
#include "dedecms/pipeline/piece_check.h"
#include "output.h"
#include "qt_output.h"
#include "qt_text.h"
#include "reference_window_parts.h"
#include "dedecms/report/report.h"
#include "tool_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPointer>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QTreeWidget>

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zentaro {
namespace {

constexpr int kFieldNameRole = Qt::UserRole;

bool IsBlock(const dedecms::TagInfo& tag) { return tag.form != dedecms::TagForm::Single; }

// The first item of the list that stands for a tag (or `tag` itself, when given).
QTreeWidgetItem* FirstTagItem(QTreeWidget* tags, const dedecms::TagInfo* tag = nullptr) {
    for (QTreeWidgetItemIterator it(tags); *it; ++it)
        if (const dedecms::TagInfo* itemTag = TagOfItem(*it); itemTag && (!tag || itemTag == tag)) return *it;
    return nullptr;
}

}  // namespace

class ReferenceWindow::Impl : public QObject {
public:
    Impl(ReferenceWindow* window, QWidget* mainWindow, WriteToOutput write);

    void ShowTag(const dedecms::TagInfo& tag);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Search(const QString& query);
    void EnterList();
    void InsertField(const QListWidgetItem* item);
    void Compose();
    void ShowFindings();
    void PutTabOrder();
    void KeepShownTag();
    void Write();
    void ScrollIntoView(QWidget* focused);

    // What the user filled in for a tag, kept while another one is shown:
    // its attribute table as it was left, and its inner text.
    struct Kept {
        QPointer<AttributeEditor> editor;
        QString inner;
    };

    ReferenceWindowParts parts_;
    WriteToOutput write_;
    const dedecms::TagInfo* shown_ = nullptr;
    AttributeEditor* editor_ = nullptr;
    std::unordered_map<const dedecms::TagInfo*, Kept> kept_;
    QWidget* shelf_ = nullptr;  // hidden; holds the tables of the tags not shown
    std::string composed_;
    QStringList shownFindings_;
    SystemClipboard clipboard_;
};

ReferenceWindow::Impl::Impl(ReferenceWindow* window, QWidget* mainWindow, WriteToOutput write)
    : QObject(window),
      parts_(BuildReferenceWindowParts(window)),
      write_(std::move(write)) {
    ListGroups(parts_.tags);
    parts_.innerPanel->hide();
    parts_.write->setEnabled(false);
    parts_.copy->setEnabled(false);
    parts_.name->setText(QStringLiteral("在左边选一个标签，或搜索"));

    connect(parts_.search, &QLineEdit::textChanged, this, [this](const QString& query) { Search(query); });
    connect(parts_.tags, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (const dedecms::TagInfo* tag = TagOfItem(item)) ShowTag(*tag);
    });
    // Enter on a tag (or a double click) goes on to its first value.
    connect(parts_.tags, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (!TagOfItem(item) || !editor_) return;
        if (!editor_->FocusOrder().empty()) editor_->FocusOrder().front()->setFocus(Qt::TabFocusReason);
    });
    connect(parts_.fields, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { InsertField(item); });
    connect(parts_.inner, &QPlainTextEdit::textChanged, this, [this] { Compose(); });
    connect(parts_.write, &QPushButton::clicked, this, [this] { Write(); });
    // Ctrl+Enter writes from wherever the focus is, as the button does.
    for (const QKeyCombination keys : {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(keys), window);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] { Write(); });
    }
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { ScrollIntoView(now); });
    shelf_ = new QWidget(window);
    shelf_->hide();
    connect(parts_.copy, &QPushButton::clicked, this, [this] {
        if (shown_) clipboard_.PutPlainText(WithCrLfBreaks(composed_));
    });

    // Beside the main window: its output box stays in sight.
    BehaveAsToolWindow(window, mainWindow, ToolWindowPlace::BesideMainWindow);
    parts_.search->installEventFilter(this);
    parts_.search->setFocus();
    ShowFindings();
}

bool ReferenceWindow::Impl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parts_.search && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter) {
            EnterList();
            return true;
        }
    }
    return false;
}

void ReferenceWindow::Impl::Search(const QString& query) {
    if (query.trimmed().isEmpty()) {
        ListGroups(parts_.tags);
        if (QTreeWidgetItem* item = shown_ ? FirstTagItem(parts_.tags, shown_) : nullptr) {
            parts_.tags->setCurrentItem(item);  // the tag shown: no change on the right
            parts_.tags->scrollToItem(item);
        }
        return;
    }
    const std::vector<dedecms::TagMatch> matches = dedecms::SearchTags(ToUtf8(query));
    ListMatches(parts_.tags, matches);
}

// From the search field into the list: the current tag, else the first one.
void ReferenceWindow::Impl::EnterList() {
    if (!TagOfItem(parts_.tags->currentItem())) {
        if (QTreeWidgetItem* first = FirstTagItem(parts_.tags)) parts_.tags->setCurrentItem(first);
    }
    parts_.tags->setFocus(Qt::OtherFocusReason);
}

void ReferenceWindow::Impl::ShowTag(const dedecms::TagInfo& tag) {
    if (shown_ == &tag) return;  // the same tag under another heading keeps what is filled in
    KeepShownTag();
    shown_ = &tag;
    parts_.name->setText(ToQString(tag.name));
    parts_.aliasOf->setVisible(!tag.aliasOf.empty());
    parts_.aliasOf->setText(QStringLiteral("别名：与 %1 相同，用它的属性和字段").arg(ToQString(tag.aliasOf)));
    parts_.meaning->setText(ToQString(tag.meaning));
    parts_.pages->setText(PagesText(tag));

    const bool block = IsBlock(tag);
    QString inner = block ? ToQString(dedecms::TypicalInnerText(tag)) : QString();
    if (auto kept = kept_.find(&tag); kept != kept_.end() && kept->second.editor) {
        editor_ = kept->second.editor;
        inner = kept->second.inner;
    } else {
        editor_ = new AttributeEditor(tag, [this] { Compose(); });
        editor_->setAccessibleName(QStringLiteral("%1 的属性").arg(ToQString(tag.name)));
        kept_[&tag].editor = editor_;
    }
    parts_.attributes->setWidget(editor_);
    editor_->show();
    {
        const QSignalBlocker quiet(parts_.inner);
        parts_.inner->setPlainText(inner);
    }
    parts_.fields->clear();
    if (block) {
        for (const dedecms::FieldInfo* field : dedecms::InnerFieldNames(tag)) {
            auto* item = new QListWidgetItem(ToQString(field->name) + QStringLiteral("　") + ShortMeaning(field->meaning));
            item->setData(kFieldNameRole, ToQString(field->name));
            item->setToolTip(ToQString(field->meaning));
            parts_.fields->addItem(item);
        }
    }
    parts_.innerPanel->setVisible(block);
    parts_.write->setEnabled(true);
    parts_.copy->setEnabled(true);
    PutTabOrder();
    Compose();
}

// The shown tag's table goes on the shelf with its inner text, to come back
// as it was left when the tag is shown again (until the window is destroyed).
void ReferenceWindow::Impl::KeepShownTag() {
    if (!shown_ || !editor_) return;
    kept_[shown_].inner = parts_.inner->toPlainText();
    if (QWidget* table = parts_.attributes->takeWidget()) table->setParent(shelf_);
    editor_ = nullptr;
}

void ReferenceWindow::Impl::Write() {
    if (shown_ && write_) write_(composed_);
}

// Tab to a value below the table's visible part brings it into view.
void ReferenceWindow::Impl::ScrollIntoView(QWidget* focused) {
    if (!focused || !editor_ || !editor_->isAncestorOf(focused)) return;
    // Once the table is laid out: a table just shown still grows.
    QTimer::singleShot(0, this, [this, control = QPointer<QWidget>(focused)] {
        if (control && control->hasFocus()) parts_.attributes->ensureWidgetVisible(control);
    });
}

void ReferenceWindow::Impl::InsertField(const QListWidgetItem* item) {
    if (!item) return;
    const QString name = item->data(kFieldNameRole).toString();
    parts_.inner->insertPlainText(QStringLiteral("[field:%1/]").arg(name));
}

void ReferenceWindow::Impl::Compose() {
    if (!shown_) return;
    const std::vector<std::string> values = editor_->Values();
    const std::string inner = IsBlock(*shown_) ? ToUtf8(parts_.inner->toPlainText()) : std::string();
    composed_ = dedecms::ComposeTag(*shown_, values, inner);
    parts_.composed->setPlainText(ToQString(composed_));
    parts_.preview->ShowPiece(composed_);
    ShowFindings();
}

void ReferenceWindow::Impl::ShowFindings() {
    QStringList lines;
    if (!shown_) {
        lines << QString();
    } else {
        lines = PieceFindingLines(composed_);
        if (lines.isEmpty()) lines << QStringLiteral("无问题");
    }
    if (lines == shownFindings_) return;  // most keystrokes change nothing here
    shownFindings_ = lines;
    parts_.findings->clear();
    if (shown_) parts_.findings->addItems(lines);
}

// Value controls are made after the window's fixed controls: put them
// between the tag list and the inner text, where they stand.
void ReferenceWindow::Impl::PutTabOrder() {
    QWidget* previous = parts_.tags;
    for (QWidget* control : editor_->FocusOrder()) {
        QWidget::setTabOrder(previous, control);
        previous = control;
    }
    QWidget* const rest[] = {parts_.inner, parts_.fields, parts_.composed, parts_.findings, parts_.write, parts_.copy, parts_.preview};
    for (QWidget* next : rest) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

// ---- the window ----------------------------------------------------------

ReferenceWindow::ReferenceWindow(QWidget* mainWindow, WriteToOutput write)
    : QWidget(mainWindow, Qt::Window), impl_(nullptr) {
    impl_ = new Impl(this, mainWindow, std::move(write));  // a child: deleted with the window
}

ReferenceWindow::~ReferenceWindow() = default;

void ReferenceWindow::ShowTag(const dedecms::TagInfo& tag) { impl_->ShowTag(tag); }

ReferenceWindow* ShowReferenceWindow(QWidget* mainWindow, WriteToOutput write) {
    return ShowToolWindow<ReferenceWindow>(mainWindow,
                                           [mainWindow, &write] { return new ReferenceWindow(mainWindow, std::move(write)); });
}

}  // namespace zentaro
