// kestrova-import as people run it: the command on real files, the catalogue read back through
// the catalogue layer and the stock sqlite3 shell.

#include "ImportHarness.h"
#include "TestCatalog.h"
#include "catalog/Collation.h"
#include "catalog/Database.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <zip.h>

namespace {

QByteArray fixture(const QString& name)
{
    QFile f(QStringLiteral(KESTROVA_IMPORT_FIXTURES "/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("fixture %s missing", qPrintable(name));
    return f.readAll();
}

// The 1,000 books: titles with quotes and commas, memos with line breaks, accented names whose
// letter case changes from row to row.
const QStringList Authors = {"Frank Herbert", "Émile Zola", "Ursula K. Le Guin",
                             "Gabriel García Márquez", "Søren Kierkegaard", "Anaïs Nin",
                             "Çelik Ötüken", "Italo Calvino"};
const QStringList Categories = {"Science fiction", "Classics", "Jazz", "Essais, lettres"};

QString variant(const QString& name, int i)
{
    switch (i % 3) {
    case 1:
        return name.toLower();
    case 2:
        return name.toUpper();
    }
    return name;
}

struct BookRow {
    QString title, author, category, memo, price, date;
    int year = 0;
    bool hard = false;
};

BookRow bookRow(int i)
{
    BookRow b;
    b.title = QString("Book %1").arg(i, 4, 10, QChar('0'));
    if (i % 10 == 0)
        b.title = QString("Le \"Noir\", n°%1").arg(i);
    else if (i % 7 == 0)
        b.title = QString("Ça, et là %1").arg(i);
    b.author = variant(Authors[i % Authors.size()], i / Authors.size());
    b.category = variant(Categories[i % Categories.size()], i);
    b.memo = i % 5 == 0 ? QString("first line %1\r\nsecond, \"quoted\" line").arg(i)
                        : QString();
    b.year = 1900 + i % 120;
    if (i % 4 != 0)
        b.price = QString("%1.%2").arg(i % 90).arg(i % 100, 2, 10, QChar('0'));
    b.date = QString("20%1-0%2-1%3").arg(10 + i % 14).arg(1 + i % 9).arg(i % 10);
    b.hard = i % 2;
    return b;
}

// With badRow, that row's price is badPrice, and badLine gets the line the row starts on.
QByteArray booksCsv(int count, int badRow = 0, const QString& badPrice = {},
                    int* badLine = nullptr)
{
    QString csv = "title,AUTHOR,category,CopyrightDate,\"Hard cover\",PurchaseDate,"
                  "\"Purchase price\",Memo\r\n";
    int line = 2;
    for (int i = 1; i <= count; ++i) {
        const BookRow b = bookRow(i);
        const bool bad = i == badRow;
        if (bad && badLine)
            *badLine = line;
        csv += QStringList{csvQuoted(b.title), csvQuoted(b.author), csvQuoted(b.category),
                           QString::number(b.year), b.hard ? "Yes" : "no", b.date,
                           bad ? badPrice : b.price, csvQuoted(b.memo)}
                   .join(',')
             + "\r\n";
        line += 1 + int(b.memo.count('\n'));
    }
    return csv.toUtf8();
}

} // namespace

class ImportTest : public QObject {
    Q_OBJECT
private slots:
    void helpShowsTheOptionTexts();
    void thousandBooks();
    void badRowInTheMiddle();
    void refusals_data();
    void refusals();
    void manyProblemsAreCounted();
    void skipExistingAndDryRun();
    void mediaTypeOfAnotherKind();
    void tellicoBooks();
    void tellicoAlbumWithTracks();
    void tellicoMovie();
    void detailReportsRoundTrip();
    void busyCatalogueIsLeftAlone();
    void lockedByRepair();
};

void ImportTest::helpShowsTheOptionTexts()
{
    const Run r = importer({"--help"}, QDir::tempPath());
    QCOMPARE(r.code, 0);
    QVERIFY2(r.out.startsWith("Usage: kestrova-import [options] FILE...\n"),
             qPrintable(r.out));
    // the parser's own option texts, then what they do not say
    for (const char* text :
         {"--skip-existing", "Leave out items whose title the media type has already.",
          "--dry-run", "Check everything, store nothing.", "--map <HEADING=FIELD>",
          "--date-order <ORDER>",
          "any problem leaves\nthe catalogue unchanged"})
        QVERIFY2(r.out.simplified().contains(QString::fromLatin1(text).simplified()),
                 text); // the parser wraps its texts by the widest option
}

void ImportTest::thousandBooks()
{
    TestCatalog c;
    const int herbert = c.insert("Author", {{"Author", "Frank Herbert"}});
    // a music category of the same name must not serve the books
    c.insert("Category", {{"Category", "Jazz"}, {"TypeID", app::MusicTypeId}});
    QVERIFY(writeFile(c.dir() + "/books.csv", booksCsv(1000)));
    app::CatalogDb->close();

    const Run r = importer({"--media-type", "Paperbacks", "--kind", "Book", "books.csv"}, c.dir());
    QCOMPARE(r.code, 0);
    QVERIFY2(r.out.contains("Book: 1000 items imported"), qPrintable(r.out));
    QVERIFY2(r.out.contains("Author: 7 new"), qPrintable(r.out));
    QVERIFY2(r.out.contains("Category: 4 new"), qPrintable(r.out));

    app::OpenCatalog();
    QCOMPARE(c.count("Book"), 1000);
    QCOMPARE(c.count("Author"), Authors.size());
    QCOMPARE(c.scalar(QString("SELECT Author FROM Author WHERE AuthorID = %1").arg(herbert))
                 .toString(),
             QString("Frank Herbert"));
    QCOMPARE(c.scalar(QString("SELECT COUNT(*) FROM Category WHERE TypeID = %1")
                          .arg(app::BookTypeId))
                 .toInt(),
             Categories.size());

    // every row as written, its lookups found by the catalogue's name comparison
    auto q = app::CatalogDb->query(
        "SELECT b.Name, a.Author, k.Category, b.CopyrightDate, b.HardCover, b.PurchaseDate, "
        "b.PurchasePrice, b.Memo, m.MediaType FROM Book b JOIN Author a USING (AuthorID) "
        "JOIN Category k USING (CategoryID) JOIN MediaType m USING (MediaID)");
    QHash<QString, int> byTitle;
    for (int i = 1; i <= 1000; ++i)
        byTitle.insert(bookRow(i).title, i);
    int rows = 0;
    while (q.next()) {
        ++rows;
        const QString title = q.value(0).toString();
        QVERIFY2(byTitle.contains(title), qPrintable(title));
        const BookRow b = bookRow(byTitle.value(title));
        QCOMPARE(catalog::compareNames(q.value(1).toString(), b.author), 0);
        QCOMPARE(catalog::compareNames(q.value(2).toString(), b.category), 0);
        QCOMPARE(q.value(3).toInt(), b.year);
        QCOMPARE(q.value(4).toInt(), b.hard ? 1 : 0);
        QCOMPARE(q.value(5).toString(), b.date);
        const qint64 units = b.price.isEmpty() ? 0 : qint64(b.price.toDouble() * 10000 + 0.5);
        QCOMPARE(q.value(6).isNull(), b.price.isEmpty());
        QCOMPARE(q.value(6).toLongLong(), units);
        QCOMPARE(q.value(7).isNull(), b.memo.isEmpty());
        QCOMPARE(q.value(7).toString(), b.memo);
        QCOMPARE(q.value(8).toString(), QString("Paperbacks"));
    }
    QCOMPARE(rows, 1000);
    app::CatalogDb->close();

    // the stock shell finds the file sound and its name index in order
    const QString shell = QStandardPaths::findExecutable("sqlite3");
    if (shell.isEmpty())
        QSKIP("the sqlite3 shell is not installed");
    QProcess p;
    p.setWorkingDirectory(c.dir());
    p.start(shell, {"-cmd", ".load " + QDir(qEnvironmentVariable("KESTROVA_BIN_DIR"))
                                           .filePath("../lib/kestrova_collation"),
                    "Media.mdb", "PRAGMA integrity_check; SELECT COUNT(*) FROM Book;"});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), QString("ok\n1000"));
}

void ImportTest::badRowInTheMiddle()
{
    TestCatalog c;
    c.addMediaType("Paperbacks", app::BookTypeId);
    int line = 0;
    const QByteArray csv = booksCsv(1000, 500, "12.5x", &line);
    QVERIFY(line > 500); // the memos' line breaks come before it
    QVERIFY(writeFile(c.dir() + "/books.csv", csv));
    app::CatalogDb->close();
    const QByteArray before = fileHash(c.path());

    const Run r = importer({"--media-type", "paperbacks", "books.csv"}, c.dir());
    QCOMPARE(r.code, 1);
    const QStringList lines = r.err.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    // the file's heading and the row's title name the place
    QCOMPARE(lines[0], QString("books.csv:%1: Purchase price: \"12.5x\" is not an amount: digits "
                               "with at most four decimals, such as 12.5 (in \"%2\")")
                           .arg(line)
                           .arg(bookRow(500).title));
    QVERIFY2(lines[1].contains("nothing was stored"), qPrintable(lines[1]));
    QVERIFY(r.out.isEmpty());
    // the line is the file's own: count its lines up to the bad value
    const qsizetype at = csv.indexOf("12.5x");
    QCOMPARE(csv.left(at).count('\n') + 1, line);
    QCOMPARE(fileHash(c.path()), before);
}

void ImportTest::refusals_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("expected");
    const QByteArray head = "Name,Author,CopyrightDate,HardCover,PurchaseDate,Memo\n";
    QTest::addRow("letters in a year")
        << head + "A,,19a5,,,\n" << "f.csv:2: CopyrightDate: \"19a5\" is not a whole number";
    QTest::addRow("five-digit year")
        << head + "A,,12345,,,\n" << "f.csv:2: CopyrightDate: \"12345\" is not a whole number";
    QTest::addRow("yes or no")
        << head + "A,,,maybe,,\n" << "f.csv:2: HardCover: \"maybe\" is not Yes, No";
    QTest::addRow("no such day")
        << head + "A,,,,2024-02-30,\n" << "f.csv:2: PurchaseDate: \"2024-02-30\" is not a date";
    QTest::addRow("long title")
        << head + QByteArray(51, 'x') + ",,,,,\n" << "f.csv:2: Name: the text has 51 characters";
    QTest::addRow("long memo after a line break")
        << head + "A,,,,,\"two\nlines\"\nB,,,,," + QByteArray(256, 'm') + "\n"
        << "f.csv:4: Memo: the text has 256 characters; the field takes at most 255";
    QTest::addRow("long author")
        << head + "A," + QByteArray(51, 'a') + ",,,,\n"
        << "f.csv:2: Author: the name has 51 characters";
    QTest::addRow("empty title") << head + " ,x,,,,\n" << "f.csv:2: Name: the title is empty";
    QTest::addRow("too few values") << head + "A,B\n" << "f.csv:2: row: 2 values, but the "
                                                          "heading names 6 columns";
    QTest::addRow("title twice, in letter cases")
        << head + "Émile,,,,,\nÉMILE,,,,,\n"
        << "f.csv:3: Name: \"ÉMILE\" stands twice in the import; the first is at f.csv:2";
    QTest::addRow("title already there")
        << head + "Existing BOOK,,,,,\n"
        << "f.csv:2: Name: \"Existing BOOK\" is already in the media type \"Paperbacks\"";
    QTest::addRow("unknown heading")
        << QByteArray("Name,Colour\nA,red\n")
        << "f.csv:1: \"Colour\": no Book field has this heading; the headings understood are: "
           "Title, Name, Copyright year, Year, CopyrightDate";
    QTest::addRow("a field of another kind")
        << QByteArray("Name,Director\nA,B\n") << "f.csv:1: \"Director\": no Book field";
    QTest::addRow("a value under no heading")
        << QByteArray("Name,,\nA,,\nB,,x\n")
        << "f.csv:3: column 3: \"x\" stands in a column without a heading";
    QTest::addRow("two columns for one field")
        << QByteArray("Name,Title\nA,B\n") << "f.csv:1: \"Title\": a second column for Title";
    QTest::addRow("no title column")
        << QByteArray("Author\nA\n") << "f.csv:1: Name: no column holds the title";
    QTest::addRow("unclosed quote")
        << head + "A,\"Zola,,,,\n" << "f.csv:2: CSV: a quoted value is not closed";
    QTest::addRow("not UTF-8")
        << head + "A,,,,,\nB\xe9,,,,,\n" << "f.csv:3: file: the text is not UTF-8";
    QTest::addRow("XML of another program")
        << QByteArray("<?xml version=\"1.0\"?><library/>")
        << "f.csv:1: file: an XML document that is not a Tellico collection";
    QTest::addRow("empty file") << QByteArray() << "f.csv:1: heading: the file is empty";
}

void ImportTest::refusals()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, expected);
    TestCatalog c;
    const int media = c.addMediaType("Paperbacks", app::BookTypeId);
    c.insert("Book", {{"MediaID", media}, {"Name", "Existing book"}});
    QVERIFY(writeFile(c.dir() + "/f.csv", csv));
    app::CatalogDb->close();
    const QByteArray before = fileHash(c.path());

    // --strict refuses what an import without it shortens or leaves out with a note
    const Run r = importer({"--media-type", "Paperbacks", "--strict", "f.csv"}, c.dir());
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.startsWith(expected), qPrintable(r.err));
    QCOMPARE(fileHash(c.path()), before);
}

void ImportTest::manyProblemsAreCounted()
{
    TestCatalog c;
    QByteArray csv = "Name,Length\n";
    for (int i = 0; i < 30; ++i)
        csv += "Book " + QByteArray::number(i) + ",long\n";
    QVERIFY(writeFile(c.dir() + "/f.csv", csv));
    const Run r = importer({"--media-type", "P", "--kind", "book", "f.csv"}, c.dir());
    QCOMPARE(r.code, 1);
    const QStringList lines = r.err.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 22);
    QVERIFY(lines[19].startsWith("f.csv:21: Length:"));
    QCOMPARE(lines[20], QString("... and 10 more problems"));
    QCOMPARE(lines[21], QString("kestrova-import: 30 problems in 30 rows read; nothing was "
                                "stored."));
    QCOMPARE(c.count("MediaType"), 0); // the media type it would have created is not there
}

void ImportTest::skipExistingAndDryRun()
{
    TestCatalog c;
    const int media = c.addMediaType("Paperbacks", app::BookTypeId);
    c.insert("Book", {{"MediaID", media}, {"Name", "Dune"}});
    QVERIFY(writeFile(c.dir() + "/f.csv", "Title,Author\ndune,Frank Herbert\nEmma,Jane Austen\n"));
    app::CatalogDb->close();
    const QByteArray before = fileHash(c.path());

    Run r = importer({"--media-type", "Paperbacks", "--dry-run", "--skip-existing", "f.csv"},
                     c.dir());
    QCOMPARE(r.code, 0);
    QVERIFY2(r.out.contains("Dry run") && r.out.contains("1 item would be imported, 1 skipped"),
             qPrintable(r.out));
    QCOMPARE(fileHash(c.path()), before);

    r = importer({"--media-type", "Paperbacks", "--skip-existing", "f.csv"}, c.dir());
    QCOMPARE(r.code, 0);
    QVERIFY2(r.out.contains("1 item imported, 1 skipped"), qPrintable(r.out));
    QVERIFY2(r.out.contains("Author: 1 new"), qPrintable(r.out)); // not the skipped item's
    app::OpenCatalog();
    QCOMPARE(c.count("Book"), 2);
    QCOMPARE(c.scalar("SELECT AuthorID FROM Book WHERE Name = 'Dune'").isNull(), true);

    // a dry run on a catalogue that does not exist leaves no file
    r = importer({"--data", "new.mdb", "--media-type", "X", "--kind", "Book", "--dry-run",
                  "f.csv"},
                 c.dir());
    QCOMPARE(r.code, 0);
    QVERIFY(!QFile::exists(c.dir() + "/new.mdb"));
    QCOMPARE(QDir(c.dir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                 .filter("kestrova-import"),
             QStringList());
}

void ImportTest::mediaTypeOfAnotherKind()
{
    TestCatalog c;
    c.addMediaType("CDs", app::MusicTypeId);
    QVERIFY(writeFile(c.dir() + "/f.csv", "Name\nA\n"));
    QVERIFY(writeFile(c.dir() + "/books.xml", fixture("books.xml")));
    app::CatalogDb->close();
    const QByteArray before = fileHash(c.path());

    Run r = importer({"--media-type", "cds", "--kind", "Book", "f.csv"}, c.dir());
    QCOMPARE(r.code, 1);
    QCOMPARE(r.err.trimmed(), QString("kestrova-import: The media type \"CDs\" holds Music items, "
                                      "not Book items; leave out --kind or name another media "
                                      "type."));
    r = importer({"--media-type", "Novels", "f.csv"}, c.dir());
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains("does not exist and f.csv does not say what it holds; give --kind"),
             qPrintable(r.err));
    r = importer({"--media-type", "CDs", "books.xml"}, c.dir());
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.startsWith("books.xml:4: collection: a collection of Book items cannot go "
                              "into the media type \"CDs\""),
             qPrintable(r.err));
    QCOMPARE(importer({"--media-type", "CDs"}, c.dir()).code, 2);
    QCOMPARE(fileHash(c.path()), before);
}

void ImportTest::tellicoBooks()
{
    TestCatalog c;
    c.insert("Author", {{"Author", "Frank Herbert"}});
    QVERIFY(writeFile(c.dir() + "/books.xml", fixture("books.xml")));
    app::CatalogDb->close();

    const Run r = importer({"--media-type", "Tellico", "--kind", "Book", "books.xml"}, c.dir());
    QCOMPARE(r.code, 0);
    QVERIFY2(r.out.contains("Book: 2 items imported"), qPrintable(r.out));
    app::OpenCatalog();
    QCOMPARE(c.count("Author"), 2); // the first author of a list, matched across letter case
    QCOMPARE(c.count("Category"), 1);
    auto q = app::CatalogDb->query(
        "SELECT a.Author, p.PublisherName, k.Category, b.CopyrightDate, b.PublishDate, "
        "b.Length, b.HardCover, b.PurchaseDate, b.PurchasePrice, b.Memo FROM Book b "
        "JOIN Author a USING (AuthorID) LEFT JOIN Publisher p USING (PublisherID) "
        "JOIN Category k USING (CategoryID) ORDER BY b.BookID");
    QVERIFY(q.next());
    // the second author is kept in the memo
    const QVariantList dune = {"Frank Herbert", "Chilton Books", "Science Fiction", 1965, 1990,
                               604, 1, "2021-07-14", 125000,
                               "The first of six & the best\nAuthor (others): Brian Herbert"};
    for (int i = 0; i < dune.size(); ++i)
        QCOMPARE(q.value(i).toString(), dune[i].toString());
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QString("Émile Zola"));
    QCOMPARE(q.value(2).toString(), QString("Science Fiction"));
    QCOMPARE(q.value(5).toInt(), 420);
    QCOMPARE(q.value(6).toInt(), 0);
    QVERIFY(q.value(8).isNull());
    QCOMPARE(c.scalar("SELECT Name FROM Book WHERE BookID = 2").toString(), QString("L'Œuvre"));
}

void ImportTest::tellicoAlbumWithTracks()
{
    TestCatalog c;
    QVERIFY(writeTellicoZip(c.dir() + "/music.tc", fixture("album.xml")));
    app::CatalogDb->close();

    // the media type is new: its kind comes from the collection
    const Run r = importer({"--media-type", "CDs", "music.tc"}, c.dir());
    QCOMPARE(r.code, 0);
    QVERIFY2(r.out.contains("Music: 3 items imported") && r.out.contains("8 tracks"),
             qPrintable(r.out));
    // the lists in the windows' words, never their tables' names
    QVERIFY2(r.out.contains("  Artist: 1 new\n") && r.out.contains("  Record Label: 1 new\n"),
             qPrintable(r.out));
    for (const char* table : {"Group", "ReleaseCompany", "MusicTracks"})
        QVERIFY2(!r.out.contains(QLatin1String(table)), qPrintable(r.out));
    app::OpenCatalog();
    QCOMPARE(c.count("Group"), 1);
    auto q = app::CatalogDb->query(
        "SELECT m.Tracks, m.PlayingTime, g.GroupName, r.CompanyName, r.TypeID, m.ReleaseDate, "
        "m.PurchasePrice FROM Music m JOIN [Group] g USING (GroupID) "
        "JOIN ReleaseCompany r ON r.CompanyID = m.ReleaseID WHERE m.Name = 'Kind of Blue'");
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 5);
    QCOMPARE(q.value(1).toString(), QString(" 0:45:44"));
    QCOMPARE(q.value(2).toString(), QString("Miles Davis"));
    QCOMPARE(q.value(3).toString(), QString("Columbia"));
    QCOMPARE(q.value(4).toInt(), app::MusicTypeId);
    QCOMPARE(q.value(5).toInt(), 1959);
    QCOMPARE(q.value(6).toLongLong(), 99900);
    auto t = app::CatalogDb->query(
        "SELECT t.TrackNumber, t.TrackName, t.Time FROM MusicTracks t JOIN Music m "
        "USING (MusicID) WHERE m.Name = 'Kind of Blue' ORDER BY t.TrackNumber");
    const QStringList times = {"09:22", "09:46", "05:37", "11:33", "09:26"};
    for (int i = 0; i < times.size(); ++i) {
        QVERIFY(t.next());
        QCOMPARE(t.value(0).toInt(), i + 1);
        QCOMPARE(t.value(2).toString(), times[i]);
    }
    QVERIFY(!t.next());
    // a track without a time: its row holds no time, the album no playing time
    QCOMPARE(c.scalar("SELECT Tracks FROM Music WHERE Name = 'Untimed'").toInt(), 1);
    QVERIFY(c.scalar("SELECT PlayingTime FROM Music WHERE Name = 'Untimed'").isNull());
    QVERIFY(c.scalar("SELECT Time FROM MusicTracks t JOIN Music m USING (MusicID) "
                     "WHERE m.Name = 'Untimed'")
                .isNull());

    // tracks written as title::artist::length, as older files keep them
    auto old = app::CatalogDb->query(
        "SELECT t.TrackName, t.Time, m.PlayingTime FROM MusicTracks t JOIN Music m "
        "USING (MusicID) WHERE m.Name = 'Older file' ORDER BY t.TrackNumber");
    QVERIFY(old.next());
    QCOMPARE(old.value(0).toString() + " " + old.value(1).toString(), QString("First 03:05"));
    QCOMPARE(old.value(2).toString(), QString(" 0:13:35"));
    QVERIFY(old.next());
    QCOMPARE(old.value(0).toString() + " " + old.value(1).toString(), QString("Second 10:30"));
    QVERIFY(!old.next());

    // a damaged archive is named and refused
    QVERIFY(writeFile(c.dir() + "/bad.tc", QByteArray("PK\x03\x04garbage", 11)));
    app::CatalogDb->close();
    const Run bad = importer({"--media-type", "CDs", "bad.tc"}, c.dir());
    QCOMPARE(bad.code, 1);
    QVERIFY2(bad.err.startsWith("bad.tc: file: not a readable zip archive"), qPrintable(bad.err));
}

void ImportTest::tellicoMovie()
{
    TestCatalog c;
    QVERIFY(writeFile(c.dir() + "/movies.xml", fixture("movies.xml")));
    app::CatalogDb->close();
    const Run r = importer({"--media-type", "DVDs", "--kind", "movie", "movies.xml"}, c.dir());
    QCOMPARE(r.code, 0);
    app::OpenCatalog();
    auto q = app::CatalogDb->query(
        "SELECT m.Name, d.Director, r.CompanyName, f.Format, k.Category, m.ReleaseDate, "
        "m.PlayingTime, m.Letterboxed, m.[B/W], m.Animated FROM Movie m "
        "JOIN Director d USING (DirectorID) JOIN ReleaseCompany r ON r.CompanyID = m.ReleaseID "
        "JOIN Format f USING (FormatID) JOIN Category k USING (CategoryID)");
    QVERIFY(q.next());
    const QStringList expected = {"Cléo de 5 à 7", "Agnès Varda", "Ciné-Tamaris", "DVD", "Drama",
                                  "1962", "90", "1", "1", "0"};
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(q.value(i).toString(), expected[i]);
    QVERIFY(!q.next());
}

// Every detail report written as CSV by kestrova-report, imported into an empty catalogue one
// media type at a time, writes the same CSV again there.
void ImportTest::detailReportsRoundTrip()
{
    TestCatalog c;
    app::CatalogDb->close();
    // the report tests' own catalogue (quotes, tabs, line breaks, accents, empty fields, an
    // album without tracks), written by their tool
    const Run made = runTool("make-report-fixture", {c.dir()}, c.dir());
    QVERIFY2(made.code == 0, qPrintable(made.err));
    app::OpenCatalog();
    copyDataFiles(c.dir());
    struct Media {
        int id;
        QString name, kind;
    };
    std::vector<Media> media;
    auto q = app::CatalogDb->query(
        "SELECT m.MediaID, m.MediaType, t.TypeName FROM MediaType m JOIN TableType t "
        "USING (TypeID) ORDER BY m.MediaID");
    while (q.next())
        media.push_back({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()});
    QVERIFY(media.size() >= 5);
    app::CatalogDb->close();

    const QString copy = c.dir() + "/copy";
    QVERIFY(QDir().mkpath(copy));
    copyDataFiles(copy);
    const QHash<QString, QString> report = {
        {"Book", "rptBook2.rpt"}, {"Music", "rptMus2.rpt"}, {"Movie", "rptMov2.rpt"}};
    for (const Media& m : media) {
        const QString formula = QString("{%1.MediaID} = %2").arg(m.kind).arg(m.id);
        const QString csv = c.dir() + "/" + m.name + ".csv";
        Run r = runTool("kestrova-report",
                        {"--formula", formula, "--type", "4", "--out", csv, report[m.kind]},
                        c.dir());
        QVERIFY2(r.code == 0, qPrintable(r.err));
        r = importer({"--media-type", m.name, "--kind", m.kind, csv}, copy);
        QVERIFY2(r.code == 0, qPrintable(m.name + ": " + r.err));
    }
    // the copy numbers its media types in the same order
    int rows = 0;
    for (const Media& m : media) {
        const QString formula = QString("{%1.MediaID} = %2").arg(m.kind).arg(m.id);
        const QString again = copy + "/" + m.name + ".csv";
        const Run r = runTool("kestrova-report",
                              {"--formula", formula, "--type", "4", "--out", again,
                               report[m.kind]},
                              copy);
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QFile a(c.dir() + "/" + m.name + ".csv"), b(again);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        const QList<QByteArray> original = a.readAll().split('\n');
        const QList<QByteArray> imported = b.readAll().split('\n');
        QCOMPARE(imported, original);
        rows += int(original.size()) - 2; // the heading and the end of the last line
    }
    QVERIFY2(rows >= 10, qPrintable(QString::number(rows)));

    // each album has as many track rows as its count, as the music editor keeps them
    auto db = catalog::Database::open(copy + "/Media.mdb");
    auto tracks = db->query("SELECT COUNT(*), SUM(Tracks IS NOT NULL AND Tracks <> (SELECT "
                            "COUNT(*) FROM MusicTracks t WHERE t.MusicID = m.MusicID)) "
                            "FROM Music m");
    QVERIFY(tracks.next());
    QVERIFY(tracks.value(0).toInt() > 0);
    QCOMPARE(tracks.value(1).toInt(), 0);
    QVERIFY(db->query("SELECT 1 FROM MusicTracks").next());
}

// Another connection holding a write transaction: the import waits its while, then gives up
// with the engine's text, and nothing of it is stored.
void ImportTest::busyCatalogueIsLeftAlone()
{
    TestCatalog c;
    QVERIFY(writeFile(c.dir() + "/f.csv", "Name\nA\n"));
    app::CatalogDb->beginTrans();
    c.insert("Author", {{"Author", "held"}});

    const Run r = importer({"--media-type", "P", "--kind", "Book", "f.csv"}, c.dir());
    app::CatalogDb->commitTrans();
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.startsWith("kestrova-import: ") && r.out.isEmpty(), qPrintable(r.err));
    QCOMPARE(c.count("MediaType"), 0);
    QCOMPARE(c.count("Author"), 1);
}

// A repair holds the catalogue's lock alone: the import is refused at once and stores nothing.
void ImportTest::lockedByRepair()
{
    TestCatalog c;
    QVERIFY(writeFile(c.dir() + "/f.csv", "Name\nA\n"));
    app::CatalogDb->close();
    const QByteArray before = fileHash(c.path());
    // a repair holds the catalogue's write lock through SQLite, from its snapshot until its
    // result is written; a second connection here does the same
    auto repair = catalog::Database::open(c.path());
    repair->beginTrans();
    const Run r = importer({"--media-type", "P", "--kind", "Book", "f.csv"}, c.dir());
    repair->rollback();
    repair->close();
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.startsWith("kestrova-import: ") && r.out.isEmpty(), qPrintable(r.err));
    QCOMPARE(fileHash(c.path()), before);
}

QTEST_GUILESS_MAIN(ImportTest)
#include "tst_import.moc"
