#include "catalog/Kinds.h"
#include "catalog/Schema.h"

#include <QSet>
#include <QTest>

using catalog::FieldType;
using catalog::KindDef;

// The kind table against the schema: every name it gives is a table or field of the catalogue,
// and every lookup field of an item table is one of its kind's references.
class TestKinds : public QObject {
    Q_OBJECT
private slots:
    void kindsInOrder();
    void itemTablesMatchSchema_data();
    void itemTablesMatchSchema();
    void everyItemTableHasAKind();
    void lookupOfTable();
};

void TestKinds::kindsInOrder()
{
    int i = 0;
    for (const KindDef& k : catalog::itemKinds()) {
        QCOMPARE(int(k.kind), i++);
        QCOMPARE(&catalog::kindDef(k.kind), &k);
    }
    QCOMPARE(i, 3);
}

void TestKinds::itemTablesMatchSchema_data()
{
    QTest::addColumn<int>("kind");
    for (const KindDef& k : catalog::itemKinds())
        QTest::newRow(k.typeName) << int(k.kind);
}

void TestKinds::itemTablesMatchSchema()
{
    QFETCH(int, kind);
    const KindDef& k = catalog::kindDef(catalog::ItemKind(kind));
    const catalog::TableDef* table = catalog::findTable(k.itemTable);
    QVERIFY(table);
    QCOMPARE(table->name, QString(k.itemTable));
    QVERIFY(table->autoIncrementField());
    QCOMPARE(table->autoIncrementField()->name, QString(k.idField));
    QVERIFY(table->field(k.nameField));
    QCOMPARE(table->index("Primary")->fields, QStringList({"MediaID", k.nameField}));
    // the editors and the media list's Delete seek the id through an index of that name
    QVERIFY(table->index(k.idField));

    QSet<QString> seen;
    for (const catalog::KindReference& r : k.references) {
        const catalog::TableDef* lookup = catalog::findTable(r.table);
        QVERIFY2(lookup && lookup->autoIncrementField(), r.table);
        const catalog::FieldDef* f = table->field(r.itemField);
        QVERIFY2(f && f->type == FieldType::Int32, r.itemField);
        QVERIFY2(!seen.contains(r.table), r.table); // referenceTo gives one field per table
        seen.insert(r.table);
        QCOMPARE(k.referenceTo(QString(r.table).toUpper()), r.itemField);
    }
    // every other id field of the item table refers to a lookup list of the kind
    for (const catalog::FieldDef& f : table->fields) {
        if (!f.name.endsWith("ID") || f.name == "MediaID" || f.isAutoIncrement())
            continue;
        bool listed = false;
        for (const catalog::KindReference& r : k.references)
            listed = listed || f.name == r.itemField;
        QVERIFY2(listed, qPrintable(f.name));
    }

    if (k.trackTable) {
        const catalog::TableDef* tracks = catalog::findTable(k.trackTable);
        QVERIFY(tracks);
        QCOMPARE(tracks->index("Primary")->fields.first(), QString(k.idField));
        QCOMPARE(catalog::kindOfTable(k.trackTable), &k);
    }
    QCOMPARE(catalog::kindOfTable(QString(k.itemTable).toLower()), &k);
}

void TestKinds::everyItemTableHasAKind()
{
    // a table with items of a media type is the item table of exactly one kind
    for (const catalog::TableDef& t : catalog::catalogSchema()) {
        if (t.name == "MediaType" || !t.field("MediaID"))
            continue;
        const KindDef* k = catalog::kindOfTable(t.name);
        QVERIFY2(k && t.name == k->itemTable, qPrintable(t.name));
    }
    QVERIFY(!catalog::kindOfTable("MediaType"));
    QVERIFY(!catalog::kindOfTable("Author"));
}

void TestKinds::lookupOfTable()
{
    const KindDef& music = catalog::kindDef(catalog::ItemKind::Music);
    QCOMPARE(music.referenceTo("Publisher"), "ProducerID");
    QCOMPARE(music.referenceTo("Author"), nullptr);
    QCOMPARE(catalog::kindDef(catalog::ItemKind::Book).referenceTo("Publisher"), "PublisherID");
}

QTEST_GUILESS_MAIN(TestKinds)
#include "tst_kinds.moc"
