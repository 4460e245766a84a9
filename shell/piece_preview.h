// What a piece of template text makes: the output box's text or 标签大全's
// composed tag rendered with the sample site's data, as a page or as its HTML
// source, on the kind of page the designer picks (首页, 列表页 of a channel,
// 文章页 of a document). A piece that does not print there alone says what
// it needs instead. It follows the text as it changes: a short piece whose
// renders are quick is rendered at once, in the same frame as the keystroke;
// any other in the background, at most one at a time, and only the latest
// text's result is shown.
//
// Control names (objectName), which tests use: the page kind "预览页面类型",
// the channel or document number "预览编号", the switch between page and
// source "预览方式" (页面, HTML 源码), the page "预览页面", the
// source "预览源码", the line that says what the pane shows "预览说明"
// (read by its text).
#pragma once

#include "dedecms/render/piece_render.h"

#include <QPointer>
#include <QThreadPool>
#include <QWidget>

#include <chrono>
#include <string>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QLineEdit;
class QStackedWidget;
class QTextBrowser;

namespace zentaro {

class PiecePreview : public QWidget {
    Q_OBJECT

public:
    explicit PiecePreview(QWidget* parent = nullptr);
    ~PiecePreview() override;

    // Follows the text of `box` from now on, starting with what it holds;
    // null stops following.
    void Watch(QPlainTextEdit* box);
    // Renders `text` (UTF-8) in place of what was shown.
    void ShowPiece(std::string text);

    // The page the piece is put on; changing it renders the piece again.
    void SetPlace(const dedecms::render::PiecePlace& place);
    dedecms::render::PiecePlace Place() const { return place_; }

    // What the pane shows, and whether that is the result for the latest
    // text and place (false while a render is queued or running).
    const dedecms::render::PieceResult& Shown() const { return shown_; }
    bool IsUpToDate() const { return shownGeneration_ == generation_; }

signals:
    // The pane shows the result for the latest text and place.
    void resultShown();

private:
    void Changed();
    void RenderLatest();
    void StartRender();
    void Rendered(quint64 generation, dedecms::render::PieceResult result);
    void Show(quint64 generation, dedecms::render::PieceResult result);
    void PlacePicked();

    QComboBox* kind_ = nullptr;
    QLabel* numberLabel_ = nullptr;
    QLineEdit* number_ = nullptr;
    QComboBox* view_ = nullptr;  // page or source
    QStackedWidget* views_ = nullptr;
    QTextBrowser* page_ = nullptr;
    QPlainTextEdit* source_ = nullptr;
    QLabel* status_ = nullptr;

    QPointer<QPlainTextEdit> box_;
    QMetaObject::Connection watching_;
    std::string text_;
    dedecms::render::PiecePlace place_;
    int listChannel_ = 1, articleDocument_ = 1;  // kept while the other kinds are picked
    quint64 generation_ = 0;       // counts the changes of text and place
    quint64 shownGeneration_ = 0;  // the change whose result is shown
    bool renderRunning_ = false;   // in the background; at most one at a time
    std::chrono::nanoseconds lastRender_{std::chrono::hours(1)};  // none yet: the first goes to the background
    dedecms::render::PieceResult shown_;
    // Last, so that it goes first: its destructor waits for a running
    // render, whose result is posted to this object and dropped with it.
    QThreadPool background_;
};

}  // namespace zentaro
