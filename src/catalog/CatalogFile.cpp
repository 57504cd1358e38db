/*
 * Reads the start of a database file through SQLite's file layer, decodes two marks from it, and
 * writes those same marks and the tables into a new catalogue. readDatabaseHeader fills a buffer
 * that catalogHeaderVersion and headerApplicationId can decode without going back to the file. A
 * version so found can go to checkCatalogVersion, which throws when it is out of range. The two
 * writing functions work on a connection the caller has opened.
 */
#include "catalog/CatalogFile.h"

#include "catalog/EngineError.h"
#include "catalog/Schema.h"
#include "catalog/Sqlite.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sqlite3.h>
#include <vector>

namespace catalog {
namespace {
// The translators' context of this file's texts.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(catalog::CatalogFile)
};
} // namespace

qint64 catalogHeaderVersion(const QByteArray& header)
{
    constexpr int UserVersionOffset = 60; // a big-endian signed 32-bit number
    // The field takes bytes 60 to 63, so 63 bytes or fewer give 0, the lowest version
    // checkCatalogVersion accepts.
    if (header.size() < UserVersionOffset + 4)
        return 0;
    return qFromBigEndian<qint32>(header.constData() + UserVersionOffset);
}

bool readDatabaseHeader(const QString& path, QByteArray* header, QString* error)
{
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    QByteArray full(vfs->mxPathname + 1, '\0');
    // a path through a symbolic link resolves with SQLITE_OK_SYMLINK
    if ((vfs->xFullPathname(vfs, QFile::encodeName(path).constData(), int(full.size()),
                            full.data())
         & 0xff)
        != SQLITE_OK) {
        *error = Words::tr("its path cannot be resolved");
        return false;
    }
    // sqlite3_file is only the common head of the VFS's own file object, so szOsFile tells how
    // much room xOpen needs. The buffer must last until xClose.
    std::vector<char> space(size_t(vfs->szOsFile));
    auto* file = reinterpret_cast<sqlite3_file*>(space.data());
    int flags = 0;
    // Cleared so that a value left by an earlier call is not reported as the reason here.
    errno = 0;
    if (vfs->xOpen(vfs, full.constData(), file, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB,
                   &flags)
        != SQLITE_OK) {
        *error =
            errno ? QString::fromLocal8Bit(strerror(errno)) : Words::tr("it cannot be opened");
        return false;
    }
    sqlite3_int64 size = 0;
    bool ok = file->pMethods->xFileSize(file, &size) == SQLITE_OK;
    // xRead reports an error when the file has fewer bytes than asked for, so a 40-byte file gives
    // a 40-byte header, and an empty file an empty one without a read.
    header->resize(int(std::min<sqlite3_int64>(size, 100)));
    if (ok && !header->isEmpty())
        ok = file->pMethods->xRead(file, header->data(), int(header->size()), 0) == SQLITE_OK;
    file->pMethods->xClose(file);
    if (!ok)
        *error = Words::tr("it cannot be read");
    return ok;
}

std::optional<qint32> headerApplicationId(const QByteArray& header)
{
    constexpr int ApplicationIdOffset = 68; // a big-endian signed 32-bit number
    // The signature's 16 bytes include its closing zero byte, hence the explicit length.
    if (header.size() < 100 || !header.startsWith(QByteArray("SQLite format 3\0", 16)))
        return std::nullopt;
    return qFromBigEndian<qint32>(header.constData() + ApplicationIdOffset);
}

void checkCatalogVersion(qint64 version, const QString& fileName)
{
    if (version >= 0 && version <= CatalogSchemaVersion)
        return;
    // The file is left as it is: another version of the program may read it.
    throw EngineError(
        ErrNewerVersion,
        version > CatalogSchemaVersion
            ? Words::tr("The catalogue file \"%1\" was written by a newer version of Kestrova "
                        "(catalogue format %2). This version of Kestrova reads catalogue format "
                        "%3 and leaves the file as it is; open it with the version that wrote it.")
                  .arg(fileName)
                  .arg(version)
                  .arg(CatalogSchemaVersion)
            : Words::tr("The catalogue file \"%1\" has a catalogue format this program does not "
                        "know (%2). This version of Kestrova reads catalogue format %3 and leaves "
                        "the file as it is; open it with the version that wrote it.")
                  .arg(fileName)
                  .arg(version)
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
