// kestrova-report: runs reports headless as the program does, with the engine's messages and
// exit codes; every report file renders as a PDF.

#include "EngineFixture.h"
#include "TestCatalog.h"
#include "reports/engine/ReportControl.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <memory>

// Tests the command line tool from outside, as a child process, and in two tests compares it with
// the engine run inside this process. All tests share one catalogue, filled once, and Qt runs the
// slots in the order declared here. A row added by one test therefore stays visible to the later
// ones.
class CliTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void commandLine_data();
    void commandLine();
    void writesWhatTheEngineWrites();
    void runsWithoutADisplay();
    void warnsOfCharactersNoFontHas();
    void onlyTheToolReadsTheDate();
    void pdfOfEveryReport_data();
    void pdfOfEveryReport();

private:
    // The default code of -1 stands for a run that gave no normal exit, and no test expects it.
    struct Result {
        int code = -1;
        QString out, err;
    };
    Result tool(const QStringList& args, const QProcessEnvironment& env = {}) const;

    std::unique_ptr<TestCatalog> m_catalog;
    EngineFixture m_ids;
};

void CliTest::initTestCase()
{
    m_catalog = std::make_unique<TestCatalog>();
    m_ids = EngineFixture::fill(*m_catalog);
    copyDataFiles(m_catalog->dir());
}

void CliTest::cleanupTestCase() { m_catalog.reset(); }

// An empty environment means "inherit ours", so a test that changes a variable must start from
// systemEnvironment() and pass the whole set. KESTROVA_BIN_DIR must name the folder that holds the
// tool.
CliTest::Result CliTest::tool(const QStringList& args, const QProcessEnvironment& env) const
{
    QProcess p;
    p.setProcessEnvironment(env.isEmpty() ? QProcessEnvironment::systemEnvironment() : env);
    p.start(QDir(qEnvironmentVariable("KESTROVA_BIN_DIR")).filePath("kestrova-report"), args);
    // A tool that does not start or runs longer than two minutes gives the default Result, with
    // code -1 and no text.
    if (!p.waitForFinished(120000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// The rows fix the meaning of the exit codes: 0 for success, 2 for a command line that cannot be
// used, 1 for an error met while running the report.
void CliTest::commandLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("output"); // expected on stdout for 0, on stderr otherwise
    QTest::newRow("help") << QStringList{"--help"} << 0
                          << "Usage: kestrova-report [options] (--type CODE --out FILE | --pdf "
                             "FILE) REPORTFILE";
    // the option texts that the parser knows are the ones shown
    QTest::newRow("help shows the options' texts")
        << QStringList{"--help"} << 0
        << "Write the printed pages as a PDF file instead.";
    QTest::newRow("help lists the codes") << QStringList{"--help"} << 0
                                          << "4 Comma Separated Values   6 Tab Separated Values";
    QTest::newRow("no report file") << QStringList{"--type", "4", "--out", "o.csv"} << 2
                                    << "kestrova-report: the report file is missing";
    QTest::newRow("no destination") << QStringList{"rptBook1.rpt"} << 2
                                    << "give either --type CODE --out FILE or --pdf FILE";
    QTest::newRow("both destinations")
        << QStringList{"--pdf", "a.pdf", "--type", "4", "--out", "o.csv", "rptBook1.rpt"} << 2
        << "give either --type CODE --out FILE or --pdf FILE";
    QTest::newRow("type without file") << QStringList{"--type", "4", "rptBook1.rpt"} << 2
                                       << "--type and --out go together";
    QTest::newRow("type not a number")
        << QStringList{"--type", "csv", "--out", "o.csv", "rptBook1.rpt"} << 2
        << "--type needs a number";
    QTest::newRow("unknown option") << QStringList{"--colour", "rptBook1.rpt"} << 2
                                    << "Unknown option 'colour'";
    // 5 is a valid number, so it passes the check that "csv" fails above; it is refused later, as
    // a run error with code 1 instead of 2.
    QTest::newRow("code 5") << QStringList{"--type", "5", "--out", "o.txt", "rptBook1.rpt"} << 1
                            << "kestrova-report: The disk file type 5 is not known";
    QTest::newRow("report file missing")
        << QStringList{"--type", "4", "--out", "o.csv", "rptNone.rpt"} << 1
        << "kestrova-report: The report file \"rptNone.rpt\" was not found in";
    QTest::newRow("data file missing")
        << QStringList{"--data", "Other.mdb", "--pdf", "o.pdf", "rptBook1.rpt"} << 1
        << "kestrova-report: The data file \"Other.mdb\" was not found in";
    // The accepted part "{Book.MediaID} = 1" takes 18 characters and a space follows, so character
    // 20, counted from 1, is the O of "Or".
    QTest::newRow("formula rejected")
        << QStringList{"--formula", "{Book.MediaID} = 1 Or 2", "--type", "4", "--out", "o.csv",
                       "rptBook1.rpt"}
        << 1 << "kestrova-report: The selection formula was rejected at character 20";
    // --sql needs no destination. The value 7 appears as a placeholder, and BookID follows Name in
    // the ordering so that books of the same name keep a fixed order.
    QTest::newRow("sql") << QStringList{"--sql", "--formula", "{Book.MediaID} = 7", "rptBook3.rpt"}
                         << 0
                         << "SELECT \"Book\".\"Name\", \"Book\".\"PurchaseDate\", "
                            "\"Book\".\"PurchasePrice\" FROM \"Book\" WHERE \"Book\".\"MediaID\" "
                            "= ? ORDER BY \"Book\".\"Name\", \"Book\".\"BookID\"";
}

void CliTest::commandLine()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, output);
    const Result r = tool(args);
    QCOMPARE(r.code, code);
    const QString& text = code == 0 ? r.out : r.err;
    QVERIFY2(text.contains(output), qPrintable(r.out + r.err));
    // No row may leave an output file behind, so a failed run must not leave a partial one either.
    // A new row with another file name needs adding here.
    QVERIFY(!QFile::exists("o.csv") && !QFile::exists("o.txt") && !QFile::exists("o.pdf"));
}

void CliTest::writesWhatTheEngineWrites()
{
    // Limits the report to CDs, which leaves out the vinyl album also named "Kind of Blue".
    const QString formula = QString("{Music.MediaID} = %1").arg(m_ids.cds);
    reports::engine::ReportControl c;
    c.setShowProgress(false);
    // The same date is given to the tool through its environment below; with different dates the
    // two files could not be relied on to match byte for byte.
    c.setPrintDate(QDate(2024, 3, 5));
    c.setReportFileName("rptMus6.rpt");
    c.setSelectionFormula(formula);
    c.setDestination(reports::engine::ToFile);
    c.setPrintFileType(1);
    c.setPrintFileName("engine.txt");
    c.run();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KESTROVA_REPORT_DATE", "2024-03-05");
    const Result r = tool({"--data", "Media.mdb", "--formula", formula, "--type", "1", "--out",
                           "tool.txt", "rptMus6.rpt"},
                          env);
    QCOMPARE(r.code, 0);
    QCOMPARE(r.err, QString());
    QFile a("engine.txt"), b("tool.txt");
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray expected = a.readAll();
    // Guards the comparison that follows: two empty files would also be equal.
    QVERIFY(expected.contains("Kind of Blue"));
    QCOMPARE(b.readAll(), expected);
    QFile::remove("engine.txt");
    QFile::remove("tool.txt");
}

// The program reads no environment variable: KESTROVA_REPORT_DATE is the front end's.
void CliTest::onlyTheToolReadsTheDate()
{
    // Set in this process, where the engine runs, to show that the engine ignores it.
    qputenv("KESTROVA_REPORT_DATE", "2001-02-03");
    reports::engine::ReportControl c;
    c.setShowProgress(false);
    c.setReportFileName("rptBook1.rpt");
    c.setDestination(reports::engine::ToFile);
    c.setPrintFileType(2);
    c.setPrintFileName("engine.txt");
    c.run();
    // Unset before the first check, because a failing check returns from the test at once and
    // would leave the variable for every later child process.
    qunsetenv("KESTROVA_REPORT_DATE");
    QFile f("engine.txt");
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    QVERIFY2(text.contains(QString::number(QDate::currentDate().year())), qPrintable(text));
    // Holds only while the report prints no other 2001. The fixture has one, the PublishDate of
    // "White Teeth", so adding that column to rptBook1.rpt would break this check.
    QVERIFY2(!text.contains("2001"), qPrintable(text));
    f.remove();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KESTROVA_REPORT_DATE", "2001-02-03");
    Result r = tool({"--type", "2", "--out", "tool.txt", "rptBook1.rpt"}, env);
    QCOMPARE(r.code, 0);
    QFile t("tool.txt");
    QVERIFY(t.open(QIODevice::ReadOnly));
    // Means something only because the check above found no 2001 in the same report without the
    // variable.
    QVERIFY(t.readAll().contains("2001"));
    t.remove();

    // A date that cannot be read is treated like a bad option: exit code 2 and no output file.
    env.insert("KESTROVA_REPORT_DATE", "yesterday");
    r = tool({"--type", "2", "--out", "tool.txt", "rptBook1.rpt"}, env);
    QCOMPARE(r.code, 2);
    QVERIFY2(r.err.contains("KESTROVA_REPORT_DATE needs a date as YYYY-MM-DD"), qPrintable(r.err));
    QVERIFY(!QFile::exists("tool.txt"));
}

void CliTest::warnsOfCharactersNoFontHas()
{
    // A media type of its own lets the formula select this single book, so no other title can
    // cause a warning.
    const int media = m_catalog->addMediaType("Unprintable", app::BookTypeId);
    m_catalog->insert("Book", {{"MediaID", media},
                               {"Name", QString::fromUtf8("Plane 16: \U0010FFFD")}});
    const Result r = tool({"--formula", QString("{Book.MediaID} = %1").arg(media), "--pdf",
                           "o.pdf", "rptBook1.rpt"});
    QCOMPARE(r.code, 0);
    // U+10FFFD is a private use character that takes two UTF-16 units in a QString. The message
    // must name it as one code point, not as two halves.
    QVERIFY2(r.err.startsWith("kestrova-report: warning: No installed font can draw \"" +
                              QString::fromUtf8("\U0010FFFD") + "\" (U+10FFFD)"),
             qPrintable(r.err));
    // One line only: the warning must not be repeated for the same character.
    QCOMPARE(r.err.count('\n'), 1);
    // The removal doubles as the check that the PDF was written despite the warning.
    QVERIFY(QFile::remove("o.pdf"));
}

void CliTest::runsWithoutADisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too, since a test run may itself set it, and the tool must manage
    // without that help.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    const Result r = tool({"--pdf", "nodisplay.pdf", "rptMov1.rpt"}, env);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY(QFile("nodisplay.pdf").size() > 1000);
    QFile::remove("nodisplay.pdf");
}

// Each title is expected twice, in the PDF's metadata and as the first printed text, so renaming a
// report means changing its row here.
void CliTest::pdfOfEveryReport_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("title");
    const char* const rows[][2] = {
        {"rptBook1.rpt", "Book Summary"},  {"rptBook2.rpt", "Book Detail"},
        {"rptBook3.rpt", "Book Prices"},   {"rptBook4.rpt", "Books by Category"},
        {"rptBook5.rpt", "Books by Author"}, {"rptMus1.rpt", "Music Summary"},
        {"rptMus2.rpt", "Music Detail"},   {"rptMus3.rpt", "Music Prices"},
        {"rptMus4.rpt", "Music by Category"}, {"rptMus5.rpt", "Music by Artist"},
        {"rptMus6.rpt", "Album Tracks"},   {"rptMus7.rpt", "Tracks List"},
        {"rptMov1.rpt", "Movie Summary"},  {"rptMov2.rpt", "Movie Detail"},
        {"rptMov3.rpt", "Movie Prices"},   {"rptMov4.rpt", "Movies by Category"},
        {"rptMov5.rpt", "Movies by Release Company"},
    };
    for (const auto& r : rows)
        QTest::newRow(r[0]) << r[0] << r[1];
}

void CliTest::pdfOfEveryReport()
{
    QFETCH(QString, report);
    QFETCH(QString, title);
    // rptBook1.rpt gives rptBook1.pdf, so each row writes its own file.
    const QString pdf = QString(report).replace(".rpt", ".pdf");
    const Result r = tool({"--pdf", pdf, report});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QProcess info;
    info.start("pdfinfo", {pdf});
    // pdfinfo and pdftotext must be on the PATH; if one cannot start, the wait returns false and
    // the test fails here.
    QVERIFY(info.waitForFinished());
    const QString meta = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpressionMatch pages = QRegularExpression("Pages:\\s+(\\d+)").match(meta);
    QVERIFY2(pages.hasMatch(), qPrintable(meta));
    // The spaces are pdfinfo's own column padding and must match exactly.
    QVERIFY(meta.contains("Title:           " + title));
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY(text.waitForFinished());
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(printed.startsWith(title), qPrintable(printed.left(200)));
    // Ties the printed footer to the real page count: when pdfinfo reports 3 pages, the text must
    // contain "Page 3 of 3".
    QVERIFY(printed.contains("Page " + pages.captured(1) + " of " + pages.captured(1)));
    QVERIFY(printed.contains("Total "));
    QFile::remove(pdf);
}

QTEST_MAIN(CliTest)
#include "tst_cli.moc"
