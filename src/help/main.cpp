// kestrova-help: the help viewer that Kestrova starts for Help, Contents.
//
//   kestrova-help [--command 3] [--topic ID] [FILE]
//
// FILE defaults to "media.hlp"; a name without a folder is looked for in the working directory
// and then in the viewer's installed data folder. Command 3 (the default) shows the contents
// topic; --topic opens another topic by its id.

#include "desktop/WindowPlacement.h"
#include "help/HelpWindow.h"
#include "help/SingleViewer.h"
#include "l10n/Translations.h"

#include "Version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>

int main(int argc, char* argv[])
{
    // WM_CLASS "kestrova", "Kestrova" as the program's own windows have, which the desktop
    // entry's StartupWMClass claims, so a taskbar shows the viewer as Kestrova's
    qputenv("RESOURCE_NAME", "kestrova");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kestrova");
    QApplication::setDesktopFileName("kestrova");
    QApplication::setWindowIcon(QIcon::fromTheme("kestrova", QIcon(":/kestrova.svg")));
    l10n::installTranslations();
    QApplication::setApplicationVersion(
        QString("%1.%2").arg(kestrova::VersionMajor).arg(kestrova::VersionMinor));

    QCommandLineParser parser;
    parser.setApplicationDescription(QString("Shows the help of %1.").arg(kestrova::ProductName));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({"command", "Help command; 3 shows the contents topic.", "number", "3"});
    parser.addOption({"topic", "The id of the topic to show.", "id"});
    parser.addPositionalArgument("file", "The help file (default media.hlp).", "[file]");
    parser.process(app);

    const QString name =
        parser.positionalArguments().value(0, QStringLiteral("media.hlp"));
    const QStringList dirs = help::HelpFile::searchDirs();
    const QString path = help::HelpFile::locate(name, dirs);
    const QString request =
        parser.isSet("topic") ? "topic " + parser.value("topic") : QStringLiteral("contents");

    help::SingleViewer single(path.isEmpty() ? QDir::current().absoluteFilePath(name) : path);
    if (single.handOver(request))
        return 0;

    help::HelpWindow window;
    if (path.isEmpty())
        window.showNotFound(name, dirs);
    else if (window.openFile(path) && parser.isSet("topic"))
        window.showTopic(parser.value("topic"));
    single.listen([&window](const QString& next) {
        if (next.startsWith("topic "))
            window.showTopic(next.mid(6));
        else
            window.showContents();
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        window.show();
        window.raise();
        window.activateWindow();
    });
    desktop::centreFrameOnScreen(&window);
    window.show();
    return app.exec();
}
