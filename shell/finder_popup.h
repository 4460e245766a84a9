// The finder: Ctrl+F opens a small panel over the main window; what is typed
// lists the matching entries and composers of all pages, and Enter or a click
// brings the chosen control's page to the front, gives the focus to the
// control (for a composer, to the field its recipe reads, which the user
// fills before pressing it) and outlines it for a moment. Keyboard alone does it all; Esc closes only
// the panel.
#pragma once

#include "finder.h"

#include <QFrame>
#include <QPointer>

#include <vector>

class QLabel;
class QLineEdit;
class QTabWidget;
class QTreeView;

namespace zentaro {

class FinderResults;

inline constexpr int kFinderHighlightMs = 1500;

class FinderPopup : public QFrame {
public:
    // A hidden child of `window`; `notebook` holds the catalogue's pages in
    // catalogue order, each control's widget named after it.
    FinderPopup(const TagCatalogue& catalogue, QTabWidget* notebook, QWidget* window);

    // Shows the panel over its window with the focus in its field, the last
    // query kept and selected.
    void Open();
    // Hides the panel and gives the focus back to where it was.
    void Close();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Search(const QString& query);
    void MoveCurrent(int key);
    void Choose(int row);
    void CloseWhenFocusLeaves(QWidget* now);
    void PlaceOverWindow();

    ControlFinder finder_;
    QTabWidget* notebook_;
    QLineEdit* field_;
    QTreeView* list_;
    QLabel* status_;
    FinderResults* results_;
    QPointer<QWidget> focusBefore_;
    QPointer<QWidget> highlight_;
};

// Binds Ctrl+F in `window` to open its finder, made at the first press.
void InstallFinder(const TagCatalogue& catalogue, QWidget* window, QTabWidget* notebook);

}  // namespace zentaro
