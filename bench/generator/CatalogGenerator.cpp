/*
 * Fills a new catalogue in dependency order: the kinds' ids are read first, then the lookup lists
 * and media types are written, and last the items, which pick their references from the ids
 * collected on the way. Values come from one random stream in m_names, so adding, removing or
 * moving a draw changes everything generated after it. Named rows are stored through storeUnique,
 * which keeps names distinct and reports each row to commitBatch. A transaction is therefore open
 * from the first lookup list to the end of run, renewed after each batch.
 */
#include "CatalogGenerator.h"

#include <functional>

namespace bench {

using catalog::EngineError;
using catalog::Recordset;
using catalog::RecordsetType;

namespace {
// Rows stored between two commits: large enough that the sync per commit does not dominate.
constexpr int BatchRows = 20000;

// Minutes and seconds, both with two digits: 605 gives "10:05".
QString trackTime(int seconds)
{
    return QString("%1:%2").arg(seconds / 60, 2, 10, QChar('0')).arg(seconds % 60, 2, 10,
                                                                     QChar('0'));
}

// Hours, minutes and seconds, the hours padded with a space rather than a zero: 3725 gives "
// 1:02:05". The hours fit their two places only below 100, which addAlbum checks.
QString albumTime(int seconds)
{
    return QString("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QChar(' '))
        .arg(seconds / 60 % 60, 2, 10, QChar('0'))
        .arg(seconds % 60, 2, 10, QChar('0'));
}
} // namespace

// m_names reads the seed from m_s, not from the parameter, which has been moved from by then. This
// needs m_s to stay declared before m_names.
CatalogGenerator::CatalogGenerator(GeneratorSettings settings)
    : m_s(std::move(settings)), m_names(m_s.seed)
{
}

void CatalogGenerator::run()
{
    catalog::Database::create(m_s.path);
    m_db = catalog::Database::open(m_s.path);
    readKinds();
    m_transaction.emplace(*m_db);

    auto person = [this](int) { return m_names.person(); };
    auto company = [this](int) { return m_names.company(); };
    // A kind of 0 means that the list is not divided by kind and TypeID is left unset. Publisher
    // and ReleaseCompany are each filled twice, once for each kind that uses them, and the ids are
    // kept apart so that a book never gets a music producer.
    m_authors = addLookup("Author", "Author", 0, m_s.peopleLists, person);
    m_groups = addLookup("Group", "GroupName", 0, m_s.peopleLists, person);
    m_directors = addLookup("Director", "Director", 0, m_s.peopleLists, person);
    m_bookPublishers = addLookup("Publisher", "PublisherName", m_kind.book, m_s.companyLists,
                                 company);
    m_producers = addLookup("Publisher", "PublisherName", m_kind.music, m_s.companyLists,
                            company);
    m_labels = addLookup("ReleaseCompany", "CompanyName", m_kind.music, m_s.companyLists,
                         company);
    m_releaseCompanies = addLookup("ReleaseCompany", "CompanyName", m_kind.movie,
                                   m_s.companyLists, company);
    auto category = [this](int n) { return m_names.category(n); };
    m_bookCategories = addLookup("Category", "Category", m_kind.book, m_s.categories, category);
    m_movieCategories = addLookup("Category", "Category", m_kind.movie, m_s.categories, category);
    m_musicCategories = addLookup("Category", "Category", m_kind.music, m_s.categories, category);
    m_formats = addLookup("Format", "Format", 0, m_s.formats,
                          [this](int n) { return m_names.format(n); });

    addMediaTypes();
    for (const auto& [mediaId, typeId] : m_mediaTypes) {
        if (typeId == m_kind.book)
            addBooks(mediaId);
        else if (typeId == m_kind.movie)
            addMovies(mediaId);
        else
            addMusic(mediaId);
    }
    // Stores the rows of the last, incomplete batch. The transaction was made on *m_db, so it is
    // ended before the database is closed.
    m_transaction->commit();
    m_transaction.reset();
    m_db->close();
}

// The TableType rows must already be in the newly created catalogue; nothing here adds them.
void CatalogGenerator::readKinds()
{
    auto rs = m_db->openRecordset("TableType", RecordsetType::Dynaset);
    auto idOf = [&rs](const char* name) {
        rs.findFirst(QString("TypeName = '%1'").arg(name));
        return rs.field("TypeID").toInt();
    };
    m_kind = {idOf("Book"), idOf("Movie"), idOf("Music")};
}

// Called once after each stored row. The 20,000th row commits, and a new transaction opens at
// once, so callers never write outside one. Their recordsets stay open across the commit.
void CatalogGenerator::commitBatch(bool force)
{
    if (!force && ++m_pendingRows < BatchRows)
        return;
    m_transaction->commit();
    m_transaction.emplace(*m_db);
    m_pendingRows = 0;
}

// Expects a row begun with addNew and all its other fields set, because update stores it here.
// Returns the id of the stored row. A refused name leaves the row pending, and only the name is
// set again before the next try.
int CatalogGenerator::storeUnique(Recordset& rs, const QString& nameField, const QString& name)
{
    // names repeat often in a large list; start at the next free number instead of trying
    // every taken one through the index
    int& uses = m_taken[name];
    // The count goes up on every try, so a third "Night" is tried as "Night (3)" straight away.
    // The table can still refuse a name new to m_taken, for example one left by an earlier list.
    // Other errors, and a number beyond 100,000, go to the caller.
    for (int attempt = ++uses;; attempt = ++uses) {
        QString candidate = name;
        if (attempt > 1) {
            const QString suffix = QString(" (%1)").arg(attempt);
            // The suffix is kept whole and the name gives way: with " (3)", 46 of the 50
            // characters remain for the name.
            candidate = fitText(name, 50 - int(suffix.size())) + suffix;
        }
        rs.setField(nameField, candidate);
        try {
            rs.update();
            commitBatch();
            return int(rs.lastModified());
        } catch (const EngineError& e) {
            if (e.number() != catalog::ErrDuplicate || attempt > 100000)
                throw;
        }
    }
}

// The ids come back in the order of writing, which pickUsed needs in order to leave out the last
// entries.
std::vector<int> CatalogGenerator::addLookup(const QString& table, const QString& nameField,
                                             int kind, int count,
                                             const std::function<QString(int)>& name)
{
    m_taken.clear();
    std::vector<int> ids;
    ids.reserve(size_t(count));
    auto rs = m_db->openRecordset(table);
    for (int i = 0; i < count; ++i) {
        rs.addNew();
        if (kind)
            rs.setField("TypeID", kind);
        ids.push_back(storeUnique(rs, nameField, name(i)));
    }
    return ids;
}

// Writes all types of books, then movies, then music; addMusic works out a position from this
// order.
void CatalogGenerator::addMediaTypes()
{
    static const char* const kindNames[] = {"Books", "Movies", "Music"};
    const int kinds[] = {m_kind.book, m_kind.movie, m_kind.music};
    static const char* const shelves[] = {"Paperbacks", "Hardcovers", "DVDs", "Videos",
                                          "Compact Discs", "Vinyl", "Cassettes", "Blu-rays"};
    m_taken.clear();
    auto rs = m_db->openRecordset("MediaType");
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < m_s.mediaTypesPerKind; ++i) {
            rs.addNew();
            rs.setField("TypeID", kinds[k]);
            // The first type of each kind has a fixed name such as "Books Shelf". The others get a
            // random shelf and their number, such as "Books Vinyl 2".
            const QString name = i == 0 ? QString("%1 %2").arg(kindNames[k], "Shelf")
                                        : QString("%1 %2 %3")
                                              .arg(kindNames[k], shelves[m_names.range(0, 7)])
                                              .arg(i + 1);
            const int id = storeUnique(rs, "MediaType", name);
            m_mediaTypes.push_back({id, kinds[k]});
        }
        // Left out of m_mediaTypes, so run never adds items to it.
        if (m_s.emptyMediaTypes) {
            rs.addNew();
            rs.setField("TypeID", kinds[k]);
            storeUnique(rs, "MediaType", QString("%1 (empty)").arg(kindNames[k]));
        }
    }
}

// Of 40 ids the first 35 can be picked. A list of up to six always gives its first entry, and an
// empty list is not allowed.
int CatalogGenerator::pickUsed(const std::vector<int>& ids)
{
    const int usable = std::max(1, int(ids.size()) - UnusedTail);
    return ids[size_t(m_names.range(0, usable - 1))];
}

// The value has been drawn by the time this runs, even when it is then dropped for an empty one,
// so p does not change how many numbers are used.
QVariant CatalogGenerator::maybe(double p, const QVariant& v)
{
    return m_names.chance(p) ? v : QVariant();
}

// The last possible day is 14,600 days on, 22 December 2024, because the 40 years also hold ten
// leap days.
QDate CatalogGenerator::purchaseDate()
{
    return QDate(1985, 1, 1).addDays(m_names.range(0, 40 * 365));
}

catalog::Currency CatalogGenerator::price()
{
    return catalog::Currency{qint64(m_names.range(99, 8999)) * 100};
}

// The name comes last because storeUnique also stores the row; a field set after it would miss
// this book. Names are counted afresh for each media type.
void CatalogGenerator::addBooks(int mediaId)
{
    m_taken.clear();
    auto rs = m_db->openRecordset("Book");
    for (int i = 0; i < m_s.itemsPerMediaType; ++i) {
        rs.addNew();
        rs.setField("MediaID", mediaId);
        rs.setField("CopyrightDate", maybe(0.9, m_names.range(1850, 2025)));
        rs.setField("Length", maybe(0.9, m_names.range(24, 1600)));
        rs.setField("AuthorID", maybe(0.97, pickUsed(m_authors)));
        rs.setField("CategoryID", maybe(0.9, pickUsed(m_bookCategories)));
        rs.setField("PublisherID", maybe(0.9, pickUsed(m_bookPublishers)));
        rs.setField("PublishDate", maybe(0.8, m_names.range(1850, 2025)));
        rs.setField("PurchasePrice", maybe(0.85, QVariant::fromValue(price())));
        rs.setField("PurchaseDate", maybe(0.9, purchaseDate()));
        rs.setField("Memo", maybe(0.3, m_names.memo()));
        rs.setField("HardCover", m_names.chance(0.25));
        storeUnique(rs, "Name", m_names.title());
    }
}

void CatalogGenerator::addMovies(int mediaId)
{
    m_taken.clear();
    auto rs = m_db->openRecordset("Movie");
    for (int i = 0; i < m_s.itemsPerMediaType; ++i) {
        rs.addNew();
        rs.setField("MediaID", mediaId);
        rs.setField("CopyrightDate", maybe(0.9, m_names.range(1920, 2025)));
        rs.setField("PlayingTime", maybe(0.9, m_names.range(70, 240)));
        rs.setField("FormatID", maybe(0.95, pickUsed(m_formats)));
        rs.setField("DirectorID", maybe(0.95, pickUsed(m_directors)));
        rs.setField("ReleaseID", maybe(0.9, pickUsed(m_releaseCompanies)));
        rs.setField("ReleaseDate", maybe(0.85, m_names.range(1920, 2025)));
        rs.setField("CategoryID", maybe(0.9, pickUsed(m_movieCategories)));
        rs.setField("PurchasePrice", maybe(0.85, QVariant::fromValue(price())));
        rs.setField("PurchaseDate", maybe(0.9, purchaseDate()));
        rs.setField("Memo", maybe(0.3, m_names.memo()));
        rs.setField("Letterboxed", m_names.chance(0.4));
        rs.setField("B/W", m_names.chance(0.1));
        rs.setField("Animated", m_names.chance(0.08));
        storeUnique(rs, "Name", m_names.title());
    }
}

void CatalogGenerator::addMusic(int mediaId)
{
    m_taken.clear();
    auto music = m_db->openRecordset("Music");
    auto tracks = m_db->openRecordset("MusicTracks");
    for (int i = 0; i < m_s.itemsPerMediaType; ++i)
        addAlbum(music, tracks, mediaId, m_names.title(), m_names.range(1, m_s.maxTracks));
    // With 3 media types per kind, positions 0 to 5 are books and movies, and 6 is the first music
    // type. The long album goes only there, so the catalogue has just one.
    const int firstMusicType = m_mediaTypes[size_t(2 * m_s.mediaTypesPerKind)].first;
    if (m_s.longAlbumTracks > 0 && mediaId == firstMusicType)
        addAlbum(music, tracks, mediaId, "The Complete Recordings", m_s.longAlbumTracks);
}

int CatalogGenerator::addAlbum(Recordset& music, Recordset& tracks, int mediaId,
                               const QString& name, int trackCount)
{
    // The times are drawn before the album is stored, since its PlayingTime needs their sum. The
    // tracks are written afterwards, since they need the album's id.
    std::vector<QVariant> times;
    int total = 0;
    for (int t = 0; t < trackCount; ++t) {
        // a few tracks never got a time, as in a list typed in by hand
        // a boxed set's many tracks are short, so its total stays under 100 hours
        const int seconds = m_names.range(45, trackCount > 100 ? 5 * 60 : 15 * 60);
        if (m_names.chance(0.97)) {
            times.push_back(trackTime(seconds));
            total += seconds;
        } else {
            times.push_back({});
        }
    }
    music.addNew();
    music.setField("MediaID", mediaId);
    music.setField("Tracks", trackCount);
    music.setField("GroupID", maybe(0.97, pickUsed(m_groups)));
    music.setField("ReleaseID", maybe(0.9, pickUsed(m_labels)));
    music.setField("ReleaseDate", maybe(0.85, m_names.range(1950, 2025)));
    music.setField("CategoryID", maybe(0.9, pickUsed(m_musicCategories)));
    music.setField("PurchasePrice", maybe(0.85, QVariant::fromValue(price())));
    music.setField("PurchaseDate", maybe(0.9, purchaseDate()));
    music.setField("Memo", maybe(0.3, m_names.memo()));
    music.setField("ProducerID", maybe(0.7, pickUsed(m_producers)));
    // The total leaves out tracks without a time, so it matches the times stored. From 360,000
    // seconds on the field stays empty, as the hours would need a third digit.
    music.setField("PlayingTime", total < 100 * 3600 ? QVariant(albumTime(total)) : QVariant());
    const int musicId = storeUnique(music, "Name", name);
    for (int t = 0; t < trackCount; ++t) {
        tracks.addNew();
        tracks.setField("MusicID", musicId);
        tracks.setField("TrackNumber", t + 1);
        tracks.setField("TrackName", m_names.trackTitle());
        tracks.setField("Time", times[size_t(t)]);
        tracks.update();
        // Tracks count towards the batch like any other row, so an album and its tracks may fall
        // into two commits.
        commitBatch();
    }
    return musicId;
}

} // namespace bench
