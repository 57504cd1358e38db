/*
 * Answers questions about a parsed report definition: which tables it reads, which column shows a
 * field, which columns the data files get, and what its texts are in another language. The
 * definition is plain data that these lookups leave unchanged; translated() works on a copy.
 * Fields resolved by resolveField() carry the schema's own spelling, which lets them be compared
 * exactly.
 */
#include "reports/engine/ReportDefinition.h"

namespace reports::engine {
namespace {

// Tries the exact language, then the part before the first underscore: fr_CA finds a text given
// for fr, but fr does not find one given for fr_CA. Null means no translation; otherwise the
// pointer refers into the map.
template <typename Map>
const typename Map::mapped_type* inLanguage(const Map& texts, const QString& language)
{
    if (auto it = texts.find(language); it != texts.end())
        return &it->second;
    if (const qsizetype bar = language.indexOf('_'); bar > 0)
        if (auto it = texts.find(language.left(bar)); it != texts.end())
            return &it->second;
    return nullptr;
}

template <typename Text, typename Map>
void translate(Text& text, const Map& texts, const QString& language)
{
    if (const auto* t = inLanguage(texts, language))
        text = *t;
}

} // namespace

ReportDefinition ReportDefinition::translated(const QString& language) const
{
    // The copy's English texts are overwritten, so start from the untranslated definition for each
    // language: translating a German result into French would leave German wherever French is
    // missing.
    ReportDefinition out = *this;
    translate(out.title, titles, language);
    for (auto& c : out.columns)
        translate(c.title, c.titles, language);
    for (auto& g : out.groups) {
        translate(g.header, g.headers, language);
        translate(g.footer, g.footers, language);
        for (auto& c : g.columns)
            translate(c.title, c.titles, language);
    }
    translate(out.summary, summaries, language);
    return out;
}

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
    // Book.Name splits at the first dot, position 4, into Book and Name; ".Name" and "Book." have
    // an empty half and are refused.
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
    // The group columns come first, so an index into columns, such as TotalDef::column, is not a
    // position in this list: after two group columns, columns[0] stands at 2.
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
