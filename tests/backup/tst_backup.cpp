/*
 * Runs the backup and restore code against throwaway catalogues and judges it by what is left on
 * disk: the files in the Backups folder, and the catalogue's own bytes, inode and permissions.
 * Tests call the backup functions directly, drive the main window between startProgram() and
 * endProgram(), or start separate programs from Bin. The catalogue open in this process is shared
 * through app::CatalogDb, so tests close it before another process or a raw write touches the
 * file. Messages go to ScriptedPrompts, where answers are queued before the action that asks.
 */
#include "ModalDriver.h"
#include "RepairFixture.h"
#include "ScriptedPrompts.h"
#include "TestCatalog.h"
#include "Tmpfs.h"
#include "WindowControls.h"

#include "app/FrmMain.h"
#include "app/FrmRestore.h"
#include "app/RepairCatalog.h"
#include "app/Startup.h"
#include "backup/Backups.h"
#include "catalog/CatalogCopy.h"
#include "catalog/Database.h"
#include "catalog/Schema.h"
#include "catalog/Upgrades.h"
#include "import/Importer.h"
#include "state/SharedState.h"
#include "toolkit/Form.h"
#include "toolkit/ListBox.h"

#include <QAccessible>
#include <QAction>
#include <QPushButton>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTreeWidget>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Read once, before main() runs. When the variable is unset this is empty and the program paths
// start at the root folder, so the tests that start other programs cannot find them.
const QString Bin = qEnvironmentVariable("KESTROVA_BIN_DIR");

// SHA-256 of the whole file in hex, 64 characters. A file that cannot be opened gives an empty
// array and does not fail the test by itself.
QByteArray hashOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result().toHex();
}

// Leaves out hidden files, so half-written copies, whose names start with a dot, are not counted.
// A missing Backups folder gives an empty list. Sorting by name puts backups of one kind in order
// of age, because the date leads the name.
QStringList backupFiles(const QString& dir)
{
    return QDir(QDir(dir).filePath("Backups")).entryList(QDir::Files, QDir::Name);
}

// Automatic backups have no words after the time, so empty kindWords selects them by the bare
// pattern: "Media 2026-01-05 10-00-00.mdb" matches, while the same name with " by hand" or " (2)"
// before the extension does not. Other kinds are found by their words with a space in front.
QStringList backupFilesOfKind(const QString& dir, const QString& kindWords)
{
    QStringList out;
    for (const QString& n : backupFiles(dir))
        if (kindWords.isEmpty()
                ? QRegularExpression("^Media [-0-9]+ [-0-9]+\\.mdb$").match(n).hasMatch()
                : n.contains(" " + kindWords))
            out << n;
    return out;
}

// Sets a file's modification time to `hours` hours ago.
void ageFile(const QString& path, double hours)
{
    // `hours` may be a fraction: 12.5 becomes 45000000 ms.
    const qint64 ms = QDateTime::currentMSecsSinceEpoch() - qint64(hours * 3600 * 1000);
    const qint64 ns = ms * 1000000;
    // timespec wants whole seconds and the remainder apart: 1500 ms is 1500000000 ns, which splits
    // into 1 s and 500000000 ns.
    const timespec t{ns / 1000000000, ns % 1000000000};
    const timespec times[2] = {t, t};
    // A failure here marks the test as failed but returns only from this helper; the calling test
    // runs on.
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
}

// Tells a file rewritten in place, which keeps its inode, from one replaced by a rename, which
// does not. Gives -1 when the file cannot be read by stat.
qint64 inodeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? qint64(st.st_ino) : -1;
}

// The first of the counts is the one for books; movies and music are not looked at.
int bookCount(const QString& path)
{
    return int(catalog::catalogItemCounts(path, QFileInfo(path).fileName())[0]);
}

// The program's main window as it starts in the test's folder.
app::FrmMain* startProgram()
{
    // A catalogue still open from filling is closed first, then the state left by an earlier start
    // is reset, so each start begins afresh. No path is passed: unwritableBackupFolderIsSaidOnce
    // chooses the catalogue by changing the current folder beforehand.
    closeCatalog();
    app::ResetSharedState();
    app::RegisterAllForms();
    auto* main = qobject_cast<app::FrmMain*>(toolkit::Forms::get("FrmMain"));
    main->showForm();
    return main;
}

void endProgram()
{
    toolkit::Forms::destroyAllQuietly();
    // Objects handed to deleteLater() would otherwise live until an event loop next runs.
    // Delivering those events here means they are gone before the test hashes the catalogue or
    // starts the program again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What a finished command-line run left behind. An exit code of -1 means that it crashed or was
// ended by a signal.
struct Run {
    int exitCode = -1;
    QString out, err;
};
Run backupTool(const QStringList& args)
{
    QProcess p;
    // The arguments go to the program as a list, without a shell, so paths with spaces need no
    // quoting.
    p.start(Bin + "/kestrova-backup", args);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

// Qt Test finds the private slots by itself and runs them in the order declared. A slot whose name
// ends in _data supplies the rows for the slot of the same name, which then runs once per row.
class TestBackup : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each data row. The notice about a failed backup is given once per
    // process, so without this reset the second row of unwritableBackupFolderIsSaidOnce would wait
    // for a message already used up by the first.
    void init() { backup::resetNotices(); }

    void dueAtOpen_data();
    void dueAtOpen();
    void automaticBackupOnOpenInTheBackground();
    void beforeImport();
    void beforeRepair();
    void beforeUpgrade();
    void rotationKeepsTenOfEachKindAndEveryOneByHand();
    void restoreBringsBackADeletedItemAndKeepsThePresentState();
    void restoreOverADamagedCatalogue();
    void restoreFromTheMainWindow();
    void restoreWindowForKeyboardAndScreenReaders();
    void backupWhileAnotherClientWrites();
    void killDuringABackupLeavesEverythingAsItWas();
    void unwritableBackupFolderIsSaidOnce_data();
    void unwritableBackupFolderIsSaidOnce();
    void damagedForeignAndNewerBackupsAreNotUsable();
    void commandLine();
    void commandLineRefusesWhileAnotherProgramWrites();
};

// The rows close in on the age limit from both sides: a changed catalogue is not due with a backup
// 1 hour old but is due with one 25 hours old. Age alone is not enough, as the unchanged row
// shows, and an empty catalogue is not due even without a backup. Rows with a negative age do not
// use changedSince.
void TestBackup::dueAtOpen_data()
{
    QTest::addColumn<bool>("filled");
    QTest::addColumn<double>("backupAgeHours"); // < 0: no backup
    QTest::addColumn<bool>("changedSince");
    QTest::addColumn<bool>("due");
    QTest::addRow("no backup yet") << true << -1.0 << true << true;
    QTest::addRow("a new, empty catalogue") << false << -1.0 << true << false;
    QTest::addRow("changed, backup an hour old") << true << 1.0 << true << false;
    QTest::addRow("unchanged, backup two days old") << true << 48.0 << false << false;
    QTest::addRow("changed, backup two days old") << true << 48.0 << true << true;
    QTest::addRow("changed, backup 25 hours old") << true << 25.0 << true << true;
}

void TestBackup::dueAtOpen()
{
    QFETCH(bool, filled);
    QFETCH(double, backupAgeHours);
    QFETCH(bool, changedSince);
    QFETCH(bool, due);
    TestCatalog c;
    if (filled)
        fillCatalog(c, 3);
    closeCatalog();
    // Only file times are altered here, not contents. For a backup 48 hours old, a changed
    // catalogue gets a time 24 hours ago, later than the backup, and an unchanged one 49 hours
    // ago, earlier than it.
    if (backupAgeHours >= 0) {
        const QString made = backup::makeBackup(c.path(), backup::Kind::ByHand);
        ageFile(made, backupAgeHours);
        ageFile(c.path(), changedSince ? backupAgeHours / 2 : backupAgeHours + 1);
    }
    QCOMPARE(backup::automaticBackupDue(c.path()), due);
}

// The window has to be up first and the backup follows while events are processed, which is why
// the count is polled and not compared at once.
void TestBackup::automaticBackupOnOpenInTheBackground()
{
    TestCatalog c;
    fillCatalog(c, 20);
    ScriptedPrompts prompts;
    const QByteArray before = hashOf(c.path());
    auto* main = startProgram();
    QVERIFY(!main->startupFailed());
    QVERIFY(main->isVisible());
    QTRY_COMPARE(backupFilesOfKind(c.dir(), {}).size(), 1);
    const QString made = QDir(c.dir()).filePath("Backups/" + backupFilesOfKind(c.dir(), {})[0]);
    QCOMPARE(stockShell(made, "PRAGMA integrity_check").trimmed(), QString("ok"));
    QCOMPARE(bookCount(made), 20);
    // The copy must be no more readable to other users than the catalogue it came from.
    QCOMPARE(QFileInfo(made).permissions(), QFileInfo(c.path()).permissions());
    endProgram();
    // Compared after the program has ended, so it covers opening, backing up and closing: none of
    // them may change a byte.
    QCOMPARE(hashOf(c.path()), before);

    // the next start, nothing changed: no second backup
    startProgram();
    // There is nothing to poll for when the point is that no backup appears, so the test gives the
    // background work a fixed time in which it could have made one.
    QTest::qWait(300);
    endProgram();
    QCOMPARE(backupFiles(c.dir()).size(), 1);
    QVERIFY2(prompts.shown().empty(), qPrintable(prompts.messages().join('\n')));
}

void TestBackup::beforeImport()
{
    TestCatalog c;
    fillCatalog(c, 5);
    closeCatalog();
    QFile csv(QDir(c.dir()).filePath("books.csv"));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write("Name,Author\nThe Lair,Émile Zola\nA Second One,Agatha Christie\n");
    csv.close();
    import::ImportOptions options;
    options.dataFile = c.path();
    options.mediaType = "Paperbacks";

    // The dry run goes first, while the folder is still empty: a count of 0 then proves that it
    // made no backup.
    options.dryRun = true;
    import::importFiles(options, {csv.fileName()});
    QCOMPARE(backupFiles(c.dir()).size(), 0);

    options.dryRun = false;
    const import::ImportResult r = import::importFiles(options, {csv.fileName()});
    QVERIFY(r.stored);
    // The backup must hold the state before the import, 5 books, while the catalogue has the two
    // rows of the CSV file as well, 5 + 2 = 7.
    const QStringList made = backupFilesOfKind(c.dir(), "before import");
    QCOMPARE(made.size(), 1);
    QCOMPARE(bookCount(QDir(c.dir()).filePath("Backups/" + made[0])), 5);
    QCOMPARE(bookCount(c.path()), 7);
}

// Each half has its own block, so the first catalogue and its prompts are gone before the second
// set is made.
void TestBackup::beforeRepair()
{
    {
        TestCatalog c;
        fillCatalog(c, 8);
        closeCatalog();
        ScriptedPrompts prompts;
        // The catalogue is sound here, so an ordinary backup can be made, and the repair must
        // finish without a message.
        app::RepairCatalog(c.path());
        QVERIFY2(prompts.shown().empty(), qPrintable(prompts.messages().join('\n')));
        const QStringList made = backupFilesOfKind(c.dir(), "before repair");
        QCOMPARE(made.size(), 1);
        QCOMPARE(bookCount(QDir(c.dir()).filePath("Backups/" + made[0])), 8);
    }
    {
        // a damaged catalogue: repair keeps the damaged file itself, and says only that
        TestCatalog c;
        prepareForRepair(c, 300, true);
        ScriptedPrompts prompts;
        app::RepairCatalog(c.path());
        QCOMPARE(prompts.shown().size(), size_t(1));
        QVERIFY(prompts.messages()[0].contains("was damaged"));
        QVERIFY(backupFilesOfKind(c.dir(), "before repair").isEmpty());
    }
}

// A file of an earlier format is kept as it was before opening brings it forward, and the
// copy counts as a backup of its own format; a backup with a trigger is not restored.
void TestBackup::beforeUpgrade()
{
    TestCatalog c;
    fillCatalog(c, 6);
    closeCatalog();
    // Only the version stamp is set back; the tables and rows stay. That is enough for the next
    // open to treat the file as one of an earlier format.
    stockShell(c.path(), "PRAGMA user_version = 0");
    backup::backUpBeforeUpgrades();
    // The hook is global to the process. The guard takes it out even when a check below returns
    // early, so later tests do not make upgrade backups by surprise.
    const auto noHook = qScopeGuard([] { catalog::setBeforeUpgrade({}); });

    app::CatalogDb = catalog::Database::open(c.path());
    closeCatalog();
    const QStringList made = backupFilesOfKind(c.dir(), "before upgrade");
    QCOMPARE(made.size(), 1);
    const QString kept = QDir(c.dir()).filePath("Backups/" + made[0]);
    // The copy still carries stamp 0 while the catalogue has moved to the present one, which shows
    // that the copy was taken before the upgrade and not after it.
    QCOMPARE(stockShell(kept, "PRAGMA user_version").trimmed(), QString("0"));
    QCOMPARE(stockShell(c.path(), "PRAGMA user_version").trimmed(),
             QString::number(catalog::CatalogSchemaVersion));
    QCOMPARE(bookCount(kept), 6);
    QVERIFY(backup::listBackups(c.path()).at(0).usable);

    // opened again, nothing to upgrade: no second copy
    app::CatalogDb = catalog::Database::open(c.path());
    closeCatalog();
    QCOMPARE(backupFilesOfKind(c.dir(), "before upgrade").size(), 1);

    // someone's trigger in a backup, of this format or of the earlier one: never restored
    const QByteArray before = hashOf(c.path());
    for (const QString& version : {QString::number(catalog::CatalogSchemaVersion), QString("0")}) {
        // The version ends the file name, so the two traps do not collide: version 0 gives "Media
        // 2026-01-05 10-00-00.mdb".
        const QString trap = QDir(c.dir()).filePath("Backups/Media 2026-01-05 10-00-0" +
                                                    version + ".mdb");
        QVERIFY(QFile::copy(kept, trap));
        // `kept` has stamp 0, so the stamp is set for each trap in turn. The trigger would empty
        // Book at the first book added after a restore.
        stockShell(trap, "PRAGMA user_version = " + version +
                             "; CREATE TRIGGER wipe AFTER INSERT ON Book BEGIN "
                             "DELETE FROM Book; END;");
        // Stays empty if the restore does not throw, and the check for the trigger's name then
        // fails.
        QString refusal;
        try {
            backup::restoreBackup(c.path(), trap);
        } catch (const catalog::EngineError& e) {
            refusal = e.text();
        }
        QVERIFY2(refusal.contains("wipe"), qPrintable(refusal));
        QCOMPARE(hashOf(c.path()), before);
    }
}

void TestBackup::rotationKeepsTenOfEachKindAndEveryOneByHand()
{
    TestCatalog c;
    fillCatalog(c, 2);
    closeCatalog();
    // Serves both as the content of the older backups placed below and as one more backup by hand,
    // which the rotation has to leave alone.
    const QString first = backup::makeBackup(c.path(), backup::Kind::ByHand);
    const QDir folder(QDir(c.dir()).filePath("Backups"));
    // older backups under the names the program gives them: 14 automatic, 2 before import,
    // 3 by hand, from 30 days ago on
    const QDateTime start = QDateTime::currentDateTime().addDays(-30);
    // The age of a placed backup is in its name: day 0 is 30 days ago and day 13 is 17 days ago.
    auto place = [&](int day, const QString& suffix) {
        const QString name =
            QString("Media %1%2.mdb")
                .arg(start.addDays(day).toString("yyyy-MM-dd HH-mm-ss"), suffix);
        // QVERIFY cannot be used in a lambda that returns a value, since it leaves with a bare
        // return; a failed copy ends the whole run instead.
        if (!QFile::copy(first, folder.filePath(name)))
            qFatal("cannot copy a backup");
        return name;
    };
    QStringList automatic;
    for (int d = 0; d < 14; ++d)
        automatic << place(d, "");
    place(1, " before import");
    place(2, " before import");
    for (int d = 0; d < 3; ++d)
        place(d, " by hand");
    // two of the same second
    automatic << place(20, " (2)");

    const QString made = backup::makeBackup(c.path(), backup::Kind::Automatic);
    // The pattern for automatic backups does not match a name ending in " (2)", so those are
    // gathered separately and added.
    const QStringList left = backupFilesOfKind(c.dir(), {}) + [&] {
        QStringList numbered;
        for (const QString& n : backupFiles(c.dir()))
            if (n.endsWith(" (2).mdb"))
                numbered << n;
        return numbered;
    }();
    // 14 + 1 placed automatic backups and the new one make 16. The 10 left are the new one, day 20
    // and the 8 days from 6 to 13; days 0 to 5 are removed.
    QCOMPARE(left.size(), backup::KeptPerKind);
    QVERIFY(left.contains(QFileInfo(made).fileName()));
    // the newest nine older ones stay: the one of day 20 and days 13 down to 6
    QVERIFY(left.contains(automatic.last()));
    for (int d = 6; d < 14; ++d)
        QVERIFY2(left.contains(automatic[d]), qPrintable(automatic[d]));
    // The 3 placed and `first`. An automatic backup thins out its own kind only, so these and the
    // 2 from before an import stay.
    QCOMPARE(backupFilesOfKind(c.dir(), "by hand").size(), 4);
    QCOMPARE(backupFilesOfKind(c.dir(), "before import").size(), 2);
}

void TestBackup::restoreBringsBackADeletedItemAndKeepsThePresentState()
{
    TestCatalog c;
    fillCatalog(c, 4);
    // The fifth book. Its BookID is kept so that the very same row can be deleted and later looked
    // for after the restore.
    const int lost = c.insert("Book", {{"MediaID", c.scalar("SELECT MIN(MediaID) FROM MediaType")},
                                       {"Name", "Deleted By Mistake"}});
    closeCatalog();
    ::chmod(QFile::encodeName(c.path()).constData(), 0640);
    const QString kept = backup::makeBackup(c.path(), backup::Kind::ByHand);
    QCOMPARE(QFileInfo(kept).permissions(), QFileInfo(c.path()).permissions());

    app::OpenCatalog();
    auto rs = app::CatalogDb->openRecordset("Book");
    rs.setIndex("Primary");
    rs.moveFirst();
    while (!rs.eof() && rs.field("BookID").toInt() != lost)
        rs.moveNext();
    // If the walk ran off the end there would be no current row to remove.
    QVERIFY(!rs.eof());
    rs.remove();
    rs.close();
    QCOMPARE(c.count("Book"), 4);
    closeCatalog();
    const qint64 inode = inodeOf(c.path());
    const QByteArray deletedState = hashOf(c.path());

    // Returns the path of a copy of the state being replaced, so the restore can itself be undone:
    // that copy has the 4 books left after the deletion.
    const QString before = backup::restoreBackup(c.path(), kept);
    // The restore writes into the existing file and does not put a new one in its place, so the
    // inode stays the same.
    QCOMPARE(inodeOf(c.path()), inode);
    QCOMPARE(QFileInfo(c.path()).permissions(), QFileInfo(kept).permissions());
    QVERIFY(QFileInfo(before).fileName().contains("before restore"));
    QCOMPARE(bookCount(before), 4);
    // An unreadable file has an empty hash, which would also differ from deletedState; this check
    // keeps the next one meaningful.
    QCOMPARE(hashOf(c.path()).isEmpty(), false);
    QVERIFY(hashOf(c.path()) != deletedState);
    app::OpenCatalog();
    QCOMPARE(c.count("Book"), 5);
    QCOMPARE(c.scalar(QString("SELECT Name FROM Book WHERE BookID = %1").arg(lost)).toString(),
             QString("Deleted By Mistake"));
    closeCatalog();
    QCOMPARE(stockShell(c.path(), "PRAGMA integrity_check").trimmed(), QString("ok"));
}

void TestBackup::restoreOverADamagedCatalogue()
{
    TestCatalog c;
    fillCatalog(c, 300);
    closeCatalog();
    const QString good = backup::makeBackup(c.path(), backup::Kind::ByHand);
    app::OpenCatalog();
    // The page list is read through the open catalogue, while the damage is written to the file
    // directly, so the catalogue is closed in between. 300 books are enough for Book to have a
    // second leaf page, which at(1) needs.
    const QList<int> leaves = pagesOf("Book", "leaf");
    closeCatalog();
    damagePage(c.path(), leaves.at(1));
    const qint64 inode = inodeOf(c.path());

    // what the user had is kept as it was, damage and all
    const QString kept = backup::restoreBackup(c.path(), good);
    QCOMPARE(inodeOf(c.path()), inode);
    QCOMPARE(stockShell(c.path(), "PRAGMA integrity_check").trimmed(), QString("ok"));
    QCOMPARE(bookCount(c.path()), 300);
    QVERIFY(QFileInfo::exists(kept));
    // The kept copy has to fail the check: if it passed, it would not be what the user had before
    // the restore.
    QVERIFY_THROWS_EXCEPTION(catalog::EngineError,
                             catalog::checkCatalogCopy(kept, QFileInfo(kept).fileName()));
}

void TestBackup::restoreFromTheMainWindow()
{
    TestCatalog c;
    fillCatalog(c, 3);
    ScriptedPrompts prompts;
    ModalDriver modals;
    auto* main = startProgram();
    // Waits for the automatic backup made at the start. It is the older of the two entries that
    // the restore window has to show.
    QTRY_COMPARE(backupFiles(c.dir()).size(), 1);
    QCOMPARE(main->lstMedia()->listCount(), 4);

    // The answer is queued first because trigger() does not return until the message has been
    // answered.
    prompts.answerMessage(toolkit::AnswerOk);
    main->findChild<QAction*>("mnuBackUpNow")->trigger();
    QCOMPARE(backupFilesOfKind(c.dir(), "by hand").size(), 1);
    QVERIFY(prompts.messages().last().contains("was backed up as \"Backups/Media "));

    // a media type made after the backups, then restored away
    c.addMediaType("Made Later", app::BookTypeId);
    main->showForm();
    QCOMPARE(main->lstMedia()->listCount(), 5);

    QString listed;
    // The dialog runs its own event loop inside trigger(), so the steps to take in it are
    // registered beforehand and carried out while trigger() is still waiting.
    modals.expect("frmRestore", [&](QWidget* dialog) {
        auto* list = dialog->findChild<QTreeWidget*>("lstBackups");
        QCOMPARE(list->topLevelItemCount(), 2);
        // The newest backup is on top and already selected. Columns 1 and 2 are its kind and its
        // count of books, compared below as "by hand|3".
        listed = list->currentItem()->text(1) + "|" + list->currentItem()->text(2);
        // Down to the older, automatic one; Enter restores it
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    });
    // Yes to the question whether to restore, then OK to the message that it is done.
    prompts.answerMessage(toolkit::AnswerYes);
    prompts.answerMessage(toolkit::AnswerOk);
    main->findChild<QAction*>("mnuRestore")->trigger();
    QVERIFY(modals.allHandled());
    QCOMPARE(listed, QString("by hand|3"));
    QVERIFY(prompts.scriptUsedUp());
    QVERIFY2(prompts.messages().last().contains("was restored from the backup of"),
             qPrintable(prompts.messages().join('\n')));
    // The open window has to show the restored state without a restart: the type added after the
    // backups is gone, so 5 entries are 4 again.
    QCOMPARE(main->lstMedia()->listCount(), 4);
    QCOMPARE(backupFilesOfKind(c.dir(), "before restore").size(), 1);
    // Nothing but the catalogue may lie beside the Backups folder: no temporary copy and no
    // journal.
    QCOMPARE(QDir(c.dir()).entryList(QDir::Files), QStringList{"Media.mdb"});
    endProgram();
}

void TestBackup::restoreWindowForKeyboardAndScreenReaders()
{
    TestCatalog c;
    fillCatalog(c, 2);
    closeCatalog();
    backup::makeBackup(c.path(), backup::Kind::ByHand);
    // The early date in the name puts this file below the real backup, so the usable one is row 0
    // and the damaged one row 1.
    QFile junk(QDir(c.dir()).filePath("Backups/Media 2001-01-01 00-00-00.mdb"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a catalogue");
    junk.close();
    ScriptedPrompts prompts;

    app::FrmRestore dialog(c.path());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTreeWidget* list = dialog.lstBackups();
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->currentItem(), list->topLevelItem(0));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list);
    QVERIFY(a);
    QCOMPARE(a->text(QAccessible::Name), QString("Backups"));
    QVERIFY(a->tableInterface());
    QCOMPARE(a->tableInterface()->columnCount(), 5);
    QCOMPARE(a->tableInterface()->rowCount(), 2);
    // the row a screen reader reads for the damaged file says why it cannot be chosen
    QVERIFY(list->topLevelItem(1)->text(1).startsWith("not usable"));
    QVERIFY(!(list->topLevelItem(1)->flags() & Qt::ItemIsEnabled));
    // The only row below is disabled, so the selection stays where it is and the keyboard cannot
    // reach a backup that is not usable.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentItem(), list->topLevelItem(0));

    auto* restore = dialog.findChild<QPushButton*>("cmdRestore");
    auto* cancel = dialog.findChild<QPushButton*>("cmdCancel");
    QVERIFY(restore->isEnabled() && restore->isDefault());
    QCOMPARE(QAccessible::queryAccessibleInterface(restore)->text(QAccessible::Name),
             QString("Restore"));
    // Tab has to go round in a circle: list, Restore, Cancel and back to the list.
    QTest::keyClick(list, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), restore);
    QTest::keyClick(restore, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), cancel);
    // back to the list; Enter there asks, No keeps the window and chooses nothing; Esc closes
    QTest::keyClick(cancel, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list);
    prompts.answerMessage(toolkit::AnswerNo);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(prompts.shown().size(), size_t(1));
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.chosenPath().isEmpty());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(prompts.scriptUsedUp());
}

void TestBackup::backupWhileAnotherClientWrites()
{
    TestCatalog c;
    fillCatalog(c, 50);
    closeCatalog();
    QProcess writer;
    writer.start(Bin + "/backup_writer", {c.path()});
    QVERIFY(writer.waitForStarted());
    // Takes the lines that have arrived and gives the last number, or 0 when none is waiting.
    // Callers therefore take the larger of this and the number they already had.
    auto committed = [&] {
        qint64 last = 0;
        while (writer.canReadLine())
            last = writer.readLine().trimmed().toLongLong();
        return last;
    };
    qint64 last = 0;
    // Waits for 30 commits so that the backups below are made while the writer is well under way.
    while (last < 30) {
        QVERIFY(writer.waitForReadyRead(10000));
        last = std::max(last, committed());
    }
    last = std::max(last, committed());
    QStringList made;
    for (int i = 0; i < 5; ++i) {
        // The writer prints a number only after its commit, so this row and those before it are in
        // the catalogue before the backup starts. More may be committed by the time it ends, so it
        // is a lower bound.
        const qint64 before = std::max(last, committed());
        QString path;
        try {
            path = backup::makeBackup(c.path(), backup::Kind::ByHand);
        } catch (const catalog::EngineError& e) {
            QFAIL(qPrintable(e.text()));
        }
        made << path;
        // "Writer " is 7 characters, so substr from 8 takes the number: "Writer 12" gives 12. Rows
        // are numbered from 1 without repeats, so a count equal to the highest number means that
        // none is missing. COALESCE turns the null of an empty result into 0.
        const QStringList values =
            stockShell(path, "SELECT count(*), COALESCE(max(CAST(substr(MediaType, 8) AS "
                             "INTEGER)), 0) FROM MediaType WHERE MediaType LIKE 'Writer %'")
                .trimmed()
                .split('|');
        QCOMPARE(values.size(), 2);
        // every row committed before the backup, and no gap among them
        QVERIFY2(values[1].toLongLong() >= before, qPrintable(values.join('|')));
        QCOMPARE(values[0], values[1]);
        QCOMPARE(stockShell(path, "PRAGMA integrity_check").trimmed(), QString("ok"));
        QTest::qWait(30);
        last = before;
    }
    // The writer loops without end and has to be stopped from outside.
    writer.kill();
    writer.waitForFinished();
    QVERIFY(committed() >= 0);
}

void TestBackup::killDuringABackupLeavesEverythingAsItWas()
{
    TestCatalog c;
    {
        // One transaction around all the inserts saves a commit for each of the 20000 books. The
        // size makes a backup last long enough to be interrupted.
        catalog::Transaction transaction(*app::CatalogDb);
        fillCatalog(c, 20000);
        transaction.commit();
    }
    closeCatalog();
    const QString older = backup::makeBackup(c.path(), backup::Kind::ByHand);
    const QByteArray catalogue = hashOf(c.path()), olderBytes = hashOf(older);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(backupTool({"--data", c.path()}).exitCode == 0);
    // The time of one undisturbed backup sets the scale for the kills. At least 10 ms, so that the
    // delays do not all come out as 0.
    const qint64 full = std::max<qint64>(clock.elapsed(), 10);
    int partials = 0;
    for (int i = 0; i < 8; ++i) {
        const int before = int(backupFiles(c.dir()).size());
        QProcess p;
        p.start(Bin + "/kestrova-backup", {"--data", c.path()});
        QVERIFY(p.waitForStarted());
        // its number now: once the backup has ended QProcess says 0, and kill(0) would end
        // every process of the test's group, the test runner with it
        const pid_t pid = pid_t(p.processId());
        QVERIFY(pid > 0);
        // Spreads the kills over the length of a backup: with 80 ms for a full one they come after
        // 0, 10, 20 and so on up to 70 ms.
        QTest::qWait(int(full * i / 8));
        if (p.state() == QProcess::Running)
            ::kill(pid, SIGKILL);
        p.waitForFinished();
        QCOMPARE(hashOf(c.path()), catalogue);
        QCOMPARE(hashOf(older), olderBytes);
        const std::vector<backup::Entry> listed = backup::listBackups(c.path());
        // A killed backup is either complete or not listed at all. Backups made by the tool are of
        // the kind by hand, which is not thinned out, so the number never falls.
        QVERIFY(int(listed.size()) == before || int(listed.size()) == before + 1);
        for (const backup::Entry& e : listed) {
            QVERIFY2(e.usable, qPrintable(e.fileName + ": " + e.problem));
            catalog::checkCatalogCopy(e.path, e.fileName);
        }
        // Adds up what lies there after each kill, so a leftover that survives a round is counted
        // again. The sum depends on timing and is only printed, not checked.
        partials += int(QDir(QDir(c.dir()).filePath("Backups"))
                            .entryList({".*partial*"}, QDir::Files | QDir::Hidden)
                            .size());
    }
    qInfo("half-written copies left by the kills: %d", partials);
    // The next backup that completes also clears away what the interrupted ones left. QDir::Hidden
    // is needed below, or the dot names would be missed and the check would pass regardless.
    backup::makeBackup(c.path(), backup::Kind::ByHand);
    QVERIFY(QDir(QDir(c.dir()).filePath("Backups"))
                .entryList({".*partial*"}, QDir::Files | QDir::Hidden)
                .isEmpty());
}

void TestBackup::unwritableBackupFolderIsSaidOnce_data()
{
    QTest::addColumn<bool>("full");
    QTest::addRow("read-only Backups") << false;
    QTest::addRow("full disk") << true;
}

void TestBackup::unwritableBackupFolderIsSaidOnce()
{
    QFETCH(bool, full);
    // Both rows need a mount. For the read-only row, taking away write permission would not do,
    // because root may write regardless of it.
    if (::geteuid() != 0)
        QSKIP("mounting a tmpfs needs root");
    QTemporaryDir place;
    const QString work = place.filePath("work");
    QDir().mkpath(work);
    // Declared after `place` and so destroyed before it: the mount must be gone before the folder
    // under it is removed.
    std::unique_ptr<Tmpfs> disk;
    QString catalogPath;
    {
        TestCatalog c;
        fillCatalog(c, 400);
        closeCatalog();
        const qint64 size = QFileInfo(c.path()).size();
        // With a catalogue of 400 kB the disk gets 600 kB, which leaves at most 200 kB for a copy
        // that needs 400.
        if (full) {
            // the catalogue fits on the disk, a copy of it does not
            disk = std::make_unique<Tmpfs>(work, QString("size=%1").arg(size + size / 2));
            if (!disk->ok())
                QSKIP(qPrintable("mounting a tmpfs was refused here (" + disk->error() + ")"));
            QVERIFY(QFile::copy(c.path(), QDir(work).filePath("Media.mdb")));
        } else {
            QVERIFY(QFile::copy(c.path(), QDir(work).filePath("Media.mdb")));
            // The folder has to exist before something can be mounted on it, and the mount has to
            // be writable first: remount then makes it read-only.
            QDir(work).mkdir("Backups");
            disk = std::make_unique<Tmpfs>(QDir(work).filePath("Backups"), "size=1m");
            if (!disk->ok())
                QSKIP(qPrintable("mounting a tmpfs was refused here (" + disk->error() + ")"));
            QVERIFY(disk->remount("ro,size=1m"));
        }
    }
    const QString previous = QDir::currentPath();
    // The program looks for its catalogue from the current folder, so it opens the one in `work`
    // and not the one TestCatalog made.
    QDir::setCurrent(work);
    catalogPath = QDir(work).filePath("Media.mdb");
    const QByteArray before = hashOf(catalogPath);
    {
        ScriptedPrompts prompts;
        // Exactly one answer is queued, for the one message expected.
        prompts.answerMessage(toolkit::AnswerOk);
        auto* main = startProgram();
        QVERIFY(!main->startupFailed());
        QTRY_COMPARE(prompts.shown().size(), size_t(1));
        const QString text = prompts.messages()[0];
        QVERIFY2(text.contains(full ? "the disk is full" : "read-only"), qPrintable(text));
        QVERIFY(text.contains("once"));
        QCOMPARE(hashOf(catalogPath), before);
        // the backup before an import or a repair fails the same way and says nothing more
        QVERIFY(backup::backupBefore(catalogPath, backup::Kind::BeforeImport).isEmpty());
        QVERIFY(backup::backupBefore(catalogPath, backup::Kind::BeforeRepair).isEmpty());
        QCOMPARE(prompts.shown().size(), size_t(1));
        // and the program goes on
        QVERIFY(main->isVisible());
        QCOMPARE(main->lstMedia()->listCount(), 4);
        endProgram();
    }
    QCOMPARE(hashOf(catalogPath), before);
    QVERIFY(backupFiles(work).isEmpty());
    // Leaves `work` before its folder is removed, and gives the tests that follow the folder they
    // expect.
    QDir::setCurrent(previous);
}

void TestBackup::damagedForeignAndNewerBackupsAreNotUsable()
{
    TestCatalog c;
    fillCatalog(c, 300);
    closeCatalog();
    const QString good = backup::makeBackup(c.path(), backup::Kind::ByHand);
    const QDir folder(QDir(c.dir()).filePath("Backups"));
    // another program's database, bytes that are no database, a damaged copy, a newer one
    const QString foreign = folder.filePath("Notes.mdb");
    // A sound SQLite database, but without the tables of a catalogue: it has to be refused for
    // what it holds and not for damage.
    stockShell(foreign, "CREATE TABLE t (x); INSERT INTO t VALUES (1);");
    QFile junk(folder.filePath("Media 2026-01-01 10-00-00.mdb"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'j'));
    junk.close();
    const QString damaged = folder.filePath("Media 2026-01-02 10-00-00.mdb");
    QVERIFY(QFile::copy(good, damaged));
    // pagesOf() works on the catalogue in app::CatalogDb, so the copy is opened there for a moment
    // and closed again before its page is overwritten.
    app::CatalogDb = catalog::Database::open(damaged);
    const QList<int> leaves = pagesOf("Book", "leaf");
    closeCatalog();
    damagePage(damaged, leaves.at(1));
    const QString newer = folder.filePath("Media 2026-01-03 10-00-00.mdb");
    QVERIFY(QFile::copy(good, newer));
    stockShell(newer, "PRAGMA user_version = 99");

    // The sentence that opening a newer file gives. The list and the restore must say exactly the
    // same, so the user reads one explanation wherever the file turns up.
    QString newerSentence;
    try {
        catalog::Database::open(newer);
    } catch (const catalog::EngineError& e) {
        newerSentence = e.text();
    }
    QVERIFY(!newerSentence.isEmpty());

    QHash<QString, backup::Entry> byName;
    for (const backup::Entry& e : backup::listBackups(c.path()))
        byName.insert(e.fileName, e);
    // The good backup and the four files placed here: unusable ones are listed with their problem,
    // not left out.
    QCOMPARE(byName.size(), 5);
    QVERIFY(byName[QFileInfo(good).fileName()].usable);
    QVERIFY(!byName["Notes.mdb"].usable);
    QVERIFY(byName["Notes.mdb"].problem.contains("another program"));
    QVERIFY(!byName[junk.fileName().section('/', -1)].usable);
    QVERIFY(!byName["Media 2026-01-03 10-00-00.mdb"].usable);
    QCOMPARE(byName["Media 2026-01-03 10-00-00.mdb"].problem, newerSentence);

    const QByteArray before = hashOf(c.path());
    for (const QString& bad : {foreign, junk.fileName(), damaged, newer}) {
        QString refusal;
        try {
            backup::restoreBackup(c.path(), bad);
        } catch (const catalog::EngineError& e) {
            refusal = e.text();
        }
        QVERIFY2(!refusal.isEmpty(), qPrintable(bad));
        if (bad == newer)
            QCOMPARE(refusal, newerSentence);
        if (bad == damaged)
            QVERIFY2(refusal.contains("damaged"), qPrintable(refusal));
        QCOMPARE(hashOf(c.path()), before);
    }
    // Each refusal came before anything was changed, so not even the copy of the present state was
    // made.
    QVERIFY(backupFilesOfKind(c.dir(), "before restore").isEmpty());
}

void TestBackup::commandLine()
{
    TestCatalog c;
    fillCatalog(c, 6);
    closeCatalog();
    const Run made = backupTool({"--data", c.path()});
    QCOMPARE(made.exitCode, 0);
    // On success the tool prints the path of the new backup and nothing else, so a script can use
    // its output as it stands.
    const QString path = made.out.trimmed();
    QVERIFY2(QFileInfo(path).fileName().contains(" by hand.mdb"), qPrintable(path));
    QVERIFY(QFileInfo::exists(path));

    const Run list = backupTool({"--data", c.path(), "--list"});
    QCOMPARE(list.exitCode, 0);
    // One line for each backup with tabs between the cells, and there is one backup: 4 cells in
    // all. The first is the full path, in the form that --restore takes.
    const QStringList cells = list.out.trimmed().split('\t');
    QCOMPARE(cells.size(), 4);
    QCOMPARE(cells[0], path);
    QCOMPARE(cells[2], QString("by hand"));
    QCOMPARE(cells[3], QString("Book 6, Movie 3, Music 5"));

    const Run restored = backupTool({"--data", c.path(), "--restore", path});
    QCOMPARE(restored.exitCode, 0);
    QVERIFY(restored.out.contains("before restore"));

    const QStringList bad[] = {{"--data", c.dir() + "/Missing.mdb"},
                               {"--data", c.path(), "--restore", c.dir() + "/none.mdb"},
                               {"--bogus"}};
    // A missing catalogue, a missing backup and an unknown option all fail alike: exit code 1, a
    // single line on the error output with the program's name in front, and nothing on standard
    // output.
    for (const QStringList& args : bad) {
        const Run r = backupTool(args);
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err.count('\n'), 1);
        QVERIFY(r.err.startsWith("kestrova-backup: "));
        QVERIFY(r.out.isEmpty());
    }
}

void TestBackup::commandLineRefusesWhileAnotherProgramWrites()
{
    TestCatalog c;
    fillCatalog(c, 6);
    closeCatalog();
    const QString path = backup::makeBackup(c.path(), backup::Kind::ByHand);
    SqliteShell shell(c.path());
    QVERIFY(shell.ok());
    // BEGIN IMMEDIATE takes the write lock at once, and without a COMMIT the other program goes on
    // holding it while the tool runs.
    shell.run("BEGIN IMMEDIATE; INSERT INTO Format (Format) VALUES ('Reel');");
    const QByteArray before = hashOf(c.path());
    const Run r = backupTool({"--data", c.path(), "--restore", path});
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err.count('\n'), 1);
    QVERIFY2(r.err.contains("another program holds its write lock"), qPrintable(r.err));
    // Compared before the COMMIT below, which changes the file itself.
    QCOMPARE(hashOf(c.path()), before);
    shell.run("COMMIT;");
    QVERIFY(backupFilesOfKind(c.dir(), "before restore").isEmpty());
}

// Supplies main() with an application object, which the windows need. The moc output is included
// after it because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestBackup)
#include "tst_backup.moc"
