#pragma once

#include <QStringList>

namespace import {

// The heading row of a file with the headings of the program's own disk files in another
// language put back into English, so that a report written in German or French imports as the
// English one does. The translations are read from the stock report files themselves, so the
// two never drift apart. Other heading rows come back as they are.
QStringList englishExportHeadings(const QStringList& headings);

} // namespace import
