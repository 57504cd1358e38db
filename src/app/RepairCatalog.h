#pragma once

#include <QString>

namespace app {

// The temporary name of the compacted catalogue, in the catalogue's folder.
inline constexpr const char* CompactFileName = "_MDBFIX_.MDB";

// Repairs the catalogue file, compacts it into "_MDBFIX_.MDB" and writes the compacted copy into
// the file. Shows the engine's text once for a failure, and always returns normally; every
// failure leaves the catalogue complete. Other connections may stay open; one that holds a
// transaction for longer than lockWaitMs makes it refuse. CatalogDb must be closed.
void RepairCatalog(const QString& file, int lockWaitMs = 3000);

// File, Repair Database (mnuRepair): closes CatalogDb, repairs "Media.mdb" and opens it again.
// A failure of that final open ends the program with its text.
void repairCommand();

} // namespace app
