// File, Import... in the real program under Xvfb with openbox, driven by real key presses
// (xdotool): a spreadsheet whose column is given its field in the window, checked and imported;
// and an import of 100,000 rows cancelled while it runs, which leaves the catalogue file byte
// for byte as it was.

#include "XSession.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

QString bin(const QString& name)
{
    return QDir(qEnvironmentVariable("KESTROVA_BIN_DIR")).filePath(name);
}

// Returns an empty array when the file cannot be opened. An existing but empty file still gives a
// 32-byte hash, so the caller can tell the two apart.
QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace

// The X session and the directory serve both tests, while the program is started anew for each.
// The catalogue file therefore keeps what an earlier test imported. m_program is declared last and
// so destroyed first, before its directory and display.
class ImportWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void columnGivenItsFieldAndImported();
    void cancelLeavesTheFileAsItWas();

private:
    // The id of the visible window with exactly this title, waiting up to ms for it.
    QString window(const QString& title, int ms = 20000);
    void keys(const QStringList& keys);
    void type(const QString& text);
    QString shell(const QString& sql);

    XSession m_x;
    QTemporaryDir m_dir;
    QProcess m_program;
};

void ImportWindowTest::initTestCase()
{
    if (QStandardPaths::findExecutable("xdotool").isEmpty())
        QSKIP("xdotool is not installed (Debian package xdotool)");
    if (!m_x.start(1280, 1024))
        QSKIP(qPrintable(m_x.skipReason()));
}

// Starts the program in the temporary directory, where the tests look for Media.mdb. QFile::copy()
// does not overwrite, so for the second test the report files stay as they are.
void ImportWindowTest::init()
{
    QVERIFY(m_dir.isValid());
    const QDir data(qEnvironmentVariable("KESTROVA_DATA_DIR"));
    for (const QString& f : data.entryList({"*.rpt", "*.hlp"}))
        QFile::copy(data.filePath(f), m_dir.filePath(f));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_x.display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    m_program.setProcessEnvironment(env);
    m_program.setWorkingDirectory(m_dir.path());
    m_program.start(bin("kestrova"), {});
    QVERIFY(m_program.waitForStarted());
    QVERIFY(!window("Kestrova").isEmpty());
}

void ImportWindowTest::cleanup()
{
    m_program.terminate();
    if (!m_program.waitForFinished(5000)) {
        m_program.kill();
        m_program.waitForFinished();
    }
}

// xdotool takes the name as a regular expression. The anchors keep "Import" from matching "Import
// (checking)", whose own pattern becomes ^Import \(checking\)$, so the tests can wait for a phase
// to end. The window found is also activated, because keys() and type() send to whatever has the
// focus. An empty string means the time ran out.
QString ImportWindowTest::window(const QString& title, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        const QString pattern =
            "^" + QString(title).replace("(", "\\(").replace(")", "\\)") + "$";
        const QString ids =
            m_x.run("xdotool", {"search", "--onlyvisible", "--name", pattern}).trimmed();
        if (!ids.isEmpty()) {
            const QString id = ids.split('\n').last();
            m_x.run("xdotool", {"windowactivate", "--sync", id});
            QThread::msleep(300);
            return id;
        }
        QThread::msleep(100);
    }
    return {};
}

void ImportWindowTest::keys(const QStringList& names)
{
    m_x.run("xdotool", QStringList{"key", "--delay", "120"} + names);
    QThread::msleep(300);
}

void ImportWindowTest::type(const QString& text)
{
    m_x.run("xdotool", {"type", "--delay", "15", text});
    QThread::msleep(200);
}

// Reads the catalogue from outside the program. The collation extension is loaded before the
// statement runs; error output is not returned.
QString ImportWindowTest::shell(const QString& sql)
{
    QProcess p;
    p.start("sqlite3", {"-cmd", ".load " + QDir(qEnvironmentVariable("KESTROVA_BIN_DIR"))
                                               .filePath("../lib/kestrova_collation"),
                        m_dir.filePath("Media.mdb"), sql});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

void ImportWindowTest::columnGivenItsFieldAndImported()
{
    QFile csv(m_dir.filePath("books.csv"));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write("Title,Writer,Colour\nDune,Frank Herbert,red\n\"Ça, et là\",Émile Zola,\n");
    csv.close();

    keys({"alt+f", "i"});
    QVERIFY(!window("Import").isEmpty());
    type(csv.fileName());
    keys({"Return"});
    // the Writer column is the grid's second row: its field is chosen from the list
    keys({"alt+o", "Down", "Right", "F2", "Home"});
    type("Au");
    keys({"Return", "alt+m", "ctrl+a"});
    type("Novels");
    keys({"alt+h"});
    QVERIFY(!window("Import").isEmpty());
    keys({"alt+i"});
    QVERIFY(!window("Import").isEmpty());
    QThread::msleep(500);
    // The inner query sorts by the column's own collation: Ç comes before D, which byte order
    // would not give. The inner joins drop a book without author or media type, so the full string
    // also proves those links.
    QCOMPARE(shell("SELECT group_concat(b.Name || '=' || a.Author || '=' || m.MediaType, ';') "
                   "FROM (SELECT * FROM Book ORDER BY Name) b JOIN Author a USING (AuthorID) "
                   "JOIN MediaType m USING (MediaID)"),
             QString("Ça, et là=Émile Zola=Novels;Dune=Frank Herbert=Novels"));
    keys({"Escape"});
    QVERIFY(!window("Kestrova").isEmpty());
}

void ImportWindowTest::cancelLeavesTheFileAsItWas()
{
    QFile csv(m_dir.filePath("many.csv"));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write("Title,Author,Publisher,Year published,Memo\n");
    // Row 5001 has Author 1, Maison 1 and the year 1900 + 81 = 1981. In all there are 5,000
    // authors, 200 publishers and 120 years, and the memo is quoted for its comma.
    for (int i = 1; i <= 100000; ++i)
        csv.write(QString("\"Title %1\",Author %2,Maison %3,%4,\"a memo, %1\"\n")
                      .arg(i)
                      .arg(i % 5000)
                      .arg(i % 200)
                      .arg(1900 + i % 120)
                      .toUtf8());
    csv.close();
    const QByteArray before = fileHash(m_dir.filePath("Media.mdb"));
    QVERIFY(!before.isEmpty());
    // Counted rather than taken as 0, since the other test's books may be in the file.
    const QString books = shell("SELECT COUNT(*) FROM Book");

    keys({"alt+f", "i"});
    QVERIFY(!window("Import").isEmpty());
    type(csv.fileName());
    keys({"Return", "alt+m", "ctrl+a"});
    type("Many");
    keys({"alt+h"});
    // The 100,000 rows keep the check running long enough for its title to be seen; the plain
    // title afterwards means that it has ended.
    QVERIFY2(!window("Import (checking)", 10000).isEmpty(), "the check did not start");
    QVERIFY(!window("Import", 60000).isEmpty());
    keys({"alt+i"});
    QVERIFY2(!window("Import (importing)", 10000).isEmpty(), "the import did not start");
    keys({"Escape"});
    QVERIFY(!window("Import", 60000).isEmpty());
    // Compared only after the plain title is back, when the import is no longer running. The hash
    // also catches a change that leaves the counts equal.
    QCOMPARE(fileHash(m_dir.filePath("Media.mdb")), before);
    QCOMPARE(shell("SELECT COUNT(*) FROM Book"), books);
    QCOMPARE(shell("SELECT COUNT(*) FROM MediaType WHERE MediaType = 'Many'"), QString("0"));
    keys({"Escape"});
}

// No QApplication is needed here; the windows belong to the program started by init().
QTEST_GUILESS_MAIN(ImportWindowTest)
#include "tst_importwindow.moc"
