#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace app {

// The temporary name of the compacted catalogue, in the catalogue's folder.
inline constexpr const char* CompactFileName = "_MDBFIX_.MDB";

// Repairs the catalogue file, compacts it into "_MDBFIX_.MDB" and writes the compacted copy into
// the file. Shows the engine's text once for a failure, and always returns normally; every
// failure leaves the catalogue complete. Other connections may stay open; one that holds a
// transaction for longer than lockWaitMs makes it refuse. CatalogDb must be closed.
void RepairCatalog(const QString& file, int lockWaitMs = 3000);

// The notice after a repair that rebuilt the file: whether it was damaged, the records it
// could read but not store per table (they stay in the kept copy), the parts it left out.
QString repairedText(const QString& file, const QString& keptCopy, bool damaged,
                     const QMap<QString, int>& refused, const QStringList& dropped);

// File, Repair Database (mnuRepair): closes CatalogDb, repairs "Media.mdb" and opens it again.
// A failure of that final open ends the program with its text.
void repairCommand();

} // namespace app
