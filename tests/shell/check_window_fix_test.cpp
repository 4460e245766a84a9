// The check window's fixes as a user makes them, offscreen: 修复, 全部修复
// (the confirmation answered) and 撤销 on real files in a temporary folder,
// by real clicks; files changed on disk or read-only left as they are; the
// nearest configuration honoured and named; and the output box's fixes,
// which change only the box.
#include "check_window_test_support.h"

#include "check_indicator.h"
#include "qt_output.h"

#include <QMessageBox>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <memory>
#include <string>

using namespace zentaro;
using namespace zentaro::testing;

namespace {

// GBK text, CRLF lines, no final newline, a closing tag with a space (D004)
// and an attribute written twice (D103).
constexpr std::string_view kBroken =
    "\xB1\xEA\xCC\xE2\r\n<ul>{dede:arclist row='5' row='8'}<li>[field:title/]</li>{/dede:arclist }</ul>\r\n\xCE\xB2";
constexpr std::string_view kClosingTagFixed =
    "\xB1\xEA\xCC\xE2\r\n<ul>{dede:arclist row='5' row='8'}<li>[field:title/]</li>{/dede:arclist}</ul>\r\n\xCE\xB2";
constexpr std::string_view kRepeated = "\xB1\xEA\xCC\xE2\r\n{dede:arclist row='5' row='8'/}\r\n\xCE\xB2";
constexpr std::string_view kRepeatFixed = "\xB1\xEA\xCC\xE2\r\n{dede:arclist row='8'/}\r\n\xCE\xB2";
constexpr std::string_view kAllFixed =
    "\xB1\xEA\xCC\xE2\r\n<ul>{dede:arclist row='8'}<li>[field:title/]</li>{/dede:arclist}</ul>\r\n\xCE\xB2";

std::string ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString LabelText(const QWidget* window, std::string_view name) { return Find<QLabel>(window, name)->text(); }

// The codes the table lists, in its order ("通过" for a clean file).
QStringList Codes(const QWidget* window) {
    QStringList codes;
    for (const QString& row : TableRows(window)) {
        const QString code = row.section(u'|', 3, 3);
        codes << (code.isEmpty() ? row.section(u'|', 2, 2) : code);
    }
    return codes;
}

// Waits until the check shows `codes`, and the row with `code` is clicked.
bool SelectCode(QWidget* window, const QString& code) {
    for (int row = 0; row < TableRows(window).size(); ++row) {
        if (TableRows(window)[row].section(u'|', 3, 3) != code) continue;
        ClickRow(window, row);
        return true;
    }
    return false;
}

// A pointer click through the window, as the window system would send it.
void ClickButton(const QWidget* window, std::string_view button) {
    QWidget* widget = Find<QPushButton>(window, button);
    PointerClick(widget, widget->rect().center());
}

// A click delivered to the button at once, before any other event is handled.
void ClickNow(const QWidget* window, std::string_view button) {
    QTest::mouseClick(Find<QPushButton>(window, button), Qt::LeftButton);
}

// Answers the confirmation of 全部修复 once it opens (it opens when the fixes
// have been planned), and keeps what it listed. Nothing is asserted inside:
// a failure there would leave the dialog open.
class ConfirmationAnswer : public QObject {
public:
    explicit ConfirmationAnswer(std::string_view button) : button_(button) {
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            timer_.stop();
            listed = box->informativeText();
            asked = box->text();
            if (auto* answer = box->findChild<QPushButton*>(ToQString(button_))) QTest::mouseClick(answer, Qt::LeftButton);
            if (QApplication::activeModalWidget() == box) box->reject();
            answered = true;
        });
        timer_.start();
    }
    bool answered = false;
    QString asked;
    QString listed;

private:
    std::string_view button_;
    QTimer timer_;
};

}  // namespace

class CheckWindowFixTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        UseTestSettings();
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        window_ = std::make_unique<CheckWindow>(nullptr);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() {
        window_.reset();
        dir_.reset();
    }

    // One finding fixed with 修复, then put back with 撤销: only its bytes
    // change (GBK and CRLF stay), the table follows each step.
    void fixThenUndoOneFinding_data() {
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("fixed");
        QTest::addColumn<QString>("after");  // the fix as the details show it
        const auto bytes = [](std::string_view text) { return QByteArray(text.data(), qsizetype(text.size())); };
        QTest::newRow("GBK, CRLF: closing tag with a space")
            << bytes(kBroken) << "D004" << bytes(kClosingTagFixed) << "修复后：…}<li>[field:title/]</li>{/dede:arclist}</ul>";
        QTest::newRow("GBK, CRLF: attribute written twice")
            << bytes(kRepeated) << "D103" << bytes(kRepeatFixed)
            << "修复前：{dede:arclist row='5' row='8'/}\n  修复后：{dede:arclist row='8'/}";
        QTest::newRow("UTF-8 byte-order mark")
            << bytes("\xEF\xBB\xBF<p>{dede:field.title/}</p>\n") << "D108" << bytes("<p>{dede:field.title/}</p>\n")
            << "修复前：[BOM]<p>{dede:field.title/}</…\n  修复后：<p>{dede:field.title/}</…";
    }
    void fixThenUndoOneFinding() {
        QFETCH(QByteArray, original);
        QFETCH(QString, code);
        QFETCH(QByteArray, fixed);
        QFETCH(QString, after);
        const QString path = dir_->filePath("list.htm");
        QVERIFY(WriteBytes(path, original.toStdString()));
        window_->OpenPaths({path});
        QTRY_VERIFY_WITH_TIMEOUT(CheckEnded(window_.get()), 10000);
        const QStringList before = Codes(window_.get());
        QVERIFY(SelectCode(window_.get(), code));
        QVERIFY2(LabelText(window_.get(), "问题详情").contains(after), qPrintable(LabelText(window_.get(), "问题详情")));
        QVERIFY(Find<QPushButton>(window_.get(), "修复")->isEnabled());
        QVERIFY(!Find<QPushButton>(window_.get(), "撤销")->isEnabled());

        ClickButton(window_.get(), "修复");
        QTRY_COMPARE_WITH_TIMEOUT(ReadBytes(path), fixed.toStdString(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!Codes(window_.get()).contains(code), 10000);
        QVERIFY2(LabelText(window_.get(), "状态消息").startsWith("已修复 " + path + " 的 1 处（" + code + "×1）"),
                 qPrintable(LabelText(window_.get(), "状态消息")));
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"list.htm"});  // no stray file

        QTRY_VERIFY(Find<QPushButton>(window_.get(), "撤销")->isEnabled());
        ClickButton(window_.get(), "撤销");
        QTRY_COMPARE_WITH_TIMEOUT(ReadBytes(path), original.toStdString(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(Codes(window_.get()), before, 10000);
        QTRY_VERIFY(!Find<QPushButton>(window_.get(), "撤销")->isEnabled());
    }

    // 全部修复 lists every fix and writes them only when confirmed.
    void fixAllAsksFirst_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("written");
        QTest::newRow("confirmed") << "确认修复" << true;
        QTest::newRow("cancelled") << "取消修复" << false;
    }
    void fixAllAsksFirst() {
        QFETCH(QString, answer);
        QFETCH(bool, written);
        const QString path = dir_->filePath("list.htm");
        QVERIFY(WriteBytes(path, kBroken));
        window_->OpenPaths({path});
        QTRY_VERIFY_WITH_TIMEOUT(CheckEnded(window_.get()), 10000);
        QCOMPARE(Codes(window_.get()), QStringList({"D001", "D004"}));
        ClickRow(window_.get(), 0);

        const std::string button = ToUtf8(answer);
        ConfirmationAnswer confirmation(button);
        ClickButton(window_.get(), "全部修复");
        QTRY_VERIFY_WITH_TIMEOUT(confirmation.answered, 10000);
        QVERIFY2(confirmation.asked.contains("修复下面 2 处"), qPrintable(confirmation.asked));
        QCOMPARE(confirmation.listed.split(u'\n'),
                 QStringList({"D004  改成 {/dede:arclist}", "D103  删掉前面多余的 row"}));
        if (!written) {
            QTRY_COMPARE(LabelText(window_.get(), "状态消息"), QStringLiteral("没有修复：已取消"));
            QCOMPARE(ReadBytes(path), kBroken);
            QVERIFY(!Find<QPushButton>(window_.get(), "撤销")->isEnabled());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(ReadBytes(path), kAllFixed, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(TableRows(window_.get()), QStringList{"list.htm||通过|"}, 10000);
        ClickRow(window_.get(), 0);
        QTRY_VERIFY(Find<QPushButton>(window_.get(), "撤销")->isEnabled());
        ClickButton(window_.get(), "撤销");
        QTRY_COMPARE_WITH_TIMEOUT(ReadBytes(path), kBroken, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(Codes(window_.get()), QStringList({"D001", "D004"}), 10000);
    }

    // A file changed since it was checked, or one that cannot be written,
    // keeps its bytes, and the window says why.
    void aFileIsNotWritten_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
        QTest::newRow("changed on disk after the check") << "changed" << "文件在检查之后改过，没有修复";
        QTest::newRow("read-only") << "read-only" << "没有写入 ";
    }
    void aFileIsNotWritten() {
        QFETCH(QString, how);
        QFETCH(QString, message);
        const QString path = dir_->filePath("list.htm");
        QVERIFY(WriteBytes(path, kBroken));
        window_->OpenPaths({path});
        QTRY_VERIFY_WITH_TIMEOUT(CheckEnded(window_.get()), 10000);
        QVERIFY(SelectCode(window_.get(), "D004"));
        std::string expected(kBroken);
        if (how == "changed") {
            // An editor saves the file; the click comes before the window hears of it.
            expected = "<p>{dede:field.title/}</p>\r\n" + expected;
            QVERIFY(WriteBytes(path, expected));
        } else {
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0444), 0);
        }
        ClickNow(window_.get(), "修复");
        QTRY_VERIFY2_WITH_TIMEOUT(LabelText(window_.get(), "状态消息").contains(message),
                                  qPrintable(LabelText(window_.get(), "状态消息")), 10000);
        QCOMPARE(ReadBytes(path), expected);
        QVERIFY(!Find<QPushButton>(window_.get(), "撤销")->isEnabled());
        if (how == "changed") {  // checked again: the rows fit the new text
            QTRY_VERIFY_WITH_TIMEOUT(RowStarting(window_.get(), "list.htm|3|错误|D004") >= 0, 10000);
        }
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"list.htm"});
    }

    // The nearest .zentaro-check.toml applies as on the command line, and
    // the window names it; a bad one shows its place instead of findings.
    void theNearestConfigurationAppliesAndIsNamed() {
        const QString site = dir_->filePath("site");
        QVERIFY(WriteBytes(site + "/.zentaro-check.toml",
                           "ignore = [\"skip.htm\"]\n[checks.D103]\nenabled = false\n[checks.D004]\nseverity = \"warning\"\n"));
        QVERIFY(WriteBytes(site + "/list.htm", kBroken));
        QVERIFY(WriteBytes(site + "/skip.htm", kBroken));
        QVERIFY(WriteBytes(site + "/bad/.zentaro-check.toml", "fail_level = \"warning\"\n"));
        QVERIFY(WriteBytes(site + "/bad/a.htm", kBroken));
        QVERIFY(WriteBytes(dir_->filePath("plain/b.htm"), "<p>{dede:field.title/}</p>"));
        window_->OpenPaths({site, dir_->filePath("plain")});
        QTRY_VERIFY_WITH_TIMEOUT(CheckEnded(window_.get()), 10000);
        QCOMPARE(TableRows(window_.get()),
                 QStringList({"plain/b.htm||通过|", "site/bad/a.htm||无法读取|", "site/list.htm|2|错误|D001",
                              "site/list.htm|2|警告|D004"}));

        QVERIFY(SelectCode(window_.get(), "D004"));
        QVERIFY2(LabelText(window_.get(), "问题详情").startsWith("配置：" + site + "/.zentaro-check.toml\n"),
                 qPrintable(LabelText(window_.get(), "问题详情")));
        ClickRow(window_.get(), 0);
        QVERIFY2(LabelText(window_.get(), "问题详情").startsWith("没有配置文件"), qPrintable(LabelText(window_.get(), "问题详情")));
        ClickRow(window_.get(), 1);
        const QString bad = TableOf(window_.get())->model()->index(1, FindingsModel::MessageColumn).data().toString();
        QVERIFY2(bad.contains(site + "/bad/.zentaro-check.toml:1:1:"), qPrintable(bad));

        // 全部修复 leaves the check that is turned off alone.
        QVERIFY(SelectCode(window_.get(), "D004"));
        ConfirmationAnswer confirmation("确认修复");
        ClickButton(window_.get(), "全部修复");
        QTRY_VERIFY_WITH_TIMEOUT(confirmation.answered, 10000);
        QCOMPARE(confirmation.listed, QStringLiteral("D004  改成 {/dede:arclist}"));
        QTRY_COMPARE_WITH_TIMEOUT(ReadBytes(site + "/list.htm"), kClosingTagFixed, 10000);
        QCOMPARE(ReadBytes(site + "/skip.htm"), kBroken);
    }

    // The output box's text, opened from its check mark: 修复 and 撤销 change
    // the box only.
    void theOutputBoxsFixChangesOnlyTheBox() {
        window_.reset();
        auto main = ShowMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        const QString broken = QStringLiteral("{dede:arclist row='5'}[field:title/]{/dede:arclist }");
        PlainTextOutputBox(BoxOf(main.get())).ReplaceText(ToUtf8(broken));
        auto* indicator = Find<CheckIndicator>(main.get(), "检查标记");
        QTRY_VERIFY(indicator->IsUpToDate() && indicator->isEnabled());
        PointerClick(indicator, QPoint(8, indicator->height() / 2));
        QWidget* checkWindow = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QStringLiteral("模板检查") && top->isVisible()) checkWindow = top;
        QVERIFY(checkWindow);
        QTRY_COMPARE_WITH_TIMEOUT(TableRows(checkWindow), QStringList{"输出框|1|错误|D004"}, 10000);
        ClickRow(checkWindow, 0);
        QVERIFY2(LabelText(checkWindow, "问题详情").contains("可以修复：改成 {/dede:arclist}"),
                 qPrintable(LabelText(checkWindow, "问题详情")));
        QVERIFY(!Find<QPushButton>(checkWindow, "全部修复")->isEnabled());
        const QStringList filesBefore = QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        ClickButton(checkWindow, "修复");
        QCOMPARE(BoxOf(main.get())->toPlainText(), QStringLiteral("{dede:arclist row='5'}[field:title/]{/dede:arclist}"));
        QTRY_COMPARE_WITH_TIMEOUT(TableRows(checkWindow), QStringList{"输出框||通过|"}, 10000);
        ClickRow(checkWindow, 0);
        QTRY_VERIFY(Find<QPushButton>(checkWindow, "撤销")->isEnabled());
        ClickButton(checkWindow, "撤销");
        QCOMPARE(BoxOf(main.get())->toPlainText(), broken);
        QTRY_COMPARE_WITH_TIMEOUT(TableRows(checkWindow), QStringList{"输出框|1|错误|D004"}, 10000);
        QCOMPARE(QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), filesBefore);
        main.reset();  // its check window goes with it
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<CheckWindow> window_;
};

QTEST_MAIN(CheckWindowFixTest)
#include "check_window_fix_test.moc"
