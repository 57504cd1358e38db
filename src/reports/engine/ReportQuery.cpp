/*
 * Builds the SELECT and COUNT statements for a report from its definition and compiled formula.
 * The constructor collects the fields and the ORDER BY terms once; the SQL methods only join them
 * into text. A field's index in the collected list is also its column in the result, which is how
 * position lets callers find a value in a row.
 */
#include "reports/engine/ReportQuery.h"

namespace reports::engine {
namespace {

QString quoted(const QString& name) { return '"' + QString(name).replace('"', "\"\"") + '"'; }

} // namespace

// The definition is kept by reference and read again whenever SQL is built, so it must outlive
// those calls.
ReportQuery::ReportQuery(const ReportDefinition& def, const CompiledFormula& formula)
    : m_def(def), m_where(formula.where), m_parameters(formula.parameters)
{
    for (const auto& c : def.columns)
        need(c.field);
    for (const auto& g : def.groups) {
        need(g.key);
        // The order field goes before the group's key, so groups that share an order value are
        // still kept apart by key.
        if (g.order)
            need(*g.order);
        needTemplate(g.header);
        needTemplate(g.footer);
        for (const auto& c : g.columns)
            need(c.field);
    }
    for (const auto& s : def.sorts)
        need(s.field);

    QStringList order;
    // The earliest mention of a column decides its place and direction: a field that is a group
    // key sorts ascending, and a later descending sort on it adds nothing.
    auto orderBy = [&order](const FieldRef& f, bool descending) {
        const QString term = FormulaCompiler::sqlColumn(f);
        for (const QString& o : order)
            if (o.section(' ', 0, 0) == term)
                return;
        order << term + (descending ? " DESC" : "");
    };
    for (const auto& g : def.groups) {
        if (g.order)
            orderBy(*g.order, false);
        orderBy(g.key, false);
    }
    for (const auto& s : def.sorts)
        orderBy(s.field, s.descending);
    // record order last: the item's id, then the key of every table that adds rows
    auto byPrimaryKey = [&orderBy](const QString& table) {
        const catalog::TableDef* t = catalog::findTable(table);
        if (!t || t->indexes.empty())
            return;
        for (const QString& f : t->indexes.front().fields)
            if (auto ref = ReportDefinition::resolveField(t->name + '.' + f))
                orderBy(*ref, false);
    };
    if (const catalog::TableDef* t = catalog::findTable(def.from); t && t->autoIncrementField())
        orderBy(*ReportDefinition::resolveField(t->name + '.' + t->autoIncrementField()->name),
                false);
    // Joins that keep unmatched rows are passed over here, so their keys do not take part in the
    // record order.
    for (const auto& j : def.joins)
        if (!j.keepUnmatched)
            byPrimaryKey(j.table);
    m_order = order;
}

void ReportQuery::need(const FieldRef& field)
{
    // A field used in several places is read once, so positions stay unique.
    if (position(field) < 0)
        m_fields.push_back(field);
}

void ReportQuery::needTemplate(const TextTemplate& t)
{
    for (const auto& p : t)
        if (p.kind == TemplatePart::Field)
            need(p.field);
}

int ReportQuery::position(const FieldRef& field) const
{
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i] == field)
            return int(i);
    return -1;
}

QString ReportQuery::fromAndWhere(bool forCount) const
{
    QString sql = " FROM " + quoted(m_def.from);
    for (const auto& j : m_def.joins) {
        // a lookup on a table's own id adds no rows, so counting can leave it out unless the
        // selection looks at it
        const catalog::TableDef* t = catalog::findTable(j.table);
        const catalog::FieldDef* id = t ? t->autoIncrementField() : nullptr;
        const bool byId = id && id->name == j.inner.field;
        // A LEFT JOIN on the table's own id finds one row at most, so the count is the same
        // without it. It stays when the WHERE text names the table, because the condition would
        // otherwise refer to a table that is not in the statement.
        if (forCount && j.keepUnmatched && byId && !m_where.contains(quoted(j.table) + '.'))
            continue;
        sql += QString(" %1 %2 ON %3 = %4")
                   .arg(j.keepUnmatched ? "LEFT JOIN" : "JOIN", quoted(j.table),
                        FormulaCompiler::sqlColumn(j.outer), FormulaCompiler::sqlColumn(j.inner));
    }
    if (!m_where.isEmpty())
        sql += " WHERE " + m_where;
    return sql;
}

QString ReportQuery::selectSql() const
{
    QStringList columns;
    for (const auto& f : m_fields)
        columns << FormulaCompiler::sqlColumn(f);
    QString sql = "SELECT " + columns.join(", ") + fromAndWhere(false);
    if (!m_order.isEmpty())
        sql += " ORDER BY " + m_order.join(", ");
    return sql;
}

QString ReportQuery::countSql() const { return "SELECT COUNT(*)" + fromAndWhere(true); }

} // namespace reports::engine
