// The check window as a user drives it, offscreen: folders and files opened
// through the window's own code path (OpenPaths, a real drop), real clicks on
// the table, the filters, the source shaded as DedeCMS reads it, a check
// cancelled, files changed on disk, and the results copied.
#include "check_window_test_support.h"

#include "source_document.h"

#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <string>

using namespace zentaro;
using namespace zentaro::testing;

namespace {

constexpr std::string_view kIndex = "<title>{dede:field.title/}</title>\n";
// A tag that swallows text up to another tag's "/}", and a block whose
// closing tag DedeCMS does not recognise, which stops its reading.
constexpr std::string_view kList =
    "<p>{dede:field.description}</p><h1>{dede:field.title/}</h1>\n"
    "<ul>{dede:list pagesize='10'}<li>[field:title/]</li>{/dede:list }</ul>\n"
    "<p>after</p>\n";
constexpr std::string_view kArticle =
    "{dede:arclist row='5' titlelen='30'}<a href=\"[field:arcurl/]\">[field:titel/]</a>{/dede:arclist}\n"
    "{dede:channel typeid='1' tpye='son'/}\n";

const QStringList kSiteRows = {
    "broken.htm||无法读取|",     "index.htm||通过|",
    "list.htm|1|错误|D003",      "list.htm|2|错误|D001",
    "list.htm|2|错误|D004",      "pipe.htm||无法读取|",
    "sub/article.html|1|警告|D105", "sub/article.html|2|警告|D102",
};

// The background of the character at `position` of the source shown.
QRgb ShadeAt(const QWidget* window, int position) {
    QTextCursor cursor(SourceOf(window)->document());
    cursor.setPosition(position + 1);  // a cursor reports the format of the character before it
    const QBrush background = cursor.charFormat().background();
    return background.style() == Qt::NoBrush ? 0 : background.color().rgb() & 0xffffff;
}

int PositionOf(const QWidget* window, const QString& text) {
    return SourceOf(window)->document()->find(text).selectionStart();
}

bool SourceShown(const QWidget* window) {
    const QString title = Find<ElidedLabel>(window, "源文件名")->text();
    return !title.isEmpty() && !title.endsWith(QStringLiteral("正在载入…"));
}

QString TextOfRow(const QWidget* window, int row, int column) {
    return TableOf(window)->model()->index(row, column).data().toString();
}

// A template that checks clean, about `bytes` long.
std::string CleanTemplate(std::size_t bytes) {
    const std::string line = "<li><a href=\"[field:arcurl/]\">[field:title/]</a></li>\n";
    std::string text = "{dede:arclist row='10'}\n";
    while (text.size() + line.size() + 16 < bytes) text += line;
    return text + "{/dede:arclist}\n";
}

}  // namespace

class CheckWindowTest : public QObject {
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

    void aFolderListsEveryFindingAndEveryUnreadablePath() {
        window_->OpenPaths({MakeSite()});
        QTRY_VERIFY_WITH_TIMEOUT(CheckEnded(window_.get()), 10000);
        QCOMPARE(TableRows(window_.get()), kSiteRows);
        QVERIFY2(SummaryOf(window_.get()).startsWith("共检查 3 个文件：3 个错误，2 个警告；2 个路径无法读取，用时 "),
                 qPrintable(SummaryOf(window_.get())));
        QVERIFY(TextOfRow(window_.get(), 0, FindingsModel::MessageColumn).contains("符号链接指向的路径不存在"));
        QVERIFY(TextOfRow(window_.get(), 5, FindingsModel::MessageColumn).contains("命名管道"));
        QVERIFY(TextOfRow(window_.get(), 4, FindingsModel::MessageColumn).contains("{/dede:list } 不是结束标签"));
        QVERIFY(!TableOf(window_.get())->model()->index(2, FindingsModel::LevelColumn).data(Qt::DecorationRole).value<QIcon>().isNull());

        // Sorted by level with a click on its header: errors, unreadable
        // paths, warnings, clean files; within a level by file and place.
        QHeaderView* header = TableOf(window_.get())->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(FindingsModel::LevelColumn) + 10, header->height() / 2));
        QStringList levels;
        for (const QString& row : TableRows(window_.get())) levels << row.section(u'|', 2, 2);
        QCOMPARE(levels, QStringList({"错误", "错误", "错误", "无法读取", "无法读取", "警告", "警告", "通过"}));
    }

    // A folder without templates, and a path that is not there, say so.
    void pathsWithoutTemplatesSaySo() {
        QVERIFY(WriteBytes(dir_->filePath("empty/readme.txt"), "{/dede:list }"));
        window_->OpenPaths({dir_->filePath("empty"), dir_->filePath("missing.htm")});
        QTRY_VERIFY_WITH_TIMEOUT(CheckEnded(window_.get()), 10000);
        QCOMPARE(TableRows(window_.get()), QStringList({"missing.htm||无法读取|"}));
        QCOMPARE(TextOfRow(window_.get(), 0, FindingsModel::MessageColumn), QString("路径不存在"));
        QVERIFY2(SummaryOf(window_.get()).contains(dir_->filePath("empty") + " 里没有 .htm、.html 或 .tpl 文件"),
                 qPrintable(SummaryOf(window_.get())));
    }

    void filtersByLevelAndText_data() {
        QTest::addColumn<int>("levelSteps");  // presses of Down in the level filter
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("everything") << 0 << "" << kSiteRows;
        QTest::newRow("errors") << 1 << "" << kSiteRows.mid(2, 3);
        QTest::newRow("warnings") << 2 << "" << kSiteRows.mid(6, 2);
        QTest::newRow("unreadable paths") << 4 << "" << QStringList{kSiteRows[0], kSiteRows[5]};
        QTest::newRow("clean files") << 5 << "" << QStringList{kSiteRows[1]};
        QTest::newRow("a code") << 0 << "d004" << QStringList{kSiteRows[4]};
        QTest::newRow("words of a message") << 0 << "titel" << QStringList{kSiteRows[6]};
        QTest::newRow("a folder") << 0 << "sub/" << kSiteRows.mid(6, 2);
        QTest::newRow("errors with a word") << 1 << "吞掉" << QStringList{kSiteRows[2]};
        QTest::newRow("nothing matches") << 2 << "D004" << QStringList{};
    }
    void filtersByLevelAndText() {
        QFETCH(int, levelSteps);
        QFETCH(QString, text);
        QFETCH(QStringList, rows);
        window_->OpenPaths({MakeSite()});
        QTRY_VERIFY_WITH_TIMEOUT(CheckEnded(window_.get()), 10000);
        auto* level = Find<QComboBox>(window_.get(), "级别筛选");
        level->setFocus();
        for (int i = 0; i < levelSteps; ++i) QTest::keyClick(level, Qt::Key_Down);
        // Typed key by key; keyClicks takes Latin-1 only.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, Find<QLineEdit>(window_.get(), "文字筛选"), Qt::Key_unknown, QString(c), {});
        QCOMPARE(TableRows(window_.get()), rows);
    }

    // Lines and columns count characters; the source view shows characters:
    // the selected finding's byte range must land on exactly its text.
    void selectingAFindingShowsItsRangeInTheSource_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("highlighted");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QByteArray>("configuration");  // .zentaro-check.toml beside the file, if any
        const QByteArray utf8Line = QString("<p>中文段落</p>\n").toUtf8();
        QTest::newRow("UTF-8, far down") << utf8Line.repeated(300) + QString("<p>中文{/dede:list }</p>\n").toUtf8()
                                         << "case.htm|301|错误|D004" << "{/dede:list }" << "UTF-8" << QByteArray();
        QTest::newRow("GBK") << QByteArray("<p>\xd6\xd0\xce\xc4</p>\n").repeated(300) +
                                    QByteArray("<p>\xd6\xd0\xce\xc4{/dede:list }</p>\n")
                             << "case.htm|301|错误|D004" << "{/dede:list }" << "GBK" << QByteArray();
        const QByteArray bom = "\xef\xbb\xbf";
        const QByteArray crLf = QByteArray("<p>x</p>\r\n").repeated(120) + QString("<p>😀 {/dede:list }</p>\r\n").toUtf8();
        QTest::newRow("CR LF and a character outside the BMP")
            << bom + crLf << "case.htm|121|错误|D004" << "{/dede:list }" << "UTF-8" << QByteArray();
        QTest::newRow("byte-order mark: the first character") << bom + crLf << "case.htm|1|警告|D108" << "<" << "UTF-8" << QByteArray();
        QTest::newRow("lone CR and a control character")
            << QByteArray("<p>x</p>\r").repeated(50) + QByteArray("\x01<p>{/dede:list }</p>\r")
            << "case.htm|51|错误|D004" << "{/dede:list }" << "UTF-8" << QByteArray();
        // Bytes that are valid UTF-8, configured as GBK: shown as the check read them.
        QTest::newRow("encoding from the configuration")
            << QByteArray("<p>\xc3\xa9</p>\n<p>{/dede:list }</p>\n") << "case.htm|2|错误|D004" << "{/dede:list }"
            << "GBK" << QByteArray("encoding = \"gbk\"\n");
    }
    void selectingAFindingShowsItsRangeInTheSource() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, row);
        QFETCH(QString, highlighted);
        QFETCH(QString, encoding);
        QFETCH(QByteArray, configuration);
        const QString file = dir_->filePath("case.htm");
        QVERIFY(WriteBytes(file, bytes.toStdString()));
        if (!configuration.isEmpty())
            QVERIFY(WriteBytes(dir_->filePath(".zentaro-check.toml"), configuration.toStdString()));
        window_->OpenPaths({file});
        QTRY_VERIFY_WITH_TIMEOUT(CheckEnded(window_.get()), 10000);
        const int at = RowStarting(window_.get(), row);
        QVERIFY2(at >= 0, qPrintable(TableRows(window_.get()).join(u'\n')));
        ClickRow(window_.get(), at);
        QTRY_VERIFY_WITH_TIMEOUT(SourceShown(window_.get()), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(HighlightedText(window_.get()), highlighted, 5000);
        QVERIFY(Find<ElidedLabel>(window_.get(), "源文件名")->text().contains(encoding));

        // On the finding's line, scrolled into view.
        SourceView* source = SourceOf(window_.get());
        QCOMPARE(source->textCursor().blockNumber() + 1, row.section(u'|', 1, 1).toInt());
        QVERIFY(source->viewport()->rect().contains(source->cursorRect()));
    }

    // The engine's view: the tag as read, the text it swallows, and what is
    // printed raw after the reading stops, each in its legend's colour.
    void theSourceIsShadedAsDedeCmsReadsIt() {
        const QString site = MakeSite();
        window_->OpenPaths({site + "/list.htm"});
        QTRY_VERIFY_WITH_TIMEOUT(CheckEnded(window_.get()), 10000);
        ClickRow(window_.get(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(SourceShown(window_.get()), 10000);
        using dedecms::EngineSpanKind;
        const auto colour = [](EngineSpanKind kind) { return ShadeStyleOf(kind).background; };
        const QWidget* w = window_.get();
        QCOMPARE(ShadeAt(w, PositionOf(w, "<p>")), QRgb(0));
        QCOMPARE(ShadeAt(w, PositionOf(w, "{dede:field.description}")), colour(EngineSpanKind::Tag));
        QCOMPARE(ShadeAt(w, PositionOf(w, "}</p><h1>")), colour(EngineSpanKind::Tag));
        QCOMPARE(ShadeAt(w, PositionOf(w, "</p><h1>")), colour(EngineSpanKind::Swallowed));
        QCOMPARE(ShadeAt(w, PositionOf(w, "{dede:field.title")), colour(EngineSpanKind::Swallowed));
        QCOMPARE(ShadeAt(w, PositionOf(w, "/}</h1>")), colour(EngineSpanKind::Tag));
        QCOMPARE(ShadeAt(w, PositionOf(w, "</h1>")), QRgb(0));
        QCOMPARE(ShadeAt(w, PositionOf(w, "<ul>")), QRgb(0));
        for (const char* raw : {"{dede:list", "[field:title/]", "{/dede:list }", "after</p>"})
            QCOMPARE(ShadeAt(w, PositionOf(w, raw)), colour(EngineSpanKind::AfterStop));

        // The legend names every shade with its colour.
        QStringList words;
        for (const QLabel* label : Find(w, "图例")->findChildren<QLabel*>())
            if (!label->text().isEmpty()) words << label->text();
        for (const ShadeStyle& style : ShadeStyles()) QVERIFY(words.contains(QString::fromUtf8(style.words)));
    }

    // The output box's text is a piece: a start tag without its end is no
    // stop, and field tags alone are read as a block reads them.
    void aPieceOfTextIsCheckedAndShadedAsAPiece() {
        window_->OpenText("{dede:arclist row='10'}<li>[field:titel/]</li>\n[field:title/]{/dede:list }", "输出框");
        QTRY_VERIFY_WITH_TIMEOUT(CheckEnded(window_.get()), 10000);
        QCOMPARE(TableRows(window_.get()), QStringList({"输出框|1|警告|D105", "输出框|2|错误|D004"}));
        QTRY_VERIFY_WITH_TIMEOUT(SourceShown(window_.get()), 10000);
        QCOMPARE(HighlightedText(window_.get()), QString("titel"));
        const QWidget* w = window_.get();
        QCOMPARE(ShadeAt(w, PositionOf(w, "{dede:arclist")), QRgb(0));  // no stop: the page may end it
        QCOMPARE(ShadeAt(w, PositionOf(w, "<li>")), QRgb(0));

        window_->OpenText("[field:title/] and [field:title]", "输出框");
        QTRY_VERIFY_WITH_TIMEOUT(CheckEnded(window_.get()), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(SourceShown(window_.get()), 10000);
        QCOMPARE(ShadeAt(w, PositionOf(w, "[field:title/]")), ShadeStyleOf(dedecms::EngineSpanKind::FieldTag).background);
        QCOMPARE(ShadeAt(w, PositionOf(w, " and")), QRgb(0));
    }

    // Files and folders dropped on the window as a file manager drops them.
    void droppedFilesAndFoldersAreOpened() {
        const QString site = MakeSite();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(site + "/list.htm"), QUrl::fromLocalFile(site + "/sub")});
        QWindow* handle = window_->windowHandle();
        const QPoint at = TableOf(window_.get())->mapTo(window_.get(), QPoint(40, 40));
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &move);
        QVERIFY(move.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &drop);
        QVERIFY(drop.isAccepted());
        QTRY_VERIFY_WITH_TIMEOUT(CheckEnded(window_.get()), 10000);
        QCOMPARE(TableRows(window_.get()),
                 QStringList({"list.htm|1|错误|D003", "list.htm|2|错误|D001", "list.htm|2|错误|D004",
                              "sub/article.html|1|警告|D105", "sub/article.html|2|警告|D102"}));

        // Dropped text that names no local file is refused.
        QMimeData words;
        words.setText("{dede:list}");
        QDragEnterEvent refused(at, Qt::CopyAction, &words, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &refused);
        QVERIFY(!refused.isAccepted());
    }

    // A binary file named like a template is not shown as passing: its row
    // says it is not a template, as zentaro-check does.
    void aBinaryFileIsNotATemplate() {
        using namespace std::string_literals;
        QVERIFY(WriteBytes(dir_->filePath("bin/logo.htm"), "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s));
        window_->OpenPaths({dir_->filePath("bin")});
        QTRY_VERIFY_WITH_TIMEOUT(CheckEnded(window_.get()), 10000);
        QCOMPARE(TableRows(window_.get()), QStringList({"logo.htm||无法读取|"}));
        const QString message = TableOf(window_.get())->model()->index(0, FindingsModel::MessageColumn).data().toString();
        QVERIFY2(message.contains("不是模板：这是二进制文件，不是文本"), qPrintable(message));
    }

    void cancelStopsALargeFolderAndKeepsWhatWasChecked() {
        constexpr int kFiles = 1500;
        const std::string text = CleanTemplate(48 * 1024);
        for (int i = 0; i < kFiles; ++i)
            QVERIFY(WriteBytes(dir_->filePath(QStringLiteral("many/page%1.htm").arg(i, 4, 10, QChar(u'0'))), text));
        window_->OpenPaths({dir_->filePath("many")});
        QTRY_VERIFY_WITH_TIMEOUT(TableOf(window_.get())->model()->rowCount() > 0, 20000);
        auto* cancel = Find<QPushButton>(window_.get(), "取消检查");
        QVERIFY(cancel->isEnabled());
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(CheckEnded(window_.get()), 10000);
        // Every file passes: the window showed problems only; the user asks for all.
        auto* level = Find<QComboBox>(window_.get(), "级别筛选");
        QCOMPARE(level->currentText(), QStringLiteral("只看问题（错误和警告）"));
        level->setFocus();
        QTest::keyClick(level, Qt::Key_Home);
        QCOMPARE(level->currentIndex(), 0);
        const QString summary = SummaryOf(window_.get());
        const int rows = TableOf(window_.get())->model()->rowCount();
        QVERIFY2(summary.startsWith(QStringLiteral("已取消：检查了 %1 / %2 个文件").arg(rows).arg(kFiles)),
                 qPrintable(summary));
        QVERIFY(rows < kFiles);
        QVERIFY(!cancel->isEnabled());

        // Checking again goes through every file.
        QTest::mouseClick(Find<QPushButton>(window_.get(), "重新检查"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(CheckEnded(window_.get()), 60000);
        QCOMPARE(TableOf(window_.get())->model()->rowCount(), kFiles);
        QVERIFY(SummaryOf(window_.get()).startsWith(QStringLiteral("共检查 %1 个文件：0 个错误").arg(kFiles)));
    }

    void aFileChangedOnDiskIsCheckedAgain_data() {
        QTest::addColumn<bool>("byRename");  // as editors that write a new file and rename it over the old one
        QTest::newRow("written in place") << false;
        QTest::newRow("replaced by a rename") << true;
    }
    void aFileChangedOnDiskIsCheckedAgain() {
        QFETCH(bool, byRename);
        const QString file = dir_->filePath("page.htm");
        QVERIFY(WriteBytes(file, "<p>{/dede:list }</p>\n"));
        window_->OpenPaths({file});
        QTRY_VERIFY_WITH_TIMEOUT(CheckEnded(window_.get()), 10000);
        QCOMPARE(TableRows(window_.get()), QStringList({"page.htm|1|错误|D004"}));
        QTRY_COMPARE_WITH_TIMEOUT(HighlightedText(window_.get()), QString("{/dede:list }"), 10000);

        const std::string changed = "<p>ok</p>\n{dede:channel tpye='son'/}\n{dede:field.title}\n";
        if (byRename) {
            QVERIFY(WriteBytes(dir_->filePath("page.htm.new"), changed));
            QVERIFY(std::rename(QFile::encodeName(dir_->filePath("page.htm.new")).constData(),
                                QFile::encodeName(file).constData()) == 0);
        } else {
            QVERIFY(WriteBytes(file, changed));
        }
        QTRY_COMPARE_WITH_TIMEOUT(TableRows(window_.get()),
                                  QStringList({"page.htm|2|警告|D102", "page.htm|3|错误|D001"}), 10000);
        // The new source is shown, with the file's finding nearest the old one selected.
        QTRY_COMPARE_WITH_TIMEOUT(HighlightedText(window_.get()), QString("tpye"), 10000);
        QVERIFY(SourceOf(window_.get())->toPlainText().startsWith("<p>ok</p>"));
    }

    // The clipboard gets what zentaro-check prints, with CR LF line breaks.
    void copyPutsTheCommandLinesReportOnTheClipboard() {
        const QString site = MakeSite();
        window_->OpenPaths({site});
        QTRY_VERIFY_WITH_TIMEOUT(CheckEnded(window_.get()), 10000);
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(Find<QPushButton>(window_.get(), "复制结果"), Qt::LeftButton);
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY(copied.contains("\r\n"));
        QVERIFY(!QString(copied).remove("\r\n").contains(u'\n'));

        QProcess check;
        check.start(QStringLiteral(ZENTARO_CHECK_PATH), {site});
        QVERIFY(check.waitForFinished(20000));
        QCOMPARE(check.exitCode(), 2);  // findings, and paths that could not be read
        QStringList unreadable;
        for (const QString& line : QString::fromUtf8(check.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts))
            unreadable << line.mid(QStringLiteral("zentaro-check: ").size());
        const QString report = QString::fromUtf8(check.readAllStandardOutput());
        QCOMPARE(QString(copied).replace("\r\n", "\n"), unreadable.join(u'\n') + u'\n' + report);
    }

private:
    // The fixture folder "site": three templates (one clean), a text file
    // that is not a template, a dangling symlink and a FIFO with a template's name.
    QString MakeSite() {
        const QString site = dir_->filePath("site");
        [&] {
            QVERIFY(WriteBytes(site + "/index.htm", kIndex));
            QVERIFY(WriteBytes(site + "/list.htm", kList));
            QVERIFY(WriteBytes(site + "/sub/article.html", kArticle));
            QVERIFY(WriteBytes(site + "/notes.txt", "{/dede:list }"));
            QVERIFY(QFile::link(site + "/nowhere.htm", site + "/broken.htm"));
            QCOMPARE(mkfifo(QFile::encodeName(site + "/pipe.htm").constData(), 0600), 0);
        }();
        return site;
    }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<CheckWindow> window_;
};

QTEST_MAIN(CheckWindowTest)
#include "check_window_test.moc"
