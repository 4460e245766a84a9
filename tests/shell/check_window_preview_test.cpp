// 预览 in the check window's row menu, offscreen, with the zentaro-preview
// just built: the page that uses the row's template is opened in the browser
// (caught here instead), and the user is told when no page uses it or the
// preview cannot start.
#include "check_window_test_support.h"

#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace zentaro::testing {
namespace {

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// A theme as a site keeps it: the home page's template, and one no page uses.
constexpr std::string_view kHome = "<html><body>{dede:global.cfg_webname/}{dede:arclist titel='1'}{/dede:arclist}</body></html>\n";
constexpr std::string_view kUnused = "<p>{dede:arclist titel='1'}{/dede:arclist}</p>\n";

class CheckWindowPreviewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QWidget> main_;
    QString Theme() const { return dir_->filePath(QStringLiteral("templets/default")); }

    QString StatusOf(CheckWindow* window) { return Find<QLabel>(window, "状态消息")->text(); }

    // 预览 in the menu of the first row of `file`.
    void PreviewRowOf(CheckWindow* window, const QString& file) {
        window->OpenPaths({file});
        QTRY_VERIFY_WITH_TIMEOUT(CheckEnded(window), 10000);
        const int row = RowStarting(window, QFileInfo(file).fileName() + u'|');
        QVERIFY(row >= 0);
        QTableView* table = TableOf(window);
        const QPoint at = table->visualRect(table->model()->index(row, FindingsModel::MessageColumn)).center();
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, table->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(table->viewport(), &menuEvent);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QAction* action = menu->findChild<QAction*>(QStringLiteral("预览"));
        QVERIFY(action);
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(action).center());
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

private slots:
    void initTestCase() {
        UseTestSettings();
        dir_ = std::make_unique<QTemporaryDir>();
        // The sample site's database goes to this run's folder.
        qputenv("XDG_CACHE_HOME", dir_->filePath(QStringLiteral("cache")).toUtf8());
        QVERIFY(WriteBytes(Theme() + "/index.htm", kHome));
        QVERIFY(WriteBytes(Theme() + "/unused.htm", kUnused));
        QVERIFY(WriteBytes(dir_->filePath(QStringLiteral("elsewhere/index.htm")), kHome));
        main_ = std::make_unique<QWidget>();
    }

    void opensThePageThatUsesTheTemplate() {
        CheckWindow window(main_.get());
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
        PreviewRowOf(&window, Theme() + "/index.htm");
        QTRY_COMPARE_WITH_TIMEOUT(catcher.opened.size(), 1, 30000);
        const QUrl page = catcher.opened.first();
        QCOMPARE(page.host(), QStringLiteral("127.0.0.1"));
        QCOMPARE(page.path(), QStringLiteral("/"));
        QVERIFY(page.port() > 0);
        QCOMPARE(StatusOf(&window), QStringLiteral("已在浏览器里打开首页：%1").arg(page.toString()));

        // The same preview answers for the theme's other templates.
        PreviewRowOf(&window, Theme() + "/unused.htm");
        QTRY_COMPARE_WITH_TIMEOUT(StatusOf(&window), QStringLiteral("没有可以预览的页面：站点里没有页面用到这个模板"), 30000);
        QCOMPARE(catcher.opened.size(), 1);
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }

    void saysWhenThePreviewCannotStart() {
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", dir_->path().toUtf8());  // no zentaro-preview there
        CheckWindow window(main_.get());
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
        PreviewRowOf(&window, dir_->filePath(QStringLiteral("elsewhere/index.htm")));
        qputenv("PATH", path);
        QTRY_VERIFY(StatusOf(&window).startsWith(QStringLiteral("找不到预览服务器 zentaro-preview")));
        QVERIFY(catcher.opened.isEmpty());
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }
};

}  // namespace
}  // namespace zentaro::testing

QTEST_MAIN(zentaro::testing::CheckWindowPreviewTest)
#include "check_window_preview_test.moc"
