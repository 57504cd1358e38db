#include "import/ItemColumns.h"

namespace import {
namespace {

using catalog::FieldDef;
using catalog::FieldType;
using catalog::TableDef;

// The lookup behind each id field of the item tables, with the names the windows give them.
struct LookupColumn {
    const char* field;
    const char* table;
    QStringList headings;
};
const LookupColumn LookupColumns[] = {
    {"AuthorID", "Author", {"Author"}},
    {"CategoryID", "Category", {"Category"}},
    {"PublisherID", "Publisher", {"Publisher", "PublisherName"}},
    {"ProducerID", "Publisher", {"Producer"}},
    {"GroupID", "Group", {"Artist", "Group", "GroupName"}},
    {"ReleaseID", "ReleaseCompany",
     {"ReleaseCompany", "Release company", "RecordLabel", "Record label", "CompanyName"}},
    {"DirectorID", "Director", {"Director"}},
    {"FormatID", "Format", {"Format"}},
};

// Headings of the program's reports and of the editors' labels, beside the field names. Where
// two fields share a heading ("Year"), the first of them that the item table has takes it, as
// the reports use it.
struct FieldHeadings {
    const char* field;
    QStringList headings;
};
const FieldHeadings OtherHeadings[] = {
    {"Name", {"Title"}},
    {"CopyrightDate", {"Copyright year", "Year"}},
    {"PublishDate", {"Year published"}},
    {"ReleaseDate", {"Year released", "Release year", "Year"}},
    {"HardCover", {"Hard cover"}},
    {"PlayingTime", {"Playing time"}},
    {"PurchaseDate", {"Date purchased", "Purchased"}},
    {"PurchasePrice", {"Purchase price", "Price"}},
    {"B/W", {"BW"}},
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

bool isItemTable(const TableDef& t)
{
    const FieldDef* media = t.field("MediaID");
    return media && !media->isAutoIncrement() && t.autoIncrementField();
}

ItemKind buildKind(const TableDef& t)
{
    ItemKind k;
    k.name = t.name;
    k.table = &t;
    k.idField = t.autoIncrementField();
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
        const LookupColumn* lookup = nullptr;
        for (const auto& l : LookupColumns)
            if (f.name == l.field)
                lookup = &l;
        if (lookup) {
            target.kind = Target::Lookup;
            target.lookup = catalog::findTable(lookup->table);
            target.lookupName = textField(*target.lookup);
            target.lookupPerKind = target.lookup->field("TypeID") != nullptr;
            addHeadings(target, lookup->headings);
            addHeadings(target, {target.lookup->name, target.lookupName->name});
        } else {
            addHeadings(target, {f.name});
            for (const auto& h : OtherHeadings)
                if (f.name == h.field)
                    addHeadings(target, h.headings);
            if (f.type == FieldType::Int16 || f.type == FieldType::Int32)
                target.maxDigits = digitsOf(f);
        }
        k.targets.push_back(target);
    }
    // the media type of each row, as the detail reports write it: the command's own choice wins
    Target media;
    media.kind = Target::Ignored;
    addHeadings(media, {"Media type", "MediaType"});
    k.targets.push_back(media);
    return k;
}

QString plain(const QString& heading) { return heading.trimmed(); }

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
        for (const auto& t : catalog::catalogSchema())
            if (isItemTable(t))
                out.push_back(buildKind(t));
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

const catalog::TableDef& trackTable()
{
    // the table keyed by an item's id and a number within it
    static const TableDef* tracks = [] {
        for (const auto& t : catalog::catalogSchema())
            if (!t.autoIncrementField() && !t.indexes.empty()
                && t.indexes.front().fields.size() == 2)
                for (const auto& k : itemKinds())
                    if (t.indexes.front().fields.front() == k.idField->name)
                        return &t;
        return static_cast<const TableDef*>(nullptr);
    }();
    return *tracks;
}

} // namespace import
