#include "ScriptedPrompts.h"

#include "app/FrmMain.h"
#include "app/RepairCatalog.h"
#include "app/Startup.h"
#include "catalog/Database.h"
#include "state/SharedState.h"
#include "toolkit/Form.h"
#include "toolkit/ListBox.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <map>

// Start-up on catalogue files that are damaged inside, lack parts of the schema, cannot be
// written, or come with a hot journal of an interrupted change. Start-up must either work or
// end with one clear message, and must leave the file as it was (the one change allowed is
// SQLite's rollback of a hot journal, which is the recovery of the interrupted change). Where
// a page is damaged, the repair command then brings back every row that can still be read.
class TestDamaged : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void startup_data();
    void startup();
};

namespace {

const QString Catalogue = "Media.mdb";

QByteArray bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The stock shell, with the name collation loaded so it can change indexed tables.
QString shell(const QString& sql)
{
    QProcess p;
    const QString ext =
        QDir(qEnvironmentVariable("KESTROVA_BIN_DIR") + "/../lib").filePath("kestrova_collation");
    p.start("sqlite3", {"-bail", "-cmd", ".load " + ext, Catalogue, sql});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
}

using Rows = std::map<qint64, QString>; // Book rows by id

Rows bookRows()
{
    Rows rows;
    auto db = catalog::Database::open(Catalogue);
    auto q = db->query("SELECT BookID, Name, Memo FROM Book ORDER BY BookID");
    while (q.next())
        rows[q.value(0).toLongLong()] = q.value(1).toString() + '|' + q.value(2).toString();
    return rows;
}

void fill(int books)
{
    catalog::Database::create(Catalogue);
    auto db = catalog::Database::open(Catalogue);
    auto media = db->openRecordset("MediaType");
    media.addNew();
    media.setField("MediaType", QString("Paperbacks"));
    media.setField("TypeID", 1);
    media.update();
    auto rs = db->openRecordset("Book");
    for (int i = 1; i <= books; ++i) {
        rs.addNew();
        rs.setField("MediaID", 1);
        rs.setField("Name", QString("Title %1").arg(i, 4, 10, QChar('0')));
        rs.setField("Memo", QString("memo %1 ").arg(i).repeated(6));
        rs.update();
    }
}

int pageSize()
{
    auto db = catalog::Database::open(Catalogue);
    auto q = db->query("PRAGMA page_size");
    return q.next() ? q.value(0).toInt() : 4096;
}

// A leaf page of the table or index, from the middle of its pages.
int leafPage(const QString& name)
{
    auto db = catalog::Database::open(Catalogue);
    auto q = db->query("SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' "
                       "ORDER BY pageno");
    q.bind(1, name);
    QList<int> pages;
    while (q.next())
        pages << q.value(0).toInt();
    return pages.isEmpty() ? 0 : pages[pages.size() / 2];
}

// The rowids stored on a table leaf page (header: cell count at 3, cell pointers from 8; each
// cell: payload size and rowid as varints).
QList<qint64> rowidsOnPage(const QByteArray& file, int page, int size)
{
    const auto* p = reinterpret_cast<const uchar*>(file.constData()) + qint64(page - 1) * size;
    auto varint = [](const uchar*& at) {
        qint64 v = 0;
        for (int i = 0; i < 9; ++i) {
            const uchar b = *at++;
            if (i == 8)
                return (v << 8) | b;
            v = (v << 7) | (b & 0x7f);
            if (!(b & 0x80))
                break;
        }
        return v;
    };
    QList<qint64> ids;
    const int cells = (p[3] << 8) | p[4];
    for (int c = 0; c < cells; ++c) {
        const uchar* cell = p + ((p[8 + 2 * c] << 8) | p[9 + 2 * c]);
        varint(cell);
        ids << varint(cell);
    }
    return ids;
}

void overwrite(qint64 at, const QByteArray& with)
{
    QFile f(Catalogue);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.seek(at));
    QCOMPARE(f.write(with), with.size());
}

bool immutable(bool on) { return QProcess::execute("chattr", {on ? "+i" : "-i", Catalogue}) == 0; }

// Leaves Media.mdb with a hot journal: the shell changes every book with a tiny page cache, so
// changed pages reach the file before the commit, and is killed before it commits.
bool interruptedChange()
{
    QProcess p;
    const QString ext =
        QDir(qEnvironmentVariable("KESTROVA_BIN_DIR") + "/../lib").filePath("kestrova_collation");
    p.start("sqlite3", {"-cmd", ".load " + ext, Catalogue});
    p.waitForStarted();
    p.write("PRAGMA cache_size = 2;\nBEGIN;\nUPDATE Book SET Memo = 'changed ' || Memo;\n"
            ".print ready\n");
    while (!p.readAllStandardOutput().contains("ready") && p.waitForReadyRead(5000)) {
    }
    p.kill();
    p.waitForFinished();
    return QFileInfo::exists(Catalogue + "-journal");
}

} // namespace

void TestDamaged::cleanup()
{
    toolkit::Forms::destroyAllQuietly();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app::ResetSharedState();
}

void TestDamaged::startup_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("starts");      // the main window comes up with its list
    QTest::addColumn<QString>("mentions"); // what the one message must name
    QTest::addColumn<bool>("repairable");  // damaged inside: the repair command gets the rows back
    QTest::newRow("damaged index page") << "index page" << true << "" << true;
    QTest::newRow("damaged table page") << "table page" << true << "" << true;
    QTest::newRow("damaged schema page") << "schema page" << false << "Media.mdb" << false;
    QTest::newRow("no MediaType table") << "no MediaType" << false << "MediaType" << false;
    QTest::newRow("no Music tables") << "no Music" << true << "" << false;
    QTest::newRow("no name index") << "no index" << true << "" << false;
    QTest::newRow("read-only file") << "read-only" << false << "read-only" << false;
    QTest::newRow("hot journal") << "hot journal" << true << "" << false;
    QTest::newRow("dangling link") << "dangling link" << false << "Media.mdb" << false;
}

void TestDamaged::startup()
{
    QFETCH(QString, kind);
    QFETCH(bool, starts);
    QFETCH(QString, mentions);
    QFETCH(bool, repairable);
    QTemporaryDir dir;
    const QString old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    // an immutable file would outlive its temporary folder, so it is freed while it is still found
    auto back = qScopeGuard([&] {
        if (kind == "read-only")
            immutable(false);
        QDir::setCurrent(old);
    });

    if (kind == "dangling link") {
        QVERIFY(QFile::link(dir.filePath("elsewhere/Media.mdb"), Catalogue));
    } else {
        fill(kind == "table page" || kind == "index page" || kind == "hot journal" ? 400 : 20);
    }
    const Rows original = kind == "dangling link" ? Rows() : bookRows();
    QList<qint64> lost; // rows on the damaged page
    if (kind == "index page") {
        const int page = leafPage("Book.Primary");
        QVERIFY(page > 1);
        overwrite(qint64(page - 1) * pageSize() + 16, QByteArray(200, '\xB7'));
    } else if (kind == "table page") {
        const int size = pageSize();
        const int page = leafPage("Book");
        QVERIFY(page > 1);
        lost = rowidsOnPage(bytes(Catalogue), page, size);
        QVERIFY(!lost.isEmpty());
        overwrite(qint64(page - 1) * size, QByteArray(size, '\x5C'));
    } else if (kind == "schema page") {
        overwrite(100, QByteArray(400, '\x00'));
    } else if (kind == "no MediaType") {
        QCOMPARE(shell("DROP TABLE MediaType;"), QString());
    } else if (kind == "no Music") {
        QCOMPARE(shell("DROP TABLE Music; DROP TABLE MusicTracks;"), QString());
    } else if (kind == "no index") {
        QCOMPARE(shell("DROP INDEX \"Author.Author\";"), QString());
    } else if (kind == "read-only") {
        if (!immutable(true))
            QSKIP("chattr +i is not possible here (needs CAP_LINUX_IMMUTABLE); as root, a mode "
                  "without write permission does not stop writes");
    } else if (kind == "hot journal") {
        const QByteArray committed = bytes(Catalogue);
        QVERIFY(interruptedChange());
        // the file holds pages of the change that was never committed
        QVERIFY(bytes(Catalogue) != committed);
    }
    const QByteArray before = bytes(Catalogue);

    ScriptedPrompts prompts;
    app::RegisterAllForms();
    auto* main = qobject_cast<app::FrmMain*>(toolkit::Forms::get("FrmMain"));
    main->showForm();
    if (starts) {
        QVERIFY2(!app::ProgramEnded, qPrintable(prompts.messages().join(" / ")));
        QVERIFY2(prompts.shown().empty(), qPrintable(prompts.messages().join(" / ")));
        const auto* list = main->findChild<toolkit::ListBox*>("lstMedia");
        QVERIFY(list);
        QCOMPARE(list->listCount(), 1);
        QCOMPARE(list->itemText(0), QString("Paperbacks"));
    } else {
        QVERIFY(app::ProgramEnded);
        QCOMPARE(prompts.messages().size(), 1);
        QVERIFY2(prompts.messages().front().contains(mentions, Qt::CaseInsensitive),
                 qPrintable(prompts.messages().front()));
    }
    if (kind == "hot journal") {
        // the interrupted change was rolled back, and nothing else changed
        QVERIFY(!QFileInfo::exists(Catalogue + "-journal"));
        QCOMPARE(bookRows(), original);
    } else if (kind == "dangling link") {
        QVERIFY(QFileInfo(Catalogue).isSymLink());
        QVERIFY(!QFileInfo::exists(dir.filePath("elsewhere")));
    } else {
        QVERIFY2(bytes(Catalogue) == before, "start-up changed the file");
    }
    if (!repairable)
        return;

    prompts.clear();
    app::repairCommand();
    QVERIFY(!app::ProgramEnded);
    QVERIFY(app::CatalogDb && app::CatalogDb->isOpen());
    // the one notice says the file was damaged and where the old one is kept
    QCOMPARE(prompts.messages().size(), 1);
    QVERIFY2(prompts.messages().front().contains("damaged"),
             qPrintable(prompts.messages().front()));
    {
        auto check = app::CatalogDb->query("PRAGMA integrity_check");
        QVERIFY(check.next());
        QCOMPARE(check.value(0).toString(), QString("ok"));
    }
    Rows expected = original;
    for (qint64 id : lost)
        expected.erase(id);
    const Rows repaired = bookRows();
    QCOMPARE(repaired.size(), expected.size());
    QVERIFY(repaired == expected);
    qInfo("%s: %zu of %zu rows back, %lld were on the damaged page", QTest::currentDataTag(),
          repaired.size(), original.size(), qlonglong(lost.size()));
}

QTEST_MAIN(TestDamaged)
#include "tst_damaged.moc"
