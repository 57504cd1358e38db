/*
 * Holds the tables that let one ItemEditor class serve as book, music and movie window: for each
 * kind the lookup lists with their queries, the grid of controls, and a member row that joins the
 * two. A combo names its list through rowSource, which has to equal a dataControl among the same
 * kind's lookups. A query that ends in "[TypeID] = " is complete only once the current type id and
 * the tail are added. Music alone has a step after the Update, which takes the typed track count
 * and the stored id back out of the editor.
 */
#include "items/ItemEditorMembers.h"

#include "items/ItemEditor.h"
#include "items/TrackRows.h"
#include "state/SharedState.h"
#include "toolkit/DataControl.h"

#include <QLineEdit>
#include <iterator>

namespace items {

namespace {

using K = FieldKind;

// ---------------------------------------------------------------- book

constexpr EditorLookup BookLookups[] = {
    {.dataControl = "datAuthor", .designSource = "Author",
     .query = "SELECT * FROM [Author] ORDER BY [Author]"},
    {.dataControl = "datCategory", .designSource = "Category",
     .query = "SELECT * FROM [Category] WHERE [TypeID] = ", .queryTail = " ORDER BY [Category]"},
    {.dataControl = "datPublisher", .designSource = "Publisher",
     .query = "SELECT * FROM [Publisher] WHERE [TypeID] = ", .queryTail = ""},
};

// A field starts one column right of its label, so the name's span of 5 fills columns 1 to 5. Row
// 2 ends at the same edge: labels in 0 and 2, boxes in 1 and 3, and the check box over 4 and 5,
// since a check box starts at its own column. The label numbers 0 to 9 are each used once, and the
// check box keeps the default of -1. For a combo, boundColumn names the key in the lookup table
// and field the matching column of the book row.
constexpr EditorField BookFields[] = {
    {.row = 0, .col = 0, .span = 5, .kind = K::Text, .control = "txtName",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Name:"), .field = "Name", .maxLength = 50,
     .label = 0},
    {.row = 1, .col = 0, .span = 1, .kind = K::Combo, .control = "dbcAuthor",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Author:"), .field = "AuthorID", .label = 1,
     .rowSource = "datAuthor", .listField = "Author", .boundColumn = "AuthorID"},
    {.row = 2, .col = 0, .span = 1, .kind = K::Number, .control = "txtCopyrightDate",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Copyright Year:"),
     .field = "CopyrightDate", .maxLength = 4, .label = 2},
    {.row = 2, .col = 2, .span = 1, .kind = K::Number, .control = "txtLength",
     //: a book's length, its number of pages
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Length:"), .field = "Length",
     .maxLength = 4, .label = 3},
    {.row = 2, .col = 4, .span = 2, .kind = K::Check, .control = "chkHardCover",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Hard Cover:"), .field = "HardCover"},
    {.row = 3, .col = 0, .span = 1, .kind = K::Combo, .control = "dbcPublisher",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Publisher:"), .field = "PublisherID",
     .label = 4, .rowSource = "datPublisher", .listField = "PublisherName",
     .boundColumn = "PublisherID"},
    {.row = 3, .col = 2, .span = 1, .kind = K::Number, .control = "txtPublishDate",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Year Published:"), .field = "PublishDate",
     .maxLength = 4, .label = 5},
    {.row = 4, .col = 0, .span = 1, .kind = K::Combo, .control = "dbcCategory",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Category:"), .field = "CategoryID",
     .label = 6, .rowSource = "datCategory", .listField = "Category", .boundColumn = "CategoryID"},
    {.row = 5, .col = 0, .span = 1, .kind = K::Date, .control = "txtPurchaseDate",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Date Purchased:"), .field = "PurchaseDate",
     .label = 7},
    {.row = 5, .col = 2, .span = 1, .kind = K::Price, .control = "txtPurchasePrice",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Purchase Price:"),
     .field = "PurchasePrice", .label = 8},
    {.row = 6, .col = 0, .span = 5, .kind = K::Memo, .control = "txtMemo",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Memo:"), .field = "Memo", .maxLength = 255,
     .label = 9},
};

// ---------------------------------------------------------------- music

constexpr EditorLookup MusicLookups[] = {
    {.dataControl = "datGroup", .designSource = "Group",
     .query = "SELECT * FROM [Group] ORDER BY [GroupName]"},
    {.dataControl = "datCategory", .designSource = "Category",
     .query = "SELECT * FROM [Category] WHERE [TypeID] = ", .queryTail = " ORDER BY [Category]"},
    {.dataControl = "datProducer", .designSource = "Publisher",
     .query = "SELECT * FROM [Publisher] WHERE [TypeID] = ",
     .queryTail = " ORDER BY [PublisherName]"},
    {.dataControl = "datReleaseCompany", .designSource = "ReleaseCompany",
     .query = "SELECT * FROM [ReleaseCompany] WHERE [TypeID] = ",
     .queryTail = " ORDER BY [CompanyName]"},
};

// This grid is four columns wide, so name and memo span 3 where the book window has 5. Label
// numbers don't follow the rows: the playing time in row 2 has 10, the memo at the bottom 9. Key
// names can differ between the two tables: datProducer reads the Publisher table, and its
// PublisherID goes with ProducerID in the album row, as CompanyID does with ReleaseID.
// syncTrackRows looks up txtTracks by name, so both places have to change together; the length of
// 3 keeps a typed count to 999 or less.
constexpr EditorField MusicFields[] = {
    {.row = 0, .col = 0, .span = 3, .kind = K::Text, .control = "txtName",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Name:"), .field = "Name", .maxLength = 50,
     .label = 0},
    {.row = 1, .col = 0, .span = 1, .kind = K::Combo, .control = "dbcGroup",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Artist:"), .field = "GroupID", .label = 1,
     .rowSource = "datGroup", .listField = "GroupName", .boundColumn = "GroupID"},
    {.row = 1, .col = 2, .span = 1, .kind = K::Number, .control = "txtTracks",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Tracks:"), .field = "Tracks",
     .maxLength = 3, .label = 2},
    {.row = 2, .col = 0, .span = 1, .kind = K::Combo, .control = "dbcProducer",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Producer:"), .field = "ProducerID",
     .label = 3, .rowSource = "datProducer", .listField = "PublisherName",
     .boundColumn = "PublisherID"},
    {.row = 2, .col = 2, .span = 1, .kind = K::Display, .control = "lblArray_11",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Playing Time:"), .field = "PlayingTime",
     .label = 10},
    {.row = 3, .col = 0, .span = 1, .kind = K::Combo, .control = "dbcReleaseCompany",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Record Label"), .field = "ReleaseID",
     .label = 4, .rowSource = "datReleaseCompany", .listField = "CompanyName",
     .boundColumn = "CompanyID"},
    {.row = 3, .col = 2, .span = 1, .kind = K::Number, .control = "txtReleaseYear",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Year Released:"), .field = "ReleaseDate",
     .maxLength = 4, .label = 5},
    {.row = 4, .col = 0, .span = 1, .kind = K::Combo, .control = "dbcCategory",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Category:"), .field = "CategoryID",
     .label = 6, .rowSource = "datCategory", .listField = "Category", .boundColumn = "CategoryID"},
    {.row = 5, .col = 0, .span = 1, .kind = K::Date, .control = "txtPurchaseDate",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Date Purchased:"), .field = "PurchaseDate",
     .label = 7},
    {.row = 5, .col = 2, .span = 1, .kind = K::Price, .control = "txtPurchasePrice",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Purchase Price:"),
     .field = "PurchasePrice", .label = 8},
    {.row = 6, .col = 0, .span = 3, .kind = K::Memo, .control = "txtMemo",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Memo:"), .field = "Memo", .maxLength = 255,
     .label = 9},
};

// SyncTrackRows: the album just stored gets as many track rows as typed in "Tracks:".
void syncTrackRows(ItemEditor& editor)
{
    // findChild gives null for an unknown name, so this name has to match the one in MusicFields
    // and the box has to be a QLineEdit. A count of 0 removes all track rows of the album.
    const int wanted = editor.findChild<QLineEdit*>("txtTracks")->text().toInt(); // "" is 0
    // The id comes from the recordset's current row, so this step relies on the recordset standing
    // on the album just stored. On another row, the tracks of that other album would be added or
    // removed.
    const int album = editor.itemData()->recordset().field("MusicID").toInt();
    // With 12 rows present and 10 wanted, tracks 12 and 11 are removed; with 8 present, 9 and 10
    // are added. An EngineError passes on to whoever called afterUpdate, at a time when the album
    // row itself has already been updated.
    SyncTrackRows(*app::CatalogDb, album, wanted);
}

// ---------------------------------------------------------------- movie

constexpr EditorLookup MovieLookups[] = {
    {.dataControl = "datDirector", .designSource = "Director",
     .query = "SELECT * FROM [Director] ORDER BY [Director]"},
    {.dataControl = "datFormat", .designSource = "Format",
     .query = "SELECT * FROM [Format] ORDER BY [Format]"},
    {.dataControl = "datCategory", .designSource = "Category",
     .query = "SELECT *  FROM [Category] WHERE [TypeID] = ", .queryTail = " ORDER BY [Category]"},
    {.dataControl = "datReleaseCompany", .designSource = "ReleaseCompany",
     .query = "SELECT * FROM [ReleaseCompany] WHERE [TypeID] = ",
     .queryTail = " ORDER By [CompanyName]"},
};

// Letterboxed, animated and B/W have the same row, column and span, which puts them together in
// one cell over columns 2 and 3. They take no label numbers, so the labels still run from 0 to 10
// without a gap. The purchase date is label 8 here but 7 for books and music, so a label number
// has a meaning only together with its kind. Playing time is typed here, up to four digits, while
// the music window only displays it.
constexpr EditorField MovieFields[] = {
    {.row = 0, .col = 0, .span = 3, .kind = K::Text, .control = "txtName",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Name:"), .field = "Name", .maxLength = 50,
     .label = 0},
    {.row = 1, .col = 0, .span = 1, .kind = K::Number, .control = "txtCopyrightDate",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Copyright Year:"),
     .field = "CopyrightDate", .maxLength = 4, .label = 1},
    {.row = 1, .col = 2, .span = 2, .kind = K::Check, .control = "chkLetterboxed",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Letterboxed:"), .field = "Letterboxed"},
    {.row = 1, .col = 2, .span = 2, .kind = K::Check, .control = "chkAnimated",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Animated:"), .field = "Animated"},
    {.row = 1, .col = 2, .span = 2, .kind = K::Check, .control = "chkBW",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "B/W:"), .field = "B/W"},
    {.row = 2, .col = 0, .span = 1, .kind = K::Combo, .control = "dbcDirector",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Director:"), .field = "DirectorID",
     .label = 2, .rowSource = "datDirector", .listField = "Director", .boundColumn = "DirectorID"},
    {.row = 2, .col = 2, .span = 1, .kind = K::Combo, .control = "dbcFormat",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Format:"), .field = "FormatID", .label = 3,
     .rowSource = "datFormat", .listField = "Format", .boundColumn = "FormatID"},
    {.row = 3, .col = 0, .span = 1, .kind = K::Combo, .control = "dbcReleaseCompany",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Release Company:"), .field = "ReleaseID",
     .label = 4, .rowSource = "datReleaseCompany", .listField = "CompanyName",
     .boundColumn = "CompanyID"},
    {.row = 3, .col = 2, .span = 1, .kind = K::Number, .control = "txtReleaseDate",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Year Released:"), .field = "ReleaseDate",
     .maxLength = 4, .label = 5},
    {.row = 4, .col = 0, .span = 1, .kind = K::Combo, .control = "dbcCategory",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Category:"), .field = "CategoryID",
     .label = 6, .rowSource = "datCategory", .listField = "Category", .boundColumn = "CategoryID"},
    {.row = 4, .col = 2, .span = 1, .kind = K::Number, .control = "txtPlayingTime",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Playing Time:"), .field = "PlayingTime",
     .maxLength = 4, .label = 7},
    {.row = 5, .col = 0, .span = 1, .kind = K::Date, .control = "txtPurchaseDate",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Date Purchased:"), .field = "PurchaseDate",
     .label = 8},
    {.row = 5, .col = 2, .span = 1, .kind = K::Price, .control = "txtPurchasePrice",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Purchase Price:"),
     .field = "PurchasePrice", .label = 9},
    {.row = 6, .col = 0, .span = 3, .kind = K::Memo, .control = "txtMemo",
     .caption = QT_TRANSLATE_NOOP("items::ItemEditor", "Memo:"), .field = "Memo", .maxLength = 255,
     .label = 10},
};

} // namespace

// The reference stays valid until the program ends, because the table is static. ItemEditor
// depends on that: it keeps the reference as m_member instead of copying the row.
const EditorMember& editorMember(catalog::ItemKind kind)
{
    // The kind's number is the index into this table, so the rows must stand in the order of the
    // ItemKind values, whatever the order of the field tables above. Book and Movie leave
    // afterUpdate null and so have no step after the Update.
    static constexpr EditorMember members[] = {
        {.kind = catalog::ItemKind::Book, .itemDataControl = "datBook",
         .lookups = BookLookups, .fields = BookFields},
        {.kind = catalog::ItemKind::Movie, .itemDataControl = "datMovie",
         .lookups = MovieLookups, .fields = MovieFields},
        {.kind = catalog::ItemKind::Music, .itemDataControl = "datMusic",
         .lookups = MusicLookups, .fields = MusicFields, .afterUpdate = syncTrackRows},
    };
    // Stops the build when a kind is added without a row here. It compares only the counts, so two
    // rows in the wrong order would still compile and give one kind the other's window.
    static_assert(std::size(members) == catalog::ItemKindCount);
    return members[int(kind)];
}

} // namespace items
