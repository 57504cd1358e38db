/*
 * Finds the help viewer and starts it as a separate process, so nothing here waits for it or
 * learns how it fares afterwards. showHelpContents() passes the program's own folder and the PATH
 * to showHelpContentsFrom(), which looks the viewer up, starts it and turns a failure of either
 * step into a message.
 */
#include "app/Help.h"

#include "toolkit/Prompts.h"

#include "Version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace app {
namespace {

constexpr const char* ViewerName = "kestrova-help";
constexpr const char* HelpFileName = "media.hlp";
constexpr const char* ContentsCommand = "3";

} // namespace

QString findHelpViewer(const QString& appDir, const QStringList& searchPath)
{
    const QFileInfo beside(QDir(appDir), ViewerName);
    if (beside.isFile() && beside.isExecutable())
        return beside.absoluteFilePath();
    // findExecutable() takes an empty list as a request to search the system's PATH, so without
    // this return a caller who names no folders could still get a viewer from there.
    if (searchPath.isEmpty())
        return {};
    return QStandardPaths::findExecutable(ViewerName, searchPath);
}

bool startHelpViewer(const QString& viewer, const QString& workingDir, const QString& topic)
{
    // No topic gives "--command 3 media.hlp", the topic "getting-started" gives "--topic
    // getting-started media.hlp". The file is named without a folder, so workingDir is the only
    // hint of its place.
    const QStringList arguments = topic.isEmpty()
                                      ? QStringList{"--command", ContentsCommand, HelpFileName}
                                      : QStringList{"--topic", topic, HelpFileName};
    return QProcess::startDetached(viewer, arguments, workingDir);
}

void showHelpContents(const QString& topic)
{
    showHelpContentsFrom(QCoreApplication::applicationDirPath(),
                         qEnvironmentVariable("PATH").split(':', Qt::SkipEmptyParts), topic);
}

void showHelpContentsFrom(const QString& appDir, const QStringList& searchPath,
                          const QString& topic)
{
    const QString viewer = findHelpViewer(appDir, searchPath);
    if (viewer.isEmpty()) {
        toolkit::prompts().msgBox(
            QCoreApplication::translate("app::Help",
                                        "The help viewer \"%1\" was not found next to %2 or on "
                                        "the PATH, so the help cannot be shown. Install it "
                                        "together with %2.")
                .arg(ViewerName, kestrova::ProductName),
            toolkit::MsgExclamation);
        return;
    }
    if (!startHelpViewer(viewer, QDir::currentPath(), topic))
        toolkit::prompts().msgBox(
            QCoreApplication::translate("app::Help",
                                        "The help viewer \"%1\" could not be started.")
                .arg(viewer),
            toolkit::MsgExclamation);
}

} // namespace app
