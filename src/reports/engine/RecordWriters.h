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

    // nullptr for a code that is not a data format.
    static std::unique_ptr<RecordWriter> forFileType(int fileType, QIODevice& out);
};

} // namespace reports::engine
