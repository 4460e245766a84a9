/*
 * Builds the finder panel and carries a query through to a control. Each edit of the field runs
 * the catalogue's finder, refills FinderResults and selects its first hit. Arrow and page keys
 * typed in the field move the list's current row through an event filter. Enter, a click or an
 * activation passes a row to Choose. Choose looks up the hit's widget by group frame and control
 * name on the notebook's pages, hides the panel, brings that page forward, focuses the control or
 * the field its composer reads, and lays a short-lived ChosenOutline over it. The same filter,
 * installed on the window, keeps the panel placed while the window is resized.
 */
#include "finder_popup.h"

#include "hover_text.h"
#include "plain_tool_tip.h"
#include "qt_text.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace zentaro {

// The hits of the last query, one row each: page, control, text.
class FinderResults : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Replaces every row in one reset, so views lose their selection and current index; Search
    // sets the current row again right after.
    void Show(std::vector<FinderHit> hits) {
        beginResetModel();
        hits_ = std::move(hits);
        endResetModel();
    }
    // Null for any row outside the hits, such as -1 from an invalid index or a row left from an
    // older query; data and Choose rely on this instead of checking the row themselves.
    const FinderHit* Hit(int row) const {
        return row >= 0 && row < static_cast<int>(hits_.size()) ? &hits_[static_cast<std::size_t>(row)] : nullptr;
    }

    // A flat table: only the invisible root has rows, so no hit has children.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(hits_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 3; }

    QVariant data(const QModelIndex& index, int role) const override {
        const FinderHit* hit = Hit(index.row());
        if (!hit) return {};
        if (role == Qt::DisplayRole) {
            switch (index.column()) {
                case 0: return ToQString(hit->pageCaption);
                case 1: return ToQString(hit->caption);
                // One line per row: a line break of the text shows as a mark.
                default: return ToQString(hit->shownText).replace(QStringLiteral("\r\n"), QStringLiteral(" ⏎ "));
            }
        }
        // Only the text column has a tip; it shows the whole text with its spaces made visible,
        // which the one-line, elided display hides.
        if (role == Qt::ToolTipRole && index.column() == 2)
            return PlainTextToolTip(ToQString(WithVisibleSpaces(hit->shownText)));
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        // Indexed by section, in the column order data uses: page, control, written text.
        static const QString kTitles[] = {QStringLiteral("页面"), QStringLiteral("控件"), QStringLiteral("写入的文字")};
        return section >= 0 && section < 3 ? kTitles[section] : QVariant();
    }

private:
    std::vector<FinderHit> hits_;
};

namespace {

// The largest size of the panel; PlaceOverWindow shrinks it to fit a smaller window.
constexpr QSize kPanelSize{560, 300};
constexpr QRgb kOutlineColour = 0xf08c00;  // orange: apart from the skin's blues

// A frame drawn over the chosen control for a moment. It takes no click and
// no focus, and leaves the control itself as it was.
class ChosenOutline : public QWidget {
public:
    // Around `control`, and `also` when it stands in the same frame.
    explicit ChosenOutline(QWidget* control, QWidget* also = nullptr) : QWidget(control->parentWidget()) {
        setObjectName(QStringLiteral("查找高亮"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        // The outline is a sibling of the control, so it works in their parent's coordinates;
        // `also` under another parent has geometry in other coordinates, so it is left out.
        QRect around = control->geometry();
        if (also && also->parentWidget() == control->parentWidget()) around |= also->geometry();
        // Grown by 3 pixels on each side, so a 100x24 control gets a 106x30 outline and the stroke
        // falls mostly outside the control's edge.
        setGeometry(around.adjusted(-3, -3, 3, 3));
        // Raised above its siblings, the control included, so the frame is drawn on top of it.
        raise();
        show();
        // Deletes itself after kFinderHighlightMs; FinderPopup holds it in a QPointer, which then
        // reads null.
        QTimer::singleShot(kFinderHighlightMs, this, &QObject::deleteLater);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = QColor::fromRgb(kOutlineColour);
        // An alpha of 48 out of 255 tints the control lightly and leaves its contents readable.
        fill.setAlpha(48);
        painter.setBrush(fill);
        painter.setPen(QPen(QColor::fromRgb(kOutlineColour), 2.5));
        // Inset by 1.5 so the 2.5-wide pen, centred on the path, is not clipped at the widget's
        // edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
    }
};

// Esc with any modifier, such as Shift+Esc, does not count and passes on to other handlers.
bool IsPlainEscape(const QKeyEvent* key) { return key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier; }

// The group frame may lie anywhere below the page, but the control is sought only among the
// frame's direct children, so a same-named widget nested deeper is never taken. A tab index out of
// range gives a null page, and so null.
QWidget* ControlOnPage(QTabWidget* notebook, int tab, const QString& group, const QString& control) {
    QWidget* page = notebook->widget(tab);
    QWidget* frame = page ? page->findChild<QWidget*>(group) : nullptr;
    return frame ? frame->findChild<QWidget*>(control, Qt::FindDirectChildrenOnly) : nullptr;
}

// The widget of a hit's control: in its group frame on its page, or on any
// page should the tabs ever be reordered.
QWidget* ControlWidget(QTabWidget* notebook, const FinderHit& hit, int* page) {
    const QString group = ToQString(hit.groupName), control = ToQString(hit.controlName);
    *page = hit.pageIndex;
    // The recorded page is tried first; only when the control is not there are all pages tried in
    // order, and *page is left at the one where it was found.
    if (QWidget* widget = ControlOnPage(notebook, *page, group, control)) return widget;
    for (*page = 0; *page < notebook->count(); ++*page)
        if (QWidget* widget = ControlOnPage(notebook, *page, group, control)) return widget;
    // When nothing is found, *page ends at notebook->count(), so callers check for null before
    // using the page.
    return nullptr;
}

// The field a composer's recipe reads first: beside it in its frame, or
// elsewhere on its page. Null for an entry or a field not there.
QWidget* FieldOfComposer(QWidget* page, QWidget* composer, const FinderHit& hit) {
    // An empty field name marks an entry, which reads no field.
    if (hit.fieldName.empty() || !page) return nullptr;
    const QString name = ToQString(hit.fieldName);
    // The composer's own frame first, direct children only, then the whole page, so a same-named
    // field beside the composer wins over one elsewhere.
    QWidget* field = composer->parentWidget()->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    if (!field) field = page->findChild<QWidget*>(name);
    // A hidden or disabled field could not take the focus, so null is returned and Choose focuses
    // the composer itself.
    return field && field->isVisible() && field->isEnabled() ? field : nullptr;
}

}  // namespace

FinderPopup::FinderPopup(const TagCatalogue& catalogue, QTabWidget* notebook, QWidget* window)
    : QFrame(window), finder_(catalogue), notebook_(notebook) {
    setObjectName(QStringLiteral("查找面板"));
    setFrameStyle(QFrame::NoFrame);
    setAutoFillBackground(true);
    setAccessibleName(QStringLiteral("查找标签"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);

    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("查找框"));
    field_->setAccessibleName(QStringLiteral("查找"));
    field_->setAccessibleDescription(QStringLiteral("输入按钮上的字、标签或属性名；上下键选择，回车转到，Esc 关闭"));
    field_->setPlaceholderText(QStringLiteral("按钮上的字、标签或属性名，如 arclist、titlelen、栏目名称"));
    field_->setClearButtonEnabled(true);
    layout->addWidget(field_);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("查找结果数"));
    status_->setTextFormat(Qt::PlainText);
    layout->addWidget(status_);

    results_ = new FinderResults(this);
    list_ = new QTreeView(this);
    list_->setObjectName(QStringLiteral("查找结果"));
    list_->setAccessibleName(QStringLiteral("查找结果"));
    list_->setModel(results_);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setAlternatingRowColors(true);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setTextElideMode(Qt::ElideRight);
    list_->header()->setStretchLastSection(true);
    list_->header()->setSectionsMovable(false);
    list_->setColumnWidth(0, 76);
    list_->setColumnWidth(1, 96);
    layout->addWidget(list_, 1);

    // Every edit searches at once, with no delay.
    connect(field_, &QLineEdit::textChanged, this, &FinderPopup::Search);
    connect(list_, &QAbstractItemView::activated, this, [this](const QModelIndex& index) { Choose(index.row()); });
    // A single click chooses too, not only a double click or Enter.
    connect(list_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) { Choose(index.row()); });
    // Watches the focus of the whole application, since a move away from the panel is not seen by
    // any widget of the panel.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { CloseWhenFocusLeaves(now); });
    field_->installEventFilter(this);
    list_->installEventFilter(this);
    // The field and list filters handle keys; the filter on the window only follows its resizes.
    window->installEventFilter(this);

    resize(kPanelSize);
    // Hidden until Open; InstallFinder builds it at the first Ctrl+F and opens it right away.
    hide();
}

void FinderPopup::Open() {
    QWidget* focus = QApplication::focusWidget();
    // The focus is remembered only when the panel is opened from elsewhere: a second Ctrl+F while
    // it is open keeps the widget recorded earlier.
    if (!isVisible() && focus != this && !isAncestorOf(focus)) focusBefore_ = focus;
    PlaceOverWindow();
    show();
    raise();
    // The kept query is selected, so typing replaces it while Enter still reaches its hits.
    field_->setFocus(Qt::ShortcutFocusReason);
    field_->selectAll();
}

void FinderPopup::Close() {
    if (!isVisible()) return;
    const QPointer<QWidget> back = focusBefore_;
    hide();
    // The widget may have been deleted since Open, which makes the QPointer null, or hidden; in
    // both cases the focus stays where hiding left it.
    if (back && back->isVisible()) back->setFocus(Qt::OtherFocusReason);
}

void FinderPopup::Search(const QString& query) {
    // Find receives the query as UTF-8 bytes; the model reset drops the old selection.
    results_->Show(finder_.Find(ToUtf8(query)));
    const int found = results_->rowCount();
    // A blank query clears the status whatever Find returned; otherwise the status shows the count
    // or says nothing matched.
    if (query.trimmed().isEmpty()) status_->clear();
    else if (found == 0) status_->setText(QStringLiteral("没有找到相符的按钮"));
    else status_->setText(QStringLiteral("找到 %1 个，回车转到选中的一个").arg(found));
    // The first hit is made current so that Enter straight after typing chooses it.
    if (found > 0) list_->setCurrentIndex(results_->index(0, 0));
}

void FinderPopup::MoveCurrent(int key) {
    const int rows = results_->rowCount();
    if (rows == 0) return;
    // A page is the visible rows less one, never below one: a 200-pixel viewport with 20-pixel
    // rows gives 10 - 1 = 9. Row 0's height stands for every row, as uniform heights are set.
    const int page = std::max(1, list_->viewport()->height() / std::max(1, list_->sizeHintForRow(0)) - 1);
    // With no current row, Down goes to row 0 and Up, from -2, is clamped to row 0 as well.
    int row = list_->currentIndex().isValid() ? list_->currentIndex().row() : -1;
    switch (key) {
        case Qt::Key_Up: row -= 1; break;
        case Qt::Key_Down: row += 1; break;
        case Qt::Key_PageUp: row -= page; break;
        case Qt::Key_PageDown: row += page; break;
        default: return;
    }
    // Clamped, so PageDown by 9 from row 5 of 8 lands on the last row, 7.
    list_->setCurrentIndex(results_->index(std::clamp(row, 0, rows - 1), 0));
}

void FinderPopup::Choose(int row) {
    const FinderHit* hit = results_->Hit(row);
    if (!isVisible() || !hit) return;  // a click's `activated` after its `clicked`
    int page = 0;
    QWidget* control = ControlWidget(notebook_, *hit, &page);
    // A hit whose widget is on no page leaves the panel open with a note.
    if (!control) {
        status_->setText(QStringLiteral("这个按钮不在窗口里"));
        return;
    }
    hide();
    // The page is made current before the focus moves, since a widget on a hidden tab would not
    // take the focus until shown.
    notebook_->setCurrentIndex(page);
    // A composer is pressed once its field is filled: the focus goes to the
    // field, its text selected to be typed over, and the outline takes in
    // both.
    QWidget* field = FieldOfComposer(notebook_->widget(page), control, *hit);
    if (field) {
        field->setFocus(Qt::OtherFocusReason);
        if (auto* line = qobject_cast<QLineEdit*>(field)) line->selectAll();
        else if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit()) combo->lineEdit()->selectAll();
    } else {
        control->setFocus(Qt::OtherFocusReason);
    }
    // One outline at a time: a quick second choice removes the earlier outline before its timer
    // ends it.
    if (highlight_) delete highlight_;
    highlight_ = new ChosenOutline(control, field);
}

void FinderPopup::CloseWhenFocusLeaves(QWidget* now) {
    // Only a move to another widget of the same window: a window losing the
    // activation leaves the panel as it was.
    if (isVisible() && now && now->window() == window() && now != this && !isAncestorOf(now)) hide();
}

void FinderPopup::PlaceOverWindow() {
    QWidget* window = parentWidget();
    // 6 pixels below the window's top, or below the menu bar of a main window.
    int top = 6;
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->menuWidget())
        top += main->menuWidget()->geometry().bottom();
    // An 8-pixel margin on each side: a 400-wide window gets a 384-wide panel, and any window
    // wider than 576 keeps the full 560.
    const int width = std::min(kPanelSize.width(), window->width() - 16);
    // A 300-high window without a menu gives 300 - 6 - 8 = 286.
    const int height = std::min(kPanelSize.height(), window->height() - top - 8);
    // Centred horizontally, in the parent's coordinates, since the panel is its child.
    setGeometry((window->width() - width) / 2, top, width, height);
}

void FinderPopup::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    // A border in the skin's accent: the panel floats over controls that
    // share its background.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Highlight));
    // Shrunk by one so the right and bottom edges fall inside the widget: a rectangle of width w
    // drawn with a 1-pixel pen covers w + 1 pixels.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool FinderPopup::event(QEvent* event) {
    // Esc belongs to the panel while it is open, not to the window's shortcut.
    if (event->type() == QEvent::ShortcutOverride && IsPlainEscape(static_cast<QKeyEvent*>(event))) {
        // Accepting the override makes Qt deliver Esc here as a key press instead of firing the
        // window's shortcut.
        event->accept();
        return true;
    }
    // Esc that reaches the panel itself rather than its field or list.
    if (event->type() == QEvent::KeyPress && IsPlainEscape(static_cast<QKeyEvent*>(event))) {
        Close();
        return true;
    }
    return QFrame::event(event);
}

bool FinderPopup::eventFilter(QObject* watched, QEvent* event) {
    // Events of the window: only a resize matters, and it is always passed on.
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize && isVisible()) PlaceOverWindow();
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
        case Qt::Key_Escape:
            if (key->modifiers() != Qt::NoModifier) return false;
            Close();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // With no current row Enter tries row 0; Choose returns at once when the list is
            // empty.
            Choose(list_->currentIndex().isValid() ? list_->currentIndex().row() : 0);
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // Tab keeps to the panel: field and list.
            (watched == field_ ? static_cast<QWidget*>(list_) : field_)->setFocus(Qt::TabFocusReason);
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // In the list the view's own navigation moves the current row.
            if (watched != field_) return false;
            MoveCurrent(key->key());
            return true;
        default:
            return false;
    }
}

void InstallFinder(const TagCatalogue& catalogue, QWidget* window, QTabWidget* notebook) {
    auto* find = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), window);
    // Fires whichever widget of the window has the focus.
    find->setContext(Qt::WindowShortcut);
    // Built at the first Ctrl+F: the window's start-up does not pay for it.
    QObject::connect(find, &QShortcut::activated, window,
                     [&catalogue, window, notebook, popup = QPointer<FinderPopup>()]() mutable {
                         // The panel is made once and reused; the catalogue is captured by
                         // reference, so it has to outlive the window's shortcut.
                         if (!popup) popup = new FinderPopup(catalogue, notebook, window);
                         popup->Open();
                     });
}

}  // namespace zentaro
