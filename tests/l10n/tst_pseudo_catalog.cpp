// Under the pseudo-language, every sentence the storage layer hands to a user goes through the
// translation: the refusals of opening a file (someone's trigger, a newer format, another
// program's database), read-only and full disks, a lock that does not end, repair's refusals,
// the engine's checks with its words for each field, the refusals of typed values, backups and
// the kestrova-backup tool's help and messages in a child process. A sentence is whole when,
// once the data it names is taken out (file names, the schema's names, values), no word of it
// is left unmarked: the pseudo-language gives every vowel of a source text an accent.

#include "PseudoWalk.h"
#include "RepairFixture.h"
#include "TestCatalog.h"
#include "Tmpfs.h"

#include "backup/Backups.h"
#include "catalog/Database.h"
#include "catalog/EngineError.h"
#include "catalog/Repair.h"
#include "catalog/Schema.h"
#include "catalog/SchemaCheck.h"
#include "values/FieldText.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <sqlite3.h>
#include <unistd.h>

namespace {

// The schema's names and the data a message may name.
QStringList schemaNames()
{
    // Names are read from the schema, so a table or field added there counts as data in these
    // checks without a change here.
    QStringList names;
    for (const catalog::TableDef& t : catalog::catalogSchema()) {
        names << t.name;
        for (const catalog::FieldDef& f : t.fields)
            names << f.name;
    }
    return names;
}

// This is a macro because QVERIFY2 returns from the function it stands in, so a failure ends the
// test itself and names its line. The text is evaluated once, into checked_, since callers pass
// expressions that run the failing operation. An empty text fails: engineText gives one when
// nothing was refused. A list with several names must be written QStringList({...}), as commas
// inside bare braces would split the macro's arguments. The do/while lets it stand in an if/else
// without braces.
#define VERIFY_TRANSLATED(text, data)                                                           \
    do {                                                                                        \
        const QString checked_ = (text);                                                        \
        const QStringList plain_ = pseudo::plainWords(checked_, (data));                                \
        QVERIFY2(!checked_.isEmpty() && pseudo::isMarked(checked_) && plain_.isEmpty(),         \
                 qPrintable("not translated (" + plain_.join(", ") + "): " + checked_));        \
    } while (false)

// Runs fn and gives back the words of the EngineError it ends with, or an empty string when it
// ends normally. An exception of another type is not caught and reaches Qt Test.
QString engineText(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const catalog::EngineError& e) {
        return e.text();
    }
    return {};
}

// A fresh catalogue with one book, closed, in a folder of its own.
struct BookCatalog {
    // The member comes first, so the catalogue file exists before the constructor's body fills it,
    // and its folder lasts as long as this struct. Tests that need the folder itself reach it
    // through c.dir().
    TestCatalog c;
    BookCatalog()
    {
        const int media = c.addMediaType("Paperbacks", app::BookTypeId);
        c.insert("Book", {{"Name", "Dune"}, {"MediaID", media}});
        // The shared connection is closed and dropped so that this process holds nothing open on
        // the file. The tests then delete it, overwrite it, lock it or change it from outside by
        // its path.
        app::CatalogDb->close();
        app::CatalogDb.reset();
    }
    QString path() const { return c.path(); }
};

// What one run of the child gave. The code -1 stands for no normal end and is in no row of
// backupTool_data, so such a run fails the comparison.
struct ToolRun {
    int code = -1;
    QString out, err;
};

ToolRun runBackupTool(const QStringList& args, const QString& dir)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child is a process of its own and does not share the language installed here, so it is
    // pointed to the same translation file through its environment.
    env.insert("KESTROVA_TRANSLATION_FILE", pseudo::qmPath());
    p.setProcessEnvironment(env);
    // Rows give relative names, such as "Backups/Media kept.mdb", and most name no catalogue, so
    // the child starts in the catalogue's own folder.
    p.setWorkingDirectory(dir);
    p.start(qEnvironmentVariable("KESTROVA_BIN_DIR") + "/kestrova-backup", args);
    if (!p.waitForFinished(60000)) {
        // The second wait lets the killed child end before its status and output are read. It then
        // counts as crashed, and the code becomes -1.
        p.kill();
        p.waitForFinished();
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

// Qt Test runs initTestCase first, then each slot once for every row of its _data partner. Every
// test makes its own catalogue, so they share only the installed language and do not depend on
// each other's order.
class TestPseudoCatalog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void openingRefusals_data();
    void openingRefusals();
    void foreignPartsInWords();
    void readOnlyDisk();
    void fullDisk();
    void lockThatDoesNotEnd();
    void damagedFile();
    void repairLeftover();
    void engineChecks_data();
    void engineChecks();
    void typedValues_data();
    void typedValues();
    void yesAndNoOfEveryLanguage_data();
    void yesAndNoOfEveryLanguage();
    void backups();
    void backupTool_data();
    void backupTool();
};

void TestPseudoCatalog::initTestCase()
{
    // Installed once for the whole class: no other function here installs or resets a language.
    pseudo::install();
    // the walk's own check: an English sentence is caught, its pseudo form is not
    QVERIFY(!pseudo::plainWords("The catalogue is closed.", {}).isEmpty());
    // Context and source text must match an entry of the translation file letter by letter.
    // Otherwise translate() hands the English back and the check fails here, before a later test
    // can give a misleading result.
    QVERIFY(pseudo::plainWords(QCoreApplication::translate("catalog::Database",
                                                   "The catalogue is closed."),
                       {})
                .isEmpty());
}

// The ways to spoil a good catalogue. openingRefusals turns each value into a state of the file.
enum class Opening { Missing, Folder, Empty, NotADatabase, OtherProgram, Newer, Trigger, View };

void TestPseudoCatalog::openingRefusals_data()
{
    QTest::addColumn<Opening>("opening");
    QTest::addRow("missing") << Opening::Missing;
    QTest::addRow("a folder") << Opening::Folder;
    QTest::addRow("empty") << Opening::Empty;
    QTest::addRow("not a database") << Opening::NotADatabase;
    QTest::addRow("another program's database") << Opening::OtherProgram;
    QTest::addRow("a newer format") << Opening::Newer;
    QTest::addRow("someone's trigger") << Opening::Trigger;
    QTest::addRow("someone's view") << Opening::View;
}

void TestPseudoCatalog::openingRefusals()
{
    QFETCH(Opening, opening);
    // Each case starts from a catalogue that is in order and changes one thing, so the refusal can
    // only come from that change.
    BookCatalog c;
    const QString path = c.path();
    switch (opening) {
    case Opening::Missing:
        QVERIFY(QFile::remove(path));
        break;
    case Opening::Folder:
        // The file has to go first, because a folder cannot be made under a name that is taken.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
        break;
    // Both cases truncate the file. Empty leaves it at 0 bytes, NotADatabase then fills it with
    // 4096 letters x. The braces end the QFile's life before the break, so the bytes are on disk
    // when the catalogue is opened below.
    case Opening::Empty:
    case Opening::NotADatabase: {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (opening == Opening::NotADatabase)
            f.write(QByteArray(4096, 'x'));
        break;
    }
    // SQLite keeps application_id and user_version in the file's header, so these two cases change
    // no table: the tables are still those of a good catalogue and only the header differs.
    case Opening::OtherProgram:
        stockShell(path, "PRAGMA application_id = 7;");
        break;
    case Opening::Newer:
        stockShell(path, "PRAGMA user_version = 999;");
        break;
    case Opening::Trigger:
        stockShell(path, "CREATE TRIGGER wipe AFTER UPDATE ON Book BEGIN DELETE FROM Author; END;");
        break;
    case Opening::View:
        stockShell(path, "CREATE VIEW peek AS SELECT * FROM Book;");
        break;
    }
    // All eight cases end in the same call. If one of them opened without complaint, text would be
    // empty and the macro would fail.
    const QString text = engineText([&] { catalog::Database::open(path); });
    VERIFY_TRANSLATED(text, QStringList({"Media.mdb", "wipe", "peek"}) + schemaNames());
}

void TestPseudoCatalog::foreignPartsInWords()
{
    BookCatalog c;
    // One part of each sort, a trigger, a view, an index and a table, which is where the counts of
    // 4 below come from. Another part added here needs its name in the list below and both counts
    // raised.
    stockShell(c.path(), "CREATE TRIGGER wipe AFTER UPDATE ON Book BEGIN DELETE FROM Author; END;"
                         "CREATE VIEW peek AS SELECT * FROM Book;"
                         "CREATE INDEX mine ON Movie (Name);"
                         "CREATE TABLE Notes (x);");
    const QStringList names = QStringList({"wipe", "peek", "mine", "Notes"}) + schemaNames();
    const QStringList words = catalog::checkCatalogSchema(c.path());
    QCOMPARE(words.size(), 4);
    for (const QString& w : words)
        VERIFY_TRANSLATED(w, names);
    // repair rebuilds the file and says what it left behind in the same words
    catalog::CatalogRepair repair(c.path(), "Media.compact.mdb");
    // The list of dropped objects is read only after the repair has run, since it tells what that
    // run left out of the rebuilt file.
    QVERIFY(repair.repair());
    QCOMPARE(repair.droppedObjects().size(), 4);
    for (const QString& w : repair.droppedObjects())
        VERIFY_TRANSLATED(w, names);
}

void TestPseudoCatalog::readOnlyDisk()
{
    Tmpfs disk("size=1m,mode=0755");
    if (!disk.ok())
        QSKIP("mounting a tmpfs needs root");
    const QString path = disk.path("Media.mdb");
    // The catalogue is made while the disk can still be written. Only then is the disk remounted
    // read-only, so that the opening is refused and not the setup.
    catalog::Database::create(path);
    QVERIFY(disk.remount("ro,size=1m"));
    // The messages may name the mount point as well as the files, and its path consists of plain
    // words too.
    const QStringList data = {disk.path(), "Media.mdb", "New.mdb"};
    // a catalogue that cannot be written, and one that cannot be made
    VERIFY_TRANSLATED(engineText([&] { catalog::Database::open(path); }), data);
    VERIFY_TRANSLATED(engineText([&] { catalog::Database::create(disk.path("New.mdb")); }), data);
    // nor a backup of it, nor a repair
    VERIFY_TRANSLATED(engineText([&] { backup::makeBackup(path, backup::Kind::ByHand); }),
                      data + QStringList{disk.path("Backups")});
}

void TestPseudoCatalog::fullDisk()
{
    // The disk is kept this small so that the loop below fills it quickly.
    Tmpfs disk("size=256k");
    if (!disk.ok())
        QSKIP("mounting a tmpfs needs root");
    const QString path = disk.path("Media.mdb");
    catalog::Database::create(path);
    // Opened before the disk is filled, so that the failure comes from storing records and not
    // from opening.
    auto db = catalog::Database::open(path);
    {
        // The inner block closes the file but does not delete it, so the disk stays full for the
        // records and for the backup at the end.
        QFile fill(disk.path("fill"));
        QVERIFY(fill.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        // The loop stops at the first block that does not fit. The flush is part of the test
        // because QFile may keep a block in its own buffer and report it as written before the
        // disk has refused it.
        while (fill.write(block) == block.size() && fill.flush()) {
        }
    }
    const QString text = engineText([&] {
        auto rs = db->openRecordset("Author");
        // Pages the database already owns may still take some records on a full disk, so the loop
        // goes on until one is refused. The number in each name keeps the authors different, as in
        // "Author 7 Author 7 Author 7 ", so a duplicate cannot be the reason.
        for (int i = 0; i < 10000; ++i) {
            rs.addNew();
            rs.setField("Author", QString("Author %1 ").arg(i).repeated(3));
            rs.update();
        }
    });
    VERIFY_TRANSLATED(text, QStringList{"Media.mdb"} + schemaNames());
    // The backup is made from the path alone, so the test gives up its own connection first. The
    // full disk is then what is left to refuse it.
    db->close();
    VERIFY_TRANSLATED(engineText([&] { backup::makeBackup(path, backup::Kind::ByHand); }),
                      QStringList({disk.path("Backups"), "Media.mdb"}));
}

void TestPseudoCatalog::lockThatDoesNotEnd()
{
    BookCatalog c;
    stockShell(c.path(), "CREATE TRIGGER wipe AFTER UPDATE ON Book BEGIN DELETE FROM Author; END;");
    // another program in the middle of a change
    sqlite3* other = nullptr;
    // The second connection goes straight to SQLite, past the catalogue layer, as another
    // program's would.
    QCOMPARE(sqlite3_open(QFile::encodeName(c.path()).constData(), &other), SQLITE_OK);
    // The guard closes the connection even when a failed check returns early. SQLite rolls back a
    // transaction still open at that point.
    auto close = qScopeGuard([&] { sqlite3_close(other); });
    // BEGIN IMMEDIATE takes the write lock at once, without any change being made. A plain BEGIN
    // would take no lock until the first read or write, and the repair could go through.
    QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const QString text =
        engineText([&] { catalog::CatalogRepair(c.path(), "Media.compact.mdb", 200).repair(); });
    // The names of the tool and of the two SQL commands are typed as they stand in every language,
    // so they count as data.
    VERIFY_TRANSLATED(text, QStringList({"Media.mdb", "sqlite3", "COMMIT", "ROLLBACK"}));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
}

void TestPseudoCatalog::damagedFile()
{
    TestCatalog c;
    prepareForRepair(c, 300, true);
    // SQLite's own words for what it found, which it has in English alone: the one part of
    // these messages that does not go through the translation
    const QStringList sqliteWords = {"database disk image is malformed"};
    // Damage may show at the opening or only when a certain page is read, so the opening, the
    // query and the walk through all rows stand in one engineText call.
    const QString read = engineText([&] {
        auto db = catalog::Database::open(c.path());
        auto books = db->query("SELECT * FROM \"Book\"");
        while (books.next()) {
        }
    });
    // This proves that SQLite's words are really in the message. Without it the exception passed
    // to the next check could go stale unnoticed.
    QVERIFY2(read.contains(sqliteWords.front()), qPrintable(read));
    VERIFY_TRANSLATED(read, sqliteWords);
}

void TestPseudoCatalog::repairLeftover()
{
    BookCatalog c;
    // A file under the repair's working name is put beside the catalogue beforehand. Its content
    // does not matter to the test.
    QFile left(QDir(c.c.dir()).filePath("Media.compact.mdb"));
    QVERIFY(left.open(QIODevice::WriteOnly));
    left.write("x");
    left.close();
    // Only the constructor runs here: the refusal has to come before repair() is called at all.
    const QString text =
        engineText([&] { catalog::CatalogRepair(c.path(), "Media.compact.mdb"); });
    VERIFY_TRANSLATED(text, QStringList({"Media.mdb", "Media.compact.mdb", c.c.dir()}));
    // The leftover must go before the catalogue does. If it stayed, the next refusal could be
    // about it again and not about the missing catalogue.
    QVERIFY(QFile::remove(left.fileName()));
    QVERIFY(QFile::remove(c.path()));
    VERIFY_TRANSLATED(engineText([&] { catalog::CatalogRepair(c.path(), "Media.compact.mdb"); }),
                      QStringList({"Media.mdb", c.c.dir()}));
}

// What is wrong with the record or the search. engineChecks turns each value into one mistake in
// an otherwise good entry.
enum class Check { Duplicate, TooLong, Missing, OutOfRange, BadCriteria, NoSuchField };

void TestPseudoCatalog::engineChecks_data()
{
    QTest::addColumn<Check>("check");
    QTest::addRow("a name twice in one media type") << Check::Duplicate;
    QTest::addRow("a name too long") << Check::TooLong;
    QTest::addRow("no name") << Check::Missing;
    QTest::addRow("a year out of range") << Check::OutOfRange;
    QTest::addRow("criteria that are not valid") << Check::BadCriteria;
    QTest::addRow("a field the table does not have") << Check::NoSuchField;
}

void TestPseudoCatalog::engineChecks()
{
    QFETCH(Check, check);
    TestCatalog c;
    const int media = c.addMediaType("Paperbacks", app::BookTypeId);
    // The record that the Duplicate case collides with. That case writes "DUNE" under the same
    // media type, so the rule has to hold without regard to case.
    c.insert("Book", {{"Name", "Dune"}, {"MediaID", media}});
    const QString text = engineText([&] {
        // This case adds no record. It searches with a comparison that has no right side and
        // leaves the lambda, so the lines below belong to the other checks.
        if (check == Check::BadCriteria) {
            auto rs = app::CatalogDb->openRecordset("Book", catalog::RecordsetType::Dynaset);
            rs.findFirst("Name = ");
            return;
        }
        auto rs = app::CatalogDb->openRecordset("Book");
        rs.addNew();
        rs.setField("MediaID", media);
        if (check == Check::NoSuchField)
            rs.setField("Shelf", 3);
        // Duplicate, TooLong and Missing put their mistake in the name: another spelling of Dune,
        // 60 letters, or a null value. The other cases get "Emma", which is free and short, so
        // that the unknown field or the year is the only thing to refuse.
        rs.setField("Name", check == Check::Duplicate ? QVariant("DUNE")
                            : check == Check::TooLong ? QVariant(QString(60, 'x'))
                            : check == Check::Missing ? QVariant()
                                                      : QVariant("Emma"));
        if (check == Check::OutOfRange)
            rs.setField("CopyrightDate", 70000);
        // Some mistakes may be refused in setField and others here. The test does not care which,
        // as engineText takes the message from either.
        rs.update();
    });
    // The values are listed with their quotation marks, as the messages show them, and the search
    // text as it was typed.
    VERIFY_TRANSLATED(text, QStringList({"\"Dune\"", "\"Paperbacks\"", "Shelf", "Name = "}) +
                                schemaNames());
}

void TestPseudoCatalog::typedValues_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // fileForms tells whether the text is read as coming from a file or as typed in a window.
    // "maybe" is tried both ways, since each way has its own set of accepted words.
    QTest::addColumn<bool>("fileForms");
    QTest::addRow("a bad date") << "PurchaseDate" << "31.31.2024x" << false;
    QTest::addRow("a bad amount") << "PurchasePrice" << "12,3,4 euros" << false;
    QTest::addRow("not a number") << "CopyrightDate" << "19a5" << false;
    QTest::addRow("not yes or no") << "HardCover" << "maybe" << false;
    QTest::addRow("not yes or no in a file") << "HardCover" << "maybe" << true;
    QTest::addRow("a line break") << "Name" << "two\nlines" << false;
    QTest::addRow("a control character") << "Name" << QString("bell\x07") << false;
    QTest::addRow("too long") << "Name" << QString(60, 'x') << false;
}

void TestPseudoCatalog::typedValues()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, fileForms);
    const catalog::TableDef& book = *catalog::findTable("Book");
    toolkit::TextForm form;
    form.fileForms = fileForms;
    // the example date is written in the locale's words ("5 Mar 2024"), which are Qt's data
    const QStringList data =
        QStringList{text, toolkit::shortDateText(QDate(2024, 3, 5)),
                    toolkit::shortDateText(QDate::currentDate())} +
        schemaNames();
    // the reason a text is refused, and the message a field's conversion gives for it
    const toolkit::StoredValue v = toolkit::storedValueFromText(*book.field(field), text, form);
    // The refusal is checked before the reason, so that a text accepted by mistake is reported as
    // that and not as a missing translation.
    QVERIFY(v.refusal != toolkit::TextRefusal::None);
    VERIFY_TRANSLATED(v.reason, data);
    if (v.refusal == toolkit::TextRefusal::TooLong)
        return; // the engine refuses it on Update, in the words of engineChecks
    // The same field, text and form go through the second function, which throws where the first
    // one returns a refusal.
    const QString said = engineText(
        [&] { toolkit::fieldValueFromText(book, *book.field(field), text, form); });
    VERIFY_TRANSLATED(said, data);
}

void TestPseudoCatalog::yesAndNoOfEveryLanguage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("yes");
    // The words are in mixed case on purpose ("wahr", "VRAI", "non"), because the comparison must
    // not depend on how an export spells them.
    for (const char* word : {"Yes", "True", "Ja", "wahr", "Oui", "VRAI"})
        QTest::addRow("%s", word) << QString(word) << true;
    for (const char* word : {"No", "False", "Nein", "falsch", "non", "Faux"})
        QTest::addRow("%s", word) << QString(word) << false;
}

// An export made in German or French imports back under any session's language; a window's
// check box writes True or False alone.
void TestPseudoCatalog::yesAndNoOfEveryLanguage()
{
    QFETCH(QString, text);
    QFETCH(bool, yes);
    const catalog::FieldDef& hard = *catalog::findTable("Book")->field("HardCover");
    toolkit::TextForm file;
    file.fileForms = true;
    const toolkit::StoredValue v = toolkit::storedValueFromText(hard, text, file);
    QCOMPARE(v.refusal, toolkit::TextRefusal::None);
    QCOMPARE(v.value, QVariant(yes));
    // True only for the rows True and False, in any case. The check below compares two bools and
    // so works both ways: "True" must be accepted without fileForms as well, while "Ja", just
    // accepted from a file, must be refused.
    const bool typed = text.compare("True", Qt::CaseInsensitive) == 0 ||
                       text.compare("False", Qt::CaseInsensitive) == 0;
    QCOMPARE(toolkit::storedValueFromText(hard, text, {}).refusal == toolkit::TextRefusal::None,
             typed);
}

void TestPseudoCatalog::backups()
{
    BookCatalog c;
    // BeforeImport is chosen because its words are part of the file name, which is checked further
    // down.
    const QString made = backup::makeBackup(c.path(), backup::Kind::BeforeImport);
    QVERIFY(QFile::exists(made));
    // someone's file in the folder, which cannot be restored
    QFile other(QDir(backup::backupFolder(c.path())).filePath("Media old.mdb"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write(QByteArray(4096, 'x'));
    other.close();
    // The listing is expected to hold the unusable file too: one entry for the real backup and one
    // for the file of 4096 letters x. The first gives words for its kind, the second words for its
    // problem.
    const auto entries = backup::listBackups(c.path());
    QCOMPARE(entries.size(), size_t(2));
    for (const backup::Entry& e : entries) {
        if (e.usable)
            VERIFY_TRANSLATED(backup::kindWords(e.kind), QStringList());
        else
            VERIFY_TRANSLATED(e.problem, QStringList({"Media old.mdb", e.path}));
    }
    // BeforeImport is not repeated here, as the backup made above was of that kind.
    for (backup::Kind k : {backup::Kind::Automatic, backup::Kind::ByHand,
                           backup::Kind::BeforeRepair, backup::Kind::BeforeUpgrade,
                           backup::Kind::BeforeRestore})
        VERIFY_TRANSLATED(backup::kindWords(k), QStringList());
    // the file names stay in English, so that every language's program finds every backup
    QVERIFY2(made.contains(" before import.mdb"), qPrintable(made));

    QString noticed;
    // The handler holds a reference to noticed, a local variable. The guard below is declared
    // after it and so runs first at the end, also when a check fails, and no later notice can
    // reach a variable that is gone.
    backup::setNoticeHandler([&](const QString& text) { noticed = text; });
    auto reset = qScopeGuard([] {
        backup::setNoticeHandler({});
        backup::resetNotices();
    });
    backup::resetNotices();
    const QString failure = engineText([&] { backup::restoreBackup(c.path(), other.fileName()); });
    VERIFY_TRANSLATED(failure, QStringList({"Media.mdb", "Media old.mdb"}));
    // The failure text is passed on through the notice handler, and checking noticed afterwards
    // shows that it arrived and was still translated.
    backup::notice(failure);
    VERIFY_TRANSLATED(noticed, QStringList({"Media.mdb", "Media old.mdb"}));
    // Without the catalogue there is nothing to copy, which gives the last refusal. The file is
    // removed at the end because the restore above needs it.
    QVERIFY(QFile::remove(c.path()));
    VERIFY_TRANSLATED(engineText([&] { backup::makeBackup(c.path(), backup::Kind::ByHand); }),
                      QStringList({"Media.mdb"}));
}

void TestPseudoCatalog::backupTool_data()
{
    QTest::addColumn<QStringList>("args");
    // The code also decides where backupTool looks for the text: standard output for 0, standard
    // error for anything else.
    QTest::addColumn<int>("code");
    QTest::addRow("help") << QStringList{"--help"} << 0;
    QTest::addRow("an unknown option") << QStringList{"--bogus"} << 1;
    QTest::addRow("an argument") << QStringList{"extra"} << 1;
    QTest::addRow("two commands") << QStringList{"--list", "--restore", "x.mdb"} << 1;
    QTest::addRow("no catalogue") << QStringList{"--data", "None.mdb"} << 1;
    QTest::addRow("no such backup") << QStringList{"--restore", "None.mdb"} << 1;
    QTest::addRow("a list") << QStringList{"--list"} << 0;
    QTest::addRow("a restore") << QStringList{"--restore", "Backups/Media kept.mdb"} << 0;
}

void TestPseudoCatalog::backupTool()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    BookCatalog c;
    // makeBackup chooses the file name itself, so the backup is copied to a fixed name that the
    // row "a restore" can spell out.
    QVERIFY(QFile::copy(backup::makeBackup(c.path(), backup::Kind::ByHand),
                        QDir(c.c.dir()).filePath("Backups/Media kept.mdb")));
    // An unusable file stands beside the good backups, so that the row "a list" has one of each to
    // describe.
    QFile other(QDir(c.c.dir()).filePath("Backups/Media old.mdb"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write(QByteArray(4096, 'x'));
    other.close();
    const ToolRun run = runBackupTool(args, c.c.dir());
    QCOMPARE(run.code, code);
    const QString said = code == 0 ? run.out : run.err;
    // Needed because the loop below would pass without checking anything if the tool had printed
    // nothing.
    QVERIFY(!said.trimmed().isEmpty());
    // every line in its parts: the options, the program, the paths, dates and counts are data
    QStringList data = {"kestrova-backup", "Media.mdb", "None.mdb", "x.mdb", "extra", "bogus",
                        "Media kept.mdb", "Media old.mdb", "Backups", c.c.dir(),
                        qEnvironmentVariable("KESTROVA_BIN_DIR") + "/kestrova-backup"};
    for (const catalog::TableDef& t : catalog::catalogSchema())
        data << t.name;
    // A hyphen counts only at the start of the text or after white space, so "--restore" is taken
    // out while a hyphen inside a word is left alone.
    static const QRegularExpression option(QStringLiteral("(^|\\s)--?[a-z]+"));
    // Matches names that begin with digits after "Media", such as "Media 2001-01-01 00-00-00.mdb",
    // with or without words like " before import" at the end. "Media kept.mdb" and "Media old.mdb"
    // have no digits there, which is why they stand in the data list.
    static const QRegularExpression backupName(QStringLiteral("Media [0-9 -]+( [a-z ]+)?\\.mdb"));
    // The loop works on a copy of each line, since the parts are cut out of it. The untouched line
    // is kept in whole for the failure message.
    for (QString line : said.split('\n', Qt::SkipEmptyParts)) {
        const QString whole = line;
        // Each part is replaced by a space and not by nothing, so that the words on either side do
        // not run together.
        line.replace(option, QStringLiteral(" ")).replace(backupName, QStringLiteral(" "));
        // A line left with only digits, spaces and punctuation has nothing to translate and is
        // passed over.
        if (line.contains(QRegularExpression("\\p{L}"))) {
            const QStringList plain = pseudo::plainWords(line, data);
            QVERIFY2(plain.isEmpty(), qPrintable("kestrova-backup " + args.join(' ') + ": " +
                                                 plain.join(", ") + " in: " + whole));
        }
    }
}

QTEST_MAIN(TestPseudoCatalog)
#include "tst_pseudo_catalog.moc"
