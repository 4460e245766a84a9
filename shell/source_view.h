// The check window's read-only source view: a template's text with line
// numbers, shaded as LoadSource made it, and the selected finding's range
// highlighted and scrolled into view.
#pragma once

#include <QPlainTextEdit>

#include <memory>

class QTextDocument;

namespace zentaro {

class SourceView : public QPlainTextEdit {
public:
    explicit SourceView(QWidget* parent = nullptr);
    ~SourceView() override;

    // Shows `document` (plain text with formats, made by LoadSource), or an
    // empty view for null.
    void ShowDocument(std::unique_ptr<QTextDocument> document);

    // Highlights [from, to) of the displayed text and its line, and scrolls
    // it into view. An empty range marks the character at `from`.
    void HighlightRange(int from, int to);
    void ClearHighlight();
    // The line of the highlighted finding (0-based block number), or -1.
    int MarkedLine() const { return markedLine_; }

    int LineNumberWidth() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    class LineNumbers;
    void PaintLineNumbers(QPaintEvent* event);
    void FitLineNumbers();

    LineNumbers* lineNumbers_;
    std::unique_ptr<QTextDocument> shown_;
    int markedLine_ = -1;
    int markFrom_ = 0;
    int markTo_ = 0;
};

}  // namespace zentaro
