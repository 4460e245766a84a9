// Keeping windows on the screen they belong to: a screen may offer less room
// than a window was made for (a laptop at 125 % or 150 % scale, a panel, a
// small monitor), and a window whose title bar or toolbar lies off the screen
// cannot be moved or used.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace zentaro {

// The room for windows on the screen `window` belongs to (panels and docks
// left out); the primary screen's for `window` null or not on any yet.
QRect AvailableArea(const QWidget* window);

// `frame` moved (and made smaller where it must be) so that it lies whole
// inside `area`: where it pokes out on one side it moves back in; only what
// does not fit at all is cut off, on the right and at the bottom.
QRect FitInside(QRect frame, QRect area);

// The outer size a fixed window of `wanted` size gets inside `area`: the
// wanted size where it fits; else no larger than the area, widened (or made
// taller) by `scrollBar` for the scroll bar that its cut side then needs,
// as far as the area allows.
QSize FittedOuterSize(QSize wanted, QSize area, int scrollBar);

// Lowers `window`'s minimum size where a client of `client` size would be
// below it, so that a window fitted to a small screen can take that size.
void AllowClientSize(QWidget* window, QSize client);

}  // namespace zentaro
