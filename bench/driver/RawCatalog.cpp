/*
 * Runs SQL text on one SQLite connection for the reference figures of the benchmark. One
 * constructor opens the file itself and the other goes through a catalog::sql::Connection, but
 * both leave the handle in m_db, so the query methods work the same on either. A query method
 * prepares, binds, steps and finalizes its statement inside the call, so a time taken around it
 * includes the preparation. A statement that SQLite refuses to prepare ends in std::runtime_error.
 */
#include "RawCatalog.h"

#include "catalog/SchemaCheck.h"
#include "catalog/Sqlite.h"
#include "catalog/SqliteFunctions.h"

#include <QFile>
#include <cstdio>
#include <stdexcept>

namespace bench {

namespace {

// Owns a prepared statement for one scope. When preparing fails the constructor throws and the
// destructor does not run, but SQLite has then set st to null, so nothing is left to finalize.
struct Stmt {
    sqlite3_stmt* st = nullptr;
    Stmt(sqlite3* db, const char* sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("raw query: ") + sqlite3_errmsg(db));
    }
    ~Stmt() { sqlite3_finalize(st); }
    void bind(const QVariantList& binds)
    {
        // The list counts from 0 and SQLite's parameters from 1. Whatever is not a QString goes in
        // as a 64-bit integer: {QString("Book"), 7} binds text to ?1 and a number to ?2.
        for (int i = 0; i < binds.size(); ++i) {
            if (binds[i].typeId() == QMetaType::QString) {
                const QByteArray u = binds[i].toString().toUtf8();
                // SQLITE_TRANSIENT makes SQLite take its own copy; u is gone before the statement
                // is stepped.
                sqlite3_bind_text(st, i + 1, u.constData(), int(u.size()), SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_int64(st, i + 1, binds[i].toLongLong());
            }
        }
    }
};

} // namespace

RawCatalog::RawCatalog(const QString& path, bool writable)
{
    const QByteArray file = QFile::encodeName(path);
    // Neither flag set includes SQLITE_OPEN_CREATE, so a missing file fails here instead of
    // becoming an empty catalogue.
    const int flags = writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
    if (sqlite3_open_v2(file.constData(), &m_db, flags, nullptr) != SQLITE_OK)
        throw std::runtime_error("raw open failed: " + path.toStdString());
    catalog::registerCatalogFunctions(m_db);
    // the same durability as the program's own connection
    exec("PRAGMA synchronous = FULL");
}

RawCatalog::RawCatalog(const QString& path, Hardened)
    : m_connection(std::make_unique<catalog::sql::Connection>(path, SQLITE_OPEN_READONLY,
                                                              "bench"))
{
    // The handle is only borrowed: m_connection owns it and closes it, which is why the destructor
    // leaves it alone.
    m_db = m_connection->get();
    exec("PRAGMA synchronous = FULL");
    if (scalar("PRAGMA user_version") < catalog::CatalogSchemaVersion ||
        !catalog::foreignObjects(*m_connection).empty())
        throw std::runtime_error("hardened open: the schema is not the program's");
}

void RawCatalog::checkHeader()
{
    // SQLite keeps 0 in both header fields until something sets them, so a plain new database is
    // refused.
    if (scalar("PRAGMA application_id") == 0 || scalar("PRAGMA user_version") == 0)
        throw std::runtime_error("raw open: not a catalogue");
}

RawCatalog::~RawCatalog()
{
    if (!m_connection)
        sqlite3_close_v2(m_db);
}

std::int64_t RawCatalog::stepAll(const char* sql, const QVariantList& binds)
{
    Stmt s(m_db, sql);
    s.bind(binds);
    std::int64_t rows = 0;
    const int columns = sqlite3_column_count(s.st);
    int rc;
    while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < columns; ++c) {
            if (sqlite3_column_type(s.st, c) == SQLITE_TEXT) {
                const unsigned char* t = sqlite3_column_text(s.st, c);
                // The text is fetched before its length, so the length is that of the UTF-8 form.
                // "Book" adds 4 + 66 = 70; an empty text or a NULL adds 0.
                m_touched += std::uint64_t(sqlite3_column_bytes(s.st, c)) + (t ? t[0] : 0);
            } else {
                m_touched += std::uint64_t(sqlite3_column_int64(s.st, c));
            }
        }
    }
    // Any code but SQLITE_ROW ends the loop, and only SQLITE_DONE means that the rows are
    // complete.
    if (rc != SQLITE_DONE)
        throw std::runtime_error(std::string("raw step: ") + sqlite3_errmsg(m_db));
    return rows;
}

std::int64_t RawCatalog::scalar(const char* sql, const QVariantList& binds)
{
    Stmt s(m_db, sql);
    s.bind(binds);
    // 0 stands for no row and for NULL alike, as min() gives over an empty set.
    return sqlite3_step(s.st) == SQLITE_ROW ? sqlite3_column_int64(s.st, 0) : 0;
}

void RawCatalog::write(const char* sql, const QVariantList& binds)
{
    Stmt s(m_db, sql);
    s.bind(binds);
    // SQLite reports success for a DELETE or UPDATE that matches nothing, so the count is checked
    // too: exactly one row must change.
    if (sqlite3_step(s.st) != SQLITE_DONE || sqlite3_changes(m_db) != 1)
        throw std::runtime_error(std::string("raw write: ") + sqlite3_errmsg(m_db));
}

void RawCatalog::exec(const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string text = error ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error("raw exec: " + text);
    }
}

void RawCatalog::storeAlbumTotal(std::int64_t musicId)
{
    // IMMEDIATE takes the write lock before the first read, so no other connection can change the
    // tracks between reading and storing them.
    exec("BEGIN IMMEDIATE");
    Stmt read(m_db, "SELECT rowid, \"Time\" FROM \"MusicTracks\" WHERE \"MusicID\" = ? "
                    "ORDER BY \"MusicID\", \"TrackNumber\"");
    Stmt write(m_db, "UPDATE \"MusicTracks\" SET \"Time\" = ? WHERE rowid = ?");
    read.bind({qlonglong(musicId)});
    long minutes = 0, seconds = 0;
    while (sqlite3_step(read.st) == SQLITE_ROW) {
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(read.st, 1));
        int m = 0, s = 0;
        // Either separator is accepted: "3.45" and "3:45" both give 3 and 45. A NULL or a text
        // without two numbers is neither rewritten nor summed.
        if (!t || std::sscanf(t, "%d%*[.:]%d", &m, &s) != 2)
            continue;
        char norm[16];
        std::snprintf(norm, sizeof norm, "%02d:%02d", m, s);
        sqlite3_bind_text(write.st, 1, norm, -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(write.st, 2, sqlite3_column_int64(read.st, 0));
        if (sqlite3_step(write.st) != SQLITE_DONE)
            throw std::runtime_error(std::string("raw update: ") + sqlite3_errmsg(m_db));
        // Without the reset the binds of the next track would be refused.
        sqlite3_reset(write.st);
        minutes += m;
        seconds += s;
    }
    // Whole minutes are carried out of the seconds once, at the end. Tracks of 40:50 and 35:30 sum
    // to 75 and 80, so total is 76 and the text " 1:16:20".
    const long total = minutes + seconds / 60;
    char text[32];
    std::snprintf(text, sizeof text, "%2ld:%02ld:%02ld", total / 60, total % 60, seconds % 60);
    Stmt album(m_db, "UPDATE \"Music\" SET \"PlayingTime\" = ? WHERE \"MusicID\" = ?");
    sqlite3_bind_text(album.st, 1, text, -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(album.st, 2, musicId);
    sqlite3_step(album.st);
    exec("COMMIT");
}

} // namespace bench
