// The check window as a designer works in it all day, offscreen, with real
// key and mouse events: Esc closes the innermost thing, the level filter
// says what it hides and copying takes what is shown, Tab leaves the table,
// the details pane, paths that keep their file name, the finding framed
// over the shading, the file opened in the editor, the row's menu, what is
// remembered between runs, the report exported, and a narrow window.
#include "check_window_test_support.h"

#include "check_window_export.h"
#include "check_window_settings.h"
#include "source_document.h"
#include "window_frame.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

using namespace zentaro;
using namespace zentaro::testing;

namespace {

// Three errors and a warning in one file; a clean file beside it.
constexpr std::string_view kList =
    "<p>{dede:field.description}</p><h1>{dede:field.title/}</h1>\n"
    "<ul>{dede:list pagesize='10'}<li>[field:title/]</li>{/dede:list }</ul>\n"
    "{dede:arclist row='5'}[field:titel/]{/dede:arclist}\n"
    "<!-- {dede:field.title/} -->\n";
constexpr std::string_view kClean = "<title>{dede:field.title/}</title>\n";

// Receives the URLs the window asks the system to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// WCAG's relative luminance and contrast ratio.
double Luminance(QRgb colour) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}
double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How far apart two colours look (CIE76 ΔE in L*a*b*), to people with
// normal vision and with each kind of dichromacy (Machado et al. 2009,
// severity 1), simulated in linear RGB.
double LookApart(QRgb a, QRgb b, const double (&simulation)[3][3]) {
    const auto lab = [&](QRgb colour) {
        const auto linear = [](int value) {
            const double c = value / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        const double in[3] = {linear(qRed(colour)), linear(qGreen(colour)), linear(qBlue(colour))};
        double rgb[3];
        for (int i = 0; i < 3; ++i)
            rgb[i] = std::clamp(simulation[i][0] * in[0] + simulation[i][1] * in[1] + simulation[i][2] * in[2], 0.0, 1.0);
        const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
        const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
        const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
        const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
        return std::array<double, 3>{116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
    };
    const auto p = lab(a), q = lab(b);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

constexpr double kNormal[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
constexpr double kProtanopia[3][3] = {
    {0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}};
constexpr double kDeuteranopia[3][3] = {
    {0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}};
constexpr double kTritanopia[3][3] = {
    {1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}};

}  // namespace

class CheckWindowWorkTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        UseTestSettings();
        QSettings().clear();
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        QVERIFY(WriteBytes(dir_->filePath("long-folder-name+dede_templets/default/list.htm"), kList));
        QVERIFY(WriteBytes(dir_->filePath("long-folder-name+dede_templets/default/index.htm"), kClean));
        window_ = std::make_unique<CheckWindow>(nullptr);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        window_->activateWindow();
    }
    void cleanup() {
        window_.reset();
        dir_.reset();
    }

    // Esc: an open drop-down first, then the filter's text, then the window.
    void escClosesTheInnermostThingFirst_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("windowStays");
        QTest::newRow("level drop-down open") << "popup" << true;
        QTest::newRow("text in the filter") << "text" << true;
        QTest::newRow("text in the filter, focus in the table") << "text, table" << true;
        QTest::newRow("empty filter") << "empty" << false;
    }
    void escClosesTheInnermostThingFirst() {
        QFETCH(QString, state);
        QFETCH(bool, windowStays);
        auto* level = Find<QComboBox>(window_.get(), "级别筛选");
        auto* text = Find<QLineEdit>(window_.get(), "文字筛选");
        QWidget* target = text;
        if (state == "popup") {
            level->showPopup();
            QTRY_VERIFY(level->view()->isVisible());
            target = level->view();
        } else {
            text->setFocus();
            if (state.startsWith("text")) QTest::keyClicks(text, "D004");
            if (state == "text, table") {
                target = TableOf(window_.get());
                target->setFocus();
            }
        }
        QTest::keyClick(target, Qt::Key_Escape);
        QTRY_COMPARE(window_->isVisible(), windowStays);
        if (state == "popup") QTRY_VERIFY(!level->view()->isVisible());
        if (state.startsWith("text")) QCOMPARE(text->text(), QString());
        if (!windowStays) return;
        // The next Esc, with nothing inside left to close, closes the window.
        // Offscreen, no window manager makes the window active again once
        // the popup is gone (check_window_x11_test sees it done by openbox);
        // and a designer's next press comes after the event loop has run,
        // when the window has let go of the press that closed the popup.
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTest::qWait(20);
        QTest::keyClick(text, Qt::Key_Escape);
        QTRY_VERIFY(!window_->isVisible());
    }

    // The summary says how many rows are shown; 复制结果 takes those rows and
    // says so, under the totals of all that was checked.
    void theLevelFilterSaysWhatItHidesAndCopyTakesWhatIsShown() {
        window_->OpenPaths({Folder()});
        QTRY_VERIFY_WITH_TIMEOUT(CheckEnded(window_.get()), 10000);
        QVERIFY2(SummaryOf(window_.get()).endsWith("；显示 5 / 共 5 行"), qPrintable(SummaryOf(window_.get())));
        auto* level = Find<QComboBox>(window_.get(), "级别筛选");
        QCOMPARE(level->itemText(3), QString("附注"));
        level->setFocus();
        QTest::keyClick(level, Qt::Key_Down);  // 错误
        QVERIFY2(SummaryOf(window_.get()).endsWith("；显示 3 / 共 5 行"), qPrintable(SummaryOf(window_.get())));
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(Find<QPushButton>(window_.get(), "复制结果"), Qt::LeftButton);
        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(copied.count(": error: "), 3);
        QVERIFY(!copied.contains(": warning: ") && !copied.contains(": note: "));
        // The whole check's totals, then what the filter showed.
        QVERIFY2(copied.endsWith("共检查 2 个文件：3 个错误，1 个警告（D003×2、D004×1、D105×1）\r\n"
                                 "筛选后显示 1 个文件的 3 条结果\r\n"),
                 qPrintable(copied));
        QVERIFY2(Find<QLabel>(window_.get(), "状态消息")->text().contains("已复制筛选后显示的 3 行结果"),
                 qPrintable(Find<QLabel>(window_.get(), "状态消息")->text()));

        // A clean file under 错误: the summary says that everything is hidden.
        window_->OpenPaths({dir_->filePath("long-folder-name+dede_templets/default/index.htm")});
        QTRY_VERIFY_WITH_TIMEOUT(CheckEnded(window_.get()), 10000);
        QVERIFY2(SummaryOf(window_.get()).endsWith("；显示 0 / 共 1 行：筛选把结果全部隐藏了"), qPrintable(SummaryOf(window_.get())));
        QVERIFY(!Find<QPushButton>(window_.get(), "复制结果")->isEnabled());
    }

    // A flood of passing files is hidden at first. Sorting, filtering and
    // clearing the filter keep the selected row in view, with the details pane describing it; a filter that hides it
    // clears the selection and the pane together. Opening another folder
    // clears the line of what was last done.
    void theSelectionStaysInView() {
        for (int i = 0; i < 60; ++i)
            QVERIFY(WriteBytes(dir_->filePath(QStringLiteral("long-folder-name+dede_templets/default/p%1.htm").arg(i, 2, 10, QChar('0'))), kClean));
        window_->OpenPaths({Folder()});
        QTRY_VERIFY_WITH_TIMEOUT(CheckEnded(window_.get()), 10000);
        QTableView* table = TableOf(window_.get());
        auto* pane = Find<QLabel>(window_.get(), "问题全文");
        // More passing files than the table has room for: problems only.
        auto* level = Find<QComboBox>(window_.get(), "级别筛选");
        QCOMPARE(level->currentText(), QString("只看问题（错误和警告）"));
        QVERIFY2(SummaryOf(window_.get()).endsWith("；显示 4 / 共 65 行"), qPrintable(SummaryOf(window_.get())));
        level->setCurrentIndex(0);
        const auto inView = [table] {
            const QRect cell = table->visualRect(table->currentIndex());
            return table->currentIndex().isValid() && table->viewport()->rect().contains(cell);
        };
        const auto paneTellsCurrent = [table, pane] {
            const int row = table->currentIndex().row();
            const QString code = table->model()->index(row, FindingsModel::CodeColumn).data().toString();
            const QString line = table->model()->index(row, FindingsModel::LineColumn).data().toString();
            if (code.isEmpty()) return pane->text().contains(QStringLiteral("没有发现问题"));
            return pane->text().startsWith(QStringLiteral("警告 %1，第 %2 行").arg(code, line)) ||
                   pane->text().startsWith(QStringLiteral("错误 %1，第 %2 行").arg(code, line));
        };
        const int d105 = TableRows(window_.get()).indexOf(QRegularExpression(".*list\\.htm\\|.*D105"));
        QVERIFY2(d105 >= 0, qPrintable(TableRows(window_.get()).join('\n')));
        ClickRow(window_.get(), d105);
        QVERIFY(inView());
        Find<QLabel>(window_.get(), "状态消息")->setText("已复制位置");

        table->sortByColumn(FindingsModel::FileColumn, Qt::DescendingOrder);  // list.htm goes from the top to the bottom
        QTRY_VERIFY(inView());
        QVERIFY2(paneTellsCurrent(), qPrintable(pane->text()));
        auto* text = Find<QLineEdit>(window_.get(), "文字筛选");
        text->setText("list");
        QTRY_VERIFY(inView());
        QVERIFY2(paneTellsCurrent(), qPrintable(pane->text()));
        text->clear();
        QTRY_VERIFY(inView());
        QVERIFY2(paneTellsCurrent(), qPrintable(pane->text()));
        // Hidden by the filter: another row selected in view and described,
        // or nothing selected and an empty pane.
        text->setText("p07");
        QTest::qWait(50);
        if (table->selectionModel()->hasSelection()) {
            QVERIFY(inView());
            QVERIFY2(pane->text().contains("p07.htm"), qPrintable(pane->text()));
        } else {
            QCOMPARE(pane->text(), QString());
        }

        window_->OpenPaths({dir_->filePath("long-folder-name+dede_templets/default/index.htm")});
        QCOMPARE(Find<QLabel>(window_.get(), "状态消息")->text(), QString());
    }

    // At the default size the table shows a dozen rows at least.
    void theTableHasTheRoom() {
        QCOMPARE(window_->size(), QSize(980, 720));
        QTableView* table = TableOf(window_.get());
        const int rows = table->viewport()->height() / table->verticalHeader()->defaultSectionSize();
        QVERIFY2(rows >= 12, qPrintable(QString::number(rows)));
    }

    // Tab leaves the table; the arrows move in it.
    void tabLeavesTheTable() {
        window_->OpenPaths({Folder()});
        QTRY_VERIFY_WITH_TIMEOUT(CheckEnded(window_.get()), 10000);
        QTableView* table = TableOf(window_.get());
        table->setFocus();
        QTRY_VERIFY(table->hasFocus());
        const QModelIndex first = table->currentIndex();
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(table->currentIndex().row(), first.row() + 1);
        const QModelIndex current = table->currentIndex();
        QTest::keyClick(table, Qt::Key_Tab);
        QVERIFY(!table->hasFocus());
        QCOMPARE(table->currentIndex(), current);
    }

    // The pane under the table: the whole message, its hint, what the check
    // means; 复制此条 and 复制 路径:行:列; the column in the table.
    void theDetailsPaneShowsTheWholeFinding() {
        window_->OpenPaths({Folder()});
        QTRY_VERIFY_WITH_TIMEOUT(CheckEnded(window_.get()), 10000);
        const int row = RowStarting(window_.get(), "list.htm|3|警告|D105");
        QVERIFY2(row >= 0, qPrintable(TableRows(window_.get()).join(u'\n')));
        ClickRow(window_.get(), row);
        const QString details = Find<QLabel>(window_.get(), "问题全文")->text();
        const QString message = TableOf(window_.get())->model()->index(row, FindingsModel::MessageColumn).data().toString();
        QVERIFY2(details.startsWith("警告 D105，第 3 行，第 30 列\n" + message + "\n提示："), qPrintable(details));
        QVERIFY2(details.contains("D105 查的是：这个块标签不提供这个字段（说明与例子见 docs/checks.md#d105）"), qPrintable(details));
        QCOMPARE(TableOf(window_.get())->model()->index(row, FindingsModel::ColumnColumn).data().toInt(), 30);

        QTest::mouseClick(Find<QPushButton>(window_.get(), "复制位置"), Qt::LeftButton);
        const QString file = Folder() + "/list.htm";
        QCOMPARE(QGuiApplication::clipboard()->text(), file + ":3:30");
        QTest::mouseClick(Find<QPushButton>(window_.get(), "复制此条"), Qt::LeftButton);
        const QString one = QGuiApplication::clipboard()->text();
        QVERIFY2(one.startsWith(file + ":3:30: warning: ") && one.contains("\r\n提示: ") && one.count(": warning: ") == 1,
                 qPrintable(one));
        QVERIFY(Find<QLabel>(window_.get(), "状态消息")->text().startsWith("已复制这一条（D105，第 3 行）"));
    }

    // Paths below the opened folder; the file column and the source's title
    // keep the file's name however narrow; the title stays clear of the legend.
    void pathsKeepTheFileName() {
        window_->resize(640, 600);
        window_->OpenPaths({Folder()});
        QTRY_VERIFY_WITH_TIMEOUT(CheckEnded(window_.get()), 10000);
        QCOMPARE(TableRows(window_.get()).first(), QString("index.htm||通过|"));
        QVERIFY(window_->windowTitle().endsWith(Folder()));
        QTableView* table = TableOf(window_.get());
        QStyleOptionViewItem option;
        option.initFrom(table);
        // The delegate of the file column cuts at the start.
        auto* delegate = static_cast<QStyledItemDelegate*>(table->itemDelegateForColumn(FindingsModel::FileColumn));
        QVERIFY(delegate);
        struct Peek : QStyledItemDelegate {
            static void Init(QStyledItemDelegate* d, QStyleOptionViewItem* o, const QModelIndex& i) {
                (d->*(&Peek::initStyleOption))(o, i);
            }
        };
        Peek::Init(delegate, &option, table->model()->index(0, FindingsModel::FileColumn));
        QCOMPARE(option.textElideMode, Qt::ElideLeft);
        QCOMPARE(table->textElideMode(), Qt::ElideRight);

        ClickRow(window_.get(), RowStarting(window_.get(), "list.htm|1|"));
        auto* title = Find<ElidedLabel>(window_.get(), "源文件名");
        QTRY_VERIFY(title->text().startsWith("list.htm — UTF-8"));
        QWidget* legend = Find(window_.get(), "图例");
        const QRect titleArea(title->mapTo(window_.get(), QPoint()), title->size());
        const QRect legendArea(legend->mapTo(window_.get(), QPoint()), legend->size());
        QVERIFY(!titleArea.intersects(legendArea));
        QVERIFY(titleArea.right() < window_->width());
    }

    // The finding is framed and underlined, not filled: the shading under it
    // stays; text on every shade keeps a contrast of at least 4.5.
    void theFindingLeavesTheShadingReadable() {
        window_->OpenPaths({Folder() + "/list.htm"});
        QTRY_VERIFY_WITH_TIMEOUT(CheckEnded(window_.get()), 10000);
        ClickRow(window_.get(), RowStarting(window_.get(), "list.htm|1|错误|D003"));
        QTRY_VERIFY_WITH_TIMEOUT(!HighlightedText(window_.get()).isEmpty(), 10000);
        SourceView* source = SourceOf(window_.get());
        QCOMPARE(source->MarkedLine(), 0);
        for (const QTextEdit::ExtraSelection& selection : source->extraSelections()) {
            QCOMPARE(selection.format.background().style(), Qt::NoBrush);
            QVERIFY(!selection.format.property(QTextFormat::FullWidthSelection).toBool());
        }
        const QRgb text = source->palette().color(QPalette::Text).rgb() & 0xffffff;
        for (const ShadeStyle& style : ShadeStyles()) {
            QVERIFY2(Contrast(text, style.background) >= 4.5, style.words);
            // The frame and the line mark stand out from every shade.
            QVERIFY2(Contrast(kFindingOutline, style.background) >= 3.0, style.words);
            QVERIFY2(Contrast(kCurrentLineMark, style.background) >= 3.0, style.words);
        }
        // Every two shades, and each shade and the plain background, stay
        // apart for normal vision and for each kind of colour blindness.
        std::vector<std::pair<QRgb, QString>> colours{{0xffffff, "无底色"}};
        for (const ShadeStyle& style : ShadeStyles()) colours.emplace_back(style.background, QString::fromUtf8(style.words));
        for (const auto* simulation : {&kNormal, &kProtanopia, &kDeuteranopia, &kTritanopia})
            for (std::size_t i = 0; i < colours.size(); ++i)
                for (std::size_t j = i + 1; j < colours.size(); ++j)
                    QVERIFY2(LookApart(colours[i].first, colours[j].first, *simulation) >= 6.0,
                             qPrintable(colours[i].second + " / " + colours[j].second));
    }

    // Enter on a finding opens it in the editor set in 设置; without one the
    // system's program gets the file. The row's menu copies the path and
    // opens the folder.
    void aFindingOpensInTheEditorAndTheRowHasAMenu() {
        const QString record = dir_->filePath("editor args.txt");
        const QString script = dir_->filePath("editor.sh");
        QVERIFY(WriteBytes(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/editor args.txt\"\n"));
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Set through the dialog, as a user does.
        QTest::mouseClick(Find<QPushButton>(window_.get(), "设置"), Qt::LeftButton);
        QWidget* dialog = nullptr;
        QTRY_VERIFY((dialog = window_->findChild<QWidget*>(QStringLiteral("检查设置"))) && dialog->isVisible());
        auto* command = Find<QLineEdit>(dialog, "编辑器命令");
        command->setText("\"" + script + "\" -g {file}:{line}:{column}");
        QTest::keyClick(command, Qt::Key_Return);
        QTRY_VERIFY(!dialog->isVisible() || !window_->findChild<QWidget*>(QStringLiteral("检查设置")));
        QCOMPARE(EditorCommand(), "\"" + script + "\" -g {file}:{line}:{column}");

        window_->OpenPaths({Folder()});
        QTRY_VERIFY_WITH_TIMEOUT(CheckEnded(window_.get()), 10000);
        const int row = RowStarting(window_.get(), "list.htm|3|警告|D105");
        ClickRow(window_.get(), row);
        QTest::keyClick(TableOf(window_.get()), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
        const auto recorded = [&] {
            QFile file(record);
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        QTRY_COMPARE_WITH_TIMEOUT(recorded(), "-g\n" + Folder() + "/list.htm:3:30\n", 10000);

        // No editor: the system's program for the file.
        SetEditorCommand({});
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        const QModelIndex index = TableOf(window_.get())->model()->index(row, FindingsModel::MessageColumn);
        QTest::mouseDClick(TableOf(window_.get())->viewport(), Qt::LeftButton, {},
                           TableOf(window_.get())->visualRect(index).center());
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(Folder() + "/list.htm")});

        // The row's menu: 复制路径, 打开所在文件夹.
        for (const char* item : {"复制路径", "打开所在文件夹"}) {
            const QPoint at = TableOf(window_.get())->visualRect(index).center();
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, TableOf(window_.get())->viewport()->mapToGlobal(at));
            QCoreApplication::sendEvent(TableOf(window_.get())->viewport(), &menuEvent);
            QMenu* menu = nullptr;
            QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
            QAction* action = menu->findChild<QAction*>(QString::fromUtf8(item));
            QVERIFY(action);
            QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(action).center());
            QTRY_VERIFY(!QApplication::activePopupWidget());
        }
        QDesktopServices::unsetUrlHandler("file");
        QCOMPARE(QGuiApplication::clipboard()->text(), Folder() + "/list.htm");
        QCOMPARE(catcher.opened.last(), QUrl::fromLocalFile(Folder()));
    }

    // Where the desktop names no program for folders (xdg-mime answers
    // nothing), 打开所在文件夹 says that nothing opened.
    void openingAFolderWithoutAProgramSaysSo() {
        QTemporaryDir home;
        const QByteArray keep[] = {qgetenv("HOME"), qgetenv("XDG_CONFIG_HOME"), qgetenv("XDG_DATA_HOME"),
                                   qgetenv("XDG_CONFIG_DIRS"), qgetenv("XDG_DATA_DIRS")};
        const char* names[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_DIRS"};
        for (const char* name : names) qputenv(name, home.path().toLocal8Bit());
        UrlCatcher catcher;  // nothing is started for real
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        const QString said = OpenFolder(Folder());
        QDesktopServices::unsetUrlHandler("file");
        for (int i = 0; i < 5; ++i) qputenv(names[i], keep[i]);
        if (QStandardPaths::findExecutable("xdg-mime").isEmpty()) QSKIP("xdg-mime is not installed");
        QCOMPARE(said, "没有打开文件夹 " + Folder() + "：系统没有设置打开文件夹的程序");
    }

    void editorArgumentsStayWhole_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("code") << "code -g {file}:{line}:{column}" << "/a b/x.htm" << QStringList{"code", "-g", "/a b/x.htm:7:3"};
        QTest::newRow("quoted program") << "\"/opt/My Editor/ed\" +{line} {file}" << "/t/x.htm"
                                        << QStringList{"/opt/My Editor/ed", "+7", "/t/x.htm"};
        QTest::newRow("a path that holds a placeholder") << "ed {file}" << "/t/{line};rm -rf x.htm"
                                                         << QStringList{"ed", "/t/{line};rm -rf x.htm"};
        QTest::newRow("empty") << "  " << "/t/x.htm" << QStringList{};
    }
    void editorArgumentsStayWhole() {
        QFETCH(QString, command);
        QFETCH(QString, file);
        QFETCH(QStringList, arguments);
        QCOMPARE(EditorArguments(command, file, 7, 3), arguments);
    }

    // The size and the columns come back in the next window; the dialogs
    // start in the last folder.
    void theWindowRemembersItsSizeColumnsAndFolder() {
        window_->resize(800, 640);
        TableOf(window_.get())->horizontalHeader()->resizeSection(FindingsModel::FileColumn, 333);
        RememberFolder(Folder() + "/list.htm");
        window_->close();
        window_ = std::make_unique<CheckWindow>(nullptr);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QCOMPARE(window_->size(), QSize(800, 640));
        QCOMPARE(TableOf(window_.get())->horizontalHeader()->sectionSize(FindingsModel::FileColumn), 333);
        QCOMPARE(LastFolder(), Folder());

        // 打开文件夹… starts there, in Chinese.
        QString lookIn, directory;
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                lookIn = dialog->labelText(QFileDialog::LookIn);
                directory = dialog->directory().absolutePath();
                dialog->reject();
            }
        });
        QTest::mouseClick(Find<QPushButton>(window_.get(), "打开文件夹"), Qt::LeftButton);
        QCOMPARE(lookIn, QString("位置："));
        QCOMPARE(directory, Folder());
    }

    // The next window opens where the last one was closed, as long as it
    // still fits on a screen there; else centred.
    void theWindowOpensWhereItWasLeft_data() {
        QTest::addColumn<QPoint>("leftAt");
        QTest::addColumn<bool>("comesBackThere");
        QTest::newRow("on the screen") << QPoint(37, 41) << true;
        QTest::newRow("off every screen") << QPoint(5000, 4000) << false;
    }
    // With 设置's box ticked, the window checks the last folder again as it
    // opens; without it, it opens empty.
    void theLastFolderIsReopenedWhenWanted_data() {
        QTest::addColumn<bool>("wanted");
        QTest::newRow("wanted") << true;
        QTest::newRow("not wanted") << false;
    }
    void theLastFolderIsReopenedWhenWanted() {
        QFETCH(bool, wanted);
        ShowCheckSettings(window_.get());
        QDialog* settings = nullptr;
        QTRY_VERIFY((settings = window_->findChild<QDialog*>("检查设置")));
        auto* box = settings->findChild<QCheckBox*>("重新打开上次的文件夹");
        QVERIFY(box);
        QVERIFY(!box->isChecked());
        box->setChecked(wanted);
        QMetaObject::invokeMethod(settings->findChild<QDialogButtonBox*>(), "accepted");
        RememberFolder(Folder());
        window_.reset();
        QWidget main;
        CheckWindow* reopened = ShowCheckWindow(&main);
        if (wanted) {
            QTRY_VERIFY_WITH_TIMEOUT(CheckEnded(reopened), 10000);
            QVERIFY2(reopened->windowTitle().endsWith(Folder()), qPrintable(reopened->windowTitle()));
            QVERIFY(!TableRows(reopened).isEmpty());
        } else {
            QTest::qWait(100);
            QVERIFY(TableRows(reopened).isEmpty());
        }
    }

    void theWindowOpensWhereItWasLeft() {
        QFETCH(QPoint, leftAt);
        QFETCH(bool, comesBackThere);
        window_->resize(window_->minimumSize());
        window_->move(leftAt);
        QTRY_COMPARE(window_->frameGeometry().topLeft(), leftAt);
        window_->close();
        window_ = std::make_unique<CheckWindow>(nullptr);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        const QPoint centred = CentredPosition(window_->frameGeometry().size());
        QTRY_COMPARE(window_->frameGeometry().topLeft(), comesBackThere ? leftAt : centred);
    }

    // 导出报告… writes what the table shows, in the format chosen.
    void exportWritesTheShownFindings_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("saved");  // the name typed, with the chosen format's extension where it has none
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("place");  // the file's path as the table shows it
        QTest::newRow("HTML") << "report.html" << "report.html" << "<span class=\"level\">错误</span> <code>D004</code>"
                              << ">list.htm:";
        QTest::newRow("CSV") << "report.csv" << "report.csv" << ",error,D004," << "\nlist.htm,";
        QTest::newRow("SARIF") << "report.sarif" << "report.sarif" << "\"ruleId\":\"D004\"" << "\"uri\":\"list.htm\"";
        QTest::newRow("JSON") << "report.json" << "report.json" << "\"code\":\"D004\"" << "\"file\":\"list.htm\"";
        QTest::newRow("no extension") << "report" << "report.html" << "<code>D004</code>" << ">list.htm:";
    }
    void exportWritesTheShownFindings() {
        QFETCH(QString, name);
        QFETCH(QString, saved);
        QFETCH(QString, expected);
        QFETCH(QString, place);
        window_->OpenPaths({Folder()});
        QTRY_VERIFY_WITH_TIMEOUT(CheckEnded(window_.get()), 10000);
        auto* level = Find<QComboBox>(window_.get(), "级别筛选");
        level->setFocus();
        QTest::keyClick(level, Qt::Key_Down);  // 错误
        const QString target = dir_->filePath(name);
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                dialog->selectFile(target);
                QMetaObject::invokeMethod(dialog, "accept");
            }
        });
        QTest::mouseClick(Find<QPushButton>(window_.get(), "导出报告"), Qt::LeftButton);
        QFile file(dir_->filePath(saved));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY2(text.contains(expected), qPrintable(text.left(3000)));
        QVERIFY2(!text.contains("titel"), "a finding the filter hides was exported");
        // Paths below the opened folder, as the table shows them.
        QVERIFY2(text.contains(place), qPrintable(text.left(3000)));
        QVERIFY2(!text.contains(Folder()), qPrintable(text.left(3000)));
        QVERIFY2(Find<QLabel>(window_.get(), "状态消息")->text().startsWith("已导出 1 个文件的 3 条结果到 " + dir_->filePath(saved)),
                 qPrintable(Find<QLabel>(window_.get(), "状态消息")->text()));
    }

    // At 640 pixels wide every button of the toolbar and of the details pane is whole.
    void nothingIsCutAt640PixelsWide() {
        window_->resize(640, 560);
        QTRY_COMPARE(window_->width(), 640);
        for (QPushButton* button : window_->findChildren<QPushButton*>()) {
            if (!button->isVisibleTo(window_.get())) continue;
            const QRect area(button->mapTo(window_.get(), QPoint()), button->size());
            QVERIFY2(window_->rect().contains(area), qPrintable(button->objectName()));
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->objectName()));
        }
    }

private:
    QString Folder() const { return dir_->filePath("long-folder-name+dede_templets/default"); }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<CheckWindow> window_;
};

QTEST_MAIN(CheckWindowWorkTest)

#include "check_window_work_test.moc"
