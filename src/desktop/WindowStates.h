#pragma once

#include <Qt>

class QWidget;

namespace desktop {

// Window flags of a window without a control box: a title bar and nothing else, so a window
// manager that follows the hints offers no close, minimise or maximise button and no system
// menu. `base` is Qt::Window or Qt::Dialog.
Qt::WindowFlags noControlBoxFlags(Qt::WindowType base);

// For a window without a control box: some window managers (openbox among them) keep their own
// buttons whatever the hints say; a window minimised, maximised or made full screen that way
// returns to its normal state at once, so it never leaves the user without a window on screen.
void keepNormalState(QWidget* window);

} // namespace desktop
