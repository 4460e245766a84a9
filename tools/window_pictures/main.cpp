// Draws the README's picture of the check window: the window opened on a
// small sample folder, a finding selected, grabbed offscreen.
#include "check_window.h"
#include "dedecms/checks/check_table.h"
#include "theme.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>

#include <functional>

#include <cstdio>

namespace {

constexpr const char* kSamples[][2] = {
    {"index.htm",
     "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>{dede:global.cfg_webname/}</title>\n"
     "</head>\n<body>\n{dede:include filename=\"head.htm\"/}\n"
     "<ul>{dede:arclist row='8' titlelen='30'}<li><a href=\"[field:arcurl/]\">[field:title/]</a></li>{/dede:arclist}</ul>\n"
     "</body>\n</html>\n"},
    {"head.htm", "<div class=\"nav\">{dede:channel type='top'}<a href=\"[field:typeurl/]\">[field:typename/]</a>{/dede:channel}</div>\n"},
    {"list_article.htm",
     "<h1>{dede:field.title/}</h1>\n<p class=\"intro\">{dede:field.description}</p>\n"
     "<ul>{dede:list pagesize='10'}\n<li><a href=\"[field:arcurl/]\">[field:titel/]</a> [field:pubdate function=\"MyDate('m-d',@me)\"/]</li>\n"
     "{/dede:list }</ul>\n<div class=\"pages\">{dede:pagelist listitem='pre,next,pageno' listsize='5'/}</div>\n"},
    {"article_article.htm",
     "<h1>{dede:field.title/}</h1>\n<div>{dede:field.body/}</div>\n{dede:channel typeid='1' tpye='son'/}\n"},
};

bool Settled(const QWidget* window) {
    return !window->findChild<QProgressBar*>(QStringLiteral("检查进度"))->isVisible() &&
           window->findChild<QLabel*>(QStringLiteral("检查摘要"))->text().startsWith(QStringLiteral("共检查"));
}

void Wait(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);  // nothing remembered from or for the user
    const QStringList args = QApplication::arguments();
    if (args.size() != 3 || args[1] != QStringLiteral("--check-window")) {
        std::fprintf(stderr, "usage: window_pictures --check-window OUTPUT.png\n");
        return 2;
    }
    zentaro::UseDefaultGuiFont();
    zentaro::ApplySkin(zentaro::kStartupSkin);
    QTemporaryDir dir;
    const QString site = dir.filePath(QStringLiteral("templets/default"));
    QDir().mkpath(site);
    for (const auto& sample : kSamples) {
        QFile file(site + u'/' + QString::fromUtf8(sample[0]));
        if (!file.open(QIODevice::WriteOnly) || file.write(sample[1]) < 0) return 1;
    }
    zentaro::CheckWindow window(nullptr);
    window.resize(980, 760);
    window.show();
    window.OpenPaths({site});
    Wait([&] { return Settled(&window); });
    auto* table = window.findChild<QTableView*>(QStringLiteral("检查结果表"));
    const QAbstractItemModel* model = table->model();
    const QString swallowing = QString::fromUtf8(zentaro::dedecms::Check(zentaro::dedecms::CheckId::D003).code);
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 4).data().toString() == swallowing) table->setCurrentIndex(model->index(row, 0));
    }
    auto* title = window.findChild<QWidget*>(QStringLiteral("源文件名"));
    Wait([&] { return title->toolTip().contains(QStringLiteral(" 行")); });
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    if (!window.grab().save(args[2])) {
        std::fprintf(stderr, "window_pictures: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
