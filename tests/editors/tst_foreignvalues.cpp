#include "EditorHarness.h"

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

QTEST_MAIN(TestForeignValues)
#include "tst_foreignvalues.moc"
