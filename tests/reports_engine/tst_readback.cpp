// Every report's data files read back by the programs people use: Python's csv module (CSV,
// TSV) and LibreOffice headless (CSV, TSV, DIF; skipped where soffice is not installed). The
// cells must be the report's own query, group columns first, on a fixture with quotes at the
// start of a value, tabs, line breaks, accents, CJK and right-to-left text. The PDF files go
// to Poppler (what most Linux viewers are built on) and Ghostscript (what the print queue
// runs them through), which must read them without complaint and give their text back.

#include "EngineFixture.h"
#include "TestCatalog.h"
#include "catalog/Database.h"
#include "reports/engine/ReportControl.h"
#include "reports/engine/PdfFile.h"
#include "reports/engine/ReportFileParser.h"
#include "reports/engine/ReportQuery.h"
#include "reports/engine/ReportRun.h"
#include "reports/engine/ValueText.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <memory>

using namespace reports::engine;

class ReadBackTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cellsAsTheQueryHasThem_data();
    void cellsAsTheQueryHasThem();
    void pdfAsViewersReadIt_data();
    void pdfAsViewersReadIt();
    void pageTotalsDrawnAtTheEnd_data();
    void pageTotalsDrawnAtTheEnd();

private:
    QList<QStringList> expected(const QString& report, const QString& reader) const;

    std::unique_ptr<TestCatalog> m_catalog;
    QStringList m_reports;
};

namespace {

using Rows = QList<QStringList>;

// DIF has no way to hold a line break in a string: the format writes blanks instead.
QString blanksForBreaks(QString s)
{
    s.replace("\r\n", " ");
    for (QChar& c : s)
        if (c == '\n' || c == '\r' || c == '\t')
            c = ' ';
    return s;
}

QString visible(QString s)
{
    return s.replace("\r", "\\r").replace("\n", "\\n").replace("\t", "\\t");
}

// The first cell that differs, for the failure message.
QString difference(const Rows& got, const Rows& want)
{
    for (qsizetype r = 0; r < std::max(got.size(), want.size()); ++r) {
        const QStringList a = r < got.size() ? got[r] : QStringList();
        const QStringList b = r < want.size() ? want[r] : QStringList();
        if (a == b)
            continue;
        for (qsizetype c = 0; c < std::max(a.size(), b.size()); ++c) {
            const QString x = c < a.size() ? a[c] : QString("(none)");
            const QString y = c < b.size() ? b[c] : QString("(none)");
            if (x != y)
                return QString("row %1, cell %2: read \"%3\", expected \"%4\"")
                    .arg(r)
                    .arg(c + 1)
                    .arg(visible(x), visible(y));
        }
    }
    return {};
}

} // namespace

void ReadBackTest::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_catalog = std::make_unique<TestCatalog>();
    const EngineFixture f = EngineFixture::fill(*m_catalog);
    copyDataFiles(m_catalog->dir());
    TestCatalog& c = *m_catalog;
    const int murakami = c.insert("Author", {{"Author", QString::fromUtf8("村上春樹")}});
    c.insert("Book", {{"MediaID", f.paperbacks},
                      {"Name", QString::fromUtf8("\"City\" Lights")},
                      {"AuthorID", murakami},
                      {"CategoryID", f.fiction},
                      {"CopyrightDate", 1987},
                      {"Memo", QString::fromUtf8("\"Quoted\" first,\ta tab\r\nand a break")}});
    const int ozu = c.insert("Director", {{"Director", QString::fromUtf8("小津安二郎")}});
    c.insert("Movie", {{"MediaID", f.dvds},
                       {"Name", QString::fromUtf8("東京物語")},
                       {"DirectorID", ozu},
                       {"CategoryID", f.drama},
                       {"CopyrightDate", 1953}});
    // decomposed accents, as some systems write file names and tags
    const int valdes =
        c.insert("Author", {{"Author", QString::fromUtf8("Zoe\u0301 Valde\u0301s")}});
    c.insert("Book", {{"MediaID", f.paperbacks},
                      {"Name", QString::fromUtf8("La nada cotidiana")},
                      {"AuthorID", valdes},
                      {"CategoryID", f.fiction}});
    const int kulthum = c.insert("Group", {{"GroupName", QString::fromUtf8("أم كلثوم")}});
    const int album = c.insert("Music", {{"MediaID", f.cds},
                                         {"Name", QString::fromUtf8("إنت عمري")},
                                         {"GroupID", kulthum},
                                         {"CategoryID", f.jazz},
                                         {"ReleaseDate", 1964},
                                         {"Tracks", 2}});
    c.insert("MusicTracks", {{"MusicID", album},
                             {"TrackNumber", 1},
                             {"TrackName", QString::fromUtf8("\"Enta Omri\" (part 1)")},
                             {"Time", "29:10"}});
    c.insert("MusicTracks", {{"MusicID", album},
                             {"TrackNumber", 2},
                             {"TrackName", QString::fromUtf8("الجزء\tالثاني")},
                             {"Time", "30:05"}});
    for (const char* kind : {"Book", "Mus", "Mov"})
        for (int i = 1; i <= (QByteArray(kind) == "Mus" ? 7 : 5); ++i)
            m_reports << QString("rpt%1%2").arg(kind).arg(i);
}

void ReadBackTest::cleanupTestCase() { m_catalog.reset(); }

// The rows of the report's query as the data files carry them, with the heading row, and as
// the reader holds them: a LibreOffice cell has LF for a line break, and its DIF import keeps
// a boolean's value (1 or 0), not its TRUE or FALSE.
Rows ReadBackTest::expected(const QString& report, const QString& reader) const
{
    const bool dif = reader.endsWith("dif");
    const bool office = reader.startsWith("libreoffice");
    const ReportDefinition def = ReportFileParser::parseFile(report + ".rpt");
    const CompiledFormula formula = FormulaCompiler::compile(QString(), def);
    const ReportQuery query(def, formula);
    const std::vector<ColumnDef> columns = def.dataColumns();
    Rows rows;
    QStringList titles;
    for (const ColumnDef& c : columns)
        titles << (dif ? blanksForBreaks(c.title) : c.title);
    rows << titles;
    auto db = catalog::Database::open(m_catalog->path());
    catalog::Query q = db->query(query.selectSql());
    while (q.next()) {
        QStringList cells;
        for (const ColumnDef& c : columns) {
            const DataValue v = ValueText::data(q.value(query.position(c.field)), c.format);
            QString text = dif ? blanksForBreaks(v.text) : v.text;
            if (office)
                text.replace("\r\n", "\n");
            if (office && dif && v.kind == DataValue::Boolean)
                text = v.text == "TRUE" ? "1" : "0";
            cells << text;
        }
        rows << cells;
    }
    return rows;
}

void ReadBackTest::cellsAsTheQueryHasThem_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("Python csv, CSV") << "python-csv" << 4 << "csv";
    QTest::newRow("Python csv, TSV") << "python-tsv" << 6 << "tsv";
    QTest::newRow("LibreOffice, CSV") << "libreoffice-csv" << 4 << "csv";
    QTest::newRow("LibreOffice, TSV") << "libreoffice-tsv" << 6 << "tsv";
    QTest::newRow("LibreOffice, DIF") << "libreoffice-dif" << 3 << "dif";
}

void ReadBackTest::cellsAsTheQueryHasThem()
{
    QFETCH(QString, reader);
    QFETCH(int, type);
    QFETCH(QString, suffix);
    const QString python = QStandardPaths::findExecutable("python3");
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    if (reader.startsWith("libreoffice") && QStandardPaths::findExecutable("soffice").isEmpty())
        QSKIP("LibreOffice (soffice) is not installed; install libreoffice-calc-nogui to read "
              "the files back with it");

    const QString folder = QDir(m_catalog->dir()).filePath(reader);
    QVERIFY(QDir().mkpath(folder));
    QStringList files;
    for (const QString& report : m_reports) {
        ReportControl control;
        control.setShowProgress(false);
        control.setReportFileName(report + ".rpt");
        control.setDestination(ToFile);
        control.setPrintFileType(type);
        files << QDir(folder).filePath(report + '.' + suffix);
        control.setPrintFileName(files.back());
        control.run();
    }
    QProcess p;
    p.start(python, QStringList{QStringLiteral(KESTROVA_TEST_SOURCE_DIR "/read_cells.py"), reader,
                                folder} +
                        files);
    if (!p.waitForFinished(240000)) {
        p.kill();
        p.waitForFinished();
        QFAIL("the reader did not finish");
    }
    QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
    const QJsonObject read = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    for (int i = 0; i < m_reports.size(); ++i) {
        Rows got;
        for (const QJsonValue& row : read.value(files[i]).toArray()) {
            QStringList cells;
            for (const QJsonValue& cell : row.toArray())
                cells << cell.toString();
            got << cells;
        }
        const Rows want = expected(m_reports[i], reader);
        QVERIFY2(want.size() > 1, qPrintable(m_reports[i] + " read no rows"));
        QVERIFY2(got == want, qPrintable(m_reports[i] + ": " + difference(got, want)));
    }
    // the fixture's hard cases made it through
    const QString all = QString::fromUtf8(QJsonDocument(read).toJson());
    for (const char* text : {"\\\"City\\\" Lights", "東京物語", "أم كلثوم", "Émile Zola"})
        QVERIFY2(all.contains(QString::fromUtf8(text)), text);
}

void ReadBackTest::pdfAsViewersReadIt_data()
{
    QTest::addColumn<QString>("reader");
    QTest::newRow("Poppler") << "pdftotext";
    QTest::newRow("Ghostscript") << "gs";
}

void ReadBackTest::pdfAsViewersReadIt()
{
    QFETCH(QString, reader);
    if (QStandardPaths::findExecutable(reader).isEmpty())
        QSKIP(qPrintable(reader + " is not installed (poppler-utils, ghostscript)"));
    auto run = [](const QString& program, const QStringList& args, QString* err = nullptr) {
        QProcess p;
        p.start(program, args);
        if (!p.waitForFinished(60000))
            p.kill();
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        const QString errors = QString::fromUtf8(p.readAllStandardError());
        if (err)
            *err = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0
                ? errors
                : QString("exit %1: %2").arg(p.exitCode()).arg(errors);
        return out;
    };
    QString all;
    for (const QString& report : m_reports) {
        const QString pdf = QDir(m_catalog->dir()).filePath(report + ".pdf");
        ReportControl control;
        control.setShowProgress(false);
        control.setReportFileName(report + ".rpt");
        control.runToPdf(pdf);
        QString err;
        const QString text =
            reader == "gs"
                ? run("gs", {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=txtwrite",
                             "-sOutputFile=-", pdf},
                      &err)
                : run("pdftotext", {pdf, "-"}, &err);
        QVERIFY2(err.isEmpty(), qPrintable(report + ": " + err));
        const ReportDefinition def = ReportFileParser::parseFile(report + ".rpt");
        QVERIFY2(text.contains(def.title), qPrintable(report + ": " + text.left(300)));
        if (reader == "pdftotext") {
            // every font travels with the file as a subset of itself, no Type 3 outlines, and
            // maps its glyphs back to characters
            const QStringList fonts = run("pdffonts", {pdf}, &err).split('\n').mid(2);
            QVERIFY2(err.isEmpty(), qPrintable(report + ": " + err));
            for (const QString& line : fonts)
                if (!line.trimmed().isEmpty()) {
                    QVERIFY2(QRegularExpression("\\byes\\s+yes\\s+yes\\s+\\d+\\s+0\\s*$")
                                 .match(line)
                                 .hasMatch(),
                             qPrintable(report + ": " + line));
                    QVERIFY2(!line.contains("Type 3"), qPrintable(report + ": " + line));
                }
        }
        all += text;
    }
    // Arabic comes back in its shaped forms from some readers, accents composed or not;
    // Ghostscript gives glyphs in the order they are drawn, right-to-left text reversed
    all = all.normalized(QString::NormalizationForm_KC);
    for (const char* text :
         {"\"City\" Lights", "東京物語", "村上春樹", "كلثوم", "Émile Zola", "Zoé Valdés"}) {
        const QString want = QString::fromUtf8(text).normalized(QString::NormalizationForm_KC);
        QString drawn = want;
        std::reverse(drawn.begin(), drawn.end());
        QVERIFY2(all.contains(want) || (reader == "gs" && all.contains(drawn)), text);
    }
}

namespace {

// The report laid out whole before it is written, every page knowing the total: how a PDF
// file's pages were made before they streamed, the reference for the streamed ones.
class WholeReport : public ReportRun {
public:
    using ReportRun::ReportRun;
    PagedReport pages() { return layout(0, 1000); }
};

RunSettings numberedBooks(const TestCatalog& catalog, int books)
{
    RunSettings s;
    s.reportFile = "numbered.rpt";
    s.dataFile = catalog.path();
    s.formula = QString("{Book.CopyrightDate} <= %1").arg(books);
    s.printDate = QDate(2024, 3, 5);
    return s;
}

int pagesOf(const TestCatalog& catalog, int books)
{
    WholeReport run(numberedBooks(catalog, books));
    run.prepare();
    return int(run.pages().pages.size());
}

struct Word {
    QString text;
    double xMax = 0, yMax = 0;
};

// The words of each page as Poppler places them; the raw lines too, to compare two files.
QList<QList<Word>> wordsOf(const QString& bbox, QStringList* lines)
{
    static const QRegularExpression word(
        "<word xMin=\"[-0-9.]+\" yMin=\"[-0-9.]+\" xMax=\"([-0-9.]+)\" "
        "yMax=\"([-0-9.]+)\">([^<]*)</word>");
    QList<QList<Word>> pages;
    for (const QString& line : bbox.split('\n')) {
        const QString l = line.trimmed();
        if (l.startsWith("<page "))
            pages.append(QList<Word>());
        if (const auto m = word.match(l); m.hasMatch() && !pages.isEmpty()) {
            pages.back().append({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
            *lines << l;
        } else if (l.startsWith("<page ")) {
            *lines << l;
        }
    }
    return pages;
}

} // namespace

void ReadBackTest::pageTotalsDrawnAtTheEnd_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("books"); // how many: none, a few, the most or the fewest
    QTest::newRow("empty report") << 1 << "none";
    QTest::newRow("one page") << 1 << "few";
    QTest::newRow("exactly a page's worth") << 1 << "most";
    QTest::newRow("9 to 10 pages") << 10 << "fewest";
    QTest::newRow("99 to 100 pages") << 100 << "fewest";
}

// A PDF file's pages are painted as they fill and their "Page N of M" once the last page has
// given the total: read back, every page has its own number and the true total, right-aligned
// exactly where the pages of a report laid out whole before writing have it, and every other
// word where it was too; also where the total has one digit more than the first pages had.
void ReadBackTest::pageTotalsDrawnAtTheEnd()
{
    QFETCH(int, pages);
    QFETCH(QString, books);
    for (const char* tool : {"pdftotext", "gs"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QSKIP(qPrintable(QString(tool) + " is not installed (poppler-utils, ghostscript)"));
    TestCatalog catalog;
    copyDataFiles(catalog.dir());
    QFile source("rptBook1.rpt");
    QVERIFY(source.open(QIODevice::ReadOnly));
    QFile paged("numbered.rpt");
    QVERIFY(paged.open(QIODevice::WriteOnly));
    paged.write(source.readAll().replace("from     Book", "page length 20\nfrom Book"));
    paged.close();
    const int media = catalog.addMediaType("Numbered", app::BookTypeId);
    {
        catalog::Transaction transaction(*app::CatalogDb);
        for (int i = 1; i <= 1400; ++i)
            catalog.insert("Book", {{"MediaID", media},
                                    {"Name", QString("Book %1").arg(i, 4, 10, QChar('0'))},
                                    {"CopyrightDate", i}});
        transaction.commit();
    }
    // the fewest books that take at least this many pages
    const auto fewestFor = [&](int wanted) {
        int low = 0, high = 1400;
        while (low < high) {
            const int mid = (low + high) / 2;
            if (pagesOf(catalog, mid) >= wanted)
                high = mid;
            else
                low = mid + 1;
        }
        return low;
    };
    const int n = books == "none" ? 0
        : books == "few"          ? 3
        : books == "most"         ? fewestFor(pages + 1) - 1
                                  : fewestFor(pages);
    QCOMPARE(pagesOf(catalog, n), pages);
    if (books == "fewest")
        QCOMPARE(pagesOf(catalog, n - 1), pages - 1);
    if (books == "most")
        QCOMPARE(pagesOf(catalog, n + 1), pages + 1);

    const QString streamed = QDir(catalog.dir()).filePath("streamed.pdf");
    const QString whole = QDir(catalog.dir()).filePath("whole.pdf");
    {
        ReportRun run(numberedBooks(catalog, n));
        run.prepare();
        run.toPdf(streamed);
    }
    {
        WholeReport run(numberedBooks(catalog, n));
        run.prepare();
        writePdf(run.pages(), "Book Summary", whole);
    }
    auto read = [](const QStringList& args, QString* err) {
        QProcess p;
        p.start(args.front(), args.mid(1));
        if (!p.waitForFinished(60000))
            p.kill();
        *err = p.exitCode() == 0 ? QString::fromUtf8(p.readAllStandardError())
                                 : QString("exit %1").arg(p.exitCode());
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    QString err;
    QStringList streamedLines, wholeLines;
    const QList<QList<Word>> words =
        wordsOf(read({"pdftotext", "-bbox", streamed, "-"}, &err), &streamedLines);
    QVERIFY2(err.isEmpty(), qPrintable(err));
    wordsOf(read({"pdftotext", "-bbox", whole, "-"}, &err), &wholeLines);
    QVERIFY2(err.isEmpty(), qPrintable(err));
    QCOMPARE(words.size(), pages);
    QCOMPARE(streamedLines, wholeLines);

    double right = -1;
    for (int p = 0; p < pages; ++p) {
        // the footer's words, in the order they stand on its line
        const QList<Word>& all = words[p];
        QVERIFY(!all.isEmpty());
        double bottom = 0;
        for (const Word& w : all)
            bottom = std::max(bottom, w.yMax);
        QList<Word> footer;
        for (const Word& w : all)
            if (std::abs(w.yMax - bottom) < 0.5)
                footer.append(w);
        std::sort(footer.begin(), footer.end(),
                  [](const Word& a, const Word& b) { return a.xMax < b.xMax; });
        QStringList texts;
        for (const Word& w : footer.mid(std::max<qsizetype>(0, footer.size() - 4)))
            texts << w.text;
        QCOMPARE(texts.join(' '), QString("Page %1 of %2").arg(p + 1).arg(pages));
        if (p == 0)
            right = footer.back().xMax;
        QVERIFY2(std::abs(footer.back().xMax - right) < 0.01,
                 qPrintable(QString("page %1 ends at %2, page 1 at %3")
                                .arg(p + 1)
                                .arg(footer.back().xMax)
                                .arg(right)));
    }
    // the other reader a print queue runs the file through
    const QString gs = read({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=txtwrite",
                             "-sOutputFile=-", streamed},
                            &err);
    QVERIFY2(err.isEmpty(), qPrintable(err));
    QVERIFY2(gs.contains(QString("Page %1 of %1").arg(pages)), qPrintable(gs.right(300)));
    QVERIFY2(gs.contains(QString("Total books: %1").arg(n)), qPrintable(gs.right(300)));
}

QTEST_MAIN(ReadBackTest)
#include "tst_readback.moc"
