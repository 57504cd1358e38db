/*
 * Checks how typed dates and prices are read or refused in several locales, and how bound controls
 * carry a record's fields to the screen and back. The text tests are tables: each row goes through
 * one parse function, and an accepted value is also written out again. The other tests create a
 * TestCatalog, bind controls to a DataControl, open it and move its recordset. The controls then
 * show what the fields hold, update() stores what was changed, and direct SQL on the catalogue
 * tells what really arrived.
 */
#include "TestCatalog.h"

#include "toolkit/BoundControls.h"
#include "toolkit/DataCombo.h"
#include "toolkit/DataControl.h"
#include "values/FieldText.h"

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
    // The rows built from the current year keep their meaning as time passes; in 2024 this is
    // "24", and a year ending in 07 gives "07".
    const QString yy = QString::number(year % 100).rightJustified(2, '0');
    QTest::newRow("us short") << us << "3/5/24" << QDate(2024, 3, 5);
    QTest::newRow("us four digits") << us << "3/5/1924" << QDate(1924, 3, 5);
    QTest::newRow("us this year") << us << "1/2/" + yy << QDate(year, 1, 2);
    // Two-digit years are read in a window around today. In 2024 the typed year is "45", which is
    // 1945 and not 2045.
    QTest::newRow("us 21 years ahead is last century")
        << us << "1/2/" + QString::number((year + 21) % 100).rightJustified(2, '0')
        << QDate(year + 21 - 100, 1, 2);
    QTest::newRow("us ISO") << us << "2024-03-05" << QDate(2024, 3, 5);
    // The first number is the month here, and 13 is none. The text is refused, not tried again
    // with the day first.
    QTest::newRow("us day first is no date") << us << "13/5/24" << QDate();
    QTest::newRow("de short") << de << "05.03.24" << QDate(2024, 3, 5);
    QTest::newRow("de four digits") << de << "05.03.1999" << QDate(1999, 3, 5);
    // The locale decides the order of the numbers, not the separator: 3/5/24 is 3 May here and 5
    // March in the US rows.
    QTest::newRow("de numbers with slashes in the German order") << de << "3/5/24"
                                                                << QDate(2024, 5, 3);
    QTest::newRow("empty") << us << "" << QDate();
    QTest::newRow("ISO without day") << us << "2024-03" << QDate();

    // what people of each locale type, and what stays refused
    const QLocale gb("en_GB"), fr("fr_FR"), c = QLocale::c();
    // The rows refer to the locales above instead of copying them, so those must outlive the
    // table. A date of {} is invalid and means that the text is refused.
    struct Row {
        const char* name;
        const QLocale& locale;
        const char* typed;
        QDate date;
    };
    // The same day is typed differently by locale: 5/1/2024 for us, 1/5/2024 for gb and C. A day
    // that does not exist, such as 31 April, is refused and not carried into May. A shortened
    // month name must fit one month only: "jui" could be juin or juillet and is refused, while
    // "mar." beside "mars" is read as the weekday.
    const Row rows[] = {
        {"us m/d/yyyy", us, "5/1/2024", {2024, 5, 1}},
        {"us 12/31/2024", us, "12/31/2024", {2024, 12, 31}},
        {"us medium", us, "May 1, 2024", {2024, 5, 1}},
        {"us long", us, "Wednesday, May 1, 2024", {2024, 5, 1}},
        {"us abbreviated month", us, "Sept 3, 24", {2024, 9, 3}},
        {"us dashes", us, "5-1-2024", {2024, 5, 1}},
        {"us dots", us, "5.1.24", {2024, 5, 1}},
        {"us spaces", us, "5 1 2024", {2024, 5, 1}},
        {"us day and month name", us, "1 May 2024", {2024, 5, 1}},
        {"us year first with slashes", us, "2024/5/1", {2024, 5, 1}},
        {"us mixed separators", us, "5/1-2024", {}},
        {"us three-digit year", us, "5/1/202", {}},
        {"us no year", us, "5/1", {}},
        {"us 31 April", us, "4/31/2024", {}},
        {"us 29 February of a leap year", us, "2/29/2024", {2024, 2, 29}},
        {"us 29 February of another year", us, "2/29/2023", {}},
        {"us unknown word", us, "Maybe 1, 2024", {}},
        {"us two month names", us, "May June 1 2024", {}},
        {"us other characters", us, "5/1/2024!", {}},
        {"us ISO 8601", us, "2024-05-01", {2024, 5, 1}},
        {"gb d/m/yyyy", gb, "1/5/2024", {2024, 5, 1}},
        {"gb short", gb, "01/05/24", {2024, 5, 1}},
        {"gb medium", gb, "1 May 2024", {2024, 5, 1}},
        {"gb long", gb, "Wednesday, 1 May 2024", {2024, 5, 1}},
        {"gb US order is no date", gb, "12/31/2024", {}},
        {"gb ISO 8601", gb, "2024-05-01", {2024, 5, 1}},
        {"de short", de, "1.5.24", {2024, 5, 1}},
        {"de with spaces", de, "1. 5. 2024", {2024, 5, 1}},
        {"de long", de, "Mittwoch, 1. Mai 2024", {2024, 5, 1}},
        {"de abbreviation with period", de, "3. Feb. 2024", {2024, 2, 3}},
        {"de umlaut month", de, "3. März 2024", {2024, 3, 3}},
        {"de English month", de, "3 March 2024", {2024, 3, 3}},
        {"de 32nd day", de, "32.1.2024", {}},
        {"de ISO 8601", de, "2024-05-01", {2024, 5, 1}},
        {"fr short", fr, "01/05/2024", {2024, 5, 1}},
        {"fr dashes", fr, "1-5-24", {2024, 5, 1}},
        {"fr long", fr, "mercredi 1 mai 2024", {2024, 5, 1}},
        {"fr abbreviation", fr, "3 févr. 2024", {2024, 2, 3}},
        {"fr Tuesday beside March", fr, "mar. 5 mars 2024", {2024, 3, 5}},
        {"fr ambiguous juin or juillet", fr, "3 jui 2024", {}},
        {"fr month 13", fr, "1/13/2024", {}},
        {"C medium", c, "1 May 2024", {2024, 5, 1}},
        {"C numbers day first", c, "1/5/2024", {2024, 5, 1}},
        {"C long", c, "Wednesday, 1 May 2024", {2024, 5, 1}},
        {"C US medium", c, "May 1, 2024", {2024, 5, 1}},
        {"C ISO 8601", c, "2024-05-01", {2024, 5, 1}},
        {"C text", c, "tomorrow", {}},
    };
    // The texts hold letters outside ASCII, as in "März" and "févr.", so their bytes are decoded
    // as UTF-8.
    for (const Row& r : rows)
        QTest::newRow(r.name) << r.locale << QString::fromUtf8(r.typed) << r.date;
}

void TestBoundControls::dateTexts()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    const auto parsed = toolkit::parseDateText(typed, locale);
    // An invalid expected date stands for a refusal, so a text wrongly accepted fails here as well
    // as one wrongly refused.
    QCOMPARE(parsed.has_value(), date.isValid());
    if (!date.isValid())
        return;
    QCOMPARE(*parsed, date);
    // what a date is written as reads back as the same date in this century's window
    const QString text = toolkit::shortDateText(*parsed, locale);
    // A short date may carry only two digits of the year, so older dates cannot be expected back:
    // 1924 written as "24" would read as 2024. In 2024 the check covers the years from 1945 on.
    if (date.year() > QDate::currentDate().year() - 80)
        QCOMPARE(toolkit::parseDateText(text, locale), parsed);
}

void TestBoundControls::priceTexts_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written"); // empty: refused
    // Units are ten-thousandths, so 12.50 is 125000. The written column is what priceText() makes
    // of them, without trailing zeros.
    QTest::addColumn<qint64>("units");
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    QTest::newRow("12.50") << us << "12.50" << "12.5" << qint64(125000);
    QTest::newRow("12,50 with a decimal comma") << de << "12,50" << "12,5" << qint64(125000);
    // The point separates thousands here, and two digits are no group of thousands. The text is
    // refused, not read as 1250 or as 12.5.
    QTest::newRow("point where the comma is the separator") << de << "12.50" << "" << qint64(0);
    QTest::newRow("0.1 is exact") << us << "0.1" << "0.1" << qint64(1000);
    // These units are the largest qint64. The number has 19 digits, more than a double can hold,
    // so the row passes only if no step goes through floating point.
    QTest::newRow("large") << us << "922337203685477.5807" << "922337203685477.5807"
                           << qint64(9223372036854775807LL);
    QTest::newRow("too large") << us << "922337203685478" << "" << qint64(0);
    // One unit more than the largest value must be refused, not wrapped round to a negative
    // amount.
    QTest::newRow("just beyond the largest") << us << "922337203685477.5808" << "" << qint64(0);
    QTest::newRow("trailing zeros beyond four decimals") << us << "1.50000" << "1.5"
                                                         << qint64(15000);

    // what people of each locale type, and what stays refused
    const QLocale gb("en_GB"), fr("fr_FR"), c = QLocale::c();
    struct Row {
        const char* name;
        const QLocale& locale;
        const char* typed;
        const char* written;
        qint64 units;
    };
    // A fifth decimal is rounded half to even: 1.00005 is 10000.5 units and becomes 10000, 1.00015
    // is 10001.5 and becomes 10002, and 1.000051 is past the half and becomes 10001. The range
    // counts after rounding, so 922337203685477.58075 is refused, as it would round up past the
    // largest value. Parentheses mean a negative amount and allow no further sign. A currency sign
    // may stand on either side, but only the locale's own.
    const Row rows[] = {
        {"us sign and thousands", us, "$1,234.50", "1234.5", 12345000},
        {"us sign after", us, "1234.50 $", "1234.5", 12345000},
        {"us minus before the sign", us, "-$5", "-5", -50000},
        {"us minus after the sign", us, "$-5.25", "-5.25", -52500},
        {"us parentheses", us, "($1,234.50)", "-1234.5", -12345000},
        {"us plus", us, "+7", "7", 70000},
        {"us five decimals round half to even, down", us, "1.00005", "1", 10000},
        {"us five decimals round half to even, up", us, "1.00015", "1.0002", 10002},
        {"us past half rounds up", us, "1.000051", "1.0001", 10001},
        {"us rounding carries into the units", us, "9.99995", "10", 100000},
        {"us rounding a negative", us, "-0.00006", "-0.0001", -1},
        {"us rounding past the largest", us, "922337203685477.58075", "", 0},
        {"us group of two", us, "1,23.50", "", 0},
        {"us separator in the decimals", us, "1.234,5", "", 0},
        {"us comma as decimal", us, "12,50", "", 0},
        {"us other currency", us, "€5", "", 0},
        {"us two signs", us, "--5", "", 0},
        {"us sign and parentheses", us, "(-5)", "", 0},
        {"us sign on both sides of the currency sign", us, "-$-5", "", 0},
        {"us sign only", us, "$", "", 0},
        {"us letters", us, "12 dollars", "", 0},
        {"gb pound", gb, "£1,000", "1000", 10000000},
        {"gb dollar", gb, "$1", "", 0},
        {"de euro after", de, "1.234,50 €", "1234,5", 12345000},
        {"de euro without space", de, "1.234,50€", "1234,5", 12345000},
        {"de euro before", de, "€ 12,5", "12,5", 125000},
        {"de ISO code", de, "12,50 EUR", "12,5", 125000},
        {"de negative", de, "-1.234,50 €", "-1234,5", -12345000},
        {"de point as decimal", de, "1234.50", "", 0},
        {"fr narrow space groups", fr, "1\u202f234,50\u00a0€", "1234,5", 12345000},
        {"fr plain space groups", fr, "1 234 567,5 €", "1234567,5", 12345675000},
        {"fr bad group", fr, "12 34,5", "", 0},
        {"C plain", c, "1234.5", "1234.5", 12345000},
        {"C thousands", c, "1,234.5", "1234.5", 12345000},
        {"C no currency sign", c, "$5", "", 0},
    };
    for (const Row& r : rows)
        QTest::newRow(r.name) << r.locale << QString::fromUtf8(r.typed)
                              << QString::fromUtf8(r.written) << r.units;
    // The sign is taken from the locale itself, so a parser that skips a single character would
    // leave part of it before the 5. It is written back as a plain hyphen.
    const QLocale ar("ar_EG"); // a minus sign of two characters
    QTest::newRow("ar_EG minus sign") << ar << ar.negativeSign() + "5" << "-5" << qint64(-50000);
}

void TestBoundControls::priceTexts()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(qint64, units);
    const auto amount = toolkit::parsePriceText(typed, locale);
    QCOMPARE(amount.has_value(), !written.isEmpty());
    // Both sides agree on a refusal at this point, since the comparison above has already failed
    // otherwise.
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
    // With a two-digit year 1901 would read back as 2001, so a date needlessly written from its
    // text would show up below.
    const QDate old(1901, 2, 3);
    const int id = c.insert("Book", {{"MediaID", media}, {"Name", "Old"}, {"PurchaseDate", old},
                                     {"PurchasePrice", QVariant::fromValue(Currency{123456})}});
    DataControl dat("datBook", "Book");
    // Declared before the controls bound to it, the data control is destroyed after them.
    toolkit::BoundTextBox date, price, memo;
    date.setDataSource(&dat, "PurchaseDate");
    price.setDataSource(&dat, "PurchasePrice");
    memo.setDataSource(&dat, "Memo");
    dat.open();
    toolkit::DataRecordset& rs = dat.recordset();
    // Moving to the row is what fills the bound controls; the next checks read their texts without
    // any further call.
    rs.findFirst(QString("BookID = %1").arg(id));
    QVERIFY(!rs.noMatch());
    QCOMPARE(date.text(), toolkit::shortDateText(old));
    QCOMPARE(price.text(), toolkit::priceText(Currency{123456}));
    // Filling a control from the record must not mark it as changed, or update() would write back
    // both texts.
    QVERIFY(!date.dataChanged() && !price.dataChanged());
    rs.edit();
    memo.setText("note");
    QVERIFY(memo.dataChanged());
    rs.update();
    // The stored form is compared, past the controls: the date is kept as ISO text, and the price
    // as a whole number of units, where 123456 stands for 12.3456.
    QCOMPARE(c.scalar(QString("SELECT PurchaseDate FROM Book WHERE BookID = %1").arg(id)),
             QVariant("1901-02-03"));
    QCOMPARE(c.scalar(QString("SELECT PurchasePrice FROM Book WHERE BookID = %1").arg(id)),
             QVariant(qlonglong(123456)));
    QCOMPARE(c.scalar(QString("SELECT Memo FROM Book WHERE BookID = %1").arg(id)),
             QVariant("note"));

    // a value put in by code stands for itself; edited text is converted on Update
    rs.edit();
    // A value set this way does not go through the text, so the year stays 1901; the price below
    // is read from its text, and 7.25 becomes 72500 units.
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
    // A refused update leaves the edit open, so the text could be corrected and stored. Only
    // cancelUpdate() ends it and brings the stored date back into the control.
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
    // Only two authors are added, and neither is expected to have this id, so the book that uses
    // it refers to an author the list does not hold.
    const int gone = 999;
    const int withAuthor =
        c.insert("Book", {{"MediaID", media}, {"Name", "Dune"}, {"AuthorID", herbert}});
    const int lost = c.insert("Book", {{"MediaID", media}, {"Name", "Lost"}, {"AuthorID", gone}});
    const int none = c.insert("Book", {{"MediaID", media}, {"Name", "None"}});

    DataControl datBook("datBook", "Book");
    DataControl datAuthor("datAuthor", "Author");
    toolkit::DataCombo combo;
    // The combo box has two sources: the author table gives the entries, shown by name and
    // identified by AuthorID, and the book's AuthorID says which of them is selected.
    combo.setRowSource(&datAuthor, "Author", "AuthorID");
    combo.setDataSource(&datBook, "AuthorID");
    // The authors are opened first, so the entries are there when the first book looks for its
    // own.
    datAuthor.open();
    datBook.open();
    QCOMPARE(combo.count(), 2);
    datAuthor.setRecordSource("SELECT * FROM [Author] ORDER BY [Author]");
    datAuthor.refresh();
    // Herbert was added first, so Asimov at the top shows that the new order reached the list
    // after refresh().
    QCOMPARE(combo.itemText(0), QString("Asimov"));

    toolkit::DataRecordset& rs = datBook.recordset();
    auto open = [&](int id) { rs.findFirst(QString("BookID = %1").arg(id)); };
    open(withAuthor);
    QCOMPARE(combo.currentText(), QString("Herbert"));
    // This follows a book whose author was selected, so it also checks that the earlier selection
    // is cleared.
    open(none);
    QCOMPARE(combo.currentIndex(), -1);
    open(lost); // an id the list does not hold shows nothing and is kept
    QCOMPARE(combo.currentIndex(), -1);
    // Nothing was changed between edit() and update(), so the empty selection must not be stored
    // over the 999.
    rs.edit();
    rs.update();
    QCOMPARE(c.scalar(QString("SELECT AuthorID FROM Book WHERE BookID = %1").arg(lost)),
             QVariant(qlonglong(gone)));
    open(none);
    rs.edit();
    // The list has been sorted since the ids were given out, so the check below also shows that
    // the entry's id is stored and not its position.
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
    // The row made current is the last one added, so a failed search that fell back to the first
    // row would be noticed.
    dat.recordset().findFirst(QString("BookID = %1").arg(last));
    QVERIFY(!dat.recordset().noMatch());
    QCOMPARE(name.text(), QString("Book 4"));
    dat.recordset().findFirst("BookID = 0");
    QVERIFY(dat.recordset().noMatch());
    // The recordset and the control are checked separately, because one could stay on the row
    // while the other is cleared or refilled.
    QCOMPARE(dat.recordset().field("BookID").toInt(), last);
    QCOMPARE(name.text(), QString("Book 4"));
    // A new record empties the bound controls at once. It is never updated, so no sixth book is
    // stored.
    dat.recordset().addNew();
    QCOMPARE(name.text(), QString());
}

QTEST_MAIN(TestBoundControls)
#include "tst_boundcontrols.moc"
