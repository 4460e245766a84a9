// Draws the README's pictures of windows, grabbed offscreen: the check
// window opened on a small sample folder with a finding selected; the output
// box beside its preview; 标签大全 with a composed tag and its result.
#include "box_preview_window.h"
#include "check_window.h"
#include "dedecms/checks/check_table.h"
#include "dedecms/inventory/inventory.h"
#include "main_window.h"
#include "piece_preview.h"
#include "reference_window.h"
#include "theme.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>

#include <functional>

#include <cstdio>

namespace {

// Each entry pairs a file name with its full text. main writes these byte for byte into
// templets/default of a temporary folder, and the check window then opens that folder.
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

// Both conditions must hold: the progress bar named 检查进度 is hidden and the summary label 检查摘要
// begins with 共检查. A hidden bar alone is not enough to count the run as finished.
bool Settled(const QWidget* window) {
    return !window->findChild<QProgressBar*>(QStringLiteral("检查进度"))->isVisible() &&
           window->findChild<QLabel*>(QStringLiteral("检查摘要"))->text().startsWith(QStringLiteral("共检查"));
}

// Runs events in slices of up to 50 ms until done() is true or 10000 ms have passed. A timeout is
// not reported, so the caller grabs whatever is on screen at that point.
void Wait(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

// QImage::save picks the format from the file's suffix. Returns false after printing the path to
// stderr, and callers turn that into exit code 1.
bool Save(const QImage& picture, const QString& file) {
    if (picture.save(file)) return true;
    std::fprintf(stderr, "window_pictures: cannot write %s\n", qPrintable(file));
    return false;
}

// After the preview reports IsUpToDate, twenty more event passes let the repaint reach the screen
// before the window is grabbed.
void WaitForPreview(zentaro::PiecePreview* preview) {
    Wait([&] { return preview->IsUpToDate(); });
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
}

// The main window with a list of pictures in its box, and the preview
// window beside it showing the sample site's.
int DrawBoxPreview(const QString& output) {
    zentaro::MainWindow main;
    main.show();
    main.OpenBoxPreview();
    auto* window = main.findChild<zentaro::BoxPreviewWindow*>();
    // Matches the main window's frame height so the two grabs line up side by side.
    window->resize(520, main.frameGeometry().height());
    main.findChild<QPlainTextEdit*>(QStringLiteral("编辑框1"))
        ->setPlainText(QStringLiteral("{dede:arclist row='3' titlelen='24' flag='p'}\n<li><img src=\"[field:litpic/]\" "
                                      "width=\"120\"/> [field:title/]</li>\n{/dede:arclist}"));
    WaitForPreview(window->preview());
    const QImage left = main.grab().toImage(), right = window->grab().toImage();
    // The canvas is left width + 8 px gap + right width wide, and as tall as the taller image. For
    // example, 800×600 and 520×640 give 1328×640. The white fill covers the gap and any space
    // below the shorter image.
    QImage both(left.width() + 8 + right.width(), std::max(left.height(), right.height()), QImage::Format_RGB32);
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawImage(0, 0, left);
    painter.drawImage(left.width() + 8, 0, right);
    // Ends painting before the image is saved, so every drawImage call is finished.
    painter.end();
    return Save(both, output) ? 0 : 1;
}

// 标签大全 composing arclist, with the composed tag's result under it.
int DrawComposerPreview(const QString& output) {
    zentaro::MainWindow main;
    main.show();
    zentaro::ReferenceWindow window(&main, {});
    window.resize(1040, 860);
    window.show();
    // Uses the first tag FindTag returns for "arclist". The attribute fields are then found by
    // their object names, 属性值_row and 属性值_titlelen.
    window.ShowTag(zentaro::dedecms::FindTag("arclist").front());
    window.findChild<QLineEdit*>(QStringLiteral("属性值_row"))->setText(QStringLiteral("5"));
    window.findChild<QLineEdit*>(QStringLiteral("属性值_titlelen"))->setText(QStringLiteral("24"));
    WaitForPreview(window.findChild<zentaro::PiecePreview*>(QStringLiteral("组合预览")));
    return Save(window.grab().toImage(), output) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);  // nothing remembered from or for the user
    const QStringList args = QApplication::arguments();
    const QStringList kinds = {QStringLiteral("--check-window"), QStringLiteral("--box-preview"),
                               QStringLiteral("--composer-preview")};
    // Needs exactly the program name, a kind and an output path. Usage errors return 2, kept apart
    // from write failures, which return 1.
    if (args.size() != 3 || !kinds.contains(args[1])) {
        std::fprintf(stderr, "usage: window_pictures --check-window|--box-preview|--composer-preview OUTPUT.png\n");
        return 2;
    }
    // Font and skin are set before any window is built, so every picture gets the same look.
    zentaro::UseDefaultGuiFont();
    zentaro::ApplySkin(zentaro::kStartupSkin);
    if (args[1] == kinds[1]) return DrawBoxPreview(args[2]);
    if (args[1] == kinds[2]) return DrawComposerPreview(args[2]);
    // The temporary folder and the sample site inside it are deleted when main returns, after the
    // grab is saved.
    QTemporaryDir dir;
    const QString site = dir.filePath(QStringLiteral("templets/default"));
    QDir().mkpath(site);
    for (const auto& sample : kSamples) {
        QFile file(site + u'/' + QString::fromUtf8(sample[0]));
        // Any file that cannot be opened or written ends the run with 1 before a window is shown.
        if (!file.open(QIODevice::WriteOnly) || file.write(sample[1]) < 0) return 1;
    }
    zentaro::CheckWindow window(nullptr);
    window.resize(980, 760);
    window.show();
    window.OpenPaths({site});
    // OpenPaths starts the check, and the grab waits until Settled reports the summary.
    Wait([&] { return Settled(&window); });
    auto* table = window.findChild<QTableView*>(QStringLiteral("检查结果表"));
    const QAbstractItemModel* model = table->model();
    // Each row whose column 4 equals D003's code is made current through its column 0 index. If
    // several rows match, the last one stays selected.
    const QString swallowing = QString::fromUtf8(zentaro::dedecms::Check(zentaro::dedecms::CheckId::D003).code);
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 4).data().toString() == swallowing) table->setCurrentIndex(model->index(row, 0));
    }
    auto* title = window.findChild<QWidget*>(QStringLiteral("源文件名"));
    // The 源文件名 tooltip gaining " 行" marks that the source view has followed the selection. Twenty
    // more event passes then let it repaint.
    Wait([&] { return title->toolTip().contains(QStringLiteral(" 行")); });
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    // Saves the grab directly and reports a failure the same way Save does.
    if (!window.grab().save(args[2])) {
        std::fprintf(stderr, "window_pictures: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
