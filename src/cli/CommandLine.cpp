#include "cli/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace cli {

QString helpText(const QCommandLineParser& parser, const QString& epilogue)
{
    QString text = parser.helpText();
    const QString invoked = QCoreApplication::arguments().constFirst();
    if (text.startsWith("Usage: " + invoked))
        text.replace(7, invoked.size(), QCoreApplication::applicationName());
    return text + epilogue;
}

int usageError(const QString& message)
{
    const QString program = QCoreApplication::applicationName();
    QTextStream(stderr) << program << ": " << message << "\n"
                        << "Try '" << program << " --help' for more information.\n";
    return 2;
}

} // namespace cli
