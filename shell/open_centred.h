// A resizable window centred on the screen each time it is opened, its frame
// included once the window manager has framed it.
#pragma once

class QWidget;

namespace zentaro {

// Centres `window` whenever it is shown (not when it comes back from being
// minimised); the user may move it anywhere after.
void KeepCentredWhenOpened(QWidget* window);

}  // namespace zentaro
