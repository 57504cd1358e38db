#pragma once

#include "TestCatalog.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QStringList>

// Helpers for the repair tests: a catalogue with rows of every kind, a text dump of all of it,
// and the means to damage chosen pages of the file the way a failing disk does.

struct FilledCatalog {
    QList<int> bookIds;
    QList<int> albumIds; // each with TracksPerAlbum tracks
    static constexpr int TracksPerAlbum = 4;
};

// Adds media types of the three kinds, lookup rows, `books` books with long memos (so that the
// Book table spans many pages), albums with tracks and movies, through the catalogue layer.
FilledCatalog fillCatalog(TestCatalog& c, int books);

// Every row of a table, one line each in column order, sorted; read through CatalogDb.
QStringList dumpTable(const QString& table);
// dumpTable of every table, and the id counters.
QStringList dumpCatalog();
// The schema as SQLite holds it (type, name, sql of every table and index).
QStringList dumpSchema();
QString integrityCheck();

// Page numbers of a table or index ("Book", "Book.Primary", "sqlite_sequence") of one page type
// ("leaf", "internal"), read through CatalogDb.
QList<int> pagesOf(const QString& btree, const QString& pageType);
// The rowids stored on a leaf page of a table, read from the file itself.
QSet<qint64> rowidsOnLeaf(const QString& path, int page);
// Overwrites a page of the file with bytes that no page can hold.
void damagePage(const QString& path, int page);
// Closes CatalogDb and lets it go, as the program does before a repair.
void closeCatalog();
// fillCatalog with `books` books, then CatalogDb closed and, when `damaged`, the second leaf of
// Book destroyed: the file a repair test starts from.
void prepareForRepair(TestCatalog& c, int books, bool damaged);

QByteArray fileBytes(const QString& path);
QStringList folderEntries(const QString& dir);

// The stock sqlite3 shell on a catalogue, with the collation loaded: another program beside
// Kestrova. run() sends statements and waits until the shell has done them; its output (one
// value per line) is returned. The shell ends with the object.
class SqliteShell {
public:
    explicit SqliteShell(const QString& path, int busyMs = 3000);
    ~SqliteShell();
    bool ok() const { return m_ok; }
    QString run(const QString& statements, int waitMs = 30000);
    // Sends statements without waiting for them.
    void send(const QString& statements);
    // Waits for the output line `line` and returns all output before it.
    QString waitFor(const QString& line, int waitMs = 30000);
    qint64 pid() const;

private:
    class QProcess* m_process;
    QByteArray m_output;
    int m_marks = 0;
    bool m_ok = false;
};
