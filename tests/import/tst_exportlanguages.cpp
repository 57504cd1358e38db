// The program's own exports written in German and French import back as the English ones do:
// every stock report's translated headings are recognised, and a whole catalogue exported in
// either language and imported into an empty one gives the same items.

#include "ImportHarness.h"
#include "TestCatalog.h"
#include "import/OwnExports.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class ExportLanguagesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void headingsOfEveryReport_data();
    void headingsOfEveryReport();
    void otherHeadingsStayAsTheyAre_data();
    void otherHeadingsStayAsTheyAre();
    void amountsWithAPointReadAlikeInEveryLanguage_data();
    void amountsWithAPointReadAlikeInEveryLanguage();
    void wholeCatalogueRoundTrip_data();
    void wholeCatalogueRoundTrip();

private:
    std::unique_ptr<TestCatalog> m_catalog;
};

namespace {

// A command in a session of that language ("en", "de", "fr").
Run runIn(const QString& language, const QString& program, const QStringList& args,
          const QString& dir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("KESTROVA_TRANSLATION_FILE");
    env.remove("LC_ALL");
    env.remove("LC_MESSAGES");
    env.insert("LANGUAGE", language);
    env.insert("LANG", language == "de"   ? "de_DE.UTF-8"
                       : language == "fr" ? "fr_FR.UTF-8"
                                          : "en_US.UTF-8");
    env.remove("LC_NUMERIC");
    return runTool(program, args, dir, env);
}

// The heading row of a CSV file the program wrote (its headings never hold a comma).
QStringList headingsOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString line = QString::fromUtf8(f.readLine()).trimmed();
    if (line.startsWith(QChar(0xFEFF)))
        line.remove(0, 1);
    QStringList out;
    for (QString h : line.split(','))
        out << (h.startsWith('"') ? h.mid(1, h.size() - 2).replace("\"\"", "\"") : h);
    return out;
}

} // namespace

void ExportLanguagesTest::initTestCase()
{
    m_catalog = std::make_unique<TestCatalog>();
    app::CatalogDb->close();
    const Run made = runTool("make-report-fixture", {m_catalog->dir()}, m_catalog->dir());
    QVERIFY2(made.code == 0, qPrintable(made.err));
    copyDataFiles(m_catalog->dir());
}

void ExportLanguagesTest::cleanupTestCase() { m_catalog.reset(); }

void ExportLanguagesTest::headingsOfEveryReport_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("language");
    const QStringList files = QDir(qEnvironmentVariable("KESTROVA_DATA_DIR"))
                                  .entryList({"rpt*.rpt"}, QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 17);
    for (const QString& f : files)
        for (const char* language : {"de", "fr"})
            QTest::addRow("%s %s", qPrintable(f), language) << f << language;
}

// The CSV file of every stock report in the language reads as the English one.
void ExportLanguagesTest::headingsOfEveryReport()
{
    QFETCH(QString, report);
    QFETCH(QString, language);
    const QString dir = m_catalog->dir();
    const QString english = report + ".en.csv", translated = report + "." + language + ".csv";
    Run r = runIn("en", "kestrova-report", {"--type", "4", "--out", english, report}, dir);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    r = runIn(language, "kestrova-report", {"--type", "4", "--out", translated, report}, dir);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    const QStringList inEnglish = headingsOf(dir + "/" + english);
    const QStringList inLanguage = headingsOf(dir + "/" + translated);
    QVERIFY(inEnglish.size() >= 3);
    QVERIFY2(inLanguage != inEnglish, qPrintable(inLanguage.join(", ")));
    QCOMPARE(import::englishExportHeadings(inLanguage), inEnglish);
    QCOMPARE(import::englishExportHeadings(inEnglish), inEnglish);
}

void ExportLanguagesTest::otherHeadingsStayAsTheyAre_data()
{
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QStringList>("expected");
    const QStringList service = {"Book Id", "Title", "Author", "Author l-f", "ISBN", "My Rating"};
    QTest::addRow("a service's export") << service << service;
    const QStringList alike = {"Album", "Artist", "Track", "Time"};
    QTest::addRow("English and German alike") << alike << alike;
    const QStringList english = {"Title", "Author", "Jahr", "Category"};
    QTest::addRow("one German word among English ones") << english << english;
    QTest::addRow("empty headings") << QStringList{"", " ", ""} << QStringList{"", " ", ""};
    // a German spreadsheet's words that are those of an export are read as them
    QTest::addRow("a spreadsheet of its own")
        << QStringList{"Name", "Autor", "Seiten", "ISBN"}
        << QStringList{"Name", "Author", "Seiten", "ISBN"};
}

// Headings that read as well in English, or hold no word of a translated export, come back
// unchanged.
void ExportLanguagesTest::otherHeadingsStayAsTheyAre()
{
    QFETCH(QStringList, headings);
    QFETCH(QStringList, expected);
    QCOMPARE(import::englishExportHeadings(headings), expected);
}

void ExportLanguagesTest::wholeCatalogueRoundTrip_data()
{
    QTest::addColumn<QString>("language");
    QTest::addRow("German") << "de";
    QTest::addRow("French") << "fr";
}

void ExportLanguagesTest::amountsWithAPointReadAlikeInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addRow("English") << "en";
    QTest::addRow("German") << "de";
    QTest::addRow("French") << "fr";
}

// The program's files write amounts with a point; in a German session "12.345" must not become
// 12345, while a German's own "12,50" stays 12.5.
void ExportLanguagesTest::amountsWithAPointReadAlikeInEveryLanguage()
{
    QFETCH(QString, language);
    QTemporaryDir dir;
    QFile csv(dir.filePath("prices.csv"));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write("Title,Purchase price\nA,0.001\nB,12.345\nC,1234\n");
    if (language != "en")
        csv.write("D,\"12,50\"\n");
    csv.close();
    const Run r = runIn(language, "kestrova-import",
                        {"--media-type", "Paperbacks", "--kind", "Book", "prices.csv"}, dir.path());
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // amounts are stored in ten-thousandths
    QCOMPARE(stockShell(dir.filePath("Media.mdb"),
                        "SELECT group_concat(Name || '=' || PurchasePrice, ' ') FROM "
                        "(SELECT * FROM Book ORDER BY Name)"),
             language == "en" ? QString("A=10 B=123450 C=12340000\n")
                              : QString("A=10 B=123450 C=12340000 D=125000\n"));
}

// The detail reports of every kind and the Album Tracks report, written as CSV in the
// language and imported in one command (in the same language) into an empty catalogue: the
// same media types, items, lookup lists and tracks, and the same reports in either language.
void ExportLanguagesTest::wholeCatalogueRoundTrip()
{
    QFETCH(QString, language);
    const QString dir = m_catalog->dir() + "/" + language;
    QVERIFY(QDir().mkpath(dir + "/copy"));
    QVERIFY(QFile::copy(m_catalog->dir() + "/Media.mdb", dir + "/Media.mdb"));
    copyDataFiles(dir);
    copyDataFiles(dir + "/copy");
    const QStringList reports = {"rptBook2", "rptMov2", "rptMus2", "rptMus6"};
    QStringList files;
    for (const QString& rpt : reports) {
        const Run r = runIn(language, "kestrova-report",
                            {"--type", "4", "--out", rpt + ".csv", rpt + ".rpt"}, dir);
        QVERIFY2(r.code == 0, qPrintable(r.err));
        files << "../" + rpt + ".csv";
    }
    // the files are the translated ones
    QCOMPARE(headingsOf(dir + "/rptBook2.csv").first(), language == "de" ? "Titel" : "Titre");
    QCOMPARE(headingsOf(dir + "/rptMus6.csv").at(3), language == "de" ? "Titel" : "Piste");

    const Run r = runIn(language, "kestrova-import", files, dir + "/copy");
    QVERIFY2(r.code == 0, qPrintable(r.err));
    for (const QString& rpt : reports)
        for (const QString& again : {QString("en"), language}) {
            const QString out = rpt + "." + again + ".csv";
            for (const QString& where : {dir, dir + "/copy"}) {
                const Run run = runIn(again, "kestrova-report",
                                      {"--type", "4", "--out", out, rpt + ".rpt"}, where);
                QVERIFY2(run.code == 0, qPrintable(run.err));
            }
            QFile a(dir + "/" + out), b(dir + "/copy/" + out);
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            const QList<QByteArray> original = a.readAll().split('\n');
            QVERIFY(original.size() > 3);
            QCOMPARE(b.readAll().split('\n'), original);
        }
    const QString counts =
        "SELECT (SELECT group_concat(MediaType || ':' || TypeID, ',') FROM (SELECT * FROM "
        "MediaType ORDER BY MediaType)), (SELECT COUNT(*) FROM Book), (SELECT COUNT(*) FROM "
        "Movie), (SELECT COUNT(*) FROM Music), (SELECT COUNT(*) FROM Author), (SELECT COUNT(*) "
        "FROM [Group]), (SELECT COUNT(*) FROM Publisher), (SELECT COUNT(*) FROM ReleaseCompany), "
        "(SELECT COUNT(*) FROM Category), (SELECT COUNT(*) FROM Director), (SELECT COUNT(*) FROM "
        "Format), (SELECT COUNT(*) || ',' || COUNT(TrackName) || ',' || COUNT(Time) FROM "
        "MusicTracks)";
    const QString original = stockShell(dir + "/Media.mdb", counts);
    QVERIFY(original.contains("CDs:"));
    QCOMPARE(stockShell(dir + "/copy/Media.mdb", counts), original);
}

QTEST_MAIN(ExportLanguagesTest)
#include "tst_exportlanguages.moc"
