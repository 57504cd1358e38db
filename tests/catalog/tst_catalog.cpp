/*
 * Tests the catalogue engine against real SQLite files with Qt Test. Slots that need a catalogue
 * build their own TestCatalog, so rows never leak from one test into another; they then work
 * through app::CatalogDb, or open the file with Database::open where the opening itself is under
 * test. Refusals are caught as EngineError by the two helpers below and compared by number, text,
 * table, index and field. The refusals() table feeds one data-driven test and also a check that
 * the schema's rules are all covered. Several tests run the sqlite3 shell as another program and
 * so need it on the search path.
 */
#include "TestCatalog.h"
#include "catalog/Database.h"
#include "catalog/DatabaseHandle.h"
#include "catalog/Phrases.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <optional>

using catalog::Database;
using catalog::EngineError;
using catalog::RecordsetType;

namespace {

// An unreadable file and an empty one both give an empty array, so this compares contents and does
// not tell whether a file exists.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Turns a refusal into a number that QCOMPARE can check; 0 means that nothing was thrown. The text
// is written only on a refusal, so after a success the caller's string is as it was. Exceptions of
// other types pass through and fail the test.
int errorOf(const std::function<void()>& fn, QString* text = nullptr)
{
    try {
        fn();
    } catch (const EngineError& e) {
        if (text)
            *text = e.text();
        return e.number();
    }
    return 0;
}


// The error a piece of code throws, or none.
std::optional<EngineError> errorFrom(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const EngineError& e) {
        // A copy leaves the handler, so the caller can still ask for table, index and field after
        // the exception itself is gone.
        return e;
    }
    return std::nullopt;
}

// A row that breaks one rule, and what the user reads about it.
struct Refusal {
    const char* name;
    // Both rows go into this one table.
    QString table;
    QVariantMap first; // stored before; empty: nothing
    // The row that must be refused, leaving the table's row count unchanged.
    QVariantMap second;
    QString index;     // the index broken, or empty for a value check
    QString field;     // the field checked, for a value check
    // Compared in full, so a change of wording in the engine's phrases has to be made here too.
    QString text;
};

// Every unique index a write can break and every kind of value check, once at least. Before
// each row the catalogue holds the media type "Paperbacks" (1) and the album "Kind of Blue" (1).
const std::vector<Refusal>& refusals()
{
    // Built at the first call and kept until the program ends, so the tests may hold references
    // into it. The second spelling differs from the first in case, while the expected text quotes
    // the stored one: "FRANK HERBERT" is refused with "Frank Herbert". The media type and album
    // rows have an empty first row because the test itself stores their rivals. Lengths and
    // numbers lie just or well past a limit: 51 characters for 50, 256 for 255, 40000 for 32767.
    static const std::vector<Refusal> rows = {
        {"author", "Author", {{"Author", "Frank Herbert"}}, {{"Author", "FRANK HERBERT"}},
         "Author", {}, "There is already an author \"Frank Herbert\"."},
        {"category", "Category", {{"Category", "Jazz"}, {"TypeID", 3}},
         {{"Category", "jazz"}, {"TypeID", 3}}, "Category", {},
         "There is already a Music category \"Jazz\"."},
        {"director", "Director", {{"Director", "Ridley Scott"}}, {{"Director", "ridley scott"}},
         "Director", {}, "There is already a director \"Ridley Scott\"."},
        {"format", "Format", {{"Format", "DVD"}}, {{"Format", "dvd"}}, "Format", {},
         "There is already a format \"DVD\"."},
        {"group", "Group", {{"GroupName", "Yes"}}, {{"GroupName", "YES"}}, "Group", {},
         "There is already a group \"Yes\"."},
        {"media type", "MediaType", {}, {{"MediaType", "paperbacks"}, {"TypeID", 3}},
         "MediaType", {}, "There is already a media type \"Paperbacks\"."},
        {"track", "MusicTracks", {{"MusicID", 1}, {"TrackNumber", 3}},
         {{"MusicID", 1}, {"TrackNumber", 3}}, "Primary", {},
         "There is already a track 3 on \"Kind of Blue\"."},
        {"publisher", "Publisher", {{"PublisherName", "Ace"}, {"TypeID", 1}},
         {{"PublisherName", "ACE"}, {"TypeID", 1}}, "Publisher", {},
         "There is already a Book publisher \"Ace\"."},
        {"release company", "ReleaseCompany", {{"CompanyName", "Warner"}, {"TypeID", 2}},
         {{"CompanyName", "warner"}, {"TypeID", 2}}, "ReleaseCompany", {},
         "There is already a Movie release company \"Warner\"."},
        {"book", "Book", {{"MediaID", 1}, {"Name", "Dune"}}, {{"MediaID", 1}, {"Name", "DUNE"}},
         "Primary", {}, "There is already a book named \"Dune\" in \"Paperbacks\"."},
        {"movie", "Movie", {{"MediaID", 1}, {"Name", "Alien"}}, {{"MediaID", 1}, {"Name", "alien"}},
         "Primary", {}, "There is already a movie named \"Alien\" in \"Paperbacks\"."},
        {"album", "Music", {}, {{"MediaID", 1}, {"Name", "kind of blue"}}, "Primary", {},
         "There is already an album named \"Kind of Blue\" in \"Paperbacks\"."},
        {"too long", "Author", {}, {{"Author", QString(51, 'x')}}, {}, "Author",
         "The name may be at most 50 characters."},
        {"memo too long", "Book", {}, {{"MediaID", 1}, {"Name", "A"}, {"Memo", QString(256, 'm')}},
         {}, "Memo", "The memo may be at most 255 characters."},
        {"out of range", "Book", {}, {{"MediaID", 1}, {"Name", "A"}, {"CopyrightDate", 40000}},
         {}, "CopyrightDate", "The copyright year must be a whole number from -32768 to 32767."},
        {"missing", "Book", {}, {{"MediaID", 1}}, {}, "Name", "The name must be filled in."},
        {"not a number", "Book", {}, {{"MediaID", 1}, {"Name", "A"}, {"Length", "abc"}}, {},
         "Length", "The length must be a whole number."},
        {"not an amount", "Book", {}, {{"MediaID", 1}, {"Name", "A"}, {"PurchasePrice", "abc"}},
         {}, "PurchasePrice", "The purchase price must be an amount of money."},
        {"not a date", "Book", {}, {{"MediaID", 1}, {"Name", "A"}, {"PurchaseDate", "2024-02-30"}},
         {}, "PurchaseDate", "The purchase date must be a date."},
        {"not yes or no", "Book", {}, {{"MediaID", 1}, {"Name", "A"}, {"HardCover", "maybe"}}, {},
         "HardCover", "The hard cover must be Yes or No."},
    };
    return rows;
}

} // namespace

class TestCatalogEngine : public QObject {
    Q_OBJECT
private slots:
    void newFileHasSchema();
    void newFileRows();
    void uniqueNames_data();
    void uniqueNames();
    void valueChecks_data();
    void valueChecks();
    void refusalsInUsersWords_data();
    void refusalsInUsersWords();
    void everyRuleHasAPhrase();
    void walkAndSeek();
    void walkWhileChanging();
    void walkEditingRowByRow();
    void statementsReused();
    void dynasetFindFirst();
    void queryDynasetRows();
    void listEntriesReadAsTyped();
    void queryDynasetFindFirstIsOneQuery();
    void findFirstCriteria_data();
    void findFirstCriteria();
    void currencyRoundTrip_data();
    void currencyRoundTrip();
    void badFiles_data();
    void badFiles();
    void createNeverOverwrites();
    void formatVersion_data();
    void formatVersion();
    void openingKeepsOtherConnectionsLocks();
    void foreignStorageClasses();
    void stockShellLoadsCollation();
    void transactionEnds_data();
    void transactionEnds();
};

void TestCatalogEngine::newFileHasSchema()
{
    TestCatalog cat;
    QStringList tables;
    // Rowid order in sqlite_master is the order of creation here, so the comparison also fixes the
    // order in which tables are made. The name filter leaves out the tables SQLite keeps for
    // itself.
    auto q = app::CatalogDb->query("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                   "name NOT LIKE 'sqlite_%' ORDER BY rowid");
    while (q.next())
        tables << q.value(0).toString();
    QStringList expected;
    for (const auto& t : catalog::catalogSchema())
        expected << t.name;
    QCOMPARE(tables, expected);
    // A number written by hand: the comparison above takes both sides from the schema, so it would
    // follow a table added or dropped there without complaint.
    QCOMPARE(tables.size(), 13);

    for (const auto& t : catalog::catalogSchema()) {
        // Sorting by cid gives the columns in the order they stand in the table, which must be the
        // declared one.
        auto cols = app::CatalogDb->query(QString("SELECT name FROM pragma_table_info('%1') ORDER BY cid").arg(t.name));
        QStringList names;
        while (cols.next())
            names << cols.value(0).toString();
        QStringList declared;
        for (const auto& f : t.fields)
            declared << f.name;
        QCOMPARE(names, declared);
        for (const auto& idx : t.indexes) {
            // An index that the rowid itself serves has no separate SQLite index whose fields
            // could be listed.
            if (catalog::isRowidIndex(t, idx))
                continue;
            // The order of fields matters as much as their names: seeks on the first field alone,
            // as in walkAndSeek, depend on it.
            auto iq = app::CatalogDb->query(
                QString("SELECT name FROM pragma_index_info('%1') ORDER BY seqno")
                    .arg(catalog::sqliteIndexName(t, idx)));
            QStringList fields;
            while (iq.next())
                fields << iq.value(0).toString();
            QCOMPARE(fields, idx.fields);
        }
    }
    // a few of the declared sizes
    QCOMPARE(catalog::findTable("Category")->field("Category")->size, 25);
    QCOMPARE(catalog::findTable("Format")->field("Format")->size, 15);
    QCOMPARE(catalog::findTable("Music")->field("PlayingTime")->size, 8);
}

// A new file holds the three kinds and nothing else. Other tests count rows from zero and use
// TypeID 1, 2 and 3 for Book, Movie and Music.
void TestCatalogEngine::newFileRows()
{
    TestCatalog cat;
    auto rs = app::CatalogDb->openRecordset("TableType");
    QStringList kinds;
    while (!rs.eof()) {
        kinds << rs.field("TypeName").toString();
        rs.moveNext();
    }
    QCOMPARE(kinds, QStringList({"Book", "Movie", "Music"}));
    for (const auto& t : catalog::catalogSchema())
        if (t.name != "TableType")
            QCOMPARE(cat.count(t.name), 0);
}

// Each row is a pair for one table and whether the second may stand beside the first. Pairs that
// must be refused differ at most in case; pairs that may both stand differ in an accent or in
// another field of the index.
void TestCatalogEngine::uniqueNames_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QVariantMap>("first");
    QTest::addColumn<QVariantMap>("second");
    QTest::addColumn<bool>("secondStored");
    QTest::newRow("author case") << "Author" << QVariantMap{{"Author", "Tolkien"}}
                                 << QVariantMap{{"Author", "TOLKIEN"}} << false;
    // Case is ignored for accented letters too, which SQLite's built-in NOCASE does not do, as it
    // folds only A to Z.
    QTest::newRow("author accents case") << "Author" << QVariantMap{{"Author", "Émile Zola"}}
                                         << QVariantMap{{"Author", "émile zola"}} << false;
    // Only case is folded; a letter with an accent remains a different letter, so both names are
    // stored.
    QTest::newRow("accent differs") << "Author" << QVariantMap{{"Author", "Emile"}}
                                    << QVariantMap{{"Author", "Émile"}} << true;
    // The kind is part of the index: "Jazz" may exist once for TypeID 1 and once for TypeID 3.
    QTest::newRow("category per kind") << "Category"
                                       << QVariantMap{{"Category", "Jazz"}, {"TypeID", 1}}
                                       << QVariantMap{{"Category", "Jazz"}, {"TypeID", 3}} << true;
    QTest::newRow("category same kind") << "Category"
                                        << QVariantMap{{"Category", "Jazz"}, {"TypeID", 1}}
                                        << QVariantMap{{"Category", "jazz"}, {"TypeID", 1}} << false;
    QTest::newRow("book two media types") << "Book" << QVariantMap{{"MediaID", 1}, {"Name", "Dune"}}
                                          << QVariantMap{{"MediaID", 2}, {"Name", "Dune"}} << true;
    QTest::newRow("book same media type") << "Book" << QVariantMap{{"MediaID", 1}, {"Name", "Dune"}}
                                          << QVariantMap{{"MediaID", 1}, {"Name", "DUNE"}} << false;
    // Unlike categories, media type names are unique over all kinds: "CDs" under TypeID 3 blocks
    // "cds" under TypeID 1.
    QTest::newRow("media type across kinds") << "MediaType"
                                             << QVariantMap{{"MediaType", "CDs"}, {"TypeID", 3}}
                                             << QVariantMap{{"MediaType", "cds"}, {"TypeID", 1}} << false;
    QTest::newRow("track number per album") << "MusicTracks"
                                            << QVariantMap{{"MusicID", 1}, {"TrackNumber", 1}}
                                            << QVariantMap{{"MusicID", 1}, {"TrackNumber", 1}} << false;
}

// Stores the first row, tries the second, and checks both the outcome and what the table holds
// afterwards.
void TestCatalogEngine::uniqueNames()
{
    QFETCH(QString, table);
    QFETCH(QVariantMap, first);
    QFETCH(QVariantMap, second);
    QFETCH(bool, secondStored);
    TestCatalog cat;
    cat.insert(table, first);
    QString text;
    const int err = errorOf([&] { cat.insert(table, second); }, &text);
    QCOMPARE(err == 0, secondStored);
    // After a refusal the count must be 1: the first row is still there and nothing of the second
    // was kept.
    QCOMPARE(cat.count(table), secondStored ? 2 : 1);
    if (!secondStored) {
        QCOMPARE(err, int(catalog::ErrDuplicate));
        // The refused insert changed nothing, so the same attempt fails again; this time the whole
        // error object is kept for its details.
        const auto e = errorFrom([&] { cat.insert(table, second); });
        QVERIFY(e);
        QCOMPARE(e->table(), table);
        // The index named in the error must be one that the table declares, since the phrase for
        // the user is chosen by index.
        QVERIFY(catalog::findTable(table)->index(e->index()));
        QVERIFY2(text.startsWith("There is already "), qPrintable(text));
    }
}

// An error of 0 means the row must be stored; otherwise "mentions" is the field the refusal has to
// name. Limits are tested from both sides where it matters, such as 50 and 51 characters.
void TestCatalogEngine::valueChecks_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("mentions");
    QTest::newRow("50 chars fit") << "Author" << QVariantMap{{"Author", QString(50, 'x')}} << 0 << "";
    QTest::newRow("51 chars") << "Author" << QVariantMap{{"Author", QString(51, 'x')}}
                              << int(catalog::ErrValueTooLong) << "Author";
    // The letter 0xC6 takes two bytes in UTF-8, so this name is 100 bytes long and still fits: the
    // limit counts characters.
    QTest::newRow("50 accented") << "Author" << QVariantMap{{"Author", QString(50, QChar(0xC6))}} << 0 << "";
    QTest::newRow("category 26") << "Category" << QVariantMap{{"Category", QString(26, 'c')}, {"TypeID", 1}}
                                 << int(catalog::ErrValueTooLong) << "Category";
    QTest::newRow("int16 too big") << "Book" << QVariantMap{{"MediaID", 1}, {"Name", "A"}, {"CopyrightDate", 40000}}
                                   << int(catalog::ErrValueOutOfRange) << "CopyrightDate";
    // 32767 is the largest 16-bit signed value and must be accepted, while 40000 in the row above
    // is refused.
    QTest::newRow("int16 edge") << "Book" << QVariantMap{{"MediaID", 1}, {"Name", "A"}, {"CopyrightDate", 32767}} << 0 << "";
    // Name belongs to the primary index of Book, so leaving it out is refused as a null key.
    QTest::newRow("null key") << "Book" << QVariantMap{{"MediaID", 1}} << int(catalog::ErrNullKey) << "Name";
    QTest::newRow("text in number") << "Book" << QVariantMap{{"MediaID", 1}, {"Name", "A"}, {"Length", "abc"}}
                                    << int(catalog::ErrWrongType) << "Length";
    // The text has the shape of a date, but February has no 30th day; checking the pattern alone
    // would let it through.
    QTest::newRow("bad date") << "Book" << QVariantMap{{"MediaID", 1}, {"Name", "A"}, {"PurchaseDate", "2024-02-30"}}
                              << int(catalog::ErrWrongType) << "PurchaseDate";
    // Quotes and SQL inside a value are plain data. The test reads the name back unchanged and
    // then counts Book, which would fail if the DROP had run.
    QTest::newRow("quotes stored") << "Author" << QVariantMap{{"Author", "O'Brien \"x\"; DROP TABLE Book;--"}} << 0 << "";
}

void TestCatalogEngine::valueChecks()
{
    QFETCH(QString, table);
    QFETCH(QVariantMap, fields);
    QFETCH(int, error);
    QFETCH(QString, mentions);
    TestCatalog cat;
    QString text;
    QCOMPARE(errorOf([&] { cat.insert(table, fields); }, &text), error);
    // A refused row leaves the table empty; nothing is stored in part.
    QCOMPARE(cat.count(table), error ? 0 : 1);
    // A refusal is provoked again for its details and must read the same the second time. For a
    // stored row, the string fields are read back by plain SQL, past the recordset code, and
    // compared with what went in.
    if (error) {
        const auto e = errorFrom([&] { cat.insert(table, fields); });
        QVERIFY(e);
        QCOMPARE(e->table(), table);
        QCOMPARE(e->field(), mentions);
        QCOMPARE(e->text(), text);
    }
    else
        for (auto it = fields.begin(); it != fields.end(); ++it)
            if (it.value().typeId() == QMetaType::QString)
                QCOMPARE(cat.scalar(QString("SELECT \"%1\" FROM \"%2\"").arg(it.key(), table)).toString(),
                         it.value().toString());
    // Checked for every data row: Book holds one row only when the row under test was an accepted
    // book.
    QCOMPARE(cat.count("Book"), table == "Book" && !error ? 1 : 0);
}

void TestCatalogEngine::refusalsInUsersWords_data()
{
    // Only the index travels through the test data, so Refusal needs no registration as a Qt
    // metatype.
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(refusals().size()); ++i)
        QTest::newRow(refusals()[i].name) << i;
}

// Checks each refusal as the user meets it: the exact text, where it points, and that nothing was
// stored.
void TestCatalogEngine::refusalsInUsersWords()
{
    QFETCH(int, row);
    const Refusal& r = refusals()[row];
    TestCatalog cat;
    // The identifiers must come out as 1, because the rows in refusals() refer to MediaID 1 and
    // MusicID 1 and their texts name "Paperbacks" and "Kind of Blue".
    QCOMPARE(cat.addMediaType("Paperbacks", app::BookTypeId), 1);
    QCOMPARE(cat.insert("Music", {{"MediaID", 1}, {"Name", "Kind of Blue"}}), 1);
    if (!r.first.isEmpty())
        cat.insert(r.table, r.first);
    // Counted after the preparation, since MediaType and Music already hold a row even when the
    // refusal has no first row.
    const int before = cat.count(r.table);
    const auto e = errorFrom([&] { cat.insert(r.table, r.second); });
    QVERIFY(e);
    QCOMPARE(e->text(), r.text);
    // Only rows that break an index fix the number here; they must all report ErrDuplicate.
    QCOMPARE(e->number(), int(r.index.isEmpty() ? e->number() : catalog::ErrDuplicate));
    QCOMPARE(e->table(), r.table);
    // Index and field exclude each other: a broken index leaves the field empty, and a failed
    // value check leaves the index empty.
    QCOMPARE(e->index(), r.index);
    QCOMPARE(e->field(), r.field);
    QCOMPARE(cat.count(r.table), before);
}

// Keeps schema, phrases and test rows in step. Adding a unique index to the schema makes this fail
// until it has both a phrase and a row in refusals().
void TestCatalogEngine::everyRuleHasAPhrase()
{
    // each unique index that a write can break has its phrase, and a row above that breaks it
    QSet<QString> tested;
    for (const Refusal& r : refusals())
        if (!r.index.isEmpty())
            tested << r.table + "." + r.index;
    for (const auto& t : catalog::catalogSchema())
        for (const auto& idx : t.indexes) {
            // A plain index cannot refuse a write, and the rowid indexes are left out, so neither
            // needs a phrase.
            if (!idx.unique || catalog::isRowidIndex(t, idx))
                continue;
            const catalog::IndexPhrase* phrase = catalog::duplicatePhrase(t, idx);
            QVERIFY2(phrase, qPrintable(t.name + "." + idx.name));
            QVERIFY2(tested.contains(t.name + "." + idx.name), qPrintable(t.name + "." + idx.name));
            // its placeholders name fields of the table
            static const QRegularExpression placeholder(R"(\{([^{}]+)\})");
            for (auto it = placeholder.globalMatch(phrase->text); it.hasNext();)
                QVERIFY2(t.field(it.next().captured(1)), qPrintable(phrase->text));
        }
    // The loop shows that no index lacks a phrase; equal counts show the reverse, that no phrase
    // is left without an index tested above.
    QCOMPARE(tested.size(), int(catalog::indexPhrases().size()));
    // each kind of value check is met by a row above
    using catalog::ValueCheck;
    // This list is written by hand, so a new kind of ValueCheck has to be added here to be
    // covered.
    for (ValueCheck c : {ValueCheck::TooLong, ValueCheck::OutOfRange, ValueCheck::Missing,
                         ValueCheck::NotANumber, ValueCheck::NotAnAmount, ValueCheck::NotADate,
                         ValueCheck::NotYesNo}) {
        const QString phrase = catalog::checkPhrase(c);
        // Takes the fixed words after the first placeholder, up to the next one if there is one. A
        // phrase shaped like "The {x} may be at most {y} characters." gives "may be at most ",
        // which can be found in the finished texts, where the placeholders are already filled.
        const QString tail = phrase.mid(phrase.indexOf("} ") + 2).section('{', 0, 0);
        const bool met = std::any_of(refusals().begin(), refusals().end(), [&](const Refusal& r) {
            return r.index.isEmpty() && r.text.contains(tail);
        });
        QVERIFY2(met, qPrintable(phrase));
    }
}

// The names are inserted out of order and between other media types, so only a walk along the
// index can give the expected list.
void TestCatalogEngine::walkAndSeek()
{
    TestCatalog cat;
    for (const char* n : {"Zeta", "alpha", "Beta"})
        cat.insert("Book", {{"MediaID", 2}, {"Name", n}});
    cat.insert("Book", {{"MediaID", 1}, {"Name", "Other"}});
    cat.insert("Book", {{"MediaID", 3}, {"Name", "Later"}});
    auto rs = app::CatalogDb->openRecordset("Book");
    rs.setIndex("Primary");
    // One value for an index of two fields compares only the first, so the seek lands on the first
    // row with MediaID 2, whatever its name.
    rs.seek(">=", 2);
    QVERIFY(!rs.noMatch());
    QStringList names;
    // The seek sets only the starting point. Without the test of MediaID the walk would run on
    // into "Later" under MediaID 3.
    while (!rs.eof() && rs.field("MediaID").toInt() == 2) {
        names << rs.field("Name").toString();
        rs.moveNext();
    }
    // The index ignores case; in plain byte order "alpha" would come last, after "Zeta".
    QCOMPARE(names, QStringList({"alpha", "Beta", "Zeta"}));
    // The largest MediaID is 3, so no row is at or after 4.
    rs.seek(">=", 4);
    QVERIFY(rs.noMatch());
    rs.setIndex("BookID");
    // "Other" was the fourth book inserted. With another index set, the same recordset now seeks
    // by BookID.
    rs.seek("=", 4);
    QCOMPARE(rs.field("Name").toString(), QString("Other"));
    rs.seek("=", 99);
    QVERIFY(rs.noMatch());
    // An unknown index or table is refused at the call that names it, each with its own number.
    QCOMPARE(errorOf([&] { rs.setIndex("Nope"); }), int(catalog::ErrNoSuchIndex));
    QCOMPARE(errorOf([&] { app::CatalogDb->openRecordset("Nope"); }), int(catalog::ErrNoSuchTable));
}

// A walk must survive changes made through its own recordset: rows removed under it and rows added
// ahead of it.
void TestCatalogEngine::walkWhileChanging()
{
    TestCatalog cat;
    // Even i go to album 1 and odd i to album 2, so each gets 100 tracks, inserted in turns.
    for (int i = 1; i <= 200; ++i)
        cat.insert("MusicTracks", {{"MusicID", 1 + i % 2}, {"TrackNumber", i}});
    // delete every row of album 1 during a walk, adding rows at the end of album 2
    auto rs = app::CatalogDb->openRecordset("MusicTracks");
    rs.setIndex("Primary");
    rs.seek(">=", 1);
    int visited = 0;
    while (!rs.eof() && rs.field("MusicID").toInt() == 1) {
        ++visited;
        // The removed row is still the place from which moveNext goes on. If it had already
        // stepped ahead, every second row would be skipped and visited would not reach 100.
        rs.remove();
        rs.moveNext();
    }
    QCOMPARE(visited, 100);
    QCOMPARE(cat.count("MusicTracks"), 100);
    rs.setIndex("Primary");
    rs.seek(">=", 2);
    int seen = 0;
    while (!rs.eof()) {
        // The row is added once, while the walk stands on the first track of album 2. Track 1000
        // sorts after 199, so it lies ahead, and adding it must not move the walk off its row.
        if (seen == 0) {
            rs.addNew();
            rs.setField("MusicID", 2);
            rs.setField("TrackNumber", 1000);
            rs.update();
        }
        ++seen;
        rs.moveNext();
    }
    QCOMPARE(seen, 101); // the row added ahead of the walk is visited once
}

// Runs of the statements that read MusicTracks rows, so far on this connection.
static int trackReads()
{
    sqlite3* db = app::CatalogDb->handle().db();
    int runs = 0;
    // Goes through the statements now prepared on the connection. One that has been finalized is
    // gone from this list, and its runs with it.
    for (sqlite3_stmt* st = sqlite3_next_stmt(db, nullptr); st; st = sqlite3_next_stmt(db, st))
        if (QByteArray(sqlite3_sql(st)).startsWith("SELECT")
            && QByteArray(sqlite3_sql(st)).contains("FROM \"MusicTracks\""))
            runs += sqlite3_stmt_status(st, SQLITE_STMTSTATUS_RUN, 0);
    return runs;
}

// Covers the rows a walk has read ahead: its own edits must not cause them to be read again, but a
// write from another recordset, or a move of the current row, must take effect.
void TestCatalogEngine::walkEditingRowByRow()
{
    TestCatalog cat;
    {
        // Groups the inserts into one commit. The commit call is needed, as leaving the scope
        // without it would take all the rows back.
        catalog::Transaction t(*app::CatalogDb);
        for (int i = 1; i <= 300; ++i)
            cat.insert("MusicTracks", {{"MusicID", 1}, {"TrackNumber", i}, {"Time", "3:0"}});
        // Album 2 lies behind album 1 in the index and gives the last part of this test a row to
        // arrive at.
        for (int i = 1; i <= 3; ++i)
            cat.insert("MusicTracks", {{"MusicID", 2}, {"TrackNumber", i}, {"Time", "3:0"}});
        t.commit();
    }

    // each row rewritten as the walk reaches it: the rows ahead are not read again
    auto rs = app::CatalogDb->openRecordset("MusicTracks");
    rs.setIndex("Primary");
    // Taken before the seek, so the difference includes every read of the walk.
    const int readsBefore = trackReads();
    rs.seek(">=", 1);
    int visited = 0;
    for (; !rs.eof() && rs.field("MusicID").toInt() == 1; rs.moveNext()) {
        // The macro uses its argument once, so visited goes up by one per row and doubles as the
        // expected track number, 1 to 300.
        QCOMPARE(rs.field("TrackNumber").toInt(), ++visited);
        rs.edit();
        rs.setField("Time", "03:00");
        rs.update();
        // The row stays current after update and shows the new value without a move.
        QCOMPARE(rs.field("Time").toString(), QString("03:00"));
    }
    QCOMPARE(visited, 300);
    QCOMPARE(cat.scalar("SELECT count(*) FROM MusicTracks WHERE Time = '03:00'").toInt(), 300);
    const int reads = trackReads() - readsBefore;
    // A query for every row would give about 300 runs; fewer than 10 means that rows are fetched
    // in groups and kept through the edits.
    QVERIFY2(reads < 10, qPrintable(QString::number(reads)));

    // a write through another recordset in between: the walk reads what it wrote
    rs.seek(">=", 1);
    rs.moveNext(); // track 2, with the rows after it read ahead
    {
        auto other = app::CatalogDb->openRecordset("MusicTracks");
        other.setIndex("Primary");
        other.seek(">=", 1);
        // Four moves from track 1 lead to track 5.
        for (int i = 1; i < 5; ++i)
            other.moveNext();
        QCOMPARE(other.field("TrackNumber").toInt(), 5);
        other.edit();
        other.setField("Time", "05:55");
        other.update();
    }
    // The walk now writes too, after the other recordset did. Its own write must not hide that the
    // rows it holds ahead are out of date.
    rs.edit();
    rs.setField("Time", "02:22");
    rs.update();
    // Three moves from track 2 lead to track 5, the row changed by the other recordset.
    for (int i = 2; i < 5; ++i)
        rs.moveNext();
    QCOMPARE(rs.field("TrackNumber").toInt(), 5);
    QCOMPARE(rs.field("Time").toString(), QString("05:55"));

    // an edit that moves the current row in the index: the walk goes on from its new place
    rs.seek(">=", 1);
    rs.moveNext();
    rs.edit();
    rs.setField("TrackNumber", 5000); // track 2 becomes the album's last
    rs.update();
    // Starting from 5000, the next row is track 1 of album 2. Going on from the old place would
    // give track 3 of album 1.
    rs.moveNext();
    QCOMPARE(rs.field("MusicID").toInt(), 2);
    QCOMPARE(rs.field("TrackNumber").toInt(), 1);
}

// Checks that the number of prepared statements does not grow with the number of rows.
void TestCatalogEngine::statementsReused()
{
    TestCatalog cat;
    {
        catalog::Transaction t(*app::CatalogDb);
        for (int i = 1; i <= 300; ++i)
            cat.insert("MusicTracks", {{"MusicID", 1}, {"TrackNumber", i}, {"Time", "3:0"}});
        t.commit();
    }
    // the track list's OK: walk the album, then move to each row and rewrite its time
    auto rs = app::CatalogDb->openRecordset("MusicTracks");
    rs.setIndex("Primary");
    rs.seek(">=", 1);
    // All bookmarks are collected before the first write, so each must still lead to its row after
    // the others have been edited.
    std::vector<catalog::Bookmark> rows;
    for (; !rs.eof(); rs.moveNext())
        rows.push_back(rs.bookmark());
    QCOMPARE(rows.size(), size_t(300));
    {
        catalog::Transaction t(*app::CatalogDb);
        for (catalog::Bookmark b : rows) {
            rs.setBookmark(b);
            rs.edit();
            rs.setField("Time", "03:00");
            rs.update();
        }
        t.commit();
    }
    QCOMPARE(cat.scalar("SELECT count(*) FROM MusicTracks WHERE Time = '03:00'").toInt(), 300);
    // each text was prepared once and run again and again
    sqlite3* db = app::CatalogDb->handle().db();
    int statements = 0;
    int updateRuns = 0;
    for (sqlite3_stmt* st = sqlite3_next_stmt(db, nullptr); st; st = sqlite3_next_stmt(db, st)) {
        ++statements;
        // The count is assigned, not added up, so reaching 300 below means that a single prepared
        // statement made all the updates.
        if (QByteArray(sqlite3_sql(st)).startsWith("UPDATE \"MusicTracks\" SET \"Time\" = ?"))
            updateRuns = sqlite3_stmt_status(st, SQLITE_STMTSTATUS_RUN, 0);
    }
    QCOMPARE(updateRuns, 300);
    // The limit leaves room for the handful of different texts used here, but not for a statement
    // kept per row.
    QVERIFY2(statements < 15, qPrintable(QString::number(statements)));
}

// Follows one book through a dynaset: search, add, find again, cancel an edit, save an edit.
void TestCatalogEngine::dynasetFindFirst()
{
    TestCatalog cat;
    const int mt = cat.addMediaType("Paperbacks", app::BookTypeId);
    auto ds = app::CatalogDb->openRecordset("Book", RecordsetType::Dynaset);
    // A search in an empty dynaset ends with noMatch and does not throw.
    ds.findFirst("BookID = 12");
    QVERIFY(ds.noMatch());
    ds.addNew();
    ds.setField("MediaID", mt);
    ds.setField("Name", "Dune");
    // Currency counts in ten-thousandths, so 125000 is 12.50. The plain SQL read further down
    // finds the same whole number in the file.
    ds.setField("PurchasePrice", QVariant::fromValue(catalog::Currency{125000}));
    ds.setField("HardCover", true);
    ds.update();
    // Going to the bookmark of the row just added makes it current, so that its new BookID can be
    // read.
    ds.setBookmark(ds.lastModified());
    const int id = ds.field("BookID").toInt();
    QVERIFY(id > 0);
    ds.findFirst(QString("BookID = %1").arg(id));
    QVERIFY(!ds.noMatch());
    ds.edit();
    ds.setField("Name", "Dune Messiah");
    // Drops the pending name; the field then reads the stored "Dune" again.
    ds.cancelUpdate();
    QCOMPARE(ds.field("Name").toString(), QString("Dune"));
    ds.edit();
    ds.setField("Memo", "first");
    ds.update();
    QCOMPARE(cat.scalar("SELECT Memo FROM Book").toString(), QString("first"));
    QCOMPARE(cat.scalar("SELECT PurchasePrice FROM Book").toLongLong(), 125000LL);

    // The record source may also be a SELECT with bracketed names. Its descending order puts Music
    // first, and the search then has to move to Book.
    auto q = app::CatalogDb->openRecordset("SELECT * FROM [TableType] ORDER BY [TypeName] DESC",
                                           RecordsetType::Dynaset);
    QCOMPARE(q.field("TypeName").toString(), QString("Music"));
    q.findFirst("TypeName = 'Book'");
    QCOMPARE(q.field("TypeName").toString(), QString("Book"));
}

// Checks the order of a query's rows, the current record while they are listed, and when new rows
// become visible.
void TestCatalogEngine::queryDynasetRows()
{
    TestCatalog cat;
    for (const char* n : {"Zola", "émile", "Balzac"})
        cat.insert("Author", {{"Author", n}});
    auto ds = app::CatalogDb->openRecordset("SELECT * FROM [Author] ORDER BY [Author]",
                                            RecordsetType::Dynaset);
    auto names = [&ds] {
        QStringList out;
        // The values arrive in the order the fields were asked for: v[0] is the name and v[1] the
        // identifier.
        ds.forEachRow({"Author", "AuthorID"}, [&](const QVariant* v) {
            // QVERIFY returns from the function around it, which here is only the callback for one
            // row; the listing itself goes on.
            QVERIFY(v[1].toInt() > 0);
            out << v[0].toString();
        });
        return out;
    };
    // The accented name sorts between B and Z; by byte values it would come after "Zola".
    QCOMPARE(names(), QStringList({"Balzac", "émile", "Zola"}));
    // reading the rows for a list does not move the current record
    QCOMPARE(ds.field("Author").toString(), QString("Balzac"));
    ds.moveNext();
    // Listed again from the middle: the list still starts at the first row, and the current record
    // stays on the second.
    QCOMPARE(names(), QStringList({"Balzac", "émile", "Zola"}));
    QCOMPARE(ds.field("Author").toString(), QString("émile"));
    // the dynaset keeps its rows until it runs again
    cat.insert("Author", {{"Author", "Austen"}});
    QCOMPARE(names().size(), 3);
    // Running again takes in the new row and puts the current record back on the first one.
    ds.requery();
    QCOMPARE(names().front(), QString("Austen"));
    QCOMPARE(ds.field("Author").toString(), QString("Austen"));
    // a faulty record source fails when it is opened, not at its first use
    QCOMPARE(errorOf([&] {
                 app::CatalogDb->openRecordset("SELECT * FROM [Author] ORDER BY [Nope]",
                                               RecordsetType::Dynaset);
             }) != 0,
             true);
}

// Shows that findFirst lets SQLite do the search with one statement and does not step through the
// rows.
void TestCatalogEngine::queryDynasetFindFirstIsOneQuery()
{
    TestCatalog cat;
    // Padding to three digits makes the order of the names the order of the numbers, from "Writer
    // 000" to "Writer 299".
    for (int i = 0; i < 300; ++i)
        cat.insert("Author", {{"Author", QString("Writer %1").arg(i, 3, 10, QChar('0'))}});
    auto ds = app::CatalogDb->openRecordset("SELECT * FROM [Author] WHERE [AuthorID] > 10 "
                                            "ORDER BY [Author] DESC",
                                            RecordsetType::Dynaset);
    QCOMPARE(ds.field("Author").toString(), QString("Writer 299"));
    ds.addNew();
    ds.setField("Author", "Added");
    ds.update();

    int statements = 0;
    sqlite3* db = app::CatalogDb->handle().db();
    // SQLite calls this as each statement starts and hands back the address of the counter as the
    // second argument. The lambda captures nothing, since only then does it convert to the C
    // function pointer needed.
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT,
                     [](unsigned, void* n, void*, void*) {
                         ++*static_cast<int*>(n);
                         return 0;
                     },
                     &statements);
    // The connection outlives this function, the counter does not. The guard removes the trace
    // first, also when a failed QCOMPARE returns early.
    auto cleanup = qScopeGuard([db] { sqlite3_trace_v2(db, 0, nullptr, nullptr); });
    struct Case {
        QString criteria;
        bool found;
        QString name;
    };
    const Case cases[] = {
        {"Author = 'writer 150'", true, "Writer 150"}, // the column's collation holds
        {"Author >= 'Writer 100' And Author < 'Writer 200'", true, "Writer 199"}, // dynaset order
        {"AuthorID = 3", false, {}},        // in the table, not in the dynaset
        {"Author = 'Added'", true, "Added"}, // joined the dynaset at its end
        {"Author = 'Nobody'", false, {}},
    };
    for (const Case& c : cases) {
        // Gives each case the same starting row, so that a failed search can be seen to leave
        // "Writer 299" current. The counter is cleared afterwards, so that statements run by
        // moveFirst do not count.
        ds.moveFirst();
        statements = 0;
        ds.findFirst(c.criteria);
        QCOMPARE(statements, 1);
        QCOMPARE(ds.noMatch(), !c.found);
        QCOMPARE(ds.field("Author").toString(), c.found ? c.name : QString("Writer 299"));
    }
}

// The first rows must find the single author, "O'Brien"; the rest must be refused as bad criteria
// before they can do anything.
void TestCatalogEngine::findFirstCriteria_data()
{
    QTest::addColumn<QString>("criteria");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("found");
    // A doubled quote inside single quotes stands for one; inside double quotes, as in the next
    // row, a single quote needs no doubling.
    QTest::newRow("name") << "Author = 'O''Brien'" << 0 << "O'Brien";
    QTest::newRow("double quoted") << "Author = \"O'Brien\"" << 0 << "O'Brien";
    // Neither the field name nor the value has to match in case.
    QTest::newRow("case") << "author = 'o''brien'" << 0 << "O'Brien";
    QTest::newRow("and") << "AuthorID >= 1 And Author <> 'x'" << 0 << "O'Brien";
    QTest::newRow("injection") << "Author = '' OR 1=1 --'" << int(catalog::ErrBadCriteria) << "";
    QTest::newRow("unknown field") << "Nope = 1" << int(catalog::ErrBadCriteria) << "";
    QTest::newRow("unclosed") << "Author = 'abc" << int(catalog::ErrBadCriteria) << "";
    // Refused as a whole. The count at the end of the test shows that the DELETE did not run.
    QTest::newRow("statement") << "AuthorID = 1; DELETE FROM Author" << int(catalog::ErrBadCriteria) << "";
}

void TestCatalogEngine::findFirstCriteria()
{
    QFETCH(QString, criteria);
    QFETCH(int, error);
    QFETCH(QString, found);
    TestCatalog cat;
    cat.insert("Author", {{"Author", "O'Brien"}});
    auto ds = app::CatalogDb->openRecordset("Author", RecordsetType::Dynaset);
    QCOMPARE(errorOf([&] { ds.findFirst(criteria); }), error);
    // After a refusal only the number and the row count are checked, as there is no found record
    // to compare.
    if (!error)
        QCOMPARE(ds.field("Author").toString(), found);
    QCOMPARE(cat.count("Author"), 1);
}

// Units are ten-thousandths, so "12.50" is 125000. Units of -1 mark text that parse must refuse,
// which is why the amount -0.0001 cannot be a row here.
void TestCatalogEngine::currencyRoundTrip_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("units");
    QTest::addColumn<QString>("shown");
    // Trailing zeros are not shown: "12.50" comes back as "12.5".
    QTest::newRow("12.50") << "12.50" << qint64(125000) << "12.5";
    QTest::newRow("0.1") << "0.1" << qint64(1000) << "0.1";
    QTest::newRow("whole") << "7" << qint64(70000) << "7";
    QTest::newRow("neg") << "-3.0001" << qint64(-30001) << "-3.0001";
    QTest::newRow("big") << "99999999.99" << qint64(999999999900) << "99999999.99";
    // The largest 64-bit number, 9223372036854775807, with its last four digits as decimals. One
    // unit more, in the next row, must be refused and not wrap round to a negative amount.
    QTest::newRow("largest") << "922337203685477.5807" << qint64(INT64_MAX) << "922337203685477.5807";
    QTest::newRow("one past largest") << "922337203685477.5808" << qint64(-1) << "";
    // Five decimals do not fit into ten-thousandths; the text is refused, not rounded.
    QTest::newRow("too precise") << "1.00001" << qint64(-1) << "";
    QTest::newRow("letters") << "12a" << qint64(-1) << "";
}

void TestCatalogEngine::currencyRoundTrip()
{
    QFETCH(QString, typed);
    QFETCH(qint64, units);
    QFETCH(QString, shown);
    const auto c = catalog::Currency::parse(typed);
    if (units == -1) {
        QVERIFY(!c);
        return;
    }
    QVERIFY(c);
    QCOMPARE(c->units, units);
    QCOMPARE(c->toString(), shown);
}

void TestCatalogEngine::badFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("error");
    QTest::newRow("zero bytes") << QByteArray() << int(catalog::ErrNotADatabase);
    QTest::newRow("text") << QByteArray("hello, this is not a catalogue\n").repeated(20)
                          << int(catalog::ErrNotADatabase);
    QByteArray random(4096, 0);
    // A fixed formula, so every run tests the same bytes. The first is 13, which cannot begin an
    // SQLite file.
    for (int i = 0; i < random.size(); ++i)
        random[i] = char((i * 7919 + 13) % 251);
    QTest::newRow("random") << random << int(catalog::ErrNotADatabase);
}

// Files that are no database must be refused by both open and create and keep every byte.
void TestCatalogEngine::badFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(int, error);
    TestCatalog cat(false);
    QFile::remove(cat.path());
    {
        // The inner scope closes the file, so its content is written out before the engine opens
        // it.
        QFile f(cat.path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QString text;
    QCOMPARE(errorOf([&] { Database::open(cat.path()); }, &text), error);
    QVERIFY(text.contains("Media.mdb"));
    // Create refuses a path that is already taken, even by a file of zero bytes.
    QCOMPARE(errorOf([&] { Database::create(cat.path()); }), int(catalog::ErrFileExists));
    QCOMPARE(fileBytes(cat.path()), content);
}

void TestCatalogEngine::createNeverOverwrites()
{
    TestCatalog cat(false);
    const QByteArray before = fileBytes(cat.path());
    // The same refusal as for damaged files, here for a sound catalogue that would be lost.
    QCOMPARE(errorOf([&] { Database::create(cat.path()); }), int(catalog::ErrFileExists));
    QCOMPARE(fileBytes(cat.path()), before);
    // another program's SQLite database is refused by name, untouched
    QFile::remove(cat.path());
    QProcess p;
    p.start("sqlite3", {cat.path(), "CREATE TABLE t(x); INSERT INTO t VALUES (1);"});
    QVERIFY(p.waitForFinished());
    const QByteArray foreign = fileBytes(cat.path());
    QString text;
    // A sound database without our tables gets its own number, distinct from ErrNotADatabase for
    // files that SQLite cannot read.
    QCOMPARE(errorOf([&] { Database::open(cat.path()); }, &text), int(catalog::ErrNotACatalog));
    QCOMPARE(fileBytes(cat.path()), foreign);
    // no temporary file is left in the directory
    QCOMPARE(QDir(cat.dir()).entryList(QDir::Files | QDir::Hidden), QStringList({"Media.mdb"}));
}

void TestCatalogEngine::formatVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("refusal"); // empty: opens
    // SQLite gives a file the number 0 until one is set, so files without a version must still
    // open.
    QTest::newRow("before versions were written") << 0 << QString();
    QTest::newRow("this version") << catalog::CatalogSchemaVersion << QString();
    QTest::newRow("next version") << catalog::CatalogSchemaVersion + 1
                                  << QString("newer version of Kestrova (catalogue format %1)")
                                         .arg(catalog::CatalogSchemaVersion + 1);
    QTest::newRow("far newer") << 70000 << QString("(catalogue format 70000)");
    // A negative number has its own wording but is refused with the same ErrNewerVersion.
    QTest::newRow("negative") << -3 << QString("does not know (-3)");
}

void TestCatalogEngine::formatVersion()
{
    QFETCH(int, version);
    QFETCH(QString, refusal);
    TestCatalog cat(false);
    QProcess p; // the stock shell, as another tool or a later Kestrova would write the number
    p.start("sqlite3", {cat.path(), QString("PRAGMA user_version = %1;").arg(version)});
    QVERIFY(p.waitForFinished());
    QCOMPARE(p.exitCode(), 0);
    // Read after the shell has written the number, so the later comparison shows only what the
    // engine did.
    const QByteArray before = fileBytes(cat.path());
    QString text;
    // Closed at once on success, so no connection stays open when the test ends.
    const int error = errorOf([&] { Database::open(cat.path())->close(); }, &text);
    if (refusal.isEmpty()) {
        QCOMPARE(error, 0);
        return;
    }
    QCOMPARE(error, int(catalog::ErrNewerVersion));
    QVERIFY2(text.contains("\"Media.mdb\"") && text.contains(refusal), qPrintable(text));
    // The text names both versions, the file's and the one this program reads.
    QVERIFY2(text.contains(QString("reads catalogue format %1").arg(catalog::CatalogSchemaVersion)),
             qPrintable(text));
    QCOMPARE(fileBytes(cat.path()), before);
    QCOMPARE(QDir(cat.dir()).entryList(QDir::Files | QDir::Hidden), QStringList({"Media.mdb"}));
}

// A second connection opened in the same process (every data control has its own) must not
// take away the locks of the first: closing any descriptor of the file drops all of this
// process's POSIX locks on it, and another program could then write in the middle of a write.
void TestCatalogEngine::openingKeepsOtherConnectionsLocks()
{
    TestCatalog cat(false);
    auto first = Database::open(cat.path());
    // The transaction is built in place inside the optional and stays open until the commit
    // further down, across the opening of the second connection.
    std::optional<catalog::Transaction> t(std::in_place, *first);
    auto rs = first->openRecordset("Format");
    rs.addNew();
    rs.setField("Format", "Betamax");
    rs.update(); // the first connection holds the write lock now
    // The step under test: opening the file again while the first connection holds its lock.
    auto second = Database::open(cat.path());
    QProcess p; // another program tries to write meanwhile, without waiting
    // The shell needs our collation for the unique index on Format. Without it the insert would
    // fail for another reason, which the check for "locked" would reveal.
    const QString ext = qEnvironmentVariable("KESTROVA_BIN_DIR") + "/../lib/kestrova_collation";
    p.start("sqlite3", {"-cmd", ".load " + ext, "-cmd", ".timeout 0", cat.path(),
                        "INSERT INTO Format (Format) VALUES ('Laserdisc');"});
    QVERIFY(p.waitForFinished());
    QVERIFY2(p.exitCode() != 0, "another program wrote while the catalogue was locked");
    const QByteArray refusal = p.readAllStandardError();
    QVERIFY2(refusal.contains("locked"), refusal.constData());
    t->commit();
    second->close();
    first->close();
    // After the commit only the first connection's row is in the file; the shell's insert left
    // nothing.
    QCOMPARE(stockShell(cat.path(), "SELECT Format FROM Format WHERE Format IN ('Betamax', "
                               "'Laserdisc');")
                 .trimmed(),
             QString("Betamax"));
}

// A list filled from the engine's bytes holds what the typed read shows, whether the dynaset
// has read its rows yet or not, also for a name another tool stored as a number.
void TestCatalogEngine::listEntriesReadAsTyped()
{
    TestCatalog cat;
    // "Orwell" is there only to be turned into the number 1984 by the shell below.
    for (const char* n : {"Zola", "émile", "Balzac", "Orwell"})
        cat.insert("Author", {{"Author", QString::fromUtf8(n)}});
    stockShell(cat.path(), "PRAGMA ignore_check_constraints = ON; "
                           "UPDATE Author SET Author = 1984 WHERE Author = 'Orwell';");
    auto ds = app::CatalogDb->openRecordset("SELECT * FROM [Author] ORDER BY [Author]",
                                            RecordsetType::Dynaset);
    using Entries = QList<QPair<QString, qint64>>;
    auto typed = [&ds] {
        Entries out;
        ds.forEachRow({"Author", "AuthorID"}, [&](const QVariant* v) {
            out << qMakePair(v[0].toString(), v[1].toLongLong());
        });
        return out;
    };
    auto bytes = [&ds] {
        Entries out;
        ds.forEachEntry("Author", "AuthorID", [&](QByteArrayView name, qint64 id) {
            // The view is turned into a QString inside the callback, so the list does not depend
            // on the engine's bytes once the call has returned.
            out << qMakePair(QString::fromUtf8(name), id);
        });
        return out;
    };
    const Entries want = typed();
    QCOMPARE(want.size(), 4);
    // The number sorts ahead of all the names, so the odd entry is the first one.
    QCOMPARE(want.front().first, QString("1984"));
    QVERIFY(want.front().second > 0);
    QCOMPARE(bytes(), want);
    QCOMPARE(ds.field("Author").toString(), QString("1984")); // the rows are read now
    QCOMPARE(bytes(), want);
}

// Values that do not fit their field must be shown as they are and survive edits of other fields.
void TestCatalogEngine::foreignStorageClasses()
{
    TestCatalog cat;
    cat.insert("Book", {{"MediaID", 1}, {"Name", "Dune"}, {"Length", 412}, {"Memo", "first"}});
    // another tool, past the checks, writes values of the wrong storage class
    stockShell(cat.path(), "PRAGMA ignore_check_constraints = ON; UPDATE Book SET "
                      "Length = '412 pages', CopyrightDate = 1965.5, PurchasePrice = 12.5, "
                      "PurchaseDate = 'May 1, 2024', PublishDate = x'0102', "
                      "Name = CAST(x'44756ee96e65' AS TEXT), HardCover = 'yes';");
    // quote shows the value with its class, so '412 pages' and 1965.5 look different, and hex
    // shows the exact bytes of the name. Memo is left out because the test changes it.
    const QString columns = "hex(MediaID), hex(Name), quote(CopyrightDate), quote(Length), "
                            "quote(PublishDate), quote(PurchasePrice), quote(PurchaseDate), "
                            "quote(HardCover), typeof(Length), typeof(PurchasePrice)";
    const QString before = stockShell(cat.path(), "SELECT " + columns + " FROM Book;");
    // Makes sure that the shell really stored the odd values; otherwise the comparisons below
    // would prove nothing.
    QVERIFY2(before.contains("1965.5|'412 pages'|X'0102'|12.5|"), qPrintable(before));

    auto rs = app::CatalogDb->openRecordset("Book");
    // each as it is stored, not as the number 0
    QCOMPARE(rs.field("Length"), QVariant(QString("412 pages")));
    QCOMPARE(rs.field("CopyrightDate"), QVariant(1965.5));
    QCOMPARE(rs.field("PurchasePrice"), QVariant(12.5));
    QCOMPARE(rs.field("PurchaseDate"), QVariant(QString("May 1, 2024")));
    QCOMPARE(rs.field("HardCover"), QVariant(QString("yes")));
    QCOMPARE(rs.field("PublishDate").typeId(), int(QMetaType::QString)); // a blob, as text
    // The byte E9 alone is not valid UTF-8. Both sides decode it in the same way, with a
    // replacement character; the hex column shows that the stored byte itself is kept.
    QCOMPARE(rs.field("Name").toString(), QString::fromUtf8("Dun\xe9ne"));

    // a change of one field writes that field; every other keeps its bytes
    rs.edit();
    rs.setField("Memo", "second");
    rs.update();
    QCOMPARE(stockShell(cat.path(), "SELECT " + columns + " FROM Book;"), before);
    QCOMPARE(cat.scalar("SELECT Memo FROM Book").toString(), QString("second"));
    // an Edit that sets nothing writes nothing
    const QByteArray file = fileBytes(cat.path());
    rs.edit();
    rs.update();
    QCOMPARE(fileBytes(cat.path()), file);
    // a field the user does change is checked and stored in its own class again
    rs.edit();
    rs.setField("Length", 415);
    rs.setField("PurchasePrice", QVariant::fromValue(catalog::Currency{125000}));
    rs.update();
    // No quotes round 415 and 125000 means both are stored as numbers again, the price in
    // ten-thousandths. The name, not touched, still has its byte E9.
    QCOMPARE(stockShell(cat.path(),
                        "SELECT quote(Length), quote(PurchasePrice), hex(Name) FROM Book;"),
             QString("415|125000|44756EE96E65\n"));
}

void TestCatalogEngine::stockShellLoadsCollation()
{
    TestCatalog cat;
    cat.insert("Author", {{"Author", "Émile"}});
    // Our connection is closed while the shell works on the file and opened again before the
    // count.
    app::CatalogDb->close();
    const QString ext = qEnvironmentVariable("KESTROVA_BIN_DIR") + "/../lib/kestrova_collation";
    QProcess p;
    // The shell runs its arguments in order, so the extension has to come first: the integrity
    // check and the inserts compare names with our collation.
    p.start("sqlite3", {cat.path(), ".load " + ext,
                        "PRAGMA integrity_check;",
                        "INSERT INTO Author (Author) VALUES ('zola');",
                        "INSERT INTO Author (Author) VALUES ('ÉMILE');"});
    QVERIFY(p.waitForFinished());
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QVERIFY2(out.startsWith("ok"), qPrintable(out + err));
    QVERIFY2(err.contains("UNIQUE"), qPrintable(err)); // the shell's insert obeys our order too
    app::OpenCatalog();
    // "Émile" and "zola". The shell's "ÉMILE" was refused because it differs from the first only
    // in case.
    QCOMPARE(cat.count("Author"), 2);
}

void TestCatalogEngine::transactionEnds_data()
{
    // Names the way the scope is left; "leave" matches no branch in the test, so there the
    // destructor alone ends the transaction.
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("stored");
    QTest::newRow("commit") << "commit" << true;
    QTest::newRow("scope left") << "leave" << false;
    QTest::newRow("engine error") << "engine" << false;
    QTest::newRow("other exception") << "other" << false;
    QTest::newRow("not an exception class") << "int" << false;
    QTest::newRow("rolled back early") << "rollback" << false;
}

// Whatever ends the scope, a transaction that was not committed leaves nothing and lets go of
// the write lock.
void TestCatalogEngine::transactionEnds()
{
    QFETCH(QString, end);
    QFETCH(bool, stored);
    TestCatalog cat;
    // The transaction lives inside the try block, so it has been destroyed by the time the handler
    // or the checks after it run.
    try {
        catalog::Transaction t(*app::CatalogDb);
        QVERIFY(app::CatalogDb->inTransaction());
        // one at a time: a second would hide the first one's end
        QCOMPARE(errorOf([&] { catalog::Transaction again(*app::CatalogDb); }),
                 int(catalog::ErrInternal));
        // The refused second transaction must not have ended the first.
        QVERIFY(t.isOpen());
        cat.insert("Format", {{"Format", "Betamax"}});
        if (end == "commit")
            t.commit();
        else if (end == "engine")
            throw EngineError(catalog::ErrInternal, "a failure");
        else if (end == "other")
            throw std::runtime_error("not the engine's");
        else if (end == "int")
            throw 7;
        else if (end == "rollback") {
            t.rollback();
            QVERIFY(!t.isOpen());
            QVERIFY(!app::CatalogDb->inTransaction());
            t.rollback(); // twice is harmless
        }
    } catch (...) {
    }
    QVERIFY(!app::CatalogDb->inTransaction());
    QCOMPARE(cat.count("Format"), stored ? 1 : 0);
    // the lock is gone: another program writes at once
    stockShell(cat.path(), "INSERT INTO Format (Format) VALUES ('Laserdisc');");
    // The count includes the shell's row, so its write went through, and our connection sees it.
    QCOMPARE(cat.count("Format"), stored ? 2 : 1);
}

// Runs without a GUI application, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCatalogEngine)
#include "tst_catalog.moc"
