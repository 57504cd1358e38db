#include "reports/engine/ReportDefinition.h"

namespace reports::engine {

QStringList ReportDefinition::tablesRead() const
{
    QStringList tables{from};
    for (const auto& j : joins)
        tables << j.table;
    return tables;
}

bool ReportDefinition::readsTable(const QString& table) const
{
    return tablesRead().contains(table, Qt::CaseInsensitive);
}

std::optional<FieldRef> ReportDefinition::resolveField(const QString& text)
{
    const qsizetype dot = text.indexOf('.');
    if (dot <= 0 || dot == text.size() - 1)
        return std::nullopt;
    const catalog::TableDef* table = catalog::findTable(text.left(dot));
    if (!table)
        return std::nullopt;
    const catalog::FieldDef* field = table->field(text.mid(dot + 1));
    if (!field)
        return std::nullopt;
    return FieldRef{table->name, field->name, field};
}

int ReportDefinition::columnOf(const FieldRef& field) const
{
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].field == field)
            return int(i);
    return -1;
}

std::vector<ColumnDef> ReportDefinition::dataColumns() const
{
    std::vector<ColumnDef> out;
    for (const GroupDef& g : groups)
        out.insert(out.end(), g.columns.begin(), g.columns.end());
    out.insert(out.end(), columns.begin(), columns.end());
    return out;
}

bool ReportDefinition::hasTotals(TotalKind kind) const
{
    for (const auto& t : totals)
        if (t.kind == kind)
            return true;
    return false;
}

ValueFormat defaultFormat(catalog::FieldType type)
{
    switch (type) {
    case catalog::FieldType::Boolean:
        return ValueFormat::YesNo;
    case catalog::FieldType::Int16:
    case catalog::FieldType::Int32:
        return ValueFormat::Number;
    case catalog::FieldType::Currency:
        return ValueFormat::Currency;
    case catalog::FieldType::DateTime:
        return ValueFormat::Date;
    case catalog::FieldType::Text:
        break;
    }
    return ValueFormat::Text;
}

bool isUncutFormat(ValueFormat format)
{
    return isNumericFormat(format) || format == ValueFormat::Date;
}

bool isNumericFormat(ValueFormat format)
{
    return format == ValueFormat::Number || format == ValueFormat::Currency;
}

} // namespace reports::engine
