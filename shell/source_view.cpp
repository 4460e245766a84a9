#include "source_view.h"

#include "background_threads.h"
#include "source_document.h"

#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QThread>


#include <algorithm>

namespace zentaro {

class SourceView::LineNumbers : public QWidget {
public:
    explicit LineNumbers(SourceView* view) : QWidget(view), view_(view) {}
    QSize sizeHint() const override { return {view_->LineNumberWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent* event) override { view_->PaintLineNumbers(event); }

private:
    SourceView* view_;
};

SourceView::SourceView(QWidget* parent) : QPlainTextEdit(parent), lineNumbers_(new LineNumbers(this)) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setUndoRedoEnabled(false);
    // Scroll bars always there, and room for five-digit line numbers: a new
    // document then leaves the text's width alone, and the view does not lay
    // the whole text out again for a new width.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Dropped files are for the window, which opens them.
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { FitLineNumbers(); });
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        if (dy != 0) lineNumbers_->scroll(0, dy);
        else lineNumbers_->update(0, rect.y(), lineNumbers_->width(), rect.height());
    });
    FitLineNumbers();
}

SourceView::~SourceView() {
    // The edit must not be left showing a document that goes first.
    if (shown_) QPlainTextEdit::setDocument(nullptr);
}

void SourceView::ShowDocument(std::unique_ptr<QTextDocument> document) {
    ClearHighlight();
    if (!document) {
        document = std::make_unique<QTextDocument>();
        document->setDefaultFont(font());
    }
    if (!document->thread()) document->moveToThread(thread());  // made on another thread, handed over
    // The view's layout (LoadSource gives one): laid out as far as shown, when shown.
    if (!qobject_cast<QPlainTextDocumentLayout*>(document->documentLayout()))
        document->setDocumentLayout(new QPlainTextDocumentLayout(document.get()));
    setDocument(document.get());
    std::swap(shown_, document);
    FitLineNumbers();
    // The one shown before is freed on a background thread: freeing a large
    // text takes tens of milliseconds. Nothing refers to it any more, and
    // without a thread of its own no event can reach it while it goes.
    if (document) {
        QTextDocument* old = document.release();
        old->moveToThread(nullptr);
        RunInBackground([old] { delete old; });
    }
}

void SourceView::HighlightRange(int from, int to) {
    QTextDocument* doc = document();
    const int last = std::max(0, doc->characterCount() - 1);  // the closing paragraph break is not text
    from = std::clamp(from, 0, last);
    to = std::clamp(to, from, last);
    if (to == from) to = std::min(from + 1, last);

    // The range underlined (its frame is painted in paintEvent); no fill,
    // so that the shading of the engine's reading shows through.
    QTextEdit::ExtraSelection range;
    range.cursor = QTextCursor(doc);
    range.cursor.setPosition(from);
    range.cursor.setPosition(to, QTextCursor::KeepAnchor);
    range.format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    range.format.setUnderlineColor(QColor::fromRgb(kFindingOutline));
    setExtraSelections({range});
    markFrom_ = from;
    markTo_ = to;
    markedLine_ = doc->findBlock(from).blockNumber();
    viewport()->update();
    lineNumbers_->update();

    QTextCursor at(doc);
    at.setPosition(from);
    setTextCursor(at);
    centerCursor();
}

void SourceView::ClearHighlight() {
    setExtraSelections({});
    markedLine_ = -1;
    viewport()->update();
    lineNumbers_->update();
}

void SourceView::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    if (markedLine_ < 0) return;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The current line: a thin frame across the view.
    const QTextBlock block = document()->findBlockByNumber(markedLine_);
    if (block.isValid()) {
        const QRectF line = blockBoundingGeometry(block).translated(contentOffset());
        painter.setPen(QPen(QColor::fromRgb(kCurrentLineMark), 1, Qt::DotLine));
        painter.drawRect(QRectF(0.5, line.top() + 0.5, viewport()->width() - 1.0, line.height() - 1.0));
    }
    // The finding: a frame around its text on each line it covers.
    QTextCursor cursor(document());
    painter.setPen(QPen(QColor::fromRgb(kFindingOutline), 2));
    int at = markFrom_;
    while (at < markTo_) {
        cursor.setPosition(at);
        const QTextBlock current = cursor.block();
        const int lineEnd = std::min(markTo_, current.position() + current.length() - 1);
        const QRect first = cursorRect(cursor);
        cursor.setPosition(std::max(at, lineEnd));
        const QRect last = cursorRect(cursor);
        const int right = lineEnd > at ? last.left() : first.left() + fontMetrics().horizontalAdvance(QLatin1Char(' '));
        painter.drawRect(QRect(QPoint(first.left() - 1, first.top()), QPoint(right + 1, first.bottom())));
        if (!current.next().isValid() || current.next().position() > markTo_) break;
        at = current.next().position();
    }
}

int SourceView::LineNumberWidth() const {
    const int digits = static_cast<int>(QString::number(std::max(1, blockCount())).size());
    return 10 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(5, digits);
}

void SourceView::FitLineNumbers() {
    setViewportMargins(LineNumberWidth(), 0, 0, 0);
    const QRect area = contentsRect();
    lineNumbers_->setGeometry(area.left(), area.top(), LineNumberWidth(), area.height());
}

void SourceView::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    FitLineNumbers();
}

void SourceView::PaintLineNumbers(QPaintEvent* event) {
    QPainter painter(lineNumbers_);
    painter.fillRect(event->rect(), palette().color(QPalette::AlternateBase));
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.setFont(font());
    const int width = lineNumbers_->width() - 5;
    const int height = fontMetrics().height();
    QTextBlock block = firstVisibleBlock();
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    while (block.isValid() && top <= event->rect().bottom()) {
        const int bottom = top + qRound(blockBoundingRect(block).height());
        if (block.isVisible() && bottom >= event->rect().top()) {
            if (block.blockNumber() == markedLine_) {
                // The finding's line: a bar at the edge and its number in bold.
                painter.fillRect(0, top, 4, bottom - top, QColor::fromRgb(kCurrentLineMark));
                QFont bold = font();
                bold.setBold(true);
                painter.setFont(bold);
                painter.setPen(QColor::fromRgb(kCurrentLineMark));
                painter.drawText(0, top, width, height, Qt::AlignRight, QString::number(block.blockNumber() + 1));
                painter.setFont(font());
                painter.setPen(palette().color(QPalette::PlaceholderText));
            } else {
                painter.drawText(0, top, width, height, Qt::AlignRight, QString::number(block.blockNumber() + 1));
            }
        }
        block = block.next();
        top = bottom;
    }
}

}  // namespace zentaro
