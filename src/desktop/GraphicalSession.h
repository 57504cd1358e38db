#pragma once

#include <QString>

namespace desktop {

// Why the windows cannot be shown, in one line, before Qt is asked to; empty when they can.
// A platform chosen on purpose (QT_QPA_PLATFORM, or -platform on the command line, as the
// tests do with "offscreen") is taken as it is; otherwise a display server must be named by
// DISPLAY or WAYLAND_DISPLAY, without which Qt aborts with a message about its plugins.
QString graphicalSessionProblem(int argc, char** argv);

// For main(): prints "<program>: <problem>" on standard error and gives true when there is a
// problem, so that the program can end with status 1.
bool reportMissingGraphicalSession(const char* program, int argc, char** argv);

} // namespace desktop
