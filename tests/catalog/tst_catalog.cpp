#include "TestCatalog.h"
#include "catalog/Database.h"
#include "catalog/DatabaseHandle.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

using catalog::Database;
using catalog::EngineError;
using catalog::RecordsetType;

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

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
    void walkAndSeek();
    void walkWhileChanging();
    void dynasetFindFirst();
    void queryDynasetRows();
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
    void stockShellLoadsCollation();
};

void TestCatalogEngine::newFileHasSchema()
{
    TestCatalog cat;
    QStringList tables;
    auto q = app::CatalogDb->query("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                   "name NOT LIKE 'sqlite_%' ORDER BY rowid");
    while (q.next())
        tables << q.value(0).toString();
    QStringList expected;
    for (const auto& t : catalog::catalogSchema())
        expected << t.name;
    QCOMPARE(tables, expected);
    QCOMPARE(tables.size(), 13);

    for (const auto& t : catalog::catalogSchema()) {
        auto cols = app::CatalogDb->query(QString("SELECT name FROM pragma_table_info('%1') ORDER BY cid").arg(t.name));
        QStringList names;
        while (cols.next())
            names << cols.value(0).toString();
        QStringList declared;
        for (const auto& f : t.fields)
            declared << f.name;
        QCOMPARE(names, declared);
        for (const auto& idx : t.indexes) {
            if (catalog::isRowidIndex(t, idx))
                continue;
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

void TestCatalogEngine::uniqueNames_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QVariantMap>("first");
    QTest::addColumn<QVariantMap>("second");
    QTest::addColumn<bool>("secondStored");
    QTest::newRow("author case") << "Author" << QVariantMap{{"Author", "Tolkien"}}
                                 << QVariantMap{{"Author", "TOLKIEN"}} << false;
    QTest::newRow("author accents case") << "Author" << QVariantMap{{"Author", "Émile Zola"}}
                                         << QVariantMap{{"Author", "émile zola"}} << false;
    QTest::newRow("accent differs") << "Author" << QVariantMap{{"Author", "Emile"}}
                                    << QVariantMap{{"Author", "Émile"}} << true;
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
    QTest::newRow("media type across kinds") << "MediaType"
                                             << QVariantMap{{"MediaType", "CDs"}, {"TypeID", 3}}
                                             << QVariantMap{{"MediaType", "cds"}, {"TypeID", 1}} << false;
    QTest::newRow("track number per album") << "MusicTracks"
                                            << QVariantMap{{"MusicID", 1}, {"TrackNumber", 1}}
                                            << QVariantMap{{"MusicID", 1}, {"TrackNumber", 1}} << false;
}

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
    QCOMPARE(cat.count(table), secondStored ? 2 : 1);
    if (!secondStored) {
        QCOMPARE(err, int(catalog::ErrDuplicate));
        QVERIFY2(text.contains(table) && text.contains("index"), qPrintable(text));
    }
}

void TestCatalogEngine::valueChecks_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("mentions");
    QTest::newRow("50 chars fit") << "Author" << QVariantMap{{"Author", QString(50, 'x')}} << 0 << "";
    QTest::newRow("51 chars") << "Author" << QVariantMap{{"Author", QString(51, 'x')}}
                              << int(catalog::ErrValueTooLong) << "Author";
    QTest::newRow("50 accented") << "Author" << QVariantMap{{"Author", QString(50, QChar(0xC6))}} << 0 << "";
    QTest::newRow("category 26") << "Category" << QVariantMap{{"Category", QString(26, 'c')}, {"TypeID", 1}}
                                 << int(catalog::ErrValueTooLong) << "Category";
    QTest::newRow("int16 too big") << "Book" << QVariantMap{{"MediaID", 1}, {"Name", "A"}, {"CopyrightDate", 40000}}
                                   << int(catalog::ErrValueOutOfRange) << "CopyrightDate";
    QTest::newRow("int16 edge") << "Book" << QVariantMap{{"MediaID", 1}, {"Name", "A"}, {"CopyrightDate", 32767}} << 0 << "";
    QTest::newRow("null key") << "Book" << QVariantMap{{"MediaID", 1}} << int(catalog::ErrNullKey) << "Name";
    QTest::newRow("text in number") << "Book" << QVariantMap{{"MediaID", 1}, {"Name", "A"}, {"Length", "abc"}}
                                    << int(catalog::ErrWrongType) << "Length";
    QTest::newRow("bad date") << "Book" << QVariantMap{{"MediaID", 1}, {"Name", "A"}, {"PurchaseDate", "2024-02-30"}}
                              << int(catalog::ErrWrongType) << "PurchaseDate";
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
    QCOMPARE(cat.count(table), error ? 0 : 1);
    if (error)
        QVERIFY2(text.contains(mentions), qPrintable(text));
    else
        for (auto it = fields.begin(); it != fields.end(); ++it)
            if (it.value().typeId() == QMetaType::QString)
                QCOMPARE(cat.scalar(QString("SELECT \"%1\" FROM \"%2\"").arg(it.key(), table)).toString(),
                         it.value().toString());
    QCOMPARE(cat.count("Book"), table == "Book" && !error ? 1 : 0);
}

void TestCatalogEngine::walkAndSeek()
{
    TestCatalog cat;
    for (const char* n : {"Zeta", "alpha", "Beta"})
        cat.insert("Book", {{"MediaID", 2}, {"Name", n}});
    cat.insert("Book", {{"MediaID", 1}, {"Name", "Other"}});
    cat.insert("Book", {{"MediaID", 3}, {"Name", "Later"}});
    auto rs = app::CatalogDb->openRecordset("Book");
    rs.setIndex("Primary");
    rs.seek(">=", 2);
    QVERIFY(!rs.noMatch());
    QStringList names;
    while (!rs.eof() && rs.field("MediaID").toInt() == 2) {
        names << rs.field("Name").toString();
        rs.moveNext();
    }
    QCOMPARE(names, QStringList({"alpha", "Beta", "Zeta"}));
    rs.seek(">=", 4);
    QVERIFY(rs.noMatch());
    rs.setIndex("BookID");
    rs.seek("=", 4);
    QCOMPARE(rs.field("Name").toString(), QString("Other"));
    rs.seek("=", 99);
    QVERIFY(rs.noMatch());
    QCOMPARE(errorOf([&] { rs.setIndex("Nope"); }), int(catalog::ErrNoSuchIndex));
    QCOMPARE(errorOf([&] { app::CatalogDb->openRecordset("Nope"); }), int(catalog::ErrNoSuchTable));
}

void TestCatalogEngine::walkWhileChanging()
{
    TestCatalog cat;
    for (int i = 1; i <= 200; ++i)
        cat.insert("MusicTracks", {{"MusicID", 1 + i % 2}, {"TrackNumber", i}});
    // delete every row of album 1 during a walk, adding rows at the end of album 2
    auto rs = app::CatalogDb->openRecordset("MusicTracks");
    rs.setIndex("Primary");
    rs.seek(">=", 1);
    int visited = 0;
    while (!rs.eof() && rs.field("MusicID").toInt() == 1) {
        ++visited;
        rs.remove();
        rs.moveNext();
    }
    QCOMPARE(visited, 100);
    QCOMPARE(cat.count("MusicTracks"), 100);
    rs.setIndex("Primary");
    rs.seek(">=", 2);
    int seen = 0;
    while (!rs.eof()) {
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

void TestCatalogEngine::dynasetFindFirst()
{
    TestCatalog cat;
    const int mt = cat.addMediaType("Paperbacks", app::BookTypeId);
    auto ds = app::CatalogDb->openRecordset("Book", RecordsetType::Dynaset);
    ds.findFirst("BookID = 12");
    QVERIFY(ds.noMatch());
    ds.addNew();
    ds.setField("MediaID", mt);
    ds.setField("Name", "Dune");
    ds.setField("PurchasePrice", QVariant::fromValue(catalog::Currency{125000}));
    ds.setField("HardCover", true);
    ds.update();
    ds.setBookmark(ds.lastModified());
    const int id = ds.field("BookID").toInt();
    QVERIFY(id > 0);
    ds.findFirst(QString("BookID = %1").arg(id));
    QVERIFY(!ds.noMatch());
    ds.edit();
    ds.setField("Name", "Dune Messiah");
    ds.cancelUpdate();
    QCOMPARE(ds.field("Name").toString(), QString("Dune"));
    ds.edit();
    ds.setField("Memo", "first");
    ds.update();
    QCOMPARE(cat.scalar("SELECT Memo FROM Book").toString(), QString("first"));
    QCOMPARE(cat.scalar("SELECT PurchasePrice FROM Book").toLongLong(), 125000LL);

    auto q = app::CatalogDb->openRecordset("SELECT * FROM [TableType] ORDER BY [TypeName] DESC",
                                           RecordsetType::Dynaset);
    QCOMPARE(q.field("TypeName").toString(), QString("Music"));
    q.findFirst("TypeName = 'Book'");
    QCOMPARE(q.field("TypeName").toString(), QString("Book"));
}

void TestCatalogEngine::queryDynasetRows()
{
    TestCatalog cat;
    for (const char* n : {"Zola", "émile", "Balzac"})
        cat.insert("Author", {{"Author", n}});
    auto ds = app::CatalogDb->openRecordset("SELECT * FROM [Author] ORDER BY [Author]",
                                            RecordsetType::Dynaset);
    auto names = [&ds] {
        QStringList out;
        ds.forEachRow({"Author", "AuthorID"}, [&](const QVariant* v) {
            QVERIFY(v[1].toInt() > 0);
            out << v[0].toString();
        });
        return out;
    };
    QCOMPARE(names(), QStringList({"Balzac", "émile", "Zola"}));
    // reading the rows for a list does not move the current record
    QCOMPARE(ds.field("Author").toString(), QString("Balzac"));
    ds.moveNext();
    QCOMPARE(names(), QStringList({"Balzac", "émile", "Zola"}));
    QCOMPARE(ds.field("Author").toString(), QString("émile"));
    // the dynaset keeps its rows until it runs again
    cat.insert("Author", {{"Author", "Austen"}});
    QCOMPARE(names().size(), 3);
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

void TestCatalogEngine::queryDynasetFindFirstIsOneQuery()
{
    TestCatalog cat;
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
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT,
                     [](unsigned, void* n, void*, void*) {
                         ++*static_cast<int*>(n);
                         return 0;
                     },
                     &statements);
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
        ds.moveFirst();
        statements = 0;
        ds.findFirst(c.criteria);
        QCOMPARE(statements, 1);
        QCOMPARE(ds.noMatch(), !c.found);
        QCOMPARE(ds.field("Author").toString(), c.found ? c.name : QString("Writer 299"));
    }
}

void TestCatalogEngine::findFirstCriteria_data()
{
    QTest::addColumn<QString>("criteria");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("found");
    QTest::newRow("name") << "Author = 'O''Brien'" << 0 << "O'Brien";
    QTest::newRow("double quoted") << "Author = \"O'Brien\"" << 0 << "O'Brien";
    QTest::newRow("case") << "author = 'o''brien'" << 0 << "O'Brien";
    QTest::newRow("and") << "AuthorID >= 1 And Author <> 'x'" << 0 << "O'Brien";
    QTest::newRow("injection") << "Author = '' OR 1=1 --'" << int(catalog::ErrBadCriteria) << "";
    QTest::newRow("unknown field") << "Nope = 1" << int(catalog::ErrBadCriteria) << "";
    QTest::newRow("unclosed") << "Author = 'abc" << int(catalog::ErrBadCriteria) << "";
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
    if (!error)
        QCOMPARE(ds.field("Author").toString(), found);
    QCOMPARE(cat.count("Author"), 1);
}

void TestCatalogEngine::currencyRoundTrip_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("units");
    QTest::addColumn<QString>("shown");
    QTest::newRow("12.50") << "12.50" << qint64(125000) << "12.5";
    QTest::newRow("0.1") << "0.1" << qint64(1000) << "0.1";
    QTest::newRow("whole") << "7" << qint64(70000) << "7";
    QTest::newRow("neg") << "-3.0001" << qint64(-30001) << "-3.0001";
    QTest::newRow("big") << "99999999.99" << qint64(999999999900) << "99999999.99";
    QTest::newRow("largest") << "922337203685477.5807" << qint64(INT64_MAX) << "922337203685477.5807";
    QTest::newRow("one past largest") << "922337203685477.5808" << qint64(-1) << "";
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
    for (int i = 0; i < random.size(); ++i)
        random[i] = char((i * 7919 + 13) % 251);
    QTest::newRow("random") << random << int(catalog::ErrNotADatabase);
}

void TestCatalogEngine::badFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(int, error);
    TestCatalog cat(false);
    QFile::remove(cat.path());
    {
        QFile f(cat.path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QString text;
    QCOMPARE(errorOf([&] { Database::open(cat.path()); }, &text), error);
    QVERIFY(text.contains("Media.mdb"));
    QCOMPARE(errorOf([&] { Database::create(cat.path()); }), int(catalog::ErrFileExists));
    QCOMPARE(fileBytes(cat.path()), content);
}

void TestCatalogEngine::createNeverOverwrites()
{
    TestCatalog cat(false);
    const QByteArray before = fileBytes(cat.path());
    QCOMPARE(errorOf([&] { Database::create(cat.path()); }), int(catalog::ErrFileExists));
    QCOMPARE(fileBytes(cat.path()), before);
    // another program's SQLite database is refused by name, untouched
    QFile::remove(cat.path());
    QProcess p;
    p.start("sqlite3", {cat.path(), "CREATE TABLE t(x); INSERT INTO t VALUES (1);"});
    QVERIFY(p.waitForFinished());
    const QByteArray foreign = fileBytes(cat.path());
    QString text;
    QCOMPARE(errorOf([&] { Database::open(cat.path()); }, &text), int(catalog::ErrNotACatalog));
    QCOMPARE(fileBytes(cat.path()), foreign);
    // no temporary file is left in the directory
    QCOMPARE(QDir(cat.dir()).entryList(QDir::Files | QDir::Hidden), QStringList({"Media.mdb"}));
}

void TestCatalogEngine::formatVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("refusal"); // empty: opens
    QTest::newRow("before versions were written") << 0 << QString();
    QTest::newRow("this version") << catalog::CatalogSchemaVersion << QString();
    QTest::newRow("next version") << catalog::CatalogSchemaVersion + 1
                                  << QString("newer version of Kestrova (catalogue format %1)")
                                         .arg(catalog::CatalogSchemaVersion + 1);
    QTest::newRow("far newer") << 70000 << QString("(catalogue format 70000)");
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
    const QByteArray before = fileBytes(cat.path());
    QString text;
    const int error = errorOf([&] { Database::open(cat.path())->close(); }, &text);
    if (refusal.isEmpty()) {
        QCOMPARE(error, 0);
        return;
    }
    QCOMPARE(error, int(catalog::ErrNewerVersion));
    QVERIFY2(text.contains("\"Media.mdb\"") && text.contains(refusal), qPrintable(text));
    QVERIFY2(text.contains(QString("reads catalogue format %1").arg(catalog::CatalogSchemaVersion)),
             qPrintable(text));
    QCOMPARE(fileBytes(cat.path()), before);
    QCOMPARE(QDir(cat.dir()).entryList(QDir::Files | QDir::Hidden), QStringList({"Media.mdb"}));
}

void TestCatalogEngine::stockShellLoadsCollation()
{
    TestCatalog cat;
    cat.insert("Author", {{"Author", "Émile"}});
    app::CatalogDb->close();
    const QString ext = qEnvironmentVariable("KESTROVA_BIN_DIR") + "/../lib/kestrova_collation";
    QProcess p;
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
    QCOMPARE(cat.count("Author"), 2);
}

QTEST_GUILESS_MAIN(TestCatalogEngine)
#include "tst_catalog.moc"
