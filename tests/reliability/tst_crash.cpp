#include "SaveLog.h"

#include "catalog/Database.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <random>
#include <unistd.h>

using reliability::SaveLog;

// Kills the crash driver with SIGKILL at random moments while it saves, again and again on
// the same catalogue, and after each kill checks the catalogue against the driver's log:
// integrity check passes, every save reported complete is there, no row was written by no save,
// and no row holds fields of two saves. "Half there" is judged per Update, which is the unit
// the layer makes atomic; an album whose track rows were not all added yet is a legal state,
// since the music editor adds them in statements of their own. The control run switches the
// journal and syncs off and must let the check see damage or lost saves; a kill alone may not
// (the operating system keeps written pages), so the control also cuts the power through the
// VFS shim. KESTROVA_CRASH_KILLS sets the number of kills per run (default 20).
class TestCrash : public QObject {
    Q_OBJECT
private slots:
    void killedWhileSaving_data();
    void killedWhileSaving();
};

namespace {

int killsPerRun()
{
    const int n = qEnvironmentVariableIntValue("KESTROVA_CRASH_KILLS");
    return n > 0 ? n : 20;
}

void makeCatalogue(const QString& path)
{
    catalog::Database::create(path);
    auto db = catalog::Database::open(path);
    auto types = db->openRecordset("TableType", catalog::RecordsetType::Dynaset);
    auto kind = [&](const char* name) {
        types.findFirst(QString("TypeName = '%1'").arg(name));
        return types.field("TypeID").toInt();
    };
    auto media = db->openRecordset("MediaType");
    for (auto [name, type] : {std::pair{"Paperbacks", kind("Book")}, {"CDs", kind("Music")}}) {
        media.addNew();
        media.setField("MediaType", QString(name));
        media.setField("TypeID", type);
        media.update();
    }
}

qint64 fileSize(const QString& path) { return QFileInfo(path).size(); }

void appendLine(const QString& path, const QString& line)
{
    QFile f(path);
    if (!f.open(QIODevice::Append) || f.write((line + '\n').toUtf8()) < 0)
        QFAIL("cannot append to the save log");
}

} // namespace

void TestCrash::killedWhileSaving_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("control");
    QTest::newRow("kill") << QStringList() << false;
    QTest::newRow("kill, power cut") << QStringList{"--power-loss"} << false;
    QTest::newRow("control: no journal, power cut")
        << QStringList{"--power-loss", "--no-journal"} << true;
    if (qEnvironmentVariableIsSet("KESTROVA_CRASH_KILL_ONLY_CONTROL"))
        QTest::newRow("control: no journal, kill only") << QStringList{"--no-journal"} << true;
}

void TestCrash::killedWhileSaving()
{
    QFETCH(QStringList, options);
    QFETCH(bool, control);
    QTemporaryDir dir;
    const QString catalogue = dir.filePath("Media.mdb");
    const QString logPath = dir.filePath("saves.log");
    makeCatalogue(catalogue);
    // KESTROVA_CRASH_SEED repeats a run that failed
    const unsigned seed = qEnvironmentVariableIsSet("KESTROVA_CRASH_SEED")
                              ? unsigned(qEnvironmentVariableIntValue("KESTROVA_CRASH_SEED"))
                              : std::random_device{}();
    std::mt19937 rng(seed);
    const int kills = killsPerRun();
    int survived = 0, hotJournals = 0, inFlight = 0, detectedAt = 0;
    QStringList firstProblems;
    for (int run = 1; run <= kills; ++run) {
        QProcess driver;
        driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        driver.start(CRASH_DRIVER,
                     QStringList{catalogue, logPath, QString::number(run), QString::number(rng())}
                         + options);
        QVERIFY2(driver.waitForStarted(), qPrintable(driver.errorString()));
        // kill after a random amount of progress, then a random fraction of a save
        const qint64 target = fileSize(logPath) + 40 + rng() % 3000;
        QElapsedTimer waited;
        waited.start();
        while (fileSize(logPath) < target && driver.state() == QProcess::Running
               && waited.elapsed() < 20000)
            ::usleep(500);
        ::usleep(rng() % 3000);
        QCOMPARE(driver.state(), QProcess::Running);
        ::kill(pid_t(driver.processId()), SIGKILL);
        QVERIFY(driver.waitForFinished());
        QCOMPARE(driver.exitStatus(), QProcess::CrashExit);

        hotJournals += QFileInfo::exists(catalogue + "-journal");
        const SaveLog log = SaveLog::read(logPath);
        inFlight += log.hasInFlight();
        QString resolution;
        const QStringList problems = log.verify(catalogue, &resolution);
        if (problems.isEmpty()) {
            ++survived;
            if (!resolution.isEmpty())
                appendLine(logPath, resolution);
            continue;
        }
        if (!control)
            QFAIL(qPrintable(QString("after kill %1 (KESTROVA_CRASH_SEED=%2): %3")
                                 .arg(run)
                                 .arg(seed)
                                 .arg(problems.join("; "))));
        detectedAt = run;
        firstProblems = problems.mid(0, 3);
        break;
    }
    const SaveLog log = SaveLog::read(logPath);
    qInfo("%s: %d kills survived, %d saves reported complete, %d kills mid-save, "
          "%d left a hot journal",
          QTest::currentDataTag(), survived, log.completed(), inFlight, hotJournals);
    if (control) {
        // measured: 200 kills of the journal-less driver left no trace, as the page cache
        // keeps every written page of a killed process
        QEXPECT_FAIL("control: no journal, kill only", "a kill alone loses no written page",
                     Continue);
        QVERIFY2(detectedAt > 0, "the control run did not show any damage or lost save");
        if (detectedAt)
            qInfo("control detected at kill %d: %s", detectedAt,
                  qPrintable(firstProblems.join("; ")));
    } else {
        QCOMPARE(survived, kills);
        QVERIFY(log.completed() > kills); // the kills did land among saves
    }
}

QTEST_GUILESS_MAIN(TestCrash)
#include "tst_crash.moc"
