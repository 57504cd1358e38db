// kestrova-help: the help viewer that Kestrova starts for Help, Contents.
//
//   kestrova-help [--command 3] [--topic ID] [FILE]
//
// FILE defaults to "media.hlp"; a name without a folder is looked for in the working directory
// and then in the viewer's installed data folder. Command 3 (the default) shows the contents
// topic; --topic opens another topic by its id. In a German or French session the translation
// ("media_de.hlp") found beside the file or in those folders is shown over it, topic by topic.

#include "desktop/GraphicalSession.h"
#include "desktop/WindowPlacement.h"
#include "help/HelpWindow.h"
#include "help/SingleViewer.h"
#include "l10n/Translations.h"

#include "Version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>

namespace {

QString text(const char* source)
{
    return QCoreApplication::translate("help::CommandLine", source);
}

} // namespace

int main(int argc, char* argv[])
{
    if (desktop::reportMissingGraphicalSession("kestrova-help", argc, argv))
        return 1;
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
    parser.setApplicationDescription(
        text(QT_TRANSLATE_NOOP("help::CommandLine", "Shows the help of %1."))
            .arg(kestrova::ProductName));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({"command",
                      text(QT_TRANSLATE_NOOP("help::CommandLine",
                                             "Help command; 3 shows the contents topic.")),
                      text(QT_TRANSLATE_NOOP("help::CommandLine", "number")), "3"});
    parser.addOption({"topic",
                      text(QT_TRANSLATE_NOOP("help::CommandLine", "The id of the topic to show.")),
                      text(QT_TRANSLATE_NOOP("help::CommandLine", "id"))});
    // the argument's name is only shown, in the list of arguments
    parser.addPositionalArgument(
        text(QT_TRANSLATE_NOOP("help::CommandLine", "file")),
        text(QT_TRANSLATE_NOOP("help::CommandLine", "The help file (default media.hlp).")),
        text(QT_TRANSLATE_NOOP("help::CommandLine", "[file]")));
    parser.process(app);

    const QString name =
        parser.positionalArguments().value(0, QStringLiteral("media.hlp"));
    const QStringList dirs = help::HelpFile::searchDirs();
    const QString language = l10n::installedLanguage();
    QString path = help::HelpFile::locate(name, dirs);
    QString translation;
    if (!path.isEmpty()) {
        translation = help::HelpFile::locateTranslation(path, language, dirs);
    } else if (!name.contains('/')) {
        // without the original, a whole translation still serves on its own
        for (const QString& translated : help::HelpFile::translatedNames(name, language))
            if (path.isEmpty())
                path = help::HelpFile::locate(translated, dirs);
    }
    const QString request =
        parser.isSet("topic") ? "topic " + parser.value("topic") : QStringLiteral("contents");

    help::SingleViewer single(help::SingleViewer::keyFor(
        path.isEmpty() ? QDir::current().absoluteFilePath(name) : path, translation));
    if (single.handOver(request))
        return 0;

    help::HelpWindow window;
    if (path.isEmpty())
        window.showNotFound(name, dirs);
    else if (window.openFile(path, translation) && parser.isSet("topic"))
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
