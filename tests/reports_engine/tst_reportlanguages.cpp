// Report files in several languages: the translation lines of the format, the stock files'
// German and French, and reports written in the session's language.

#include "EngineFixture.h"
#include "TestCatalog.h"
#include "reports/engine/ReportControl.h"
#include "reports/engine/ReportFileParser.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <memory>

using namespace reports::engine;

// Checks translated report texts in two ways: in process, by parsing report files and comparing
// the translated texts or the text of the ReportError, and end to end, by running kestrova-report
// in a child process with a chosen locale. initTestCase() fills one catalogue, whose folder is the
// working directory of the child processes, so their report files and output files are named
// relative to it. Each _data() function supplies the rows for the test of the same name.
// KESTROVA_DATA_DIR must name the folder of the stock files and KESTROVA_BIN_DIR that of the
// program.
class ReportLanguagesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void translationLines_data();
    void translationLines();
    void badTranslationLines_data();
    void badTranslationLines();
    void stockFilesHaveEveryLanguage_data();
    void stockFilesHaveEveryLanguage();
    void reportInSessionLanguage_data();
    void reportInSessionLanguage();
    void messagesInSessionLanguage_data();
    void messagesInSessionLanguage();

private:
    // kestrova-report in a session of the language, in the catalogue's folder
    QProcess* reportTool(const QString& language, const QStringList& args);

    // Lives from initTestCase() to cleanupTestCase(), so all rows share one folder and their
    // output files must not collide.
    std::unique_ptr<TestCatalog> m_catalog;
    // Owns the process reportTool() started last; the next call replaces it, and the pointer
    // returned earlier is then no longer valid.
    std::unique_ptr<QProcess> m_tool;
};

namespace {

// An unset variable gives an empty string, which QDir takes as the current directory; the file
// count checked in stockFilesHaveEveryLanguage_data() guards against listing the wrong folder.
QString dataDir() { return qEnvironmentVariable("KESTROVA_DATA_DIR"); }

// The literal text of a header, footer or summary, with {count} and fields in braces.
QString plain(const TextTemplate& t)
{
    QString out;
    // A field is written as key, bar and fallback text. The bar stays even when the file gives no
    // fallback, so {Author.Author} comes out as {Author.Author|}, which is what the French footer
    // rows expect.
    for (const TemplatePart& p : t)
        out += p.kind == TemplatePart::Literal ? p.text
               : p.kind == TemplatePart::Count ? QStringLiteral("{count}")
                                               : '{' + p.field.key() + '|' + p.text + '}';
    return out;
}

// Every text of a definition, one a line, as "what: text".
QStringList textsOf(const ReportDefinition& d)
{
    // The order is fixed: title, columns, then for each group its header, footer and columns, and
    // last the summary. Expected lists are compared as a whole and must keep it. The summary line
    // is added even when the report has none, and then reads "summary: " with nothing after it.
    QStringList out{"report: " + d.title};
    for (const auto& c : d.columns)
        out << "column: " + c.title;
    for (const auto& g : d.groups) {
        out << "header: " + plain(g.header) << "footer: " + plain(g.footer);
        for (const auto& c : g.columns)
            out << "group column: " + c.title;
    }
    out << "summary: " + plain(d.summary);
    return out;
}

// The translations are uneven: "Year" has none, the header only German, the footer only French,
// and the "Title" column has French before German. So the fallback to English has to work text by
// text, not for the file as a whole.
const char* const Grouped = R"(report "Books by Author"
report[de] "Bücher nach Autor"
report[fr] "Livres par auteur"
from Book
lookup Author on Book.AuthorID = Author.AuthorID
column "Title" Book.Name width 40
column[fr] "Titre"
column[de] "Titel"
column "Year" Book.CopyrightDate width 4
group Author.Author
      header "{Author.Author|No author}"
      header[de] "{Author.Author|Kein Autor}"
      footer "Books: {count}"
      footer[fr] "Livres de {Author.Author} : {count}"
      column "Author" Author.Author
      column[de] "Autor"
summary "Total books: {count}"
summary[de] "Bücher insgesamt: {count}"
)";

} // namespace

void ReportLanguagesTest::initTestCase()
{
    m_catalog = std::make_unique<TestCatalog>();
    EngineFixture::fill(*m_catalog);
    // The child processes get bare names such as rptBook1.rpt and run in this folder, so the stock
    // files have to be found there.
    copyDataFiles(m_catalog->dir());
}

void ReportLanguagesTest::cleanupTestCase() { m_catalog.reset(); }

// Each text in the language asked for, English where the file gives none; a language given
// for "fr" serves "fr_CA"; one the file does not name leaves it English.
void ReportLanguagesTest::translationLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("expected");
    // QTestData stores a const char* value as a QString read as UTF-8, so these literals fit the
    // QString columns and keep their umlauts.
    QTest::addRow("German") << Grouped << "de"
                            << QStringList{"report: Bücher nach Autor", "column: Titel",
                                           "column: Year", "header: {Author.Author|Kein Autor}",
                                           "footer: Books: {count}", "group column: Autor",
                                           "summary: Bücher insgesamt: {count}"};
    // The English footer holds only {count}, while the French one adds {Author.Author}. That is
    // accepted because the report reads the Author table through its lookup line; the same field
    // without the lookup is an error in badTranslationLines_data().
    QTest::addRow("French, with fields only the translation names")
        << Grouped << "fr"
        << QStringList{"report: Livres par auteur",
                       "column: Titre",
                       "column: Year",
                       "header: {Author.Author|No author}",
                       "footer: Livres de {Author.Author|} : {count}",
                       "group column: Author",
                       "summary: Total books: {count}"};
    QTest::addRow("a country's variant of a language")
        << Grouped << "fr_CA"
        << QStringList{"report: Livres par auteur",
                       "column: Titre",
                       "column: Year",
                       "header: {Author.Author|No author}",
                       "footer: Livres de {Author.Author|} : {count}",
                       "group column: Author",
                       "summary: Total books: {count}"};
    QTest::addRow("English") << Grouped << "en"
                             << QStringList{"report: Books by Author", "column: Title",
                                            "column: Year", "header: {Author.Author|No author}",
                                            "footer: Books: {count}", "group column: Author",
                                            "summary: Total books: {count}"};
    // The codes xx, pt_BR and eo all pass the parser, while "Deutsch" and empty brackets are
    // refused in badTranslationLines_data(). Asked for "de", the file has nothing to offer and
    // stays English; asked for "pt_BR", only the title changes, as the column has just an "eo"
    // text.
    const QString unknown = "report \"T\"\nreport[xx] \"Tx\"\nreport[pt_BR] \"Relatório\"\n"
                            "from Book\ncolumn \"Title\" Book.Name width 40\n"
                            "column[eo] \"Titolo\"\n";
    QTest::addRow("languages without the program's words are accepted")
        << unknown << "de" << QStringList{"report: T", "column: Title", "summary: "};
    QTest::addRow("and used when asked for")
        << unknown << "pt_BR" << QStringList{"report: Relatório", "column: Title", "summary: "};
    QTest::addRow("keywords in any case, a comment after the text")
        << "REPORT \"T\"\nReport[de] \"B\" # German\nfrom Book\ncolumn \"Title\" Book.Name "
           "width 40\nCOLUMN[de] \"Titel\"\n"
        << "de" << QStringList{"report: B", "column: Titel", "summary: "};
}

void ReportLanguagesTest::translationLines()
{
    QFETCH(QString, text);
    QFETCH(QString, language);
    QFETCH(QStringList, expected);
    const ReportDefinition def = ReportFileParser::parseText(text, "test.rpt");
    // The first check compares all texts, the second only the title line, which textsOf() puts
    // first. It also shows that "en" needs no lines of its own in the file.
    QCOMPARE(textsOf(def.translated(language)), expected);
    // the definition itself keeps the English texts
    QCOMPARE(textsOf(def).first(), textsOf(def.translated("en")).first());
}

void ReportLanguagesTest::badTranslationLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    const QString head = "report \"T\"\nfrom Book\ncolumn \"Title\" Book.Name width 40\n";
    const QString at = "Report file \"test.rpt\", line ";
    QTest::addRow("before any text")
        << "report[de] \"T\"\nreport \"T\"\nfrom Book\ncolumn \"Title\" Book.Name width 40\n"
        << at + "1: \"report[de]\" translates the text of the \"report\" just before it, but "
                "there is none; put it under that text (or under another translation of it).";
    QTest::addRow("under a line of another kind")
        << head + "sort Book.Name\ncolumn[de] \"Titel\"\n"
        << at + "5: \"column[de]\" translates the text of the \"column\" just before it, but "
                "there is none; put it under that text (or under another translation of it).";
    QTest::addRow("a column's translation under the title")
        << "report \"T\"\ncolumn[de] \"Titel\"\nfrom Book\n"
        << at + "2: \"column[de]\" translates the text of the \"column\" just before it, but "
                "there is none; put it under that text (or under another translation of it).";
    QTest::addRow("no text") << head + "column[de]\n"
                             << at + "4: the translated text in double quotes is missing.";
    QTest::addRow("a word for a text")
        << head + "column[de] Titel\n"
        << at + "4: the translated text must stand in double quotes, found \"Titel\".";
    // The word is cut at the space, so the message quotes "column[de" without the text that
    // follows it.
    QTest::addRow("no closing bracket")
        << head + "column[de \"Titel\"\n"
        << at + "4: \"column[de\" is not a translation line; write the keyword with the "
                "language in brackets, as in column[de] \"Titel\".";
    // Empty brackets are well formed as brackets and fail only as a language code, hence the empty
    // pair of quotes in the message.
    QTest::addRow("no language") << head + "column[] \"Titel\"\n"
                                 << at + "4: \"\" in \"column[]\" is not a language code such "
                                         "as de, fr or pt_BR.";
    QTest::addRow("not a language code")
        << head + "column[Deutsch] \"Titel\"\n"
        << at + "4: \"Deutsch\" in \"column[Deutsch]\" is not a language code such as de, fr or "
                "pt_BR.";
    QTest::addRow("twice for one language")
        << head + "column[de] \"Titel\"\ncolumn[fr] \"Titre\"\ncolumn[de] \"Name\"\n"
        << at + "6: the text is translated twice for the language de.";
    // A keyword that has no text gets its own message, even though a line of the same kind stands
    // just before it.
    QTest::addRow("a line without a text")
        << head + "sort Book.Name\nsort[de] Book.Name\n"
        << at + "5: a \"sort\" line has no text to translate; the texts are translated with "
                "report[..], column[..] and summary[..], and inside a group with header[..], "
                "footer[..] and column[..].";
    QTest::addRow("more after the text")
        << head + "column[de] \"Titel\" width 40\n"
        << at + "4: unexpected \"width\" at the end of the line.";
    QTest::addRow("a summary's translation with a field")
        << head + "summary \"Books: {count}\"\nsummary[de] \"{Book.Name}: {count}\"\n"
        << at + "5: the summary covers all records, so it can hold {count} but not the field "
                "{Book.Name}.";
    QTest::addRow("a field of a table the report does not read")
        << head + "group Book.CategoryID\n header \"x\"\n header[de] \"{Author.Author}\"\n"
        << at + "6: {Author.Author} in the text names the table Author, which this report does "
                "not read.";
    QTest::addRow("a group's header translated before it")
        << head + "group Book.CategoryID\n header[de] \"x\"\n header \"x\"\n"
        << at + "5: \"header[de]\" translates the text of the \"header\" just before it, but "
                "there is none; put it under that text (or under another translation of it).";
    QTest::addRow("a footer's translation under the header")
        << head + "group Book.CategoryID\n header \"x\"\n footer[de] \"y\"\n"
        << at + "6: \"footer[de]\" translates the text of the \"footer\" just before it, but "
                "there is none; put it under that text (or under another translation of it).";
    // Inside a group the title cannot be translated at all, so the message lists the keywords
    // allowed there instead of asking for a text above.
    QTest::addRow("the title translated inside a group")
        << head + "group Book.CategoryID\n header \"x\"\n report[de] \"y\"\n"
        << at + "6: a group's texts are translated with header[..], footer[..] and column[..], "
                "not with \"report[de]\".";
    QTest::addRow("a group column's translation after its width")
        << head + "group Book.CategoryID\n column \"C\" Book.CategoryID width 5\n"
                  " column[de] \"K\"\n order Book.Name\n column[fr] \"X\"\n"
        << at + "8: \"column[fr]\" translates the text of the \"column\" just before it, but "
                "there is none; put it under that text (or under another translation of it).";
}

void ReportLanguagesTest::badTranslationLines()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    // QFAIL returns from the function, so a text that parses without an error cannot pass
    // unnoticed. Only ReportError is caught, and its whole text must match, line number included.
    try {
        ReportFileParser::parseText(text, "test.rpt");
        QFAIL("the file was accepted");
    } catch (const ReportError& e) {
        QCOMPARE(e.text(), error);
    }
}

void ReportLanguagesTest::stockFilesHaveEveryLanguage_data()
{
    QTest::addColumn<QString>("file");
    const QStringList files =
        QDir(dataDir()).entryList({"rpt*.rpt"}, QDir::Files, QDir::Name);
    // Change this number when a stock report file is added or removed. A wrong or empty folder is
    // reported here, before any row is made.
    QCOMPARE(files.size(), 17);
    for (const QString& f : files)
        QTest::newRow(qPrintable(f)) << f;
}

// Every text of a stock report file has German and French; a translation that reads as the
// English ("Album") is allowed, but none of the files is left in English as a whole.
void ReportLanguagesTest::stockFilesHaveEveryLanguage()
{
    QFETCH(QString, file);
    const ReportDefinition def = ReportFileParser::parseFile(QDir(dataDir()).filePath(file));
    for (const QString language : {"de", "fr"}) {
        // Collected for one language at a time, so a failure names all the gaps of that language
        // in the file and not just the first.
        QStringList missing;
        // Generic, so that it takes the translations of titles and of templates alike. It asks
        // only whether there is an entry under the exact code; a text equal to the English counts
        // as present.
        auto need = [&](const auto& texts, const QString& what) {
            if (!texts.count(language))
                missing << what;
        };
        need(def.titles, "report " + def.title);
        for (const auto& c : def.columns)
            need(c.titles, "column " + c.title);
        for (const auto& g : def.groups) {
            // A group may do without a header or footer; only a text that the file really gives
            // needs translations.
            if (!g.header.empty())
                need(g.headers, "header " + plain(g.header));
            if (!g.footer.empty())
                need(g.footers, "footer " + plain(g.footer));
            for (const auto& c : g.columns)
                need(c.titles, "group column " + c.title);
        }
        if (!def.summary.empty())
            need(def.summaries, "summary " + plain(def.summary));
        QVERIFY2(missing.isEmpty(), qPrintable(language + ": " + missing.join(", ")));
        // The column checks below take both title and width from this translated definition. In a
        // table "Kategorie", with 9 characters, needs a width of at least 9; in other layouts a
        // title may have up to 23 characters.
        const ReportDefinition t = def.translated(language);
        QVERIFY(t.title != def.title);
        // This also requires every stock file to have a summary: without one both sides would be
        // empty strings and the check would fail.
        QVERIFY(plain(t.summary) != plain(def.summary));
        // the columns still fit the page, and a table's headings their columns
        for (const auto& c : t.columns)
            if (def.layout == LayoutKind::Table)
                QVERIFY2(c.title.size() <= c.width, qPrintable(c.title));
            else
                QVERIFY2(c.title.size() < 24, qPrintable(c.title));
    }
}

void ReportLanguagesTest::reportInSessionLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("lines"); // printed lines the Tab Separated file holds
    // A row names only some of the printed lines, in no binding order. The total of 7 follows from
    // the data in the shared catalogue and has to change with it.
    QTest::addRow("German summary") << "de" << "rptBook1.rpt"
                                    << QStringList{"Bücherübersicht", "Titel\tAutor\tJahr\tKategorie",
                                                   "Bücher insgesamt: 7"};
    QTest::addRow("French summary") << "fr" << "rptBook1.rpt"
                                    << QStringList{"Récapitulatif des livres",
                                                   "Titre\tAuteur\tAn\tCatégorie",
                                                   "Nombre total de livres : 7"};
    QTest::addRow("German groups")
        << "de" << "rptMus6.rpt"
        << QStringList{"Titel der Alben", "Nr.\tTitel\tZeit", "Kind of Blue – Miles Davis",
                       "Spieldauer des Albums: noch nicht berechnet"};
    QTest::addRow("French groups")
        << "fr" << "rptBook5.rpt"
        << QStringList{"Livres par auteur", "Titre\tAn\tCatégorie\tPrix", "Sans auteur"};
    QTest::addRow("English stays English")
        << "en" << "rptBook1.rpt"
        << QStringList{"Book Summary", "Title\tAuthor\tYear\tCategory", "Total books: 7"};
}

// Blocks until the process ends, for at most 120000 ms, so callers can read the exit code and the
// error output at once. They must not delete the returned pointer.
QProcess* ReportLanguagesTest::reportTool(const QString& language, const QStringList& args)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Settings of the developer's own session must not reach the child: LC_ALL and LC_MESSAGES
    // take precedence over the LANG set below and would bring back the wrong language.
    env.remove("KESTROVA_TRANSLATION_FILE");
    env.remove("LC_ALL");
    env.remove("LC_MESSAGES");
    // Set as well as LANG, because lookups that honour LANGUAGE prefer it, and an inherited value
    // would otherwise win.
    env.insert("LANGUAGE", language);
    // Any language other than "fr" and "de" gets the English locale, so a row for a new language
    // needs a case here.
    env.insert("LANG", language == "fr"   ? "fr_FR.UTF-8"
                       : language == "de" ? "de_DE.UTF-8"
                                          : "en_US.UTF-8");
    m_tool = std::make_unique<QProcess>();
    m_tool->setProcessEnvironment(env);
    m_tool->setWorkingDirectory(m_catalog->dir());
    m_tool->start(QDir(qEnvironmentVariable("KESTROVA_BIN_DIR")).filePath("kestrova-report"),
                  args);
    if (!m_tool->waitForFinished(120000))
        m_tool->kill();
    return m_tool.get();
}

// kestrova-report in a session of that language writes the file's texts in it.
void ReportLanguagesTest::reportInSessionLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, file);
    QFETCH(QStringList, lines);
    // Holds both language and file, as rptBook1.rpt is printed in three languages into the same
    // folder; the German run writes "de-rptBook1.rpt.txt".
    const QString out = language + '-' + file + ".txt";
    QProcess* p = reportTool(language, {"--type", "1", "--out", out, file});
    // Checked before the output is opened, so a failed run shows the tool's own error output
    // rather than just a file that cannot be opened.
    QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0,
             p->readAllStandardError().constData());
    QFile f(QDir(m_catalog->dir()).filePath(out));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QStringList printed;
    // Trimming removes a carriage return and any outer blanks or tabs, while the tabs between
    // cells stay. The comparison below is by whole line, so "Titre\tAn" alone would not match a
    // longer heading line.
    for (const QString& l : QString::fromUtf8(f.readAll()).split('\n'))
        printed << l.trimmed();
    for (const QString& l : lines)
        QVERIFY2(printed.contains(l), qPrintable(l + " not in\n" + printed.join('\n')));
}

void ReportLanguagesTest::messagesInSessionLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    // These are the wordings of the "not a language code" row in badTranslationLines_data() for
    // another file name, so a change to that message affects both places. The quotation marks
    // follow the language too.
    QTest::addRow("German") << "de"
                            << "Berichtsdatei „bad.rpt“, Zeile 4: „Deutsch“ in "
                               "„column[Deutsch]“ ist kein Sprachcode wie de, fr oder pt_BR.";
    QTest::addRow("French") << "fr"
                            << "Fichier de rapport « bad.rpt », ligne 4 : « Deutsch » dans "
                               "« column[Deutsch] » n'est pas un code de langue tel que de, fr "
                               "ou pt_BR.";
    QTest::addRow("English") << "en"
                             << "Report file \"bad.rpt\", line 4: \"Deutsch\" in "
                                "\"column[Deutsch]\" is not a language code such as de, fr or "
                                "pt_BR.";
}

// A faulty report file is named in the session's language, its line as in English.
void ReportLanguagesTest::messagesInSessionLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, message);
    QFile bad(QDir(m_catalog->dir()).filePath("bad.rpt"));
    QVERIFY(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The faulty line is the fourth, which is the line number in all three expected messages.
    bad.write("report \"T\"\nfrom Book\ncolumn \"Title\" Book.Name width 40\n"
              "column[Deutsch] \"Titel\"\n");
    // Closing writes out the buffered text; the child process must find the whole file when it
    // starts.
    bad.close();
    QProcess* p = reportTool(language, {"--type", "4", "--out", "bad.csv", "bad.rpt"});
    // The tool must report the failure by its exit code as well as in words. The message is then
    // only searched for, so other error output around it does no harm.
    QCOMPARE(p->exitCode(), 1);
    const QString err = QString::fromUtf8(p->readAllStandardError());
    QVERIFY2(err.contains(message), qPrintable(err));
}

// The class with Q_OBJECT is defined in a .cpp file, so the generated .moc has to be included
// after it; without that its meta-object code would be missing at link time.
QTEST_MAIN(ReportLanguagesTest)
#include "tst_reportlanguages.moc"
