#pragma once

#include <QString>
#include <QVariantList>
#include <cstdint>

#include <memory>

struct sqlite3;

namespace catalog::sql { class Connection; }

namespace bench {

// The reference side of every figure: a catalogue opened straight through the SQLite C API,
// with the catalogue's collation registered (its indexes need it) and nothing of the program's
// layer in between. What it measures is the floor: the engine's own cost of the same data work.
class RawCatalog {
public:
    explicit RawCatalog(const QString& path, bool writable = false);
    // The same connection made as the program makes its own: SQLite's defensive settings, the
    // progress handler that bounds every step, and the schema check of the open. Beside a plain
    // one it measures what that safety costs.
    struct Hardened {};
    RawCatalog(const QString& path, Hardened);
    // What the program checks on every connection it opens before it trusts the file: the
    // application id and format version in the header.
    void checkHeader();
    ~RawCatalog();
    RawCatalog(const RawCatalog&) = delete;
    RawCatalog& operator=(const RawCatalog&) = delete;

    // Steps the query to its end and touches every column of every row (texts are read as
    // UTF-8 with their length). Returns the number of rows.
    std::int64_t stepAll(const char* sql, const QVariantList& binds = {});
    // The first column of the first row, or 0.
    std::int64_t scalar(const char* sql, const QVariantList& binds = {});
    void exec(const char* sql);
    // One write statement, checked: a refused write must not pass for a fast one.
    void write(const char* sql, const QVariantList& binds = {});

    // The track list's OK done by hand: normalise each time of the album, sum them and store
    // the album's playing time, in one transaction.
    void storeAlbumTotal(std::int64_t musicId);

    // A checksum of what was read, so the compiler cannot drop the reads.
    std::uint64_t touched() const { return m_touched; }

private:
    std::unique_ptr<catalog::sql::Connection> m_connection; // hardened only
    sqlite3* m_db = nullptr;
    std::uint64_t m_touched = 0;
};

} // namespace bench
