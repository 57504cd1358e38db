/*
 * Reads raw bytes, the size and the change counter of an open database through the file object
 * SQLite holds for "main"; failures come back as an empty array, -1 or nullopt, not as exceptions.
 */
#include "catalog/FileBytes.h"

#include "catalog/Sqlite.h"

#include <algorithm>

namespace catalog {
namespace {

sqlite3_file* fileOf(const sql::Connection& c)
{
    sqlite3_file* f = nullptr;
    if (sqlite3_file_control(c.get(), "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK || !f ||
        !f->pMethods)
        return nullptr;
    return f;
}

} // namespace

QByteArray readFile(const sql::Connection& c, qint64 offset, qint64 length)
{
    sqlite3_file* f = fileOf(c);
    sqlite3_int64 size = 0;
    if (!f || f->pMethods->xFileSize(f, &size) != SQLITE_OK || offset >= size)
        return {};
    // Cut at the end of the file, because xRead reports a short read as an error: 100 bytes from
    // offset 4000 of 4096 become 96.
    length = std::min<qint64>(length, size - offset);
    QByteArray buf(length, '\0');
    if (f->pMethods->xRead(f, buf.data(), int(length), offset) != SQLITE_OK)
        return {};
    return buf;
}

sqlite3_int64 fileSize(const sql::Connection& c)
{
    sqlite3_file* f = fileOf(c);
    sqlite3_int64 size = -1;
    if (f)
        f->pMethods->xFileSize(f, &size);
    return size;
}

std::optional<quint32> changeCounter(const sql::Connection& c)
{
    const QByteArray h = readFile(c, 0, 28);
    // A 2 in byte 18 marks WAL mode.
    if (h.size() != 28 || h.at(18) == 2)
        return std::nullopt;
    // Stored big-endian: bytes 0, 0, 1, 5 give 261.
    return quint32(quint8(h[24])) << 24 | quint32(quint8(h[25])) << 16 |
           quint32(quint8(h[26])) << 8 | quint32(quint8(h[27]));
}

} // namespace catalog
