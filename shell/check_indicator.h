// The live check of the output box: a small mark that tells, while the user
// clicks and types, whether the box's text is a sound piece of template.
// Nothing for an empty box; green for a clean text; amber (warnings only) or
// red (an error) with the number of findings, listed in its tooltip. A click
// on it is the owner's to handle (the main window opens "模板检查").
#pragma once

#include "fragment_summary.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>


namespace zentaro {

class CheckIndicator : public QAbstractButton {
    Q_OBJECT

public:
    explicit CheckIndicator(QWidget* parent = nullptr);
    ~CheckIndicator() override;

    // Follows the text of `box` from now on, starting with the text it holds;
    // null stops following (the mark keeps what it shows).
    void Watch(QPlainTextEdit* box);

    // What the mark shows now, and whether that is the result for the box's
    // latest text (false while a check is queued or running).
    const CheckSummary& Shown() const { return shown_; }
    bool IsUpToDate() const { return box_ && shownGeneration_ == generation_; }

    QSize sizeHint() const override;

signals:
    // The mark shows the result for the box's latest text (also when the
    // result is the same as before).
    void resultShown();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void TextChanged();
    void CheckLatest();
    void StartBackgroundCheck();
    void CheckedInBackground(quint64 generation, CheckSummary summary);
    void Show(quint64 generation, CheckSummary summary);

    QPointer<QPlainTextEdit> box_;
    QMetaObject::Connection watching_;
    quint64 generation_ = 0;       // counts the changes of the box's text
    quint64 shownGeneration_ = 0;  // the change whose result the mark shows
    bool checkQueued_ = false;
    bool checkRunning_ = false;    // in the background (or about to be); at most one at a time
    CheckSummary shown_;
    // Starts a background check once the window has repainted, so that the
    // copy of a long text does not delay showing it.
    QTimer afterRepaint_;
    // Last, so that it goes first: its destructor waits for a running check,
    // whose result is posted to this object and dropped with it.
    QThreadPool background_;
};

}  // namespace zentaro
