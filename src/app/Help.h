#pragma once

#include <QString>
#include <QStringList>

namespace app {

// Help, Contents (mnuContents): starts the help viewer on "media.hlp" at its contents topic
// and returns at once; the viewer lives on after the program ends. A missing "media.hlp" is
// the viewer's to report. Only a viewer that cannot be started at all gives a message here.
void showHelpContents();

// The viewer program: next to this program in appDir, else in the folders of searchPath.
// Empty when neither has it.
QString findHelpViewer(const QString& appDir, const QStringList& searchPath);

// Starts the viewer detached in workingDir on "media.hlp" with help command 3 (contents).
bool startHelpViewer(const QString& viewer, const QString& workingDir);

} // namespace app
