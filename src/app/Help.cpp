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
    if (searchPath.isEmpty())
        return {};
    return QStandardPaths::findExecutable(ViewerName, searchPath);
}

bool startHelpViewer(const QString& viewer, const QString& workingDir)
{
    return QProcess::startDetached(viewer, {"--command", ContentsCommand, HelpFileName},
                                   workingDir);
}

void showHelpContents()
{
    const QStringList path = qEnvironmentVariable("PATH").split(':', Qt::SkipEmptyParts);
    const QString viewer = findHelpViewer(QCoreApplication::applicationDirPath(), path);
    if (viewer.isEmpty()) {
        toolkit::prompts().msgBox(
            QString("The help viewer \"%1\" was not found next to %2 or on the PATH, so the help "
                    "cannot be shown. Install it together with %2.")
                .arg(ViewerName, kestrova::ProductName),
            toolkit::MsgExclamation);
        return;
    }
    if (!startHelpViewer(viewer, QDir::currentPath()))
        toolkit::prompts().msgBox(QString("The help viewer \"%1\" could not be started.")
                                      .arg(viewer),
                                  toolkit::MsgExclamation);
}

} // namespace app
