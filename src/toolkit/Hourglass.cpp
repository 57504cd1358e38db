/*
 * Pushes and pops Qt's override cursor stack, so nested objects work in pairs.
 */
#include "toolkit/Hourglass.h"

#include <QApplication>
#include <QCursor>

namespace toolkit {

Hourglass::Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }

Hourglass::~Hourglass() { QApplication::restoreOverrideCursor(); }

} // namespace toolkit
