#include "main_window.h"

#include "box_preview_window.h"
#include "check_indicator.h"
#include "check_window.h"
#include "click_first.h"
#include "finder_popup.h"
#include "group_frame.h"
#include "maker.h"
#include "open_modal.h"
#include "pictures.h"
#include "qt_text.h"
#include "reference_window.h"
#include "sub_window.h"
#include "theme.h"
#include "window_frame.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>

#include <variant>

namespace zentaro {
namespace {

enum class Tool : unsigned char { CheckTemplates, TagReference, BoxPreview };

// What a menu item does: nothing (the item is there but does nothing), open
// a Help window, or start a tool.
using MenuCommand = std::variant<std::monostate, InfoWindowId, Tool>;

struct MenuItem {
    std::string_view menu;
    std::string_view item;
    MenuCommand command;
    std::string_view shortcut = {};  // QKeySequence's portable text, e.g. "Ctrl+Shift+T"
};

constexpr MenuItem kMenuItems[] = {
    {"官方论坛", "一起交流", std::monostate{}},
    {"Velmora任务", "上传赚钱", std::monostate{}},
    {"Velmora任务", "我要仿站", std::monostate{}},
    {"Velmora任务", "我要接单", std::monostate{}},
    {"帮助", "关于软件", InfoWindowId::About},
    {"帮助", "版权声明", InfoWindowId::Notice},
    {"帮助", "广告赞助", std::monostate{}},
    {"帮助", "反馈意见", InfoWindowId::Feedback},
    {"工具", "检查模板…", Tool::CheckTemplates, "Ctrl+Shift+T"},
    {"工具", "标签大全…", Tool::TagReference, "F1"},
    {"工具", "预览输出框…", Tool::BoxPreview, "F2"},
};

// A button whose face is a picture of its words; falls back to the words.
QPushButton* PictureButton(std::string_view words, std::string_view picture, QWidget* parent) {
    auto* button = new ClickFirst<QPushButton>(parent);
    const QPixmap face = LoadPicture(picture);
    if (face.isNull()) {
        button->setText(ToQString(words));
    } else {
        button->setIcon(face);
        button->setIconSize(face.size());
    }
    button->setAccessibleName(ToQString(words));
    button->setToolTip(ToQString(words));
    return button;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    // The window exists: apply the font and skin before any child is made,
    // so that each child is polished once, in its final look, when first shown.
    UseDefaultGuiFont();
    ApplySkin(kStartupSkin);
    setWindowTitle(ToQString(kMainWindowTitle));
    MakeFixedFrame(this, kMainWindowOuterSize, [this](QSize client) {
        designedClient_ = client;
        KeepDesignedLayout();
    });

    BuildMenuBar();
    // The page keeps its designed size; where the screen has less room than
    // the window was made for, the window is smaller and the page scrolls.
    // With room enough the scroll area shows neither frame nor scroll bars.
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("主窗口滚动"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(scroll_);
    auto* client = new QWidget(scroll_);
    client->setObjectName(QStringLiteral("主窗口内容"));
    scroll_->setWidget(client);
    KeepDesignedLayout();
    BuildOutputPanel(client);

    auto* notebookFrame = new GroupFrame(client);
    notebookFrame->setObjectName(QStringLiteral("分组框3"));
    notebookFrame->setGeometry(11, 112, 653, 568);
    Notebook* notebook = BuildNotebook(Catalogue(), *this, fields_, notebookFrame);
    notebook->setObjectName(QStringLiteral("选择夹1"));
    notebook->setGeometry(1, 11, 679, 461);
    InstallFinder(Catalogue(), this, notebook);  // Ctrl+F

    // Esc closes the window, and with it the program, wherever the focus is.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void MainWindow::BuildMenuBar() {
    QMenu* current = nullptr;
    for (const MenuItem& item : kMenuItems) {
        if (!current || current->title() != ToQString(item.menu)) current = menuBar()->addMenu(ToQString(item.menu));
        QAction* action = current->addAction(ToQString(item.item));
        if (!item.shortcut.empty()) action->setShortcut(QKeySequence(ToQString(item.shortcut), QKeySequence::PortableText));
        if (const auto* id = std::get_if<InfoWindowId>(&item.command)) {
            connect(action, &QAction::triggered, this, [this, id = *id] { OpenInfoWindow(id); });
        } else if (const auto* tool = std::get_if<Tool>(&item.command)) {
            switch (*tool) {
                case Tool::CheckTemplates:
                    connect(action, &QAction::triggered, this, &MainWindow::OpenCheckWindow);
                    break;
                case Tool::TagReference:
                    connect(action, &QAction::triggered, this, &MainWindow::OpenReferenceWindow);
                    break;
                case Tool::BoxPreview:
                    connect(action, &QAction::triggered, this, &MainWindow::OpenBoxPreview);
                    break;
            }
        }
    }
}

void MainWindow::BuildOutputPanel(QWidget* client) {
    auto* panel = new GroupFrame(client);
    panel->setObjectName(QStringLiteral("分组框2"));
    panel->setGeometry(8, 6, 648, 104);

    auto* label = new QLabel(QStringLiteral("显示标签"), panel);
    label->setObjectName(QStringLiteral("标签1"));
    label->setGeometry(40, 40, 80, 24);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    outputEdit_ = new QPlainTextEdit(panel);
    outputEdit_->setObjectName(QStringLiteral("编辑框1"));
    outputEdit_->setGeometry(104, 9, 376, 88);
    outputEdit_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Wrapping at word boundaries lays out a long run without spaces in
    // quadratic time (minutes for 1 MiB); tags are code, so break anywhere.
    outputEdit_->setWordWrapMode(QTextOption::WrapAnywhere);
    outputEdit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outputEdit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    outputEdit_->setTabChangesFocus(true);
    // Tags are mostly plain ASCII, which needs no complex shaping; skipping it
    // where the text allows makes laying out a long text several times faster.
    QFont boxFont = outputEdit_->font();
    boxFont.setStyleStrategy(QFont::PreferNoShaping);
    outputEdit_->setFont(boxFont);
    // The selection shows only while the box has the focus.
    QPalette palette = outputEdit_->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Inactive, QPalette::Base));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Inactive, QPalette::Text));
    outputEdit_->setPalette(palette);
    label->setBuddy(outputEdit_);
    output_ = std::make_unique<PlainTextOutputBox>(outputEdit_);

    QPushButton* copy = PictureButton("标签复制", "copy_button.png", panel);
    copy->setObjectName(QStringLiteral("按钮1"));
    copy->setGeometry(517, 14, 112, 34);
    connect(copy, &QPushButton::clicked, this, &MainWindow::CopyClicked);

    QPushButton* clear = PictureButton("标签复位", "clear_button.png", panel);
    clear->setObjectName(QStringLiteral("标签复位"));
    clear->setGeometry(516, 59, 112, 34);
    connect(clear, &QPushButton::clicked, this, &MainWindow::ClearClicked);

    // The box's live check, under the label and left of the box. Made after
    // the buttons, so that Tab reaches it after them.
    checkIndicator_ = new CheckIndicator(panel);
    checkIndicator_->setObjectName(QStringLiteral("检查标记"));
    checkIndicator_->setGeometry(40, 66, 60, 22);
    checkIndicator_->Watch(outputEdit_);
    connect(checkIndicator_, &QAbstractButton::clicked, this, &MainWindow::CheckBoxText);
}

void MainWindow::KeepDesignedLayout() {
    if (!scroll_) return;
    if (!designedClient_.isValid()) {
        scroll_->widget()->setMinimumSize(0, 0);  // the window's full size: the page fills it exactly
        return;
    }
    const int menu = menuBar()->hasHeightForWidth() ? menuBar()->heightForWidth(designedClient_.width())
                                                    : menuBar()->sizeHint().height();
    scroll_->widget()->setMinimumSize(designedClient_ - QSize(0, menu));
}

void MainWindow::CopyClicked() { CopyOutput(*output_, clipboard_); }

void MainWindow::ClearClicked() { ClearOutput(*output_); }

void MainWindow::EntryClicked(const TagEntry& entry) { WriteOutput(*output_, entry.text); }

void MainWindow::ComposerClicked(const TagComposer& composer) {
    WriteOutput(*output_, ComposeText(composer.recipe, fields_));
}

void MainWindow::PickerLinkClicked(PickerId picker) {
    OpenModal(BuildSubWindow(Picker(picker), [this](std::string_view field, std::string_view value) {
        fields_.SetFieldText(field, value);
    }));
}

void MainWindow::DemoLinkClicked(DemoId demo) { OpenModal(BuildSubWindow(Demo(demo))); }

void MainWindow::OpenInfoWindow(InfoWindowId id) { OpenModal(BuildSubWindow(InfoWindow(id))); }

void MainWindow::OpenCheckWindow() { ShowCheckWindow(this); }

// The reference writes into the box as a click on a catalogue entry does.
void MainWindow::OpenReferenceWindow() {
    ShowReferenceWindow(this, [this](std::string_view text) { WriteOutput(*output_, text); });
}

void MainWindow::OpenBoxPreview() { ShowBoxPreviewWindow(this, outputEdit_); }

// The box's fixes, made in the check window, change the box's text only.
void MainWindow::CheckBoxText() {
    PieceHolder box{[this] { return output_->Text(); }, [this](std::string_view text) { output_->ReplaceText(text); }};
    ShowCheckWindow(this)->OpenText(ToQString(output_->Text()), QStringLiteral("输出框"), std::move(box));
}

}  // namespace zentaro
