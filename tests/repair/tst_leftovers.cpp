/*
 * Checks that a catalogue survives its process being killed at chosen writes during creation,
 * repair or compaction, and that foreign files under the repair copy's name stay as they are. A
 * separate driver process first runs to its end in a fresh folder to count its writes; moments()
 * then picks the writes to die at, and each gets a new folder and a new driver. After a kill the
 * test enters that folder, where startAndRepair() runs the program's own start-up and repair. The
 * folder must then hold just the expected files and a sound catalogue.
 */
#include "RepairFixture.h"
#include "ScriptedPrompts.h"
#include "TestCatalog.h"

#include "app/RepairCatalog.h"
#include "app/Startup.h"
#include "catalog/Database.h"
#include "catalog/Repair.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    bool killed = false;
    int writes = 0; // when it ran to its end
    QString errors;
};

// The driver in `dir`, killed by SIGKILL at its n-th write.
Run runDriver(const QString& dir, const char* mode, int nth)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.start(KILL_DRIVER, {mode, QString::number(nth)});
    Run r;
    // A driver that cannot start also ends up here. `killed` stays false and `writes` stays 0, so
    // the counting run and the kill runs both fail their checks and print this text.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        r.errors = "the driver did not end";
        return r;
    }
    // Qt reports an end by signal as CrashExit, so a driver that merely returns an error code does
    // not count as killed.
    r.killed = p.exitStatus() == QProcess::CrashExit;
    r.writes = p.readAllStandardOutput().trimmed().toInt();
    r.errors = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

// The moments to kill at: each of the first writes, then a spread up to the last one.
QList<int> moments(int writes)
{
    // `writes` must be at least 1, because last() needs a list that is not empty; both callers
    // check this before they come here.
    QList<int> out;
    // With 60 writes the step is 1 up to 6 and then 60 / 12 = 5, which gives 1 to 6, 11, 16 and so
    // on to 56. Below 12 writes the division gives 0, and std::max keeps the loop moving.
    for (int n = 1; n <= writes; n += n < 6 ? 1 : std::max(1, writes / 12))
        out << n;
    // In the example with 60 writes the loop stops at 56, so 60 is added here and the final write
    // is tested too.
    if (out.last() != writes)
        out << writes;
    return out;
}

// The program's start-up and then its repair command, as the user does them after a kill.
void startAndRepair(ScriptedPrompts& prompts, bool damaged)
{
    app::CreateCatalogIfMissing();
    app::OpenCatalog();
    app::ReadKindIds();
    // A damaged file may still be damaged at this point, if the kill came before its repair was
    // written, so soundness is demanded here only of the other runs.
    if (!damaged)
        QCOMPARE(integrityCheck(), QString("ok"));
    closeCatalog();
    app::RepairCatalog(app::CatalogFileName);
    // a damaged file that the killed repair had not yet written is repaired now, and said so
    if (prompts.shown().size() == 1 && damaged)
        QVERIFY2(prompts.messages().front().contains("was damaged"),
                 qPrintable(prompts.messages().front()));
    else
        QVERIFY2(prompts.shown().empty(), qPrintable(prompts.messages().join('\n')));
    app::OpenCatalog();
    QCOMPARE(integrityCheck(), QString("ok"));
}

} // namespace

class TestLeftovers : public QObject {
    Q_OBJECT
private slots:
    void killDuringCreation();
    void killDuringRepairAndCompaction_data();
    void killDuringRepairAndCompaction();
    void filesThatAreNotOursStay_data();
    void filesThatAreNotOursStay();
};

void TestLeftovers::killDuringCreation()
{
    const QString oldDir = QDir::currentPath();
    int writes = 0;
    {
        QTemporaryDir dir;
        // The driver does not get as far as 1 << 30 (about a billion) writes, so it ends by itself
        // and reports how many it made.
        const Run clean = runDriver(dir.path(), "create", 1 << 30);
        QVERIFY2(!clean.killed && clean.writes > 0, qPrintable(clean.errors));
        writes = clean.writes;
    }
    int leftBehind = 0;
    for (int n : moments(writes)) {
        QTemporaryDir dir;
        const Run r = runDriver(dir.path(), "create", n);
        const QString where = QString("killed at write %1 of %2: ").arg(n).arg(writes);
        QVERIFY2(r.killed, qPrintable(where + r.errors));
        // The final name must not appear before the last write is through, so even the run with n
        // == writes may leave temporary files but no Media.mdb.
        const QStringList left = folderEntries(dir.path());
        QVERIFY2(!left.contains("Media.mdb"), qPrintable(where + left.join(' ')));
        leftBehind += left.isEmpty() ? 0 : 1;

        QDir::setCurrent(dir.path());
        {
            ScriptedPrompts prompts;
            startAndRepair(prompts, false);
            auto q = app::CatalogDb->query("SELECT COUNT(*) FROM \"TableType\"");
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 3);
            closeCatalog();
        }
        // Leave the folder before `dir` goes out of scope and deletes it.
        QDir::setCurrent(oldDir);
        QVERIFY2(folderEntries(dir.path()) == QStringList{"Media.mdb"},
                 qPrintable(where + folderEntries(dir.path()).join(' ')));
    }
    // If each kill had left an empty folder, the loop would have passed without testing any
    // clean-up.
    QVERIFY2(leftBehind > 0, "no kill landed while the temporary catalogue was there");
}

void TestLeftovers::killDuringRepairAndCompaction_data()
{
    QTest::addColumn<bool>("damaged");
    QTest::addRow("sound file") << false;
    QTest::addRow("damaged file") << true;
}

void TestLeftovers::killDuringRepairAndCompaction()
{
    QFETCH(bool, damaged);
    const QString oldDir = QDir::currentPath();
    QByteArray prepared;
    QStringList rows;
    {
        TestCatalog c;
        fillCatalog(c, 30);
        // The leaf pages are looked up while the file is open and sound; the second of them is the
        // one damaged after closing.
        const QList<int> leaves = pagesOf("Book", "leaf");
        rows = dumpCatalog();
        closeCatalog();
        if (damaged)
            damagePage(c.path(), leaves.at(1));
        // Each run below starts from these same bytes, so the write count of the uninterrupted run
        // also fits the runs that are killed.
        prepared = fileBytes(c.path());
    }
    auto prepare = [&](const QTemporaryDir& dir) {
        QFile f(QDir(dir.path()).filePath("Media.mdb"));
        return f.open(QIODevice::WriteOnly) && f.write(prepared) == prepared.size();
    };
    int writes = 0;
    {
        QTemporaryDir dir;
        QVERIFY(prepare(dir));
        const Run clean = runDriver(dir.path(), "repair", 1 << 30);
        QVERIFY2(!clean.killed && clean.writes > 0, qPrintable(clean.errors));
        writes = clean.writes;
    }
    int copiesLeft = 0;
    for (int n : moments(writes)) {
        QTemporaryDir dir;
        QVERIFY(prepare(dir));
        const Run r = runDriver(dir.path(), "repair", n);
        const QString where = QString("killed at write %1 of %2: ").arg(n).arg(writes);
        QVERIFY2(r.killed, qPrintable(where + r.errors));
        const QStringList left = folderEntries(dir.path());
        copiesLeft += left.contains("_MDBFIX_.MDB") ||
                      !left.filter(QRegularExpression("^\\.Media\\.mdb\\.")).isEmpty();

        QDir::setCurrent(dir.path());
        {
            ScriptedPrompts prompts;
            startAndRepair(prompts, damaged);
            if (!damaged) // a kill never loses a row; a damaged file may come back repaired
                QVERIFY2(dumpCatalog() == rows, qPrintable(where + "the rows changed"));
            closeCatalog();
        }
        QDir::setCurrent(oldDir);
        // Whether the kept damaged copy exists depends on where the kill fell, so it is accepted
        // when present but not demanded.
        QStringList expected{"Media.mdb"};
        if (damaged && QFile::exists(QDir(dir.path()).filePath("Media.mdb.damaged")))
            expected << "Media.mdb.damaged";
        QVERIFY2(folderEntries(dir.path()) == expected,
                 qPrintable(where + folderEntries(dir.path()).join(' ')));
    }
    QVERIFY2(copiesLeft > 0, "no kill landed while a copy of ours was there");
}

enum class Foreign { CatalogueCopy, OtherDatabase, Text };

void TestLeftovers::filesThatAreNotOursStay_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Foreign>("content");
    const QString name = "_MDBFIX_.MDB";
    QTest::addRow("a complete catalogue") << name << Foreign::CatalogueCopy;
    QTest::addRow("another program's database") << name << Foreign::OtherDatabase;
    QTest::addRow("text") << name << Foreign::Text;
}

void TestLeftovers::filesThatAreNotOursStay()
{
    QFETCH(QString, name);
    QFETCH(Foreign, content);
    TestCatalog c;
    closeCatalog();
    QByteArray bytes = content == Foreign::Text ? QByteArray("notes of mine\n")
                                                : fileBytes(c.path());
    // Byte 68 begins the application id in an SQLite header. Changing it gives a file that is
    // still a database but no longer bears the catalogue's id.
    if (content == Foreign::OtherDatabase)
        bytes[68] = 0x12;
    const QString path = QDir(c.dir()).filePath(name);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The file has to come through start-up and repair alike, so its bytes are compared after
    // each.
    app::CreateCatalogIfMissing();
    QCOMPARE(fileBytes(path), bytes);
    ScriptedPrompts prompts;
    app::RepairCatalog(c.path());
    QCOMPARE(fileBytes(path), bytes);
    // the repair stops before any change and says why
    QCOMPARE(prompts.messages().size(), 1);
    QVERIFY(prompts.messages().front().contains("already holds a file \"_MDBFIX_.MDB\""));
}

// The class has Q_OBJECT in a .cpp file, so the generated .moc must be included after its
// definition.
QTEST_MAIN(TestLeftovers)
#include "tst_leftovers.moc"
