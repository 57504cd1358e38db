#include "items/TrackRows.h"

#include "catalog/Database.h"

#include <optional>
#include <vector>

namespace items {

void SyncTrackRows(catalog::Database& db, int album, int wanted)
{
    catalog::Recordset tracks = db.openRecordset("MusicTracks");
    tracks.setIndex("Primary");
    tracks.seek(">=", album);
    // the album's rows in track-number order
    std::vector<catalog::Bookmark> present;
    if (!tracks.noMatch())
        for (; !tracks.eof() && tracks.field("MusicID").toInt() == album; tracks.moveNext())
            present.push_back(tracks.bookmark());

    // One transaction for speed (each write alone is a disk sync); after a failure the rows
    // written before it are stored all the same, as if each had been a write of its own. Inside
    // a caller's transaction the caller decides.
    std::optional<catalog::Transaction> transaction;
    if (!db.inTransaction())
        transaction.emplace(db);
    try {
        for (int i = int(present.size()) - 1; i >= wanted; --i) {
            tracks.setBookmark(present[size_t(i)]);
            tracks.remove();
        }
        for (int number = int(present.size()) + 1; number <= wanted; ++number) {
            tracks.addNew();
            tracks.setField("MusicID", album);
            tracks.setField("TrackNumber", number);
            tracks.update();
        }
    } catch (const catalog::EngineError&) {
        tracks.close();
        try {
            if (transaction)
                transaction->commit();
        } catch (const catalog::EngineError&) {
            // the first failure is the one to report
        }
        throw;
    }
    tracks.close();
    if (transaction)
        transaction->commit();
}

} // namespace items
