/*
 * Holds the table that describes the lookup-list editors and finds a row in it by window name. The
 * rows are grouped by the item table they serve: Book, then Movie, then Music. Some editors share
 * a database table: Category stands in three rows, Publisher and ReleaseCompany in two each, and
 * these rows refer to a kind's type id, where the others have a null pointer. An item's field need
 * not be named like the id it refers to: the producers' row has PublisherID for the Publisher
 * table but ProducerID for Music.
 */
#include "lookups/LookupMembers.h"

#include "state/SharedState.h"

namespace lookups {

namespace {
using app::BookTypeId;
using app::MovieTypeId;
using app::MusicTypeId;

// Kind ids and dirty flags are referred to, not copied: the ids are read at start-up.
const LookupMember members[] = {
    {"frmAuthor", "Book Authors", "mnuBookAuthor", "&Author", "txtAuthor", 50,
     "What is the name of the author?", "Author", "AuthorID", "Author", nullptr, "Book",
     "AuthorID", &app::BookListsDirty},
    {"frmBookCategory", "Book Categories", "mnuBookCategory", "&Category", "txtCategory", 25,
     "What is the category?", "Category", "CategoryID", "Category", &BookTypeId, "Book",
     "CategoryID", &app::BookListsDirty},
    {"frmPublisher", "Book Publishers", "mnuBookPublisher", "&Publisher", "txtPublisher", 50,
     "What is the name of the publisher?", "Publisher", "PublisherID", "PublisherName",
     &BookTypeId, "Book", "PublisherID", &app::BookListsDirty},
    {"frmMovieCategory", "Movie Categories", "mnuMovieCategories", "&Category", "txtCategory",
     25, "What is the category?", "Category", "CategoryID", "Category", &MovieTypeId, "Movie",
     "CategoryID", &app::MovieListsDirty},
    {"frmDirector", "Movie Directors", "mnuMovieDirectors", "&Director", "txtDirector", 50,
     "What is the name of the director?", "Director", "DirectorID", "Director", nullptr,
     "Movie", "DirectorID", &app::MovieListsDirty},
    {"frmFormat", "Movie Formats", "mnuMovieFormats", "&Format", "txtFormat", 15,
     "What is the format?", "Format", "FormatID", "Format", nullptr, "Movie", "FormatID",
     &app::MovieListsDirty},
    {"frmReleaseCompany", "Movie Release Companies", "mnuMovieReleaseCompany",
     "&Release Company", "txtReleaseCompany", 50, "What is the name of the release company?",
     "ReleaseCompany", "CompanyID", "CompanyName", &MovieTypeId, "Movie", "ReleaseID",
     &app::MovieListsDirty},
    {"frmMusicCategory", "Music Categories", "mnuMusicCategory", "&Category", "txtCategory", 25,
     "What is the category?", "Category", "CategoryID", "Category", &MusicTypeId, "Music",
     "CategoryID", &app::MusicListsDirty},
    {"frmGroup", "Music Artists", "mnuMusicGroup", "&Artist", "txtGroup", 50,
     "What is the name of the artist?", "Group", "GroupID", "GroupName", nullptr, "Music",
     "GroupID", &app::MusicListsDirty},
    {"frmProducer", "Music Producers", "mnuMusicProducers", "&Producer", "txtProducer", 50,
     "What is the name of the producer?", "Publisher", "PublisherID", "PublisherName",
     &MusicTypeId, "Music", "ProducerID", &app::MusicListsDirty},
    {"frmRecordCompany", "Record Labels", "mnuMusicRecordCompany", "&Record Company",
     "txtRecordCompany", 50, "What is the name of the record label?", "ReleaseCompany",
     "CompanyID", "CompanyName", &MusicTypeId, "Music", "ReleaseID", &app::MusicListsDirty},
};
} // namespace

// The span points into a static array, so its rows stay valid for the whole run. FrmLookupList
// depends on this, as it keeps a reference to its row instead of a copy.
std::span<const LookupMember> lookupMembers() { return members; }

// Returns a pointer into the same array, or null when no row has that window name. The comparison
// is exact, so upper and lower case count.
const LookupMember* findLookupMember(const QString& windowName)
{
    for (const LookupMember& m : members)
        if (windowName == QLatin1String(m.windowName))
            return &m;
    return nullptr;
}

} // namespace lookups
