// Printing through a real print queue: a private CUPS scheduler whose queue writes a PDF file.

#include "EngineFixture.h"
#include "PrintQueue.h"
#include "TestCatalog.h"
#include "reports/engine/ReportControl.h"

#include <QFile>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTest>
#include <memory>

using namespace reports::engine;

class PrinterTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void printsCopiesOnTheDefaultPrinter();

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
    const int pages = int(text.readAll().count('\f')) + 1;
    QVERIFY(pages >= 2);

    c.setDestination(ToPrinter);
    c.setCopiesToPrinter(2);
    c.run();
    QVERIFY2(m_queue->waitForJobs(60000), "the print job did not come out of the queue");

    const QString info = PrintQueue::run("pdfinfo", {m_queue->outputFile()});
    const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    QVERIFY2(m.hasMatch(), qPrintable(info));
    QCOMPARE(m.captured(1).toInt(), 2 * pages);
    const QString printed = PrintQueue::run("pdftotext", {m_queue->outputFile(), "-"});
    QVERIFY2(printed.contains("Book Detail"), qPrintable(printed.left(500)));
    QVERIFY(printed.contains("Émile Zola"));
    QVERIFY(printed.contains(QString("Page %1 of %1").arg(pages)));
    QCOMPARE(int(printed.count("Total books: 7")), 2);
}

QTEST_MAIN(PrinterTest)
#include "tst_printer.moc"
