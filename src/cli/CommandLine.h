#pragma once

#include <QString>

class QCommandLineParser;

// The command-line tools' common answers, so that each says its help and its errors alike.
namespace cli {

// The parser's help (description, options with their own texts, positional arguments), with
// the usage line naming the program rather than the path it was started by, then epilogue.
QString helpText(const QCommandLineParser& parser, const QString& epilogue = {});

// A wrong command line: "<program>: message" and where to look, on standard error; returns 2.
int usageError(const QString& message);

} // namespace cli
