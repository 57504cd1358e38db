#pragma once

#include "reports/engine/ReportDefinition.h"

#include <QCoreApplication>
#include <QString>

namespace reports::engine {

// Reads the text format of report files (docs/report-files.md) into a ReportDefinition and
// checks it against the catalogue schema. Every problem throws ReportError naming the file
// and, for the contents, the line.
class ReportFileParser {
    Q_DECLARE_TR_FUNCTIONS(reports::engine::ReportFileParser)
public:
    // path is used as given (relative names resolve against the working directory).
    static ReportDefinition parseFile(const QString& path);
    // fileName only serves the error texts.
    static ReportDefinition parseText(const QString& text, const QString& fileName);
    // A header, footer or summary text; throws ReportError with the message alone.
    static TextTemplate parseTemplate(const QString& text, const ReportDefinition& def);
};

} // namespace reports::engine
