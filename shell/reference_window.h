// The window "标签大全": every tag DedeCMS knows, grouped by the pages where
// it works and searchable; for the selected tag its meaning, its attributes
// with a control to fill each value, and for a block tag its inner text and
// the [field:] names it can use. The tag composed from what is filled in is
// checked and rendered as the user types and can be written into the main
// window's output box (also with Ctrl+Enter) or copied. What is filled in for each tag is
// kept while other tags are shown. It opens beside the main window, does not
// block it and closes with it.
//
// Control names (objectName), which tests use to find the parts: the window
// "标签大全"; the search field "标签搜索" and the tag list "标签列表"; the
// tag's name "标签名称", alias line "别名说明", meaning "标签说明" and pages
// "适用页面"; the attribute table "属性表" (a scroll area around the grid
// "属性表格", whose value controls are named "属性值_NAME", check boxes
// "属性值_NAME_LETTER"); the inner-text panel "内层区" with the editor
// "内层文字" and the field list "字段列表"; the composed tag "组合标签", its
// findings "检查结果"; the buttons "写入输出框" and "复制"; what the composed
// tag makes, "组合预览" (its controls named in piece_preview.h).
#pragma once

#include <QWidget>

#include <functional>
#include <string_view>

namespace zentaro {

namespace dedecms {
struct TagInfo;
}

// Writes a text into the main window's output box, replacing what it held.
using WriteToOutput = std::function<void(std::string_view text)>;

class ReferenceWindow : public QWidget {
public:
    // A top-level window that belongs to `mainWindow` (closed with it).
    ReferenceWindow(QWidget* mainWindow, WriteToOutput write);
    ~ReferenceWindow() override;

    // Shows `tag` on the right, as a selection in the list does: with the
    // values filled in for it before, else empty.
    void ShowTag(const dedecms::TagInfo& tag);

private:
    class Impl;
    Impl* impl_;
};

// The reference window of `mainWindow`: made on first use (with `write`),
// shown, raised and activated, centred when it opens.
ReferenceWindow* ShowReferenceWindow(QWidget* mainWindow, WriteToOutput write);

}  // namespace zentaro
