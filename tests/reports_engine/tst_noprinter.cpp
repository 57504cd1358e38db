// Without any printer the report to the printer fails with a clear error and prints nothing.

#include "EngineFixture.h"
#include "TestCatalog.h"
#include "reports/engine/ReportControl.h"

#include <QApplication>
#include <QPrinterInfo>
#include <QTest>

using namespace reports::engine;

class NoPrinterTest : public QObject {
    Q_OBJECT
private slots:
    void printerUnavailable();
};

void NoPrinterTest::printerUnavailable()
{
    QVERIFY(QPrinterInfo::defaultPrinter().isNull());
    TestCatalog catalog;
    copyDataFiles(catalog.dir());
    ReportControl c;
    c.setShowProgress(false);
    c.setReportFileName("rptBook1.rpt");
    c.setDestination(ToPrinter);
    c.setCopiesToPrinter(1);
    try {
        c.run();
        QFAIL("printing without a printer succeeded");
    } catch (const ReportError& e) {
        QCOMPARE(e.text(), QString("No printer is available. Set up a printer, or send the "
                                   "report to the screen or to a disk file."));
    }
}

int main(int argc, char* argv[])
{
    // a scheduler that does not exist: no printer at all, whatever this machine has
    qputenv("CUPS_SERVER", "/nonexistent/kestrova/cups.sock");
    QApplication app(argc, argv);
    NoPrinterTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_noprinter.moc"
