// kestrova-import on the files people bring from elsewhere: the exports of the services in
// their documented headings, spreadsheets of other separators and encodings, and the
// program's own exports of a whole catalogue. Every file is written here.

#include "ImportHarness.h"
#include "TestCatalog.h"
#include "catalog/Database.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTest>

namespace {

// A spreadsheet: the heading row, then one row per map (missing headings stay empty).
QByteArray sheet(const QStringList& headings, const QList<QMap<QString, QString>>& rows,
                 QChar separator = ',')
{
    QStringList lines;
    QStringList quoted;
    for (const QString& h : headings)
        quoted << csvQuoted(h);
    lines << quoted.join(separator);
    // Each row is a map, so callers may give their pairs in any order and the cells still follow
    // the headings. A key that is not among the headings is dropped without a word: a misspelt key
    // in a fixture shows up as an empty cell, not as an error.
    for (const auto& row : rows) {
        QStringList cells;
        for (const QString& h : headings) {
            const QString v = row.value(h);
            // A missing key and an empty value both become a cell with nothing in it, not even
            // quotes. The value counts that the tests expect rely on this: a column filled in one
            // row of four is expected as "1 value".
            cells << (v.isEmpty() ? QString() : csvQuoted(v));
        }
        lines << cells.join(separator);
    }
    // The last row is ended with a line break too, and no byte order mark is written; the marks
    // are covered by separatorsAndEncodings and by libraryThingTab.
    return (lines.join("\r\n") + "\r\n").toUtf8();
}

// Goodreads help, "How do I import or export my books?": the columns of
// goodreads_library_export.csv.
const QStringList GoodreadsHeadings = {
    "Book Id", "Title", "Author", "Author l-f", "Additional Authors", "ISBN", "ISBN13",
    "My Rating", "Average Rating", "Publisher", "Binding", "Number of Pages", "Year Published",
    "Original Publication Year", "Date Read", "Date Added", "Bookshelves",
    "Bookshelves with positions", "Exclusive Shelf", "My Review", "Spoiler", "Private Notes",
    "Read Count", "Owned Copies"};

QByteArray goodreads()
{
    // The rows differ in what they leave out, and the expected summary counts that: only the first
    // has an ISBN13 and only the second has additional authors, hence "1 value" for each. The
    // first wraps its ISBNs as spreadsheet formulas and has two shelves. The last title runs to 72
    // characters, over the 50 that a stored name may have, and gives the "1 value shortened".
    return sheet(GoodreadsHeadings,
                 {{{"Book Id", "234225"}, {"Title", "Dune (Dune, #1)"}, {"Author", "Frank Herbert"},
                   {"Author l-f", "Herbert, Frank"}, {"ISBN", "=\"0441172717\""},
                   {"ISBN13", "=\"9780441172719\""}, {"My Rating", "5"},
                   {"Average Rating", "4.25"}, {"Publisher", "Ace Books"},
                   {"Binding", "Mass Market Paperback"}, {"Number of Pages", "604"},
                   {"Year Published", "1990"}, {"Original Publication Year", "1965"},
                   {"Date Read", "2019/03/14"}, {"Date Added", "2018/12/01"},
                   {"Bookshelves", "sci-fi, favorites"},
                   {"Bookshelves with positions", "sci-fi (#3), favorites (#1)"},
                   {"Exclusive Shelf", "read"},
                   {"My Review", "A desert planet; \"spice\" everywhere."}, {"Read Count", "1"},
                   {"Owned Copies", "1"}},
                  {{"Book Id", "12067"}, {"Title", "Good Omens"}, {"Author", "Terry Pratchett"},
                   {"Author l-f", "Pratchett, Terry"}, {"Additional Authors", "Neil Gaiman"},
                   {"Publisher", "HarperTorch"}, {"Binding", "Hardcover"},
                   {"Number of Pages", "412"}, {"Year Published", "2006"},
                   {"Original Publication Year", "1990"}, {"Exclusive Shelf", "to-read"}},
                  {{"Book Id", "320"}, {"Title", "Cien años de soledad"},
                   {"Author", "Gabriel García Márquez"},
                   {"Author l-f", "García Márquez, Gabriel"}, {"Publisher", "Sudamericana"},
                   {"Year Published", "1967"}, {"Exclusive Shelf", "read"}},
                  {{"Book Id", "11"},
                   {"Title", "The Hitchhiker's Guide to the Galaxy: The Complete Trilogy in Five "
                             "Parts"},
                   {"Author", "Douglas Adams"}, {"Author l-f", "Adams, Douglas"},
                   {"Exclusive Shelf", "read"}}});
}

// LibraryThing, "Export your library": the comma-separated export.
const QStringList LibraryThingHeadings = {
    "Book Id", "Title", "Sort Character", "Primary Author", "Primary Author Role",
    "Secondary Author", "Secondary Author Roles", "Publication", "Date", "Review", "Rating",
    "Comment", "Private Comment", "Summary", "Media", "Physical Description", "Weight",
    "Height", "Thickness", "Length", "Dimensions", "Page Count", "LCCN", "Acquired",
    "Date Started", "Date Read", "Barcode", "BCID", "Tags", "Collections", "Languages",
    "Original Languages", "LC Classification", "ISBN", "ISBNs", "Subjects", "Dewey Decimal",
    "Dewey Wording", "Other Call Number", "Copies", "Source", "Entry Date", "From Where",
    "OCLC", "Work id", "Lending Patron", "Lending Status", "Lending Start", "Lending End"};

QByteArray libraryThing()
{
    // The first row has its year, acquisition date and ISBN in square brackets, its publisher
    // between a place and a year, and its author's surname first. The second has the year and date
    // without brackets and a publisher followed by year, binding and pages, so both spellings must
    // pass in one file.
    return sheet(LibraryThingHeadings,
                 {{{"Book Id", "101"}, {"Title", "L'Œuvre"}, {"Primary Author", "Zola, Émile"},
                   {"Publication", "Paris : Charpentier, 1886"}, {"Date", "[1886]"},
                   {"Page Count", "491"}, {"Acquired", "[2015-03-02]"},
                   {"Tags", "classics,french"}, {"Collections", "Your library"},
                   {"Languages", "French"}, {"ISBN", "[2070380427]"}},
                  {{"Book Id", "102"}, {"Title", "The Left Hand of Darkness"},
                   {"Primary Author", "Le Guin, Ursula K."},
                   {"Publication", "Ace Books (1969), Paperback, 304 pages"}, {"Date", "1969"},
                   {"Review", "Winter, and a \"gethenian\" kind of love."},
                   {"Acquired", "2020-11-05"}, {"Collections", "Your library"}}});
}

// LibraryThing, "Export your library": the tab-separated export, UTF-16 with a byte order mark.
QByteArray libraryThingTab()
{
    // Cells are joined by hand here because this layout has no quoting: the quotation marks in the
    // first review are plain text inside an unquoted cell. Each row needs ten tabs for the eleven
    // headings. In the second row the five tabs after [1966] stand for four empty cells before the
    // entry date.
    QString text = "TITLE\tAUTHOR (last, first)\tAUTHOR (first, last)\tOTHER AUTHORS\tPUBLICATION\t"
                   "DATE\tISBNS\tTAGS\tRATING\tREVIEW\tENTRY DATE\r\n";
    text += "Søren's Fear and Trembling\tKierkegaard, Søren\tSøren Kierkegaard\t\t"
            "Penguin (1985)\t1843\t0140444491\tphilosophy\t4\tAnxious, \"and\" calm.\t"
            "2021-01-02\r\n";
    text += "Anaïs Nin: Diary\tNin, Anaïs\tAnaïs Nin\t\tHarcourt\t[1966]\t\t\t\t\t2021-01-03\r\n";
    // WriteBom has to be asked for, since the encoder leaves the mark out by default.
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    // encode() gives a lazy proxy that refers to the encoder and the text. Returning it as a
    // QByteArray converts it at once, while both locals still exist.
    return utf16.encode(text);
}

// calibre manual, "calibredb catalog": the fields of a CSV catalog.
QByteArray calibre()
{
    const QStringList headings = {"author_sort", "authors", "comments", "cover", "formats", "id",
                                  "identifiers", "isbn", "languages", "library_name", "pubdate",
                                  "publisher", "rating", "series", "series_index", "size", "tags",
                                  "timestamp", "title", "uuid"};
    // Good Omens has two authors joined by "&" and two tags joined by a comma, which are the "2
    // cells hold several names" of the summary; author_sort has two names as well but is not
    // counted. Its comment is HTML and must arrive as plain text. The second row's publication
    // date lies in the year 101, and the import must still succeed with both items.
    return sheet(headings,
                 {{{"author_sort", "Pratchett, Terry & Gaiman, Neil"},
                   {"authors", "Terry Pratchett & Neil Gaiman"},
                   {"comments", "<p>Funny &amp; wise.</p>"}, {"formats", "epub"}, {"id", "7"},
                   {"isbn", "9780060853983"}, {"languages", "eng"},
                   {"library_name", "Calibre Library"},
                   {"pubdate", "2006-11-28T00:00:00+00:00"}, {"publisher", "HarperTorch"},
                   {"tags", "Fantasy, Humour"}, {"timestamp", "2021-02-03T10:11:12+00:00"},
                   {"title", "Good Omens"}, {"uuid", "0b6e3c2a-1111-4a4a-9b9b-123456789abc"}},
                  {{"author_sort", "Calvino, Italo"}, {"authors", "Italo Calvino"},
                   {"id", "8"}, {"pubdate", "0101-01-01T00:00:00+00:00"},
                   {"title", "Se una notte d'inverno un viaggiatore"},
                   {"timestamp", "2022-07-09T08:00:00+00:00"}, {"uuid", "x-2"}}});
}

// Discogs help, "Exporting your collection": the collection CSV.
QByteArray discogs()
{
    const QStringList headings = {"Catalog#", "Artist", "Title", "Label", "Format", "Rating",
                                  "Released", "release_id", "CollectionFolder", "Date Added",
                                  "Collection Media Condition", "Collection Sleeve Condition",
                                  "Collection Notes"};
    // "Columbia (2)" must join the label "Columbia", and of "One Little Indian, Polydor" just the
    // first goes into the list, so three albums make "Record Label: 2 new". "Simon & Garfunkel"
    // stays one artist, which gives "Artist: 3 new". The third row has no format, so that column
    // counts 2 values.
    return sheet(headings,
                 {{{"Catalog#", "CL 1355"}, {"Artist", "Miles Davis"}, {"Title", "Kind Of Blue"},
                   {"Label", "Columbia"}, {"Format", "Vinyl, LP, Album, Mono"},
                   {"Released", "1959"}, {"release_id", "1593397"},
                   {"CollectionFolder", "Jazz"}, {"Date Added", "2023-05-14 10:22:11"},
                   {"Collection Media Condition", "Very Good Plus (VG+)"},
                   {"Collection Notes", "First pressing, \"6-eye\" label"}},
                  {{"Catalog#", "TPLP71"}, {"Artist", "Björk"}, {"Title", "Homogenic"},
                   {"Label", "One Little Indian, Polydor"}, {"Format", "CD, Album"},
                   {"Released", "1997-09-22"}, {"release_id", "2478"},
                   {"CollectionFolder", "Uncategorized"}, {"Date Added", "2024-01-02 09:00:00"}},
                  {{"Catalog#", "KC 9914"}, {"Artist", "Simon & Garfunkel"},
                   {"Title", "Bridge Over Troubled Water"}, {"Label", "Columbia (2)"},
                   {"Released", "1970"}, {"release_id", "3"},
                   {"CollectionFolder", "Uncategorized"}, {"Date Added", "2024-02-03 18:30:00"}}});
}

// IMDb help, "Exporting your ratings": the ratings CSV (a list's export has the same columns
// after Position, Created, Modified and Description).
QByteArray imdb()
{
    const QStringList headings = {"Const", "Your Rating", "Date Rated", "Title", "Original Title",
                                  "URL", "Title Type", "IMDb Rating", "Runtime (mins)", "Year",
                                  "Genres", "Num Votes", "Release Date", "Directors"};
    // The second film has no original title, so that column counts one value against two for
    // Const. Its genres and directors each hold several names in one cell, and the IMDb row of
    // services_data checks how they are divided between the lists and the memo.
    return sheet(headings,
                 {{{"Const", "tt0055850"}, {"Your Rating", "8"}, {"Date Rated", "2024-01-05"},
                   {"Title", "Cléo from 5 to 7"}, {"Original Title", "Cléo de 5 à 7"},
                   {"URL", "https://www.imdb.com/title/tt0055850/"}, {"Title Type", "Movie"},
                   {"IMDb Rating", "7.8"}, {"Runtime (mins)", "90"}, {"Year", "1962"},
                   {"Genres", "Comedy, Drama, Music"}, {"Num Votes", "32000"},
                   {"Release Date", "1962-04-11"}, {"Directors", "Agnès Varda"}},
                  {{"Const", "tt0116282"}, {"Your Rating", "9"}, {"Date Rated", "2023-02-01"},
                   {"Title", "Fargo"}, {"Title Type", "Movie"}, {"Runtime (mins)", "98"},
                   {"Year", "1996"}, {"Genres", "Crime, Drama, Thriller"},
                   {"Directors", "Joel Coen, Ethan Coen"}}});
}

// Letterboxd, "Importing and exporting data": diary.csv of the export.
QByteArray letterboxd()
{
    const QStringList headings = {"Date", "Name", "Year", "Letterboxd URI", "Rating", "Rewatch",
                                  "Tags", "Watched Date"};
    // The second row leaves out the watched date, so that column counts one value, and its title
    // contains a comma that must not be taken for a separator.
    return sheet(headings,
                 {{{"Date", "2024-03-02"}, {"Name", "Portrait de la jeune fille en feu"},
                   {"Year", "2019"}, {"Letterboxd URI", "https://boxd.it/abc"},
                   {"Rating", "4.5"}, {"Tags", "cinema, paris"}, {"Watched Date", "2024-03-01"}},
                  {{"Date", "2024-03-09"}, {"Name", "Paris, Texas"}, {"Year", "1984"},
                   {"Letterboxd URI", "https://boxd.it/def"}, {"Rewatch", "Yes"}}});
}

} // namespace

// Qt Test runs the private slots in the order of declaration and calls a slot once for each row of
// its _data namesake. No state is shared: each test builds its own TestCatalog, writes its input
// beside it and closes app::CatalogDb before the importer works on the catalogue. A test that then
// queries through the TestCatalog must call app::OpenCatalog() first. The expected texts are
// compared literally, so a change in the importer's wording shows up here.
class LayoutsTest : public QObject {
    Q_OBJECT
private slots:
    void services_data();
    void services();
    void separatorsAndEncodings_data();
    void separatorsAndEncodings();
    void columnsMappedIgnoredAndStrict();
    void longValuesAreShortened();
    void dateOrder();
    void exportGuardIsTakenOff();
    void controlCharacters_data();
    void controlCharacters();
    void wholeCatalogueRoundTrip();
    void windowWords();
    void tellicoForms();
    void tellicoRefusals_data();
    void tellicoRefusals();
};

void LayoutsTest::services_data()
{
    // The values streamed into a row must match these columns in order and type, because QFETCH
    // looks them up by name and checks the type when the test runs. A plain string literal is
    // stored as a QString, so it suits the text columns.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("summary");

    // One line is built from eight values, so a single scalar checks a whole book. In SQL, joining
    // text with NULL gives NULL, so each value that may be missing goes through ifnull; otherwise
    // one absent publisher would empty the whole line. The text stops after "b.Name = " and each
    // row appends its own SQL literal, with apostrophes doubled as in 'L''Œuvre'.
    const QString book = "SELECT b.Name || '|' || a.Author || '|' || ifnull(p.PublisherName, '') "
                         "|| '|' || ifnull(b.CopyrightDate, '') || '|' || "
                         "ifnull(b.PublishDate, '') || '|' || ifnull(b.PurchaseDate, '') || "
                         "'|' || ifnull(k.Category, '') || '|' || ifnull(b.Memo, '') FROM Book b "
                         "JOIN Author a USING (AuthorID) LEFT JOIN Publisher p USING "
                         "(PublisherID) LEFT JOIN Category k USING (CategoryID) WHERE b.Name = ";
    QTest::addRow("Goodreads")
        << "goodreads_library_export.csv" << goodreads() << 4
        << book + "'Dune (Dune, #1)'"
        << "Dune (Dune, #1)|Frank Herbert|Ace Books|1965|1990||sci-fi|A desert planet; \"spice\" "
           "everywhere.\nCategory (others): favorites"
        << QStringList{"Read as a known layout: goodreads_library_export.csv: Goodreads",
                       "\"Additional Authors\": 1 value", "\"ISBN13\": 1 value",
                       "1 value shortened", "The Hitchhiker's Guide to the Galaxy: The Complete"};
    QTest::addRow("LibraryThing")
        << "librarything.csv" << libraryThing() << 2 << book + "'L''Œuvre'"
        << "L'Œuvre|Émile Zola|Charpentier|1886||2015-03-02|classics|Category (others): french"
        << QStringList{"LibraryThing", "\"Collections\": 2 values", "\"ISBN\": 1 value"};
    // The layout gives the author twice. The column with the first name in front is read, and the
    // other is reported with its 2 values. The entry date is not taken as a purchase date, so the
    // four places after 1966 are empty.
    QTest::addRow("LibraryThing, tab-separated UTF-16")
        << "librarything.tsv" << libraryThingTab() << 2 << book + "'Anaïs Nin: Diary'"
        << "Anaïs Nin: Diary|Anaïs Nin|Harcourt|1966||||"
        << QStringList{"LibraryThing (tab-separated)", "\"AUTHOR (last, first)\": 2 values"};
    QTest::addRow("calibre")
        << "calibre.csv" << calibre() << 2 << book + "'Good Omens'"
        << "Good Omens|Terry Pratchett|HarperTorch||2006|2021-02-03|Fantasy|Funny & wise.\n"
           "Author (others): Neil Gaiman\nCategory (others): Humour"
        << QStringList{"calibre", "\"uuid\": 2 values", "2 cells hold several names"};

    // Group is a reserved word in SQL and needs the brackets. The company is joined with ON
    // because its key has a different name in each table, CompanyID and ReleaseID. The inner join
    // on the artist means that an album without one would return no line at all.
    const QString album = "SELECT m.Name || '|' || g.GroupName || '|' || ifnull(r.CompanyName, "
                          "'') || '|' || ifnull(m.ReleaseDate, '') || '|' || "
                          "ifnull(m.PurchaseDate, '') || '|' || ifnull(m.Memo, '') FROM Music m "
                          "JOIN [Group] g USING (GroupID) LEFT JOIN ReleaseCompany r ON "
                          "r.CompanyID = m.ReleaseID WHERE m.Name = ";
    QTest::addRow("Discogs")
        << "discogs-collection.csv" << discogs() << 3 << album + "'Kind Of Blue'"
        << "Kind Of Blue|Miles Davis|Columbia|1959|2023-05-14|First pressing, \"6-eye\" label"
        << QStringList{"Discogs", "\"Format\": 2 values", "Record Label: 2 new"};
    // The same file is imported again to look at another album: the full date 1997-09-22 is
    // reduced to its year, and the second label goes to the memo.
    QTest::addRow("Discogs, several labels and a numbered one")
        << "discogs-collection.csv" << discogs() << 3
        << album + "'Homogenic'"
        << "Homogenic|Björk|One Little Indian|1997|2024-01-02|Record Label (others): Polydor"
        << QStringList{"Artist: 3 new"};

    // The director is joined with LEFT JOIN, so a film without one still returns a line and the
    // comparison shows the empty place.
    const QString movie = "SELECT m.Name || '|' || d.Director || '|' || ifnull(m.ReleaseDate, '') "
                          "|| '|' || ifnull(m.PlayingTime, '') || '|' || ifnull(k.Category, '') "
                          "|| '|' || ifnull(m.Memo, '') FROM Movie m LEFT JOIN Director d USING "
                          "(DirectorID) LEFT JOIN Category k USING (CategoryID) WHERE m.Name = ";
    QTest::addRow("IMDb")
        << "ratings.csv" << imdb() << 2 << movie + "'Fargo'"
        << "Fargo|Joel Coen|1996|98|Crime|Category (others): Drama, Thriller\nDirector "
           "(others): Ethan Coen"
        << QStringList{"IMDb", "\"Const\": 2 values", "\"Original Title\": 1 value"};
    // The export has no director or running time, so a shorter query of its own is used. Name and
    // ReleaseDate are not wrapped in ifnull: if the year were lost, the whole line would be NULL
    // and the comparison would fail.
    QTest::addRow("Letterboxd")
        << "diary.csv" << letterboxd() << 2
        << "SELECT m.Name || '|' || m.ReleaseDate || '|' || ifnull(k.Category, '') FROM Movie m "
           "LEFT JOIN Category k USING (CategoryID) WHERE m.Name = 'Portrait de la jeune fille "
           "en feu'"
        << "Portrait de la jeune fille en feu|2019|cinema"
        << QStringList{"Letterboxd", "\"Letterboxd URI\": 2 values", "\"Watched Date\": 1 value"};
}

// Each export, unchanged, into a media type that does not exist yet: the layout gives the kind.
void LayoutsTest::services()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, data);
    QFETCH(int, items);
    QFETCH(QString, query);
    QFETCH(QString, expected);
    QFETCH(QStringList, summary);
    TestCatalog c;
    // The file keeps the name given in the row because the summary repeats it, as in
    // "goodreads_library_export.csv: Goodreads". It is written into the catalogue's directory,
    // which is also where the importer runs, so the bare name is enough on the command line.
    QVERIFY(writeFile(c.dir() + "/" + file, data));
    app::CatalogDb->close();
    const Run r = importer({"--media-type", "From elsewhere", file}, c.dir());
    QVERIFY2(r.code == 0, qPrintable(r.err + r.out));
    QVERIFY2(r.out.contains(QString("%1 items imported").arg(items)), qPrintable(r.out));
    // Each fragment is looked for separately, so their order in the summary is not checked. The
    // failure message shows the missing fragment together with the complete output.
    for (const QString& s : summary)
        QVERIFY2(r.out.contains(s), qPrintable(s + "\n---\n" + r.out));
    app::OpenCatalog();
    QCOMPARE(c.scalar(query).toString(), expected);
}

void LayoutsTest::separatorsAndEncodings_data()
{
    QTest::addColumn<QByteArray>("data");
    // The comma inside "Ça, et là" tempts a reader into taking the comma as separator, and the
    // semicolon inside "one; two" must not split a quoted cell. The accented letters show a
    // wrongly chosen encoding.
    const QString text = "Title;Author;Memo\r\n\"Ça, et là\";Émile Zola;\"one; two\"\r\n";
    QTest::addRow("semicolons") << text.toUtf8();
    // Replacing each semicolon also changes the one inside the quoted memo, to "one", tab, " two".
    // The second replacement puts it back, so this row must give the same result as the others.
    // The work is done on a copy because replace() changes the string in place.
    QTest::addRow("tabs")
        << QString(text).replace(';', '\t').replace("one\t two", "one; two").toUtf8();
    QTest::addRow("UTF-8 with a byte order mark") << "\xEF\xBB\xBF" + text.toUtf8();
    // Each byte order has its own encoder, as the byte order belongs to the encoder and the mark
    // is written once, at the start of its output.
    QStringEncoder le(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    // The conversion to QByteArray is needed: encode() returns a proxy of another type, which
    // would not match the type of the "data" column.
    QTest::addRow("UTF-16 little-endian") << QByteArray(le.encode(text));
    QStringEncoder be(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom);
    QTest::addRow("UTF-16 big-endian") << QByteArray(be.encode(text));
}

void LayoutsTest::separatorsAndEncodings()
{
    QFETCH(QByteArray, data);
    TestCatalog c;
    QVERIFY(writeFile(c.dir() + "/f.csv", data));
    app::CatalogDb->close();
    // The headings are those of no known service, so the kind is given on the command line. Each
    // encoding must end in the same stored book, and therefore one expected text serves all the
    // rows.
    const Run r = importer({"--media-type", "P", "--kind", "Book", "f.csv"}, c.dir());
    QVERIFY2(r.code == 0, qPrintable(r.err));
    app::OpenCatalog();
    QCOMPARE(c.scalar("SELECT Name || '|' || Author || '|' || Memo FROM Book JOIN Author "
                      "USING (AuthorID)")
                 .toString(),
             QString("Ça, et là|Émile Zola|one; two"));
}

void LayoutsTest::columnsMappedIgnoredAndStrict()
{
    TestCatalog c;
    // "Writer", "Colour" and "Shelf" are not fields of a book. The second row has no colour, so
    // the summary must count 1 value for Colour and 2 for Shelf.
    QVERIFY(writeFile(c.dir() + "/f.csv", "Title,Writer,Colour,Shelf,Notes\r\n"
                                          "Dune,Frank Herbert,red,top,fine\r\n"
                                          "Emma,Jane Austen,,top,\r\n"));
    app::CatalogDb->close();
    // The hash is taken after the catalogue is closed and just before the import, so an equal hash
    // afterwards shows that the refused import left the file unchanged byte for byte.
    const QByteArray before = fileHash(c.path());
    Run r = importer({"--media-type", "P", "--kind", "Book", "--strict", "f.csv"}, c.dir());
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.startsWith("f.csv:1: \"Writer\": no Book field has this heading"),
             qPrintable(r.err));
    QCOMPARE(fileHash(c.path()), before);

    // The option says "shelf" while the file says "Shelf": headings are matched without regard to
    // case, and the summary prints the file's spelling. This run also creates the media type P, on
    // which the last import of this test depends.
    r = importer({"--media-type", "P", "--kind", "Book", "--map", "Writer=Author", "--ignore",
                  "shelf", "f.csv"},
                 c.dir());
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // the column neither known nor mapped is named once, with its values counted; an ignored
    // one apart from it
    QVERIFY2(r.out.contains("left out (no field here; --map HEADING=FIELD reads one):\n  "
                            "\"Colour\": 1 value\nColumns left out by --ignore: \"Shelf\" (2 "
                            "values)\n"),
             qPrintable(r.out));
    app::OpenCatalog();
    // The inner query sorts by name so that group_concat joins the books in a fixed order. Emma's
    // notes are empty, and ifnull keeps a missing memo from dropping that book from the result.
    QCOMPARE(c.scalar("SELECT group_concat(Name || '=' || Author || '=' || ifnull(Memo, ''), ';') "
                      "FROM (SELECT * FROM Book JOIN Author USING (AuthorID) ORDER BY Name)")
                 .toString(),
             QString("Dune=Frank Herbert=fine;Emma=Jane Austen="));
    app::CatalogDb->close();

    r = importer({"--kind", "Book", "f.csv"}, c.dir());
    QCOMPARE(r.code, 1);
    // Just the first line of the error output is compared, so further lines may follow it.
    QCOMPARE(r.err.section('\n', 0, 0), QString("f.csv:1: Media type: the file has no \"Media "
                                                "type\" column; give --media-type NAME"));

    // No kind is given here. P was made as a book type by the second import, and the message can
    // therefore speak of a "Book field"; if that import were moved or removed, this check would no
    // longer hold.
    r = importer({"--media-type", "P", "--map", "Colour=Shade", "f.csv"}, c.dir());
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.startsWith("f.csv:1: \"Colour\": --map names \"Shade\", which no Book field "
                              "is called"),
             qPrintable(r.err));
}

void LayoutsTest::longValuesAreShortened()
{
    TestCatalog c;
    // The title has 68 characters and the author 58, both over the limit of 50. The title also has
    // a comma near the place of the cut, which the stored name must not end with.
    const QString title = "The Collected Stories of a Very Patient Reader, Volume Two and Three";
    const QString author = "Maria Magdalena Josefina Carolina de la Santísima Trinidad";
    QVERIFY(writeFile(c.dir() + "/f.csv", (QString("Title,Author,Memo\n%1,%2,kept first\n")
                                               .arg(csvQuoted(title), csvQuoted(author)))
                                              .toUtf8()));
    app::CatalogDb->close();
    const Run r = importer({"--media-type", "P", "--kind", "Book", "f.csv"}, c.dir());
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY2(r.out.contains("2 values shortened with \"…\""), qPrintable(r.out));
    // The notice gives the file's line, the shortened name and then the full value, so the user
    // can find what was cut.
    QVERIFY2(r.out.contains("f.csv:2: Title of \"The Collected Stories of a Very Patient "
                            "Reader…\": " + title),
             qPrintable(r.out));
    app::OpenCatalog();
    const QString stored = c.scalar("SELECT Name FROM Book").toString();
    // The cut falls at the end of a word and drops the comma before the ellipsis: 46 characters
    // and "…" make 47. The expected text is written with the comma and then has it removed. The
    // author's name fills the limit exactly, with 49 characters and "…".
    QCOMPARE(stored, QString("The Collected Stories of a Very Patient Reader,…").remove(','));
    QVERIFY(stored.size() <= 50);
    QCOMPARE(c.scalar("SELECT Author FROM Author").toString(),
             QString("Maria Magdalena Josefina Carolina de la Santísima…"));
    // Nothing is lost by shortening: the memo keeps its own text first, then each full value on a
    // line of its own under its field's name.
    QCOMPARE(c.scalar("SELECT Memo FROM Book").toString(),
             "kept first\nTitle: " + title + "\nAuthor: " + author);
}

void LayoutsTest::dateOrder()
{
    TestCatalog c;
    // The media type exists beforehand with the kind Book, so the imports below need no --kind.
    c.addMediaType("P", app::BookTypeId);
    // In each of the first two files the second date settles the order for the whole file: 25/12
    // can only be day first and 12/25 only month first. The same 03/05/2024 is thus 3 May in one
    // and 5 March in the other. In open.csv no number is above 12, so nothing decides it.
    QVERIFY(writeFile(c.dir() + "/dmy.csv", "Title,Date purchased\nA,03/05/2024\nB,25/12/2023\n"));
    QVERIFY(writeFile(c.dir() + "/mdy.csv", "Title,Date purchased\nC,03/05/2024\nD,12/25/2023\n"));
    QVERIFY(writeFile(c.dir() + "/open.csv", "Title,Date purchased\nE,03/05/2024\nF,04/06/2023\n"));
    app::CatalogDb->close();
    const QByteArray before = fileHash(c.path());
    Run r = importer({"--media-type", "P", "open.csv"}, c.dir());
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.startsWith("open.csv: dates: the dates can be read day first or month first "
                              "(such as 03/05/2024); give --date-order DMY or --date-order MDY"),
             qPrintable(r.err));
    QCOMPARE(fileHash(c.path()), before);
    // Both files go into one command to show that the order is settled for each file by itself;
    // one order for the whole command could not read both 25/12/2023 and 12/25/2023.
    r = importer({"--media-type", "P", "dmy.csv", "mdy.csv"}, c.dir());
    QVERIFY2(r.code == 0, qPrintable(r.err));
    r = importer({"--media-type", "P", "--date-order", "MDY", "open.csv"}, c.dir());
    QVERIFY2(r.code == 0, qPrintable(r.err));
    app::OpenCatalog();
    // A and C come from the same written date and must differ, 2024-05-03 and 2024-03-05. E and F
    // follow the MDY given on the command line, so 04/06/2023 becomes 6 April.
    QCOMPARE(c.scalar("SELECT group_concat(Name || '=' || PurchaseDate, ' ') FROM (SELECT * "
                      "FROM Book ORDER BY Name)")
                 .toString(),
             QString("A=2024-05-03 B=2023-12-25 C=2024-03-05 D=2023-12-25 E=2024-03-05 "
                     "F=2023-04-06"));
    // An unknown value for an option ends with exit code 2, while the problems found with a file
    // in these tests end with 1.
    QCOMPARE(importer({"--media-type", "P", "--date-order", "DM", "open.csv"}, c.dir()).code, 2);
}

// The mark that exports put before a value a spreadsheet would read as a formula is taken off
// exactly: one quote, before one of the six characters.
void LayoutsTest::exportGuardIsTakenOff()
{
    TestCatalog c;
    // The first six cells put one quote before each of =, +, -, @, tab and carriage return. The
    // last two of these are in double quotes because a bare carriage return could end the row. The
    // other four must stay as they are: in ''=x the first quote is followed by another quote,
    // 'plain has an ordinary letter after it, '' has no guarded character, and It's does not begin
    // with a quote.
    QVERIFY(writeFile(c.dir() + "/f.csv", "Title,Memo\n"
                                          "'=1+1,'+44 20\n"
                                          "'-5 degrees,'@home\n"
                                          "\"'\tTabbed\",\"'\rreturn\"\n"
                                          "''=x,'plain\n"
                                          "'',\"It's\"\n"));
    app::CatalogDb->close();
    const Run r = importer({"--media-type", "P", "--kind", "Book", "f.csv"}, c.dir());
    QVERIFY2(r.code == 0, qPrintable(r.err));
    app::OpenCatalog();
    // The rows are read in the order of BookID, which is expected to follow the file, and are
    // flattened to title, memo, title, memo. The ten expected values are thus the five rows of the
    // file in turn.
    auto q = app::CatalogDb->query("SELECT Name, Memo FROM Book ORDER BY BookID");
    const QStringList expected = {"=1+1", "+44 20", "-5 degrees", "@home", "\tTabbed", "\rreturn",
                                  "''=x", "'plain", "''", "It's"};
    QStringList got;
    while (q.next())
        got << q.value(0).toString() << q.value(1).toString();
    QCOMPARE(got, expected);
}

void LayoutsTest::controlCharacters_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QString>("expected"); // empty: imported
    // The size is passed because a QByteArray made from a bare literal would stop at the first NUL
    // and lose the rest of the row.
    QTest::addRow("NUL in a title")
        << QByteArray("\"A\0B\",x\n", 9)
        << "f.csv:2: Title: the text holds the control character U+0000";
    QTest::addRow("ESC in a memo") << QByteArray("A,\"x\x1b[31m\"\n")
                                   << "f.csv:2: Memo: the text holds the control character U+001b";
    QTest::addRow("BEL in a title")
        << QByteArray("\"A\aB\",\n") << "f.csv:2: Title: the text holds the control character U+0007";
    // A line break is refused in a title but accepted in a memo, as the next row shows. The quotes
    // keep it inside the cell, so the reader sees one record and not two.
    QTest::addRow("line break in a title")
        << QByteArray("\"A\nB\",\n") << "f.csv:2: Title: the text holds a line break";
    // A tab is accepted even in a title, and the memo's CR LF must be stored as it stands. The
    // empty expected text sends this row down the success branch of controlCharacters().
    QTest::addRow("tab in a title, line breaks in a memo")
        << QByteArray("\"A\tB\",\"one\r\ntwo\"\n") << QString();
}

void LayoutsTest::controlCharacters()
{
    QFETCH(QByteArray, row);
    QFETCH(QString, expected);
    TestCatalog c;
    QVERIFY(writeFile(c.dir() + "/f.csv", "Title,Memo\n" + row));
    app::CatalogDb->close();
    const Run r = importer({"--media-type", "P", "--kind", "Book", "f.csv"}, c.dir());
    // The stored text is written out in this branch, so it fits just the one accepted row. Another
    // accepted row would need its own expected value here.
    if (expected.isEmpty()) {
        QVERIFY2(r.code == 0, qPrintable(r.err));
        app::OpenCatalog();
        QCOMPARE(c.scalar("SELECT Name || '|' || Memo FROM Book").toString(),
                 QString("A\tB|one\r\ntwo"));
    } else {
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.startsWith(expected), qPrintable(r.err));
    }
}

// The detail reports of every kind and the Album Tracks report, written as CSV for the whole
// catalogue, imported in one command into an empty catalogue: the same media types, items,
// lookup lists and tracks, and the same reports again.
void LayoutsTest::wholeCatalogueRoundTrip()
{
    TestCatalog c;
    app::CatalogDb->close();
    const Run made = runTool("make-report-fixture", {c.dir()}, c.dir());
    QVERIFY2(made.code == 0, qPrintable(made.err));
    copyDataFiles(c.dir());
    const QStringList reports = {"rptBook2", "rptMov2", "rptMus2", "rptMus6"};
    QStringList files;
    for (const QString& rpt : reports) {
        const Run r = runTool("kestrova-report",
                              {"--type", "4", "--out", rpt + ".csv", rpt + ".rpt"}, c.dir());
        // Each export is checked as it is made, so a failing report is noticed here and not later
        // as a missing input file. The paths begin with "../" because the importer runs in the
        // subdirectory "copy", one level below the exports.
        QVERIFY2(r.code == 0, qPrintable(r.err));
        files << "../" + rpt + ".csv";
    }
    const QString copy = c.dir() + "/copy";
    QVERIFY(QDir().mkpath(copy));
    copyDataFiles(copy);
    // Neither a media type nor a kind is given, so both have to come from the exported files
    // themselves.
    const Run r = importer(files, copy);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // The tracks belong to albums that the same command brings in, and their titles and times go
    // into track rows that were still empty.
    QVERIFY2(r.out.contains("of the albums' empty track rows filled in"), qPrintable(r.out));
    for (const QString& rpt : reports) {
        const Run again = runTool("kestrova-report",
                                  {"--type", "4", "--out", rpt + ".csv", rpt + ".rpt"}, copy);
        QVERIFY2(again.code == 0, qPrintable(again.err));
        // The second export is compared by hash, so a difference in the order of rows, a number's
        // format or a single quote already fails the test.
        QCOMPARE(fileHash(copy + "/" + rpt + ".csv"), fileHash(c.dir() + "/" + rpt + ".csv"));
    }
    // The reports alone might not show an extra or missing lookup entry, so the tables are counted
    // as well. Media types are compared by name and type. For tracks, COUNT(*) counts the rows
    // while COUNT(TrackName) and COUNT(Time) leave out the NULLs, so an unfilled track row is
    // noticed too.
    const QString counts =
        "SELECT (SELECT group_concat(MediaType || ':' || TypeID, ',') FROM (SELECT * FROM "
        "MediaType ORDER BY MediaType)), (SELECT COUNT(*) FROM Book), (SELECT COUNT(*) FROM "
        "Movie), (SELECT COUNT(*) FROM Music), (SELECT COUNT(*) FROM Author), (SELECT COUNT(*) "
        "FROM [Group]), (SELECT COUNT(*) FROM Publisher), (SELECT COUNT(*) FROM ReleaseCompany), "
        "(SELECT COUNT(*) FROM Category), (SELECT COUNT(*) FROM Director), (SELECT COUNT(*) FROM "
        "Format), (SELECT COUNT(*) || ',' || COUNT(TrackName) || ',' || COUNT(Time) FROM "
        "MusicTracks)";
    const QString original = stockShell(c.dir() + "/Media.mdb", counts);
    // This guards the comparison below: two empty results would be equal and prove nothing.
    QVERIFY(original.contains("CDs:"));
    QCOMPARE(stockShell(copy + "/Media.mdb", counts), original);
}

// The summary and the problems name the lookup lists as the windows do.
void LayoutsTest::windowWords()
{
    TestCatalog c;
    // One character more than a name may have, and without a space at which to cut it.
    const QByteArray artist(51, 'a');
    QVERIFY(writeFile(c.dir() + "/f.csv", "Title,Artist,Record label,Producer\nA," + artist +
                                              ",Label,Someone\n"));
    app::CatalogDb->close();
    // With --strict the overlong name is an error that names the list and the item. Without it,
    // the second run shortens the name and reports it. The first run is refused, so the second
    // still finds all three names new.
    Run r = importer({"--media-type", "CDs", "--kind", "Music", "--strict", "f.csv"}, c.dir());
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.startsWith("f.csv:2: Artist: the name has 51 characters; a name in the list "
                              "Artist takes at most 50 (in \"A\")"),
             qPrintable(r.err));
    r = importer({"--media-type", "CDs", "--kind", "Music", "f.csv"}, c.dir());
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // The two leading spaces and the line break pin down the complete line, count included.
    for (const char* line : {"  Artist: 1 new\n", "  Record Label: 1 new\n", "  Producer: 1 new\n",
                             "1 value shortened"})
        QVERIFY2(r.out.contains(QLatin1String(line)), qPrintable(r.out));
    // These are names of database tables, which must not appear anywhere in the user's output.
    for (const char* table : {"Group", "ReleaseCompany", "Publisher"})
        QVERIFY2(!r.out.contains(QLatin1String(table)), qPrintable(r.out));
}

// Videos and albums as Tellico writes them (its DTD, version 11): lists of values as one child
// per value, the year of a video as a list, images beside the entries, an album's tracks as
// columns.
void LayoutsTest::tellicoForms()
{
    TestCatalog c;
    // 3000 bytes become 4000 characters of base64, a long run of text that the reader has to pass
    // over without taking it for an entry.
    const QByteArray image = QByteArray(3000, 'Q').toBase64();
    // The first entry gives its year in a list and the second as a plain element, and both must be
    // read. The cover, the cast and the image have no place in the result: the exact comparison
    // below would fail if any of them reached the memo.
    const QByteArray videos =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE tellico PUBLIC '-//Robby "
        "Stephenson/DTD Tellico V11.0//EN' 'http://periapsis.org/tellico/dtd/v11/tellico.dtd'>\n"
        "<tellico xmlns=\"http://periapsis.org/tellico/\" syntaxVersion=\"11\">\n"
        " <collection title=\"My Videos\" type=\"3\">\n"
        "  <fields><field name=\"_default\"/></fields>\n"
        "  <entry id=\"1\">\n   <title>Cléo de 5 à 7</title>\n"
        "   <directors><director>Agnès Varda</director></directors>\n"
        "   <years><year>1962</year></years>\n"
        "   <genres><genre>Drama</genre><genre>Comedy</genre></genres>\n"
        "   <cover>cleo.png</cover>\n   <running-time>90</running-time>\n"
        "   <cast><cast><column>Corinne Marchand</column><column>Cléo</column></cast></cast>\n"
        "  </entry>\n"
        "  <entry id=\"2\">\n   <title>Playtime</title>\n   <year>1967</year>\n"
        "   <directors><director>Jacques Tati</director></directors>\n  </entry>\n"
        "  <images>\n   <image format=\"PNG\" id=\"cleo.png\" width=\"10\" height=\"10\">" +
        image + "</image>\n  </images>\n </collection>\n</tellico>\n";
    QVERIFY(writeTellicoZip(c.dir() + "/videos.tc", videos));
    app::CatalogDb->close();
    // No kind is given: the collection's type 3 has to lead to Movie, which the "Movie: 2 items
    // imported" below confirms.
    const Run r = importer({"--media-type", "DVDs", "videos.tc"}, c.dir());
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY2(r.out.contains("Movie: 2 items imported"), qPrintable(r.out));
    app::OpenCatalog();
    QCOMPARE(c.scalar("SELECT group_concat(m.Name || '|' || m.ReleaseDate || '|' || d.Director "
                      "|| '|' || ifnull(k.Category, '') || '|' || ifnull(m.Memo, ''), ';') FROM "
                      "(SELECT * FROM Movie ORDER BY MovieID) m JOIN Director d USING "
                      "(DirectorID) LEFT JOIN Category k USING (CategoryID)")
                 .toString(),
             QString("Cléo de 5 à 7|1962|Agnès Varda|Drama|Category (others): Comedy;"
                     "Playtime|1967|Jacques Tati||"));

    // an album of two discs, each with its list of tracks, and two artists
    const QByteArray music =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tellico syntaxVersion=\"11\">\n"
        " <collection title=\"My Music\" type=\"4\">\n  <entry id=\"3\">\n"
        "   <title>The Köln Concert &amp; More</title>\n"
        "   <artists><artist>Keith Jarrett</artist><artist>Jan Garbarek</artist></artists>\n"
        "   <year>1975</year>\n"
        "   <tracks><track><column>Part I</column><column>KJ</column><column>26:01</column>"
        "</track><track><column>Part IIa</column><column>KJ</column><column>14:54</column>"
        "</track></tracks>\n"
        "   <tracks><track><column>Encore</column><column>KJ</column><column>6:58</column>"
        "</track></tracks>\n  </entry>\n </collection>\n</tellico>\n";
    QVERIFY(writeTellicoZip(c.dir() + "/music.tc", music));
    // The catalogue was opened again for the query on the videos, so it is closed once more before
    // the second import.
    app::CatalogDb->close();
    const Run m = importer({"--media-type", "LPs", "music.tc"}, c.dir());
    QVERIFY2(m.code == 0, qPrintable(m.err));
    app::OpenCatalog();
    // The playing time is the sum of the tracks: 26:01 + 14:54 + 6:58 = 47:53, stored as "
    // 0:47:53" with a leading space. The short time 6:58 is filled up to 06:58. The tracks are
    // sorted by TrackNumber, so a numbering that began again on the second disc would upset the
    // expected order.
    QCOMPARE(c.scalar("SELECT m.Tracks || '|' || m.PlayingTime || '|' || g.GroupName || '|' || "
                      "m.Memo || '|' || (SELECT group_concat(TrackName || '=' || Time, ',') FROM "
                      "(SELECT * FROM MusicTracks t WHERE t.MusicID = m.MusicID ORDER BY "
                      "TrackNumber)) FROM Music m JOIN [Group] g USING (GroupID)")
                 .toString(),
             QString("3| 0:47:53|Keith Jarrett|Artist (others): Jan Garbarek|"
                     "Part I=26:01,Part IIa=14:54,Encore=06:58"));
}

void LayoutsTest::tellicoRefusals_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("expected");
    const QByteArray head = "<?xml version=\"1.0\"?>\n<tellico syntaxVersion=\"11\">\n";
    QTest::addRow("bibliography")
        << head + "<collection type=\"5\"><entry id=\"1\"/></collection></tellico>\n"
        << "t.xml:3: collection: the file holds a Tellico collection of bibliography (type 5), "
           "which has no kind of item here; only books, videos and music can be imported";
    QTest::addRow("coins")
        << head + "<collection type=\"8\"/></tellico>\n"
        << "t.xml:3: collection: the file holds a Tellico collection of coins (type 8)";
    QTest::addRow("broken entry")
        << head + "<collection type=\"2\">\n<entry id=\"7\"><title>Dune</title>\n<pages>4</page>"
                  "</entry></collection></tellico>\n"
        << "t.xml:5: XML: Opening and ending tag mismatch. (in the entry 7, \"Dune\")";
}

void LayoutsTest::tellicoRefusals()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, expected);
    TestCatalog c;
    QVERIFY(writeFile(c.dir() + "/t.xml", xml));
    app::CatalogDb->close();
    // The whole file is hashed, so a media type "New" left behind by the refused import would show
    // as a difference.
    const QByteArray before = fileHash(c.path());
    const Run r = importer({"--media-type", "New", "t.xml"}, c.dir());
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.startsWith(expected), qPrintable(r.err));
    // The message must not suggest --kind, since naming a kind would not make these files
    // readable.
    QVERIFY(!r.err.contains("--kind"));
    QCOMPARE(fileHash(c.path()), before);
}

// This main function sets up a QCoreApplication, so the tests run without a display. The moc file
// is included after it because a class with Q_OBJECT that is defined in a source file needs its
// generated code in the same file.
QTEST_GUILESS_MAIN(LayoutsTest)
#include "tst_layouts.moc"
