// Under the pseudo-language, every sentence the report-file parser and the report's disk file
// hand to a user goes through the translation: the faults of a report file with its line
// (statements, translation lines, header and footer texts, a missing title), the files that
// cannot be read, the causes of a file that cannot be written, and kestrova-report's answer
// to a faulty file in a child process. A sentence is whole when, once the data it names is
// taken out (file names, the file's own words), no word of it is left unmarked: the
// pseudo-language gives every vowel of a source text an accent.

#include "PseudoWalk.h"
#include "TestCatalog.h"

#include "reports/engine/ReportError.h"
#include "reports/engine/ReportFile.h"
#include "reports/engine/ReportFileParser.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>

using namespace reports::engine;

namespace {

// Gives the message of the parser's refusal, or an empty string when the text is accepted. The
// name "test.rpt" passed here is the one the messages carry, so each row of parserMessages_data
// lists it among the data to take out.
QString errorOf(const QString& text)
{
    try {
        ReportFileParser::parseText(text, "test.rpt");
    } catch (const ReportError& e) {
        return e.text();
    }
    return {};
}

// Three valid lines that most rows build on, so the line a row appends is the fourth and its only
// fault. The one column shows Book.Name, which matters to the rows about totals.
const char* const Head = "report \"T\"\nfrom Book\ncolumn \"Title\" Book.Name width 40\n";

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus _data, and the slots
// without such a partner once.
class PseudoRptFilesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void parserMessages_data();
    void parserMessages();
    void unreadableFiles();
    void fileCauses_data();
    void fileCauses();
    void toolInChildProcess();
};

// Runs once before the first test and covers this process only. toolInChildProcess has to hand the
// pseudo-language to its child separately.
void PseudoRptFilesTest::initTestCase() { pseudo::install(); }

void PseudoRptFilesTest::parserMessages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("data"); // the file's own words that the message names
    // Head is a plain character pointer, and two of those cannot be joined with +. The QString
    // copy makes head + "..." work in the rows.
    const QString head = Head;
    const QStringList file{"test.rpt"};
    // The words arrive by value, so appending the file name changes only this row's copy. A row
    // without words of its own still gets "test.rpt".
    auto row = [&](const char* name, const QString& text, QStringList words = {}) {
        QTest::addRow("%s", name) << text << (words << file);
    };
    row("unclosed quote", "report \"T\nfrom Book\n", {"T"});
    row("indented first line", " report \"T\"\n");
    row("keyword missing its word", "report\n");
    row("word for a text", "report T\n", {"T"});
    row("quoted text for a word", "report \"T\"\nfrom \"Book\"\n", {"Book"});
    row("number out of range", head + "page width 10\n");
    row("something after the end", head + "sort Book.Name extra\n", {"extra"});
    row("unknown keyword", head + "colour red\n", {"colour"});
    row("before the from line", "report \"T\"\nsort Book.Name\n", {"sort"});
    row("title twice", head + "report \"U\"\n");
    row("from twice", head + "from Movie\n");
    row("no such table", "report \"T\"\nfrom Shelf\n", {"Shelf"});
    row("no such field", head + "sort Book.Shelf\n", {"Book.Shelf"});
    row("table not read", head + "sort Author.Author\n", {"Author"});
    row("join before from", "report \"T\"\nlookup Author on Book.AuthorID = Author.AuthorID\n");
    row("table read twice", "report \"T\"\nfrom Book\nlookup Book on Book.Name = Book.Name\n",
        {"Book"});
    row("join without on", "report \"T\"\nfrom Book\nlookup Author\n", {"Author"});
    row("join without =", "report \"T\"\nfrom Book\nlookup Author on Book.AuthorID\n");
    // Both sides of the = belong to Book, so the joined table Author has no field in its own
    // condition.
    row("join of the wrong tables",
        "report \"T\"\nfrom Book\nlookup Author on Book.AuthorID = Book.CategoryID\n",
        {"Author"});
    row("unknown layout", head + "layout grid\n", {"grid"});
    row("page without sizes", head + "page\n");
    row("page with another word", head + "page depth 3\n", {"depth"});
    row("unknown format", head + "column \"P\" Book.PurchasePrice width 9 format money\n",
        {"money"});
    row("format that does not suit",
        head + "column \"P\" Book.PurchasePrice width 9 format date\n",
        {"date", "Book.PurchasePrice"});
    row("unknown alignment", head + "column \"P\" Book.PurchasePrice width 9 align centre\n",
        {"centre"});
    row("beside on the first field",
        "report \"T\"\nfrom Book\ncolumn \"T\" Book.Name width 9 beside\n");
    row("unknown column word", head + "column \"P\" Book.PurchasePrice width 9 bold\n",
        {"bold"});
    row("column without width", head + "column \"Price\" Book.PurchasePrice\n", {"Price"});
    row("unknown group word", head + "group Book.CategoryID colour\n", {"colour"});
    row("count as a total", head + "total count Book.Name\n", {"count"});
    row("unknown total", head + "total median Book.Name\n", {"median"});
    // Book.PurchasePrice has no column in Head, so there is nothing for its total to stand under.
    // The next row totals Book.Name, which does have a column, and so reaches the fault about the
    // field's type.
    row("total without column", head + "total sum Book.PurchasePrice\n",
        {"Book.PurchasePrice"});
    row("total of a text", head + "total sum Book.Name\n", {"Book.Name"});
    // The added column makes the first total line valid, which leaves the repeated line as the
    // fault.
    row("total twice",
        head + "column \"P\" Book.PurchasePrice width 14\ntotal sum Book.PurchasePrice\n"
               "total sum Book.PurchasePrice\n");
    row("summary twice", head + "summary \"a\"\nsummary \"b\"\n");
    row("summary with a field", head + "summary \"{Book.Name}\"\n", {"Book.Name", "count"});
    // the pseudo-language keeps what stands between braces, as it keeps {count}
    row("brace without its pair", head + "summary \"a } b\"\n", {"in the text; write"});
    // The word listed here does not come from the file. It belongs to the message itself and stays
    // without an accent because it stands between braces, as in the row above.
    row("brace not closed", head + "summary \"a { b\"\n", {"without"});
    row("neither count nor field", head + "summary \"{pages}\"\n", {"pages", "count"});
    row("field of an unread table", head + "group Book.CategoryID header \"{Author.Author}\"\n",
        {"Author.Author", "Author"});
    row("no title", "from Book\ncolumn \"Title\" Book.Name width 40\n");
    row("no from line", "report \"T\"\n");
    row("no columns", "report \"T\"\nfrom Book\n");
    row("too wide", "report \"T\"\nfrom Book\ncolumn \"Title\" Book.Name width 400\n");
    // translation lines
    row("translation before any text", "report[de] \"T\"\n", {"report[de]", "report"});
    row("malformed translation", head + "column[de \"Titel\"\n", {"column[de"});
    row("not a language code", head + "column[Deutsch] \"Titel\"\n",
        {"column[Deutsch]", "Deutsch"});
    row("translated twice", head + "column[de] \"A\"\ncolumn[de] \"B\"\n", {"de"});
    // The plain sort line comes first, so the translation does follow a line of its own keyword.
    // What is wrong is that a sort line has no text to translate.
    row("translation of a line without text", head + "sort Book.Name\nsort[de] Book.Name\n",
        {"sort"});
    row("translation without its text", head + "column[de]\n");
    // The leading space puts the translation inside the group, while the title it wants to
    // translate stands outside it.
    row("title translated in a group", head + "group Book.CategoryID\n report[de] \"y\"\n",
        {"report[de]", "report"});
}

void PseudoRptFilesTest::parserMessages()
{
    QFETCH(QString, text);
    QFETCH(QStringList, data);
    const QString message = errorOf(text);
    // An empty message has no plain words either, so without this check a file wrongly accepted
    // would pass the next one.
    QVERIFY2(!message.isEmpty(), "the file was accepted");
    QVERIFY2(pseudo::plainWords(message, data).isEmpty(), qPrintable(message));
}

// A report file that is missing, a folder, or not UTF-8 text.
void PseudoRptFilesTest::unreadableFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("folder.rpt"));
    QFile latin1(dir.filePath("latin1.rpt"));
    QVERIFY(latin1.open(QIODevice::WriteOnly));
    // In Latin-1 the byte E9 is an accented e. In UTF-8 it opens a sequence of three bytes, and
    // the quote after it cannot continue one, so the file is not valid UTF-8.
    latin1.write("report \"Caf\xe9\"\n");
    // Closing writes the buffered bytes to disk before parseFile opens the file by name.
    latin1.close();
    for (const QString name : {"missing.rpt", "folder.rpt", "latin1.rpt"}) {
        try {
            ReportFileParser::parseFile(dir.filePath(name));
            QFAIL(qPrintable(name + " was read"));
        } catch (const ReportError& e) {
            // Both the bare name and the temporary folder are taken out, so the check holds
            // whether a message gives the short name or the full path.
            QVERIFY2(pseudo::plainWords(e.text(), {name, dir.path()}).isEmpty(), qPrintable(e.text()));
        }
    }
}

void PseudoRptFilesTest::fileCauses_data()
{
    QTest::addColumn<int>("error");
    // The rows are named after the numbers, so ENOSPC appears as "28" on Linux.
    for (const int e : {ENOSPC, EDQUOT, EACCES, EROFS, ENOENT, ENOTDIR, EISDIR, EIO,
                        ENAMETOOLONG, EFBIG, EMFILE})
        QTest::addRow("%d", e) << e;
}

// The causes of a disk file that cannot be written, and the sentence they finish.
void PseudoRptFilesTest::fileCauses()
{
    QFETCH(int, error);
    // The cause is asked for by its number, so no disk has to be full or read-only for the test.
    QVERIFY2(pseudo::plainWords(ReportFile::causeOf(error), {}).isEmpty(),
             qPrintable(ReportFile::causeOf(error)));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A folder under the output's own name makes open() fail in every row, whatever the row's
    // error number is.
    QVERIFY(QDir(dir.path()).mkdir("out.csv"));
    ReportFile file(dir.filePath("out.csv"), "kind", "out.csv");
    try {
        file.open();
        QFAIL("a folder was opened");
    } catch (const ReportError& e) {
        QVERIFY2(pseudo::plainWords(e.text(), {"kind", "out.csv"}).isEmpty(), qPrintable(e.text()));
    }
    // A FIFO exists but is neither a regular file nor a folder. mkfifo fails on a name already
    // taken, and the new temporary folder of each row rules that out.
    QVERIFY(::mkfifo(qPrintable(dir.filePath("fifo.csv")), 0600) == 0);
    QVERIFY2(pseudo::plainWords(ReportFile::specialKind(dir.filePath("fifo.csv")), {}).isEmpty(),
             qPrintable(ReportFile::specialKind(dir.filePath("fifo.csv"))));
}

// kestrova-report with the pseudo-language names a faulty report file in it.
void PseudoRptFilesTest::toolInChildProcess()
{
    TestCatalog catalog;
    QFile bad(QDir(catalog.dir()).filePath("bad.rpt"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    // The faulty line is the fourth of the file. It repeats a case of parserMessages_data, this
    // time through the whole program.
    bad.write(QByteArray(Head) + "column[Deutsch] \"Titel\"\n");
    bad.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Translators installed in this process do not reach a child, so the file is named in the
    // child's environment.
    env.insert("KESTROVA_TRANSLATION_FILE", pseudo::qmPath());
    QProcess p;
    p.setProcessEnvironment(env);
    // The report file and the output are given as bare names, so the child must start in the
    // folder that holds bad.rpt.
    p.setWorkingDirectory(catalog.dir());
    p.start(QDir(qEnvironmentVariable("KESTROVA_BIN_DIR")).filePath("kestrova-report"),
            {"--type", "4", "--out", "bad.csv", "bad.rpt"});
    // This is also false when the program could not be started at all, for instance because
    // KESTROVA_BIN_DIR points elsewhere.
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 1);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    // The bracket U+27E6 shows that the pseudo-language was at work in the child. Empty error
    // output would have no plain words and would otherwise pass the check below.
    QVERIFY2(err.contains(QChar(0x27E6)), qPrintable(err));
    QVERIFY2(pseudo::plainWords(err, {"kestrova-report", "bad.rpt", "column[Deutsch]", "Deutsch"})
                 .isEmpty(),
             qPrintable(err));
}

// The test class is declared in this source file, so the moc output has to be included here, after
// the class.
QTEST_MAIN(PseudoRptFilesTest)
#include "tst_pseudo_rptfiles.moc"
