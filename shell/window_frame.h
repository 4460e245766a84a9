// Every window of the program has a fixed, movable frame without a maximise
// button, a fixed outer size (frame and title bar included) and is placed
// centred on the primary screen each time it is created.
#pragma once

#include <QPoint>
#include <QSize>

#include <functional>

class QWidget;

namespace zentaro {

// Sets the window flags and fixed size, and centres the window when it is
// shown. Frame margins are only known once the window system has framed the
// window, so the client size is corrected then, keeping the outer size.
// Where the screen's free room is smaller than `outerSize`, the window gets
// only that room (see FittedOuterSize); `designedClient`, if given, hears the
// client size the window would have at its full outer size while it is
// smaller (an invalid size while it has its full size), whenever that
// changes, so that a scroll area can keep the designed layout.
void MakeFixedFrame(QWidget* window, QSize outerSize, std::function<void(QSize)> designedClient = {});

// Top-left corner of a window of that outer size centred in the primary
// screen's free room (panels and docks left out), never above or left of it.
QPoint CentredPosition(QSize outerSize);

}  // namespace zentaro
