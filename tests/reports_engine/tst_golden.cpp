// Every report file in every disk format on the fixture catalogue, against reference files.

#include "EngineFixture.h"
#include "GoldenFile.h"
#include "TestCatalog.h"
#include "reports/engine/ReportControl.h"

#include <QFile>
#include <QLocale>
#include <QTest>
#include <memory>

using reports::engine::ReportControl;

// Runs reports to a disk file through ReportControl, once per selection and file type, and
// compares the bytes with a stored reference. The catalogue is filled once; the data function
// combines the selections with the formats into rows, and each row sets up its own control, writes
// out.dat, reads it back and removes it. Locale and print date are fixed, so that the output does
// not depend on the machine or the day.
class GoldenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void diskFormats_data();
    void diskFormats();

private:
    std::unique_ptr<TestCatalog> m_catalog;
    EngineFixture m_ids;
};

namespace {

// code goes to setPrintFileType() and suffix ends the reference file's name.
struct Format {
    int code;
    const char* suffix;
};
// The codes have a gap at 5, so a format's code is not its index in this array.
constexpr Format Formats[] = {{0, "rec.txt"}, {1, "tab.txt"}, {2, "txt"},
                              {3, "dif"},     {4, "csv"},     {6, "tsv"}};

} // namespace

void GoldenTest::initTestCase()
{
    // displayed dates and amounts follow the locale; the references are written in en_US
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_catalog = std::make_unique<TestCatalog>();
    m_ids = EngineFixture::fill(*m_catalog);
    copyDataFiles(m_catalog->dir());
}

void GoldenTest::cleanupTestCase() { m_catalog.reset(); }

void GoldenTest::diskFormats_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("golden");

    struct Case {
        QString report;
        QString formula;
        QString name; // reference name stem
    };
    // 5 book, 7 music and 5 movie reports plus 3 special selections make 20 cases, and 6 formats
    // each give 120 rows.
    std::vector<Case> cases;
    for (int i = 1; i <= 5; ++i)
        cases.push_back({QString("rptBook%1.rpt").arg(i),
                         QString("{Book.MediaID} = %1").arg(m_ids.paperbacks),
                         QString("rptBook%1").arg(i)});
    for (int i = 1; i <= 7; ++i)
        cases.push_back({QString("rptMus%1.rpt").arg(i),
                         QString("{Music.MediaID} = %1").arg(m_ids.cds),
                         QString("rptMus%1").arg(i)});
    for (int i = 1; i <= 5; ++i)
        cases.push_back({QString("rptMov%1.rpt").arg(i),
                         QString("{Movie.MediaID} = %1").arg(m_ids.dvds),
                         QString("rptMov%1").arg(i)});
    // selections that reach past one media type or pick tracks by name
    cases.push_back({"rptBook4.rpt", "", "rptBook4-all"});
    // Stems need a suffix of their own here, since rptMus6 alone already names the reference of
    // the selection by media type.
    cases.push_back({"rptMus6.rpt", "'LOVE' In UpperCase({MusicTracks.TrackName})",
                     "rptMus6-love"});
    cases.push_back({"rptMus7.rpt", "", "rptMus7-all"});
    for (const Case& c : cases)
        for (const Format& f : Formats) {
            // Also the row's name, so a failing row tells which reference to look at, for example
            // rptBook1.csv.
            const QString golden = c.name + '.' + f.suffix;
            QTest::newRow(qPrintable(golden)) << c.report << c.formula << f.code << golden;
        }
}

void GoldenTest::diskFormats()
{
    QFETCH(QString, report);
    QFETCH(QString, formula);
    QFETCH(int, type);
    QFETCH(QString, golden);

    // A new control for each row, so no setting carries over from the row before.
    ReportControl control;
    control.setShowProgress(false);
    control.setPrintDate(QDate(2024, 3, 5));
    control.setDataFiles(0, "Media.mdb");
    control.setReportFileName(report);
    control.setSelectionFormula(formula);
    control.setDestination(reports::engine::ToFile);
    control.setPrintFileType(type);
    control.setPrintFileName("out.dat");
    control.run();

    QFile out("out.dat");
    QVERIFY2(out.open(QIODevice::ReadOnly), "the report wrote no file");
    const QByteArray bytes = out.readAll();
    out.close();
    // Removed before the comparison, because a failed check returns at once. A file left behind
    // could be read by the next row as its own output if that row wrote none.
    QFile::remove("out.dat");
    // The local variable golden does not hide the namespace: before :: only namespaces and types
    // are looked up. An empty result means that the bytes match.
    const QString diff = golden::compare(golden, bytes);
    QVERIFY2(diff.isEmpty(), qPrintable("\n" + diff));
}

QTEST_MAIN(GoldenTest)
#include "tst_golden.moc"
