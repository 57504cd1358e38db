#include "items/ItemEditorMembers.h"

#include "items/ItemEditor.h"
#include "items/TrackRows.h"
#include "state/SharedState.h"
#include "toolkit/DataControl.h"

#include <QLineEdit>

namespace items {

namespace {

using K = FieldKind;

// ---------------------------------------------------------------- book

constexpr EditorLookup BookLookups[] = {
    {"datAuthor", "Author", "SELECT * FROM [Author] ORDER BY [Author]"},
    {"datCategory", "Category", "SELECT * FROM [Category] WHERE [TypeID] = ",
     " ORDER BY [Category]"},
    {"datPublisher", "Publisher", "SELECT * FROM [Publisher] WHERE [TypeID] = ", ""},
};

constexpr EditorField BookFields[] = {
    {0, 0, 5, K::Text, "txtName", "Name:", "Name", 50, 0},
    {1, 0, 1, K::Combo, "dbcAuthor", "Author:", "AuthorID", 0, 1, "datAuthor", "Author",
     "AuthorID"},
    {2, 0, 1, K::Number, "txtCopyrightDate", "Copyright Year:", "CopyrightDate", 4, 2},
    {2, 2, 1, K::Number, "txtLength", "Length:", "Length", 4, 3},
    {2, 4, 2, K::Check, "chkHardCover", "Hard Cover:", "HardCover"},
    {3, 0, 1, K::Combo, "dbcPublisher", "Publisher:", "PublisherID", 0, 4, "datPublisher",
     "PublisherName", "PublisherID"},
    {3, 2, 1, K::Number, "txtPublishDate", "Year Published:", "PublishDate", 4, 5},
    {4, 0, 1, K::Combo, "dbcCategory", "Category:", "CategoryID", 0, 6, "datCategory",
     "Category", "CategoryID"},
    {5, 0, 1, K::Date, "txtPurchaseDate", "Date Purchased:", "PurchaseDate", 0, 7},
    {5, 2, 1, K::Price, "txtPurchasePrice", "Purchase Price:", "PurchasePrice", 0, 8},
    {6, 0, 5, K::Memo, "txtMemo", "Memo:", "Memo", 255, 9},
};

// ---------------------------------------------------------------- music

constexpr EditorLookup MusicLookups[] = {
    {"datGroup", "Group", "SELECT * FROM [Group] ORDER BY [GroupName]"},
    {"datCategory", "Category", "SELECT * FROM [Category] WHERE [TypeID] = ",
     " ORDER BY [Category]"},
    {"datProducer", "Publisher", "SELECT * FROM [Publisher] WHERE [TypeID] = ",
     " ORDER BY [PublisherName]"},
    {"datReleaseCompany", "ReleaseCompany", "SELECT * FROM [ReleaseCompany] WHERE [TypeID] = ",
     " ORDER BY [CompanyName]"},
};

constexpr EditorField MusicFields[] = {
    {0, 0, 3, K::Text, "txtName", "Name:", "Name", 50, 0},
    {1, 0, 1, K::Combo, "dbcGroup", "Artist:", "GroupID", 0, 1, "datGroup", "GroupName",
     "GroupID"},
    {1, 2, 1, K::Number, "txtTracks", "Tracks:", "Tracks", 3, 2},
    {2, 0, 1, K::Combo, "dbcProducer", "Producer:", "ProducerID", 0, 3, "datProducer",
     "PublisherName", "PublisherID"},
    {2, 2, 1, K::Display, "lblArray_11", "Playing Time:", "PlayingTime", 0, 10},
    {3, 0, 1, K::Combo, "dbcReleaseCompany", "Record Label", "ReleaseID", 0, 4,
     "datReleaseCompany", "CompanyName", "CompanyID"},
    {3, 2, 1, K::Number, "txtReleaseYear", "Year Released:", "ReleaseDate", 4, 5},
    {4, 0, 1, K::Combo, "dbcCategory", "Category:", "CategoryID", 0, 6, "datCategory",
     "Category", "CategoryID"},
    {5, 0, 1, K::Date, "txtPurchaseDate", "Date Purchased:", "PurchaseDate", 0, 7},
    {5, 2, 1, K::Price, "txtPurchasePrice", "Purchase Price:", "PurchasePrice", 0, 8},
    {6, 0, 3, K::Memo, "txtMemo", "Memo:", "Memo", 255, 9},
};

// SyncTrackRows: the album just stored gets as many track rows as typed in "Tracks:".
void syncTrackRows(ItemEditor& editor)
{
    const int wanted = editor.findChild<QLineEdit*>("txtTracks")->text().toInt(); // "" is 0
    const int album = editor.itemData()->recordset().field("MusicID").toInt();
    SyncTrackRows(*app::CatalogDb, album, wanted);
}

// ---------------------------------------------------------------- movie

constexpr EditorLookup MovieLookups[] = {
    {"datDirector", "Director", "SELECT * FROM [Director] ORDER BY [Director]"},
    {"datFormat", "Format", "SELECT * FROM [Format] ORDER BY [Format]"},
    {"datCategory", "Category", "SELECT *  FROM [Category] WHERE [TypeID] = ",
     " ORDER BY [Category]"},
    {"datReleaseCompany", "ReleaseCompany", "SELECT * FROM [ReleaseCompany] WHERE [TypeID] = ",
     " ORDER By [CompanyName]"},
};

constexpr EditorField MovieFields[] = {
    {0, 0, 3, K::Text, "txtName", "Name:", "Name", 50, 0},
    {1, 0, 1, K::Number, "txtCopyrightDate", "Copyright Year:", "CopyrightDate", 4, 1},
    {1, 2, 2, K::Check, "chkLetterboxed", "Letterboxed:", "Letterboxed"},
    {1, 2, 2, K::Check, "chkAnimated", "Animated:", "Animated"},
    {1, 2, 2, K::Check, "chkBW", "B/W:", "B/W"},
    {2, 0, 1, K::Combo, "dbcDirector", "Director:", "DirectorID", 0, 2, "datDirector",
     "Director", "DirectorID"},
    {2, 2, 1, K::Combo, "dbcFormat", "Format:", "FormatID", 0, 3, "datFormat", "Format",
     "FormatID"},
    {3, 0, 1, K::Combo, "dbcReleaseCompany", "Release Company:", "ReleaseID", 0, 4,
     "datReleaseCompany", "CompanyName", "CompanyID"},
    {3, 2, 1, K::Number, "txtReleaseDate", "Year Released:", "ReleaseDate", 4, 5},
    {4, 0, 1, K::Combo, "dbcCategory", "Category:", "CategoryID", 0, 6, "datCategory",
     "Category", "CategoryID"},
    {4, 2, 1, K::Number, "txtPlayingTime", "Playing Time:", "PlayingTime", 4, 7},
    {5, 0, 1, K::Date, "txtPurchaseDate", "Date Purchased:", "PurchaseDate", 0, 8},
    {5, 2, 1, K::Price, "txtPurchasePrice", "Purchase Price:", "PurchasePrice", 0, 9},
    {6, 0, 3, K::Memo, "txtMemo", "Memo:", "Memo", 255, 10},
};

} // namespace

const EditorMember& bookEditor()
{
    static const EditorMember m{"frmBook", "datBook", "Book", "BookID", "BookID = ",
                                &app::BookListsDirty, BookLookups, BookFields, nullptr};
    return m;
}

const EditorMember& musicEditor()
{
    static const EditorMember m{"frmMusic", "datMusic", "Music", "MusicID", "MusicID = ",
                                &app::MusicListsDirty, MusicLookups, MusicFields, syncTrackRows};
    return m;
}

const EditorMember& movieEditor()
{
    static const EditorMember m{"frmMovie", "datMovie", "Movie", "MovieID", "MovieID = ",
                                &app::MovieListsDirty, MovieLookups, MovieFields, nullptr};
    return m;
}

} // namespace items
