// The report file format: the shipped files, and malformed files named by file and line.

#include "reports/engine/ReportControl.h"
#include "reports/engine/ReportFileParser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace reports::engine;

// Checks what the report file parser builds from good input and which ReportError it throws for
// bad input. Strings go through parseText, while the shipped files and those written to a
// temporary folder go through parseFile. Errors are compared by their beginning or by a part,
// which fixes the place and the main wording but not the whole sentence. The tests share no state,
// so their order does not matter.
class ReportFileTest : public QObject {
    Q_OBJECT
private slots:
    void shippedFiles_data();
    void shippedFiles();
    void malformed_data();
    void malformed();
    void fileProblems_data();
    void fileProblems();
    void continuationLinesAndDefaults();
};

namespace {

// With the variable unset, QDir takes the empty path as the current folder and the files are
// looked for there.
QString dataDir() { return qEnvironmentVariable("KESTROVA_DATA_DIR"); }

// Gives the error's text, or an empty string when the text parses; malformed() then fails on its
// first check. The name "test.rpt" is only a label for the message, as no such file is opened.
QString errorOf(const QString& text)
{
    try {
        ReportFileParser::parseText(text, "test.rpt");
    } catch (const ReportError& e) {
        return e.text();
    }
    return {};
}

const char* const Minimal = "report \"T\"\nfrom Book\ncolumn \"Title\" Book.Name width 40\n";

} // namespace

// The folder is not scanned: a new shipped report is tested only once it has a row here.
void ReportFileTest::shippedFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("groups");
    QTest::addColumn<bool>("form");
    const struct {
        const char* file;
        const char* table;
        int groups;
        bool form;
    } rows[] = {
        {"rptBook1.rpt", "Book", 0, false},  {"rptBook2.rpt", "Book", 0, true},
        {"rptBook3.rpt", "Book", 0, false},  {"rptBook4.rpt", "Book", 1, false},
        {"rptBook5.rpt", "Book", 1, false},  {"rptMus1.rpt", "Music", 0, false},
        {"rptMus2.rpt", "Music", 0, true},   {"rptMus3.rpt", "Music", 0, false},
        {"rptMus4.rpt", "Music", 1, false},  {"rptMus5.rpt", "Music", 1, false},
        {"rptMus6.rpt", "Music", 1, false},  {"rptMus7.rpt", "Music", 0, false},
        {"rptMov1.rpt", "Movie", 0, false},  {"rptMov2.rpt", "Movie", 0, true},
        {"rptMov3.rpt", "Movie", 0, false},  {"rptMov4.rpt", "Movie", 1, false},
        {"rptMov5.rpt", "Movie", 1, false},
    };
    for (const auto& r : rows)
        QTest::newRow(r.file) << r.file << r.table << r.groups << r.form;
}

void ReportFileTest::shippedFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, table);
    QFETCH(int, groups);
    QFETCH(bool, form);
    const ReportDefinition def = ReportFileParser::parseFile(QDir(dataDir()).filePath(file));
    // The definition keeps the bare file name although the parser was given the path with its
    // folder.
    QCOMPARE(def.fileName, file);
    QCOMPARE(def.from, table);
    QVERIFY(!def.title.isEmpty());
    QCOMPARE(int(def.groups.size()), groups);
    QCOMPARE(def.layout == LayoutKind::Form, form);
    QVERIFY(!def.summary.empty());
    // the track reports read the tracks, so their formulas may name them
    QCOMPARE(def.readsTable("MusicTracks"), file == "rptMus6.rpt" || file == "rptMus7.rpt");
    // a form lists every field of the item apart from its ids
    if (form) {
        const catalog::TableDef* t = catalog::findTable(table);
        for (const auto& f : t->fields) {
            // The test is on the ending and is case-sensitive: AuthorID is passed over, Name must
            // be shown.
            if (f.name.endsWith("ID"))
                continue;
            // Table and field must both match, so a column of the same name from a joined table
            // does not count.
            const bool shown = std::any_of(def.columns.begin(), def.columns.end(),
                                           [&](const ColumnDef& c) {
                                               return c.field.table == table &&
                                                      c.field.field == f.name;
                                           });
            QVERIFY2(shown, qPrintable(table + '.' + f.name + " is missing"));
        }
    }
}

void ReportFileTest::malformed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    const QString head = "report \"T\"\nfrom Book\n";
    QTest::newRow("unknown keyword") << head + "colum \"Title\" Book.Name width 40\n"
                                     << "line 3: unknown keyword \"colum\"";
    QTest::newRow("unknown table") << "report \"T\"\nfrom Boko\n"
                                   << "line 2: there is no table \"Boko\"";
    QTest::newRow("unknown field") << head + "column \"T\" Book.Nam width 40\n"
                                   << "line 3: \"Book.Nam\" is not a field";
    // Author is a known table, but no lookup line joins it, so the message differs from the one
    // for an unknown field.
    QTest::newRow("table not read") << head + "column \"A\" Author.Author width 40\n"
                                    << "line 3: the table Author is not read by this report";
    QTest::newRow("no width") << head + "column \"T\" Book.Name\n"
                              << "line 3: the column \"T\" needs a width";
    // Zero is the nearest value below the allowed range.
    QTest::newRow("bad width") << head + "column \"T\" Book.Name width 0\n"
                               << "line 3: the column width must be a whole number from 1";
    // Without a closing quote the text runs to the end of the line, and the message quotes all of
    // it.
    QTest::newRow("open quote") << head + "column \"T Book.Name width 4\n"
                                << "line 3: the quoted text \"T Book.Name width 4 has no";
    QTest::newRow("title unquoted") << "report Title\nfrom Book\n"
                                    << "line 1: the report title must stand in double quotes";
    // A known format on a field of the wrong kind; the next row has a format that does not exist
    // at all.
    QTest::newRow("format misfit") << head + "column \"T\" Book.Name width 9 format currency\n"
                                   << "line 3: the format \"currency\" does not suit the field "
                                      "Book.Name";
    QTest::newRow("unknown format") << head + "column \"T\" Book.Name width 9 format money\n"
                                    << "line 3: unknown format \"money\"";
    QTest::newRow("total of text") << QString(Minimal) + "total sum Book.Name\n"
                                   << "line 4: only numbers, amounts and times can be totalled";
    // A price may be totalled, so this passes the check on the kind of field and fails only
    // because Minimal has no column for it.
    QTest::newRow("total not a column") << QString(Minimal) + "total sum Book.PurchasePrice\n"
                                        << "line 4: Book.PurchasePrice is totalled under its "
                                           "column, but no column shows it";
    // Book.Name is text and could not be summed either, but the complaint is about the word count.
    QTest::newRow("count as total") << QString(Minimal) + "total count Book.Name\n"
                                    << "line 4: counts are written as {count}";
    // Both fields belong to Book, which leaves none on the Author side.
    QTest::newRow("join to itself") << head + "lookup Author on Book.AuthorID = Book.BookID\n"
                                    << "line 3: one joining field must belong to Author";
    QTest::newRow("join without on") << head + "lookup Author Book.AuthorID = Author.AuthorID\n"
                                     << "line 3: \"on\" and the joining fields are missing";
    QTest::newRow("template field") << QString(Minimal) + "group Book.Name header \"{Book.Nme}\"\n"
                                    << "line 4: {Book.Nme} in the text is neither {count}";
    QTest::newRow("template brace") << QString(Minimal) + "group Book.Name header \"{count\"\n"
                                    << "line 4: a \"{\" without \"}\"";
    // Book.Name is a valid field and even a column here, yet a summary over all records has no
    // single record to take it from.
    QTest::newRow("summary field") << QString(Minimal) + "summary \"{Book.Name}\"\n"
                                   << "line 4: the summary covers all records";
    // Two widths of 60 and one blank between them make 121, against a page width of 100 that the
    // text does not set. The error concerns the columns together, so no line is named.
    QTest::newRow("too wide") << head + "column \"T\" Book.Name width 60\n"
                                        "column \"M\" Book.Memo width 60\n"
                              << "the columns need 121 characters but the page is 100 wide";
    QTest::newRow("column before from") << "report \"T\"\ncolumn \"T\" Book.Name width 4\n"
                                        << "line 2: \"column\" must come after the \"from\" line";
    // What is absent has no line of its own, so neither this message nor the next expects a line
    // number.
    QTest::newRow("no report line") << "from Book\ncolumn \"T\" Book.Name width 4\n"
                                    << "the report title (a \"report\" line) is missing";
    QTest::newRow("no columns") << head << "the report has no \"column\" lines";
    QTest::newRow("extra word") << QString(Minimal) + "sort Book.Name upwards\n"
                                << "line 4: unexpected \"upwards\" at the end of the line";
    // The first line has nothing above it to continue.
    QTest::newRow("bad continuation") << "  report \"T\"\n"
                                      << "line 1: an indented line continues the line above";
    QTest::newRow("error on continuation line")
        << QString(Minimal) + "group Book.Name\n  header \"x\"\n  footer \"{nope}\"\n"
        << "line 6: {nope} in the text";
}

void ReportFileTest::malformed()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    const QString message = errorOf(text);
    // The file name is checked apart from the rest, because some messages go on with a line number
    // and others do not.
    QVERIFY2(message.startsWith("Report file \"test.rpt\", "), qPrintable(message));
    QVERIFY2(message.contains(error), qPrintable(message));
}

void ReportFileTest::fileProblems_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file; "DIR": a folder
    QTest::addColumn<QString>("error");
    // The expected text stops before the folder, whose temporary name changes from run to run.
    QTest::newRow("missing") << QByteArray() << "The report file \"r.rpt\" was not found in ";
    QTest::newRow("folder") << QByteArray("DIR") << "The report file \"r.rpt\" cannot be read: "
                                                    "it is a folder.";
    // The bytes FF and FE never occur in UTF-8.
    QTest::newRow("not utf-8") << QByteArray("report \"\xff\xfe\"\n")
                               << "The report file \"r.rpt\" cannot be read: it is not UTF-8";
    QTest::newRow("malformed") << QByteArray("report \"T\"\nfrom Nothing\n")
                               << "Report file \"r.rpt\", line 2: there is no table";
}

void ReportFileTest::fileProblems()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    // Each row gets a new empty folder, so the row for a missing file needs no preparation.
    QTemporaryDir dir;
    const QString path = dir.filePath("r.rpt");
    if (content == "DIR") {
        QVERIFY(QDir(dir.path()).mkdir("r.rpt"));
    } else if (!content.isEmpty()) {
        // The file is closed at the end of this block, which puts its content on disk before
        // parseFile reads it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    try {
        ReportFileParser::parseFile(path);
        // Reached only when parseFile accepts the input, so a missing error cannot pass for
        // success.
        QFAIL("no error");
    } catch (const ReportError& e) {
        QVERIFY2(e.text().startsWith(error), qPrintable(e.text()));
    }
}

void ReportFileTest::continuationLinesAndDefaults()
{
    // One text combines Windows line ends, comments, names in the wrong case and a group continued
    // past a blank line and a comment. The footer must still reach the group.
    const ReportDefinition def = ReportFileParser::parseText(
        "# a comment\r\n"
        "report \"Priced \"\"books\"\"\"   # trailing comment\r\n"
        "from book\r\n"
        "lookup AUTHOR on author.authorid = book.AuthorID\r\n"
        "column \"Title\" Book.Name width 30\r\n"
        "column \"Price\" Book.PurchasePrice width 12\r\n"
        "column \"Bought\" Book.PurchaseDate width 10 align right\r\n"
        "group Author.Author\r\n"
        "\r\n"
        "   # comments may stand between continuation lines\r\n"
        "   footer \"{count} by {Author.Author|nobody}, {{braces}}\"\r\n"
        "total average Book.PurchasePrice\r\n",
        "x.rpt");
    // A doubled quote inside quoted text stands for one quote, and the comment after the title is
    // dropped.
    QCOMPARE(def.title, QString("Priced \"books\""));
    // The file says "book"; the definition takes the catalog's spelling.
    QCOMPARE(def.from, QString("Book"));
    QCOMPARE(def.joins.size(), size_t(1));
    // the joined table's field is the inner one, whichever side it was written on
    QCOMPARE(def.joins[0].inner.key(), QString("Author.AuthorID"));
    QCOMPARE(def.joins[0].outer.key(), QString("Book.AuthorID"));
    // No format or alignment is written for the price, so both come from the field: currency, set
    // to the right.
    QCOMPARE(def.columns[1].format, ValueFormat::Currency);
    QCOMPARE(def.columns[1].align, Align::Right);
    // Here the right alignment is written out in the file, unlike the price above.
    QCOMPARE(def.columns[2].align, Align::Right);
    QCOMPARE(def.columns[0].align, Align::Left);
    const TextTemplate& footer = def.groups[0].footer;
    // The parts are the count, " by ", the author field and the closing text. Doubled braces do
    // not start a new part, so the closing text stays in one piece.
    QCOMPARE(footer.size(), size_t(4));
    QCOMPARE(footer[0].kind, TemplatePart::Count);
    QCOMPARE(footer[2].kind, TemplatePart::Field);
    // The text after the bar is kept with the field's own part.
    QCOMPARE(footer[2].text, QString("nobody"));
    QCOMPARE(footer[3].text, QString(", {braces}"));
}

QTEST_MAIN(ReportFileTest)
#include "tst_reportfile.moc"
