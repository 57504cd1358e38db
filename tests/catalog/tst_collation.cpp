/*
 * Runs pairs of names through three routes to one ordering: compareNames on strings,
 * compareNamesUtf8 on their UTF-8 bytes, and a comparison of their nameSortKey values. Each data
 * row gives the pair and the exact result, -1, 0 or 1, which all three must reach.
 */
#include "catalog/Collation.h"

#include <QTest>

class TestCollation : public QObject {
    Q_OBJECT
private slots:
    void order_data();
    void order();
};

void TestCollation::order_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected");
    QTest::newRow("case ascii") << "Books" << "BOOKS" << 0;
    QTest::newRow("case accented") << "émile zola" << "ÉMILE ZOLA" << 0;
    QTest::newRow("ae") << "Ærø" << "æRØ" << 0;
    QTest::newRow("ascii order") << "Books" << "CDs" << -1;
    QTest::newRow("lower before upper word") << "apple" << "Banana" << -1;
    QTest::newRow("accent beside base") << "Émile" << "Eric" << -1;
    // An accent counts only once the base letters tie: "Émile" follows "Emile" here, yet stands
    // before "Eric" above because m precedes r.
    QTest::newRow("accent after plain") << "Emile" << "Émile" << -1;
    QTest::newRow("accent before next letter") << "Émile" << "Fred" << -1;
    QTest::newRow("prefix") << "Abc" << "abcd" << -1;
    QTest::newRow("digits") << "10" << "9" << -1;
    QTest::newRow("ae as a and e") << "Ærø" << "Books" << -1;
    QTest::newRow("o slash beside o") << "Øresund" << "Paris" << -1;
    QTest::newRow("sharp s") << "Straße" << "STRASSE" << 1;
    QTest::newRow("greek case") << "ΣΟΦΙΑ" << "σοφια" << 0;
}

void TestCollation::order()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    QCOMPARE(catalog::compareNames(a, b), expected);
    // Swapping the arguments must flip the sign, so a row expecting -1 has to give 1 here.
    QCOMPARE(catalog::compareNames(b, a), -expected);
    const QByteArray ua = a.toUtf8(), ub = b.toUtf8();
    QCOMPARE(catalog::compareNamesUtf8(ua.constData(), int(ua.size()), ub.constData(), int(ub.size())),
             expected);
    // the sort keys of the list boxes must give the same order
    const int byKey = catalog::nameSortKey(a).compare(catalog::nameSortKey(b));
    // Only the sign of the key comparison matters, so it is reduced first: -5 becomes 0 - 1 = -1.
    QCOMPARE((byKey > 0) - (byKey < 0), expected);
}

QTEST_APPLESS_MAIN(TestCollation)
#include "tst_collation.moc"
