// The output box's live check as a user meets it: the mark under "显示标签"
// after real clicks on every entry and composer and after faults typed into
// the box, what it says to screen readers and in its tooltip, the check
// window it opens, the menu "工具", and long texts checked in the background.
#include "../catalogue/typical_values.h"
#include "shell_test_support.h"

#include "check_indicator.h"
#include "check_window.h"
#include "dedecms/pipeline/piece_check.h"
#include "dedecms/report/report.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextDocument>

#include <sstream>

using namespace zentaro;
using namespace zentaro::testing;

namespace {


CheckIndicator* IndicatorOf(const QWidget* window) { return Find<CheckIndicator>(window, "检查标记"); }

// The result for the box's latest text is on show (at once for a short text,
// after the background check for a long one).
bool Settled(const QWidget* window, int timeoutMs = 20000) {
    return QTest::qWaitFor([&] { return IndicatorOf(window)->IsUpToDate(); }, timeoutMs);
}

// Replaces the box's text by typing it, as a user would.
void TypeIntoBox(const QWidget* window, const QString& text) {
    QPlainTextEdit* box = BoxOf(window);
    PointerClick(box->viewport(), QPoint(10, 10));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
    else QTest::keyClicks(box, text);
}

// Replaces the box's text with a paste of `text`.
void PasteIntoBox(const QWidget* window, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QPlainTextEdit* box = BoxOf(window);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// The mark's colour as drawn: the hue family of its strongly coloured pixels.
enum class Hue { None, Green, Amber, Red, Mixed };

Hue DrawnHue(QWidget* indicator) {
    const QImage image = indicator->grab().toImage();
    int green = 0, amber = 0, red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.hsvSaturation() < 120 || c.value() < 80) continue;  // background, white glyph, soft edges
            const int h = c.hsvHue();
            if (h >= 90 && h <= 170) ++green;
            else if (h >= 25 && h <= 55) ++amber;
            else if (h <= 15 || h >= 345) ++red;
        }
    }
    const int kinds = (green > 0) + (amber > 0) + (red > 0);
    if (kinds == 0) return Hue::None;
    if (kinds > 1) return Hue::Mixed;
    return green ? Hue::Green : amber ? Hue::Amber : Hue::Red;
}

// The tooltip as its reader sees it, one string per line.
QStringList ToolTipLines(const QWidget* indicator) {
    QTextDocument shown;
    shown.setHtml(indicator->toolTip());
    return shown.toPlainText().split(u'\n', Qt::SkipEmptyParts);
}

// The check window of the main window, if one is shown.
CheckWindow* ShownCheckWindow() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<CheckWindow*>(top); window && window->isVisible()) return window;
    return nullptr;
}

QAbstractItemView* ResultTable(const CheckWindow* window) {
    return window->findChild<QAbstractItemView*>(QStringLiteral("检查结果表"));
}

// Column 0 of every row of the window's findings table.
QStringList FirstColumn(const CheckWindow* window) {
    QStringList cells;
    if (QAbstractItemView* table = ResultTable(window))
        for (int row = 0; row < table->model()->rowCount(); ++row) cells << table->model()->index(row, 0).data().toString();
    return cells;
}

// Every entry and composer, with the page group it is in.
template <typename Visit>
void ForEachWriter(Visit visit) {
    for (const CataloguePage* page : Catalogue().pages)
        for (const TagGroup& group : page->groups)
            for (const GroupControl& control : group.controls)
                if (std::holds_alternative<TagEntry>(control) || std::holds_alternative<TagComposer>(control))
                    visit(group, control);
}

}  // namespace

Q_DECLARE_METATYPE(zentaro::CheckLevel)

class CheckIndicatorTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        window_ = ShowMainWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QVERIFY(IndicatorOf(window_.get()));
    }
    void cleanup() {
        window_.reset();  // its check window goes with it
        for (QWidget* top : QApplication::topLevelWidgets())
            if (dynamic_cast<CheckWindow*>(top)) delete top;
    }

    void standsUnderTheLabelLeftOfTheBox() {
        CheckIndicator* indicator = IndicatorOf(window_.get());
        QCOMPARE(indicator->parentWidget()->objectName(), QStringLiteral("分组框2"));
        const QRect label = Find(window_.get(), "标签1")->geometry();
        const QRect box = BoxOf(window_.get())->geometry();
        QVERIFY(indicator->geometry().top() >= label.bottom());
        QVERIFY(indicator->geometry().right() < box.left());
        QVERIFY(indicator->geometry().left() >= label.left());
        QVERIFY(indicator->geometry().bottom() < indicator->parentWidget()->height());
        QVERIFY(indicator->isVisible());
    }

    // Every text the catalogue writes, and every composer's with the values a
    // designer types into its fields, is a sound piece.
    void everyCatalogueTextShowsGreen_data() {
        QTest::addColumn<QString>("control");
        ForEachWriter([](const TagGroup& group, const GroupControl& control) {
            const QString name = ToQString(ControlName(control));
            QTest::newRow(qPrintable(ToQString(group.name) + "/" + name)) << name;
        });
    }
    void everyCatalogueTextShowsGreen() {
        QFETCH(QString, control);
        const GroupControl& data = *FindControl(ToUtf8(control));
        if (const auto* composer = std::get_if<TagComposer>(&data)) {
            for (const RecipePiece& piece : composer->recipe.pieces) {
                if (piece.kind != RecipePiece::Kind::Field) continue;
                const auto typical = kTypicalValues.find(piece.text);
                QVERIFY2(typical != kTypicalValues.end(), piece.text.data());
                QLineEdit* field = Find<QLineEdit>(window_.get(), piece.text);
                if (!field) field = Find<QComboBox>(window_.get(), piece.text)->lineEdit();
                ShowPageOf(window_.get(), field);
                QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(field, ToQString(typical->second));
                QCOMPARE(ToUtf8(field->text()), typical->second);
            }
        }
        ClickControl(window_.get(), ToUtf8(control));
        QVERIFY(!BoxOf(window_.get())->toPlainText().isEmpty());
        QVERIFY(Settled(window_.get()));
        CheckIndicator* indicator = IndicatorOf(window_.get());
        QVERIFY2(indicator->Shown().level == CheckLevel::Clean,
                 qPrintable(BoxOf(window_.get())->toPlainText() + " → " + indicator->toolTip()));
        QCOMPARE(indicator->accessibleDescription(), QStringLiteral("无问题"));
    }

    // Texts with a fault a designer makes by hand, typed into the box.
    void handMadeFaultsAreNotGreen_data() {
        QTest::addColumn<QString>("clicked");  // an entry clicked first, or none
        QTest::addColumn<int>("backFromEnd");  // where the typing goes then; -1: replaces the whole text
        QTest::addColumn<QString>("typed");
        QTest::addColumn<CheckLevel>("level");
        QTest::addColumn<int>("count");
        const auto typed = [](const char* name, const char* text, CheckLevel level, int count) {
            QTest::newRow(name) << QString() << -1 << QString::fromUtf8(text) << level << count;
        };
        typed("closing tag with a space", "{/dede:channel }", CheckLevel::Errors, 1);
        typed("closing tag in upper case", "{/DEDE:arclist}", CheckLevel::Errors, 1);
        typed("misspelt tag", "{dede:arclsit                     }", CheckLevel::Warnings, 1);
        typed("space after the colon", "{dede: field.title/}", CheckLevel::Errors, 1);
        typed("missing slash before more", "{dede:field.title}-{dede:global.cfg_webname/}", CheckLevel::Errors, 1);
        typed("misspelt attribute", "  rwo='10 '", CheckLevel::Warnings, 1);
        typed("value not accepted", "  flag='x '", CheckLevel::Warnings, 1);
        typed("unclosed quote", "  titlelen ='30", CheckLevel::Warnings, 1);
        typed("missing equals", "  noflag titlelen='30'", CheckLevel::Warnings, 1);
        typed("field attribute not read", "[field:title len='20'/]", CheckLevel::Warnings, 1);
        typed("field tag without slash", "[field:pubdate function=\"MyDate('m-d',@me)\"][field:title/]",
              CheckLevel::Errors, 1);
        typed("brace in a value", "{dede:field.pubdate function=\"MyDate('Y{m}d',@me)\"/}", CheckLevel::Warnings, 1);
        typed("repeated attribute", "{dede:list pagesize ='20' pagesize='10'}", CheckLevel::Warnings, 1);
        typed("two misspelt attributes", "{dede:arclist tilte='x' rwo='1'/}", CheckLevel::Warnings, 2);
        typed("an error and a warning", "{/dede:channel }{dede:arclsit/}", CheckLevel::Errors, 2);
        // A clicked text edited in place.
        QTest::newRow("space typed before the brace of a clicked closing tag")
            << "导航结束标签" << 1 << " " << CheckLevel::Errors << 1;
        QTest::newRow("misspelt attribute typed into a clicked start tag")
            << "文章开始标签" << 10 << "rwo='10'" << CheckLevel::Warnings << 1;
    }
    void handMadeFaultsAreNotGreen() {
        QFETCH(QString, clicked);
        QFETCH(int, backFromEnd);
        QFETCH(QString, typed);
        QFETCH(CheckLevel, level);
        QFETCH(int, count);
        QPlainTextEdit* box = BoxOf(window_.get());
        if (!clicked.isEmpty()) {
            ClickControl(window_.get(), ToUtf8(clicked));
            QVERIFY(Settled(window_.get()));
            QVERIFY(IndicatorOf(window_.get())->Shown().level == CheckLevel::Clean);
        }
        if (backFromEnd < 0) {
            TypeIntoBox(window_.get(), typed);
        } else {
            box->setFocus();
            box->moveCursor(QTextCursor::End);
            for (int i = 0; i < backFromEnd; ++i) QTest::keyClick(box, Qt::Key_Left);
            QTest::keyClicks(box, typed);
        }
        QVERIFY(Settled(window_.get()));
        CheckIndicator* indicator = IndicatorOf(window_.get());
        QVERIFY2(indicator->Shown().level == level, qPrintable(box->toPlainText() + " → " + indicator->toolTip()));
        QCOMPARE(indicator->Shown().count, count);
        QCOMPARE(indicator->accessibleDescription(), QStringLiteral("%1 个问题").arg(count));
        QVERIFY(indicator->isEnabled());
    }

    // Each state as drawn, as spoken and as a tooltip.
    void eachStateIsDrawnAndSpoken_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("hue");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("clickable");
        QTest::newRow("empty") << "" << int(Hue::None) << "" << false;
        QTest::newRow("clean") << "[field:title/]" << int(Hue::Green) << "无问题" << true;
        QTest::newRow("warnings only") << "{dede:arclist tilte='x' rwo='1'/}" << int(Hue::Amber) << "2 个问题" << true;
        QTest::newRow("an error") << "{/dede:channel }{dede:arclsit/}" << int(Hue::Red) << "2 个问题" << true;
    }
    void eachStateIsDrawnAndSpoken() {
        QFETCH(QString, text);
        QFETCH(int, hue);
        QFETCH(QString, description);
        QFETCH(bool, clickable);
        TypeIntoBox(window_.get(), QStringLiteral("[field:title/]{/dede:x }"));  // not the state under test
        QVERIFY(Settled(window_.get()));
        TypeIntoBox(window_.get(), text);
        QVERIFY(Settled(window_.get()));
        CheckIndicator* indicator = IndicatorOf(window_.get());
        QCOMPARE(int(DrawnHue(indicator)), hue);
        QCOMPARE(indicator->accessibleName(), QStringLiteral("检查结果"));
        QCOMPARE(indicator->accessibleDescription(), description);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(indicator);
        QVERIFY(spoken);
        QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("检查结果"));
        QCOMPARE(spoken->text(QAccessible::Description), description);
        QCOMPARE(spoken->role(), QAccessible::Button);
        QCOMPARE(indicator->isEnabled(), clickable);
        if (text.isEmpty()) QVERIFY(indicator->toolTip().isEmpty());
    }

    // The tooltip lists each finding's code and message, as written, however
    // they look (messages quote template text, which may look like markup),
    // each followed, set in, by the hint, fix and suggestions that
    // zentaro-check prints under it.
    void toolTipListsTheFindings_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("unlisted");
        QTest::addColumn<QString>("shows");  // a line the tooltip must hold
        QTest::newRow("clean") << "{dede:arclist row='10'}" << 0 << "无问题";
        QTest::newRow("one error") << "{/dede:channel }" << 0 << "";
        QTest::newRow("markup in the messages") << "{dede:arclist <li>='1'/}{dede:<b>x</b>/}" << 0 << "";
        QTest::newRow("an error and a warning") << "{/dede:channel }{dede:arclsit/}" << 0 << "";
        QTest::newRow("a misspelt attribute's hint") << "{dede:arclist rwo='5'/}" << 0
                                                     << QStringLiteral("提示: 是否想写 row？");
        QString many;
        for (int i = 0; i < kMaxListedFindings + 7; ++i) many += QStringLiteral("{/dede:x%1 }").arg(i);
        QTest::newRow("more than are listed") << many << 7 << "";
    }
    void toolTipListsTheFindings() {
        QFETCH(QString, text);
        QFETCH(int, unlisted);
        QFETCH(QString, shows);
        TypeIntoBox(window_.get(), text);
        QVERIFY(Settled(window_.get()));
        const std::string bytes = ToUtf8(text);
        // The piece check with its fixes verified: the box offers no other.
        const std::vector<dedecms::Finding> findings = dedecms::CheckPiece(bytes);
        // The command line's report of the same findings: a heading line per
        // finding ("box:1:2: …"), its excerpt, then its notes.
        std::ostringstream report;
        dedecms::WriteGccReport({"box", bytes, text::Encoding::Utf8, findings}, report);
        std::vector<QStringList> notes;
        for (const QString& line : ToQString(report.str()).split(u'\n')) {
            if (line.startsWith(QStringLiteral("box:"))) notes.emplace_back();
            else if (!notes.empty() && QRegularExpression(QStringLiteral("^(提示|修复|建议): ")).match(line).hasMatch())
                notes.back() << line;
        }
        QCOMPARE(notes.size(), findings.size());
        QStringList expected;
        for (std::size_t i = 0; i < findings.size() && i < static_cast<std::size_t>(kMaxListedFindings); ++i)
            expected << ToQString(std::string(findings[i].check->code) + " " + findings[i].message) << notes[i];
        if (unlisted > 0) expected << QStringLiteral("……另有 %1 个问题").arg(unlisted);
        if (findings.empty()) expected << QStringLiteral("无问题");
        else expected << QStringLiteral("单击打开“模板检查”查看详情");
        QStringList shown;  // notes are set in under their finding
        for (const QString& line : ToolTipLines(IndicatorOf(window_.get()))) shown << line.trimmed();
        QCOMPARE(shown, expected);
        if (!shows.isEmpty()) QVERIFY2(shown.contains(shows), qPrintable(shown.join(u'\n')));
        QCOMPARE(IndicatorOf(window_.get())->Shown().count, static_cast<int>(findings.size()));
    }

    // A click on the mark (or Space on it) opens "模板检查" on the box's text.
    void clickOpensTheCheckWindowOnTheBoxText_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("pointer") << "pointer";
        QTest::newRow("space key") << "space";
    }
    void clickOpensTheCheckWindowOnTheBoxText() {
        QFETCH(QString, how);
        TypeIntoBox(window_.get(), QStringLiteral("{dede:arclist row='10'}[field:title len='20'/]{/dede:arclist }"));
        QVERIFY(Settled(window_.get()));
        QVERIFY(!ShownCheckWindow());
        CheckIndicator* indicator = IndicatorOf(window_.get());
        if (how == "pointer") {
            PointerClick(indicator, QPoint(8, indicator->height() / 2));  // on the disc
        } else {
            indicator->setFocus(Qt::TabFocusReason);
            QVERIFY(indicator->hasFocus());
            QTest::keyClick(indicator, Qt::Key_Space);
        }
        CheckWindow* checkWindow = ShownCheckWindow();
        QVERIFY(checkWindow);
        QVERIFY(ResultTable(checkWindow));
        QTRY_VERIFY_WITH_TIMEOUT(!FirstColumn(checkWindow).isEmpty(), 10000);
        for (const QString& cell : FirstColumn(checkWindow)) QCOMPARE(cell, QStringLiteral("输出框"));
        // The window shows the text it checked: the box's.
        const QString boxText = BoxOf(window_.get())->toPlainText();
        QCOMPARE(boxText, QStringLiteral("{dede:arclist row='10'}[field:title len='20'/]{/dede:arclist }"));
        auto* source = checkWindow->findChild<QPlainTextEdit*>(QStringLiteral("源文本"));
        QVERIFY(source);
        QTRY_COMPARE_WITH_TIMEOUT(source->toPlainText(), boxText, 10000);
    }

    void emptyBoxOffersNothingToOpen() {
        ClickControl(window_.get(), "导航结束标签");
        ClickControl(window_.get(), "标签复位");
        QVERIFY(Settled(window_.get()));
        CheckIndicator* indicator = IndicatorOf(window_.get());
        QVERIFY(indicator->Shown().level == CheckLevel::Empty);
        PointerClick(indicator, QPoint(8, indicator->height() / 2));
        QCoreApplication::processEvents();
        QVERIFY(!ShownCheckWindow());
    }

    // 工具 → 检查模板… and its shortcut, wherever the keyboard focus is.
    void menuItemAndShortcutOpenTheCheckWindow_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("menu item by pointer") << "menu";
        QTest::newRow("Ctrl+Shift+T in the box") << "编辑框1";
        QTest::newRow("Ctrl+Shift+T in a field") << "编辑框2";
        QTest::newRow("Ctrl+Shift+T on a button") << "按钮1";
    }
    void menuItemAndShortcutOpenTheCheckWindow() {
        QFETCH(QString, how);
        ClickControl(window_.get(), "导航结束标签");
        if (how == "menu") {
            if (!ClickMenuItem(window_.get(), QStringLiteral("工具"), 0, QStringLiteral("检查模板…"))) return;
        } else {
            QWidget* focus = Find(window_.get(), ToUtf8(how));
            ShowPageOf(window_.get(), focus);
            focus->setFocus();
            QVERIFY(focus->hasFocus());
            QTest::keyClick(focus, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        }
        QVERIFY(ShownCheckWindow());
        QCOMPARE(BoxText(window_.get()), std::string("{/dede:channel}"));  // the box is left as it was
        QCOMPARE(Find<QLineEdit>(window_.get(), "编辑框2")->text(), QString());
    }

    // Long texts are checked in the background; whatever the user does while
    // a check runs, the mark ends up showing the result for the latest text,
    // and never a result for an older one once a newer one was shown.
    void longTextsEndWithTheLatestResult_data() {
        QTest::addColumn<QString>("then");
        QTest::addColumn<CheckLevel>("level");
        QTest::newRow("nothing more") << "nothing" << CheckLevel::Errors;
        QTest::newRow("typed a short clean text") << "short" << CheckLevel::Clean;
        QTest::newRow("cleared") << "clear" << CheckLevel::Empty;
        QTest::newRow("typed at the end") << "append" << CheckLevel::Errors;
        QTest::newRow("pasted another long text, clean") << "long" << CheckLevel::Clean;
    }
    void longTextsEndWithTheLatestResult() {
        QFETCH(QString, then);
        QFETCH(CheckLevel, level);
        QString lines;
        while (lines.size() < (1 << 20)) lines += QStringLiteral("<li><a href=\"[field:arcurl/]\">[field:title/]</a></li>\n");
        const QString faulty = lines + QStringLiteral("{/dede:arclist }");
        PointerClick(BoxOf(window_.get())->viewport(), QPoint(10, 10));
        PasteIntoBox(window_.get(), faulty);
        QCoreApplication::processEvents();  // the background check starts
        CheckIndicator* indicator = IndicatorOf(window_.get());
        // Results shown once the text has changed again.
        bool changed = false;
        QList<CheckLevel> shownAfter;
        const QMetaObject::Connection change =
            connect(BoxOf(window_.get()), &QPlainTextEdit::textChanged, this, [&] { changed = true; });
        const QMetaObject::Connection watch = connect(indicator, &CheckIndicator::resultShown, this, [&] {
            if (changed || then == "nothing") shownAfter << indicator->Shown().level;
        });
        if (then == "short") TypeIntoBox(window_.get(), QStringLiteral("[field:title/]"));
        else if (then == "clear") ClickControl(window_.get(), "标签复位");
        else if (then == "append") QTest::keyClicks(BoxOf(window_.get()), QStringLiteral("ab"));
        else if (then == "long") PasteIntoBox(window_.get(), lines);
        const bool settled = Settled(window_.get());
        disconnect(watch);
        disconnect(change);
        QVERIFY(settled);
        QVERIFY2(indicator->Shown().level == level, qPrintable(indicator->accessibleDescription()));
        for (CheckLevel shown : shownAfter) QVERIFY(shown == level);
        if (level == CheckLevel::Errors) QCOMPARE(indicator->Shown().count, 1);
    }

    // A long text whose background check had not begun when a short text
    // replaced it: the short text's result is shown at once, and the next
    // long text is still checked.
    void longTextReplacedBeforeItsCheckBegan() {
        QString lines;
        while (lines.size() < (1 << 20)) lines += QStringLiteral("<li>[field:title/]</li>\n");
        QPlainTextEdit* box = BoxOf(window_.get());
        PointerClick(box->viewport(), QPoint(10, 10));
        PasteIntoBox(window_.get(), lines);
        QCoreApplication::sendPostedEvents();  // the check is due, not begun: that waits for the repaint
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QStringLiteral("{/dede:channel }"));
        QCoreApplication::sendPostedEvents();
        CheckIndicator* indicator = IndicatorOf(window_.get());
        QVERIFY(indicator->IsUpToDate());
        QVERIFY(indicator->Shown().level == CheckLevel::Errors);
        QCoreApplication::processEvents();
        PasteIntoBox(window_.get(), lines);
        QVERIFY(Settled(window_.get()));
        QVERIFY(indicator->Shown().level == CheckLevel::Clean);
    }

    // Closing the window while a long text is (most likely) being checked:
    // the result has nowhere to go and must go nowhere.
    void closingDuringABackgroundCheck() {
        QString text;
        while (text.size() < (4 << 20)) text += QStringLiteral("{dede:arclist row='10'}[field:title/]{/dede:arclist}\n");
        PointerClick(BoxOf(window_.get())->viewport(), QPoint(10, 10));
        PasteIntoBox(window_.get(), text);
        QCoreApplication::processEvents();
        window_.reset();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    std::unique_ptr<MainWindow> window_;
};

QTEST_MAIN(CheckIndicatorTest)
#include "check_indicator_test.moc"
