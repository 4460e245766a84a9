// No English in what a user can open: the file dialogs, the settings dialog
// and the edit menus of the text fields, read as assistive technology reads
// them, with Qt's Chinese translations loaded as the program loads them.
#include "check_window.h"
#include "check_window_export.h"
#include "check_window_settings.h"
#include "qt_translations.h"
#include "reference_window.h"
#include "theme.h"
#include "shell_test_support.h"

#include <QAccessible>
#include <QFileDialog>
#include <QLineEdit>
#include <QRegularExpression>

using namespace zentaro;
using namespace zentaro::testing;

namespace {

// English a user would read: a run of two or more Latin letters, leaving out
// file patterns (*.htm), format names and a menu item's shortcut after its tab.
QStringList EnglishIn(QString text) {
    text = text.section(u'\t', 0, 0);
    text.remove(u'&');  // a mnemonic marker inside a word
    text.remove(QRegularExpression(QStringLiteral("\\*\\.\\w+")));
    static const QStringList kAllowed = {QStringLiteral("SARIF"), QStringLiteral("JSON"), QStringLiteral("CSV"),
                                         QStringLiteral("HTML"), QStringLiteral("file"), QStringLiteral("line"),
                                         QStringLiteral("column")};  // the editor command's placeholders
    QStringList words;
    for (const QRegularExpressionMatch& word : QRegularExpression(QStringLiteral("[A-Za-z]{2,}")).globalMatch(text))
        if (!kAllowed.contains(word.captured())) words << word.captured();
    return words;
}

// The English in the names and descriptions of `widget` and everything in
// it, as accessibility reports them; what lists files and paths (names
// on disk) is left out.
QStringList EnglishThrough(QWidget* widget) {
    QStringList found;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (!node) return;
        const QAccessible::Role role = node->role();
        if (role == QAccessible::List || role == QAccessible::Tree || role == QAccessible::Table ||
            role == QAccessible::EditableText || role == QAccessible::ComboBox)
            return;
        for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description})
            for (const QString& word : EnglishIn(node->text(kind)))
                found << QStringLiteral("%1 (%2)").arg(word, node->text(kind));
        for (int i = 0; i < node->childCount(); ++i) walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(widget));
    // Actions not shown yet: a file list's context menu.
    for (const QAction* action : widget->findChildren<QAction*>())
        for (const QString& word : EnglishIn(action->text())) found << QStringLiteral("%1 (%2)").arg(word, action->text());
    return found;
}

// Runs `open` (which shows a modal dialog and waits), reads the dialog once
// it is up, and closes it.
QStringList EnglishInModal(const std::function<void()>& open) {
    QStringList found;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        QWidget* dialog = QApplication::activeModalWidget();
        QTest::qWait(100);
        seen = true;
        found = EnglishThrough(dialog);
        dialog->close();
    });
    open();
    if (!seen) found << QStringLiteral("(no dialog opened)");
    return found;
}

QStringList EnglishInEditMenu(QWidget* field) {
    QMenu* menu = nullptr;
    if (auto* line = qobject_cast<QLineEdit*>(field)) menu = line->createStandardContextMenu();
    else if (auto* text = qobject_cast<QPlainTextEdit*>(field)) menu = text->createStandardContextMenu();
    if (!menu) return {QStringLiteral("(no edit menu)")};
    QStringList found;
    for (const QAction* action : menu->actions())
        for (const QString& word : EnglishIn(action->text())) found << QStringLiteral("%1 (%2)").arg(word, action->text());
    delete menu;
    return found;
}

}  // namespace

class ChineseTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(LoadQtTranslations(*QCoreApplication::instance())); }

    void dialogsAndMenus_data() {
        QTest::addColumn<QString>("what");
        for (const char* what : {"打开文件", "打开文件夹", "导出报告", "设置", "输出框的编辑菜单", "筛选框的编辑菜单",
                                 "标签搜索的编辑菜单"})
            QTest::newRow(what) << QString::fromUtf8(what);
    }
    void dialogsAndMenus() {
        QFETCH(QString, what);
        const std::unique_ptr<MainWindow> main = ShowMainWindow();
        QStringList english;
        if (what == "打开文件") english = EnglishInModal([&] { ChooseTemplateFiles(main.get()); });
        else if (what == "打开文件夹") english = EnglishInModal([&] { ChooseTemplateFolder(main.get()); });
        else if (what == "导出报告") english = EnglishInModal([&] { ChooseReportFile(main.get(), ReportFilters(), nullptr); });
        else if (what == "设置") english = EnglishInModal([&] {
            ShowCheckSettings(main.get());
            QEventLoop wait;
            QTimer::singleShot(1000, &wait, &QEventLoop::quit);
            wait.exec();
        });
        else if (what == "输出框的编辑菜单") english = EnglishInEditMenu(BoxOf(main.get()));
        else if (what == "筛选框的编辑菜单")
            english = EnglishInEditMenu(ShowCheckWindow(main.get())->findChild<QLineEdit*>(QStringLiteral("文字筛选")));
        else
            english = EnglishInEditMenu(ShowReferenceWindow(main.get(), [](std::string_view) {})
                                            ->findChild<QLineEdit*>(QStringLiteral("标签搜索")));
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral("; "))));
    }

    // The face Chinese text is drawn in, from what a system has installed.
    void chineseFaceFromTheInstalledOnes_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("Windows") << QStringList{"Arial", "SimSun", "Microsoft YaHei", "Segoe UI"} << "Microsoft YaHei";
        QTest::newRow("Windows without YaHei") << QStringList{"Arial", "SimSun", "Tahoma"} << "SimSun";
        QTest::newRow("names in another case") << QStringList{"microsoft yahei"} << "Microsoft YaHei";
        QTest::newRow("Debian with Noto") << QStringList{"DejaVu Sans", "Noto Sans CJK SC", "WenQuanYi Micro Hei"}
                                          << "Noto Sans CJK SC";
        QTest::newRow("Debian with WenQuanYi only") << QStringList{"DejaVu Sans", "WenQuanYi Micro Hei"}
                                                    << "WenQuanYi Micro Hei";
        QTest::newRow("no Chinese face: the platform's") << QStringList{"DejaVu Sans", "Tahoma"} << QString();
        QTest::newRow("a near name is not the face") << QStringList{"Microsoft YaHei UI Light"} << QString();
    }
    void chineseFaceFromTheInstalledOnes() {
        QFETCH(QStringList, installed);
        QFETCH(QString, chosen);
        QCOMPARE(ChineseUiFamily(installed), chosen);
    }
};

QTEST_MAIN(ChineseTextsTest)
#include "chinese_texts_test.moc"
