#pragma once

#include "reports/engine/FormulaCompiler.h"
#include "reports/engine/ReportDefinition.h"

#include <QString>
#include <QVariantList>
#include <vector>

namespace reports::engine {

// The SQL that reads a report's rows: every field the report prints, groups, sorts or names in
// its texts, from the item table joined with its lookups, restricted by the compiled formula,
// in group order, then sort order, then record order so equal rows always come out alike.
class ReportQuery {
public:
    ReportQuery(const ReportDefinition& def, const CompiledFormula& formula);

    QString selectSql() const;
    QString countSql() const;
    const QVariantList& parameters() const { return m_parameters; }
    const std::vector<FieldRef>& fields() const { return m_fields; }
    int position(const FieldRef& field) const; // -1 when the field is not read

private:
    void need(const FieldRef& field);
    void needTemplate(const TextTemplate& t);
    QString fromAndWhere(bool forCount) const;

    const ReportDefinition& m_def;
    QString m_where;
    QVariantList m_parameters;
    std::vector<FieldRef> m_fields;
    QStringList m_order;
};

} // namespace reports::engine
