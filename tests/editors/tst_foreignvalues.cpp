#include "EditorHarness.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {


QString shown(QWidget* editor, const char* name)
{
    if (auto* line = editor->findChild<QLineEdit*>(name))
        return line->text();
    return QString("(no box %1)").arg(name);
}

} // namespace

// Values another tool wrote past the catalogue's checks, met in the book editor.
class TestForeignValues : public QObject {
    Q_OBJECT
private slots:
    void shownAsStoredAndKeptBySave();
    void oversizedValuesShownCut_data();
    void oversizedValuesShownCut();
    void controlCharactersRefused_data();
    void controlCharactersRefused();
};

void TestForeignValues::shownAsStoredAndKeptBySave()
{
    EditorHarness h("Book");
    h.addItem("Dune", {{"Length", 412}, {"CopyrightDate", 1965}});
    stockShell(h.catalog.path(),
          "PRAGMA ignore_check_constraints = ON; UPDATE Book SET "
          "Length = '412 pages', CopyrightDate = 1965.5, PurchasePrice = 12.5, "
          "PurchaseDate = 'May 1, 2024', Name = CAST(x'44756ee96e65' AS TEXT);");
    const QString columns = "hex(Name), quote(CopyrightDate), quote(Length), "
                            "quote(PurchasePrice), quote(PurchaseDate), hex(MediaID), "
                            "quote(AuthorID), quote(HardCover)";
    const QString before = stockShell(h.catalog.path(), "SELECT " + columns + " FROM Book;");

    const QString name = QString::fromUtf8("Dun\xe9ne"); // the bad byte shows as U+FFFD
    items::ItemEditor* editor = h.edit(name);
    QVERIFY(editor);
    QCOMPARE(shown(editor, "txtName"), name);
    QCOMPARE(shown(editor, "txtLength"), QString("412 pages"));
    QCOMPARE(shown(editor, "txtCopyrightDate"), QString("1965.5"));
    QCOMPARE(shown(editor, "txtPurchasePrice"), QString("12.5"));
    QCOMPARE(shown(editor, "txtPurchaseDate"), QString("May 1, 2024"));

    // the user changes the memo only; Save writes the memo and nothing else
    typeInto(editor->findChild<QPlainTextEdit*>("txtMemo"), "signed copy");
    button(editor, "cmdSave")->click();
    QCOMPARE(h.prompts.messages(), QStringList());
    QVERIFY(!h.editor());
    QCOMPARE(stockShell(h.catalog.path(), "SELECT " + columns + " FROM Book;"), before);
    QCOMPARE(stockShell(h.catalog.path(), "SELECT Memo FROM Book;"), QString("signed copy\n"));

    // a box the user does change is checked as typed and stored as a number again
    editor = h.edit(name);
    QVERIFY(editor);
    auto* length = editor->findChild<QLineEdit*>("txtLength");
    length->selectAll();
    typeInto(length, "415");
    button(editor, "cmdSave")->click();
    QCOMPARE(h.prompts.messages(), QStringList());
    QCOMPARE(stockShell(h.catalog.path(), "SELECT quote(Length), hex(Name), quote(PurchasePrice) FROM Book;"),
             QString("415|44756EE96E65|12.5\n"));
}

// Values far over the schema's lengths, written by the sqlite3 shell past the checks: the
// editor shows the field's length of them, ending in "…", and keeps the stored value by Save.
void TestForeignValues::oversizedValuesShownCut_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("length"); // characters shown, the mark included
    QTest::addRow("name, 10 MB") << "Name" << "txtName" << 50;
    QTest::addRow("memo, 10 MB") << "Memo" << "txtMemo" << 255;
    QTest::addRow("number field, 10 MB of text") << "Length" << "txtLength" << 4000;
}

void TestForeignValues::oversizedValuesShownCut()
{
    QFETCH(QString, field);
    QFETCH(QString, control);
    QFETCH(int, length);
    EditorHarness h("Book");
    h.addItem("Dune", {{"Length", 412}});
    stockShell(h.catalog.path(),
               QString("PRAGMA ignore_check_constraints = ON; UPDATE Book SET %1 = "
                       "'D' || hex(zeroblob(5000000));").arg(field));
    const QString sum = "SELECT length(" + field + "), hex(substr(" + field
                        + ", 1, 8)), hex(substr(" + field + ", -8)) FROM Book;";
    const QString before = stockShell(h.catalog.path(), sum);
    QVERIFY2(before.startsWith("10000001|"), qPrintable(before));
    // the shell's check names the foreign value; no other finding may come from the program
    const QString integrity = stockShell(h.catalog.path(), "PRAGMA integrity_check;");

    // the media list holds a cut name too
    const QString name = field == "Name" ? "D" + QString(1020, '0') + QChar(0x2026)
                                         : QString("Dune");
    items::ItemEditor* editor = h.edit(name);
    QVERIFY(editor);
    QWidget* box = editor->findChild<QWidget*>(control);
    QVERIFY(box);
    QString text;
    if (auto* line = qobject_cast<QLineEdit*>(box))
        text = line->text();
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
        text = memo->toPlainText();
    QCOMPARE(text.size(), length);
    QVERIFY(text.startsWith("D00"));
    QVERIFY(text.endsWith(QChar(0x2026)));

    // Save without a change to it stores the other boxes and leaves the long value whole
    typeInto(editor->findChild<QLineEdit*>("txtPublishDate"), "1966");
    button(editor, "cmdSave")->click();
    QCOMPARE(h.prompts.messages(), QStringList());
    QCOMPARE(stockShell(h.catalog.path(), sum), before);
    QCOMPARE(stockShell(h.catalog.path(), "SELECT PublishDate FROM Book;"), QString("1966\n"));
    QCOMPARE(stockShell(h.catalog.path(), "PRAGMA integrity_check;"), integrity);
}

// NUL, ESC and BEL have no place in a catalogue's text: pasted, they stay out with a beep; a
// tab stays, and line breaks stay in the Memo only.
void TestForeignValues::controlCharactersRefused_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("beeps");
    const QString nul(QChar(0));
    QTest::addRow("NUL in the name") << "txtName" << "Du" + nul + "ne" << "Dune" << 1;
    QTest::addRow("ESC and BEL in the name") << "txtName" << "\x1b[31mDune\x07" << "[31mDune"
                                             << 1;
    QTest::addRow("a tab stays in the name") << "txtName" << "Du\tne" << "Du\tne" << 0;
    QTest::addRow("a line break leaves the name") << "txtName" << "Du\nne" << "Dune" << 1;
    QTest::addRow("line breaks stay in the memo") << "txtMemo" << "a\nb\tc" << "a\nb\tc" << 0;
    QTest::addRow("NUL leaves the memo") << "txtMemo" << "a" + nul + "\x1b" + "b" << "ab" << 1;
}

void TestForeignValues::controlCharactersRefused()
{
    QFETCH(QString, control);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    QFETCH(int, beeps);
    EditorHarness h("Book");
    h.addItem("Old", {});
    items::ItemEditor* editor = h.edit("Old");
    QVERIFY(editor);
    QGuiApplication::clipboard()->setText(pasted);
    QWidget* box = editor->findChild<QWidget*>(control);
    QVERIFY(box);
    box->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->selectAll();
        QTest::keySequence(line, QKeySequence::Paste);
    } else {
        auto* memo = qobject_cast<QPlainTextEdit*>(box);
        memo->selectAll();
        QTest::keySequence(memo, QKeySequence::Paste);
    }
    const QString text = qobject_cast<QLineEdit*>(box)
                             ? qobject_cast<QLineEdit*>(box)->text()
                             : qobject_cast<QPlainTextEdit*>(box)->toPlainText();
    QCOMPARE(text, kept);
    QCOMPARE(h.prompts.beeps(), beeps);
    button(editor, "cmdSave")->click();
    QCOMPARE(h.prompts.messages(), QStringList());
    const QString field = control == "txtName" ? "Name" : "Memo";
    QCOMPARE(stockShell(h.catalog.path(), "SELECT hex(" + field + ") FROM Book;"),
             QString(kept.toUtf8().toHex().toUpper() + "\n"));
}

QTEST_MAIN(TestForeignValues)
#include "tst_foreignvalues.moc"
