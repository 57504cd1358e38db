#pragma once

#include <QMargins>
#include <QSizeF>

class QWidget;

// Where the program's windows land on the desktop. A window manager adds a frame (title bar,
// borders) around each window, and a window placed by its own size lands that much off centre;
// these place the frame, as the user sees the window.
namespace desktop {

// Moves the window so that its frame is in the middle of a screen of that size (pixels,
// fractions kept until the last step). The frame's size is the one the window manager gave the
// window, or before the first showing the frame it gave the program's other windows; a window
// shown for the first time is placed again once its frame is known. A window larger than the
// screen gets a negative position.
void centreFrame(QWidget* window, QSizeF screen);
// The same on the primary screen as it is now (windows of the viewer and the report engine).
void centreFrameOnScreen(QWidget* window);

// The frame margins the window manager gave the last framed window of this process (zero when
// there is none, as on the offscreen platform).
QMargins knownFrameMargins();

// Makes a window that is larger than the free part of its screen as small as that, frame
// included, down to its minimum size, and moves a placed window that reaches past the screen's
// edge onto it.
void fitToScreen(QWidget* window);

} // namespace desktop
