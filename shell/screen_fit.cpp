#include "screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace zentaro {

QRect AvailableArea(const QWidget* window) {
    const QScreen* screen = window ? window->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QRect area = screen->availableGeometry();
    // At a fractional scale the frame's margins, measured in device pixels,
    // are rounded to whole logical ones: a frame that seems to fit exactly
    // may stand out by one device pixel. A logical pixel less makes up for it.
    const qreal ratio = screen->devicePixelRatio();
    if (ratio != qRound(ratio)) return area.adjusted(0, 0, -1, -1);
    return area;
}

QRect FitInside(QRect frame, QRect area) {
    if (!area.isValid()) return frame;
    const QSize size = frame.size().boundedTo(area.size());
    const int left = std::clamp(frame.x(), area.x(), area.x() + area.width() - size.width());
    const int top = std::clamp(frame.y(), area.y(), area.y() + area.height() - size.height());
    return {left, top, size.width(), size.height()};
}

QSize FittedOuterSize(QSize wanted, QSize area, int scrollBar) {
    if (area.isEmpty() || (wanted.width() <= area.width() && wanted.height() <= area.height())) return wanted;
    QSize outer = wanted;
    if (wanted.height() > area.height()) outer.rwidth() += scrollBar;
    if (wanted.width() > area.width()) outer.rheight() += scrollBar;
    return outer.boundedTo(area);
}

void AllowClientSize(QWidget* window, QSize client) {
    const QSize minimum = window->minimumSize();
    if (minimum.width() > client.width() || minimum.height() > client.height())
        window->setMinimumSize(minimum.boundedTo(client.expandedTo(QSize(0, 0))));
}

}  // namespace zentaro
