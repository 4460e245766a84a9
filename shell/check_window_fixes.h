// The check window's fixes: 修复 (the selected finding's safe fix), 全部修复
// (every safe fix of the selected file, after a confirmation that lists
// them) and 撤销 (the last fix of that file put back), and the details line
// that shows the selected finding's fix and the configuration that applied.
// A file's fixes are planned off the GUI thread and written atomically; a
// piece of text's fixes change only the text it came from (the output box).
#pragma once

#include "check_results.h"
#include "check_window_parts.h"
#include "file_fixes.h"

#include <QFutureWatcher>
#include <QObject>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro {

// Where a piece of text in the window came from, for its fixes.
struct PieceHolder {
    std::function<std::string()> text;                // its text now (UTF-8)
    std::function<void(std::string_view)> replace;    // puts a fixed text in its place

    bool Holds() const { return text && replace; }
};

class CheckWindowFixes : public QObject {
public:
    struct Hooks {
        std::function<const CheckedFile*()> selectedFile;
        std::function<const FindingRow*()> selectedFinding;
        std::function<void(const std::string& path)> recheckFile;
        std::function<void(std::string text)> recheckPiece;  // the piece, now holding `text`
    };
    // `window` parents the confirmation; `parent` owns this (the window's
    // state that the hooks reach, so that they never outlive it).
    CheckWindowFixes(const CheckWindowParts& parts, Hooks hooks, QWidget* window, QObject* parent);

    void SetPieceHolder(PieceHolder holder);
    // The buttons and the details follow the selected row.
    void SelectionChanged();

private:
    struct Undo {
        std::string before;  // put back by 撤销
        std::string after;   // what the fix wrote
    };

    void FixSelected();
    void FixAll();
    void UndoLast();
    void FixPiece(const CheckedFile& piece, const FindingRow& finding);
    void PlanFinished();
    bool Confirmed(const FixPlan& plan, const CheckedFile& file);
    void Say(const QString& message);
    static std::string KeyOf(const CheckedFile& file);

    CheckWindowParts parts_;
    Hooks hooks_;
    QWidget* window_;
    PieceHolder piece_;
    QFutureWatcher<FixPlan> planning_;
    bool planningAll_ = false;
    std::map<std::string, std::vector<Undo>> undo_;  // by KeyOf, the last fix last
};

}  // namespace zentaro
