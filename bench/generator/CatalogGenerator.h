#pragma once

#include "NameMaker.h"

#include "catalog/Database.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace bench {

struct GeneratorSettings {
    QString path;
    std::uint64_t seed = 1;
    int mediaTypesPerKind = 1;
    int itemsPerMediaType = 1000;
    int peopleLists = 10000;     // authors, artists, directors
    int companyLists = 500;      // publishers, producers, labels, release companies
    int categories = 40;         // per kind
    int formats = 12;
    int maxTracks = 30;          // albums get 1 to this many tracks
    int longAlbumTracks = 0;     // one extra album with this many tracks (0: none)
    bool emptyMediaTypes = true; // one media type without items per kind
};

// Writes a new catalogue full of plausible data through the program's own database layer
// (Database::create, recordsets with AddNew and Update), so the result is a catalogue that
// the program itself could have written. The same settings and seed give the same file.
// A few entries at the end of each lookup list are never used by any item, so that a
// lookup editor's Delete has an entry whose usage check must read the whole item table.
class CatalogGenerator {
public:
    explicit CatalogGenerator(GeneratorSettings settings);
    void run();

    // Entries at the end of each lookup list that no item refers to.
    static constexpr int UnusedTail = 5;

private:
    struct KindIds {
        int book = 0, movie = 0, music = 0;
    };
    void readKinds();
    std::vector<int> addLookup(const QString& table, const QString& nameField, int kind,
                               int count, const std::function<QString(int)>& name);
    void addMediaTypes();
    void addBooks(int mediaId);
    void addMovies(int mediaId);
    void addMusic(int mediaId);
    int addAlbum(catalog::Recordset& music, catalog::Recordset& tracks, int mediaId,
                 const QString& name, int trackCount);
    // Stores the pending row; on a duplicate name, retries with the name made unique.
    int storeUnique(catalog::Recordset& rs, const QString& nameField, const QString& name);
    int pickUsed(const std::vector<int>& ids);
    QVariant maybe(double p, const QVariant& v);
    QDate purchaseDate();
    catalog::Currency price();
    void commitBatch(bool force = false);

    GeneratorSettings m_s;
    NameMaker m_names;
    std::shared_ptr<catalog::Database> m_db;
    std::optional<catalog::Transaction> m_transaction; // batches of BatchRows rows
    KindIds m_kind;
    std::vector<int> m_authors, m_groups, m_directors, m_bookPublishers, m_producers,
        m_labels, m_releaseCompanies, m_bookCategories, m_movieCategories, m_musicCategories,
        m_formats;
    std::vector<std::pair<int, int>> m_mediaTypes; // (MediaID, TypeID) of those that get items
    QHash<QString, int> m_taken; // name -> times used in the list being written
    int m_pendingRows = 0;
};

} // namespace bench
