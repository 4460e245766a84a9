#include "check_indicator.h"

#include "background_threads.h"
#include "qt_text.h"

#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QStyleOptionFocusRect>
#include <QTextDocument>

#include <utility>

namespace zentaro {
namespace {

// Up to this many characters the check runs on the GUI thread, right after
// the change (about 0.15 ms for 16 KiB of template text), and the mark is up
// to date in the same frame as the box. Longer texts (the box takes field
// texts of several MiB) are checked in the background, at most one check at
// a time, so that typing stays fluent: the GUI thread only copies the text.
constexpr int kCheckOnGuiThreadChars = 16 * 1024;

// Above this count the mark shows "999+".
constexpr int kMaxShownCount = 999;

struct LevelLook {
    CheckLevel level;
    QRgb mark;      // the disc
    QRgb count;     // the number beside it: darker, to read well on the skin's pale surface
    const char* description;  // for screen readers; {} stands for the count
};

// In the tones of skin 13 (pale blue-grey surfaces, soft accents).
constexpr LevelLook kLooks[] = {
    {CheckLevel::Empty, 0, 0, ""},
    {CheckLevel::Clean, 0x2f9a5c, 0x1f7444, "无问题"},
    {CheckLevel::Warnings, 0xdb9a1f, 0x8f5f07, "{} 个问题"},
    {CheckLevel::Errors, 0xd3453a, 0xa82a22, "{} 个问题"},
};

const LevelLook& LookOf(CheckLevel level) {
    for (const LevelLook& look : kLooks)
        if (look.level == level) return look;
    return kLooks[0];
}

constexpr qreal kDisc = 14;  // the mark's diameter, in device-independent pixels

// The box's text as the output rules see it: line breaks as LF, the
// non-breaking spaces kept (as PlainTextOutputBox::Text gives it).
std::string Utf8WithLfBreaks(QString raw) {
    raw.replace(QChar::ParagraphSeparator, u'\n');
    raw.replace(QChar::LineSeparator, u'\n');
    return ToUtf8(raw);
}

QString CountText(int count) {
    return count > kMaxShownCount ? QStringLiteral("%1+").arg(kMaxShownCount) : QString::number(count);
}

// Rich text, each line escaped: messages quote template text, which may look
// like markup ("<li>") and must show as written. Each finding's hint, fix
// and suggestions follow it, as zentaro-check prints them.
QString ToolTipOf(const CheckSummary& summary) {
    if (summary.level == CheckLevel::Empty) return {};
    if (summary.level == CheckLevel::Clean) return QStringLiteral("无问题");
    QStringList lines;
    for (const ListedFinding& finding : summary.findings) {
        lines << ToQString(finding.line).toHtmlEscaped();
        // Under its finding, set in: what to do about it.
        for (const std::string& note : finding.notes)
            lines << QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;") + ToQString(note).toHtmlEscaped();
    }
    const int unlisted = summary.count - static_cast<int>(summary.findings.size());
    if (unlisted > 0) lines << QStringLiteral("……另有 %1 个问题").arg(unlisted);
    lines << QStringLiteral("<i>单击打开“模板检查”查看详情</i>");
    return QStringLiteral("<qt>") + lines.join(QStringLiteral("<br>")) + QStringLiteral("</qt>");
}

void DrawGlyph(QPainter& painter, CheckLevel level, const QRectF& disc) {
    // Coordinates on a 14 x 14 disc, scaled with it.
    const auto at = [&](qreal x, qreal y) { return disc.topLeft() + QPointF(x, y) * (disc.width() / kDisc); };
    QPen pen(Qt::white, 1.8 * disc.width() / kDisc, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    switch (level) {
        case CheckLevel::Clean: {
            QPainterPath tick(at(3.8, 7.2));
            tick.lineTo(at(6.1, 9.6));
            tick.lineTo(at(10.4, 4.6));
            painter.drawPath(tick);
            break;
        }
        case CheckLevel::Warnings:
            painter.drawLine(at(7, 3.6), at(7, 8.0));
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawEllipse(at(7, 10.5), 1.1 * disc.width() / kDisc, 1.1 * disc.width() / kDisc);
            break;
        case CheckLevel::Errors:
            painter.drawLine(at(4.6, 4.6), at(9.4, 9.4));
            painter.drawLine(at(9.4, 4.6), at(4.6, 9.4));
            break;
        case CheckLevel::Empty:
            break;
    }
}

}  // namespace

CheckIndicator::CheckIndicator(QWidget* parent) : QAbstractButton(parent) {
    setAccessibleName(QStringLiteral("检查结果"));
    // Reached with Tab and pressed with Space; a pointer click leaves the
    // keyboard focus where the user was typing.
    setFocusPolicy(Qt::TabFocus);
    setEnabled(false);  // nothing to open while the box is empty
    background_.setMaxThreadCount(1);
    // A zero timer fires once the posted events, the repaints among them,
    // have been handled.
    afterRepaint_.setSingleShot(true);
    afterRepaint_.setInterval(0);
    connect(&afterRepaint_, &QTimer::timeout, this, &CheckIndicator::StartBackgroundCheck);
}

CheckIndicator::~CheckIndicator() = default;

void CheckIndicator::Watch(QPlainTextEdit* box) {
    disconnect(watching_);
    box_ = box;
    if (!box) {
        ++generation_;  // a check still running was for the old box
        return;
    }
    watching_ = connect(box, &QPlainTextEdit::textChanged, this, &CheckIndicator::TextChanged);
    TextChanged();
}

QSize CheckIndicator::sizeHint() const {
    return {qRound(kDisc) + 6 + fontMetrics().horizontalAdvance(CountText(kMaxShownCount + 1)), qRound(kDisc) + 6};
}

// Called for every change, also within a click's write: it only queues the
// check. The queued call runs before the window's next repaint (Qt posts
// repaints at a lower priority), and once for a burst of changes.
void CheckIndicator::TextChanged() {
    ++generation_;
    if (checkQueued_) return;
    checkQueued_ = true;
    QMetaObject::invokeMethod(this, &CheckIndicator::CheckLatest, Qt::QueuedConnection);
}

void CheckIndicator::CheckLatest() {
    checkQueued_ = false;
    if (!box_ || shownGeneration_ == generation_) return;
    const QTextDocument* document = box_->document();
    const int chars = document->characterCount() - 1;  // without the closing paragraph break
    if (chars <= 0) {
        Show(generation_, {});
    } else if (chars <= kCheckOnGuiThreadChars) {
        Show(generation_, SummarizeFragment(Utf8WithLfBreaks(document->toRawText())));
    } else if (!checkRunning_) {  // else: checked when the running check ends
        checkRunning_ = true;
        afterRepaint_.start();
    }
}

void CheckIndicator::StartBackgroundCheck() {
    if (!box_ || shownGeneration_ == generation_) {  // stopped watching, or a short text was shown meanwhile
        checkRunning_ = false;
        return;
    }
    const quint64 generation = generation_;
    // Only the copy of the text is made here; converting and checking it are
    // the background thread's.
    background_.start([this, generation, raw = box_->document()->toRawText()] {
        LowerThisThreadsPriority();  // typing in the box comes first
        CheckSummary summary = SummarizeFragment(Utf8WithLfBreaks(raw));
        QMetaObject::invokeMethod(
            this, [this, generation, summary = std::move(summary)] { CheckedInBackground(generation, summary); },
            Qt::QueuedConnection);
    });
}

void CheckIndicator::CheckedInBackground(quint64 generation, CheckSummary summary) {
    checkRunning_ = false;
    if (generation == generation_) Show(generation, std::move(summary));
    else if (box_ && shownGeneration_ != generation_) CheckLatest();  // the text changed meanwhile: its result is stale
}

void CheckIndicator::Show(quint64 generation, CheckSummary summary) {
    shownGeneration_ = generation;
    const bool same = summary.level == shown_.level && summary.count == shown_.count && summary.findings == shown_.findings;
    if (!same) {
        shown_ = std::move(summary);
        const LevelLook& look = LookOf(shown_.level);
        setAccessibleDescription(
            QString::fromUtf8(look.description).replace(QStringLiteral("{}"), QString::number(shown_.count)));
        setToolTip(ToolTipOf(shown_));
        const bool clickable = shown_.level != CheckLevel::Empty;
        setEnabled(clickable);
        if (clickable) setCursor(Qt::PointingHandCursor);
        else unsetCursor();
        update();
    }
    emit resultShown();
}

void CheckIndicator::paintEvent(QPaintEvent*) {
    if (shown_.level == CheckLevel::Empty) return;
    const LevelLook& look = LookOf(shown_.level);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF disc(1, (height() - kDisc) / 2, kDisc, kDisc);
    painter.setPen(Qt::NoPen);
    const QColor mark = QColor::fromRgb(look.mark);
    painter.setBrush(isDown() ? mark.darker(115) : mark);
    painter.drawEllipse(disc);
    DrawGlyph(painter, shown_.level, disc);

    QRect drawn = disc.toAlignedRect();
    if (shown_.level != CheckLevel::Clean) {
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(QColor::fromRgb(look.count));
        const QRect textRect(drawn.right() + 4, 0, width() - drawn.right() - 4, height());
        QRect bounds;
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, CountText(shown_.count), &bounds);
        drawn |= bounds;
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = drawn.adjusted(-1, -1, 2, 1) & rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

}  // namespace zentaro
