/*
 * Holds the constant table that describes each kind of item and answers lookups in it by kind or
 * by table name. Each Kinds entry points to its own reference array, and the lookups return
 * pointers or views into this static data, so callers own nothing and the results stay valid while
 * the program runs.
 */
#include "catalog/Kinds.h"

#include <iterator>

namespace catalog {
namespace {

constexpr KindReference BookReferences[] = {
    {.table = "Author", .itemField = "AuthorID"},
    {.table = "Category", .itemField = "CategoryID"},
    {.table = "Publisher", .itemField = "PublisherID"},
};

constexpr KindReference MovieReferences[] = {
    {.table = "Category", .itemField = "CategoryID"},
    {.table = "Director", .itemField = "DirectorID"},
    {.table = "Format", .itemField = "FormatID"},
    {.table = "ReleaseCompany", .itemField = "ReleaseID"},
};

// The field is not always named after its table: Publisher is reached through ProducerID here, so
// take the field from referenceTo() and do not build it from the table's name.
constexpr KindReference MusicReferences[] = {
    {.table = "Category", .itemField = "CategoryID"},
    {.table = "Group", .itemField = "GroupID"},
    {.table = "Publisher", .itemField = "ProducerID"},
    {.table = "ReleaseCompany", .itemField = "ReleaseID"},
};

constexpr KindDef Kinds[] = {
    {.kind = ItemKind::Book,
     .typeName = "Book",
     .itemTable = "Book",
     .idField = "BookID",
     .nameField = "Name",
     .editorWindow = "frmBook",
     .tablesMenu = "mnuBookTable",
     .reportsMenu = "mnuBookReports",
     .selectionDialog = "frmBookReport",
     .trackTable = nullptr,
     .references = BookReferences},
    {.kind = ItemKind::Movie,
     .typeName = "Movie",
     .itemTable = "Movie",
     .idField = "MovieID",
     .nameField = "Name",
     .editorWindow = "frmMovie",
     .tablesMenu = "mnuMovieTables",
     .reportsMenu = "mnuMovieReports",
     .selectionDialog = "frmMovieReport",
     .trackTable = nullptr,
     .references = MovieReferences},
    {.kind = ItemKind::Music,
     .typeName = "Music",
     .itemTable = "Music",
     .idField = "MusicID",
     .nameField = "Name",
     .editorWindow = "frmMusic",
     .tablesMenu = "mnuMusicTables",
     .reportsMenu = "mnuMusicReports",
     .selectionDialog = "frmMusicReport",
     .trackTable = "MusicTracks",
     .references = MusicReferences},
};

static_assert(std::size(Kinds) == ItemKindCount);
// kindDef() uses the enum value as the index without searching, so a reordered entry would return
// the wrong kind; this stops the build instead.
static_assert(Kinds[int(ItemKind::Book)].kind == ItemKind::Book &&
                  Kinds[int(ItemKind::Movie)].kind == ItemKind::Movie &&
                  Kinds[int(ItemKind::Music)].kind == ItemKind::Music,
              "Kinds is indexed by ItemKind");

} // namespace

// Case does not matter: "publisher" gives "PublisherID" for a book, "ProducerID" for music and
// null for a movie.
const char* KindDef::referenceTo(const QString& table) const
{
    for (const KindReference& r : references)
        if (table.compare(QLatin1String(r.table), Qt::CaseInsensitive) == 0)
            return r.itemField;
    return nullptr;
}

std::span<const KindDef> itemKinds() { return Kinds; }

// There is no range check; the value must be one of the enum's three.
const KindDef& kindDef(ItemKind kind) { return Kinds[int(kind)]; }

const KindDef* kindOfTable(const QString& table)
{
    for (const KindDef& k : Kinds) {
        if (table.compare(QLatin1String(k.itemTable), Qt::CaseInsensitive) == 0)
            return &k;
        // The null test matters: a null trackTable would compare equal to an empty table name.
        // "musictracks" finds Music here.
        if (k.trackTable && table.compare(QLatin1String(k.trackTable), Qt::CaseInsensitive) == 0)
            return &k;
    }
    return nullptr;
}

} // namespace catalog
