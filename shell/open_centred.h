// A resizable window placed each time it is opened: centred on the screen, or
// beside another window, its frame included once the window manager has
// framed it.
#pragma once

#include <QPoint>
#include <QRect>

#include <functional>
#include <optional>

class QWidget;

namespace zentaro {

// Centres `window` whenever it is shown (not when it comes back from being
// minimised); the user may move it anywhere after.
void KeepCentredWhenOpened(QWidget* window);

// Opens `window` with its frame's top-left corner where `remembered` says
// (asked at each opening), as long as the frame lies whole on a screen
// there; else centred, as KeepCentredWhenOpened.
void KeepRememberedOrCentredWhenOpened(QWidget* window, std::function<std::optional<QPoint>()> remembered);

// The frame's top-left corner of `window` to remember for its next opening:
// none while it stands where it was put as it opened and the window manager
// has not framed it yet (its frame's corner is not known then).
std::optional<QPoint> PlaceToRemember(const QWidget* window);

// Places `window` beside `other` whenever it is shown, as BesidePlace says,
// on the screen where `other` is, keeping `inSight` (a part of `other`, if
// given) uncovered.
void KeepBesideWhenOpened(QWidget* window, QWidget* other, QWidget* inSight = nullptr);

// The least height a window placed below what it must keep in sight gets;
// with less room there it covers that part after all.
inline constexpr int kLeastHeightBelow = 240;

// Where a window of outer size `outer` (at least `minimum` wide) goes beside
// the frame `other`, inside `area`: right of it where it fits, else left of
// it; where neither side holds it, on the roomier side against the screen's
// edge, narrowed towards `minimum`, so that it covers as little of `other`
// as it can, and then below `keepInSight` (a part of `other` on the screen)
// where at least kLeastHeightBelow is left there, shortened to the screen.
// Top aligned with `other`'s, moved up as far as needed to stay on the
// screen; never taller than the screen.
QRect BesidePlace(QRect other, QSize outer, int minimum, QRect area, QRect keepInSight = {});

}  // namespace zentaro
