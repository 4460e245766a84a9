// What the output box and 标签大全's composed tag make, shown beside them:
// on a real X display, with the reference site's data, each expectation the
// page DedeCMS itself made of the same piece on the same site.
#include "shell_test_support.h"

#include "box_preview_window.h"
#include "piece_preview.h"
#include "preview_site.h"
#include "reference_window.h"

#include "dedecms/reference/tag_reference.h"
#include "dedecms/site/dump_import.h"
#include "dedecms/site/sample_site.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextBrowser>

using namespace zentaro;
using namespace zentaro::testing;

namespace {

const std::filesystem::path kRenderTests = ZENTARO_RENDER_TESTS;
constexpr std::int64_t kOracleNow = 1717214400;  // the reference site's clock

// The arclist piece as DedeCMS printed it on the reference site's home page.
const QString kFiveTitles = QStringLiteral(
    "<li>示例科技发布2024年产</li>\r\n<li>表单验证的用户体验</li>\r\n<li>示例科技公益图书角</li>\r\n"
    "<li>网站建设入门专题</li>\r\n<li><strong>本站年度内容盘点与</strong></li>\r\n");
const QString kArclistPiece = QStringLiteral("{dede:arclist row='5' titlelen='24'}<li>[field:title/]</li>{/dede:arclist}");

// What a screen reader reads of the control named `name` in `window`: its
// name, or by default its text (a label's text is its name).
QString Spoken(const QWidget* window, std::string_view name, QAccessible::Text what = QAccessible::Value) {
    QWidget* widget = Find(window, name);
    if (!widget) return QStringLiteral("<no %1>").arg(ToQString(name));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (!face) return {};
    if (what == QAccessible::Value) {
        if (QAccessibleTextInterface* text = face->textInterface()) return text->text(0, text->characterCount());
        return face->text(QAccessible::Name);
    }
    return face->text(what);
}

bool WaitUntilShown(PiecePreview* preview) {
    return QTest::qWaitFor([&] { return preview->IsUpToDate(); }, 20000);
}

}  // namespace

class PiecePreviewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        const std::filesystem::path file = std::filesystem::path(folder_.path().toStdString()) / "reference.sqlite";
        QVERIFY(dedecms::site::ImportMysqlDumpFile(kRenderTests / "oracle" / "site.sql", file).written);
        UsePreviewSite({[file](std::string* error) { return dedecms::site::OpenSqliteSite(file, error); },
                        {kRenderTests / "themes" / "default", kOracleNow}});
    }
    void init() {
        main_ = ShowMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
    }
    void cleanup() { main_.reset(); }

    // 工具 → 预览输出框… (F2) opens the preview beside the main window; it follows the box as
    // the user types, as a page and as its source.
    void boxIsShownRenderedAsItChanges() {
        QAction* item = nullptr;
        for (QAction* menu : main_->menuBar()->actions())
            for (QAction* action : menu->menu()->actions())
                if (action->text() == QStringLiteral("预览输出框…")) item = action;
        QVERIFY(item);
        QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F2));
        item->trigger();
        auto* window = main_->findChild<BoxPreviewWindow*>();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        PiecePreview* preview = window->preview();
        QVERIFY(WaitUntilShown(preview));
        QCOMPARE(Spoken(window, "预览源码"), QString());

        QPlainTextEdit* box = BoxOf(main_.get());
        box->setFocus();
        // All but the last key, then the last one typed: the pane follows each.
        box->setPlainText(kArclistPiece.chopped(1));
        box->moveCursor(QTextCursor::End);
        QTest::keyClicks(box, QStringLiteral("}"));
        QVERIFY(WaitUntilShown(preview));
        QCOMPARE(ToQString(preview->Shown().html), kFiveTitles);
        QCOMPARE(Spoken(window, "预览源码"), QString(kFiveTitles).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QStringList lines = Find<QTextBrowser>(window, "预览页面")->toPlainText().split(u'\n', Qt::SkipEmptyParts);
        for (QString& line : lines) line = line.trimmed();
        QCOMPARE(lines,
                 QStringList({"示例科技发布2024年产", "表单验证的用户体验", "示例科技公益图书角", "网站建设入门专题",
                              "本站年度内容盘点与"}));
        QVERIFY2(Spoken(window, "预览说明").contains(QStringLiteral("首页")), qPrintable(Spoken(window, "预览说明")));

        // Page and source are the two choices of one switch.
        auto* views = Find<QComboBox>(window, "预览方式");
        QCOMPARE(views->accessibleName(), QStringLiteral("预览方式"));
        QCOMPARE(views->itemText(0), QStringLiteral("页面"));
        QCOMPARE(views->itemText(1), QStringLiteral("HTML 源码"));
        QVERIFY(Find(window, "预览页面")->isVisible());
        views->setCurrentIndex(1);
        QVERIFY(Find(window, "预览源码")->isVisible());
        QVERIFY(!Find(window, "预览页面")->isVisible());

        // Emptied, the pane shows nothing.
        ClickControl(main_.get(), "标签复位");
        QVERIFY(WaitUntilShown(preview));
        QCOMPARE(Spoken(window, "预览源码"), QString());
        QVERIFY(!Find<QLabel>(window, "预览说明")->isVisible());
    }

    // A piece that cannot print where it stands says what it needs; once the
    // designer picks that page, it prints.
    void pieceNeedingAListPageSaysSoUntilOneIsPicked() {
        main_->OpenBoxPreview();
        auto* window = main_->findChild<BoxPreviewWindow*>();
        PiecePreview* preview = window->preview();
        BoxOf(main_.get())->setPlainText(QStringLiteral("{dede:list pagesize='3'}<li>[field:title/]</li>{/dede:list}"));
        QVERIFY(WaitUntilShown(preview));
        QCOMPARE(preview->Shown().outcome, dedecms::render::PieceResult::Outcome::NeedsOther);
        const QString said = Spoken(window, "预览说明");
        QVERIFY2(said.contains(QStringLiteral("列表页")) && said.contains(QStringLiteral("list")), qPrintable(said));
        QCOMPARE(Spoken(window, "预览源码"), QString());

        auto* kind = Find<QComboBox>(window, "预览页面类型");
        QCOMPARE(kind->accessibleName(), QStringLiteral("页面类型"));
        QVERIFY(!Find(window, "预览编号")->isVisible());
        kind->setCurrentIndex(kind->findText(QStringLiteral("列表页")));
        auto* number = Find<QLineEdit>(window, "预览编号");
        QVERIFY(number->isVisible());
        QCOMPARE(Spoken(window, "预览编号", QAccessible::Name), QStringLiteral("栏目编号"));
        number->setText(QStringLiteral("2"));
        QVERIFY(WaitUntilShown(preview));
        QCOMPARE(preview->Place(), (dedecms::render::PiecePlace{dedecms::render::PiecePage::List, 2}));
        // DedeCMS's list page of channel 2 with this piece as its template.
        QCOMPARE(ToQString(preview->Shown().html),
                 QStringLiteral("<li>示例科技发布2024年产品路线图</li><li>示例科技公益图书角落成</li>"
                                "<li>产品团队开展用户体验调研活动</li>"));
        QVERIFY2(Spoken(window, "预览说明").contains(QStringLiteral("列表页（栏目 2）")), qPrintable(Spoken(window, "预览说明")));

        // A document that does not exist: DedeCMS makes no page, and the pane says so.
        kind->setCurrentIndex(kind->findText(QStringLiteral("文章页")));
        QCOMPARE(Spoken(window, "预览编号", QAccessible::Name), QStringLiteral("文档编号"));
        BoxOf(main_.get())->setPlainText(QStringLiteral("<h1>{dede:field.title/}</h1>"));
        number->setText(QStringLiteral("1"));
        QVERIFY(WaitUntilShown(preview));
        QCOMPARE(ToQString(preview->Shown().html), QStringLiteral("<h1>示例科技与多所高校达成合作</h1>"));
        number->setText(QStringLiteral("9999"));
        QVERIFY(WaitUntilShown(preview));
        QCOMPARE(preview->Shown().outcome, dedecms::render::PieceResult::Outcome::NoPage);
        QVERIFY2(Spoken(window, "预览说明").contains(QStringLiteral("文档 9999")), qPrintable(Spoken(window, "预览说明")));
        // Each kind keeps its own number.
        kind->setCurrentIndex(kind->findText(QStringLiteral("列表页")));
        QCOMPARE(number->text(), QStringLiteral("2"));
    }

    // 标签大全 shows the tag it composes rendered, in the same pane.
    void composerShowsItsResult() {
        main_->OpenReferenceWindow();
        QWidget* window = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (dynamic_cast<ReferenceWindow*>(top) && top->isVisible()) window = top;
        QVERIFY(window);
        static_cast<ReferenceWindow*>(window)->ShowTag(dedecms::FindTag("arclist").front());
        auto* preview = Find<PiecePreview>(window, "组合预览");
        QVERIFY(preview);
        QVERIFY(preview->isVisible());
        auto* row = Find<QLineEdit>(window, "属性值_row");
        auto* titlelen = Find<QLineEdit>(window, "属性值_titlelen");
        QVERIFY(row && titlelen);
        row->setFocus();
        QTest::keyClicks(row, QStringLiteral("5"));
        titlelen->setFocus();
        QTest::keyClicks(titlelen, QStringLiteral("24"));
        Find<QPlainTextEdit>(window, "内层文字")->setPlainText(QStringLiteral("<li>[field:title/]</li>"));
        QCOMPARE(Find<QPlainTextEdit>(window, "组合标签")->toPlainText(), kArclistPiece);
        QVERIFY(WaitUntilShown(preview));
        QCOMPARE(ToQString(preview->Shown().html), kFiveTitles);
        QCOMPARE(Spoken(window, "预览源码"), QString(kFiveTitles).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }

    // The sample site's pictures show where a page links to them; any other
    // address loads nothing (no file, no network).
    void pagesShowTheSampleSitesPictures() {
        const std::vector<std::string> pictures = dedecms::site::SampleSitePicturePaths();
        QVERIFY(!pictures.empty());
        main_->OpenBoxPreview();
        auto* window = main_->findChild<BoxPreviewWindow*>();
        BoxOf(main_.get())
            ->setPlainText(QStringLiteral("<img src=\"%1\"><img src=\"/etc/hostname\">").arg(ToQString(pictures.front())));
        QVERIFY(WaitUntilShown(window->preview()));
        QTextDocument* page = Find<QTextBrowser>(window, "预览页面")->document();
        const QImage shown = page->resource(QTextDocument::ImageResource, QUrl(ToQString(pictures.front()))).value<QImage>();
        QVERIFY(!shown.isNull());
        const QVariant other = page->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("/etc/hostname")));
        QVERIFY(other.value<QImage>().isNull());
        QVERIFY(other.toByteArray().isEmpty());
    }

private:
    QTemporaryDir folder_;
    std::unique_ptr<MainWindow> main_;
};

QTEST_MAIN(PiecePreviewTest)
#include "piece_preview_test.moc"
