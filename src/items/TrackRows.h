#pragma once

namespace catalog { class Database; }

namespace items {

// Makes an album's rows in MusicTracks number 1 to `wanted`: removes its highest-numbered rows
// first when it has more, adds empty rows after its last when it has fewer, and never touches
// another album's rows. A failure (a track number that exists already because the numbers no
// longer run without gaps) leaves the rows written before it in place and throws EngineError.
void SyncTrackRows(catalog::Database& db, int album, int wanted);

} // namespace items
