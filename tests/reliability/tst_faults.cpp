#include "FaultVfs.h"
#include "ScriptedPrompts.h"
#include "TestCatalog.h"

#include "app/RepairCatalog.h"
#include "app/Startup.h"
#include "catalog/CatalogCopy.h"
#include "catalog/Database.h"
#include "lookups/FrmLookupList.h"
#include "reports/engine/ReportControl.h"
#include "state/SharedState.h"
#include "toolkit/Form.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using reliability::FaultVfs;

// Makes the n-th open, read, write, sync, truncate or delete that SQLite asks for fail, for
// n = 1, 2, ... until the operation runs out of such calls, on each path that writes the
// catalogue or reads it for a report. After every case: the user was told once exactly when
// the change was not stored, the catalogue passes its integrity check with its rows as before
// or with the change, and the folder holds no file that the operation left behind.
class TestFaults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void faultDuringOperation_data();
    void faultDuringOperation();
};

namespace {

enum class Path { BookAdd, BookEdit, LookupAdd, Create, Compact, RepairDamaged, DiskReport };

const QString Catalogue = "Media.mdb";
const QString ReportFile = "out.txt";
int injected = 0;
int cases = 0;

std::shared_ptr<catalog::Database> openCatalogue() { return catalog::Database::open(Catalogue); }

int addBook(catalog::Database& db, int mediaId, const QString& name, const QString& memo)
{
    auto rs = db.openRecordset("Book");
    rs.addNew();
    rs.setField("MediaID", mediaId);
    rs.setField("Name", name);
    rs.setField("Memo", memo);
    rs.update();
    return int(rs.lastModified());
}

// Every row of every table, in id order: what must survive any failure.
QString contents(catalog::Database& db)
{
    QString out;
    for (const auto& t : catalog::catalogSchema()) {
        auto q = db.query(QString("SELECT * FROM \"%1\" ORDER BY rowid").arg(t.name));
        out += t.name + ':';
        while (q.next()) {
            for (int c = 0; c < q.columnCount(); ++c)
                out += q.value(c).toString() + '|';
            out += ';';
        }
        out += '\n';
    }
    return out;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString integrity(catalog::Database& db)
{
    auto q = db.query("PRAGMA integrity_check");
    QStringList lines;
    while (q.next())
        lines << q.value(0).toString();
    return lines.join("; ");
}

// Breaks one page of the name index "Book.Primary", so the rows stay readable by id.
void damageIndexPage()
{
    int page = 0, pageSize = 0;
    {
        auto db = openCatalogue();
        auto q = db->query("SELECT rootpage FROM sqlite_master WHERE name = 'Book.Primary'");
        QVERIFY(q.next());
        page = q.value(0).toInt();
        auto size = db->query("PRAGMA page_size");
        QVERIFY(size.next());
        pageSize = size.value(0).toInt();
    }
    QFile f(Catalogue);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.seek(qint64(page - 1) * pageSize + 8));
    f.write(QByteArray(64, '\xA5'));
}

void prepare(Path path)
{
    if (path == Path::Create)
        return;
    catalog::Database::create(Catalogue);
    auto db = openCatalogue();
    auto media = db->openRecordset("MediaType");
    media.addNew();
    media.setField("MediaType", QString("Paperbacks"));
    media.setField("TypeID", 1);
    media.update();
    const int rows = path == Path::RepairDamaged ? 60 : 12;
    for (int i = 1; i <= rows; ++i)
        addBook(*db, 1, QString("Book %1").arg(i, 3, 10, QChar('0')),
                QString(40, QChar('a' + i % 26)));
    if (path == Path::Compact) {
        // leave free pages behind for the compaction to drop
        auto rs = db->openRecordset("Book");
        for (int i = 0; !rs.eof(); rs.moveNext(), ++i)
            if (i % 2)
                rs.remove();
    }
    db->close();
    if (path == Path::RepairDamaged)
        damageIndexPage();
    if (path == Path::DiskReport)
        copyDataFiles(QDir::currentPath());
}

struct Result {
    bool told = false; // of a failure
    int messages = 0;  // every message, also a notice after a successful repair
    QString text;
    int fired = 0;
};

// Failures are shown with the exclamation icon; a repair that rebuilt the file informs.
void readPrompts(const ScriptedPrompts& prompts, Result& r)
{
    r.messages = int(prompts.shown().size());
    for (const auto& m : prompts.shown()) {
        r.told |= (m.style & 0x70) == toolkit::MsgExclamation;
        r.text += m.text + ' ';
    }
}

// Runs the operation; the fault is armed by the caller.
Result act(Path path)
{
    Result r;
    auto told = [&](const QString& text) {
        r.told = true;
        ++r.messages;
        r.text = text;
    };
    try {
        switch (path) {
        case Path::BookAdd: {
            auto db = openCatalogue();
            addBook(*db, 1, "New book", "new");
            break;
        }
        case Path::BookEdit: {
            auto db = openCatalogue();
            auto rs = db->openRecordset("Book");
            rs.setIndex("BookID");
            rs.seek("=", 1);
            rs.edit();
            rs.setField("Memo", QString("changed"));
            rs.update();
            break;
        }
        case Path::Create:
            catalog::Database::create(Catalogue);
            break;
        case Path::DiskReport: {
            reports::engine::ReportControl report;
            report.setShowProgress(false);
            report.setReportFileName("rptBook1.rpt");
            report.setDataFiles(0, Catalogue);
            report.setSelectionFormula("{Book.MediaID} = 1");
            report.setDestination(reports::engine::ToFile);
            report.setPrintFileName(ReportFile);
            report.setPrintFileType(2);
            report.setAction(1); // runs the report
            break;
        }
        case Path::Compact:
        case Path::RepairDamaged: {
            ScriptedPrompts prompts;
            app::RepairCatalog(Catalogue);
            readPrompts(prompts, r);
            break;
        }
        case Path::LookupAdd:
            break; // needs the window: see actInWindow
        }
    } catch (const catalog::EngineError& e) {
        told(e.text());
    } catch (const reports::engine::ReportError& e) {
        told(e.text());
    }
    return r;
}

// The author list editor's Add, through the window and the prompt double. The window is open
// with the name typed before the fault is armed, so the fault hits the Add itself.
Result actInWindow(FaultVfs::Op op, int n, int code, bool persistent)
{
    Result r;
    ScriptedPrompts prompts;
    app::OpenCatalog();
    app::ReadKindIds();
    app::RegisterAllForms();
    auto* ed = qobject_cast<lookups::FrmLookupList*>(toolkit::Forms::get("frmAuthor"));
    ed->showForm();
    ed->findChild<QLineEdit*>("txtAuthor")->setText("Le Guin");
    FaultVfs::arm(op, n, code, persistent);
    ed->findChild<QPushButton*>("cmdAdd")->click();
    readPrompts(prompts, r);
    r.fired = FaultVfs::fired();
    FaultVfs::disarm();
    toolkit::Forms::destroyAllQuietly();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app::ResetSharedState();
    return r;
}

bool changeStored(Path path, catalog::Database& db)
{
    auto value = [&](const QString& sql) {
        auto q = db.query(sql);
        return q.next() ? q.value(0).toString() : QString();
    };
    switch (path) {
    case Path::BookAdd:
        return value("SELECT COUNT(*) FROM Book WHERE Name = 'New book'") == "1";
    case Path::BookEdit:
        return value("SELECT Memo FROM Book WHERE BookID = 1") == "changed";
    case Path::LookupAdd:
        return value("SELECT COUNT(*) FROM Author WHERE Author = 'Le Guin'") == "1";
    default:
        return true;
    }
}

// Whether the folder "Backups" holds whole, checked backups and nothing else.
bool onlyWholeBackups()
{
    const QDir backups("Backups");
    const QStringList inside =
        backups.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& n : inside) {
        try {
            catalog::checkCatalogCopy(backups.filePath(n), n);
        } catch (const catalog::EngineError&) {
            return false;
        }
    }
    return !inside.isEmpty();
}

// The files in the folder, without the data files, the copy that repair keeps of a file it
// found damaged (its documented way of never throwing away what it could not read) and the
// backup it keeps before it starts, when that is whole.
QStringList folder()
{
    QStringList names = QDir().entryList(
        QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    const QStringList data =
        QDir(qEnvironmentVariable("KESTROVA_DATA_DIR")).entryList(QDir::Files);
    names.removeIf([&](const QString& n) {
        return data.contains(n) || n.startsWith(Catalogue + ".damaged") ||
               (n == "Backups" && onlyWholeBackups());
    });
    return names;
}

} // namespace

void TestFaults::initTestCase()
{
    FaultVfs::install();
    FaultVfs::reset();
}

void TestFaults::cleanupTestCase() { qInfo("%d faults injected in %d cases", injected, cases); }

void TestFaults::faultDuringOperation_data()
{
    QTest::addColumn<int>("path");
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("persistent");
    const std::pair<Path, const char*> paths[] = {
        {Path::BookAdd, "book add"},
        {Path::BookEdit, "book edit"},
        {Path::LookupAdd, "author add in its window"},
        {Path::Create, "catalogue creation"},
        {Path::Compact, "repair and compaction"},
        {Path::RepairDamaged, "repair of a damaged page"},
        {Path::DiskReport, "report to disk"},
    };
    struct Kind {
        FaultVfs::Op op;
        int code;
        bool persistent;
        const char* name;
    };
    const Kind kinds[] = {
        {FaultVfs::Open, SQLITE_CANTOPEN, false, "open fails"},
        {FaultVfs::Read, SQLITE_IOERR_READ, false, "read error"},
        {FaultVfs::Write, SQLITE_IOERR_WRITE, false, "write error"},
        {FaultVfs::Write, SQLITE_FULL, true, "disk full"},
        {FaultVfs::Sync, SQLITE_IOERR_FSYNC, false, "sync error"},
        {FaultVfs::Truncate, SQLITE_IOERR_TRUNCATE, false, "truncate error"},
        {FaultVfs::Delete, SQLITE_IOERR_DELETE, false, "delete error"},
    };
    for (const auto& [path, pathName] : paths)
        for (const Kind& k : kinds)
            QTest::addRow("%s, %s", pathName, k.name)
                << int(path) << int(k.op) << k.code << k.persistent;
}

void TestFaults::faultDuringOperation()
{
    QFETCH(int, path);
    QFETCH(int, op);
    QFETCH(int, code);
    QFETCH(bool, persistent);
    const Path p = Path(path);
    const auto fop = FaultVfs::Op(op);
    const QString oldDir = QDir::currentPath();
    auto restore = qScopeGuard([&] {
        FaultVfs::disarm();
        QDir::setCurrent(oldDir);
    });

    // the catalogue before, and after the operation succeeded without a fault
    QString before, after;
    int total = 0; // operations of the kind in a run without faults
    {
        QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        prepare(p);
        if (p != Path::Create && p != Path::RepairDamaged)
            before = contents(*openCatalogue());
        FaultVfs::arm(fop, 1 << 30, code);
        const Result clean =
            p == Path::LookupAdd ? actInWindow(fop, 1 << 30, code, false) : act(p);
        total = FaultVfs::count(fop);
        FaultVfs::disarm();
        QVERIFY2(!clean.told, qPrintable(clean.text));
        auto db = openCatalogue();
        QCOMPARE(integrity(*db), QString("ok"));
        after = contents(*db);
        if (p == Path::RepairDamaged)
            before = after; // every row of the damaged file was readable
        QDir::setCurrent(oldDir);
    }

    // every one of them fails once; of long runs of reads a spread of thirty
    const int stride = std::max(1, total / 30);
    for (int n = 1; n <= total + 1; n = n < total ? std::min(n + stride, total) : n + 1) {
        QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        prepare(p);
        const QByteArray preparedBytes = fileBytes(Catalogue);
        Result r;
        if (p == Path::LookupAdd) {
            r = actInWindow(fop, n, code, persistent);
        } else {
            FaultVfs::arm(fop, n, code, persistent);
            r = act(p);
            r.fired = FaultVfs::fired();
        }
        const int fired = r.fired;
        FaultVfs::disarm();
        const QString where = QString("fault at %1 #%2: ").arg(FaultVfs::name(fop)).arg(n);
        QVERIFY2(r.messages <= 1, qPrintable(where + "told more than once: " + r.text));

        const bool fileThere = QFileInfo::exists(Catalogue);
        // A repair writes into the catalogue under its journal: a failed one leaves the
        // journal, from which the next connection puts the damaged bytes back.
        if (p == Path::RepairDamaged && r.told && QFileInfo::exists(Catalogue + "-journal"))
            openCatalogue()->close();
        if (p == Path::RepairDamaged && r.told && fileBytes(Catalogue) == preparedBytes) {
            // a repair that failed left the damaged file as it was
        } else if (p == Path::Create && r.told) {
            QVERIFY2(!fileThere, qPrintable(where + "a failed creation left a file"));
        } else {
            QVERIFY2(fileThere, qPrintable(where + "the catalogue is gone"));
            auto db = openCatalogue();
            const QString check = integrity(*db);
            const QString now = contents(*db);
            const bool stored = changeStored(p, *db);
            db->close();
            QVERIFY2(check == "ok", qPrintable(where + check));
            // A failed Update stores nothing. The window may also fail after its Update, when
            // it reads the stored row back: then the user is told and the row is there.
            const bool updateOnly = p == Path::BookAdd || p == Path::BookEdit;
            if (r.told)
                QVERIFY2(now == before || (now == after && !updateOnly),
                         qPrintable(where + "rows changed by a failed operation: " + r.text));
            else
                QVERIFY2(now == after && stored, qPrintable(where + "rows differ after success"));
        }
        // nothing but the catalogue (and a report that was written) may remain
        QStringList expected;
        if (QFileInfo::exists(Catalogue))
            expected << Catalogue;
        if (p == Path::DiskReport && !r.told)
            expected << ReportFile;
        expected.sort();
        QVERIFY2(folder() == expected,
                 qPrintable(where + "left behind: " + folder().join(", ") + " (" + r.text + ")"));
        if (p == Path::DiskReport && r.told)
            QVERIFY2(!QFileInfo::exists(ReportFile), qPrintable(where + "partial report"));
        QDir::setCurrent(oldDir);
        ++cases;
        if (fired == 0) {
            QVERIFY2(!r.told, qPrintable(where + "failed without a fault: " + r.text));
            return; // past the last operation of this kind
        }
        injected += fired;
    }
}

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
