#pragma once

#include <QString>
#include <QStringList>

namespace app {

// Help, Contents (mnuContents): starts the help viewer on "media.hlp" at its contents topic, or
// at the topic given, and returns at once; the viewer lives on after the program ends. A
// missing "media.hlp" is the viewer's to report. Only a viewer that cannot be started at all
// gives a message here.
void showHelpContents(const QString& topic = {});
// The same with the viewer looked for in appDir, then in the folders of searchPath.
void showHelpContentsFrom(const QString& appDir, const QStringList& searchPath,
                          const QString& topic = {});

// The topic of the help file that walks a newcomer through the first steps.
inline constexpr const char* GettingStartedTopic = "getting-started";

// The viewer program: next to this program in appDir, else in the folders of searchPath.
// Empty when neither has it.
QString findHelpViewer(const QString& appDir, const QStringList& searchPath);

// Starts the viewer detached in workingDir on "media.hlp" with help command 3 (contents), or on
// the topic given.
bool startHelpViewer(const QString& viewer, const QString& workingDir,
                     const QString& topic = {});

} // namespace app
