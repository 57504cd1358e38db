#include "reports/engine/SelectionText.h"

#include "catalog/Database.h"
#include "catalog/Kinds.h"

namespace reports::engine {
namespace {

// An id field of an item table and the lookup row it names.
struct Reference {
    const char* field;
    const char* table;
    const char* id;
    const char* name;
    const char* caption;
};

constexpr Reference References[] = {
    {"MediaID", "MediaType", "MediaID", "MediaType", "Media type"},
    {"AuthorID", "Author", "AuthorID", "Author", "Author"},
    {"CategoryID", "Category", "CategoryID", "Category", "Category"},
    {"PublisherID", "Publisher", "PublisherID", "PublisherName", "Publisher"},
    {"ProducerID", "Publisher", "PublisherID", "PublisherName", "Producer"},
    {"ReleaseID", "ReleaseCompany", "CompanyID", "CompanyName", "Release company"},
    {"GroupID", "Group", "GroupID", "GroupName", "Artist"},
    {"DirectorID", "Director", "DirectorID", "Director", "Director"},
    {"FormatID", "Format", "FormatID", "Format", "Format"},
    {"MusicID", "Music", "MusicID", "Name", "Album"},
};

constexpr std::pair<const char*, const char*> Captions[] = {
    {"CopyrightDate", "Copyright year"}, {"ReleaseDate", "Release year"},
    {"PublishDate", "Year published"},   {"TrackName", "Track name"},
    {"Name", "Title"},                   {"PurchaseDate", "Purchase date"},
    {"PurchasePrice", "Price"},          {"PlayingTime", "Playing time"},
};

const Reference* referenceOf(const FieldRef& f)
{
    if (!catalog::kindOfTable(f.table)) // item and track tables only
        return nullptr;
    for (const auto& r : References)
        if (f.field == r.field)
            return &r;
    return nullptr;
}

QString captionOf(const FieldRef& f, const ReportDefinition& def)
{
    if (const int c = def.columnOf(f); c >= 0)
        return def.columns[c].title;
    if (const Reference* r = referenceOf(f)) {
        if (f.table == "Music" && f.field == "ReleaseID")
            return "Record label";
        return r->caption;
    }
    for (const auto& [field, caption] : Captions)
        if (f.field == field)
            return caption;
    return f.field;
}

QString lookupName(catalog::Database& db, const Reference& r, const QString& id)
{
    auto q = [](const char* n) { return '"' + QString(n) + '"'; };
    catalog::Query query = db.query(QString("SELECT %1 FROM %2 WHERE %3 = ?")
                                        .arg(q(r.name), q(r.table), q(r.id)));
    query.bind(1, id.toLongLong());
    if (query.next() && !query.value(0).isNull())
        return query.value(0).toString();
    return QString("none (%1)").arg(id);
}

} // namespace

QString SelectionText::describe(const CompiledFormula& formula, const ReportDefinition& def,
                                catalog::Database& db, const ValueText& text)
{
    QStringList parts;
    std::vector<bool> used(formula.conditions.size(), false);
    for (size_t i = 0; i < formula.conditions.size(); ++i) {
        if (used[i])
            continue;
        const FormulaCondition& c = formula.conditions[i];
        const QString caption = captionOf(c.field, def);
        const Reference* ref = referenceOf(c.field);
        // the value as the report prints it: a date in the locale's form, yes/no as words
        auto shown = [&c, &text](const QString& literal) {
            if (c.field.def->type == catalog::FieldType::DateTime)
                return text.display(literal, ValueFormat::Date);
            if (c.field.def->type == catalog::FieldType::Boolean)
                return literal.toDouble() != 0 ? QStringLiteral("Yes") : QStringLiteral("No");
            return literal;
        };
        QString value = shown(c.literal);
        switch (c.op) {
        case FormulaCondition::Equal:
            if (ref && !c.literal.contains('.'))
                value = lookupName(db, *ref, c.literal);
            parts << (c.field.field == "MediaID" ? value : caption + ": " + value);
            break;
        case FormulaCondition::AtLeast: {
            // a range reads better as one phrase
            QString upTo;
            for (size_t k = i + 1; k < formula.conditions.size(); ++k)
                if (!used[k] && formula.conditions[k].field == c.field &&
                    formula.conditions[k].op == FormulaCondition::AtMost) {
                    upTo = shown(formula.conditions[k].literal);
                    used[k] = true;
                    break;
                }
            parts << (upTo.isEmpty() ? caption + " from " + value
                                     : caption + " " + value + " to " + upTo);
            break;
        }
        case FormulaCondition::AtMost:
            parts << caption + " up to " + value;
            break;
        case FormulaCondition::Contains:
            parts << caption + " contains \"" + c.literal + '"';
            break;
        }
    }
    return parts.isEmpty() ? QStringLiteral("All records") : parts.join("; ");
}

} // namespace reports::engine
