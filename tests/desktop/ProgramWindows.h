#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Walks the program's windows as a user reaches them: the main window, the About box, the media
// types editor, a media list with its item editor, a lookup editor, the report destination and
// selection dialogs, a report preview, a message box, the track list and the music editor. Each
// window is shown the way the program shows it (modal ones through their own exec) and handed to
// `visit` with the window it was opened from, while it is on screen; then it is left as the user
// leaves it. Runs in a fresh catalogue with one media type of each kind; the working directory
// holds the report files.
using WindowVisit = std::function<void(const QString& name, QWidget* window, QWidget* opener)>;
void visitProgramWindows(const WindowVisit& visit);

// The names in the order visitProgramWindows() hands them over.
QStringList programWindowNames();
