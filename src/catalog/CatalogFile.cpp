#include "catalog/CatalogFile.h"

#include "catalog/EngineError.h"
#include "catalog/Schema.h"
#include "catalog/Sqlite.h"

#include <QtEndian>

namespace catalog {

qint64 catalogHeaderVersion(const QByteArray& header)
{
    constexpr int UserVersionOffset = 60; // a big-endian signed 32-bit number
    if (header.size() < UserVersionOffset + 4)
        return 0;
    return qFromBigEndian<qint32>(header.constData() + UserVersionOffset);
}

void checkCatalogVersion(qint64 version, const QString& fileName)
{
    if (version >= 0 && version <= CatalogSchemaVersion)
        return;
    const QString why =
        version > CatalogSchemaVersion
            ? QString("was written by a newer version of Kestrova (catalogue format %1)")
                  .arg(version)
            : QString("has a catalogue format this program does not know (%1)").arg(version);
    throw EngineError(ErrNewerVersion,
                      QString("The catalogue file \"%1\" %2. This version of Kestrova reads "
                              "catalogue format %3 and leaves the file as it is; open it with "
                              "the version that wrote it.")
                          .arg(fileName, why)
                          .arg(CatalogSchemaVersion));
}

void writeCatalogMarks(const sql::Connection& c)
{
    c.exec(QString("PRAGMA application_id = %1").arg(CatalogApplicationId));
    c.exec(QString("PRAGMA user_version = %1").arg(CatalogSchemaVersion));
}

void createCatalogTables(const sql::Connection& c)
{
    for (const auto& table : catalogSchema())
        for (const auto& statement : createStatements(table))
            c.exec(statement);
}

} // namespace catalog
