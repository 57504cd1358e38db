// Printing through a real print queue: a private CUPS scheduler whose queue writes a PDF file.

#include "EngineFixture.h"
#include "PrintQueue.h"
#include "TestCatalog.h"
#include "reports/engine/ReportControl.h"

#include <QFile>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <memory>

using namespace reports::engine;

// Sends a report to a print queue and checks the PDF the queue writes, or checks that no PDF
// appears when the queue refuses the job. initTestCase starts the queue and fills the catalog,
// both tests share them, and cleanupTestCase drops them. The refusal test changes the shared queue
// for each row, so it has to put the queue back before the next row starts.
class PrinterTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void printsCopiesOnTheDefaultPrinter();
    void refusedJobsAreSaidAndNotPrinted_data();
    void refusedJobsAreSaidAndNotPrinted();

private:
    std::unique_ptr<PrintQueue> m_queue;
    std::unique_ptr<TestCatalog> m_catalog;
};

void PrinterTest::initTestCase()
{
    if (!PrintQueue::available())
        QSKIP("/usr/sbin/cupsd or the cups-filters PDF printer is missing; install cups, "
              "cups-daemon, cups-filters and poppler-utils to run the printer test");
    m_queue = std::make_unique<PrintQueue>();
    QString error;
    QVERIFY2(m_queue->start(&error), qPrintable(error));
    // The tests set no printer name, so their jobs go to the default printer. A mismatch here
    // fails initTestCase, and Qt Test then runs no test that could print elsewhere.
    QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), QString("PDFFILE"));
    m_catalog = std::make_unique<TestCatalog>();
    EngineFixture::fill(*m_catalog);
    copyDataFiles(m_catalog->dir());
}

void PrinterTest::cleanupTestCase()
{
    m_catalog.reset();
    m_queue.reset();
}

void PrinterTest::printsCopiesOnTheDefaultPrinter()
{
    ReportControl c;
    c.setShowProgress(false);
    c.setReportFileName("rptBook2.rpt");
    c.setSelectionFormula("");
    // the same report as text tells how many pages one copy has
    c.setDestination(ToFile);
    c.setPrintFileType(2);
    c.setPrintFileName("pages.txt");
    c.run();
    QFile text("pages.txt");
    QVERIFY(text.open(QIODevice::ReadOnly));
    // Form feeds stand between pages and none follows the last, so two of them mean three pages.
    const int pages = int(text.readAll().count('\f')) + 1;
    QVERIFY(pages >= 2);

    // The report file and formula set above stay in force; only the destination and the number of
    // copies change.
    c.setDestination(ToPrinter);
    c.setCopiesToPrinter(2);
    c.run();
    QVERIFY2(m_queue->waitForJobs(60000), "the print job did not come out of the queue");

    const QString info = PrintQueue::run("pdfinfo", {m_queue->outputFile()});
    const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    QVERIFY2(m.hasMatch(), qPrintable(info));
    // Both copies come out in one PDF: a report of 3 pages must give 6.
    QCOMPARE(m.captured(1).toInt(), 2 * pages);
    const QString printed = PrintQueue::run("pdftotext", {m_queue->outputFile(), "-"});
    QVERIFY2(printed.contains("Book Detail"), qPrintable(printed.left(500)));
    QVERIFY(printed.contains("Émile Zola"));
    // The footer counts within one copy, so 3 pages printed twice still end in "Page 3 of 3", not
    // "Page 6 of 6".
    QVERIFY(printed.contains(QString("Page %1 of %1").arg(pages)));
    QCOMPARE(int(printed.count("Total books: 7")), 2);
}

void PrinterTest::refusedJobsAreSaidAndNotPrinted_data()
{
    QTest::addColumn<QString>("program");   // what the administrator does to the queue
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("undoProgram");
    QTest::addColumn<QStringList>("undoArgs");
    QTest::addColumn<QString>("said");      // in the message
    // The test reads the reason from args[1], so "-r" and its text must stay first and second.
    QTest::newRow("queue rejects jobs")
        << "/usr/sbin/cupsreject" << QStringList{"-r", "paper jam at the office", "PDFFILE"}
        << "/usr/sbin/cupsaccept" << QStringList{"PDFFILE"} << "it is not accepting jobs";
    // CUPS by itself takes jobs for a stopped queue and holds them, so this refusal depends on the
    // queue's state being looked at.
    QTest::newRow("queue stopped")
        << "/usr/sbin/cupsdisable" << QStringList{"-r", "toner change", "PDFFILE"}
        << "/usr/sbin/cupsenable" << QStringList{"PDFFILE"} << "it is stopped";
    // The queue still accepts jobs in general; the refusal comes from the list of allowed users,
    // so the tests must not run as nobody.
    QTest::newRow("job refused: user not allowed")
        << "/usr/sbin/lpadmin" << QStringList{"-p", "PDFFILE", "-u", "allow:nobody"}
        << "/usr/sbin/lpadmin" << QStringList{"-p", "PDFFILE", "-u", "allow:all"}
        << "the print server refused the job";
    // the scheduler's spool on a tmpfs of 64 KB with 2 KB left
    const QString spool = m_queue ? m_queue->spoolDir() : QString();
    // The && keeps head from filling the real spool folder when the mount fails. Unmounting brings
    // the original folder back.
    QTest::newRow("spool full")
        << "/bin/sh"
        << QStringList{"-c", QString("mount -t tmpfs -o size=64k tmpfs '%1' && "
                                     "head -c 63488 /dev/zero > '%1/fill'")
                                 .arg(spool)}
        << "/bin/umount" << QStringList{spool} << "the print server";
}

// Every way a queue can refuse the report reaches the user as one report error with the
// scheduler's reason; nothing reaches the paper and the run does not end as printed.
void PrinterTest::refusedJobsAreSaidAndNotPrinted()
{
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    QFETCH(QString, undoProgram);
    QFETCH(QStringList, undoArgs);
    QFETCH(QString, said);
    // A PDF left by an earlier job would make the check for no output fail.
    QFile::remove(m_queue->outputFile());
    int rc = -1;
    const QString done = PrintQueue::run(program, args, &rc);
    // Mounting needs rights the test may lack, so this row is skipped where the others would fail.
    if (rc != 0 && program == "/bin/sh")
        QSKIP(qPrintable("a small tmpfs cannot be mounted here: " + done));
    QVERIFY2(rc == 0, qPrintable(done));
    // A failed check returns from the function at once; the guard still restores the queue for the
    // next row.
    auto undo = qScopeGuard([&] { PrintQueue::run(undoProgram, undoArgs); });

    ReportControl c;
    c.setShowProgress(false);
    c.setReportFileName("rptBook2.rpt");
    c.setSelectionFormula("");
    c.setDestination(ToPrinter);
    QString error;
    // When run() throws nothing, error stays empty and the first check below fails.
    try {
        c.run();
    } catch (const ReportError& e) {
        error = e.text();
    }
    QVERIFY2(error.startsWith("The printer \"PDFFILE\" did not accept the report: " + said),
             qPrintable(error));
    QVERIFY2(error.endsWith("Nothing was printed."), qPrintable(error));
    qInfo("%s", qPrintable(error));
    if (args.contains("-r"))
        QVERIFY2(error.contains(args[1]), qPrintable(error)); // the administrator's reason
    QVERIFY(!c.wasCancelled());
    // A job left waiting would be printed as soon as the queue is restored.
    QVERIFY(PrintQueue::run("lpstat", {"-o", "PDFFILE"}).trimmed().isEmpty());
    QTest::qWait(300);
    QVERIFY(!QFile::exists(m_queue->outputFile()));

    // The undo command must run only once, since a second umount would fail; here its exit code is
    // checked too.
    undo.dismiss();
    PrintQueue::run(undoProgram, undoArgs, &rc);
    QCOMPARE(rc, 0);
    c.run(); // the same queue prints again once it takes jobs
    QVERIFY2(m_queue->waitForJobs(60000), "the print job did not come out of the queue");
    QVERIFY(PrintQueue::run("pdftotext", {m_queue->outputFile(), "-"}).contains("Book Detail"));
}

QTEST_MAIN(PrinterTest)
#include "tst_printer.moc"
