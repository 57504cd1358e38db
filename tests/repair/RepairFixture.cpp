/*
 * Builds the catalogues the repair tests start from, dumps their contents as text for comparison,
 * and reads or overwrites single pages of the file. The dumps, integrityCheck and pagesOf query
 * the shared app::CatalogDb and need it open, whereas rowidsOnLeaf, damagePage and fileBytes take
 * a path and go round SQLite. prepareForRepair shows the order this calls for: learn page numbers
 * through the open database, close it, then touch the file. SqliteShell stands apart: it drives a
 * separate sqlite3 process through pipes and finds the end of each answer by a marker line.
 */
#include "RepairFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include "catalog/CatalogCopy.h"
#include "catalog/Database.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace {

int pageSize(const QByteArray& file)
{
    const int size = (quint8(file[16]) << 8) | quint8(file[17]);
    // 65536 does not fit in the two header bytes, so SQLite stores it as 1; bytes 0x10 0x00 give
    // 4096. The caller must pass at least 18 bytes.
    return size == 1 ? 65536 : size;
}

quint16 be16(const QByteArray& b, qsizetype at)
{
    return quint16((quint8(b[at]) << 8) | quint8(b[at + 1]));
}

// An SQLite varint at `at`; moves `at` past it.
qint64 varint(const QByteArray& b, qsizetype& at)
{
    quint64 v = 0;
    // Each of the first eight bytes carries seven bits, its high bit saying that another follows:
    // 0x81 0x00 is (1 << 7) | 0 = 128.
    for (int i = 0; i < 8; ++i) {
        const quint8 byte = quint8(b[at++]);
        v = (v << 7) | (byte & 0x7f);
        if (!(byte & 0x80))
            return qint64(v);
    }
    // A ninth byte counts with all eight bits, 8 * 7 + 8 = 64, so it has no continuation flag to
    // test.
    return qint64((v << 8) | quint8(b[at++]));
}

QString rowText(catalog::Query& q)
{
    QStringList cells;
    for (int i = 0; i < q.columnCount(); ++i) {
        const QVariant v = q.value(i);
        // Null gets a text of its own, so that a repair turning null into an empty string shows up
        // in a dump.
        cells << (v.isNull() ? QStringLiteral("<null>") : v.toString());
    }
    return cells.join('|');
}

} // namespace

FilledCatalog fillCatalog(TestCatalog& c, int books)
{
    FilledCatalog out;
    const int paperbacks = c.addMediaType("Paperbacks", app::BookTypeId);
    const int hardbacks = c.addMediaType("Hardbacks", app::BookTypeId);
    const int discs = c.addMediaType("Compact Discs", app::MusicTypeId);
    const int videos = c.addMediaType("Videos", app::MovieTypeId);

    const int authors[] = {c.insert("Author", {{"Author", "Émile Zola"}}),
                           c.insert("Author", {{"Author", "Agatha Christie"}}),
                           c.insert("Author", {{"Author", "ágota Kristóf"}})};
    const int novels = c.insert("Category", {{"TypeID", app::BookTypeId}, {"Category", "Novels"}});
    const int jazz = c.insert("Category", {{"TypeID", app::MusicTypeId}, {"Category", "Jazz"}});
    const int westerns =
        c.insert("Category", {{"TypeID", app::MovieTypeId}, {"Category", "Westerns"}});
    const int publisher =
        c.insert("Publisher", {{"TypeID", app::BookTypeId}, {"PublisherName", "Penguin"}});
    const int producer =
        c.insert("Publisher", {{"TypeID", app::MusicTypeId}, {"PublisherName", "Teo Macero"}});
    const int label =
        c.insert("ReleaseCompany", {{"TypeID", app::MusicTypeId}, {"CompanyName", "Blue Note"}});
    const int studio =
        c.insert("ReleaseCompany", {{"TypeID", app::MovieTypeId}, {"CompanyName", "Criterion"}});
    const int group = c.insert("Group", {{"GroupName", "Miles Davis Quintet"}});
    const int format = c.insert("Format", {{"Format", "DVD"}});
    const int director = c.insert("Director", {{"Director", "Sergio Leone"}});

    // The values follow from i, so a lost or swapped row is recognisable: book 4 is "Book 0004", a
    // paperback by authors[1], dated 1904 and with HardCover set. The memo's 190 filler characters
    // make the rows long enough to spread over several pages.
    for (int i = 0; i < books; ++i)
        out.bookIds << c.insert(
            "Book", {{"MediaID", i % 3 ? paperbacks : hardbacks},
                     {"Name", QString("Book %1").arg(i, 4, 10, QChar('0'))},
                     {"CopyrightDate", 1900 + i % 120},
                     {"Length", 100 + i},
                     {"AuthorID", authors[i % 3]},
                     {"CategoryID", novels},
                     {"PublisherID", publisher},
                     {"PurchasePrice", QVariant::fromValue(catalog::Currency{125000 + i})},
                     {"PurchaseDate", QDate(2020, 1, 1).addDays(i)},
                     {"Memo", QString("Memo %1 ").arg(i) + QString(190, QChar('x'))},
                     {"HardCover", i % 2 == 0}});

    // Four tracks of 03:05 make the album's 12:20, but track 2 has no time, so the stored times
    // add up to 9:15 only.
    for (int a = 0; a < 5; ++a) {
        const int album = c.insert(
            "Music", {{"MediaID", discs},
                      {"Name", QString("Album %1").arg(a)},
                      {"Tracks", FilledCatalog::TracksPerAlbum},
                      {"GroupID", group},
                      {"ReleaseID", label},
                      {"CategoryID", jazz},
                      {"ProducerID", producer},
                      {"PlayingTime", " 0:12:20"}});
        out.albumIds << album;
        for (int t = 1; t <= FilledCatalog::TracksPerAlbum; ++t) {
            QVariantMap track{{"MusicID", album},
                              {"TrackNumber", t},
                              {"TrackName", QString("Take %1").arg(t)}};
            if (t != 2) // one track whose time was never entered
                track.insert("Time", "03:05");
            c.insert("MusicTracks", track);
        }
    }
    for (int m = 0; m < 3; ++m)
        c.insert("Movie", {{"MediaID", videos},
                           {"Name", QString("Movie %1").arg(m)},
                           {"PlayingTime", 120 + m},
                           {"FormatID", format},
                           {"DirectorID", director},
                           {"ReleaseID", studio},
                           {"CategoryID", westerns},
                           {"Letterboxed", m == 0},
                           {"B/W", m == 1},
                           {"Animated", false}});
    return out;
}

QStringList dumpTable(const QString& table)
{
    // A table name cannot be bound as a parameter, and the quotes are needed because Group is an
    // SQL keyword.
    auto q = app::CatalogDb->query(QString("SELECT * FROM \"%1\"").arg(table));
    QStringList rows;
    while (q.next())
        rows << rowText(q);
    // Without ORDER BY the row order is up to SQLite and may differ after a rebuild; sorting the
    // text makes two dumps comparable.
    rows.sort();
    return rows;
}

QStringList dumpCatalog()
{
    QStringList out;
    for (const auto& table : catalog::catalogSchema())
        for (const auto& row : dumpTable(table.name))
            out << table.name + ": " + row;
    // AUTOINCREMENT takes the next id from these counters, so a copy with all its rows but a lower
    // counter could give out a deleted id again.
    auto q = app::CatalogDb->query("SELECT name, seq FROM sqlite_sequence ORDER BY name");
    while (q.next())
        out << "counter: " + rowText(q);
    return out;
}

QStringList dumpSchema()
{
    // The root page is left out, since it may change when a file is rebuilt. Indexes that SQLite
    // makes for its own constraints have no sql and show as <null>.
    auto q = app::CatalogDb->query("SELECT type, name, sql FROM sqlite_master ORDER BY name");
    QStringList out;
    while (q.next())
        out << rowText(q);
    return out;
}

// Gives "ok" for a sound file, otherwise one line per problem. An engine error becomes part of the
// text, so a badly damaged file still yields a string to compare.
QString integrityCheck()
{
    QStringList out;
    try {
        auto q = app::CatalogDb->query("PRAGMA integrity_check");
        while (q.next())
            out << q.value(0).toString();
    } catch (const catalog::EngineError& e) {
        out << e.text();
    }
    return out.join('\n');
}

QList<int> pagesOf(const QString& btree, const QString& pageType)
{
    // Ordered by place in the file, not by key: neighbours in the list need not hold neighbouring
    // rows.
    auto q = app::CatalogDb->query(
        "SELECT pageno FROM dbstat WHERE name = ? AND pagetype = ? ORDER BY pageno");
    q.bind(1, btree);
    q.bind(2, pageType);
    QList<int> pages;
    while (q.next())
        pages << q.value(0).toInt();
    return pages;
}

QSet<qint64> rowidsOnLeaf(const QString& path, int page)
{
    const QByteArray file = fileBytes(path);
    const int size = pageSize(file);
    const qsizetype start = qsizetype(page - 1) * size;
    // Pages count from 1, and page 1 begins with the 100-byte file header, which pushes its b-tree
    // header back.
    const qsizetype header = start + (page == 1 ? 100 : 0);
    if (quint8(file[header]) != 0x0d)
        qFatal("page %d is no table leaf", page);
    QSet<qint64> rowids;
    const int cells = be16(file, header + 3);
    for (int i = 0; i < cells; ++i) {
        // The cell pointers, two bytes each, follow the 8-byte leaf header. Their offsets count
        // from the start of the page, not from its b-tree header, hence `start` even on page 1.
        qsizetype at = start + be16(file, header + 8 + 2 * i);
        varint(file, at); // payload size
        rowids.insert(varint(file, at));
    }
    return rowids;
}

void damagePage(const QString& path, int page)
{
    QFile f(path);
    // ReadWrite keeps the existing contents; WriteOnly alone would truncate the file.
    if (!f.open(QIODevice::ReadWrite))
        qFatal("cannot open %s", qPrintable(path));
    // Read before the write, because damaging page 1 wipes the header that holds the size.
    const int size = pageSize(f.read(100));
    f.seek(qint64(page - 1) * size);
    f.write(QByteArray(size, char(0xff)));
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList folderEntries(const QString& dir)
{
    // Hidden and system entries are included so that no leftover of a repair goes unnoticed.
    QStringList names = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                QDir::NoDotAndDotDot,
                                            QDir::Name);
    // The backup kept before a repair is its documented result; it is left out only when it
    // holds nothing but whole, checked backups.
    const QDir backups(QDir(dir).filePath("Backups"));
    if (names.contains("Backups") && backups.exists()) {
        const QStringList inside =
            backups.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        // An empty Backups folder does not count as whole and stays in the list, as it does when a
        // single entry fails its check.
        bool whole = !inside.isEmpty();
        for (const QString& n : inside) {
            try {
                catalog::checkCatalogCopy(backups.filePath(n), n);
            } catch (const catalog::EngineError&) {
                whole = false;
            }
        }
        if (whole)
            names.removeAll("Backups");
    }
    return names;
}

SqliteShell::SqliteShell(const QString& path, int busyMs) : m_process(new QProcess)
{
    const QString extension =
        QDir(qEnvironmentVariable("KESTROVA_BIN_DIR") + "/../lib").filePath("kestrova_collation");
    // Error messages arrive in the same stream as results, so run() returns them too.
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->start("sqlite3", {"-batch", "-cmd", ".load " + extension, "-cmd",
                                 QString(".timeout %1").arg(busyMs), path});
    // A complaint from .load would come before "ready" and make the comparison fail, so ok() also
    // covers the collation.
    m_ok = m_process->waitForStarted(10000) && run("SELECT 'ready';").trimmed() == "ready";
}

SqliteShell::~SqliteShell()
{
    // the shell runs no child of its own, so ending it ends everything this object started
    m_process->kill();
    // Waiting lets the process release its file locks before the test goes on. A transaction it
    // had open is never committed.
    m_process->waitForFinished(10000);
    delete m_process;
}

qint64 SqliteShell::pid() const { return m_process->processId(); }

void SqliteShell::send(const QString& statements)
{
    m_process->write(statements.toUtf8() + "\n");
}

QString SqliteShell::waitFor(const QString& line, int waitMs)
{
    QElapsedTimer timer;
    timer.start();
    const QByteArray wanted = line.toUtf8() + "\n";
    for (;;) {
        const qsizetype at = m_output.indexOf(wanted);
        // The match must be a whole line: the newline in `wanted` keeps mark-1 from matching
        // mark-12, and this test rejects a hit at the tail of a longer line.
        if (at >= 0 && (at == 0 || m_output.at(at - 1) == '\n')) {
            const QByteArray before = m_output.left(at);
            // The marker goes as well, so the next call starts with the output after it.
            m_output.remove(0, at + wanted.size());
            return QString::fromUtf8(before);
        }
        // Checked after the search, so an answer already received counts even if the shell has
        // ended. The unread output stays in m_output.
        if (timer.elapsed() > waitMs || m_process->state() != QProcess::Running)
            return QString("(no answer from the sqlite3 shell: %1)").arg(QString::fromUtf8(m_output));
        m_process->waitForReadyRead(100);
        m_output += m_process->readAll();
    }
}

QString SqliteShell::run(const QString& statements, int waitMs)
{
    const QString mark = QString("mark-%1").arg(++m_marks);
    // The shell works in order, so the mark appears once the statements are done. They must end
    // with a semicolon, or the SELECT would be read as part of the last one.
    send(statements + QString("\nSELECT '%1';").arg(mark));
    return waitFor(mark, waitMs);
}

void closeCatalog()
{
    if (app::CatalogDb)
        app::CatalogDb->close();
    app::CatalogDb.reset();
}

void prepareForRepair(TestCatalog& c, int books, bool damaged)
{
    fillCatalog(c, books);
    // Asked for before closing, as pagesOf needs CatalogDb. With `damaged`, `books` must be large
    // enough to fill two leaves, since at(1) takes the second.
    const QList<int> leaves = pagesOf("Book", "leaf");
    closeCatalog();
    if (damaged)
        damagePage(c.path(), leaves.at(1));
}
