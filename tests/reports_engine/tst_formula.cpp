// The selection formula language: the formulas the program builds, with the rows they select,
// and malformed or hostile formulas with their error texts.

#include "EngineFixture.h"
#include "TestCatalog.h"
#include "reports/engine/FormulaCompiler.h"
#include "reports/engine/ReportControl.h"
#include "reports/engine/ReportFileParser.h"
#include "reports/engine/ReportQuery.h"

#include <QDir>
#include <QTest>
#include <memory>

using namespace reports::engine;

// Compiles selection formulas against report definitions read from files and runs the resulting
// SQL on a filled test catalogue, so that a row checks the compiler, the query and the database
// together. One catalogue and its ids are set up before the first test and shared from then on.
// The data tables feed selects() and rejects(), which both go through run(): accepted formulas are
// judged by the rows that come back, in order, and refused ones by the text of the ReportError. A
// last test looks at the compiled condition itself, to see that values travel as bound parameters.
class FormulaTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void selects_data();
    void selects();
    void rejects_data();
    void rejects();
    void valuesNeverBecomeSql();

private:
    QString expand(QString formula) const;
    QStringList run(const QString& report, const QString& formula);

    std::unique_ptr<TestCatalog> m_catalog;
    // Set by initTestCase(), which Qt Test runs ahead of the _data functions and the tests, so
    // expand() finds the ids in place.
    EngineFixture m_ids;
};

void FormulaTest::initTestCase()
{
    m_catalog = std::make_unique<TestCatalog>();
    m_ids = EngineFixture::fill(*m_catalog);
}

void FormulaTest::cleanupTestCase() { m_catalog.reset(); }

// The fixture's ids are written as $name in the table, so the rows read like the formulas
// the dialogs build.
QString FormulaTest::expand(QString f) const
{
    // The names are replaced one after another and case-sensitively, so none may be the beginning
    // of a later one: with "$cd" placed before "$cds", "$cds" would become the id of "$cd"
    // followed by an s. A name missing from this list stays in the formula, $ sign included.
    const std::pair<const char*, int> ids[] = {
        {"$paperbacks", m_ids.paperbacks}, {"$hardbacks", m_ids.hardbacks},
        {"$cds", m_ids.cds},               {"$vinyl", m_ids.vinyl},
        {"$dvds", m_ids.dvds},             {"$fiction", m_ids.fiction},
        {"$essays", m_ids.essays},         {"$drama", m_ids.drama},
        {"$jazz", m_ids.jazz},             {"$zola", m_ids.zola},
        {"$smith", m_ids.smith},           {"$penguin", m_ids.penguin},
        {"$faber", m_ids.faber},           {"$miles", m_ids.miles},
        {"$quoted", m_ids.quotedBand},     {"$varda", m_ids.varda},
        {"$criterion", m_ids.criterion},   {"$bluenote", m_ids.blueNote},
    };
    for (const auto& [name, id] : ids)
        f.replace(name, QString::number(id));
    return f;
}

// The first printed field of every selected row, in report order.
QStringList FormulaTest::run(const QString& report, const QString& formula)
{
    // Nothing is caught in this method: rejects() relies on a ReportError getting through. If
    // KESTROVA_DATA_DIR is unset the path is empty, which QDir takes as the current directory.
    const ReportDefinition def = ReportFileParser::parseFile(
        QDir(qEnvironmentVariable("KESTROVA_DATA_DIR")).filePath(report));
    const CompiledFormula compiled = FormulaCompiler::compile(formula, def);
    const ReportQuery query(def, compiled);
    catalog::Query q = app::CatalogDb->query(query.selectSql());
    // Placeholders are numbered from 1 and the list from 0. Binding goes by position alone, so the
    // parameters must be in the order of the ? marks in the SQL.
    for (int i = 0; i < compiled.parameters.size(); ++i)
        q.bind(i + 1, compiled.parameters[i]);
    QStringList out;
    // The query is asked where the field sits in its result instead of assuming column 0. front()
    // needs a report with at least one column.
    const int first = query.position(def.columns.front().field);
    while (q.next())
        out << q.value(first).toString();
    return out;
}

void FormulaTest::selects_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QStringList>("rows");
    // Listed in report order, because the lists are compared element by element. É and é stand
    // between A and L, which an order by character code would not give. Later rows pick titles by
    // index, so a title inserted here shifts them.
    const QStringList paperbacks{"A Title So Long That It Will Not Fit Its Column!!",
                                 "At Swim-Two-Birds", "Ébauches, \"essais\"", "éloge de l'ombre",
                                 "L'Assommoir", "White Teeth"};
    QTest::newRow("all records of a media type")
        << "rptBook1.rpt" << "{Book.MediaID} = $paperbacks" << paperbacks;
    // Without a condition the hardback comes in as well, sorted between the first two paperbacks.
    QTest::newRow("empty formula: every media type of the kind")
        << "rptBook1.rpt" << ""
        << QStringList{paperbacks[0], "Accordion Crimes", paperbacks[1], paperbacks[2],
                       paperbacks[3], paperbacks[4], paperbacks[5]};
    QTest::newRow("blank formula") << "rptMov1.rpt" << "   "
                                   << QStringList{"Cléo de 5 à 7", "Spirited Away", "Untitled"};
    QTest::newRow("book dialog: category and years")
        << "rptBook1.rpt"
        << "{Book.MediaID} = $paperbacks And {Book.CategoryID} = $fiction And "
           "{Book.CopyrightDate} >= 1990 And {Book.CopyrightDate} <= 2005"
        << QStringList{"White Teeth"};
    QTest::newRow("book dialog: author and publisher")
        << "rptBook4.rpt"
        << "{Book.MediaID} = $paperbacks And {Book.AuthorID} = $zola And "
           "{Book.PublisherID} = $penguin"
        << QStringList{"L'Assommoir"};
    QTest::newRow("movie dialog: category and years, no media type")
        << "rptMov1.rpt"
        << "{Movie.CategoryID} = $drama And {Movie.CopyrightDate} >= 1960 And "
           "{Movie.CopyrightDate} <= 1969"
        << QStringList{"Cléo de 5 à 7"};
    QTest::newRow("movie dialog: only a last year")
        << "rptMov1.rpt" << "{Movie.CopyrightDate} <= 1999" << QStringList{"Cléo de 5 à 7"};
    QTest::newRow("movie dialog: release company and director")
        << "rptMov5.rpt" << "{Movie.DirectorID} = $varda And {Movie.ReleaseID} = $criterion"
        << QStringList{"Cléo de 5 à 7"};
    // A range that contradicts itself, from 2000 to 1990, is a valid formula that matches nothing,
    // not an error.
    QTest::newRow("first year after the last: empty")
        << "rptBook1.rpt"
        << "{Book.MediaID} = $paperbacks And {Book.CopyrightDate} >= 2000 And "
           "{Book.CopyrightDate} <= 1990"
        << QStringList{};
    QTest::newRow("music dialog: artist, label, year")
        << "rptMus1.rpt"
        << "{Music.MediaID} = $cds And {Music.GroupID} = $miles And {Music.ReleaseID} = "
           "$bluenote And {Music.ReleaseDate} >= 1959"
        << QStringList{"Kind of Blue"};
    QTest::newRow("tracks: all records of a media type")
        << "rptMus7.rpt" << "{Music.MediaID} = $vinyl" << QStringList{"So What"};
    QTest::newRow("tracks: artist and words of a track name")
        << "rptMus7.rpt"
        << "{Music.GroupID} = $quoted And 'LOVE' In UpperCase({MusicTracks.TrackName})"
        << QStringList{"it's love"};
    QTest::newRow("tracks: artist without the text")
        << "rptMus7.rpt" << "{Music.GroupID} = $miles And 'LOVE' In "
                            "UpperCase({MusicTracks.TrackName})"
        << QStringList{};
    // Inside quotes '' stands for one quote, so the text searched for is IT'S, found in "it's
    // love". The expected "1" is the first printed field of this report, which is not the track
    // name.
    QTest::newRow("tracks: doubled quote") << "rptMus6.rpt"
                                           << "'IT''S' In UpperCase({MusicTracks.TrackName})"
                                           << QStringList{"1"};
    QTest::newRow("tracks: letters beyond A-Z")
        << "rptMus7.rpt" << "'JÓGA' In UpperCase({MusicTracks.TrackName})"
        << QStringList{"Jóga"};
    QTest::newRow("tracks: blanks are a text too")
        << "rptMus7.rpt" << "' IN ' In UpperCase({MusicTracks.TrackName})"
        << QStringList{"Blue in Green"};
    // One "So What" is the vinyl track that an earlier row selects alone, the other belongs to
    // another media type. Equal values are kept as separate rows.
    QTest::newRow("tracks: text in the middle, every media type")
        << "rptMus7.rpt" << "'WHA' In UpperCase({MusicTracks.TrackName})"
        << QStringList{"So What", "So What"};
    // Only the field goes through UpperCase, so a lower-case literal is looked for in upper-case
    // text and cannot be found. Whoever builds a formula has to upper-case the words first.
    QTest::newRow("tracks: the literal is not upper-cased")
        << "rptMus7.rpt" << "'love' In UpperCase({MusicTracks.TrackName})" << QStringList{};
    // 0.001 has no exact binary form, yet a comparison with = has to find it.
    QTest::newRow("exact amounts") << "rptBook3.rpt" << "{Book.PurchasePrice} = 0.001"
                                   << QStringList{paperbacks[0]};
    QTest::newRow("amount range")
        << "rptBook3.rpt" << "{Book.PurchasePrice} >= 12.5 And {Book.PurchasePrice} <= 30"
        << QStringList{"Accordion Crimes", "L'Assommoir"};
    QTest::newRow("text ignores case") << "rptBook1.rpt" << "{Book.Name} = 'WHITE teeth'"
                                       << QStringList{"White Teeth"};
    // The condition is on a field of the Author table, not of Book, and the case rule has to cover
    // é and É as well as A to Z.
    QTest::newRow("lookup field, accents and case")
        << "rptBook1.rpt" << "{Author.Author} = 'émile ZOLA'"
        << QStringList{paperbacks[2], "L'Assommoir"};
    QTest::newRow("dates") << "rptBook3.rpt" << "{Book.PurchaseDate} >= '2021-03-05'"
                           << QStringList{paperbacks[0], paperbacks[2], "L'Assommoir"};
    // The slash is part of the field name: inside braces it is no operator. Yes is written as the
    // number 1.
    QTest::newRow("yes/no") << "rptMov2.rpt" << "{Movie.B/W} = 1"
                            << QStringList{"Cléo de 5 à 7"};
    // Blanks around an operator are optional too, as in >=1990.
    QTest::newRow("keywords and names in any case, extra blanks")
        << "rptBook1.rpt" << "  {book.mediaid}   =   $hardbacks   and  {BOOK.copyrightdate}>=1990 "
        << QStringList{"Accordion Crimes"};
    // The doubled quotes keep everything in one literal, x' Or '1'='1, which no book is called. If
    // the literal ended early, the Or part would be true for each book and the list would not be
    // empty.
    QTest::newRow("injection attempt is just a text")
        << "rptBook1.rpt" << "{Book.Name} = 'x'' Or ''1''=''1'" << QStringList{};
}

void FormulaTest::selects()
{
    QFETCH(QString, report);
    QFETCH(QString, formula);
    QFETCH(QStringList, rows);
    // The ids are put in here and not in the table, so the table keeps the readable $names.
    QCOMPARE(run(report, expand(formula)), rows);
}

void FormulaTest::rejects_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("error");
    // The error is a fragment that rejects() looks for in the whole message, so a row may leave
    // out the position. Positions count from 1. These formulas are not expanded, which keeps the
    // positions independent of the fixture's ids.
    auto row = [](const char* name, const char* report, const char* formula, const char* error) {
        QTest::newRow(name) << report << formula << error;
    };
    // The field takes characters 1 to 14 and the = is at 16, so the end of the formula is reported
    // as 18, one past the last blank.
    row("value missing", "rptBook1.rpt", "{Book.MediaID} = ",
        "at character 18: a number or a quoted text was expected after \"=\", found the end");
    row("statement after a condition", "rptBook1.rpt", "{Book.MediaID} = 1; DROP TABLE Book",
        "at character 19: \"And\" or the end of the formula was expected, found \";\"");
    row("Or is not in the language", "rptBook1.rpt", "{Book.MediaID} = 1 Or 1 = 1",
        "at character 20: \"And\" or the end of the formula was expected, found \"Or\"");
    // '' at 15 and 16 is a complete, empty text, so the OR at 18 is already outside the quotes.
    row("quote closed early", "rptBook1.rpt", "{Book.Name} = '' OR 1=1 --'",
        "at character 18: \"And\" or the end of the formula was expected, found \"OR\"");
    row("dangling And", "rptBook1.rpt", "{Book.MediaID} = 1 And",
        "at character 23: a field in braces or a quoted text was expected, found the end");
    row("parentheses", "rptBook1.rpt", "({Book.MediaID} = 1)",
        "at character 1: a field in braces or a quoted text was expected, found \"(\"");
    row("unknown operator", "rptBook1.rpt", "{Book.MediaID} <> 1",
        "at character 16: \" = \", \" >= \" or \" <= \" was expected after {Book.MediaID}, "
        "found \"<>\"");
    // An unclosed text or field is reported where it opens, here at 15, and not at the end where
    // the search for its closing mark gave up.
    row("open text", "rptBook1.rpt", "{Book.Name} = 'abc",
        "at character 15: the text that starts here has no closing quote");
    row("open field", "rptBook1.rpt", "{Book.MediaID = 1",
        "at character 1: the field that starts here has no closing \"}\"");
    row("unknown field", "rptBook1.rpt", "{Book.Nme} = 1",
        "at character 1: {Book.Nme}: the table Book has no field \"Nme\"");
    row("unknown table", "rptBook1.rpt", "{Books.MediaID} = 1",
        "{Books.MediaID} names the table \"Books\", which the catalogue does not have");
    row("field without table", "rptBook1.rpt", "{MediaID} = 1",
        "{MediaID} is not a field; write {Table.Field}");
    row("table the report does not read", "rptBook1.rpt", "{Movie.MediaID} = 1",
        "{Movie.MediaID} is not read by the report \"rptBook1.rpt\", which reads Book, Author,"
        " Category");
    row("tracks in a report without them", "rptMus1.rpt",
        "'LOVE' In UpperCase({MusicTracks.TrackName})",
        "at character 21: {MusicTracks.TrackName} is not read by the report \"rptMus1.rpt\"");
    // Types have to agree: '3' is not converted to a number, nor 3 to a text in the next row.
    row("number field, text value", "rptBook1.rpt", "{Book.MediaID} = '3'",
        "{Book.MediaID} holds numbers, so it cannot be compared with the text '3'");
    row("text field, number value", "rptBook1.rpt", "{Book.Name} = 3",
        "{Book.Name} holds text, so it cannot be compared with the number 3");
    // The value has the right shape but month 13 does not exist, so the date itself is checked and
    // not only its pattern.
    row("bad date", "rptBook3.rpt", "{Book.PurchaseDate} >= '2024-13-01'",
        "{Book.PurchaseDate} holds dates; write the date as 'YYYY-MM-DD', not '2024-13-01'");
    row("bad number", "rptBook1.rpt", "{Book.MediaID} = 1.2.3",
        "at character 18: \"1.2.3\" is not a decimal number");
    row("number glued to a word", "rptBook1.rpt", "{Book.MediaID} = 1And {Book.Length} = 2",
        "at character 18: \"1A\" is not a number");
    row("UpperCase of a number", "rptBook1.rpt", "'3' In UpperCase({Book.MediaID})",
        "UpperCase( ) needs a text field, and {Book.MediaID} is not one");
    row("another function", "rptBook1.rpt", "'X' In LowerCase({Book.Name})",
        "at character 8: \"UpperCase(\" was expected after \"In\", found \"LowerCase\"");
    // In works one way round only: the quoted text on the left, the field in UpperCase( ) on the
    // right.
    row("In without a text", "rptMus7.rpt", "{MusicTracks.TrackName} In UpperCase('X')",
        "\" = \", \" >= \" or \" <= \" was expected after {MusicTracks.TrackName}, found \"In\"");
    row("Arabic-Indic digit", "rptBook1.rpt", "{Book.MediaID} = \u0662",
        "at character 18: \"\u0662\" is not one of the digits 0 to 9");
    // The position is that of the first foreign digit, 27, and not of the number, which starts at
    // 25. A malformed number such as 1.2.3 is reported at its start.
    row("Arabic-Indic digit after ASCII ones", "rptBook1.rpt",
        "{Book.CopyrightDate} >= 19\u0669\u0660",
        "at character 27: \"\u0669\" is not one of the digits 0 to 9");
    row("full-width digit", "rptBook1.rpt", "{Book.MediaID} = \uFF11",
        "at character 18: \"\uFF11\" is not one of the digits 0 to 9");
    row("spaces inside the braces", "rptBook1.rpt", "{ Book . MediaID } = 1",
        "at character 1: a field reference has no spaces inside its braces: write "
        "{Book.MediaID}");
    row("a space before the name", "rptBook1.rpt", "{ Book.MediaID} = 1",
        "a field reference has no spaces inside its braces");
    row("UpperCase not closed", "rptMus7.rpt", "'X' In UpperCase({MusicTracks.TrackName}",
        "\")\" was expected after {MusicTracks.TrackName}, found the end of the formula");
}

void FormulaTest::rejects()
{
    QFETCH(QString, report);
    QFETCH(QString, formula);
    QFETCH(QString, error);
    try {
        run(report, formula);
        // QFAIL records the failure and returns; it is not a ReportError, so the handler below
        // does not take it for a rejection.
        QFAIL("the formula was accepted");
    } catch (const ReportError& e) {
        // Checked for each row, so a message without a position fails even where the row's
        // fragment names none.
        QVERIFY2(e.text().startsWith("The selection formula was rejected at character "),
                 qPrintable(e.text()));
        QVERIFY2(e.text().contains(error), qPrintable(e.text()));
        // the whole formula is quoted so the user sees what the position refers to
        QVERIFY2(e.text().endsWith("Formula: " + formula), qPrintable(e.text()));
    }
}

void FormulaTest::valuesNeverBecomeSql()
{
    const ReportDefinition def = ReportFileParser::parseFile(
        QDir(qEnvironmentVariable("KESTROVA_DATA_DIR")).filePath("rptMus7.rpt"));
    const QString hostile = "x'); DROP TABLE \"Music\"; --";
    // Doubling the quotes is how a formula carries them: x') is written x''). The compiler has to
    // undo it, so the parameters are compared with the undoubled text.
    const QString literal = QString(hostile).replace("'", "''");
    const CompiledFormula c = FormulaCompiler::compile(
        "{Music.Name} = '" + literal + "' And '" + literal +
            "' In UpperCase({MusicTracks.TrackName}) And {Music.MediaID} >= -5",
        def);
    // Each value leaves a ? and no trace of itself, and the signed number is treated like the
    // texts.
    QCOMPARE(c.where, QString("\"Music\".\"Name\" = ? AND "
                              "instr(kestrova_upper(\"MusicTracks\".\"TrackName\"), ?) > 0 AND "
                              "\"Music\".\"MediaID\" >= ?"));
    // Same order as the ? marks, which run() depends on when it binds by position.
    QCOMPARE(c.parameters, (QVariantList{hostile, hostile, qlonglong(-5)}));
    QCOMPARE(run("rptMus7.rpt", "{Music.Name} = '" + literal + "'"), QStringList{});
    // The table named in the hostile text is still there with its rows after the query has run.
    QCOMPARE(m_catalog->count("Music"), 5);
}

QTEST_MAIN(FormulaTest)
#include "tst_formula.moc"
