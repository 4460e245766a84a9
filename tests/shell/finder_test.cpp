// The finder over the main window, driven by keys as a user would, and the
// tooltips that show the exact text of entries, composers and picker items.
#include "shell_test_support.h"

#include "hover_text.h"
#include "small_windows.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTreeView>

using namespace zentaro;
using namespace zentaro::testing;

namespace {

QWidget* PopupOf(const QWidget* window) { return Find(window, "查找面板"); }
QLineEdit* FieldOf(const QWidget* window) { return Find<QLineEdit>(window, "查找框"); }
QTreeView* ListOf(const QWidget* window) { return Find<QTreeView>(window, "查找结果"); }

// The rows of the result list as "page|caption|text".
QStringList Rows(const QWidget* window) {
    QStringList rows;
    const QAbstractItemModel* model = ListOf(window)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->index(row, 0).data().toString() + u'|' + model->index(row, 1).data().toString() + u'|' +
                    model->index(row, 2).data().toString();
    return rows;
}

// Typed as a user types: ASCII key by key, other text committed by the
// input method as a Chinese input method does.
void Type(QWidget* field, const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClicks(field, QString(c));
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(field, &commit);
        }
    }
}

// What the tooltip shows: its text, or the text its HTML form draws.
QString ShownToolTip(const QWidget* widget) {
    const QString tip = widget->toolTip();
    if (!Qt::mightBeRichText(tip)) return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

// The group that holds a control, for its composer's placeholders.
const TagGroup& GroupOf(std::string_view control) {
    for (const CataloguePage* page : Catalogue().pages)
        for (const TagGroup& group : page->groups)
            for (const GroupControl& c : group.controls)
                if (ControlName(c) == control) return group;
    qFatal("no control %s", std::string(control).c_str());
}

}  // namespace

class FinderTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        window_ = ShowMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        // The offscreen platform has no window manager to activate the window.
        QApplication::setActiveWindow(window_.get());
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        BoxOf(window_.get())->setFocus();
    }
    void cleanup() { window_.reset(); }

    void ctrlFOpensThePopupWithTheFocusInItsField() {
        QVERIFY(!PopupOf(window_.get()) || !PopupOf(window_.get())->isVisible());
        QTest::keyClick(BoxOf(window_.get()), Qt::Key_F, Qt::ControlModifier);
        QWidget* popup = PopupOf(window_.get());
        QVERIFY(popup && popup->isVisible());
        QCOMPARE(QApplication::focusWidget(), FieldOf(window_.get()));
        QVERIFY(window_->rect().contains(popup->geometry()));
        QVERIFY(!FieldOf(window_.get())->accessibleName().isEmpty());
        QVERIFY(!ListOf(window_.get())->accessibleName().isEmpty());
    }

    // The first rows for a query typed into the field.
    void typingListsTheMatchingControls_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("firstRows");
        QTest::newRow("caption") << QStringLiteral("文章标题")
                                 << QStringList{"内容页标签|文章标题|{dede:field.title/}", "搜索页标签|文章标题|[field:title/]"};
        QTest::newRow("entry text") << QStringLiteral("arclist")
                                    << QStringList{"首页标签|文章开始标签|{dede:arclist                     }",
                                                   "首页标签|文章结束标签|{/dede:arclist}"};
        QTest::newRow("attribute in a recipe") << QStringLiteral("TITLELEN")
                                               << QStringList{"首页标签|生成标签|  titlelen ='‹标题长度›'"};
        QTest::newRow("line break shown as a mark") << QStringLiteral("swf_width")
                                                    << QStringList{"幻灯片在线|生成Flash|"};
    }
    void typingListsTheMatchingControls() {
        QFETCH(QString, query);
        QFETCH(QStringList, firstRows);
        QTest::keyClick(BoxOf(window_.get()), Qt::Key_F, Qt::ControlModifier);
        Type(FieldOf(window_.get()), query);
        const QStringList rows = Rows(window_.get());
        QVERIFY2(rows.size() >= firstRows.size(), qPrintable(rows.join(u'\n')));
        for (int i = 0; i < firstRows.size(); ++i) QVERIFY2(rows[i].startsWith(firstRows[i]), qPrintable(rows[i]));
        QCOMPARE(ListOf(window_.get())->currentIndex().row(), 0);
        if (query == QStringLiteral("swf_width")) {
            QVERIFY(!rows[0].contains(u'\r') && !rows[0].contains(u'\n'));
            QVERIFY(rows[0].contains(QStringLiteral("//这里设置调用标记 ⏎ {dede:arclist flag='f'")));
        }
        // Nothing found: an empty list, and Enter keeps the popup open.
        Type(FieldOf(window_.get()), QStringLiteral("zzzq"));
        QVERIFY(Rows(window_.get()).isEmpty());
        QTest::keyClick(FieldOf(window_.get()), Qt::Key_Return);
        QVERIFY(PopupOf(window_.get())->isVisible());
    }

    // Down moves in the results from the field; Enter brings the control's
    // page to the front and outlines it for a moment, without writing
    // anything. For a composer the focus goes to the field the user came to
    // fill (the one of the attribute searched for), its text selected, and
    // the composer then writes what was typed there.
    void enterGoesToTheFieldOfTheChosenComposer() {
        QTabWidget* notebook = NotebookOf(window_.get());
        QCOMPARE(notebook->currentIndex(), 0);
        auto* field = Find<QLineEdit>(window_.get(), "标题长度_编辑框");
        field->setText(QStringLiteral("8"));
        QTest::keyClick(BoxOf(window_.get()), Qt::Key_F, Qt::ControlModifier);
        Type(FieldOf(window_.get()), QStringLiteral("titlelen"));
        QTest::keyClick(FieldOf(window_.get()), Qt::Key_Down);
        QTest::keyClick(FieldOf(window_.get()), Qt::Key_Down);
        QTest::keyClick(FieldOf(window_.get()), Qt::Key_Up);
        QCOMPARE(ListOf(window_.get())->currentIndex().row(), 1);
        QTest::keyClick(FieldOf(window_.get()), Qt::Key_Down);
        QTest::keyClick(FieldOf(window_.get()), Qt::Key_Down);  // stays on the last row
        QCOMPARE(ListOf(window_.get())->currentIndex().row(), 2);
        QTest::keyClick(FieldOf(window_.get()), Qt::Key_Return);

        auto* composer = Find<QPushButton>(window_.get(), "相关文章_生成标签1");
        QVERIFY(!PopupOf(window_.get())->isVisible());
        QCOMPARE(notebook->currentIndex(), 1);
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->selectedText(), QStringLiteral("8"));
        QWidget* outline = composer->parentWidget()->findChild<QWidget*>(QStringLiteral("查找高亮"));
        QVERIFY(outline && outline->isVisible());
        QVERIFY(outline->geometry().contains(composer->geometry()));
        QVERIFY(outline->geometry().contains(field->geometry()));
        QVERIFY(outline->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(BoxOf(window_.get())->toPlainText().isEmpty());

        // Typed over; the outline goes; the composer writes what was typed.
        QTest::keyClicks(field, QStringLiteral("30"));
        QTRY_VERIFY_WITH_TIMEOUT(!composer->parentWidget()->findChild<QWidget*>(QStringLiteral("查找高亮")), 5000);
        ClickControl(window_.get(), "相关文章_生成标签1");
        QCOMPARE(BoxText(window_.get()), std::string("{dede:likearticle mytypeid='' titlelen='30 ' row=''}{/dede:likearticle}"));
    }

    // An entry has nothing to fill: the focus goes to it.
    void enterOnAnEntryFocusesTheEntry() {
        QTest::keyClick(BoxOf(window_.get()), Qt::Key_F, Qt::ControlModifier);
        Type(FieldOf(window_.get()), QStringLiteral("导航开始标签"));
        QTest::keyClick(FieldOf(window_.get()), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), Find(window_.get(), "导航开始标签"));
        QVERIFY(BoxOf(window_.get())->toPlainText().isEmpty());
    }

    void clickOnARowGoesToItsControl() {
        QTest::keyClick(BoxOf(window_.get()), Qt::Key_F, Qt::ControlModifier);
        Type(FieldOf(window_.get()), QStringLiteral("flash"));
        QTreeView* list = ListOf(window_.get());
        QCOMPARE(list->model()->rowCount(), 1);
        const QRect row = list->visualRect(list->model()->index(0, 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        QCOMPARE(NotebookOf(window_.get())->currentIndex(), 5);
        QCOMPARE(QApplication::focusWidget(), Find(window_.get(), "Flash宽度_编辑框"));  // the composer's first field
        QVERIFY(!PopupOf(window_.get())->isVisible());
    }

    // Esc closes the popup only, with the focus back where it was; Esc again
    // closes the window.
    void escapeClosesThePopupThenTheWindow() {
        QTest::keyClick(BoxOf(window_.get()), Qt::Key_F, Qt::ControlModifier);
        Type(FieldOf(window_.get()), QStringLiteral("row"));
        QTest::keyClick(FieldOf(window_.get()), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ListOf(window_.get()));  // Tab keeps to the popup
        QTest::keyClick(ListOf(window_.get()), Qt::Key_Escape);
        QVERIFY(!PopupOf(window_.get())->isVisible());
        QVERIFY(window_->isVisible());
        QCOMPARE(QApplication::focusWidget(), BoxOf(window_.get()));

        // Opened again: the last query is kept and selected; Esc from the field.
        QTest::keyClick(BoxOf(window_.get()), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(FieldOf(window_.get())->selectedText(), QStringLiteral("row"));
        QTest::keyClick(FieldOf(window_.get()), Qt::Key_Escape);
        QVERIFY(!PopupOf(window_.get())->isVisible());
        QVERIFY(window_->isVisible());

        QTest::keyClick(BoxOf(window_.get()), Qt::Key_Escape);
        QVERIFY(!window_->isVisible());
    }

    // A click elsewhere in the window leaves the popup behind.
    void focusElsewhereClosesThePopup() {
        QTest::keyClick(BoxOf(window_.get()), Qt::Key_F, Qt::ControlModifier);
        Find(window_.get(), "编辑框2")->setFocus();
        QVERIFY(!PopupOf(window_.get())->isVisible());
        QVERIFY(window_->isVisible());
    }

    // Tooltips as shown, whole: entries (runs of spaces, markup shown as
    // text) and composers (placeholders, a picture face's words first).
    void toolTipsShowTheExactText_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shown");
        QTest::newRow("run of spaces") << QStringLiteral("导航开始标签")
                                       << QStringLiteral("{dede:channel······················}\n（共 36 个字符）");
        QTest::newRow("markup") << QStringLiteral("属性样式标签")
                                << QStringLiteral("·currentstyle=\"<li><a·href='~typelink~'·class='thisclass'>~typename~</a>·</li>\"");
        QTest::newRow("plain") << QStringLiteral("栏目名称") << QStringLiteral("[field:typename/]");
        QTest::newRow("composer") << QStringLiteral("导航个数_按钮")
                                  << QStringLiteral("··row='‹栏目个数›·'\n（不含所填内容，共 9 个字符）");
        QTest::newRow("composer with markup")
            << QStringLiteral("列表页分页_生成标签2")
            << QStringLiteral("<div·class=\"dede_pages\"·><ul·class=pagelist>{dede:pagelist·listitem=\"·info,index,end,"
                              "pre,next,pageno,option\"listsize=\"‹标题长度›\"/}</ul></div>");
    }
    void toolTipsShowTheExactText() {
        QFETCH(QString, control);
        QFETCH(QString, shown);
        QWidget* widget = Find(window_.get(), ToUtf8(control));
        QVERIFY(widget);
        QCOMPARE(ShownToolTip(widget), shown);
    }

    void pictureComposerKeepsItsWordsFirst() {
        QWidget* button = Find(window_.get(), "按钮7");
        QCOMPARE(button->accessibleName(), QStringLiteral("生成Flash"));
        QCOMPARE(ShownToolTip(button),
                 ToQString(ComposerHoverText(std::get<TagComposer>(*FindControl("按钮7")), GroupOf("按钮7"))));
        QVERIFY(ShownToolTip(button).startsWith(QStringLiteral("生成Flash\n·<script·language=")));
    }

    void pickerItemShowsTheValueItWrites() {
        QString tip;
        WithModal(window_.get(), "排序方式_属性值", [&](QWidget* picker) {
            if (QWidget* item = picker->findChild<QWidget*>(QStringLiteral("单选框4"))) tip = item->toolTip();
        });
        QCOMPARE(tip, QStringLiteral("填入：pubdate"));
    }

private:
    std::unique_ptr<MainWindow> window_;
};

QTEST_MAIN(FinderTest)
#include "finder_test.moc"
