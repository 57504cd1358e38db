#pragma once

#include <QString>

namespace app {

// The temporary name of the compacted catalogue, in the catalogue's folder.
inline constexpr const char* CompactFileName = "_MDBFIX_.MDB";

// Repairs the catalogue file, compacts it into "_MDBFIX_.MDB" and gives the compacted copy the
// file's name. Shows the engine's text once for a failure, and always returns normally; every
// failure leaves a complete catalogue under the file's name. CatalogDb must be closed.
void RepairCatalog(const QString& file);

// File, Repair Database (mnuRepair): closes CatalogDb, repairs "Media.mdb" and opens it again.
// A failure of that final open ends the program with its text.
void repairCommand();

} // namespace app
