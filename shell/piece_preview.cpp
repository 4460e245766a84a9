/*
 * Renders a piece of template text on the preview site and shows it in a page view and an HTML
 * source view, with a status line above them. A text change (Watch, ShowPiece) or a place change
 * (SetPlace, the kind box, the number field, all through PlacePicked) bumps generation_ in
 * Changed. RenderLatest then either renders at once on the GUI thread or hands copies of the text,
 * place and generation to a one-thread pool. A background result comes back queued to Rendered,
 * which drops it when a newer generation exists and renders again. Show keeps the result with its
 * generation, fills both views and emits resultShown.
 */
#include "piece_preview.h"

#include "preview_site.h"
#include "qt_text.h"
#include "site_page_browser.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <utility>

namespace zentaro {
namespace {

using dedecms::render::PiecePage;

// Up to this size, and while its renders take no longer than this, a piece
// is rendered on the GUI thread (most pieces the box holds take well under
// a millisecond on the sample site); else in the background.
constexpr std::size_t kRenderOnGuiThreadBytes = 16 * 1024;
// Compared with lastRender_, the time the previous render took, since the next one's cost is not
// known before it runs.
constexpr std::chrono::nanoseconds kRenderOnGuiThreadTime = std::chrono::milliseconds(2);

// Returns the timer already running, so each render site can hold it in a const.
QElapsedTimer StartedClock() {
    QElapsedTimer clock;
    clock.start();
    return clock;
}

using dedecms::render::PieceResult;

// One entry per page kind; kind_'s items are added in kKinds' order, so a combo index is an index
// here.
struct KindChoice {
    PiecePage page;
    const char* words;
    const char* number;  // what the number picks; null: none
};
constexpr KindChoice kKinds[] = {
    {PiecePage::Home, "首页", nullptr},
    {PiecePage::List, "列表页", "栏目"},
    {PiecePage::Article, "文章页", "文档"},
};

// Turns Unicode paragraph and line separators into newlines, so the renderer sees only '\n' line
// breaks.
std::string BoxText(const QPlainTextEdit* box) {
    QString raw = box->toPlainText();
    raw.replace(QChar::ParagraphSeparator, u'\n');
    raw.replace(QChar::LineSeparator, u'\n');
    return ToUtf8(raw);
}

// Empty text gives an empty status, which Show hides; a failed outcome shows only the renderer's
// message; of several notes only the first is shown.
QString StatusOf(const std::string& text, const dedecms::render::PiecePlace& place, const PieceResult& result) {
    if (text.empty()) return {};
    if (result.outcome != PieceResult::Outcome::Rendered) return ToQString(result.message);
    const QString where = ToQString(dedecms::render::PlaceInWords(place));
    QString status = result.html.empty() ? QStringLiteral("在%1上什么也不输出").arg(where)
                                         : QStringLiteral("在%1上的结果（示例站点的数据）").arg(where);
    if (!result.notes.empty()) status += QStringLiteral("；注意：") + ToQString(result.notes.front().message);
    return status;
}

}  // namespace

PiecePreview::PiecePreview(QWidget* parent) : QWidget(parent) {
    // One thread, so the pool never runs two renders at once, as renderRunning_ assumes.
    background_.setMaxThreadCount(1);

    kind_ = new QComboBox(this);
    kind_->setObjectName(QStringLiteral("预览页面类型"));
    kind_->setAccessibleName(QStringLiteral("页面类型"));
    kind_->setToolTip(QStringLiteral("这段文字放在哪种页面上预览"));
    for (const KindChoice& kind : kKinds) kind_->addItem(QString::fromUtf8(kind.words));
    numberLabel_ = new QLabel(this);
    number_ = new QLineEdit(this);
    number_->setObjectName(QStringLiteral("预览编号"));
    number_->setValidator(new QIntValidator(1, 99'999'999, number_));
    // Wide enough for ten '0' digits plus 12 pixels, which holds the validator's eight-digit
    // maximum.
    number_->setMaximumWidth(number_->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 10 + 12);
    number_->setAccessibleName(QStringLiteral("编号"));
    numberLabel_->setBuddy(number_);

    views_ = new QStackedWidget(this);
    page_ = new SitePageBrowser(views_);
    page_->setObjectName(QStringLiteral("预览页面"));
    page_->setAccessibleName(QStringLiteral("预览页面"));
    source_ = new QPlainTextEdit(views_);
    source_->setObjectName(QStringLiteral("预览源码"));
    source_->setAccessibleName(QStringLiteral("预览源码"));
    source_->setReadOnly(true);
    source_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    source_->setWordWrapMode(QTextOption::WrapAnywhere);  // long runs without spaces lay out fast
    views_->addWidget(page_);
    views_->addWidget(source_);
    view_ = new QComboBox(this);
    view_->setObjectName(QStringLiteral("预览方式"));
    view_->setAccessibleName(QStringLiteral("预览方式"));
    view_->setToolTip(QStringLiteral("看页面的样子，或看 DedeCMS 输出的 HTML"));
    view_->addItems({QStringLiteral("页面"), QStringLiteral("HTML 源码")});
    // Index 0 is the page and 1 the source, the order in which the stack received them.
    connect(view_, &QComboBox::currentIndexChanged, views_, &QStackedWidget::setCurrentIndex);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("预览说明"));
    status_->setWordWrap(true);
    // Renderer messages that contain tags are shown as typed, not as markup.
    status_->setTextFormat(Qt::PlainText);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* pick = new QHBoxLayout;
    auto* kindLabel = new QLabel(QStringLiteral("预览页面"), this);
    kindLabel->setBuddy(kind_);
    pick->addWidget(kindLabel);
    pick->addWidget(kind_);
    pick->addWidget(numberLabel_);
    pick->addWidget(number_);
    pick->addStretch(1);
    pick->addWidget(view_);
    layout->addLayout(pick);
    layout->addWidget(status_);
    layout->addWidget(views_, 1);

    // In the order they stand: the picks above, then what is shown.
    QWidget::setTabOrder(kind_, number_);
    QWidget::setTabOrder(number_, view_);
    QWidget::setTabOrder(view_, page_);
    QWidget::setTabOrder(page_, source_);

    connect(kind_, &QComboBox::currentIndexChanged, this, [this] { PlacePicked(); });
    connect(number_, &QLineEdit::textChanged, this, [this](const QString& text) {
        bool number = false;
        const int value = text.toInt(&number);
        // PlacePicked sets this field with its signals blocked, so only the user's typing reaches
        // here.
        if (!number || value < 1) return;  // still being typed: the last number stays
        (place_.page == PiecePage::Article ? articleDocument_ : listChannel_) = value;
        PlacePicked();
    });
    // generation_ is still 0 here, so PlacePicked does not return early and the first render is
    // queued; lastRender_ starts at an hour, so it goes to the background.
    PlacePicked();
}

PiecePreview::~PiecePreview() = default;

void PiecePreview::Watch(QPlainTextEdit* box) {
    // Only one box drives the preview: the old box's connection is dropped before the new one is
    // made.
    disconnect(watching_);
    box_ = box;
    if (!box) return;
    watching_ = connect(box, &QPlainTextEdit::textChanged, this, [this] { ShowPiece(BoxText(box_)); });
    ShowPiece(BoxText(box));
}

void PiecePreview::ShowPiece(std::string text) {
    text_ = std::move(text);
    Changed();
}

void PiecePreview::SetPlace(const dedecms::render::PiecePlace& place) {
    int index = 0;
    while (index + 1 < static_cast<int>(std::size(kKinds)) && kKinds[index].page != place.page) ++index;
    if (place.page == PiecePage::List) listChannel_ = place.id;
    if (place.page == PiecePage::Article) articleDocument_ = place.id;
    // Keeps the kind box's signal from calling PlacePicked as well, so it runs once, below.
    const QSignalBlocker quietKind(kind_);
    kind_->setCurrentIndex(index);
    PlacePicked();
}

// The controls say which page; the number is the channel's or the
// document's, each kept while the other kind is picked.
void PiecePreview::PlacePicked() {
    // A combo with no current item reports -1; it is clamped to the first kind.
    const KindChoice& kind = kKinds[std::max(0, kind_->currentIndex())];
    dedecms::render::PiecePlace place{kind.page, 0};
    if (kind.page == PiecePage::List) place.id = listChannel_;
    if (kind.page == PiecePage::Article) place.id = articleDocument_;
    numberLabel_->setVisible(kind.number != nullptr);
    number_->setVisible(kind.number != nullptr);
    if (kind.number) {
        const QString what = QString::fromUtf8(kind.number);
        numberLabel_->setText(what);
        number_->setAccessibleName(what + QStringLiteral("编号"));
        const QSignalBlocker quietNumber(number_);
        if (number_->text() != QString::number(place.id)) number_->setText(QString::number(place.id));
    }
    // Re-picking the same page and number renders nothing; the generation_ check lets the very
    // first call through.
    if (place == place_ && generation_ != 0) return;
    place_ = place;
    Changed();
}

void PiecePreview::Changed() {
    ++generation_;
    // While a render runs, only the generation moves; Rendered sees the mismatch and starts the
    // newest one.
    if (!renderRunning_) RenderLatest();  // else it renders the latest when it ends
}

void PiecePreview::RenderLatest() {
    // A short piece whose renders have been quick is shown in the same frame
    // as the keystroke; handing it to a thread and back would cost more than
    // the render on a busy machine.
    if (text_.size() <= kRenderOnGuiThreadBytes && lastRender_ <= kRenderOnGuiThreadTime && PreviewSiteIsOpen()) {
        const QElapsedTimer clock = StartedClock();
        PieceResult result = text_.empty() ? PieceResult{} : RenderOnPreviewSite(text_, place_);
        // A render of, say, 5 ms sends the next one to the background; a quick background render
        // sets this back and lets later ones run here again.
        lastRender_ = std::chrono::nanoseconds(clock.nsecsElapsed());
        Show(generation_, std::move(result));
        return;
    }
    StartRender();
}

void PiecePreview::StartRender() {
    renderRunning_ = true;
    // Everything is captured by value, so the GUI can change text_ and place_ while the render
    // runs.
    background_.start([this, generation = generation_, text = text_, place = place_] {
        const QElapsedTimer clock = StartedClock();
        PieceResult result = text.empty() ? PieceResult{} : RenderOnPreviewSite(text, place);
        const std::chrono::nanoseconds took(clock.nsecsElapsed());
        // Queued with this as context, so the result is handled on the GUI thread.
        QMetaObject::invokeMethod(
            this,
            [this, generation, took, result = std::move(result)]() mutable {
                lastRender_ = took;
                Rendered(generation, std::move(result));
            },
            Qt::QueuedConnection);
    });
}

void PiecePreview::Rendered(quint64 generation, PieceResult result) {
    // Cleared before RenderLatest, so it may start the next background render.
    renderRunning_ = false;
    if (generation != generation_) {  // the text or the place changed meanwhile: only the latest counts
        RenderLatest();
        return;
    }
    Show(generation, std::move(result));
}

void PiecePreview::Show(quint64 generation, PieceResult result) {
    shown_ = std::move(result);
    // IsUpToDate compares this with generation_; it holds only while no later change came in.
    shownGeneration_ = generation;
    const QString html = ToQString(shown_.html);
    page_->setHtml(html);
    source_->setPlainText(html);
    // text_ and place_ belong to the shown generation here: both callers reach Show only when the
    // generations match.
    const QString status = StatusOf(text_, place_, shown_);
    status_->setText(status);
    status_->setVisible(!status.isEmpty());
    page_->setAccessibleDescription(status);
    emit resultShown();
}

}  // namespace zentaro
