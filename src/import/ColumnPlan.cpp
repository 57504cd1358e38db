/*
 * Decides what each column of an import feeds before a data row is read. kindOfHeadings picks an
 * item kind from the headings alone; makePlan walks the headings once and settles each by
 * --ignore, --map, a recognised layout or the kind's own headings. A mistake does not stop the
 * walk: it goes to the problem callback, so one pass can report several. The plan keeps pointers
 * into the kind and the layout, so both must outlive it.
 */
#include "import/ColumnPlan.h"

#include <QCoreApplication>

namespace import {
namespace {

QString quotedText(const QString& s) { return '"' + s + '"'; }

// --map's field: a heading understood, a field's name, or the field's word in the session's
// language (which the messages list).
const Target* targetNamed(const ItemKind& kind, const QString& name)
{
    // The order settles clashes: a word that is both a heading and a field's name counts as the
    // heading. The translated captions come last.
    if (const Target* t = kind.forHeading(name))
        return t;
    if (const Target* t = kind.forField(name))
        return t;
    for (const Target& t : kind.targets)
        if (fieldCaption(t.label()).compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

// Null and a target without a field both give false, so the result of a failed search can be
// passed straight in.
bool isTitle(const ItemKind& kind, const Target* t)
{
    return t && t->field && t->field->name == QLatin1String(kind.def->nameField);
}

} // namespace

QString dateOrderOption(const QString& option)
{
    const QString o = option.trimmed().toUpper();
    if (o == "DMY")
        return "dMy";
    if (o == "MDY")
        return "Mdy";
    if (o == "YMD")
        return "yMd";
    return {};
}

const ItemKind* kindOfHeadings(const QStringList& headings)
{
    const ItemKind* best = nullptr;
    // Zero cannot cause a false tie: a kind competes only with its title among the headings, and
    // then its count is at least 1.
    int bestCount = 0;
    bool tie = false;
    for (const ItemKind& k : itemKinds()) {
        int count = 0;
        bool title = false;
        for (const QString& h : headings)
            if (const Target* t = k.forHeading(h)) {
                ++count;
                title = title || isTitle(k, t);
            }
        // This test must stand before the next one, which sets bestCount to count; after it, each
        // new best would tie with itself. With titled kinds counting 3, 3 and 4, the second raises
        // the tie and the third clears it and wins.
        if (title && count == bestCount)
            tie = true;
        if (title && count > bestCount) {
            best = &k;
            bestCount = count;
            tie = false;
        }
    }
    return tie ? nullptr : best; // a title alone says nothing of the kind
}

ColumnPlan makePlan(const QStringList& headings, int headingLine, const Layout* layout,
                    const ItemKind& kind, const ImportOptions& options,
                    const std::function<void(int, const QString&, const QString&)>& problem)
{
    ColumnPlan plan;
    plan.kind = &kind;
    plan.layout = layout;
    plan.tracks = layout && layout->tracks;
    plan.dateOrder = dateOrderOption(options.dateOrder);
    // The option wins; the layout's order steps in when the option is absent or not one of the
    // three words.
    if (plan.dateOrder.isEmpty() && layout)
        plan.dateOrder = QString::fromLatin1(layout->dateOrder);
    std::vector<const Target*> taken;
    for (const QString& h : headings) {
        Column c;
        c.heading = h;
        const QString plain = h.trimmed();
        const auto mapped = std::find_if(options.map.begin(), options.map.end(), [&](auto& m) {
            return m.first.trimmed().compare(plain, Qt::CaseInsensitive) == 0;
        });
        // Tested before --map, so a heading that is both ignored and mapped is left out.
        const bool ignored = options.ignore.contains(plain, Qt::CaseInsensitive);
        if (ignored || plain.isEmpty()) {
            // left out; a column without a heading must stay empty (the importer checks)
        } else if (mapped != options.map.end()) {
            // A mapped column keeps the plain form and no separator even where a layout describes
            // it, because this branch does not consult the layout.
            c.target = targetNamed(kind, mapped->second);
            if (!c.target)
                problem(headingLine, quotedText(h),
                        QCoreApplication::translate("import::Importer",
                                                    "--map names %1, which no %2 field is called; "
                                                    "the fields are: %3")
                            .arg(quotedText(mapped->second), kindCaption(kind.name),
                                 fieldCaptions(kind.name).join(", ")));
        } else if (layout) {
            if (const LayoutColumn* lc = layout->column(h)) {
                c.form = lc->form;
                c.several = lc->several ? QString::fromLatin1(lc->several) : QString();
                // Track fields become roles without a target, as they belong to a track and not to
                // the item. A layout column with no field stays LeftOut and is no problem even
                // under --strict.
                const QString field = lc->field ? QString::fromLatin1(lc->field) : QString();
                if (field == "TrackNumber")
                    c.role = Column::TrackNumber;
                else if (field == "TrackName")
                    c.role = Column::TrackName;
                else if (field == "Time")
                    c.role = Column::TrackTime;
                else if (!field.isEmpty())
                    c.target = kind.forField(field);
            } else if (const Target* t = kind.forHeading(h); t && t->kind == Target::MediaType) {
                c.target = t;
            } else if (options.strict) {
                problem(headingLine, quotedText(h),
                        QCoreApplication::translate("import::Importer",
                                                    "the %1 export has no such column (--strict)")
                            .arg(QLatin1String(layout->name)));
            }
        } else {
            c.target = kind.forHeading(h);
            if (!c.target && options.strict)
                problem(headingLine, quotedText(h),
                        QCoreApplication::translate("import::Importer",
                                                    "no %1 field has this heading; the headings "
                                                    "understood are: %2")
                            .arg(kindCaption(kind.name), kind.headingList().join(", ")));
            // a second column for one field is ambiguous in a file of no known layout
            if (c.target && std::find(taken.begin(), taken.end(), c.target) != taken.end())
                problem(headingLine, quotedText(h),
                        QCoreApplication::translate("import::Importer", "a second column for %1")
                            .arg(fieldCaption(c.target->label())));
        }
        if (c.target) {
            c.role = Column::Value;
            // Mapped columns are entered too, so without a layout a later heading for the same
            // field is refused as a second column.
            taken.push_back(c.target);
            // The column is pushed just below, so the present size is its index. The first title
            // column is kept if several follow.
            if (plan.titleColumn < 0 && isTitle(kind, c.target))
                plan.titleColumn = int(plan.columns.size());
        }
        // Refused and left-out headings are pushed as well: the import pairs cell i with
        // columns[i], and a gap would shift the values after it.
        plan.columns.push_back(c);
    }
    // The plan still goes back with titleColumn at -1. The row code uses that number as an index,
    // so rows must not be read with such a plan.
    if (plan.titleColumn < 0)
        problem(headingLine, plan.tracks ? fieldCaption("Album")
                            : QCoreApplication::translate("import::Importer", "Name",
                                                          "the column of the titles"),
                plan.tracks
                    ? QCoreApplication::translate("import::Importer", "no column names the album")
                    : QCoreApplication::translate("import::Importer",
                                                  "no column holds the title; name one \"Name\" "
                                                  "or \"Title\", or give --map "
                                                  "HEADING=Title"));
    return plan;
}

QStringList fieldCaptions(const QString& kindName)
{
    QStringList out = fieldChoices(kindName);
    for (QString& f : out)
        f = fieldCaption(f);
    return out;
}

// An unknown kind gives an empty list, and fieldCaptions, which translates this list in place,
// then gives one too.
QStringList fieldChoices(const QString& kindName)
{
    QStringList out;
    if (const ItemKind* k = findKind(kindName))
        for (const Target& t : k->targets)
            out << t.label();
    return out;
}

} // namespace import
