// Draws the program's pictures into the folder given as the last argument, and
// the application icon into its icons/ subfolder:
//
//     picture_generator assets/
//     picture_generator --icons assets/    only the icon, which needs no fonts
//
// The output depends only on the installed fonts, so running it again with the
// same fonts reproduces the same files.

#include "drawing.h"
#include "pictures.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSize>

#include <cstdio>

namespace {

// One picture to draw. main compares the drawn image's size with `size` and writes nothing when
// they differ.
struct Picture {
    const char *fileName;
    QSize size;
    QImage (*draw)();
};

const Picture kPictures[] = {
    {"copy_button.png", {105, 30}, pictures::copyButton},
    {"clear_button.png", {105, 30}, pictures::clearButton},
    {"flash_button.png", {105, 30}, pictures::flashButton},
    {"demo_article_list.png", {365, 267}, pictures::articleListSample},
    {"demo_article_page.png", {654, 117}, pictures::articlePageSample},
    {"demo_software_page.png", {633, 102}, pictures::softwarePageSample},
    {"demo_pager.png", {463, 48}, pictures::pagerSample},
    {"demo_search_pager.png", {672, 138}, pictures::searchPagerSample},
    {"about_banner.png", {431, 105}, pictures::aboutBanner},
    {"ad_banner.png", {271, 66}, pictures::adBanner},
};

// The sizes of the hicolor icon theme the package installs (packaging/).
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Writes `image` as PNG, printing the path on stdout on success or an error on stderr, and returns
// whether it was written.
bool save(const QImage &image, const QString &path)
{
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "picture_generator: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// mkpath also makes any missing parent folders.
bool makeFolder(const QDir &folder)
{
    if (folder.exists() || QDir().mkpath(folder.path()))
        return true;
    std::fprintf(stderr, "picture_generator: cannot create %s\n", qPrintable(folder.path()));
    return false;
}

// Draws one zentaro_N.png into `folder` for each size in kIconSizes. Returns the number of failed
// writes, going on after each failure, or 1 when the folder cannot be made.
int drawIcons(const QDir &folder)
{
    if (!makeFolder(folder))
        return 1;
    int failures = 0;
    for (int size : kIconSizes) {
        const QString name = QStringLiteral("zentaro_%1.png").arg(size);
        if (!save(pictures::appIcon(size), folder.filePath(name)))
            ++failures;
    }
    return failures;
}

// Checks both families before returning, so every missing one is reported in one run.
bool fontsInstalled()
{
    const QStringList families = QFontDatabase::families();
    bool ok = true;
    for (const QString &family : {pictures::kBrushFamily, pictures::kUiFamily}) {
        if (!families.contains(family)) {
            std::fprintf(stderr, "picture_generator: font family \"%s\" is not installed\n",
                         qPrintable(family));
            ok = false;
        }
    }
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt must start without a display: the offscreen platform is chosen unless one is already set.
    // It has to be set before QGuiApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // arguments() includes the program name, so one folder gives two entries; --icons is
    // recognised only as the first of exactly two arguments.
    QStringList args = QGuiApplication::arguments();
    const bool iconsOnly = args.size() == 3 && args.at(1) == QLatin1String("--icons");
    if (iconsOnly)
        args.removeAt(1);
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: picture_generator [--icons] OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(args.at(1));
    const QDir iconFolder(folder.filePath(QStringLiteral("icons")));
    // The icons need no fonts, so this path skips the font check; mkpath in makeFolder still
    // creates the output folder above icons/.
    if (iconsOnly)
        return drawIcons(iconFolder) == 0 ? 0 : 1;

    if (!fontsInstalled())
        return 1;
    if (!makeFolder(folder))
        return 1;

    // A failed picture does not stop the others; the exit status is 1 when any picture failed,
    // icons included.
    int failures = 0;
    for (const Picture &picture : kPictures) {
        const QImage image = picture.draw();
        const QString path = folder.filePath(QString::fromLatin1(picture.fileName));
        if (image.size() != picture.size) {
            std::fprintf(stderr, "picture_generator: %s is %dx%d, expected %dx%d\n",
                         picture.fileName, image.width(), image.height(),
                         picture.size.width(), picture.size.height());
            ++failures;
        } else if (!save(image, path)) {
            ++failures;
        }
    }
    failures += drawIcons(iconFolder);
    return failures == 0 ? 0 : 1;
}
