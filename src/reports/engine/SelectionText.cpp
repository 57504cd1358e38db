/*
 * Turns the compiled conditions of a selection into one line of words. describe walks the
 * conditions in order; captionOf finds the words for a field, referenceOf tells whether its value
 * is the id of a lookup row, and lookupName reads that row's name from the database. The captions
 * in the two tables are only marked for translation there and are translated when used.
 */
#include "reports/engine/SelectionText.h"

#include "catalog/Database.h"
#include "catalog/Kinds.h"

#include <QCoreApplication>

namespace reports::engine {
namespace {

// An id field of an item table and the lookup row it names.
struct Reference {
    // The column in the item table, which may differ from id, the key column of the lookup table:
    // ProducerID is matched with PublisherID of Publisher.
    const char* field;
    const char* table;
    const char* id;
    const char* name;
    const char* caption;
};

constexpr Reference References[] = {
    {"MediaID", "MediaType", "MediaID", "MediaType",
     QT_TRANSLATE_NOOP("reports::engine::SelectionText", "Media type")},
    {"AuthorID", "Author", "AuthorID", "Author",
     QT_TRANSLATE_NOOP("reports::engine::SelectionText", "Author")},
    {"CategoryID", "Category", "CategoryID", "Category",
     QT_TRANSLATE_NOOP("reports::engine::SelectionText", "Category")},
    {"PublisherID", "Publisher", "PublisherID", "PublisherName",
     QT_TRANSLATE_NOOP("reports::engine::SelectionText", "Publisher")},
    {"ProducerID", "Publisher", "PublisherID", "PublisherName",
     QT_TRANSLATE_NOOP("reports::engine::SelectionText", "Producer")},
    {"ReleaseID", "ReleaseCompany", "CompanyID", "CompanyName",
     QT_TRANSLATE_NOOP("reports::engine::SelectionText", "Release company")},
    {"GroupID", "Group", "GroupID", "GroupName",
     QT_TRANSLATE_NOOP("reports::engine::SelectionText", "Artist")},
    {"DirectorID", "Director", "DirectorID", "Director",
     QT_TRANSLATE_NOOP("reports::engine::SelectionText", "Director")},
    {"FormatID", "Format", "FormatID", "Format",
     QT_TRANSLATE_NOOP("reports::engine::SelectionText", "Format")},
    {"MusicID", "Music", "MusicID", "Name",
     QT_TRANSLATE_NOOP("reports::engine::SelectionText", "Album")},
};

// For fields that hold their own value rather than an id; used when the report has no column to
// take a title from.
constexpr std::pair<const char*, const char*> Captions[] = {
    {"CopyrightDate", QT_TRANSLATE_NOOP("reports::engine::SelectionText", "Copyright year")},
    {"ReleaseDate", QT_TRANSLATE_NOOP("reports::engine::SelectionText", "Release year")},
    {"PublishDate", QT_TRANSLATE_NOOP("reports::engine::SelectionText", "Year published")},
    {"TrackName", QT_TRANSLATE_NOOP("reports::engine::SelectionText", "Track name")},
    {"Name", QT_TRANSLATE_NOOP("reports::engine::SelectionText", "Title")},
    {"PurchaseDate", QT_TRANSLATE_NOOP("reports::engine::SelectionText", "Purchase date")},
    {"PurchasePrice", QT_TRANSLATE_NOOP("reports::engine::SelectionText", "Price")},
    {"PlayingTime", QT_TRANSLATE_NOOP("reports::engine::SelectionText", "Playing time")},
};

// The table test comes first because the lookup tables have columns of the same names: AuthorID in
// Author itself is no reference.
const Reference* referenceOf(const FieldRef& f)
{
    if (!catalog::kindOfTable(f.table)) // item and track tables only
        return nullptr;
    for (const auto& r : References)
        if (f.field == r.field)
            return &r;
    return nullptr;
}

// Tries the report's own column title first, so that the description uses the same word as the
// column, then the reference caption, then Captions; a field found nowhere shows under its
// database name.
QString captionOf(const FieldRef& f, const ReportDefinition& def)
{
    if (const int c = def.columnOf(f); c >= 0)
        return def.columns[c].title;
    if (const Reference* r = referenceOf(f)) {
        // The one field whose caption depends on the table.
        if (f.table == "Music" && f.field == "ReleaseID")
            return QCoreApplication::translate("reports::engine::SelectionText", "Record label");
        return QCoreApplication::translate("reports::engine::SelectionText", r->caption);
    }
    for (const auto& [field, caption] : Captions)
        if (f.field == field)
            return QCoreApplication::translate("reports::engine::SelectionText", caption);
    return f.field;
}

// The table and column names come from References and stand in double quotes because Group is a
// reserved word in SQL; the id is bound as a value. A missing row and a null name both give the
// text with the number, such as none (7).
QString lookupName(catalog::Database& db, const Reference& r, const QString& id)
{
    auto q = [](const char* n) { return '"' + QString(n) + '"'; };
    catalog::Query query = db.query(QString("SELECT %1 FROM %2 WHERE %3 = ?")
                                        .arg(q(r.name), q(r.table), q(r.id)));
    query.bind(1, id.toLongLong());
    if (query.next() && !query.value(0).isNull())
        return query.value(0).toString();
    //: a lookup value that no longer exists; %1 is its number
    return QCoreApplication::translate("reports::engine::SelectionText", "none (%1)").arg(id);
}

} // namespace

QString SelectionText::describe(const CompiledFormula& formula, const ReportDefinition& def,
                                catalog::Database& db, const ValueText& text)
{
    QStringList parts;
    // Marks upper bounds already printed as part of a range, so that the loop does not print them
    // again.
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
                return literal.toDouble() != 0 ? tr("Yes") : tr("No");
            return literal;
        };
        QString value = shown(c.literal);
        switch (c.op) {
        case FormulaCondition::Equal:
            // lookupName reads the id as a whole number, which would turn 2.5 into 0, so a literal
            // with a point is shown as it stands.
            if (ref && !c.literal.contains('.'))
                value = lookupName(db, *ref, c.literal);
            //: one condition of the selection: %1 is the field, %2 the value
            parts << (c.field.field == "MediaID" ? value : tr("%1: %2").arg(caption, value));
            break;
        case FormulaCondition::AtLeast: {
            // a range reads better as one phrase
            QString upTo;
            // Looks only at later conditions: >= 1990 followed by <= 1999 becomes one range, while
            // the reverse order gives two phrases, up to 1999 and from 1990.
            for (size_t k = i + 1; k < formula.conditions.size(); ++k)
                if (!used[k] && formula.conditions[k].field == c.field &&
                    formula.conditions[k].op == FormulaCondition::AtMost) {
                    // shown goes by the type of c, which holds here because both conditions are on
                    // the same field.
                    upTo = shown(formula.conditions[k].literal);
                    used[k] = true;
                    break;
                }
            //: a range of values: %1 is the field, as "Copyright year from 1990 to 1999"
            parts << (upTo.isEmpty() ? tr("%1 from %2").arg(caption, value)
                                     : tr("%1 %2 to %3").arg(caption, value, upTo));
            break;
        }
        case FormulaCondition::AtMost:
            parts << tr("%1 up to %2").arg(caption, value);
            break;
        case FormulaCondition::Contains:
            parts << tr("%1 contains \"%2\"").arg(caption, c.literal);
            break;
        }
    }
    return parts.isEmpty() ? tr("All records") : parts.join("; ");
}

} // namespace reports::engine
