// Disk files on a real small file system: a full tmpfs, a read-only one, FIFOs in place of
// the report file and the destination. kestrova-report must keep the previous file byte for
// byte, leave nothing of its own beside it, name the file and the cause, and exit 1.

#include "EngineFixture.h"
#include "TestCatalog.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sys/stat.h>

namespace {

// Written to the destination before kestrova-report runs and compared byte for byte after a
// refused run. A file that was truncated, rewritten or left empty therefore shows up in that
// comparison.
const QByteArray Previous = "the previous version of the file\n";

// True only when the program started, ended by itself within 30 seconds and returned 0. A missing
// program, a crash and a timeout all give false, so callers need a single check.
bool run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A tmpfs mounted under a folder of the test, unmounted when it goes.
class SmallDisk {
public:
    explicit SmallDisk(const QString& size)
    {
        // Mounting usually needs root. If the folder could not be made or the mount was refused,
        // m_mounted stays false and the tests skip themselves instead of failing.
        m_mounted = m_dir.isValid() &&
                    run("mount", {"-t", "tmpfs", "-o", "size=" + size, "tmpfs", m_dir.path()});
    }
    ~SmallDisk()
    {
        // The destructor's body runs before m_dir is destroyed, so the tmpfs is off the folder by
        // the time QTemporaryDir removes it. The tests declare their QFile objects after the disk,
        // so these close first and do not keep the mount busy.
        if (m_mounted)
            run("umount", {m_dir.path()});
    }
    bool mounted() const { return m_mounted; }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QStringList entries() const
    {
        // Hidden and System entries are listed too, so a leftover temporary file with a leading
        // dot cannot go unnoticed. Sorting by name lets the tests compare with a fixed list.
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                             QDir::NoDotAndDotDot, QDir::Name);
    }
    // Writes until the file system refuses another byte.
    void fill()
    {
        QFile f(path("fill"));
        // Without Unbuffered, write() would report bytes as taken while they were still in Qt's
        // buffer, and the loops below would not see the refusal where it happens.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, 'x');
        while (f.write(block) > 0) {
        }
        // A block of 4096 bytes can be refused while a little room is left; single bytes use up
        // that rest.
        while (f.write("x", 1) > 0) {
        }
    }
    bool remountReadOnly() { return run("mount", {"-o", "remount,ro", m_dir.path()}); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

} // namespace

class DiskFileTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void fullDisk_data();
    void fullDisk();
    void readOnlyDisk();
    void replacesOnlyWhenComplete();
    void fifoRefused_data();
    void fifoRefused();

private:
    struct Result {
        // -1 stands for a run without an exit code of its own: killed after the time limit, or
        // crashed. It can match neither the 0 nor the 1 the tests expect.
        int code = -1;
        QString out, err;
    };
    Result tool(const QStringList& args) const;

    std::unique_ptr<TestCatalog> m_catalog;
    EngineFixture m_ids;
};

void DiskFileTest::initTestCase()
{
    m_catalog = std::make_unique<TestCatalog>();
    m_ids = EngineFixture::fill(*m_catalog);
    // enough books that every format passes Qt's 16 KB write buffer
    EngineFixture::addBooks(m_ids.hardbacks, 600, {m_ids.fiction, m_ids.essays});
    copyDataFiles(m_catalog->dir());
}

void DiskFileTest::cleanupTestCase() { m_catalog.reset(); }

// Runs the real program as a process of its own, in the catalogue's folder. Report names and
// relative destinations such as "fifo" are therefore resolved there, where initTestCase() copied
// the data files.
DiskFileTest::Result DiskFileTest::tool(const QStringList& args) const
{
    QProcess p;
    p.setWorkingDirectory(m_catalog->dir());
    p.start(QDir(qEnvironmentVariable("KESTROVA_BIN_DIR")).filePath("kestrova-report"),
            QStringList{"--data", m_catalog->path()} + args);
    if (!p.waitForFinished(20000)) {
        p.kill(); // a hang is a failure, and the process must not outlive the test
        p.waitForFinished();
        return {};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

void DiskFileTest::fullDisk_data()
{
    QTest::addColumn<QString>("type"); // a disk file type, or "pdf"
    QTest::addColumn<bool>("large");    // more than Qt's 16 KB buffer
    QTest::addColumn<QString>("name");
    // Seven types in two sizes give 14 rows, from "0 small" to "pdf large". Type 5 is left out
    // because it is not a known disk file type.
    for (const char* type : {"0", "1", "2", "3", "4", "6", "pdf"})
        for (bool large : {false, true}) {
            const QString t = type;
            QTest::addRow("%s %s", type, large ? "large" : "small")
                << t << large << (t == "pdf" ? "out.pdf" : "out.txt");
        }
}

void DiskFileTest::fullDisk()
{
    QFETCH(QString, type);
    QFETCH(bool, large);
    QFETCH(QString, name);
    // The previous file needs its share of the 64 KB, so it is written and closed before fill()
    // takes the rest. In the other order there would be no room for it.
    SmallDisk disk("64k");
    if (!disk.mounted())
        QSKIP("mounting a tmpfs is not allowed here (needs root); the full disk is not tested");
    {
        QFile f(disk.path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Previous);
    }
    disk.fill();
    // a small report is one media type's few books: well below 16 KB in every format
    const QString formula = QString("{Book.MediaID} = %1").arg(large ? m_ids.hardbacks
                                                                     : m_ids.paperbacks);
    QStringList args{"--formula", formula};
    if (type == "pdf")
        args << "--pdf" << disk.path(name);
    else
        args << "--type" << type << "--out" << disk.path(name);
    const Result r = tool(args << "rptBook1.rpt");
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains('"' + disk.path(name) + "\" cannot be written: the disk is full."),
             qPrintable(r.err));
    // Each message ends with a line break, so one break means that the failure is reported once,
    // without a second message following from the first.
    QCOMPARE(r.err.count('\n'), 1); // one message
    QFile f(disk.path(name));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), Previous);
    QCOMPARE(disk.entries(), QStringList({"fill", name}));
}

void DiskFileTest::readOnlyDisk()
{
    SmallDisk disk("64k");
    if (!disk.mounted())
        QSKIP("mounting a tmpfs is not allowed here (needs root); the read-only disk is not tested");
    {
        QFile f(disk.path("out.csv"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Previous);
    }
    // The file must exist before this call, as nothing can be created on the disk afterwards.
    // Reading it back still works.
    QVERIFY(disk.remountReadOnly());
    const Result r = tool({"--type", "4", "--out", disk.path("out.csv"), "rptBook1.rpt"});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains("cannot be written: the disk is read-only."), qPrintable(r.err));
    QFile f(disk.path("out.csv"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), Previous);
    QCOMPARE(disk.entries(), QStringList({"out.csv"}));
}

// The same small disk with room: the file is replaced, through a symlink the link stays,
// and nothing else is left.
void DiskFileTest::replacesOnlyWhenComplete()
{
    SmallDisk disk("1m");
    if (!disk.mounted())
        QSKIP("mounting a tmpfs is not allowed here (needs root)");
    {
        QFile f(disk.path("real.csv"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Previous);
    }
    // The link's target is relative, so it resolves inside the disk's own folder.
    QVERIFY(QFile::link("real.csv", disk.path("link.csv")));
    // These permissions are 0640, unlike the 0644 a new file gets under the common umask 022. The
    // later check can thus tell that the old file's mode was carried over to the new contents.
    QVERIFY(QFile::setPermissions(disk.path("real.csv"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const Result r = tool({"--type", "4", "--out", disk.path("link.csv"), "rptBook1.rpt"});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.err, QString());
    QVERIFY(QFileInfo(disk.path("link.csv")).isSymLink());
    QFile f(disk.path("real.csv"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.startsWith("\"Title\""));
    QVERIFY(bytes.contains("Book 00600"));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(disk.path("real.csv")).constData(), &st), 0);
    // The mask removes the file type bits from st_mode and keeps the permissions together with the
    // set-id and sticky bits.
    QCOMPARE(st.st_mode & 07777, mode_t(0640));
    QVERIFY2(bytes.size() > 16 * 1024, "the large output must pass Qt's write buffer");
    QCOMPARE(disk.entries(), QStringList({"link.csv", "real.csv"}));
}

void DiskFileTest::fifoRefused_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("message");
    QTest::newRow("disk file") << "out" << "The disk file \"fifo\" cannot be written: it is a "
                                           "FIFO (named pipe), not a regular file.";
    QTest::newRow("PDF file") << "pdf" << "cannot be written: it is a FIFO (named pipe), not a "
                                          "regular file.";
    QTest::newRow("report file") << "rpt" << "The report file \"fifo.rpt\" cannot be read: it "
                                             "is a FIFO (named pipe), not a regular file.";
}

void DiskFileTest::fifoRefused()
{
    QFETCH(QString, role);
    QFETCH(QString, message);
    const QString fifo = QDir(m_catalog->dir()).filePath(role == "rpt" ? "fifo.rpt" : "fifo");
    // Opening a FIFO normally blocks until the other end is opened too, and nobody opens it here.
    // A program that did not look at the file type first would hang until tool() kills it.
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0);
    QStringList args;
    if (role == "out")
        args << "--type" << "4" << "--out" << "fifo" << "rptBook1.rpt";
    else if (role == "pdf")
        args << "--pdf" << "fifo" << "rptBook1.rpt";
    else
        args << "--type" << "4" << "--out" << "o.csv" << "fifo.rpt";
    const Result r = tool(args);
    // Removed before the checks, since a failing check leaves the function at once. The first two
    // rows use the same name, and mkfifo() refuses a name that exists.
    QFile::remove(fifo);
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY(!QFile::exists(QDir(m_catalog->dir()).filePath("o.csv")));
    QVERIFY(QDir(m_catalog->dir()).entryList({".*kestrova*"}, QDir::Hidden | QDir::Files).isEmpty());
}

QTEST_MAIN(DiskFileTest)
#include "tst_diskfile.moc"
