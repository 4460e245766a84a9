// The small windows: pickers, sample pictures and the Help windows, opened the
// way a user opens them, and the embedded pictures and theme they rely on.
#include "shell_test_support.h"

#include "pictures.h"
#include "theme.h"
#include "window_frame.h"
#include "small_windows.h"
#include "zentaro_version.h"

#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QStyle>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

using namespace zentaro;
using namespace zentaro::testing;

namespace {

// Walks every catalogue page, group and control in order and returns the name of the first
// PickerLink whose picker is `id`, the main-window control that opens that picker; it returns an
// empty view when no link names `id`.
std::string_view LinkFor(PickerId id) {
    for (const CataloguePage* page : Catalogue().pages)
        for (const TagGroup& group : page->groups)
            for (const GroupControl& control : group.controls)
                if (const auto* link = std::get_if<PickerLink>(&control); link && link->picker == id) return link->name;
    return {};
}

// Every text a user can change in the main window, by control name.
std::map<QString, QString> MainWindowTexts(const QWidget* window) {
    // Keyed by object name so that two snapshots compare with QCOMPARE as whole maps; line edits
    // without an object name are left out because they could not be told apart.
    std::map<QString, QString> texts;
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        if (!field->objectName().isEmpty()) texts[field->objectName()] = field->text();
    texts[QStringLiteral("编辑框1")] = BoxOf(window)->toPlainText();
    return texts;
}

// Searches the bar's menus in order and returns the first item whose text equals `text`, or
// nullptr when none does; each top-level action of the bar must carry a menu, since menu() is used
// without a check.
QAction* MenuItem(const QMainWindow* window, const QString& text) {
    for (QAction* menu : window->menuBar()->actions())
        for (QAction* item : menu->menu()->actions())
            if (item->text() == text) return item;
    return nullptr;
}

// A snapshot of a modal window taken inside the callback while it is open, so that every check can
// run after the click has returned.
struct ModalRecord {
    QString title;
    QSize outer;
    QPoint position;
    QList<QLabel*> labels;
    QStringList labelTexts;
    QStringList labelLooks;  // colour and font pixel height of each label
    // Left empty, like `shown`, when the window has no picture box.
    QSize pictureSize;
    QImage shown;
    // True only if the window was the active modal widget when it was recorded.
    bool modal = false;
};

ModalRecord Record(QWidget* modal) {
    ModalRecord r;
    r.title = modal->windowTitle();
    // The frame geometry includes the window decoration, which is what the outer sizes in the test
    // data describe.
    r.outer = modal->frameGeometry().size();
    r.position = modal->frameGeometry().topLeft();
    r.modal = QApplication::activeModalWidget() == modal;
    for (QLabel* label : modal->findChildren<QLabel*>()) {
        r.labelTexts << label->objectName() + "=" + label->text();
        // Polishing first makes the palette and font read below the ones the style gives the
        // label, not those it had before its first show.
        label->ensurePolished();
        // Each entry reads like "#000000 12px wrap": colour name, font pixel height, wrap mode.
        r.labelLooks << label->palette().color(QPalette::WindowText).name() + " " +
                            QString::number(QFontInfo(label->font()).pixelSize()) + "px " +
                            (label->wordWrap() ? "wrap" : "nowrap");
    }
    if (auto* box = modal->findChild<PictureView*>(QStringLiteral("图片框1"))) {
        r.pictureSize = box->picture().size();
        // grab() renders the box as it is drawn, so pixels can be compared with the picture file.
        r.shown = box->grab().toImage();
    }
    return r;
}

}  // namespace

class SubWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Each test function, and each data row, gets a fresh main window; waiting for exposure lets
    // pointer clicks through the window handle land.
    void init() {
        window_ = ShowMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() { window_.reset(); }

    // One row per picker, named by its title; the id is carried as an int and cast back in the
    // test.
    void pickerWritesOnlyItsField_data() {
        QTest::addColumn<int>("picker");
        for (PickerId id : AllPickers()) QTest::newRow(Picker(id).title.data()) << static_cast<int>(id);
    }
    void pickerWritesOnlyItsField() {
        QFETCH(int, picker);
        const PickerId id = static_cast<PickerId>(picker);
        const PickerWindow& data = Picker(id);
        // `before` is taken after this click, so whatever the click changed is part of the
        // baseline the picks are compared with.
        ClickControl(window_.get(), "导航开始标签");
        const auto before = MainWindowTexts(window_.get());

        ModalRecord record;
        bool anyMarkedAtOpening = false;
        QStringList captions;
        std::vector<std::map<QString, QString>> afterEachPick;
        bool stillOpenAfterPicks = false;
        // Everything that needs the open picker happens in the callback; the checks wait until
        // WithModal has returned.
        WithModal(window_.get(), LinkFor(id), [&](QWidget* modal) {
            record = Record(modal);
            const auto items = modal->findChildren<QRadioButton*>();
            for (QRadioButton* item : items) {
                anyMarkedAtOpening = anyMarkedAtOpening || item->isChecked();
                captions << item->text();
            }
            // Each item is picked in turn and a snapshot is taken after each pick, one snapshot
            // per radio.
            for (QRadioButton* item : items) {
                ClickRadio(item);
                afterEachPick.push_back(MainWindowTexts(window_.get()));
            }
            stillOpenAfterPicks = QApplication::activeModalWidget() == modal;
            // Escape closes the picker here; WithModal closes it itself only if it is still open.
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(record.title, ToQString(data.title));
        QCOMPARE(record.outer, QSize(data.outer.width, data.outer.height));
        // Centring is checked against the recorded outer size, which is checked against the data
        // just above.
        QCOMPARE(record.position, CentredPosition(record.outer));
        QVERIFY(record.modal);
        QVERIFY(!anyMarkedAtOpening);
        QVERIFY(stillOpenAfterPicks);

        // The PickerItem controls, in data order, must match the radios in the order findChildren
        // returned them: index i pairs a caption, an item and a snapshot.
        std::vector<const PickerItem*> items;
        for (const WindowControl& control : data.controls)
            if (const auto* item = std::get_if<PickerItem>(&control)) items.push_back(item);
        QCOMPARE(afterEachPick.size(), items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            QCOMPARE(captions[static_cast<qsizetype>(i)], ToQString(items[i]->caption));
            // Snapshot i must equal `before` with only item i's field set to item i's value.
            auto expected = before;  // the target field only, the box untouched
            expected[ToQString(items[i]->field)] = ToQString(items[i]->value);
            QCOMPARE(afterEachPick[i], expected);
        }
        QCOMPARE(MainWindowTexts(window_.get()), afterEachPick.back());  // closing writes nothing
    }

    void pickReplacesTypedTextAndReopeningShowsNoMark() {
        auto* field = Find<QLineEdit>(window_.get(), "自定属性_编辑框");
        field->setText("typed hc");
        WithModal(window_.get(), "自定属性_属性值", [&](QWidget* modal) {
            for (QRadioButton* item : modal->findChildren<QRadioButton*>())
                if (item->text() == QStringLiteral("头条 h") || item->text() == QStringLiteral("推荐 c")) ClickRadio(item);
        });
        QCOMPARE(field->text(), QStringLiteral("c"));
        // Starts true so that a picker which never opens makes the check fail.
        bool anyMarked = true;
        WithModal(window_.get(), "自定属性_属性值", [&](QWidget* modal) {
            anyMarked = false;
            for (QRadioButton* item : modal->findChildren<QRadioButton*>()) anyMarked = anyMarked || item->isChecked();
        });
        QVERIFY(!anyMarked);
        ClickControl(window_.get(), "自定属性_按钮");
        // The box text after the button, with the picked value in place.
        QCOMPARE(BoxText(window_.get()), std::string("  flag='c '"));
    }

    void escapeInAPickerWritesNothing() {
        const auto before = MainWindowTexts(window_.get());
        WithModal(window_.get(), "说明_按钮", [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(MainWindowTexts(window_.get()), before);
    }

    void pagerPickerExplainsItsRule() {
        ModalRecord record;
        WithModal(window_.get(), "说明_按钮", [&](QWidget* modal) { record = Record(modal); });
        // One label, written as its object name, '=' and its text.
        QCOMPARE(record.labelTexts, QStringList({"标签1=依次后推，输入得到*2+1个页码"}));
    }

    // Each row gives the opening button, the title, the outer frame size and the picture's own
    // size; a picture may be wider than its window, as on the software page (633 against 615).
    void demoWindowShowsItsPicture_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QSize>("picture");
        QTest::newRow("home list") << "效果演示" << "文章列表标签显示效果" << QSize(368, 289) << QSize(365, 267);
        QTest::newRow("article page") << "按钮3" << "文章列表页效果" << QSize(664, 142) << QSize(654, 117);
        QTest::newRow("software page") << "按钮4" << "软件列表页效果" << QSize(615, 134) << QSize(633, 102);
        QTest::newRow("pager") << "标题长度_效果演示" << "页码演示效果" << QSize(470, 73) << QSize(463, 48);
        QTest::newRow("search pager") << "搜索页_效果演示" << "搜索页页码演示" << QSize(672, 168) << QSize(672, 138);
    }
    void demoWindowShowsItsPicture() {
        QFETCH(QString, button);
        QFETCH(QString, title);
        QFETCH(QSize, outer);
        QFETCH(QSize, picture);
        // The baseline box text is taken after this click, so the sample windows must leave it as
        // it was.
        ClickControl(window_.get(), "单选框4");
        const std::string boxBefore = BoxText(window_.get());

        ModalRecord first;
        WithModal(window_.get(), ToUtf8(button), [&](QWidget* modal) {
            first = Record(modal);
            // Moving the window before closing lets the second opening show whether the position
            // is reset.
            modal->move(modal->pos() + QPoint(40, 30));  // moved away before closing
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        ModalRecord second;
        WithModal(window_.get(), ToUtf8(button), [&](QWidget* modal) { second = Record(modal); });

        QCOMPARE(first.title, title);
        QCOMPARE(first.outer, outer);
        QVERIFY(first.modal);
        QCOMPARE(first.pictureSize, picture);
        // The second window opens centred although the first was left 40 right and 30 down.
        QCOMPARE(second.position, CentredPosition(outer));  // centred again, wherever it was left
        QCOMPARE(BoxText(window_.get()), boxBefore);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Unscaled from the top-left corner; where the picture ends, the button face shows.
    void pictureBoxDrawsUnscaledOnTheButtonFace() {
        ModalRecord record;
        WithModal(window_.get(), "搜索页_效果演示", [&](QWidget* modal) { record = Record(modal); });
        const QImage picture = LoadPicture("demo_search_pager.png").toImage();
        // The grabbed box is 680 by 168, larger than the 672 by 138 picture drawn in it.
        QCOMPARE(record.shown.size(), QSize(680, 168));
        const QColor face = QApplication::palette().color(QPalette::Button);
        // Points inside the picture, up to its last pixel (671, 137), match the file pixel for
        // pixel, so it is drawn unscaled from the top-left corner.
        for (QPoint p : {QPoint(0, 0), QPoint(100, 20), QPoint(671, 137)})
            QCOMPARE(record.shown.pixelColor(p), picture.pixelColor(p));
        // Points below the picture, right of it and in the far corner show the palette's button
        // colour.
        for (QPoint p : {QPoint(10, 150), QPoint(676, 10), QPoint(679, 167)})
            QCOMPARE(record.shown.pixelColor(p), face);
    }

    void helpWindowsCarryTheirTexts_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("looks");
        // The About window's text as given, then the program's version in a label of its own.
        QTest::newRow("about") << "关于软件" << "关于Zentaro" << QSize(395, 243)
                               << QStringList({"标签1=   关于Zentaro是由Velmora传媒在线工作室官方独家出品的一款免费的仿站必备工具。\n"
                                               "    \n"
                                               "   欢迎大家下载和传播，让更多人感受到方便是我们的宗旨。\n"
                                               "\n"
                                               "   更多的视频教程与免费工具就在Velmora传媒，请登录我们的官方网站进行查看"
                                               "www.velmora.example",
                                               "版本标签=版本 " ZENTARO_VERSION})
                               << QStringList({"#ff0000 14px wrap", "#bfdbf5 12px nowrap"});
        // The feedback window has one label, black, 16 pixels high and wrapping.
        QTest::newRow("feedback") << "反馈意见" << "意见反馈" << QSize(421, 162)
                                  << QStringList({"标签1=\n\n     如果你有更多方法和建议，欢迎登陆官方论坛和我们进行联系！"
                                                  "也可以添加作者QQ：10000000，直接告诉我们，我们会吸取你们宝贵的建议来完善这个软件。"})
                                  << QStringList({"#000000 16px wrap"});
        // An empty label list makes the test check a word in the notice's text instead of whole
        // label texts.
        QTest::newRow("notice") << "版权声明" << "版权声明" << QSize(446, 314) << QStringList()
                                << QStringList({"#000000 12px wrap"});
    }
    void helpWindowsCarryTheirTexts() {
        QFETCH(QString, item);
        QFETCH(QString, title);
        QFETCH(QSize, outer);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, looks);
        const std::string boxBefore = BoxText(window_.get());
        // The item is triggered directly rather than clicked, so the menu itself is not part of
        // this test.
        QAction* action = MenuItem(window_.get(), item);
        QVERIFY(action);
        ModalRecord record;
        // The timer is set before trigger() because trigger() runs the window's own event loop and
        // returns only once the window has closed; the timer fires inside that loop.
        QTimer::singleShot(0, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                record = Record(modal);
                // Moved 25 left and 35 up, so that the reopened position shows whether it is
                // centred again.
                modal->move(modal->pos() - QPoint(25, 35));  // moved away before closing
                QTest::keyClick(modal, Qt::Key_Escape);
            }
        });
        action->trigger();
        QVERIFY(!QApplication::activeModalWidget());
        QPoint reopenedAt;
        // `reopenedAt` stays at (0, 0) if no modal window opens the second time, and the
        // comparison below then fails.
        QTimer::singleShot(0, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                reopenedAt = modal->frameGeometry().topLeft();
                QTest::keyClick(modal, Qt::Key_Escape);
            }
        });
        action->trigger();
        QVERIFY(!QApplication::activeModalWidget());
        // Centred again on reopening, wherever it was left.
        QCOMPARE(reopenedAt, CentredPosition(outer));
        QCOMPARE(record.title, title);
        QCOMPARE(record.outer, outer);
        QCOMPARE(record.position, CentredPosition(outer));
        QVERIFY(record.modal);
        QCOMPARE(record.labelLooks, looks);
        if (!labels.isEmpty()) QCOMPARE(record.labelTexts, labels);
        else QVERIFY(record.labelTexts.join("").contains("DedeCMS"));  // the notice names the trademark
        QCOMPARE(BoxText(window_.get()), boxBefore);
    }

    void embeddedPicturesHaveTheirSizes_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::newRow("copy") << "copy_button.png" << QSize(105, 30);
        QTest::newRow("clear") << "clear_button.png" << QSize(105, 30);
        QTest::newRow("flash") << "flash_button.png" << QSize(105, 30);
        QTest::newRow("article list") << "demo_article_list.png" << QSize(365, 267);
        QTest::newRow("article page") << "demo_article_page.png" << QSize(654, 117);
        QTest::newRow("software page") << "demo_software_page.png" << QSize(633, 102);
        QTest::newRow("pager") << "demo_pager.png" << QSize(463, 48);
        QTest::newRow("search pager") << "demo_search_pager.png" << QSize(672, 138);
        QTest::newRow("about banner") << "about_banner.png" << QSize(431, 105);
        QTest::newRow("ad banner") << "ad_banner.png" << QSize(271, 66);
    }
    void embeddedPicturesHaveTheirSizes() {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        // Each embedded picture is loaded by file name and must have the listed pixel size.
        QCOMPARE(LoadPicture(ToUtf8(file)).size(), size);
    }

    void themeIsAppliedBeforeTheFirstShow() {
        // The shown window is dropped so the next one is built after the application palette has
        // been changed.
        window_.reset();
        QApplication::setPalette(QPalette(Qt::darkRed));  // any look but the skin's
        auto window = std::make_unique<MainWindow>();
        // The checks run before the first show, so the theme must already be in place when the
        // window is constructed.
        QVERIFY(!window->isVisible());
        QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
        // The window colour comes from the theme, not from the dark red palette set above.
        QCOMPARE(window->palette().color(QPalette::Window), QColor(0xf3f6fa));
        // The output box: black text on white, blue selection while focused.
        auto* box = window->findChild<QPlainTextEdit*>(QStringLiteral("编辑框1"));
        QVERIFY(box);
        QCOMPARE(box->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
        QCOMPARE(box->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black));
        QCOMPARE(box->palette().color(QPalette::Active, QPalette::Highlight), QColor(0x3a78c9));

        // An unknown skin number must leave the application palette as the window set it.
        ApplySkin(99);  // no such skin: the look stays as it was
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(0xf3f6fa));
    }

    void startingWritesNoFileNextToTheProgram() {
        // The program is copied into an empty temporary folder so that any file it writes next to
        // itself shows up in the listing.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString program = folder.filePath(QStringLiteral("zentaro"));
        QVERIFY(QFile::copy(QStringLiteral(ZENTARO_APP_PATH), program));
        // The copy is made executable for the user so it can be started.
        QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeUser);
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the copy run without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        run.setProcessEnvironment(environment);
        run.start(program);
        QVERIFY(run.waitForStarted());
        // Still running after the wait means start-up went through without exiting.
        QTest::qWait(1500);  // started and idle: the window is up
        QCOMPARE(run.state(), QProcess::Running);
        // Killed with no orderly shutdown, so only files written at start-up are looked for.
        run.kill();
        run.waitForFinished();
        // Hidden and system entries are listed too, so dot files count; only the program itself
        // may be there.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList({"zentaro"}));
    }

private:
    // The main window of the current test function, created in init() and destroyed in cleanup().
    std::unique_ptr<MainWindow> window_;
};

QTEST_MAIN(SubWindowsTest)
#include "sub_windows_test.moc"
