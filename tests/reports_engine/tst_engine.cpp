// The report control as the program drives it: values that stay set, every failure as a
// ReportError with a clear text, files that are never left half-written, the preview window,
// pagination, progress and cancelling, and the data formats' structure.

#include "EngineFixture.h"
#include "TestCatalog.h"
#include "reports/engine/ReportControl.h"
#include "reports/engine/CharacterGrid.h"
#include "reports/engine/ReportPreview.h"
#include "reports/engine/ValueText.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QPushButton>
#include <QWheelEvent>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

using namespace reports::engine;

// Drives ReportControl inside the test process, mostly through toDisk(), and compares the files it
// writes, the ReportError texts it throws and the preview windows it opens with fixed
// expectations. Small reports use the catalogue shared by the class; tests that need many books,
// odd values or special names fill a TestCatalog of their own. The default locale is global state
// that some tests change, so init() sets it again before each one. Files are named relative to the
// current folder, and most tests remove what they wrote.
class EngineTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void valuesStaySetBetweenRuns();
    void failures_data();
    void failures();
    void failedRunLeavesTheOldFile();
    void previewWindow();
    void pagesRepeatHeadingsAndNeverEndWithAGroupHeader();
    void progressAdvancesAndCancelLeavesNoFile_data();
    void progressAdvancesAndCancelLeavesNoFile();
    void dataFormatsIgnoreTheLocale();
    void csvIsRfc4180();
    void difCountsAreExact();
    void recordFormatIsFixedWidth();
    void pricesWrittenByAnotherProgram_data();
    void datesAreNeverCut_data();
    void everyScriptPrints();
    void selectionLineInWords_data();
    void selectionLineInWords();
    void averagesAsAReaderExpectsThem_data();
    void averagesAsAReaderExpectsThem();
    void oneDigitSystemPerNumber();
    void continuedGroupsRepeatTheirHeader_data();
    void continuedGroupsRepeatTheirHeader();
    void previewPagesInAnyOrder();
    void formulaCellsAreText_data();
    void formulaCellsAreText();
    void spreadsheetReadsGuardedCellsAsText();
    void previewAnswersWhileCounting();
    void datesAreNeverCut();
    void pricesWrittenByAnotherProgram();

private:
    void toDisk(ReportControl& c, const QString& report, int type, const QString& file,
                const QString& formula = {});
    static QByteArray read(const QString& file);
    static void write(const QString& file, const QByteArray& bytes);

    // Made in initTestCase() and destroyed in cleanupTestCase(), after the windows are closed, so
    // its lifetime does not depend on that of the test object.
    std::unique_ptr<TestCatalog> m_catalog;
    EngineFixture m_ids;
};

namespace {

// Turns a throwing call into a text that can be compared. An empty result means that no
// ReportError came; an exception of another type is not caught and ends the test.
QString errorOf(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const ReportError& e) {
        return e.text();
    }
    return {};
}

// The fields of an RFC 4180 text: quoted fields may hold commas, quotes and line breaks.
QList<QStringList> parseCsv(const QString& text, bool* strict)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    // quoted is true between the opening and the closing quote. wasQuoted stays true from the
    // opening quote to the end of the field, so that text after the closing quote, as in "ab"c,
    // can be told from a plain field.
    bool quoted = false, wasQuoted = false;
    *strict = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes, two quotes stand for one, and the second is skipped. For "a ""b"""
            // the field becomes a "b": the first two pairs give one quote each, and the last
            // single quote closes the field.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            // A quote may open a field only at its start. Something like ab"c" is still read, but
            // the text no longer counts as strict.
            if (!field.isEmpty())
                *strict = false;
            quoted = wasQuoted = true;
        } else if (c == ',') {
            row << field;
            field.clear();
            wasQuoted = false;
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // CRLF is the only thing that ends a record. The field in progress is added even when
            // it is empty, so a record ending in a comma keeps its last, empty field.
            row << field;
            rows << row;
            row.clear();
            field.clear();
            wasQuoted = false;
            // Steps over the line feed, which would otherwise be taken for a bare line break in
            // the next round.
            ++i;
        } else if (c == '\n' || c == '\r') {
            *strict = false; // a bare line break outside quotes
        } else {
            // Characters between a closing quote and the next comma or CRLF are not allowed by the
            // format.
            if (wasQuoted)
                *strict = false;
            field += c;
        }
    }
    if (!field.isEmpty() || !row.isEmpty())
        *strict = false; // the last record lacks its CRLF
    // Holds only records that were ended by CRLF. An unfinished last record is not added; the
    // caller learns of it through strict alone.
    return rows;
}

} // namespace

void EngineTest::initTestCase()
{
    // Expected texts such as 3/5/2024 and 1,234,590.3812 are written for this locale, so the tests
    // must not depend on the one set on the machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_catalog = std::make_unique<TestCatalog>();
    m_ids = EngineFixture::fill(*m_catalog);
    copyDataFiles(m_catalog->dir());
}

void EngineTest::cleanupTestCase()
{
    // Windows that a failed test left open are closed first, so that none is still showing a
    // report when the catalogue goes.
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    m_catalog.reset();
}

// Qt Test calls this before each test function and each of its data rows. Without it, the German
// or Arabic default set by one test would change the dates and amounts expected by the next.
void EngineTest::init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

// A file that cannot be opened gives the same empty result as an empty file. Tests that must tell
// the two apart ask QFile::exists().
QByteArray EngineTest::read(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void EngineTest::write(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    // A failing QVERIFY marks the test as failed but returns only from this helper, so the calling
    // test goes on with its next line.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Sets the report, formula, destination, type and file name for each run, so that what an earlier
// call left in the control does not matter. Leaving out the formula clears it. The data file and
// the raw cells option are not touched and keep their last values. An error leaves as the
// ReportError thrown by run().
void EngineTest::toDisk(ReportControl& c, const QString& report, int type, const QString& file,
                        const QString& formula)
{
    c.setShowProgress(false);
    // A fixed date makes the page footer predictable: "Printed on 3/5/2024" in the locale set by
    // init().
    c.setPrintDate(QDate(2024, 3, 5));
    c.setReportFileName(report);
    c.setSelectionFormula(formula);
    c.setDestination(ToFile);
    c.setPrintFileType(type);
    c.setPrintFileName(file);
    c.run();
}

void EngineTest::valuesStaySetBetweenRuns()
{
    ReportControl c;
    // The two defaults are read before anything is set: a control that was told nothing uses
    // Media.mdb and prints one copy.
    QCOMPARE(c.dataFiles(0), QString("Media.mdb"));
    QCOMPARE(c.copiesToPrinter(), 1.0);
    toDisk(c, "rptBook1.rpt", 4, "values.csv",
           QString("{Book.MediaID} = %1").arg(m_ids.hardbacks));
    // One hardback matches. Quotes inside a text are doubled, so Annie "E." Proulx is written with
    // two quotes on each side of E., while the year is a number and stands without quotes.
    QCOMPARE(read("values.csv"), QByteArray("\"Title\",\"Author\",\"Year\",\"Category\"\r\n"
                                            "\"Accordion Crimes\",\"Annie \"\"E.\"\" Proulx\","
                                            "1996,\"Fiction\"\r\n"));
    // only the formula changes; destination, file type and file name stay as they were
    c.setSelectionFormula(QString("{Book.Name} = 'White Teeth'"));
    c.run();
    QCOMPARE(c.printFileName(), QString("values.csv"));
    QCOMPARE(c.printFileType(), 4);
    QCOMPARE(c.destination(), int(ToFile));
    QCOMPARE(c.reportFileName(), QString("rptBook1.rpt"));
    QCOMPARE(read("values.csv"), QByteArray("\"Title\",\"Author\",\"Year\",\"Category\"\r\n"
                                            "\"White Teeth\",\"Zadie Smith\",2000,\"Fiction\""
                                            "\r\n"));
    c.setAction(1); // the control's own way to run
    QVERIFY(QFile::exists("values.csv"));
    QFile::remove("values.csv");
}

void EngineTest::failures_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("destination");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("copies");
    QTest::addColumn<QString>("error");
    // Two of the messages name the folder that was searched, so the expected text has to be built
    // from the current one.
    const QString dir = QDir::currentPath();
    // Takes its values in the order of the columns above. Values that do not matter for a row
    // still have to be valid, or another check might fail first and give a different message.
    auto row = [](const char* name, QString report, QString formula, QString data, int dest,
                  int type, QString file, double copies, QString error) {
        QTest::newRow(name) << report << formula << data << dest << type << file << copies
                            << error;
    };
    const QString b1 = "rptBook1.rpt";
    row("report file missing", "rptBook9.rpt", "", "Media.mdb", 2, 4, "o.csv", 1,
        "The report file \"rptBook9.rpt\" was not found in " + dir + ".");
    row("no report file", "", "", "Media.mdb", 2, 4, "o.csv", 1, "No report file was given.");
    row("malformed report file", "broken.rpt", "", "Media.mdb", 2, 4, "o.csv", 1,
        "Report file \"broken.rpt\", line 3: unknown keyword \"colunm\".");
    // Positions count from 1. The field with its braces takes characters 1 to 14, the equals sign
    // is the 16th, and x follows a space as the 18th.
    row("formula rejected", b1, "{Book.MediaID} = x", "Media.mdb", 2, 4, "o.csv", 1,
        "The selection formula was rejected at character 18: a number or a quoted text was "
        "expected after \"=\", found \"x\".\nFormula: {Book.MediaID} = x");
    row("data file missing", b1, "", "Nothing.mdb", 2, 4, "o.csv", 1,
        "The data file \"Nothing.mdb\" was not found in " + dir + ".");
    // The expected text stops at the colon, because only the beginning of the message is compared.
    // What follows is the cause and is not fixed here.
    row("data file not a catalogue", b1, "", "junk.mdb", 2, 4, "o.csv", 1,
        "The data file \"junk.mdb\" cannot be used for the report \"rptBook1.rpt\": ");
    row("disk file not writable", b1, "", "Media.mdb", 2, 4, "no/such/folder/o.csv", 1,
        "The disk file \"no/such/folder/o.csv\" cannot be written: ");
    row("disk file is a folder", b1, "", "Media.mdb", 2, 4, "afolder", 1,
        "The disk file \"afolder\" cannot be written: it is a folder.");
    row("disk file is the catalogue", b1, "", "Media.mdb", 2, 4, "Media.mdb", 1,
        "The disk file \"Media.mdb\" is the report's own data file; choose another file name.");
    // The leading "./" spells the same file in another way, so comparing the two names as text
    // would not be enough to protect the report file.
    row("disk file is the report file", b1, "", "Media.mdb", 2, 0, "./rptBook1.rpt", 1,
        "The disk file \"./rptBook1.rpt\" is the report's own report file; choose another");
    row("empty file name", b1, "", "Media.mdb", 2, 4, "", 1,
        "No file name was given for the report to disk.");
    row("file type 5", b1, "", "Media.mdb", 2, 5, "o.txt", 1,
        "The disk file type 5 is not known: use 0 Record Format, 1 Tab Separated, 2 Text "
        "Format, 3 DIF Format, 4 Comma Separated Values or 6 Tab Separated Values.");
    row("file type 7", b1, "", "Media.mdb", 2, 7, "o.txt", 1, "The disk file type 7 is not");
    row("destination 3", b1, "", "Media.mdb", 3, 4, "o.csv", 1,
        "The report destination 3 is not known: 0 is the preview window, 1 the printer, 2 a "
        "disk file.");
    row("no copies", b1, "", "Media.mdb", 1, 0, "", 0,
        "The number of copies must be a whole number from 1 to 999, not 0.");
    // The number of copies is a double in the control, so a fraction can get in and has to be
    // refused instead of being rounded.
    row("part of a copy", b1, "", "Media.mdb", 1, 0, "", 1.5,
        "The number of copies must be a whole number from 1 to 999, not 1.5.");
    // 1000 is the first value above the allowed range, as 0 in the first of these three rows is
    // the first below it.
    row("too many copies", b1, "", "Media.mdb", 1, 0, "", 1000,
        "The number of copies must be a whole number from 1 to 999, not 1000.");
}

void EngineTest::failures()
{
    QFETCH(QString, report);
    QFETCH(QString, formula);
    QFETCH(QString, data);
    QFETCH(int, destination);
    QFETCH(int, type);
    QFETCH(QString, file);
    QFETCH(double, copies);
    QFETCH(QString, error);
    // The misspelt keyword stands on the third line, which is the line number the expected message
    // gives. The files are written again for each row, so no row depends on another.
    write("broken.rpt", "report \"Broken\"\nfrom Book\ncolunm \"Title\" Book.Name width 9\n");
    write("junk.mdb", "this is not a catalogue");
    QDir().mkpath("afolder");
    // Kept to prove that a failed run changes nothing in the data file, even in the row that names
    // the data file itself as the destination.
    const QByteArray catalogue = read("Media.mdb");

    ReportControl c;
    c.setShowProgress(false);
    c.setReportFileName(report);
    c.setSelectionFormula(formula);
    c.setDataFiles(0, data);
    c.setDestination(destination);
    c.setPrintFileType(type);
    c.setPrintFileName(file);
    c.setCopiesToPrinter(copies);
    const QString message = errorOf([&] { c.run(); });
    // If the run did not fail, errorOf() returns an empty text, which starts with none of the
    // expected messages, so an unexpected success fails here as well.
    QVERIFY2(message.startsWith(error), qPrintable(message));
    QCOMPARE(read("Media.mdb"), catalogue);
    QVERIFY(!QFile::exists("o.csv") && !QFile::exists("o.txt"));
}

void EngineTest::failedRunLeavesTheOldFile()
{
    ReportControl c;
    // Wrong values given to the setters are refused by the setter itself; no run is needed to
    // bring out the error.
    QCOMPARE(errorOf([&] { c.setAction(2); }),
             QString("The report action 2 is not known; action 1 runs the report."));
    QCOMPARE(errorOf([&] { c.setDataFiles(1, "Other.mdb"); }),
             QString("The report reads one data file, entry 0; there is no entry 1."));
    write("keep.csv", "old contents");
    // Taken after keep.csv was written, so the later comparisons allow that file and nothing new
    // beside it.
    const QStringList before = QDir().entryList(QDir::Files);
    QVERIFY(!errorOf([&] { toDisk(c, "rptBook1.rpt", 4, "keep.csv", "{Book.Nope} = 1"); })
                 .isEmpty());
    c.setDataFiles(0, "Missing.mdb");
    QVERIFY(!errorOf([&] { c.run(); }).isEmpty());
    QCOMPARE(read("keep.csv"), QByteArray("old contents"));
    QCOMPARE(QDir().entryList(QDir::Files), before); // no temporary file left behind
    // The control keeps its values after a failed run, so both the data file and the rejected
    // formula must be replaced before the next run can succeed.
    c.setDataFiles(0, "Media.mdb");
    c.setSelectionFormula("");
    c.run();
    QVERIFY(read("keep.csv").startsWith("\"Title\",\"Author\""));
    QCOMPARE(QDir().entryList(QDir::Files), before);
    QFile::remove("keep.csv");
}

void EngineTest::previewWindow()
{
    QWidget owner;
    owner.show();
    ReportControl c;
    c.setParentWidget(&owner);
    c.setShowProgress(false);
    c.setReportFileName("rptBook2.rpt");
    c.setDestination(ToWindow);
    c.setSelectionFormula("");
    c.run(); // returns with the window open: the preview is modeless
    auto* preview = qobject_cast<ReportPreview*>(c.lastPreview());
    QVERIFY(preview);
    QVERIFY(preview->isVisible());
    QVERIFY(!preview->isModal());
    QCOMPARE(preview->objectName(), QString("ReportPreview"));
    const int pages = preview->pageCount();
    QVERIFY(preview->counted());
    // The last page is filled up with blank lines to the full length, 66 here, although its rows
    // may end earlier.
    QCOMPARE(preview->page(pages).lines.size(), size_t(66));
    QVERIFY(pages >= 2);
    QCOMPARE(preview->currentPage(), 1);
    preview->findChild<QAction*>("actNextPage")->trigger();
    QCOMPARE(preview->currentPage(), 2);
    preview->findChild<QAction*>("actLastPage")->trigger();
    QCOMPARE(preview->currentPage(), pages);
    // On the last page the action must have no effect, whether it is disabled or stops at the end:
    // trigger() on a disabled QAction does nothing.
    preview->findChild<QAction*>("actNextPage")->trigger();
    QCOMPARE(preview->currentPage(), pages);
    preview->findChild<QAction*>("actFirstPage")->trigger();
    QCOMPARE(preview->currentPage(), 1);
    auto* zoomIn = preview->findChild<QAction*>("actZoomIn");
    QVERIFY(zoomIn && zoomIn->isEnabled());
    zoomIn->trigger();

    preview->exportPdf("preview.pdf");
    QProcess info;
    // An independent program counts the pages of the exported PDF, so the number does not come
    // from the code under test.
    info.start("pdfinfo", {"preview.pdf"});
    QVERIFY(info.waitForFinished());
    QVERIFY2(info.readAllStandardOutput().contains(
                 QByteArray("Pages:           ") + QByteArray::number(pages)),
             "the PDF has another number of pages than the preview");
    QFile::remove("preview.pdf");

    // a second run opens a second window; Esc closes one
    c.run();
    // A QPointer becomes null when its window is deleted. That is how the test sees that Esc
    // destroys the preview and does not just hide it.
    QPointer<QWidget> second = c.lastPreview();
    QVERIFY(second && second != preview);
    QTest::keyClick(second, Qt::Key_Escape);
    // Deletion may wait for the event loop, so the check is repeated while events are processed.
    QTRY_VERIFY(!second);
    QVERIFY(preview->isVisible());
    preview->close();
}

void EngineTest::pagesRepeatHeadingsAndNeverEndWithAGroupHeader()
{
    TestCatalog big;
    copyDataFiles(big.dir());
    const int media = big.addMediaType("Many", app::BookTypeId);
    QList<int> categories;
    QStringList names;
    for (int i = 1; i <= 60; ++i) {
        names << QString("Cat %1").arg(i, 2, 10, QChar('0'));
        // 60 categories on short pages make many group headers, which gives them many chances to
        // fall on the last line of a page.
        categories << big.insert("Category", {{"Category", names.back()},
                                              {"TypeID", app::BookTypeId}});
    }
    EngineFixture::addBooks(media, 240, categories);
    // short pages put group breaks at every line of a page
    QByteArray report = read("rptBook4.rpt");
    // If the report file no longer held exactly this text, replace() would change nothing and the
    // pages would keep their normal length; the check for 20 lines per page would then fail.
    write("short.rpt", report.replace("from     Book", "page length 20\nfrom Book"));

    ReportControl c;
    toDisk(c, "short.rpt", 2, "pages.txt");
    // Form feeds stand between pages and not after the last one, so the number of parts is the
    // page count that the footers must show.
    const QStringList pages = QString::fromUtf8(read("pages.txt")).split('\f');
    QVERIFY(pages.size() > 20);
    int headers = 0;
    for (int p = 0; p < pages.size(); ++p) {
        const QStringList lines = pages[p].split('\n');
        QCOMPARE(lines.size(), 21); // 20 lines, each ended by a line break
        QCOMPARE(lines[0], QString("Books by Category"));
        QVERIFY(lines[3].startsWith("Title"));
        QVERIFY(lines[19].startsWith("Printed on 3/5/2024"));
        QVERIFY(lines[19].endsWith(QString("Page %1 of %2").arg(p + 1).arg(pages.size())));
        // Walks up from the bottom of the body over blank lines to the last one with text. The
        // limit of 5 keeps it inside the body when nothing is printed there.
        int last = 17;
        while (last > 5 && lines[last].isEmpty())
            --last;
        QVERIFY2(!names.contains(lines[last]),
                 qPrintable(QString("page %1 ends with the header %2")
                                .arg(p + 1)
                                .arg(lines[last])));
        for (int i = 5; i < 18; ++i)
            headers += names.contains(lines[i]);
    }
    // Each category has its plain header exactly once. A header repeated on a later page ends in
    // "(continued)", so it does not equal the name and is not counted.
    QCOMPARE(headers, 60);
    QFile::remove("pages.txt");
}

void EngineTest::progressAdvancesAndCancelLeavesNoFile_data()
{
    QTest::addColumn<int>("type");
    // The two rows stand for the two ways a file is made: laid out in pages, or written row by
    // row. Both must report progress and obey a cancel.
    QTest::newRow("text format (laid out)") << 2;
    QTest::newRow("csv (streamed)") << 4;
}

void EngineTest::progressAdvancesAndCancelLeavesNoFile()
{
    QFETCH(int, type);
    TestCatalog big;
    copyDataFiles(big.dir());
    const int media = big.addMediaType("Many", app::BookTypeId);
    EngineFixture::addBooks(media, 3000, {big.insert("Category", {{"Category", "All"},
                                                                  {"TypeID", app::BookTypeId}})});
    write("out.dat", "earlier report");

    // watches the modal progress dialog, as a user would, and cancels it once it has moved
    QList<int> seen;
    QTimer watcher;
    // With an interval of 0 the timer fires on each pass of the event loop. run() does not return
    // until it is done, so the watcher gets its turn only when run() itself processes events.
    watcher.setInterval(0);
    // The lambda holds a reference to seen, which is declared before the timer and therefore
    // outlives it.
    connect(&watcher, &QTimer::timeout, [&seen] {
        auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Only changes are recorded: readings of 0, 0, 3, 3, 7 would be kept as 0, 3, 7. Five
        // entries thus mean that the bar really moved four times.
        if (seen.isEmpty() || seen.back() != dialog->value())
            seen << dialog->value();
        if (seen.size() == 5)
            dialog->cancel();
    });
    watcher.start();
    ReportControl c;
    // No waiting time before the dialog appears; with a delay, the run might end before there is
    // anything to watch or cancel.
    c.setProgressDelay(0);
    c.setReportFileName("rptBook2.rpt");
    c.setDestination(ToFile);
    c.setPrintFileType(type);
    c.setPrintFileName("out.dat");
    c.run();
    watcher.stop();
    QVERIFY(c.wasCancelled());
    // Still five after the run: the bar took no further value once it had been cancelled.
    QCOMPARE(seen.size(), 5);
    // Equal neighbours are never recorded, so a sorted list here means that each value was higher
    // than the one before.
    QVERIFY(std::is_sorted(seen.begin(), seen.end()));
    QVERIFY(seen.back() > seen.front());
    QCOMPARE(read("out.dat"), QByteArray("earlier report"));
    // filter() keeps names that contain the text, so a temporary file named after the target with
    // something added would be found too.
    QCOMPARE(QDir().entryList(QDir::Files).filter("out.dat"), QStringList{"out.dat"});
    QVERIFY(!QApplication::activeModalWidget());

    // the next run is not cancelled and replaces the file
    c.setProgressDelay(60000);
    c.run();
    QVERIFY(!c.wasCancelled());
    QVERIFY(read("out.dat").contains("Book 03000"));
}

void EngineTest::dataFormatsIgnoreTheLocale()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ReportControl c;
    // Inside a quoted text of the formula, a single quote is written twice; the title looked for
    // is L'Assommoir.
    const QString formula = "{Book.Name} = 'L''Assommoir'";
    toDisk(c, "rptBook3.rpt", 4, "de.csv", formula);
    // The files meant for other programs keep the ISO date and the decimal point. A German 12,5
    // would also split the price into two fields of the CSV record.
    QCOMPARE(read("de.csv"), QByteArray("\"Title\",\"Purchased\",\"Price\"\r\n"
                                        "\"L'Assommoir\",2021-03-05,12.5\r\n"));
    toDisk(c, "rptBook3.rpt", 0, "de.txt", formula);
    QVERIFY(read("de.txt").startsWith("L'Assommoir"));
    QVERIFY(read("de.txt").contains(" 2021-03-05           12.5\n"));
    // what is printed follows the user's locale
    toDisk(c, "rptBook3.rpt", 2, "de.txt", formula);
    const QByteArray printed = read("de.txt");
    QVERIFY2(printed.contains("05.03.2021") && printed.contains("12,50"), printed.constData());
    QFile::remove("de.csv");
    QFile::remove("de.txt");
}

void EngineTest::csvIsRfc4180()
{
    ReportControl c;
    toDisk(c, "rptMov2.rpt", 4, "movies.csv", "");
    bool strict = false;
    // Reading the file back with a strict parser checks the quoting as a whole, including fields
    // that contain line breaks, which splitting by lines could not do.
    const QList<QStringList> rows = parseCsv(QString::fromUtf8(read("movies.csv")), &strict);
    QVERIFY(strict);
    // The headings and three movies. The check also comes before the rows are indexed, since a
    // failed comparison leaves the test.
    QCOMPARE(rows.size(), 4);
    for (const QStringList& r : rows)
        QCOMPARE(r.size(), 15);
    QCOMPARE(rows[0][0], QString("Title"));
    QCOMPARE(rows[0][10], QString("B/W"));
    QCOMPARE(rows[1][0], QString("Cléo de 5 à 7"));
    // The note keeps its CRLF and its quotes after the round trip, so the line break inside the
    // field did not end the record.
    QCOMPARE(rows[1][14], QString("Paris, 21 June 1961.\r\nTwo hours of Cléo's \"life\"."));
    QCOMPARE(rows[1][13], QString("25.5"));
    QCOMPARE(rows[3][0], QString("Untitled"));
    QCOMPARE(rows[3][6], QString()); // no year: an empty field, not a zero
    QFile::remove("movies.csv");
}

void EngineTest::difCountsAreExact()
{
    ReportControl c;
    toDisk(c, "rptMus7.rpt", 3, "tracks.dif", "");
    const QStringList lines = QString::fromUtf8(read("tracks.dif")).split("\r\n");
    // The header takes 12 lines, four topics of three lines each. It announces 4 vectors, the
    // columns, and 9 tuples; the walk below counts whether the data agrees.
    QCOMPARE(lines.mid(0, 12), (QStringList{"TABLE", "0,1", "\"Tracks List\"", "VECTORS", "0,4",
                                             "\"\"", "TUPLES", "0,9", "\"\"", "DATA", "0,0",
                                             "\"\""}));
    // walk the tuples: each has BOT and exactly VECTORS values
    int tuples = 0;
    // The data starts after the 12 header lines. A tuple takes 10 lines, two for its BOT mark and
    // two for each of its 4 values, so nine of them end at index 102.
    int i = 12;
    while (i + 1 < lines.size() && lines[i] == "-1,0" && lines[i + 1] == "BOT") {
        i += 2;
        for (int v = 0; v < 4; ++v, i += 2) {
            const QString& kind = lines[i];
            // Each value is a pair of lines. "1,0" announces a text, which follows in quotes; a
            // number has the type 0 and its value on the first line.
            QVERIFY2(kind == "1,0" || kind.startsWith("0,"), qPrintable(kind));
            if (kind == "1,0")
                QVERIFY(lines[i + 1].startsWith('"') && lines[i + 1].endsWith('"'));
        }
        ++tuples;
    }
    QCOMPARE(tuples, 9);
    // Nothing may stand between the last tuple and the end mark. The empty text comes from
    // splitting after the final CRLF.
    QCOMPARE(lines.mid(i), (QStringList{"-1,0", "EOD", ""}));
    QVERIFY(read("tracks.dif").contains("\"The \"\"Quoted\"\", Band\""));
    QVERIFY(read("tracks.dif").contains("\"Tab and, comma\""));
    QFile::remove("tracks.dif");
}

void EngineTest::recordFormatIsFixedWidth()
{
    // Columns narrower than their contents show what is cut and what is not. With one space
    // between them, each line has 8 + 1 + 5 + 1 + 7 + 1 + 10 = 33 characters.
    write("narrow.rpt", "report \"Narrow\"\nfrom Book\n"
                        "column \"Title\" Book.Name width 8\n"
                        "column \"Year\" Book.CopyrightDate width 5\n"
                        "column \"Price\" Book.PurchasePrice width 7\n"
                        "column \"Bought\" Book.PurchaseDate width 10\n"
                        "sort Book.Name\n");
    ReportControl c;
    toDisk(c, "narrow.rpt", 0, "narrow.txt", QString("{Book.MediaID} = %1").arg(m_ids.paperbacks));
    const QStringList lines = QString::fromUtf8(read("narrow.txt")).split('\n');
    // Texts are cut to their width, but a number is not, because 1234567 for 1234567.8912 would
    // look like a real price. Missing values are filled with blanks to keep the length, while a
    // price of 0 is written as 0. Accents and capitals do not affect the order of the titles.
    QCOMPARE(lines, (QStringList{
                        "A Title   2019   0.001 2024-02-29",
                        "At Swim-  1939 ####### 1999-12-31", // too wide to cut: shown as '#'
                        "Ébauches  1866    9.99 2023-07-14",
                        "éloge de                         ",
                        "L'Assomm  1877    12.5 2021-03-05",
                        "White Te  2000       0 2020-01-31",
                        ""}));
    QFile::remove("narrow.txt");
}


void EngineTest::pricesWrittenByAnotherProgram_data()
{
    // SQL literals as the stock sqlite3 shell stores them; the amounts printed and the total
    QTest::addColumn<QStringList>("prices");
    QTest::addColumn<QStringList>("printed");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("csv"); // the price cells of the CSV file, joined by '|'
    // A whole number is stored in ten-thousandths, so 10000 is 1.00, but a REAL is taken as the
    // amount itself, so 12.5 is 12.50. Together they make 13.50.
    QTest::newRow("REAL in currency")
        << QStringList{"12.5", "10000"} << QStringList{"12.50", "1.00"} << "13.50"
        << "12.5|1";
    QTest::newRow("amount as text") << QStringList{"'7.25'", "10000"}
                                    << QStringList{"7.25", "1.00"} << "8.25" << "7.25|1";
    // Each value alone fits in 64 bits, whose largest number is 9223372036854775807, but two of
    // them do not. The total has to say so instead of wrapping round to a negative amount.
    QTest::newRow("sum beyond 64 bits")
        << QStringList{"9223372036854775000", "9223372036854775000"}
        << QStringList{"##############", "##############"} << "too large"
        << "922337203685477.5|922337203685477.5";
    // What cannot be read as an amount is shown as it stands and is written as a quoted text in
    // the CSV. The valid price beside it must not be shown as a total that quietly leaves this one
    // out.
    QTest::newRow("REAL beyond 64 bits")
        << QStringList{"1e300", "10000"} << QStringList{"1e+300", "1.00"} << "invalid"
        << "\"1e+300\"|1";
    QTest::newRow("text that is no amount")
        << QStringList{"'about ten'", "10000"} << QStringList{"about ten", "1.00"} << "invalid"
        << "\"about ten\"|1";
}

void EngineTest::pricesWrittenByAnotherProgram()
{
    QFETCH(QStringList, prices);
    QFETCH(QStringList, printed);
    QFETCH(QString, total);
    QFETCH(QString, csv);
    TestCatalog catalog;
    copyDataFiles(catalog.dir());
    const int media = catalog.addMediaType("Foreign", app::BookTypeId);
    // a file made by a tool that never declared the catalogue's type checks
    QStringList sql{"PRAGMA ignore_check_constraints = ON;"};
    for (int i = 0; i < prices.size(); ++i) {
        // The book is first inserted without a price, then the shell stores the price under its
        // id. In this way the literal reaches the file with SQLite's own type for it, not one
        // chosen by the program.
        const int id = catalog.insert(
            "Book", {{"MediaID", media}, {"Name", QString("Foreign book %1").arg(i + 1)}});
        sql << QString("UPDATE Book SET PurchasePrice = %1 WHERE BookID = %2;")
                   .arg(prices[i])
                   .arg(id);
    }
    QProcess shell;
    // With -bail the shell stops at the first statement that fails and returns an error code,
    // which is checked below. The -cmd option loads the collation library before the SQL is run.
    shell.start("sqlite3", {"-bail", "-cmd",
                            ".load " + qEnvironmentVariable("KESTROVA_BIN_DIR") +
                                "/../lib/kestrova_collation",
                            catalog.path(), sql.join(' ')});
    if (!shell.waitForStarted())
        QSKIP("the sqlite3 shell is not installed");
    QVERIFY(shell.waitForFinished());
    QVERIFY2(shell.exitCode() == 0, shell.readAllStandardError().constData());

    ReportControl c;
    const QString formula = QString("{Book.MediaID} = %1").arg(media);
    toDisk(c, "rptBook3.rpt", 2, "foreign.txt", formula);
    const QStringList lines = QString::fromUtf8(read("foreign.txt")).split('\n');
    for (int i = 0; i < printed.size(); ++i) {
        const QString title = QString("Foreign book %1").arg(i + 1);
        // Rows are found by title, so the test does not depend on how many heading lines come
        // first.
        const auto line = std::find_if(lines.begin(), lines.end(),
                                       [&](const QString& l) { return l.startsWith(title); });
        QVERIFY(line != lines.end());
        // The space before the expected amount makes it the whole cell: a row ending in 112.50
        // would not pass for 12.50.
        QVERIFY2(line->endsWith(' ' + printed[i]), qPrintable(*line));
    }
    const auto sum = std::find_if(lines.begin(), lines.end(),
                                  [](const QString& l) { return l.startsWith("Total books"); });
    QVERIFY(sum != lines.end());
    QVERIFY2(sum->endsWith(' ' + total), qPrintable(*sum));
    // An average is made from the sum, so when the sum cannot be given the average has to show the
    // same word and not a number.
    if (total == "too large" || total == "invalid") {
        const auto average = std::find_if(lines.begin(), lines.end(), [](const QString& l) {
            return l.startsWith("Average");
        });
        QVERIFY(average != lines.end());
        QVERIFY2(average->endsWith(' ' + total), qPrintable(*average));
    }

    toDisk(c, "rptBook3.rpt", 4, "foreign.csv", formula);
    QStringList cells;
    // Leaves out the heading line and takes the text after the last comma of each record. Price is
    // the last column and the values used here hold no comma, so a full CSV parser is not needed.
    for (const QByteArray& l : read("foreign.csv").split('\n').mid(1))
        if (!l.isEmpty())
            cells << QString::fromUtf8(l.trimmed()).section(',', -1);
    QCOMPARE(cells.join('|'), csv);
    QFile::remove("foreign.txt");
    QFile::remove("foreign.csv");
}

void EngineTest::datesAreNeverCut_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("date"); // 2021-03-05 as the locale prints it
    QTest::newRow("C") << "C" << "5 Mar 2021";
    // Eleven characters, and the Hungarian date below has 13: these two are longer than the
    // column. The other three have exactly 10, where the Arabic one counts two invisible direction
    // marks.
    QTest::newRow("ko_KR") << "ko_KR" << "2021. 3. 5.";
    QTest::newRow("hu_HU") << "hu_HU" << "2021. 03. 05.";
    QTest::newRow("ar_EG") << "ar_EG" << QString::fromUtf8("٥\u200F/٣\u200F/٢٠٢١");
    QTest::newRow("de_DE") << "de_DE" << "05.03.2021";
}

void EngineTest::datesAreNeverCut()
{
    QFETCH(QString, locale);
    QFETCH(QString, date);
    QLocale::setDefault(QLocale(locale));
    // Checks the expected text against Qt's own locale data first, so a difference there is not
    // mistaken for one in the report. The year is shortened to yy before it is made yyyy;
    // replacing yy directly in yyyy would give eight letters.
    QCOMPARE(QLocale().toString(QDate(2021, 3, 5), QLocale().dateFormat(QLocale::ShortFormat)
                                                       .replace("yyyy", "yy")
                                                       .replace("yy", "yyyy")),
             date);
    ReportControl c;
    // the report file gives the date column 10 characters
    toDisk(c, "rptBook3.rpt", 2, "dates.txt", "{Book.Name} = 'L''Assommoir'");
    const QStringList lines = QString::fromUtf8(read("dates.txt")).split('\n');
    const auto row = std::find_if(lines.begin(), lines.end(),
                                  [](const QString& l) { return l.startsWith("L'Assommoir"); });
    QVERIFY(row != lines.end());
    // A space on both sides proves that the date is complete: a cut date would be missing its last
    // characters before the space.
    QVERIFY2(row->contains(' ' + date + ' '), qPrintable(*row));
    // the page footer's date is whole as well
    QVERIFY(lines.filter("Printed on ").size() == 1);

    // no room on the page to widen it: the date is written as '#', not cut
    QByteArray report = read("rptBook3.rpt");
    // The title takes 15 more characters and another column gives up one, so the line grows by 14
    // and leaves no room to widen the date column.
    report.replace("width 60", "width 75").replace("width 14", "width 13");
    write("narrow.rpt", report);
    toDisk(c, "narrow.rpt", 2, "dates.txt", "{Book.Name} = 'L''Assommoir'");
    const QStringList narrow = QString::fromUtf8(read("dates.txt")).split('\n');
    const auto cut = std::find_if(narrow.begin(), narrow.end(),
                                  [](const QString& l) { return l.startsWith("L'Assommoir"); });
    QVERIFY(cut != narrow.end());
    // Only a date longer than the 10 characters of its column becomes '#'. One of 10 or fewer
    // still fits and must be printed even on this full page.
    if (date.size() > 10)
        QVERIFY2(cut->contains(" ########## "), qPrintable(*cut));
    else
        QVERIFY2(cut->contains(' ' + date + ' '), qPrintable(*cut));
    QFile::remove("dates.txt");
    QFile::remove("narrow.rpt");
}

void EngineTest::continuedGroupsRepeatTheirHeader_data()
{
    QTest::addColumn<QString>("destination");
    QTest::newRow("Text Format") << "text";
    QTest::newRow("PDF") << "pdf";
    QTest::newRow("preview") << "preview";
}

// Pages of 13 body lines: a group of 20 books spans two pages, one of 30 three; small groups
// before them bring a group header to the last line of a page.
void EngineTest::continuedGroupsRepeatTheirHeader()
{
    QFETCH(QString, destination);
    TestCatalog catalog;
    copyDataFiles(catalog.dir());
    const int media = catalog.addMediaType("Paged", app::BookTypeId);
    const QList<std::pair<QString, int>> groups{
        {"A two pages", 20}, {"B one", 1}, {"C one", 1}, {"D three pages", 30}, {"E two", 2},
        {"F one", 1}};
    // Counts on across the groups, so the 55 books have different names, Book 001 to Book 055, and
    // their order follows the order of insertion.
    int book = 0;
    for (const auto& [name, count] : groups) {
        const int category =
            catalog.insert("Category", {{"Category", name}, {"TypeID", app::BookTypeId}});
        for (int i = 0; i < count; ++i)
            catalog.insert("Book", {{"MediaID", media},
                                    {"Name", QString("Book %1").arg(++book, 3, 10, QChar('0'))},
                                    {"CategoryID", category}});
    }
    QByteArray report = read("rptBook4.rpt");
    write("paged.rpt", report.replace("from     Book", "page length 20\nfrom Book"));

    ReportControl c;
    c.setShowProgress(false);
    c.setPrintDate(QDate(2024, 3, 5));
    c.setReportFileName("paged.rpt");
    QList<QStringList> pages; // the texts of each page, top to bottom, without blank lines
    if (destination == "text") {
        c.setDestination(ToFile);
        c.setPrintFileType(2);
        c.setPrintFileName("paged.txt");
        c.run();
        // The three branches bring their pages into the same form, a list of lines for each page,
        // so one set of checks serves them all.
        for (const QString& page : QString::fromUtf8(read("paged.txt")).split('\f'))
            pages << page.split('\n');
    } else if (destination == "pdf") {
        c.runToPdf("paged.pdf");
        QProcess text;
        text.start("pdftotext", {"-layout", "paged.pdf", "-"});
        if (!text.waitForStarted())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QVERIFY(text.waitForFinished());
        // pdftotext also puts a form feed after the last page. The empty part behind it is
        // skipped, or it would be reported as a page without rows.
        for (const QString& page : QString::fromUtf8(text.readAllStandardOutput()).split('\f'))
            if (!page.trimmed().isEmpty())
                pages << page.split('\n');
    } else {
        c.setDestination(ToWindow);
        c.run();
        auto* preview = qobject_cast<ReportPreview*>(c.lastPreview());
        QVERIFY(preview);
        // Until the count is done pageCount() is 0, and the loop below would then collect no
        // pages.
        QVERIFY(preview->counted());
        for (int p = 1; p <= preview->pageCount(); ++p) {
            QStringList lines;
            for (const PrintedLine& l : preview->page(p).lines)
                lines << CharacterGrid::lineText(l, 100);
            pages << lines;
        }
        preview->close();
    }
    QStringList names;
    for (const auto& g : groups)
        names << g.first;
    // Kept from page to page. The first line of a new page is checked against the group that was
    // open at the end of the one before.
    QString open; // the group whose rows are being printed
    QMap<QString, int> continued;
    for (int p = 0; p < pages.size(); ++p) {
        QStringList body;
        bool inBody = false;
        for (const QString& raw : pages[p]) {
            const QString l = raw.trimmed();
            if (l.startsWith("Printed on"))
                break;
            // Drops blank lines and lines made only of dashes. The test stands before the one for
            // "Title", so the heading line itself does not become part of the body.
            if (inBody && !l.isEmpty() && l.count('-') != l.size())
                body << l;
            if (l.startsWith("Title"))
                inBody = true;
        }
        QVERIFY2(!body.isEmpty(), qPrintable(QString("page %1 has no rows").arg(p + 1)));
        // the summary after the last group belongs to no group
        if (p > 0 && !names.contains(body.front()) && !body.front().startsWith("Total books")) {
            // the page goes on with a group: its header comes first, marked
            QVERIFY2(body.front() == open + " (continued)",
                     qPrintable(QString("page %1 begins with \"%2\" inside %3")
                                    .arg(p + 1)
                                    .arg(body.front(), open)));
            // A page that begins with a plain header starts a new group and is not counted, so the
            // numbers show how often each group was carried over.
            ++continued[open];
        }
        QVERIFY2(!names.contains(body.back()),
                 qPrintable(QString("page %1 ends with the header %2").arg(p + 1).arg(body.back())));
        // Runs after the checks on this page. A marked header does not equal a name in the list
        // and leaves open as it is, which is right, since the group has not changed.
        for (const QString& l : body)
            if (names.contains(l))
                open = l;
    }
    QCOMPARE(continued.value("A two pages"), 1);
    // 30 books need at least three pages of 13 lines, as two hold no more than 26, so the header
    // is repeated at least twice.
    QVERIFY(continued.value("D three pages") >= 2);
    QVERIFY(!continued.contains("B one") && !continued.contains("F one"));
    QFile::remove("paged.txt");
    QFile::remove("paged.pdf");
    QFile::remove("paged.rpt");
}

void EngineTest::averagesAsAReaderExpectsThem_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("year");  // the average of the years
    QTest::addColumn<QString>("price"); // the average of the prices
    // The sum keeps up to four decimals and shows at least two, while an average is rounded to
    // two. In the last row 1,234,590.3812 divided by 3 is 411,530.127, printed as 411,530.13.
    QTest::addColumn<QString>("sum");   // the exact sum of the prices
    // 2000 and 2019; prices 0 and 0.001
    QTest::newRow("half a year, a tenth of a cent")
        << "{Book.CopyrightDate} >= 2000" << "2009.5" << "0.00" << "0.001";
    // 1996 and 2000; prices 30 and 0
    QTest::newRow("whole years") << "{Book.CopyrightDate} >= 1996 And {Book.CopyrightDate} <= 2000"
                                 << "1998" << "15.00" << "30.00";
    // 1866, 1877, 1939: 1894; prices 9.99, 12.50, 1,234,567.8912
    QTest::newRow("cents rounded, sum exact")
        << "{Book.CopyrightDate} <= 1939" << "1894" << "411,530.13" << "1,234,590.3812";
}

void EngineTest::averagesAsAReaderExpectsThem()
{
    QFETCH(QString, formula);
    QFETCH(QString, year);
    QFETCH(QString, price);
    QFETCH(QString, sum);
    // Two averages and a sum are asked for on separate lines of the report file. The averages must
    // share one printed line, and the years get no sum.
    write("averages.rpt", "report \"Averages\"\nfrom Book\n"
                          "column \"Title\" Book.Name width 50\n"
                          "column \"Year\" Book.CopyrightDate width 6\n"
                          "column \"Price\" Book.PurchasePrice width 16\n"
                          "total average Book.CopyrightDate\n"
                          "total average Book.PurchasePrice\n"
                          "total sum Book.PurchasePrice\n");
    ReportControl c;
    toDisk(c, "averages.rpt", 1, "averages.txt", formula);
    const QStringList lines = QString::fromUtf8(read("averages.txt")).split('\n');
    // contains() on a list compares whole lines, so a wrong number of tabs or an additional digit
    // fails too.
    QVERIFY2(lines.contains("Average\t" + year + '\t' + price), qPrintable(lines.join('\n')));
    QVERIFY2(lines.contains("Total\t" + sum), qPrintable(lines.join('\n')));
    QFile::remove("averages.txt");
    QFile::remove("averages.rpt");
}

void EngineTest::oneDigitSystemPerNumber()
{
    // A locale can print one number with digits of its own while another path leaves ASCII digits.
    // The texts below take the different ways through ValueText, and each must use a single set.
    const ValueText arabic{QLocale(QLocale::Arabic, QLocale::Egypt)};
    for (const QString& text : {arabic.amount(37000), arabic.amount(12345678912LL),
                                arabic.display(QVariant(qlonglong(1877)), ValueFormat::Number),
                                arabic.number(1940.2, 1)}) {
        bool ascii = false, indic = false;
        for (QChar ch : text) {
            ascii |= ch >= '0' && ch <= '9';
            // These are the code points of the Arabic-Indic digits 0 to 9.
            indic |= ch.unicode() >= 0x0660 && ch.unicode() <= 0x0669;
        }
        QVERIFY2(indic && !ascii, qPrintable(text));
    }
    // Amounts are whole numbers of ten-thousandths: 37000 is 3.7, printed with two decimals in the
    // digits and with the decimal sign of the locale.
    QCOMPARE(arabic.amount(37000), QString::fromUtf8("٣٫٧٠"));
    const ValueText english{QLocale(QLocale::English, QLocale::UnitedStates)};
    QCOMPARE(english.amount(37000), QString("3.70"));
    // A plain number is printed without a thousands separator, so that a year stays 1877 and does
    // not become 1,877.
    QCOMPARE(english.display(QVariant(qlonglong(1877)), ValueFormat::Number), QString("1877"));
}

void EngineTest::selectionLineInWords_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("line");
    QTest::newRow("yes") << "rptMov2.rpt" << "{Movie.B/W} = 1" << "B/W: Yes";
    QTest::newRow("no") << "rptMov2.rpt" << "{Movie.Animated} = 0" << "Animated: No";
    // Two conditions on the same field, a lower and an upper limit, are joined into one range,
    // with the dates written as the locale prints them.
    QTest::newRow("date range")
        << "rptBook3.rpt"
        << "{Book.PurchaseDate} >= '2021-01-01' And {Book.PurchaseDate} <= '2022-12-31'"
        << "Purchased 1/1/2021 to 12/31/2022";
}

void EngineTest::selectionLineInWords()
{
    QFETCH(QString, report);
    QFETCH(QString, formula);
    QFETCH(QString, line);
    ReportControl c;
    toDisk(c, report, 1, "selection.txt", formula);
    const QStringList lines = QString::fromUtf8(read("selection.txt")).split('\n');
    // Comes first because the next check reads the second line, where the selection stands
    // directly under the title.
    QVERIFY(lines.size() > 2);
    QCOMPARE(lines[1], line);
    QFile::remove("selection.txt");
}

// Qt falls back through the installed fonts for every cell; a character that no font has is
// named once, in the preview's status line and as the run's warning, instead of vanishing.
void EngineTest::everyScriptPrints()
{
    bool cjk = false;
    for (const QString& family : QFontDatabase::families())
        cjk |= family.contains("CJK");
    if (!cjk)
        QSKIP("no CJK font is installed (scripts/setup.sh installs fonts-noto-cjk)");
    TestCatalog catalog;
    copyDataFiles(catalog.dir());
    const int media = catalog.addMediaType("Scripts", app::BookTypeId);
    catalog.insert("Book", {{"MediaID", media}, {"Name", QString::fromUtf8("東京物語")}});
    catalog.insert("Book", {{"MediaID", media}, {"Name", QString::fromUtf8("أم كلثوم")}});
    const QString formula = QString("{Book.MediaID} = %1").arg(media);

    ReportControl c;
    c.setShowProgress(false);
    c.setReportFileName("rptBook1.rpt");
    c.setSelectionFormula(formula);
    c.runToPdf("scripts.pdf");
    // No warning may come while the fonts can draw both names. This is what gives the warning
    // further down its meaning.
    QCOMPARE(c.lastWarning(), QString());
    QProcess text;
    text.start("pdftotext", {"scripts.pdf", "-"});
    if (!text.waitForStarted())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QVERIFY(text.waitForFinished());
    // the text layer holds Arabic in its shaped presentation forms
    const QString pdf = QString::fromUtf8(text.readAllStandardOutput())
                            .normalized(QString::NormalizationForm_KC);
    QVERIFY2(pdf.contains(QString::fromUtf8("東京物語")), qPrintable(pdf));
    QVERIFY2(pdf.contains(QString::fromUtf8("كلثوم")), qPrintable(pdf));

    // a private-use character of plane 16: no font has it
    catalog.insert("Book", {{"MediaID", media},
                            {"Name", QString::fromUtf8("Private \U0010FFFD \U0010FFFD")}});
    // The formula is still set, so the added book is part of this run. The character without a
    // font is in its name twice, though the warning may name it only once.
    c.runToPdf("scripts.pdf");
    QVERIFY2(c.lastWarning().startsWith("No installed font can draw \"" +
                                        QString::fromUtf8("\U0010FFFD") + "\" (U+10FFFD), so "
                                        "it stays blank"),
             qPrintable(c.lastWarning()));
    QCOMPARE(c.lastWarning().count("U+"), 1); // once, however often it occurs

    QWidget owner;
    c.setParentWidget(&owner);
    c.setDestination(ToWindow);
    c.run();
    auto* preview = qobject_cast<ReportPreview*>(c.lastPreview());
    QVERIFY(preview);
    auto* status = preview->findChild<QLabel*>("lblStatus");
    QVERIFY(status);
    // isHidden() asks whether the label itself was hidden, so the answer does not depend on
    // whether the windows around it are on the screen; the owner here is never shown.
    QVERIFY(!status->isHidden());
    QCOMPARE(status->text(), c.lastWarning());
    preview->close();
    QFile::remove("scripts.pdf");
}

namespace {
// The texts of a page, top to bottom, without blank lines: what must be the same wherever the
// page comes from.
QStringList pageLines(const QString& page)
{
    QStringList lines;
    // Indentation and blank lines are dropped, because the text file and the preview may differ in
    // them without differing in what the page says.
    for (const QString& l : page.split('\n'))
        if (!l.trimmed().isEmpty())
            lines << l.trimmed();
    return lines;
}

// Many books in groups of different sizes on short pages: hundreds of pages, so that the
// preview keeps fewer restart points than pages.
void fillManyPages(TestCatalog& catalog)
{
    const int media = catalog.addMediaType("Paged", app::BookTypeId);
    // One transaction around thousands of inserts avoids a write to the disk for each of them.
    catalog::Transaction transaction(*app::CatalogDb);
    int book = 0;
    for (int g = 0; g < 200; ++g) {
        const int category = catalog.insert(
            "Category", {{"Category", QString("Group %1").arg(g, 3, 10, QChar('0'))},
                         {"TypeID", app::BookTypeId}});
        // Group sizes repeat in a cycle of ten: 1, 8, 15 and so on up to 64. The 200 groups hold
        // 6500 books, so page breaks fall at many different places within a group.
        for (int i = 0; i < 1 + (g * 7) % 70; ++i)
            catalog.insert("Book", {{"MediaID", media},
                                    {"Name", QString("Book %1").arg(++book, 4, 10, QChar('0'))},
                                    {"CategoryID", category}});
    }
    transaction.commit();
}
} // namespace

// Every page the preview shows, reached in any order, is the page of the Text Format of the
// same report: its rows, its continued group headers and its "Page N of M".
void EngineTest::previewPagesInAnyOrder()
{
    TestCatalog catalog;
    copyDataFiles(catalog.dir());
    fillManyPages(catalog);
    QByteArray report = read("rptBook4.rpt");
    write("paged.rpt", report.replace("from     Book", "page length 20\nfrom Book"));
    ReportControl c;
    c.setShowProgress(false);
    c.setPrintDate(QDate(2024, 3, 5));
    c.setReportFileName("paged.rpt");
    c.setDestination(ToFile);
    c.setPrintFileType(2);
    c.setPrintFileName("paged.txt");
    c.run();
    QStringList text = QString::fromUtf8(read("paged.txt")).split('\f');
    // Blank parts at the end are removed so that the number of parts can be compared with the
    // preview's page count.
    while (!text.isEmpty() && text.back().trimmed().isEmpty())
        text.removeLast();
    QVERIFY2(text.size() > 600, qPrintable(QString::number(text.size())));

    QWidget owner;
    c.setParentWidget(&owner);
    c.setDestination(ToWindow);
    c.run();
    auto* preview = qobject_cast<ReportPreview*>(c.lastPreview());
    QVERIFY(preview);
    // run() may return while the pages are still being counted. The count is completed here, as
    // the comparison and each "Page N of M" need the total.
    preview->finishCounting();
    QCOMPARE(preview->pageCount(), int(text.size()));
    const auto shown = [&](int p) {
        QStringList lines;
        for (const PrintedLine& l : preview->page(p).lines)
            lines << CharacterGrid::lineText(l, 100);
        return pageLines(lines.join('\n'));
    };
    std::vector<int> order;
    // Going backwards, no page can profit from the one before it having just been laid out; each
    // must be rebuilt from an earlier point in the report.
    for (int p = int(text.size()); p >= 1; --p)
        order.push_back(p);
    // and far jumps both ways, as the page box allows
    for (int i = 0, p = 1; i < 200; ++i, p = (p * 37 + 11) % int(text.size()) + 1)
        order.push_back(p);
    // The preview numbers its pages from 1 and the list starts at 0. The jumps stay within 1 and
    // the last page, because the remainder of the division is increased by one.
    for (int p : order)
        QCOMPARE(shown(p), pageLines(text[p - 1]));
    // One arg() fills both places that hold %1, so the last page must give its own number as the
    // total.
    QVERIFY(pageLines(text.back()).back().endsWith(
        QString("Page %1 of %1").arg(text.size())));
    QVERIFY(shown(2).join('\n').contains("(continued)"));
    preview->close();
}

// A report too large to count at once opens its window at once: the window scrolls, its
// Cancel closes it before the count is done, and printing waits for the count.
void EngineTest::previewAnswersWhileCounting()
{
    TestCatalog catalog;
    copyDataFiles(catalog.dir());
    fillManyPages(catalog);
    QByteArray report = read("rptBook4.rpt");
    write("paged.rpt", report.replace("from     Book", "page length 20\nfrom Book"));
    QWidget owner;
    owner.show();
    ReportControl c;
    c.setShowProgress(false);
    c.setParentWidget(&owner);
    c.setReportFileName("paged.rpt");
    c.setDestination(ToWindow);
    c.run();
    // This window stays open to the end of the test. Its page count is what the slowly counted
    // preview has to arrive at.
    auto* preview = qobject_cast<ReportPreview*>(c.lastPreview());
    QVERIFY(preview);
    QTRY_VERIFY(preview->isVisible());
    QCOMPARE(preview->counted(), true); // counted within the first slice

    c.setPreviewCountSlice(0); // a few dozen rows at a time, as a very long report goes
    for (const char* stop : {"cmdCancel", "Esc"}) {
        c.run();
        QPointer<ReportPreview> counting = qobject_cast<ReportPreview*>(c.lastPreview());
        QVERIFY(counting);
        QVERIFY(!counting->counted());
        // No provisional number is given out during the count, and printing and PDF export are
        // switched off, since both would need the total.
        QCOMPARE(counting->pageCount(), 0);
        QVERIFY(!counting->findChild<QAction*>("actPrint")->isEnabled());
        QVERIFY(!counting->findChild<QAction*>("actExportPdf")->isEnabled());
        auto* cancel = counting->findChild<QPushButton*>("cmdCancel");
        QVERIFY(cancel && cancel->isVisible());
        // the window answers between slices: it scrolls, and the count goes on
        auto* view = counting->findChild<QAbstractScrollArea*>("previewReport");
        QVERIFY(view);
        // one pass of the event loop runs at most one slice, however fast or loaded the
        // machine (a timed wait let a fast run count to the end)
        QCoreApplication::processEvents();
        QVERIFY(!counting->counted());
        // The key goes to the view and the wheel event to its viewport, as they would from a user.
        // Neither may stop the count or wait for its end.
        QTest::keyClick(view, Qt::Key_Down);
        QWheelEvent wheel(QPointF(10, 10), view->mapToGlobal(QPointF(10, 10)), {}, {0, -120},
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
        // The status must still speak of counting after the input was handled. Otherwise the close
        // that follows would only test a finished preview.
        QVERIFY2(counting->status().startsWith("Counting the pages: "),
                 qPrintable(counting->status()));
        if (QString(stop) == "Esc")
            QTest::keyClick(view, Qt::Key_Escape);
        else
            QTest::mouseClick(cancel, Qt::LeftButton);
        // The QPointer turns null only when the window is destroyed, so a window that was merely
        // hidden while its count ran on would fail here.
        QTRY_VERIFY(!counting); // closed and gone, with its spool file
    }
    // The first preview is still open at this point, so a finished one must not have a spool file
    // lying in the temporary folder either.
    QCOMPARE(QDir::temp().entryList({"kestrova-pages-*"}), QStringList());

    c.run();
    QPointer<ReportPreview> counting = qobject_cast<ReportPreview*>(c.lastPreview());
    QVERIFY(counting && !counting->counted());
    // Nothing is pressed this time. QTRY keeps the event loop running, which is what lets the
    // slices go on to the end.
    QTRY_VERIFY_WITH_TIMEOUT(counting->counted(), 20000);
    // The size of a slice may change how long the count takes, but not its result.
    QCOMPARE(counting->pageCount(), preview->pageCount());
    QVERIFY(counting->findChild<QAction*>("actPrint")->isEnabled());
    QVERIFY(counting->findChild<QPushButton*>("cmdCancel")->isHidden());
    QCOMPARE(counting->status(), QString());
    counting->close();
    preview->close();
}

namespace {
// Books whose names a spreadsheet would run as formulas, and one it would not.
const QStringList FormulaNames{"=1+1", "+1+2", "-3+4", "@SUM(1)", "\tTabbed", "Plain = text"};

void fillFormulaNames(TestCatalog& catalog)
{
    const int media = catalog.addMediaType("Formulas", app::BookTypeId);
    // The names are stored as they are. The mark is added when a file is written, so the catalogue
    // itself never contains it.
    for (const QString& name : FormulaNames)
        catalog.insert("Book", {{"MediaID", media}, {"Name", name}});
}
} // namespace

void EngineTest::formulaCellsAreText_data()
{
    QTest::addColumn<int>("fileType");
    QTest::addColumn<QString>("guarded"); // how "=1+1" is written
    QTest::newRow("Record Format") << 0 << "'=1+1";
    QTest::newRow("Tab Separated") << 1 << "'=1+1";
    // In the formats that quote their texts, the mark goes inside the quotes, where a program
    // reading the file sees it as the first character of the cell.
    QTest::newRow("DIF") << 3 << "\"'=1+1\"";
    QTest::newRow("CSV") << 4 << "\"'=1+1\"";
    QTest::newRow("TSV") << 6 << "'=1+1";
}

// Every data export puts a quote before a text cell that starts with =, +, -, @ or a tab, and
// nowhere else; the raw option writes the cells as they stand.
void EngineTest::formulaCellsAreText()
{
    QFETCH(int, fileType);
    QFETCH(QString, guarded);
    TestCatalog catalog;
    copyDataFiles(catalog.dir());
    fillFormulaNames(catalog);
    ReportControl c;
    c.setShowProgress(false);
    toDisk(c, "rptBook1.rpt", fileType, "guarded.out", "");
    const QString text = QString::fromUtf8(read("guarded.out"));
    QVERIFY2(text.contains(guarded), qPrintable(text));
    for (const QString name : {"'+1+2", "'-3+4", "'@SUM(1)"})
        QVERIFY2(text.contains(name), qPrintable(name + " in\n" + text));
    // a tab becomes a space in the fixed-width formats, and needs no mark there
    if (fileType == 4 || fileType == 6)
        QVERIFY2(text.contains("'\tTabbed"), qPrintable(text));
    QVERIFY(text.contains("Plain = text"));
    // The equals sign in this name stands in the middle, and only the first character of a cell
    // decides.
    QVERIFY(!text.contains("'Plain"));
    // Two marks in a row would mean that a cell was guarded twice on its way to the file.
    QVERIFY(!text.contains("''"));

    // toDisk() does not reset this option, so it holds for the run below. The same control then
    // writes the same books without the marks.
    c.setRawCells(true);
    toDisk(c, "rptBook1.rpt", fileType, "raw.out", "");
    const QString raw = QString::fromUtf8(read("raw.out"));
    QVERIFY(!raw.contains("'=1+1"));
    QVERIFY(!raw.contains("'@SUM(1)"));
    QVERIFY(raw.contains("=1+1"));
}

// LibreOffice, reading the exports as a user opening them would (formulas evaluated), shows a
// guarded cell as its text and runs the same cell written raw.
void EngineTest::spreadsheetReadsGuardedCellsAsText()
{
    if (QStandardPaths::findExecutable("soffice").isEmpty())
        QSKIP("LibreOffice (soffice) is not installed");
    TestCatalog catalog;
    copyDataFiles(catalog.dir());
    fillFormulaNames(catalog);
    ReportControl c;
    c.setShowProgress(false);
    toDisk(c, "rptBook1.rpt", 4, "guarded.csv", "");
    c.setRawCells(true);
    toDisk(c, "rptBook1.rpt", 4, "raw.csv", "");
    // Serves as the home folder of LibreOffice, so the user's own settings neither affect the
    // result nor are changed by it, and it is deleted at the end.
    QTemporaryDir profile;
    const auto calc = [&](const QString& file) {
        QProcess lo;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", profile.path());
        lo.setProcessEnvironment(env);
        // UTF-8, formulas evaluated, the first sheet written back as CSV
        lo.start("soffice", {"--headless", "--convert-to",
                             "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,"
                             "false,false,-1",
                             "--outdir", "calc", file});
        // A failure is returned as text in place of the file's contents. The checks below do not
        // find what they look for in it and print it, which shows the cause.
        if (!lo.waitForFinished(120000) || lo.exitCode() != 0)
            return QString("soffice failed: ") + lo.readAllStandardError();
        const QString base = QFileInfo(file).completeBaseName();
        // When all sheets are exported, the output is named after the file and the sheet, and a
        // sheet read from CSV is named after its file: raw.csv becomes raw-raw.csv.
        return QString::fromUtf8(read("calc/" + base + "-" + base + ".csv"));
    };
    const QString guarded = calc("guarded.csv");
    const QString raw = calc("raw.csv");
    // The raw file is checked first: =1+1 must have become 2. Without this proof that formulas are
    // evaluated, finding no results in the guarded file would say nothing.
    QVERIFY2(raw.contains("\n2,") || raw.contains("\n2\n") || raw.contains("\n\"2\""),
             qPrintable("LibreOffice did not run the raw formula:\n" + raw));
    for (const QString name : {"'=1+1", "'+1+2", "'-3+4", "'@SUM(1)"})
        QVERIFY2(guarded.contains(name), qPrintable(name + " in\n" + guarded));
    // 2 and 3 are the results of =1+1 and +1+2. Neither may begin a line in the guarded file,
    // where the cells must have stayed texts.
    QVERIFY2(!guarded.contains("\n2,") && !guarded.contains("\n3,"), qPrintable(guarded));
}

QTEST_MAIN(EngineTest)
#include "tst_engine.moc"
