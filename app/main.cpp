// Starts the program: the main window, centred, until it is closed.
#include "main_window.h"
#include "qt_translations.h"
#include "zentaro_version.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// A window program on Windows has no console of its own: started from a
// console without its output redirected, it prints to that console.
void PrintToTheStartingConsole() {
#ifdef _WIN32
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out != nullptr && out != INVALID_HANDLE_VALUE && GetFileType(out) != FILE_TYPE_UNKNOWN) return;
    if (AttachConsole(ATTACH_PARENT_PROCESS)) std::freopen("CONOUT$", "w", stdout);
#endif
}

}  // namespace

int main(int argc, char* argv[]) {
    // Answered before QApplication exists, so that it works without a display
    // (package scripts, a terminal over ssh).
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            PrintToTheStartingConsole();
            std::printf("zentaro %s\n", ZENTARO_VERSION);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(ZENTARO_VERSION));
    zentaro::LoadQtTranslations(app);
    // Where QSettings keeps what the windows remember (~/.config/zentaro/zentaro.conf).
    QApplication::setOrganizationName(QStringLiteral("zentaro"));
    QApplication::setApplicationName(QStringLiteral("zentaro"));
    // Wayland's app id: lets the desktop match the window to the installed
    // desktop entry and its icon (on X11 the entry's StartupWMClass does).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.zentaro.Zentaro"));
    zentaro::MainWindow window;
    window.show();
    return app.exec();
}
