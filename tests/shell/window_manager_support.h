// Asking the X server and the window manager what they see, and real input
// through the X server, for tests run under run_with_window_manager.sh (Xvfb
// and openbox). The X tools xprop, xwininfo, wmctrl and xdotool must be installed.
#pragma once

#include "shell_test_support.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QScreen>

namespace zentaro::testing {

// Runs one X tool to its end. These tools talk only to the X server, so
// blocking here cannot wait for this process.
inline QString Tool(const QString& program, const QStringList& arguments, bool* ok = nullptr) {
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(10000);
    if (!finished) process.kill(), process.waitForFinished(2000);
    if (ok) *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString Id(const QWidget* window) { return QString::number(window->winId()); }

// The window's outer rectangle as the window manager has framed it: the
// client's place on the root window widened by _NET_FRAME_EXTENTS. Invalid
// while the window is not framed yet.
inline QRect FramedGeometry(const QWidget* window) {
    const QString extents = Tool("xprop", {"-id", Id(window), "_NET_FRAME_EXTENTS"});
    const qsizetype eq = extents.indexOf(u'=');
    if (eq < 0) return {};
    const QStringList parts = extents.mid(eq + 1).split(u',', Qt::SkipEmptyParts);
    if (parts.size() != 4) return {};
    const int left = parts[0].trimmed().toInt(), right = parts[1].trimmed().toInt();
    const int top = parts[2].trimmed().toInt(), bottom = parts[3].trimmed().toInt();
    int x = 0, y = 0, width = 0, height = 0;
    for (const QString& line : Tool("xwininfo", {"-id", Id(window)}).split(u'\n')) {
        const QString value = line.section(u':', 1).trimmed();
        if (line.contains(QStringLiteral("Absolute upper-left X"))) x = value.toInt();
        else if (line.contains(QStringLiteral("Absolute upper-left Y"))) y = value.toInt();
        else if (line.trimmed().startsWith(QStringLiteral("Width:"))) width = value.toInt();
        else if (line.trimmed().startsWith(QStringLiteral("Height:"))) height = value.toInt();
    }
    if (width <= 0 || height <= 0) return {};
    return {x - left, y - top, width + left + right, height + top + bottom};
}

// Waits until the window is framed and its outer rectangle has stayed the
// same for half a second (the program fits its client to the frame once it
// knows the frame, which may take a moment).
inline QRect SettledGeometry(const QWidget* window, int timeoutMs = 8000) {
    QElapsedTimer clock;
    clock.start();
    QRect last;
    int sameCount = 0;
    while (clock.elapsed() < timeoutMs) {
        QTest::qWait(50);
        const QRect now = FramedGeometry(window);
        sameCount = (now.isValid() && now == last) ? sameCount + 1 : 0;
        last = now;
        if (sameCount >= 10) return now;
    }
    return last;
}

inline QStringList NetProperty(const QWidget* window, const char* property) {
    const QString text = Tool("xprop", {"-id", Id(window), QString::fromLatin1(property)});
    const qsizetype eq = text.indexOf(u'=');
    if (eq < 0) return {};
    QStringList atoms;
    for (const QString& atom : text.mid(eq + 1).split(u',', Qt::SkipEmptyParts)) atoms << atom.trimmed();
    return atoms;
}

inline QString ActiveWindowId() { return Tool("xdotool", {"getactivewindow"}).trimmed(); }

inline QPoint CentredOnScreen(QSize outer) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return {screen.x() + (screen.width() - outer.width()) / 2, screen.y() + (screen.height() - outer.height()) / 2};
}

// A real pointer click through the X server at a point of the screen.
inline void ScreenClick(QPoint at, int clicks = 1) {
    Tool("xdotool", {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
    Tool("xdotool", {"click", "--repeat", QString::number(clicks), "--delay", "80", "1"});
}

// The point of a main-window control a user would click, on the screen.
inline QPoint ScreenPointOf(QWidget* widget) {
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        return radio->mapToGlobal(
            radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio).center());
    }
    return widget->mapToGlobal(widget->rect().center());
}

}  // namespace zentaro::testing
