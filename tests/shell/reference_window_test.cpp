// The window 标签大全 as a user drives it, offscreen, beside a real main
// window: searching, picking a tag by keyboard, filling values in each kind
// of control, the inner text and its fields, the composed tag and its live
// check, writing into the output box, copying, and opening and closing.
#include "shell_test_support.h"

#include "output.h"
#include "reference_window.h"
#include "dedecms/reference/tag_reference.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeWidget>

#include <memory>

using namespace zentaro;
using namespace zentaro::testing;

namespace {

// The reference window on show, or null.
ReferenceWindow* ShownReferenceWindow() {
    ReferenceWindow* shown = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<ReferenceWindow*>(top); window && window->isVisible()) shown = window;
    return shown;
}

int ReferenceWindowCount() {
    int count = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) count += dynamic_cast<ReferenceWindow*>(top) != nullptr;
    return count;
}

QTreeWidget* TagList(const QWidget* window) { return Find<QTreeWidget>(window, "标签列表"); }
QLineEdit* SearchField(const QWidget* window) { return Find<QLineEdit>(window, "标签搜索"); }
QPlainTextEdit* InnerText(const QWidget* window) { return Find<QPlainTextEdit>(window, "内层文字"); }
QString Composed(const QWidget* window) { return Find<QPlainTextEdit>(window, "组合标签")->toPlainText(); }
QString ShownTagName(const QWidget* window) { return Find<QLabel>(window, "标签名称")->text(); }

QStringList Findings(const QWidget* window) {
    QStringList lines;
    const QListWidget* list = Find<QListWidget>(window, "检查结果");
    for (int row = 0; row < list->count(); ++row) lines << list->item(row)->text();
    return lines;
}

// The list's top-level rows as "name|second column".
QStringList ListedRows(const QWidget* window) {
    QStringList rows;
    const QTreeWidget* list = TagList(window);
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows << list->topLevelItem(i)->text(0) + u'|' + list->topLevelItem(i)->text(1);
    return rows;
}

// Typed text: ASCII key by key; anything else as an input method commits it
// (QTest types ASCII only).
void Type(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(widget, &commit);
        }
    }
}

// Types a search and goes down into the list, as a user picks a tag by keyboard.
void PickByKeyboard(QWidget* window, const QString& name) {
    QLineEdit* search = SearchField(window);
    search->setFocus();
    search->clear();
    Type(search, name);
    QTest::keyClick(search, Qt::Key_Down);
}

// Clicks inside the check box's indicator: its centre may miss the hit area.
void ClickCheckBox(QCheckBox* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    box->window()->findChild<QScrollArea*>(QStringLiteral("属性表"))->ensureWidgetVisible(box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

// One step of filling in a tag, "what:control:text":
//   type:属性值_row:5       keys typed into a field (or an editable drop-down)
//   choose:属性值_orderby:pubdate  keys typed on a drop-down, which picks by them
//   tick:属性值_flag_c      a click on a check box
//   empty-inner            the inner text removed (Ctrl+A, Delete)
void Step(QWidget* window, const QString& step) {
    const QString what = step.section(u':', 0, 0);
    const QString control = step.section(u':', 1, 1);
    const QString text = step.section(u':', 2);
    if (what == "empty-inner") {
        QPlainTextEdit* inner = InnerText(window);
        inner->setFocus();
        QTest::keyClick(inner, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(inner, Qt::Key_Delete);
        return;
    }
    QWidget* widget = window->findChild<QWidget*>(control);
    QVERIFY2(widget, qPrintable(control));
    if (what == "tick") {
        ClickCheckBox(qobject_cast<QCheckBox*>(widget));
        return;
    }
    widget->setFocus();
    QTest::keyClicks(widget, text);
    if (auto* choice = qobject_cast<QComboBox*>(widget)) QCOMPARE(choice->currentText(), text);
}

}  // namespace

class ReferenceWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        main_ = ShowMainWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_.get()));
        main_->OpenReferenceWindow();
        window_ = ShownReferenceWindow();
        QVERIFY(window_);
        // isActiveWindow() is true already for a window sharing its parent's
        // activation: wait until it really has the keyboard.
        QTRY_COMPARE(QApplication::activeWindow(), window_);
    }
    void cleanup() {
        main_.reset();  // the reference window goes with it
        QCOMPARE(ReferenceWindowCount(), 0);
    }

    void searchListsTheTagAndHowItMatched_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("how");  // the start of its second column
        QTest::addColumn<bool>("first");
        QTest::newRow("name") << "arclist" << "arclist" << "名称" << true;
        QTest::newRow("name, ASCII case ignored") << "ARCLIST" << "arclist" << "名称" << true;
        QTest::newRow("alias") << "artlist" << "arclist" << "别名 artlist" << false;
        QTest::newRow("attribute") << "titlelen" << "arclist" << "属性 titlelen" << true;
        QTest::newRow("meaning, Chinese words") << "文档列表" << "arclist" << "说明" << true;
        QTest::newRow("two words, each somewhere") << "titlelen 文档列表" << "arclist" << "" << true;
    }
    void searchListsTheTagAndHowItMatched() {
        QFETCH(QString, query);
        QFETCH(QString, tag);
        QFETCH(QString, how);
        QFETCH(bool, first);
        SearchField(window_)->setFocus();
        Type(SearchField(window_), query);
        const QStringList rows = ListedRows(window_);
        qsizetype at = -1;
        for (qsizetype i = 0; i < rows.size() && at < 0; ++i)
            if (rows[i].section(u'|', 0, 0) == tag) at = i;
        QVERIFY2(at >= 0, qPrintable(rows.join(", ")));
        if (first) QCOMPARE(at, 0);
        QVERIFY2(rows[at].section(u'|', 1).startsWith(how + QStringLiteral(" · ")) || how.isEmpty(), qPrintable(rows[at]));
        // One row per match, in the search's order (best first).
        QCOMPARE(rows.size(), static_cast<qsizetype>(dedecms::SearchTags(ToUtf8(query)).size()));
    }

    void aSearchWithoutMatchSaysSoAndClearingShowsTheGroups() {
        QTest::keyClicks(SearchField(window_), QStringLiteral("zzqq"));
        QCOMPARE(ListedRows(window_), QStringList({"没有匹配的标签|"}));
        QTest::keyClick(SearchField(window_), Qt::Key_Down);  // nothing to go to: no crash, nothing shown
        QCOMPARE(Composed(window_), QString());

        PickByKeyboard(window_, QStringLiteral("channel"));
        QCOMPARE(ShownTagName(window_), QStringLiteral("channel"));
        SearchField(window_)->clear();
        QStringList headings, expected;
        const QTreeWidget* list = TagList(window_);
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            headings << list->topLevelItem(i)->text(0).section(QStringLiteral(" · "), 0, 0);
            QCOMPARE(list->topLevelItem(i)->childCount(),
                     static_cast<int>(dedecms::ReferenceGroups()[static_cast<std::size_t>(i)].tags.size()));
        }
        for (const dedecms::ReferenceGroup& group : dedecms::ReferenceGroups()) expected << ToQString(group.title);
        QCOMPARE(headings, expected);
        // The tag shown stays shown and selected in its group.
        QCOMPARE(list->currentItem()->text(0), QStringLiteral("channel"));
        QCOMPARE(ShownTagName(window_), QStringLiteral("channel"));
    }

    // Down from the search, Enter on the tag, Tab through the values: the
    // keyboard alone reaches every control, in the order they stand.
    void keyboardAlonePicksATagAndReachesEveryControl() {
        PickByKeyboard(window_, QStringLiteral("arclist"));
        QCOMPARE(TagList(window_)->currentItem()->text(0), QStringLiteral("arclist"));
        QVERIFY(TagList(window_)->hasFocus());
        QCOMPARE(ShownTagName(window_), QStringLiteral("arclist"));
        QTest::keyClick(TagList(window_), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("属性值_row"));

        QStringList order;
        SearchField(window_)->setFocus();
        for (int i = 0; i < 200 && (order.isEmpty() || QApplication::focusWidget() != SearchField(window_)); ++i) {
            QWidget* focus = QApplication::focusWidget();
            QWidget* named = qobject_cast<QComboBox*>(focus->parentWidget()) ? focus->parentWidget() : focus;
            order << named->objectName();
            QVERIFY2(!named->accessibleName().isEmpty(), qPrintable(named->objectName()));
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QCOMPARE(order.mid(0, 4), QStringList({"标签搜索", "标签列表", "属性值_row", "属性值_col"}));
        // Then the composed tag's preview (on 首页: no number to fill in).
        QCOMPARE(order.mid(order.size() - 9),
                 QStringList({"内层文字", "字段列表", "组合标签", "检查结果", "写入输出框", "复制", "预览页面类型",
                              "预览方式", "预览页面"}));
        QVERIFY(order.contains("属性值_flag_h"));
        QVERIFY(order.contains("属性值_orderby"));
    }

    void filledValuesComposeTheTag_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("composed");
        QTest::newRow("nothing filled, inner text removed")
            << "arclist" << QStringList{"empty-inner"} << "{dede:arclist/}";
        QTest::newRow("a field") << "arclist" << QStringList{"empty-inner", "type:属性值_row:5"}
                                 << "{dede:arclist row='5'/}";
        QTest::newRow("fields in table order, not typing order")
            << "arclist" << QStringList{"empty-inner", "type:属性值_titlelen:24", "type:属性值_row:8"}
            << "{dede:arclist row='8' titlelen='24'/}";
        QTest::newRow("a drop-down") << "arclist" << QStringList{"empty-inner", "choose:属性值_orderby:pubdate"}
                                     << "{dede:arclist orderby='pubdate'/}";
        QTest::newRow("an editable drop-down, typed")
            << "arclist" << QStringList{"empty-inner", "type:属性值_typeid:3,5"} << "{dede:arclist typeid='3,5'/}";
        QTest::newRow("letters joined in their order, not the ticking order")
            << "arclist" << QStringList{"empty-inner", "tick:属性值_flag_p", "tick:属性值_flag_h"}
            << "{dede:arclist flag='h,p'/}";
        QTest::newRow("parts of a pager, several at once, in their order")
            << "pagelist" << QStringList{"tick:属性值_listitem_next", "tick:属性值_listitem_index", "tick:属性值_listitem_info"}
            << "{dede:pagelist listitem='index,next,info'/}";
        QTest::newRow("keywords combined")
            << "arclist" << QStringList{"empty-inner", "tick:属性值_type_commend", "tick:属性值_type_image"}
            << "{dede:arclist type='image,commend'/}";
        QTest::newRow("a list of digits and letters")
            << "arclist" << QStringList{"empty-inner", "tick:属性值_att_c", "tick:属性值_att_1"}
            << "{dede:arclist att='1,c'/}";
        QTest::newRow("a letter ticked twice is not filled")
            << "arclist" << QStringList{"empty-inner", "tick:属性值_flag_c", "tick:属性值_flag_c"} << "{dede:arclist/}";
        QTest::newRow("a value with a single quote")
            << "arclist" << QStringList{"empty-inner", "type:属性值_keyword:it's"} << "{dede:arclist keyword=\"it's\"/}";
        QTest::newRow("with its inner text")
            << "arclist" << QStringList{"type:属性值_row:5"}
            << "{dede:arclist row='5'}" + ToQString(dedecms::TypicalInnerText(dedecms::FindTag("arclist").front())) +
                   "{/dede:arclist}";
        QTest::newRow("a single tag") << "pagelist" << QStringList{"type:属性值_listsize:4"}
                                      << "{dede:pagelist listsize='4'/}";
        QTest::newRow("a name written after the dot") << "global" << QStringList{"type:属性值_name:cfg_webname"}
                                                     << "{dede:global.cfg_webname/}";
    }
    void filledValuesComposeTheTag() {
        QFETCH(QString, tag);
        QFETCH(QStringList, steps);
        QFETCH(QString, composed);
        PickByKeyboard(window_, tag);
        QCOMPARE(ShownTagName(window_), tag);
        for (const QString& step : steps) {
            Step(window_, step);
            if (QTest::currentTestFailed()) return;
        }
        QCOMPARE(Composed(window_), composed);
        QCOMPARE(Findings(window_), QStringList({"无问题"}));
    }

    // The inner text starts as a typical line; a double click (or Enter) on a
    // field puts [field:NAME/] at the cursor.
    void fieldsGoIntoTheInnerTextAtTheCursor() {
        PickByKeyboard(window_, QStringLiteral("arclist"));
        QPlainTextEdit* inner = InnerText(window_);
        const QString typical = ToQString(dedecms::TypicalInnerText(dedecms::FindTag("arclist").front()));
        QVERIFY(!typical.isEmpty());
        QCOMPARE(inner->toPlainText(), typical);
        QVERIFY(Find(window_, "内层区")->isVisible());
        QCoreApplication::processEvents();  // laid out for the inner text, as before a user sees it

        inner->setFocus();
        QTest::keyClick(inner, Qt::Key_Home, Qt::ControlModifier);
        auto* fields = Find<QListWidget>(window_, "字段列表");
        const QList<QListWidgetItem*> title = fields->findItems(QStringLiteral("title　"), Qt::MatchStartsWith);
        QCOMPARE(title.size(), 1);
        fields->scrollToItem(title.front());
        const QPoint at = fields->viewport()->mapTo(window_, fields->visualItemRect(title.front()).center());
        QTest::mouseDClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        fields->setFocus();
        fields->setCurrentRow(fields->row(fields->findItems(QStringLiteral("pubdate　"), Qt::MatchStartsWith).front()));
        QTest::keyClick(fields, Qt::Key_Return);
        const QString expectedInner = "[field:title/][field:pubdate/]" + typical;
        QCOMPARE(inner->toPlainText(), expectedInner);
        QCOMPARE(Composed(window_), "{dede:arclist}" + expectedInner + "{/dede:arclist}");

        // A single tag has no inner text to fill.
        PickByKeyboard(window_, QStringLiteral("pagelist"));
        QVERIFY(!Find(window_, "内层区")->isVisible());
    }

    void findingsFollowTheComposedTag_data() {
        QTest::addColumn<QString>("value");  // typed as titlelen
        QTest::addColumn<QString>("finding");  // the start of the one finding, or 无问题
        QTest::newRow("clean") << "24" << "无问题";
        QTest::newRow("a brace ends the attributes early") << "3}" << "警告 D106 ";
        QTest::newRow("not a number") << "x" << "警告 D104 ";
    }
    void findingsFollowTheComposedTag() {
        QFETCH(QString, value);
        QFETCH(QString, finding);
        PickByKeyboard(window_, QStringLiteral("arclist"));
        Step(window_, "type:属性值_titlelen:" + value);
        const QStringList findings = Findings(window_);
        QCOMPARE(findings.size(), 1);
        QVERIFY2(findings.front().startsWith(finding), qPrintable(findings.front()));
        // Back to clean once the value is gone.
        auto* field = Find<QLineEdit>(window_, "属性值_titlelen");
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QCOMPARE(Findings(window_), QStringList({"无问题"}));
    }

    // As a click on a catalogue entry: the box holds exactly the composed tag.
    void writeReplacesTheOutputBoxText() {
        ClickControl(main_.get(), "导航结束标签");
        QCOMPARE(BoxText(main_.get()), std::string("{/dede:channel}"));
        PickByKeyboard(window_, QStringLiteral("arclist"));
        Step(window_, "type:属性值_row:5");
        QPlainTextEdit* inner = InnerText(window_);
        inner->setFocus();
        QTest::keyClick(inner, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(inner, Qt::Key_Return);
        QTest::keyClicks(inner, QStringLiteral("<hr>"));
        QTest::mouseClick(Find<QPushButton>(window_, "写入输出框"), Qt::LeftButton);
        const std::string composed = ToUtf8(Composed(window_));
        QVERIFY(composed.find('\n') != std::string::npos);
        QCOMPARE(PlainTextOutputBox(BoxOf(main_.get())).Text(), composed);
        QVERIFY(ShownReferenceWindow());  // it stays open for the next tag
    }

    void copyPutsTheTagWithCrLfBreaks() {
        PickByKeyboard(window_, QStringLiteral("channel"));
        QPlainTextEdit* inner = InnerText(window_);
        inner->setFocus();
        QTest::keyClick(inner, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(inner, QStringLiteral("a"));
        QTest::keyClick(inner, Qt::Key_Return);
        QTest::keyClicks(inner, QStringLiteral("b"));
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(Find<QPushButton>(window_, "复制"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("{dede:channel}a\r\nb{/dede:channel}"));
        QCOMPARE(BoxText(main_.get()), std::string());  // copying leaves the box alone
    }

    // Nothing shown yet: the buttons wait for a tag.
    void buttonsWaitForATag() {
        QVERIFY(!Find<QPushButton>(window_, "写入输出框")->isEnabled());
        QVERIFY(!Find<QPushButton>(window_, "复制")->isEnabled());
        QVERIFY(SearchField(window_)->hasFocus());
    }

    // 工具 → 标签大全… and F1 open it; opened again, the same window comes back.
    void menuItemAndF1OpenTheOneWindow_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("menu item by pointer") << "menu";
        QTest::newRow("F1 in the box") << "编辑框1";
        QTest::newRow("F1 on a button") << "按钮1";
    }
    void menuItemAndF1OpenTheOneWindow() {
        QFETCH(QString, how);
        PickByKeyboard(window_, QStringLiteral("arclist"));
        Step(window_, "type:属性值_row:7");
        window_->close();
        QVERIFY(!ShownReferenceWindow());
        main_->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), main_.get());
        if (how == "menu") {
            if (!ClickMenuItem(main_.get(), QStringLiteral("工具"), 1, QStringLiteral("标签大全…"))) return;
        } else {
            QWidget* focus = Find(main_.get(), ToUtf8(how));
            focus->setFocus();
            QVERIFY(focus->hasFocus());
            QTest::keyClick(focus, Qt::Key_F1);
        }
        QCOMPARE(ShownReferenceWindow(), window_);
        QCOMPARE(ReferenceWindowCount(), 1);
        QTRY_COMPARE(QApplication::activeWindow(), window_);
        QCOMPARE(Composed(window_).left(22), QStringLiteral("{dede:arclist row='7'}"));  // kept while closed
    }

    // Esc closes the innermost thing first: an open drop-down, then the
    // search text, then the window; the main window stays open.
    void escapeClosesTheInnermostThingFirst_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QStringList>("after");  // what each Esc leaves: popup, text, open, closed
        QTest::newRow("a value field") << "属性值_row" << QStringList{"closed"};
        QTest::newRow("the search field, with text") << "标签搜索" << QStringList{"text", "closed"};
        QTest::newRow("a drop-down, open") << "属性值_orderby" << QStringList{"popup", "closed"};
        QTest::newRow("an editable drop-down, open") << "属性值_typeid" << QStringList{"popup", "closed"};
    }
    void escapeClosesTheInnermostThingFirst() {
        QFETCH(QString, where);
        QFETCH(QStringList, after);
        PickByKeyboard(window_, QStringLiteral("arclist"));
        Step(window_, "type:属性值_row:7");
        QWidget* control = window_->findChild<QWidget*>(where);
        QVERIFY(control);
        control->setFocus();
        auto* choice = qobject_cast<QComboBox*>(control);
        if (choice) {
            QTest::keyClick(choice, Qt::Key_Down, Qt::AltModifier);  // opens its list
            QTRY_VERIFY(QApplication::activePopupWidget());
        }
        for (const QString& left : after) {
            QWidget* focus = QApplication::activePopupWidget() ? QApplication::activePopupWidget()->focusWidget()
                                                               : QApplication::focusWidget();
            QTest::keyClick(focus ? focus : QApplication::activePopupWidget(), Qt::Key_Escape);
            if (left == "popup") {
                QTRY_VERIFY(!QApplication::activePopupWidget());
                QVERIFY(window_->isVisible());
                QCOMPARE(Composed(window_).left(22), QStringLiteral("{dede:arclist row='7'}"));
            } else if (left == "text") {
                QCOMPARE(SearchField(window_)->text(), QString());
                QVERIFY(window_->isVisible());
                QCOMPARE(ShownTagName(window_), QStringLiteral("arclist"));  // the tag stays shown
            } else {
                QVERIFY(!window_->isVisible());
            }
        }
        QVERIFY(main_->isVisible());
    }

    // Values filled in for a tag come back when it is shown again, whatever
    // was shown between (and whether picked from the list or a search).
    void valuesAreKeptPerTag() {
        PickByKeyboard(window_, QStringLiteral("arclist"));
        Step(window_, "type:属性值_row:5");
        Step(window_, "tick:属性值_flag_c");
        Step(window_, "choose:属性值_orderby:pubdate");
        QPlainTextEdit* inner = InnerText(window_);
        inner->setFocus();
        QTest::keyClick(inner, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(inner, QStringLiteral("<b>[field:title/]</b>"));
        const QString arclist = Composed(window_);
        QCOMPARE(arclist, QStringLiteral("{dede:arclist row='5' orderby='pubdate' flag='c'}<b>[field:title/]</b>{/dede:arclist}"));

        PickByKeyboard(window_, QStringLiteral("channel"));
        QVERIFY(!Composed(window_).contains(QStringLiteral("row='5'")));  // another tag's table, empty
        Step(window_, "type:属性值_row:3");
        const QString channel = Composed(window_);

        PickByKeyboard(window_, QStringLiteral("arclist"));
        QCOMPARE(Composed(window_), arclist);
        QCOMPARE(Find<QLineEdit>(window_, "属性值_row")->text(), QStringLiteral("5"));
        QVERIFY(Find<QCheckBox>(window_, "属性值_flag_c")->isChecked());
        // Changed again from where it was left.
        Step(window_, "tick:属性值_flag_h");
        QVERIFY(Composed(window_).contains(QStringLiteral("flag='h,c'")));
        PickByKeyboard(window_, QStringLiteral("channel"));
        QCOMPARE(Composed(window_), channel);
    }

    // Ctrl+Enter writes the composed tag into the output box from wherever the
    // focus is in the window, as the button does; plain Enter in the inner
    // text is a line break.
    void ctrlEnterWritesTheComposedTag_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("key");
        QTest::newRow("a value field") << "属性值_row" << int(Qt::Key_Return);
        QTest::newRow("a drop-down") << "属性值_orderby" << int(Qt::Key_Return);
        QTest::newRow("a check box, keypad Enter") << "属性值_flag_c" << int(Qt::Key_Enter);
        QTest::newRow("the inner text") << "内层文字" << int(Qt::Key_Return);
        QTest::newRow("the tag list") << "标签列表" << int(Qt::Key_Return);
    }
    void ctrlEnterWritesTheComposedTag() {
        QFETCH(QString, where);
        QFETCH(int, key);
        PickByKeyboard(window_, QStringLiteral("arclist"));
        Step(window_, "type:属性值_row:5");
        const QString inner = InnerText(window_)->toPlainText();
        QWidget* control = window_->findChild<QWidget*>(where);
        QVERIFY(control);
        control->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(ToQString(PlainTextOutputBox(BoxOf(main_.get())).Text()), Composed(window_));
        QVERIFY(Composed(window_).startsWith(QStringLiteral("{dede:arclist row='5'}")));
        QCOMPARE(InnerText(window_)->toPlainText(), inner);  // no line break added
        QVERIFY(window_->isVisible());
    }

    // Tab to a value below the visible part of the table scrolls it into view.
    void tabScrollsTheValueIntoView() {
        PickByKeyboard(window_, QStringLiteral("arclist"));
        QCoreApplication::processEvents();
        auto* table = Find<QScrollArea>(window_, "属性表");
        Find(window_, "属性值_row")->setFocus();
        int scrolled = 0;
        for (int i = 0; i < 60 && table->widget()->isAncestorOf(QApplication::focusWidget()); ++i) {
            QWidget* now = QApplication::focusWidget();
            const auto rows = [&] {
                const int top = now->mapTo(table->viewport(), QPoint(0, 0)).y();
                return std::pair(top, top + now->height());
            };
            QTRY_VERIFY2(rows().first >= 0 && rows().second <= table->viewport()->height(), qPrintable(now->objectName()));
            scrolled += table->verticalScrollBar()->value() > 0;
            QTest::keyClick(now, Qt::Key_Tab);
        }
        QVERIFY(scrolled > 0);  // the table was longer than its room: it did scroll
    }

    // The splitters give the attribute table room: dragged, the table grows
    // at the expense of the inner text, and of the tag list.
    void splittersGiveTheTableRoom_data() {
        QTest::addColumn<QString>("splitter");
        QTest::addColumn<QPoint>("drag");
        QTest::newRow("table over inner text") << "属性与内层分隔" << QPoint(0, 120);
        QTest::newRow("list beside the tag") << "左右分隔" << QPoint(-100, 0);
    }
    void splittersGiveTheTableRoom() {
        QFETCH(QString, splitter);
        QFETCH(QPoint, drag);
        PickByKeyboard(window_, QStringLiteral("arclist"));
        QCoreApplication::processEvents();
        auto* table = Find<QScrollArea>(window_, "属性表");
        auto* split = Find<QSplitter>(window_, ToUtf8(splitter));
        const int room = split->sizes().at(0) + split->sizes().at(1);
        split->setSizes({room / 2, room - room / 2});  // as a user left it: halves
        QCoreApplication::processEvents();
        const QSize before = table->viewport()->size();
        QSplitterHandle* handle = split->handle(1);
        const QPoint from = handle->rect().center();
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 4; ++step) QTest::mouseMove(handle, from + drag * step / 4);
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, from + drag);
        QCoreApplication::processEvents();
        const QSize after = table->viewport()->size();
        QVERIFY2(after.width() + after.height() > before.width() + before.height() + 40,
                 qPrintable(QStringLiteral("%1x%2 → %3x%4").arg(before.width()).arg(before.height()).arg(after.width()).arg(after.height())));
    }

    // However wide the window is (narrowed to the room beside the main
    // window, or widened by the user), the tag list keeps the width it
    // opened with, and the tag beside it takes the difference.
    void theListKeepsItsWidthAsTheWindowChanges() {
        auto* split = Find<QSplitter>(window_, "左右分隔");
        auto* tags = Find<QTreeWidget>(window_, "标签列表");
        const int listWidth = split->widget(0)->width();
        QVERIFY2(tags->viewport()->width() > tags->columnWidth(0), "the tags' names are cut");
        for (const int width : {window_->minimumWidth() + 500, window_->minimumWidth()}) {
            const int tagWidth = split->widget(1)->width();
            window_->resize(width, window_->height());
            QTRY_COMPARE(window_->width(), width);
            // The splitter lays its parts out after the resize has been seen.
            QTRY_VERIFY(split->widget(1)->width() != tagWidth);
            QCOMPARE(split->widget(0)->width(), listWidth);
        }
    }

    void closesWithTheMainWindow() {
        main_->close();
        QVERIFY(!window_->isVisible());
    }

    void everyControlHasAChineseNameAndAnAccessibleName() {
        PickByKeyboard(window_, QStringLiteral("arclist"));
        for (QWidget* widget : window_->findChildren<QWidget*>()) {
            // Parts of a drop-down (its field, its popup) are named by it.
            if (!(widget->focusPolicy() & Qt::TabFocus) || widget->window() != window_ ||
                qobject_cast<QComboBox*>(widget->parentWidget()))
                continue;
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
            QVERIFY2(widget->objectName().contains(QRegularExpression(QStringLiteral("[\\x{4e00}-\\x{9fff}]"))),
                     qPrintable(widget->metaObject()->className() + (" " + widget->objectName())));
        }
    }

private:
    std::unique_ptr<MainWindow> main_;
    ReferenceWindow* window_ = nullptr;
};

QTEST_MAIN(ReferenceWindowTest)
#include "reference_window_test.moc"
