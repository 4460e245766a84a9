// The main window: menu bar, output panel (box, its live check, copy, clear)
// and the notebook of catalogue pages. Every action starts as a click here.
#pragma once

#include "field_registry.h"
#include "notebook_builder.h"
#include "qt_output.h"
#include "small_windows.h"

#include <QMainWindow>

#include <memory>

class QPlainTextEdit;
class QScrollArea;

namespace zentaro {

class CheckIndicator;

inline constexpr QSize kMainWindowOuterSize{668, 633};

class MainWindow : public QMainWindow, private CatalogueActions {
public:
    explicit MainWindow(QWidget* parent = nullptr);

    void CopyClicked();
    void ClearClicked();
    void OpenInfoWindow(InfoWindowId id);
    void OpenCheckWindow();
    // "标签大全", whose composed tags are written into the box.
    void OpenReferenceWindow();
    // "输出框预览": what the box's text makes, rendered as it changes.
    void OpenBoxPreview();
    // The check window, checking what the box holds now.
    void CheckBoxText();

private:
    void EntryClicked(const TagEntry& entry) override;
    void ComposerClicked(const TagComposer& composer) override;
    void PickerLinkClicked(PickerId picker) override;
    void DemoLinkClicked(DemoId demo) override;

    void BuildMenuBar();
    void BuildOutputPanel(QWidget* client);
    // The page at least as large as at the window's full size, while the
    // screen leaves the window smaller.
    void KeepDesignedLayout();

    QScrollArea* scroll_ = nullptr;
    QSize designedClient_;
    FieldRegistry fields_;
    QPlainTextEdit* outputEdit_ = nullptr;
    std::unique_ptr<PlainTextOutputBox> output_;
    CheckIndicator* checkIndicator_ = nullptr;
    SystemClipboard clipboard_;
};

}  // namespace zentaro
