/*
 * Shapes the help text and the usage error of the command-line tools, both naming the program by
 * the application name set at the time of the call.
 */
#include "cli/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace cli {

QString helpText(const QCommandLineParser& parser, const QString& epilogue)
{
    QString text = parser.helpText();
    // constFirst() needs a non-empty list, so the application object must exist by now.
    const QString invoked = QCoreApplication::arguments().constFirst();
    // the usage line, whose own words follow Qt's translation, names the program as started
    const qsizetype at = text.left(text.indexOf('\n')).indexOf(invoked);
    // Started as /opt/bin/tool with the application name tool, only that first path is replaced.
    if (at >= 0)
        text.replace(at, invoked.size(), QCoreApplication::applicationName());
    return text + epilogue;
}

int usageError(const QString& message)
{
    const QString program = QCoreApplication::applicationName();
    QTextStream(stderr) << program << ": " << message << "\n"
                        << QCoreApplication::translate("cli::CommandLine",
                                                       "Try '%1 --help' for more information.")
                               .arg(program)
                        << "\n";
    return 2;
}

} // namespace cli
