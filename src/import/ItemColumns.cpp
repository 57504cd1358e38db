#include "import/ItemColumns.h"

#include "import/Importer.h"

#include <QCoreApplication>

namespace import {
namespace {

using catalog::FieldDef;
using catalog::FieldType;
using catalog::TableDef;

// The names the windows and reports give each lookup field of the item tables, beside the
// lookup table's own name and its name field; the kind table says which table it refers to.
// The first heading is the word the windows use for the field.
struct LookupHeadings {
    catalog::ItemKind kind;
    const char* field;
    QStringList headings;
};
const LookupHeadings LookupColumns[] = {
    {catalog::ItemKind::Book, "PublisherID", {"Publisher", "PublisherName"}},
    {catalog::ItemKind::Music, "ProducerID", {"Producer"}},
    {catalog::ItemKind::Music, "GroupID", {"Artist", "Group", "GroupName"}},
    {catalog::ItemKind::Music, "ReleaseID",
     {"Record Label", "RecordLabel", "ReleaseCompany", "Release company", "CompanyName"}},
    {catalog::ItemKind::Movie, "ReleaseID",
     {"Release Company", "ReleaseCompany", "RecordLabel", "Record label", "CompanyName"}},
};

// Headings of the program's reports and of the editors' labels, beside the field names; the
// first is the field's word in messages. Where two fields share a heading ("Year"), the first
// of them that the item table has takes it, as the reports use it.
struct FieldHeadings {
    const char* field;
    QStringList headings;
};
const FieldHeadings OtherHeadings[] = {
    {"Name", {"Title"}},
    {"Memo", {"Memo", "Notes"}},
    {"CopyrightDate", {"Copyright year", "Year"}},
    {"PublishDate", {"Year published"}},
    {"ReleaseDate", {"Year released", "Release year", "Year"}},
    {"HardCover", {"Hard cover"}},
    {"PlayingTime", {"Playing time"}},
    {"PurchaseDate", {"Date purchased", "Purchased"}},
    {"PurchasePrice", {"Purchase price", "Price"}},
    {"B/W", {"B/W", "BW"}},
};

// The digit boxes take four digits; the track count three.
int digitsOf(const FieldDef& f) { return f.name == "Tracks" ? 3 : 4; }

const FieldDef* textField(const TableDef& t)
{
    for (const auto& f : t.fields)
        if (f.type == FieldType::Text)
            return &f;
    return nullptr;
}

// The lookup table that an item field refers to, by the kind table; null for other fields.
const char* referencedTable(const catalog::KindDef& def, const QString& field)
{
    for (const auto& r : def.references)
        if (field == QLatin1String(r.itemField))
            return r.table;
    return nullptr;
}

ItemKind buildKind(const catalog::KindDef& def)
{
    const TableDef& t = *catalog::findTable(def.itemTable);
    ItemKind k;
    k.def = &def;
    k.name = def.typeName;
    k.table = &t;
    k.idField = t.field(def.idField);
    QStringList taken;
    auto addHeadings = [&](Target& target, const QStringList& names) {
        for (const QString& h : names)
            if (!taken.contains(h, Qt::CaseInsensitive)) {
                target.headings << h;
                taken << h;
            }
    };
    for (const auto& f : t.fields) {
        if (f.isAutoIncrement() || f.name == "MediaID")
            continue;
        Target target;
        target.field = &f;
        if (const char* lookupTable = referencedTable(def, f.name)) {
            target.kind = Target::Lookup;
            target.lookup = catalog::findTable(lookupTable);
            target.lookupName = textField(*target.lookup);
            target.lookupPerKind = target.lookup->field("TypeID") != nullptr;
            target.multiline = false;
            for (const auto& l : LookupColumns)
                if (f.name == l.field && l.kind == def.kind)
                    addHeadings(target, l.headings);
            addHeadings(target, {target.lookup->name, target.lookupName->name});
        } else {
            // the reports' heading first: it is the word messages and the window use
            for (const auto& h : OtherHeadings)
                if (f.name == h.field)
                    addHeadings(target, h.headings);
            addHeadings(target, {f.name});
            if (f.type == FieldType::Int16 || f.type == FieldType::Int32)
                target.maxDigits = digitsOf(f);
            target.multiline = f.name == "Memo";
            target.albumTime = f.type == FieldType::Text && f.name == "PlayingTime";
        }
        k.targets.push_back(target);
    }
    // the media type of each row, as the detail reports write it: the command's own choice wins
    Target media;
    media.kind = Target::MediaType;
    addHeadings(media, {"Media type", "MediaType"});
    k.targets.push_back(media);
    return k;
}

QString plain(const QString& heading) { return heading.trimmed(); }

struct Word {
    const char* source;
    const char* comment;
};
// The labels of the targets above and the track report's own columns, for the translators: the
// import window offers them as the fields of a column, and the messages name fields by them.
constexpr Word FieldWords[] = {
    QT_TRANSLATE_NOOP3("import::Fields", "Title", "of a book, album or movie"),
    QT_TRANSLATE_NOOP3("import::Fields", "Copyright year", ""),
    QT_TRANSLATE_NOOP3("import::Fields", "Length", "of a book"),
    QT_TRANSLATE_NOOP3("import::Fields", "Author", ""),
    QT_TRANSLATE_NOOP3("import::Fields", "Category", ""),
    QT_TRANSLATE_NOOP3("import::Fields", "Publisher", ""),
    QT_TRANSLATE_NOOP3("import::Fields", "Year published", ""),
    QT_TRANSLATE_NOOP3("import::Fields", "Purchase price", ""),
    QT_TRANSLATE_NOOP3("import::Fields", "Date purchased", ""),
    QT_TRANSLATE_NOOP3("import::Fields", "Memo", ""),
    QT_TRANSLATE_NOOP3("import::Fields", "Hard cover", ""),
    QT_TRANSLATE_NOOP3("import::Fields", "Playing time", ""),
    QT_TRANSLATE_NOOP3("import::Fields", "Format", "of a movie"),
    QT_TRANSLATE_NOOP3("import::Fields", "Director", ""),
    QT_TRANSLATE_NOOP3("import::Fields", "Release Company", ""),
    QT_TRANSLATE_NOOP3("import::Fields", "Year released", ""),
    QT_TRANSLATE_NOOP3("import::Fields", "Letterboxed", ""),
    QT_TRANSLATE_NOOP3("import::Fields", "B/W", "black and white"),
    QT_TRANSLATE_NOOP3("import::Fields", "Animated", ""),
    QT_TRANSLATE_NOOP3("import::Fields", "Tracks", "the number of an album's tracks"),
    QT_TRANSLATE_NOOP3("import::Fields", "Artist", ""),
    QT_TRANSLATE_NOOP3("import::Fields", "Record Label", ""),
    QT_TRANSLATE_NOOP3("import::Fields", "Producer", ""),
    QT_TRANSLATE_NOOP3("import::Fields", "Media type", ""),
    QT_TRANSLATE_NOOP3("import::Fields", "TrackNumber", "a track's number on its album"),
    QT_TRANSLATE_NOOP3("import::Fields", "TrackName", "a track's name"),
    QT_TRANSLATE_NOOP3("import::Fields", "Time", "a track's playing time"),
    QT_TRANSLATE_NOOP3("import::Fields", "Album", "a music album"),
};

constexpr Word KindWords[] = {
    QT_TRANSLATE_NOOP3("import::Fields", "Book", "a kind of item"),
    QT_TRANSLATE_NOOP3("import::Fields", "Movie", "a kind of item"),
    QT_TRANSLATE_NOOP3("import::Fields", "Music", "a kind of item"),
};

template <size_t N> QString caption(const Word (&words)[N], const QString& text)
{
    for (const Word& w : words)
        if (text == QLatin1String(w.source))
            return QCoreApplication::translate("import::Fields", w.source, w.comment);
    return text;
}

} // namespace

const Target* ItemKind::forHeading(const QString& heading) const
{
    const QString h = plain(heading);
    for (const auto& t : targets)
        if (t.headings.contains(h, Qt::CaseInsensitive))
            return &t;
    return nullptr;
}

const Target* ItemKind::forField(const QString& fieldName) const
{
    for (const auto& t : targets)
        if (t.field && t.field->name == fieldName)
            return &t;
    return nullptr;
}

QStringList ItemKind::headingList() const
{
    QStringList out;
    for (const auto& t : targets)
        out << t.headings;
    return out;
}

const std::vector<ItemKind>& itemKinds()
{
    static const std::vector<ItemKind> kinds = [] {
        std::vector<ItemKind> out;
        for (const auto& def : catalog::itemKinds())
            out.push_back(buildKind(def));
        return out;
    }();
    return kinds;
}

const ItemKind* findKind(const QString& name)
{
    for (const auto& k : itemKinds())
        if (k.name.compare(name, Qt::CaseInsensitive) == 0)
            return &k;
    return nullptr;
}

QString fieldCaption(const QString& field)
{
    return caption(FieldWords, field);
}

QString kindCaption(const QString& kind)
{
    return caption(KindWords, kind);
}

const ItemKind& importKind(catalog::ItemKind kind) { return itemKinds()[size_t(kind)]; }

const TableDef* trackTable(const ItemKind& kind)
{
    return kind.def->trackTable ? catalog::findTable(kind.def->trackTable) : nullptr;
}

} // namespace import
