#include "TestCatalog.h"

#include "toolkit/BoundControls.h"
#include "toolkit/DataCombo.h"
#include "toolkit/DataControl.h"
#include "toolkit/FieldText.h"

#include <QApplication>
#include <QTest>

using catalog::Currency;
using toolkit::DataControl;

Q_DECLARE_METATYPE(QLocale)

class TestBoundControls : public QObject {
    Q_OBJECT
private slots:
    void dateTexts_data();
    void dateTexts();
    void priceTexts_data();
    void priceTexts();
    void onlyChangedControlsAreWritten();
    void comboShowsBoundValue();
    void findFirstKeepsCurrentRow();
};

void TestBoundControls::dateTexts_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date"); // invalid: not a date
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    const int year = QDate::currentDate().year();
    const QString yy = QString::number(year % 100).rightJustified(2, '0');
    QTest::newRow("us short") << us << "3/5/24" << QDate(2024, 3, 5);
    QTest::newRow("us four digits") << us << "3/5/1924" << QDate(1924, 3, 5);
    QTest::newRow("us this year") << us << "1/2/" + yy << QDate(year, 1, 2);
    QTest::newRow("us 21 years ahead is last century")
        << us << "1/2/" + QString::number((year + 21) % 100).rightJustified(2, '0')
        << QDate(year + 21 - 100, 1, 2);
    QTest::newRow("us ISO") << us << "2024-03-05" << QDate(2024, 3, 5);
    QTest::newRow("us day first is no date") << us << "13/5/24" << QDate();
    QTest::newRow("de short") << de << "05.03.24" << QDate(2024, 3, 5);
    QTest::newRow("de four digits") << de << "05.03.1999" << QDate(1999, 3, 5);
    QTest::newRow("de US form") << de << "3/5/24" << QDate();
    QTest::newRow("empty") << us << "" << QDate();
    QTest::newRow("ISO without day") << us << "2024-03" << QDate();
}

void TestBoundControls::dateTexts()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    const auto parsed = toolkit::parseDateText(typed, locale);
    QCOMPARE(parsed.has_value(), date.isValid());
    if (!date.isValid())
        return;
    QCOMPARE(*parsed, date);
    // what a date is written as reads back as the same date in this century's window
    const QString text = toolkit::shortDateText(*parsed, locale);
    if (date.year() > QDate::currentDate().year() - 80)
        QCOMPARE(toolkit::parseDateText(text, locale), parsed);
}

void TestBoundControls::priceTexts_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written"); // empty: refused
    QTest::addColumn<qint64>("units");
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    QTest::newRow("12.50") << us << "12.50" << "12.5" << qint64(125000);
    QTest::newRow("12,50 with a decimal comma") << de << "12,50" << "12,5" << qint64(125000);
    QTest::newRow("point where the comma is the separator") << de << "12.50" << "" << qint64(0);
    QTest::newRow("0.1 is exact") << us << "0.1" << "0.1" << qint64(1000);
    QTest::newRow("large") << us << "922337203685477.5807" << "922337203685477.5807"
                           << qint64(9223372036854775807LL);
    QTest::newRow("too large") << us << "922337203685478" << "" << qint64(0);
    QTest::newRow("just beyond the largest") << us << "922337203685477.5808" << "" << qint64(0);
    QTest::newRow("trailing zeros beyond four decimals") << us << "1.50000" << "1.5"
                                                         << qint64(15000);
}

void TestBoundControls::priceTexts()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(qint64, units);
    const auto amount = toolkit::parsePriceText(typed, locale);
    QCOMPARE(amount.has_value(), !written.isEmpty());
    if (!amount)
        return;
    QCOMPARE(amount->units, units);
    QCOMPARE(toolkit::priceText(*amount, locale), written);
}

// A row with a far-off date and an exact price: opening it, changing only the memo and
// updating must leave both exactly as stored, whatever their texts would parse back to.
void TestBoundControls::onlyChangedControlsAreWritten()
{
    TestCatalog c;
    const int media = c.addMediaType("Shelf", app::BookTypeId);
    const QDate old(1901, 2, 3);
    const int id = c.insert("Book", {{"MediaID", media}, {"Name", "Old"}, {"PurchaseDate", old},
                                     {"PurchasePrice", QVariant::fromValue(Currency{123456})}});
    DataControl dat("datBook", "Book");
    toolkit::BoundTextBox date, price, memo;
    date.setDataSource(&dat, "PurchaseDate");
    price.setDataSource(&dat, "PurchasePrice");
    memo.setDataSource(&dat, "Memo");
    dat.open();
    toolkit::DataRecordset& rs = dat.recordset();
    rs.findFirst(QString("BookID = %1").arg(id));
    QVERIFY(!rs.noMatch());
    QCOMPARE(date.text(), toolkit::shortDateText(old));
    QCOMPARE(price.text(), toolkit::priceText(Currency{123456}));
    QVERIFY(!date.dataChanged() && !price.dataChanged());
    rs.edit();
    memo.setText("note");
    QVERIFY(memo.dataChanged());
    rs.update();
    QCOMPARE(c.scalar(QString("SELECT PurchaseDate FROM Book WHERE BookID = %1").arg(id)),
             QVariant("1901-02-03"));
    QCOMPARE(c.scalar(QString("SELECT PurchasePrice FROM Book WHERE BookID = %1").arg(id)),
             QVariant(qlonglong(123456)));
    QCOMPARE(c.scalar(QString("SELECT Memo FROM Book WHERE BookID = %1").arg(id)),
             QVariant("note"));

    // a value put in by code stands for itself; edited text is converted on Update
    rs.edit();
    date.setFieldValue(old);
    price.setText("7.25");
    rs.update();
    QCOMPARE(c.scalar(QString("SELECT PurchaseDate FROM Book WHERE BookID = %1").arg(id)),
             QVariant("1901-02-03"));
    QCOMPARE(c.scalar(QString("SELECT PurchasePrice FROM Book WHERE BookID = %1").arg(id)),
             QVariant(qlonglong(72500)));

    // text that fits no date is refused with a clear text, and nothing is stored
    rs.edit();
    date.setText("someday");
    try {
        rs.update();
        QFAIL("Update stored a date that is no date");
    } catch (const catalog::EngineError& e) {
        QVERIFY2(e.text().contains("someday") && e.text().contains("PurchaseDate"),
                 qPrintable(e.text()));
    }
    QCOMPARE(rs.editMode(), int(catalog::EditInProgress));
    rs.cancelUpdate();
    QCOMPARE(date.text(), toolkit::shortDateText(old));
}

void TestBoundControls::comboShowsBoundValue()
{
    TestCatalog c;
    const int media = c.addMediaType("Shelf", app::BookTypeId);
    const int herbert = c.insert("Author", {{"Author", "Herbert"}});
    const int asimov = c.insert("Author", {{"Author", "Asimov"}});
    const int gone = 999;
    const int withAuthor =
        c.insert("Book", {{"MediaID", media}, {"Name", "Dune"}, {"AuthorID", herbert}});
    const int lost = c.insert("Book", {{"MediaID", media}, {"Name", "Lost"}, {"AuthorID", gone}});
    const int none = c.insert("Book", {{"MediaID", media}, {"Name", "None"}});

    DataControl datBook("datBook", "Book");
    DataControl datAuthor("datAuthor", "Author");
    toolkit::DataCombo combo;
    combo.setRowSource(&datAuthor, "Author", "AuthorID");
    combo.setDataSource(&datBook, "AuthorID");
    datAuthor.open();
    datBook.open();
    QCOMPARE(combo.count(), 2);
    datAuthor.setRecordSource("SELECT * FROM [Author] ORDER BY [Author]");
    datAuthor.refresh();
    QCOMPARE(combo.itemText(0), QString("Asimov"));

    toolkit::DataRecordset& rs = datBook.recordset();
    auto open = [&](int id) { rs.findFirst(QString("BookID = %1").arg(id)); };
    open(withAuthor);
    QCOMPARE(combo.currentText(), QString("Herbert"));
    open(none);
    QCOMPARE(combo.currentIndex(), -1);
    open(lost); // an id the list does not hold shows nothing and is kept
    QCOMPARE(combo.currentIndex(), -1);
    rs.edit();
    rs.update();
    QCOMPARE(c.scalar(QString("SELECT AuthorID FROM Book WHERE BookID = %1").arg(lost)),
             QVariant(qlonglong(gone)));
    open(none);
    rs.edit();
    combo.setCurrentIndex(combo.findText("Asimov"));
    QVERIFY(combo.dataChanged());
    rs.update();
    QCOMPARE(c.scalar(QString("SELECT AuthorID FROM Book WHERE BookID = %1").arg(none)),
             QVariant(qlonglong(asimov)));
}

// FindFirst that finds nothing leaves the current row as it was, as the editors rely on.
void TestBoundControls::findFirstKeepsCurrentRow()
{
    TestCatalog c;
    const int media = c.addMediaType("Shelf", app::BookTypeId);
    int last = 0;
    for (int i = 0; i < 5; ++i)
        last = c.insert("Book", {{"MediaID", media}, {"Name", QString("Book %1").arg(i)}});
    DataControl dat("datBook", "Book");
    toolkit::BoundTextBox name;
    name.setDataSource(&dat, "Name");
    dat.open();
    dat.recordset().findFirst(QString("BookID = %1").arg(last));
    QVERIFY(!dat.recordset().noMatch());
    QCOMPARE(name.text(), QString("Book 4"));
    dat.recordset().findFirst("BookID = 0");
    QVERIFY(dat.recordset().noMatch());
    QCOMPARE(dat.recordset().field("BookID").toInt(), last);
    QCOMPARE(name.text(), QString("Book 4"));
    dat.recordset().addNew();
    QCOMPARE(name.text(), QString());
}

QTEST_MAIN(TestBoundControls)
#include "tst_boundcontrols.moc"
