#pragma once

#include "reports/engine/FormulaCompiler.h"
#include "reports/engine/ValueText.h"

#include <QCoreApplication>
#include <QString>

namespace catalog {
class Database;
}

namespace reports::engine {

// Says in words which records a report covers, for its page header: the media type by name,
// lookups by name ("Author: Émile Zola"), year ranges, track texts; "All records" without a
// formula.
class SelectionText {
    Q_DECLARE_TR_FUNCTIONS(reports::engine::SelectionText)

public:
    static QString describe(const CompiledFormula& formula, const ReportDefinition& def,
                            catalog::Database& db, const ValueText& text);
};

} // namespace reports::engine
