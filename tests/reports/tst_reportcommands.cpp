// The seventeen report commands end to end: destination dialog, selection dialog, and the
// real engine writing the report to disk; Cancel, a missing report file, and the destination
// dialog's memory from one command to the next.
#include "DialogControls.h"
#include "ModalDriver.h"
#include "ScriptedPrompts.h"
#include "SelectionFixture.h"

#include "reports/FrmRpt.h"
#include "reports/ReportCommands.h"
#include "reports/engine/ReportControl.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace dialogcontrols;
using reports::ReportCommand;
using reports::engine::ReportControl;

namespace {

// Scans the command list front to back and returns the first entry whose menu name matches. The
// reference points into that list, so the list has to outlive the call. qFatal ends the whole
// program, so a misspelt menu name stops the run and no return is needed after it.
const ReportCommand& commandNamed(const QString& menuName)
{
    for (const ReportCommand& c : reports::reportCommands())
        if (menuName == QLatin1String(c.menuName))
            return c;
    qFatal("no report command %s", qPrintable(menuName));
}

// The destination dialog's answer: disk, Comma Separated Values, that file, that scope.
ModalDriver::Action toDisk(const QString& file, bool partial)
{
    return [file, partial](QWidget* d) {
        child<QRadioButton>(d, "opDisk")->click();
        child<QRadioButton>(d, partial ? "opPartial" : "opAll")->click();
        choose(d, "cmbFileType", "Comma Separated Values");
        child<QLineEdit>(d, "txtFileName")->setText(file);
        ModalDriver::click(d, "cmdOK");
    };
}

QString readFile(const QString& path)
{
    // A file that cannot be opened reads as an empty string, the same as an empty file. checkRows
    // therefore tests for existence before it looks at the text.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// Names are looked for as plain substrings anywhere in the file, case included. A failed QVERIFY2
// returns from this function alone: the test is marked as failed, but the caller goes on with its
// next line.
void checkRows(const QString& path, const QStringList& present, const QStringList& absent)
{
    // Without this check a call with an empty present list would pass on a missing file, as an
    // empty text holds none of the absent names.
    QVERIFY2(QFile::exists(path), qPrintable(path + " was not written"));
    const QString text = readFile(path);
    for (const QString& name : present)
        QVERIFY2(text.contains(name), qPrintable(path + " lacks " + name + ":\n" + text));
    for (const QString& name : absent)
        QVERIFY2(!text.contains(name), qPrintable(path + " holds " + name + ":\n" + text));
}

// Notes whether the hourglass was still up when a message box came.
class CursorPrompts : public ScriptedPrompts {
public:
    int msgBox(const QString& text, int style) override
    {
        // The cursor is looked at before the base class handles the message. The flag is or-ed, so
        // one message under the hourglass keeps it true even if a later one comes without.
        hourglassDuringMessage |= QApplication::overrideCursor() != nullptr;
        return ScriptedPrompts::msgBox(text, style);
    }
    bool hourglassDuringMessage = false;
};

// One catalogue, one report control and the media list window that owns it.
struct Session {
    // Members are built in this order and destroyed in reverse. The fixture takes the catalogue,
    // so cat has to be declared before fx and then outlives it.
    TestCatalog cat;
    SelectionFixture fx{cat};
    CursorPrompts prompts;
    ModalDriver driver;
    ReportControl rpt;
    QWidget mediaList;

    Session()
    {
        // The destination dialog keeps its choices between commands, also across tests in the same
        // process. Dropping it here gives each Session the first-load choices that
        // destinationDialogRemembersTheLastChoices expects.
        reports::FrmRpt::unloadInstance();
        copyDataFiles(cat.dir());
        rpt.setShowProgress(false);
    }
    // Dialogs open while RunReportCommand is running, so a test queues its answers on the driver
    // before calling this. The media name is turned into an id and stored in the global that the
    // formulas take their media type condition from.
    void run(const ReportCommand& command, const QString& media)
    {
        app::CurrentMediaId = fx.id(media);
        reports::RunReportCommand(command, &rpt, &mediaList);
    }
    QString path(const QString& file) const { return QDir(cat.dir()).filePath(file); }
};

} // namespace

// QtTest runs the private slots in declaration order. A slot ending in _data fills the table for
// the slot of the same name, which then runs once per row. Each test builds a fresh Session, so
// the report control and the prompts do not carry over from row to row.
class TestReportCommands : public QObject {
    Q_OBJECT

private slots:
    void everyCommandRunsToDisk_data();
    void everyCommandRunsToDisk();
    void cancelRunsNothingAndShowsNothing_data();
    void cancelRunsNothingAndShowsNothing();
    void missingReportFileGivesOneMessageWithTheEnginesText();
    void fullDiskGivesOneMessageAndKeepsTheFile();
    void destinationDialogRemembersTheLastChoices();
    void allRecordsOnAnEmptyMediaTypeStillRuns();
    void trackSearchMatchesThroughTheEngine_data();
    void trackSearchMatchesThroughTheEngine();
    void kindProceduresUseTheirKindsDialog_data();
    void kindProceduresUseTheirKindsDialog();
};

void TestReportCommands::everyCommandRunsToDisk_data()
{
    // All-records and partial expectations sit in one row because both runs share a Session. In
    // the formulas a name in angle brackets stands for that row's id, which
    // SelectionFixture::expand fills in.
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("media");
    QTest::addColumn<QString>("allFormula");
    QTest::addColumn<QStringList>("allRows");
    QTest::addColumn<QStringList>("allAbsent");
    QTest::addColumn<QStringList>("choices"); // combo, entry, ... or txtLike, text
    QTest::addColumn<QString>("partialFormula");
    QTest::addColumn<QStringList>("partialRows");
    QTest::addColumn<QStringList>("partialAbsent");

    struct KindCase {
        QString media, allFormula;
        QStringList allRows, allAbsent, choices;
        QString partialFormula;
        QStringList partialRows, partialAbsent;
    };
    // Traced for books: the media condition alone lets through four titles, and Fiction with
    // Tolkien narrows them to The Hobbit and Silmarillion. Persuasion fails the media condition,
    // so it is missing from both runs.
    const KindCase book{"Hardcovers", "{Book.MediaID} = 3",
                        {"Dune", "Emma", "The Hobbit", "Silmarillion"}, {"Persuasion"},
                        {"cmbCategory", "Fiction", "cmbAuthor", "Tolkien"},
                        "{Book.MediaID} = 3 And {Book.CategoryID} = 7 And {Book.AuthorID} = "
                        "<Tolkien>",
                        {"The Hobbit", "Silmarillion"}, {"Dune", "Emma", "Persuasion"}};
    // The partial music formula keeps the media type condition, so Help! stays out of both runs
    // while Rock drops Kind of Blue. In the two cases after this one the condition is gone, and
    // Yesterday and The Shining, absent from the first run, turn up in the second.
    const KindCase music{"Compact Discs", "{Music.MediaID} = <Compact Discs>",
                         {"Abbey Road", "Kind of Blue", "Arrival"}, {"Help!"},
                         {"cmbCategory", "Rock"},
                         "{Music.MediaID} = <Compact Discs> And {Music.CategoryID} = <Rock>",
                         {"Abbey Road", "Arrival"}, {"Kind of Blue", "Help!"}};
    // a partial track report covers the albums of every music media type
    const KindCase tracks{"Compact Discs", "{Music.MediaID} = <Compact Discs>",
                          {"Come Together", "So What", "Dancing Queen"}, {"Yesterday"},
                          {"cmbGroup", "The Beatles"}, "{Music.GroupID} = <The Beatles>",
                          {"Come Together", "Something", "Yesterday"},
                          {"So What", "Dancing Queen"}};
    // and so does a partial movie report
    const KindCase movie{"Videos", "{Movie.MediaID} = <Videos>",
                         {"Psycho", "Dr. Strangelove", "Vertigo"}, {"The Shining"},
                         {"cmbDirector", "Kubrick"}, "{Movie.DirectorID} = <Kubrick>",
                         {"Dr. Strangelove", "The Shining"}, {"Psycho", "Vertigo"}};

    for (const ReportCommand& c : reports::reportCommands()) {
        const QString dialog = c.selectionDialog;
        const KindCase& k = dialog == "frmBookReport"    ? book
                            : dialog == "frmMusicReport" ? music
                            : dialog == "frmMovieReport" ? movie
                                                         : tracks;
        // The row carries the menu name, and the test looks the command up again by it.
        // commandNamed returns the first match, so two commands sharing a menu name would both run
        // the first.
        QTest::addRow("%s %s", c.menuName, c.reportFile)
            << QString(c.menuName) << k.media << k.allFormula << k.allRows << k.allAbsent
            << k.choices << k.partialFormula << k.partialRows << k.partialAbsent;
    }
}

void TestReportCommands::everyCommandRunsToDisk()
{
    QFETCH(QString, menu);
    QFETCH(QString, media);
    QFETCH(QString, allFormula);
    QFETCH(QStringList, allRows);
    QFETCH(QStringList, allAbsent);
    QFETCH(QStringList, choices);
    QFETCH(QString, partialFormula);
    QFETCH(QStringList, partialRows);
    QFETCH(QStringList, partialAbsent);

    Session s;
    const ReportCommand& command = commandNamed(menu);

    s.driver.expect("frmRpt", toDisk("all.csv", false));
    s.run(command, media);
    QVERIFY(s.driver.allHandled());
    QCOMPARE(s.driver.unexpectedNames(), QStringList()); // no selection dialog
    QCOMPARE(s.prompts.messages(), QStringList());
    QCOMPARE(app::ActiveReport, &s.rpt);
    QCOMPARE(s.rpt.selectionFormula(), s.fx.expand(allFormula));
    QCOMPARE(s.rpt.reportFileName(), QString(command.reportFile));
    QCOMPARE(s.rpt.dataFiles(0), QString("Media.mdb"));
    // The choices opDisk and Comma Separated Values reach the control as destination 2 and file
    // type 4. The missing report file test sets the same two numbers by hand.
    QCOMPARE(s.rpt.destination(), 2);
    QCOMPARE(s.rpt.printFileType(), 4);
    checkRows(s.path("all.csv"), allRows, allAbsent);
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    // The same Session runs the command again, so the partial formula has to replace the one left
    // by the first run. The answers are queued in the order the dialogs open: destination, then
    // selection.
    s.driver.expect("frmRpt", toDisk("partial.csv", true));
    s.driver.expect(command.selectionDialog, [&](QWidget* d) {
        // The list holds pairs, so i steps by two: for "cmbCategory", "Fiction", "cmbAuthor",
        // "Tolkien" it takes 0 and 2. The test on i + 1 keeps a name without a value from reading
        // past the end.
        for (int i = 0; i + 1 < choices.size(); i += 2) {
            if (choices[i].startsWith("txt"))
                type(d, choices[i], choices[i + 1]);
            else
                choose(d, choices[i], choices[i + 1]);
        }
        ModalDriver::click(d, "cmdOK");
    });
    s.run(command, media);
    QVERIFY2(s.driver.allHandled(), qPrintable(s.driver.pendingNames().join(", ")));
    QCOMPARE(s.driver.unexpectedNames(), QStringList());
    QCOMPARE(s.prompts.messages(), QStringList());
    QCOMPARE(s.rpt.selectionFormula(), s.fx.expand(partialFormula));
    QCOMPARE(s.rpt.reportFileName(), QString(command.reportFile));
    checkRows(s.path("partial.csv"), partialRows, partialAbsent);
}

void TestReportCommands::cancelRunsNothingAndShowsNothing_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<bool>("partial");
    // With opPartial chosen, a command that ignored Cancel would go on to a selection dialog; with
    // opAll it would write the file at once. The rows cover both ways, and a command for each
    // selection dialog.
    QTest::newRow("book, all records chosen") << "mnuBookTableView" << false;
    QTest::newRow("music, partial chosen") << "mnuMusicDetail" << true;
    QTest::newRow("tracks, partial chosen") << "mnuMusicTracksList" << true;
    QTest::newRow("movie, partial chosen") << "mnuMovieReleaseCompanyView" << true;
}

void TestReportCommands::cancelRunsNothingAndShowsNothing()
{
    QFETCH(QString, menu);
    QFETCH(bool, partial);
    Session s;
    // Recognisable values are put in first so that the checks at the end can tell an untouched
    // control from one that was set or cleared.
    s.rpt.setSelectionFormula("{Book.Name} = 'earlier'");
    s.rpt.setReportFileName("earlier.rpt");
    const QStringList before = QDir(s.cat.dir()).entryList(QDir::Files);
    s.driver.expect("frmRpt", [partial](QWidget* d) {
        child<QRadioButton>(d, "opDisk")->click();
        child<QRadioButton>(d, partial ? "opPartial" : "opAll")->click();
        child<QLineEdit>(d, "txtFileName")->setText("never.csv");
        ModalDriver::click(d, "cmdCancel");
    });
    s.run(commandNamed(menu), "Compact Discs");
    QVERIFY(s.driver.allHandled());
    QCOMPARE(s.driver.unexpectedNames(), QStringList());
    QVERIFY(s.prompts.shown().empty());
    QCOMPARE(app::ActiveReport, nullptr);
    QCOMPARE(s.rpt.selectionFormula(), QString("{Book.Name} = 'earlier'"));
    QCOMPARE(s.rpt.reportFileName(), QString("earlier.rpt"));
    QCOMPARE(QDir(s.cat.dir()).entryList(QDir::Files), before);
}

void TestReportCommands::missingReportFileGivesOneMessageWithTheEnginesText()
{
    Session s;
    QVERIFY(QFile::remove(s.path("rptBook1.rpt")));
    s.driver.expect("frmRpt", toDisk("books.csv", false));
    s.run(commandNamed("mnuBookTableView"), "Hardcovers");
    QVERIFY(s.driver.allHandled());
    QCOMPARE(s.prompts.shown().size(), size_t(1));
    QCOMPARE(s.prompts.shown().front().style, int(toolkit::MsgExclamation));
    QVERIFY(!s.prompts.hourglassDuringMessage);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(!QFile::exists(s.path("books.csv")));

    // the text is the engine's own, as a run with the same values gives it
    ReportControl direct;
    direct.setShowProgress(false);
    direct.setSelectionFormula(s.rpt.selectionFormula());
    direct.setReportFileName("rptBook1.rpt");
    direct.setDestination(2);
    direct.setPrintFileType(4);
    direct.setPrintFileName("books.csv");
    // Stays empty if the engine does not throw, and the check after the catch then fails instead
    // of comparing against nothing.
    QString engineText;
    try {
        // Setting the action to 1 starts the run. Used directly, the control reports failure by
        // throwing; the message box comes from the command around it.
        direct.setAction(1);
    } catch (const reports::engine::ReportError& e) {
        engineText = e.text();
    }
    QVERIFY(!engineText.isEmpty());
    QCOMPARE(s.prompts.shown().front().text, engineText);

    // the choices stay for the next attempt, which works once the file is back
    copyDataFiles(s.cat.dir());
    s.prompts.clear();
    s.driver.expect("frmRpt", [](QWidget* d) {
        QVERIFY(child<QRadioButton>(d, "opDisk")->isChecked());
        QCOMPARE(child<QLineEdit>(d, "txtFileName")->text(), QString("books.csv"));
        ModalDriver::click(d, "cmdOK");
    });
    s.run(commandNamed("mnuBookTableView"), "Hardcovers");
    QVERIFY(s.driver.allHandled());
    QVERIFY(s.prompts.shown().empty());
    checkRows(s.path("books.csv"), {"Dune"}, {"Persuasion"});
}

// A real full disk: a 64 KB tmpfs filled to the last byte, with the previous report on it.
void TestReportCommands::fullDiskGivesOneMessageAndKeepsTheFile()
{
    QTemporaryDir mountPoint;
    auto run = [](const QStringList& args) {
        QProcess p;
        p.start(args.front(), args.mid(1));
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit &&
               p.exitCode() == 0;
    };
    if (!run({"mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", mountPoint.path()}))
        QSKIP("mounting a tmpfs is not allowed here (needs root); the full disk is not tested");
    // A failed QVERIFY or QCOMPARE leaves the test by return, so the umount sits in a destructor.
    // The Session and the files are declared later and thus gone before it runs, as an open file
    // would keep the mount busy. QSKIP has returned before this point if nothing was mounted.
    struct Unmount {
        QString dir;
        std::function<bool(const QStringList&)> run;
        ~Unmount() { run({"umount", dir}); }
    } unmount{mountPoint.path(), run};
    const QString target = QDir(mountPoint.path()).filePath("books.csv");
    const QByteArray previous = "the previous books.csv\n";
    {
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Written and flushed before the filling starts, so that the old report has its space on
        // the disk; afterwards there would be none left.
        f.write(previous);
        QVERIFY(f.flush());
        QFile fill(QDir(mountPoint.path()).filePath("fill"));
        // Unbuffered, so that write reports the full disk itself; with a buffer it could accept
        // bytes and the loop would learn of the failure late.
        QVERIFY(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        // Whole blocks go in until one no longer fits, then single bytes take up what is left.
        // With 4 KB pages the 64 KB hold 16, one of them taken by books.csv, so about 15 blocks
        // fit.
        while (fill.write(QByteArray(4096, 'x')) > 0) {
        }
        while (fill.write("x", 1) > 0) {
        }
    }
    Session s;
    s.driver.expect("frmRpt", toDisk(target, false));
    s.run(commandNamed("mnuBookTableView"), "Hardcovers");
    QVERIFY(s.driver.allHandled());
    QCOMPARE(s.prompts.shown().size(), size_t(1));
    QCOMPARE(s.prompts.shown().front().style, int(toolkit::MsgExclamation));
    QCOMPARE(s.prompts.shown().front().text,
             "The disk file \"" + target + "\" cannot be written: the disk is full.");
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), previous);
    // Hidden entries are listed too, so a temporary file left behind by the failed write would
    // show up. Sorting by name gives the list a fixed order to compare.
    QCOMPARE(QDir(mountPoint.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                               QDir::Name),
             QStringList({"books.csv", "fill"}));
}

void TestReportCommands::destinationDialogRemembersTheLastChoices()
{
    Session s;
    s.driver.expect("frmRpt", [](QWidget* d) {
        // the program's first report command shows the first-load choices
        QVERIFY(child<QRadioButton>(d, "opPrinter")->isChecked());
        QVERIFY(child<QRadioButton>(d, "opAll")->isChecked());
        QCOMPARE(child<QLineEdit>(d, "txtCopies")->text(), QString("1"));
        QCOMPARE(child<QLineEdit>(d, "txtFileName")->text(), QString("address.txt"));
        QCOMPARE(child<toolkit::ComboBox>(d, "cmbFileType")->currentText(),
                 QString("Record Format"));
        child<QLineEdit>(d, "txtCopies")->setText("3");
        // toDisk makes the action and it is called at once on this dialog. It ends with the click
        // on OK, so it has to come after the checks and the copies.
        toDisk("my books.csv", true)(d);
    });
    s.driver.expectClick("frmBookReport", "cmdOK");
    s.run(commandNamed("mnuBookPrices"), "Hardcovers");
    QVERIFY(s.driver.allHandled());
    QVERIFY(QFile::exists(s.path("my books.csv")));

    // another command, another kind: the same choices, exactly
    s.driver.expect("frmRpt", [](QWidget* d) {
        QVERIFY(child<QRadioButton>(d, "opDisk")->isChecked());
        QVERIFY(!child<QRadioButton>(d, "opPrinter")->isChecked());
        QVERIFY(child<QRadioButton>(d, "opPartial")->isChecked());
        QCOMPARE(child<toolkit::ComboBox>(d, "cmbFileType")->currentText(),
                 QString("Comma Separated Values"));
        QCOMPARE(child<QLineEdit>(d, "txtFileName")->text(), QString("my books.csv"));
        QCOMPARE(child<QLineEdit>(d, "txtCopies")->text(), QString("3"));
        ModalDriver::click(d, "cmdCancel");
    });
    s.run(commandNamed("mnuMovieDetail"), "Videos");
    QVERIFY(s.driver.allHandled());
    QCOMPARE(s.driver.unexpectedNames(), QStringList());
}

void TestReportCommands::allRecordsOnAnEmptyMediaTypeStillRuns()
{
    Session s;
    const int empty = s.cat.addMediaType("Empty Shelf", app::MovieTypeId);
    s.driver.expect("frmRpt", toDisk("empty.csv", false));
    app::CurrentMediaId = empty;
    reports::RunReportCommand(commandNamed("mnuMovieCategoryView"), &s.rpt, &s.mediaList);
    QVERIFY(s.driver.allHandled());
    QVERIFY(s.prompts.shown().empty());
    QCOMPARE(s.rpt.selectionFormula(), QString("{Movie.MediaID} = %1").arg(empty));
    // With no name to expect, the file's existence is the main check: no matching record still
    // gives a file and no message.
    checkRows(s.path("empty.csv"), {}, {"Psycho", "Vertigo", "The Shining"});
}

void TestReportCommands::trackSearchMatchesThroughTheEngine_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    for (const char* menu : {"mnuMusicAlbumTracks", "mnuMusicTracksList"}) {
        QTest::addRow("%s, a quote in the text", menu)
            << menu << "it's" << QStringList{"It's Only Love"}
            << QStringList{"Yesterday", "Something", "So What"};
        // COME is found in "Here Comes the Sun" because both sides are upper-cased: "HERE COMES
        // THE SUN" contains it in the middle of the text.
        QTest::addRow("%s, any case", menu)
            << menu << "COME" << QStringList{"Come Together", "Here Comes the Sun"}
            << QStringList{"Something", "Yesterday"};
        QTest::addRow("%s, blanks match names with blanks", menu)
            << menu << " " << QStringList{"Come Together", "So What"}
            << QStringList{"Something", "Yesterday"};
    }
}

void TestReportCommands::trackSearchMatchesThroughTheEngine()
{
    QFETCH(QString, menu);
    QFETCH(QString, search);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    Session s;
    s.driver.expect("frmRpt", toDisk("tracks.csv", true));
    s.driver.expect("frmTracksReport", [&](QWidget* d) {
        type(d, "txtLike", search);
        ModalDriver::click(d, "cmdOK");
    });
    s.run(commandNamed(menu), "Compact Discs");
    QVERIFY(s.driver.allHandled());
    QCOMPARE(s.prompts.messages(), QStringList());
    checkRows(s.path("tracks.csv"), present, absent);
}

void TestReportCommands::kindProceduresUseTheirKindsDialog_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("media");
    QTest::addColumn<QString>("allFormula");
    QTest::newRow("book") << int(reports::ReportKind::Book) << "rptBook4.rpt" << "frmBookReport"
                          << "Paperbacks" << "{Book.MediaID} = <Paperbacks>";
    // The procedure decides which dialog opens, not the file: rptMus6.rpt is run through
    // RunMusicReport and has to bring up frmMusicReport, not the tracks dialog.
    QTest::newRow("music, even with a track report file")
        << int(reports::ReportKind::Music) << "rptMus6.rpt" << "frmMusicReport" << "Records"
        << "{Music.MediaID} = <Records>";
    QTest::newRow("movie") << int(reports::ReportKind::Movie) << "rptMov2.rpt"
                           << "frmMovieReport" << "Laser Discs"
                           << "{Movie.MediaID} = <Laser Discs>";
}

void TestReportCommands::kindProceduresUseTheirKindsDialog()
{
    QFETCH(int, kind);
    QFETCH(QString, file);
    QFETCH(QString, dialog);
    QFETCH(QString, media);
    QFETCH(QString, allFormula);
    Session s;
    auto runIt = [&] {
        app::CurrentMediaId = s.fx.id(media);
        switch (reports::ReportKind(kind)) {
        case reports::ReportKind::Book:
            reports::RunBookReport(file, &s.rpt, &s.mediaList);
            break;
        case reports::ReportKind::Music:
            reports::RunMusicReport(file, &s.rpt, &s.mediaList);
            break;
        case reports::ReportKind::Movie:
            reports::RunMovieReport(file, &s.rpt, &s.mediaList);
            break;
        }
    };
    s.driver.expect("frmRpt", toDisk("all.csv", false));
    runIt();
    QCOMPARE(s.rpt.selectionFormula(), s.fx.expand(allFormula));
    QCOMPARE(s.rpt.reportFileName(), file);
    QVERIFY(QFile::exists(s.path("all.csv")));

    s.driver.expect("frmRpt", toDisk("partial.csv", true));
    s.driver.expectClick(dialog, "cmdOK");
    runIt();
    QVERIFY(s.driver.allHandled());
    // Unexpected names are gathered over both runs, so a selection dialog opened by the first,
    // all-records run would fail here.
    QCOMPARE(s.driver.unexpectedNames(), QStringList());
    QCOMPARE(s.prompts.messages(), QStringList());
    QVERIFY(QFile::exists(s.path("partial.csv")));
}

// The macro supplies main() with a QApplication, which widgets need before they are made. The moc
// include after it is needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestReportCommands)
#include "tst_reportcommands.moc"
