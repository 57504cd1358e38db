#pragma once

#include "reports/engine/ReportDefinition.h"
#include "reports/engine/ValueText.h"

#include <QIODevice>
#include <memory>
#include <vector>

namespace reports::engine {

// The data formats: the selected records, one column per report column, streamed record by
// record. Record Format (0), DIF (3), Comma Separated Values (4), Tab Separated Values (6).
class RecordWriter {
public:
    virtual ~RecordWriter() = default;
    virtual void begin(const QString& title, const std::vector<ColumnDef>& columns) = 0;
    virtual void record(const std::vector<DataValue>& values) = 0;
    virtual void end() = 0;

    // nullptr for a code that is not a data format. Unless raw, a text cell that a spreadsheet
    // would take for a formula is written with a leading quote (see guardedCell).
    static std::unique_ptr<RecordWriter> forFileType(int fileType, QIODevice& out,
                                                     bool raw = false);
};

// A text cell as a spreadsheet must read it: one that starts with '=', '+', '-', '@', a tab or
// a carriage return gets a leading "'", which spreadsheets take for "this is text" (OWASP's
// advice against formula injection); the importer takes exactly that mark off again.
QString guardedCell(const QString& text);

} // namespace reports::engine
