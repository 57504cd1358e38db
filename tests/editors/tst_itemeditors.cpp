/*
 * Drives the book, music and movie editors the way a user does, by typing, picking and pressing
 * keys, and compares the outcome with the stored rows, the media list and the recorded messages
 * and beeps. The Entry list from fullEntries links the two sides: enter performs the input, the
 * stored value is compared with the row, and shownBy reads a control for comparison with the shown
 * text. fullEntries also inserts the lookup rows, so it must run before an editor is opened and
 * fills its lists. Each test function builds its own EditorHarness, and main fixes the locale
 * before the application object exists, because the short date texts depend on it.
 */
#include "EditorHarness.h"

#include "catalog/Collation.h"
#include "toolkit/BoundControls.h"
#include "toolkit/DataCombo.h"
#include "toolkit/DataControl.h"
#include "values/FieldText.h"
#include "toolkit/ListBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using catalog::Currency;
using toolkit::DataCombo;

namespace {

// One control of a full entry: what the user does with it and what the row then holds.
struct Entry {
    // Decides how enter treats the control: Text is cleared and typed anew, Combo is picked from
    // its list, Check is clicked only if its state differs.
    enum Kind { Text, Combo, Check } kind;
    QString control;
    QString input; // typed text, the entry picked, or "1"/"0" for a check box
    QString field;
    // Compared as a typed value, not as text: a price is a Currency, a lookup field the id of the
    // chosen row, a check box a bool.
    QVariant stored;
    QString shown; // what the control shows when the item is opened again
};

// Inserts one lookup row and returns its id, which an item then stores in its own field. A typeId
// of 0 leaves TypeID out of the row, as for authors or groups, whose lists aren't divided by kind.
int addLookup(TestCatalog& c, const QString& table, const QString& field, const QString& name,
              int typeId = 0)
{
    QVariantMap row{{field, name}};
    if (typeId)
        row.insert("TypeID", typeId);
    return c.insert(table, row);
}

// Long ago enough that its short form, with a two-digit year, reads as another century.
const QDate Bought(1931, 7, 4);

// Every field of the kind, with lookup rows to choose from.
std::vector<Entry> fullEntries(EditorHarness& h)
{
    TestCatalog& c = h.catalog;
    // These four fields exist in all three kinds. The price shows why an entry needs three values:
    // "12.50" is typed, 125000 ten-thousandths are stored, and "12.5" is shown on reopening.
    std::vector<Entry> e{
        {Entry::Text, "txtName", "Dune", "Name", QString("Dune"), "Dune"},
        {Entry::Text, "txtPurchaseDate", Bought.toString("M/d/yyyy"), "PurchaseDate", Bought,
         toolkit::shortDateText(Bought)},
        {Entry::Text, "txtPurchasePrice", "12.50", "PurchasePrice",
         QVariant::fromValue(Currency{125000}), "12.5"},
        {Entry::Text, "txtMemo", "First printing", "Memo", QString("First printing"),
         "First printing"},
    };
    // Creates the row to be picked and the entry for it in one step. The name is both input and
    // shown text, while the item's field is expected to hold the id.
    auto combo = [&](const char* control, const char* field, const QString& table,
                     const char* nameField, const QString& name, int typeId) {
        const int id = addLookup(c, table, nameField, name, typeId);
        e.push_back({Entry::Combo, control, name, field, id, name});
    };
    // The same digits are typed and shown, but the field must hold a number, not a text.
    auto number = [&](const char* control, const char* field, int n) {
        e.push_back({Entry::Text, control, QString::number(n), field, n, QString::number(n)});
    };
    // Check boxes use "1" and "0" as their text form, the same that shownBy returns.
    auto check = [&](const char* control, const char* field, bool on) {
        e.push_back({Entry::Check, control, on ? "1" : "0", field, on, on ? "1" : "0"});
    };
    if (h.kind == "Book") {
        combo("dbcAuthor", "AuthorID", "Author", "Author", "Frank Herbert", 0);
        number("txtCopyrightDate", "CopyrightDate", 1965);
        number("txtLength", "Length", 412);
        check("chkHardCover", "HardCover", true);
        combo("dbcPublisher", "PublisherID", "Publisher", "PublisherName", "Chilton",
              app::BookTypeId);
        number("txtPublishDate", "PublishDate", 1966);
        combo("dbcCategory", "CategoryID", "Category", "Category", "Science Fiction",
              app::BookTypeId);
    } else if (h.kind == "Music") {
        combo("dbcGroup", "GroupID", "Group", "GroupName", "John Coltrane", 0);
        number("txtTracks", "Tracks", 5);
        // Producers come from the Publisher table, which also holds the book publishers; the
        // TypeID keeps the two lists apart.
        combo("dbcProducer", "ProducerID", "Publisher", "PublisherName", "Alfred Lion",
              app::MusicTypeId);
        combo("dbcReleaseCompany", "ReleaseID", "ReleaseCompany", "CompanyName", "Blue Note",
              app::MusicTypeId);
        // The control is named after the year, but its column is ReleaseDate, which here holds a
        // plain number.
        number("txtReleaseYear", "ReleaseDate", 1957);
        combo("dbcCategory", "CategoryID", "Category", "Category", "Jazz", app::MusicTypeId);
    } else {
        number("txtCopyrightDate", "CopyrightDate", 1927);
        check("chkLetterboxed", "Letterboxed", true);
        // One box is left unticked, so that a stored false is checked along with the true values.
        check("chkAnimated", "Animated", false);
        check("chkBW", "B/W", true);
        combo("dbcDirector", "DirectorID", "Director", "Director", "Fritz Lang", 0);
        combo("dbcFormat", "FormatID", "Format", "Format", "DVD", 0);
        combo("dbcReleaseCompany", "ReleaseID", "ReleaseCompany", "CompanyName", "UFA",
              app::MovieTypeId);
        number("txtReleaseDate", "ReleaseDate", 1927);
        combo("dbcCategory", "CategoryID", "Category", "Category", "Drama", app::MovieTypeId);
        number("txtPlayingTime", "PlayingTime", 153);
    }
    return e;
}

// Does what the entry says in the editor; false (with a note) when a control is missing.
bool enter(QWidget* editor, const Entry& e)
{
    QWidget* w = editor->findChild<QWidget*>(e.control);
    if (!w) {
        qWarning("no control %s", qPrintable(e.control));
        return false;
    }
    // The result of pick is passed on, so a failed choice also fails the QVERIFY around enter.
    if (e.kind == Entry::Combo)
        return pick(qobject_cast<DataCombo*>(w), e.input);
    if (e.kind == Entry::Check) {
        auto* box = qobject_cast<QCheckBox*>(w);
        // click() toggles, so a box that already has the wanted state must be left alone.
        if (box->isChecked() != (e.input == "1"))
            box->click();
        return true;
    }
    // Typing adds to what is there. A new record already shows today's purchase date, which would
    // otherwise stay in front of the typed one. A Text control that is no line edit has to be a
    // QPlainTextEdit, as the memo is.
    if (auto* line = qobject_cast<QLineEdit*>(w))
        line->clear();
    else
        qobject_cast<QPlainTextEdit*>(w)->clear();
    typeInto(w, e.input);
    return true;
}

// Reads a control in the text form used by Entry::shown, whatever its class, so that callers can
// compare a whole list of controls in one loop.
QString shownBy(QWidget* editor, const QString& control)
{
    QWidget* w = editor->findChild<QWidget*>(control);
    if (auto* line = qobject_cast<QLineEdit*>(w))
        return line->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        return memo->toPlainText();
    if (auto* combo = qobject_cast<DataCombo*>(w))
        return combo->currentText();
    if (auto* box = qobject_cast<QCheckBox*>(w))
        return box->isChecked() ? "1" : "0";
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    // A missing control yields a text that matches no expected value and names the control in the
    // failure report.
    return "<no control " + control + ">";
}

// Turns the entries into the field map for EditorHarness::addItem. The title is left out because
// addItem takes it as an argument of its own.
QVariantMap storedFields(const std::vector<Entry>& entries)
{
    QVariantMap row;
    for (const Entry& e : entries)
        if (e.control != "txtName")
            row.insert(e.field, e.stored);
    return row;
}

// Names the input controls of a kind, without the buttons. The tests rely on the prefixes: "chk"
// marks a check box, whose empty state reads "0", and "dbc" a lookup combo. Anything but Book and
// Music gets the movie controls.
QStringList allControls(const QString& kind)
{
    QStringList common{"txtName", "txtPurchaseDate", "txtPurchasePrice", "txtMemo"};
    if (kind == "Book")
        return common + QStringList{"dbcAuthor", "txtCopyrightDate", "txtLength", "chkHardCover",
                                    "dbcPublisher", "txtPublishDate", "dbcCategory"};
    if (kind == "Music")
        return common + QStringList{"dbcGroup", "txtTracks", "dbcProducer", "dbcReleaseCompany",
                                    "txtReleaseYear", "dbcCategory"};
    return common + QStringList{"txtCopyrightDate", "chkLetterboxed", "chkAnimated", "chkBW",
                                "dbcDirector", "dbcFormat", "dbcReleaseCompany",
                                "txtReleaseDate", "dbcCategory", "txtPlayingTime"};
}

// Fills the test table that Qt Test is currently building, so it may be called only from a _data
// slot.
void kinds()
{
    QTest::addColumn<QString>("kind");
    for (const char* k : {"Book", "Music", "Movie"})
        QTest::newRow(k) << QString(k);
}

} // namespace

class TestItemEditors : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { destroyForms(); }

    void addStoresEveryField_data() { kinds(); }
    void addStoresEveryField();
    void editShowsAndStores_data() { kinds(); }
    void editShowsAndStores();
    void cancelKeepsCatalogue_data();
    void cancelKeepsCatalogue();
    void duplicateTitleStaysForCorrection_data() { kinds(); }
    void duplicateTitleStaysForCorrection();
    void digitFilterAndMaxLength_data();
    void digitFilterAndMaxLength();
    void purchaseDateCheck_data();
    void purchaseDateCheck();
    void purchasePriceCheck_data();
    void purchasePriceCheck();
    void lookupListsOfTheKind_data();
    void lookupListsOfTheKind();
    void lookupQueriesAsWritten_data();
    void lookupQueriesAsWritten();
    void openListTakesEscAndEnter_data();
    void openListTakesEscAndEnter();
};

// Takes an item through its whole way: an empty form, input in each field, Save, the stored row,
// the list entry and the form opened again.
void TestItemEditors::addStoresEveryField()
{
    QFETCH(QString, kind);
    EditorHarness h(kind, "Paperbacks");
    // The lookup rows have to exist before add() opens the editor, or the combos would have
    // nothing to pick.
    const std::vector<Entry> entries = fullEntries(h);
    // Sorts before "Dune", so the new entry is expected at index 1 and not simply at the start of
    // the list.
    h.addItem("Another");
    items::ItemEditor* editor = h.add();
    QVERIFY(editor);
    QCOMPARE(editor->windowTitle(), QString("Add Paperbacks"));
    QVERIFY(!editor->hasControlBox());
    QVERIFY(!(editor->windowFlags() & Qt::WindowCloseButtonHint));
    // The media list is hidden while the editor is open and must be back after Save.
    QVERIFY(!h.mediaList()->isVisible());
    // a new record: everything empty but today's purchase date
    for (const QString& c : allControls(kind)) {
        // Three cases: the purchase date shows today, check boxes read "0", and everything else is
        // empty.
        const QString expected =
            c == "txtPurchaseDate" ? toolkit::shortDateText(QDate::currentDate())
            : c.startsWith("chk") ? "0" : QString();
        QCOMPARE(shownBy(editor, c), expected);
    }
    for (const Entry& e : entries)
        QVERIFY(enter(editor, e));
    button(editor, "cmdSave")->click();

    QVERIFY(h.prompts.messages().isEmpty());
    QVERIFY(!editor->isVisible());
    QVERIFY(h.mediaList()->isVisible());
    QCOMPARE(h.storedCount(), 2);
    QCOMPARE(h.stored("Dune", "MediaID").toInt(), h.mediaId);
    // The rows are found by the new title, so the Name entry is checked by the lookup itself as
    // well.
    for (const Entry& e : entries)
        QCOMPARE(h.stored("Dune", e.field), e.stored);
    // the new entry stands at its place, selected, with the new row's id
    toolkit::ListBox* list = h.mediaList()->lstMedia();
    QCOMPARE(h.listEntries(), QStringList({"Another", "Dune"}));
    QCOMPARE(list->listIndex(), 1);
    // The id column is named after the kind, for instance "BookID" for "Book".
    const QString idField = kind + "ID";
    // The list entry carries the row's id as item data; a wrong one would tie the entry to another
    // item.
    QCOMPARE(list->itemData(1), h.stored("Dune", idField).toInt());
    QVERIFY(h.mediaList()->findChild<QPushButton*>("cmdEdit")->isEnabled());

    // opened again, every control shows what was stored
    editor = h.edit("Dune");
    QVERIFY(editor);
    for (const Entry& e : entries)
        QCOMPARE(shownBy(editor, e.control), e.shown);
}

// Opens an item without values and then a full one, changes title and memo of the latter, and
// checks that Save updates that row and no other field of it.
void TestItemEditors::editShowsAndStores()
{
    QFETCH(QString, kind);
    EditorHarness h(kind, "Paperbacks");
    const std::vector<Entry> entries = fullEntries(h);
    // The row is prepared with the expected stored values, so what the editor shows is tested
    // without relying on its Save.
    const int id = h.addItem("Dune", storedFields(entries));
    h.addItem("Bare"); // no lookup values, no date, no price
    h.addItem("Solaris");

    items::ItemEditor* editor = h.edit("Bare");
    QVERIFY(editor);
    QCOMPARE(editor->windowTitle(), QString("Edit Paperbacks"));
    for (const QString& c : allControls(kind)) {
        if (c == "txtName")
            continue;
        QCOMPARE(shownBy(editor, c), c.startsWith("chk") ? "0" : QString());
        // findChild gives null for controls of another class, so only combos get this check. An
        // index of -1 means no entry is chosen, which an empty text alone would not prove.
        if (auto* combo = editor->findChild<DataCombo*>(c))
            QCOMPARE(combo->currentIndex(), -1);
    }
    button(editor, "cmdCancel")->click();

    editor = h.edit("Dune");
    QVERIFY(editor);
    for (const Entry& e : entries)
        QCOMPARE(shownBy(editor, e.control), e.shown);
    auto* name = editor->findChild<QLineEdit*>("txtName");
    name->clear();
    typeInto(name, "Arrakis");
    auto* memo = editor->findChild<QPlainTextEdit*>("txtMemo");
    memo->clear();
    typeInto(memo, "Reread");
    button(editor, "cmdSave")->click();

    QVERIFY(h.prompts.messages().isEmpty());
    QCOMPARE(h.storedCount(), 3);
    // The row now found under the new title must have the old id; otherwise Save would have
    // replaced the item instead of renaming it.
    QCOMPARE(h.stored("Arrakis", kind + "ID").toInt(), id);
    QCOMPARE(h.stored("Arrakis", "Memo").toString(), QString("Reread"));
    // fields the user did not touch keep their exact stored values
    for (const Entry& e : entries)
        if (e.control != "txtName" && e.control != "txtMemo")
            QCOMPARE(h.stored("Arrakis", e.field), e.stored);
    // The rename moves the entry. "Dune" stood between "Bare" and "Solaris" at index 1, "Arrakis"
    // belongs at index 0, and the selection has to follow it there.
    toolkit::ListBox* list = h.mediaList()->lstMedia();
    QCOMPARE(h.listEntries(), QStringList({"Arrakis", "Bare", "Solaris"}));
    QCOMPARE(list->listIndex(), 0);
    QCOMPARE(list->itemData(0), id);
}

void TestItemEditors::cancelKeepsCatalogue_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("adding");
    QTest::addColumn<bool>("escape");
    // Three ways of leaving for each of three kinds give nine rows.
    for (const char* k : {"Book", "Music", "Movie"}) {
        QTest::addRow("%s add, Cancel", k) << QString(k) << true << false;
        QTest::addRow("%s edit, Cancel", k) << QString(k) << false << false;
        QTest::addRow("%s edit, Esc", k) << QString(k) << false << true;
    }
}

// Changes each field and leaves without saving; neither the row nor the media list may show a
// trace of it.
void TestItemEditors::cancelKeepsCatalogue()
{
    QFETCH(QString, kind);
    QFETCH(bool, adding);
    QFETCH(bool, escape);
    EditorHarness h(kind);
    const std::vector<Entry> entries = fullEntries(h);
    // Only the memo is given, so the columns tested for null further down start out empty.
    h.addItem("Dune", {{"Memo", "kept"}});
    items::ItemEditor* editor = adding ? h.add() : h.edit("Dune");
    QVERIFY(editor);
    for (const Entry& e : entries)
        QVERIFY(enter(editor, e));
    // The title gets a second change, to a name used nowhere else. Had an edit been stored, the
    // lookups by "Dune" below would no longer find the row.
    auto* name = editor->findChild<QLineEdit*>("txtName");
    name->clear();
    typeInto(name, "Changed");
    if (escape) {
        QVERIFY(activate(editor));
        QTest::keyClick(editor->findChild<QLineEdit*>("txtName"), Qt::Key_Escape);
    }
    else
        button(editor, "cmdCancel")->click();

    QVERIFY(!editor->isVisible());
    QVERIFY(h.mediaList()->isVisible());
    // One row in both modes: a stored addition would make it two.
    QCOMPARE(h.storedCount(), 1);
    QCOMPARE(h.stored("Dune", "Memo").toString(), QString("kept"));
    // Title and memo have values from the start and are checked apart; the columns behind check
    // boxes are not part of this null test.
    for (const Entry& e : entries)
        if (e.control != "txtName" && e.control != "txtMemo" && !e.control.startsWith("chk"))
            QVERIFY(h.stored("Dune", e.field).isNull());
    QCOMPARE(h.listEntries(), QStringList({"Dune"}));
    // the next opening starts from the stored row again
    editor = h.edit("Dune");
    QCOMPARE(shownBy(editor, "txtName"), QString("Dune"));
    QCOMPARE(shownBy(editor, "txtMemo"), QString("kept"));
}

// A refused Save must leave the window, its input and the pending new record as they are, so that
// the user can correct the title and save again.
void TestItemEditors::duplicateTitleStaysForCorrection()
{
    QFETCH(QString, kind);
    EditorHarness h(kind);
    h.addItem("Dune");
    // A second media type of the same kind holds "Emma". The title thus exists in the same table,
    // but outside the media type the editor works on.
    const int otherType = h.catalog.addMediaType("Other shelf", kindId(kind));
    h.catalog.insert(kind, {{"Name", "Emma"}, {"MediaID", otherType}});

    items::ItemEditor* editor = h.add();
    auto* name = editor->findChild<QLineEdit*>("txtName");
    typeInto(name, "DUNE"); // names compare without regard to case
    // Typed before the refused Save and looked up after the successful one: 3 must arrive as 30000
    // ten-thousandths, which shows that the input survived the message.
    typeInto(editor->findChild<QLineEdit*>("txtPurchasePrice"), "3");
    button(editor, "cmdSave")->click();

    QCOMPARE(h.prompts.messages().size(), 1);
    QCOMPARE(h.prompts.shown().front().style, int(toolkit::MsgExclamation));
    const QString item = kind == "Book" ? "a book" : kind == "Movie" ? "a movie" : "an album";
    // The message quotes the title as stored, "Dune", not as typed, "DUNE". "Shelf" is the name of
    // the harness's media type when none is passed.
    QCOMPARE(h.prompts.messages().front(),
             QString("There is already %1 named \"Dune\" in \"Shelf\".").arg(item));
    QVERIFY(editor->isVisible());
    // The recordset must still be adding; otherwise the next Save would have no new record to
    // store.
    QCOMPARE(editor->itemData()->recordset().editMode(), int(catalog::EditAdd));
    // The count covers the harness's own media type only: the "Emma" of the other shelf is already
    // in the table and isn't counted.
    QCOMPARE(h.storedCount(), 1);
    QCOMPARE(h.listEntries(), QStringList({"Dune"}));

    // corrected, the same window stores it; a title of another media type is no clash
    name->clear();
    typeInto(name, "Emma");
    button(editor, "cmdSave")->click();
    // Still one message, the one from the first attempt.
    QCOMPARE(h.prompts.messages().size(), 1);
    QVERIFY(!editor->isVisible());
    QCOMPARE(h.storedCount(), 2);
    QCOMPARE(h.stored("Emma", "PurchasePrice"), QVariant::fromValue(Currency{30000}));
    QCOMPARE(h.listEntries(), QStringList({"Dune", "Emma"}));
}

void TestItemEditors::digitFilterAndMaxLength_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<bool>("digitsOnly");
    // Each row pairs a box with its length limit and with whether it takes digits only; both
    // filtered and free text boxes are covered.
    const struct {
        const char* kind;
        const char* control;
        int max;
        bool digits;
    } rows[] = {
        {"Book", "txtCopyrightDate", 4, true}, {"Book", "txtLength", 4, true},
        {"Book", "txtPublishDate", 4, true},   {"Book", "txtName", 50, false},
        {"Book", "txtMemo", 255, false},       {"Music", "txtTracks", 3, true},
        {"Music", "txtReleaseYear", 4, true},  {"Music", "txtName", 50, false},
        {"Movie", "txtCopyrightDate", 4, true}, {"Movie", "txtReleaseDate", 4, true},
        {"Movie", "txtPlayingTime", 4, true},  {"Movie", "txtMemo", 255, false},
    };
    for (const auto& r : rows)
        QTest::addRow("%s %s", r.kind, r.control)
            << QString(r.kind) << QString(r.control) << r.max << r.digits;
}

void TestItemEditors::digitFilterAndMaxLength()
{
    QFETCH(QString, kind);
    QFETCH(QString, control);
    QFETCH(int, maxLength);
    QFETCH(bool, digitsOnly);
    EditorHarness h(kind);
    items::ItemEditor* editor = h.add();
    QWidget* box = editor->findChild<QWidget*>(control);
    QVERIFY(box);
    // Reads the box anew at each call, so the checks below see its current text.
    auto text = [&] { return shownBy(editor, control); };

    // Five keys, of which a digit box takes two: "1" and "2" stay, while "a", the blank and "-"
    // are refused with a beep each, which makes three.
    typeInto(box, "1a2 -");
    QCOMPARE(text(), digitsOnly ? QString("12") : QString("1a2 -"));
    QCOMPARE(h.prompts.beeps(), digitsOnly ? 3 : 0);
    if (digitsOnly) {
        // Return counts as one more refused key in a digit box and brings the fourth beep.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(h.prompts.beeps(), 4);
        // Editing keys have to pass the filter: Backspace turns "12" into "1".
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(text(), QString("1"));
    }
    // Three more characters than the limit, added to the text already there. With a limit of 4,
    // "1" followed by seven sevens must stop at "1777".
    typeInto(box, QString(maxLength + 3, '7'));
    QCOMPARE(text().size(), maxLength);
    QVERIFY(h.prompts.messages().isEmpty());
}

// Accepted and date are separate columns because an empty box is accepted although it stores no
// date. A refused row has an invalid date too, but there Save must store nothing at all.
void TestItemEditors::purchaseDateCheck_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QDate>("date"); // what Save stores; invalid: nothing
    const QDate old(1931, 7, 4);
    const QDate recent(2019, 7, 4);
    QTest::newRow("empty") << QString() << true << QDate();
    QTest::newRow("short form") << toolkit::shortDateText(recent) << true << recent;
    QTest::newRow("four-digit year") << QString("7/4/2019") << true << recent;
    QTest::newRow("ISO") << QString("2019-07-04") << true << recent;
    QTest::newRow("today") << toolkit::shortDateText(QDate::currentDate()) << true
                           << QDate::currentDate();
    // The last-century rows are typed with all four digits of the year. The box then shows the
    // short form, from which the century can't be told.
    QTest::newRow("ISO, last century") << QString("1931-07-04") << true << old;
    QTest::newRow("short form, last century") << old.toString("M/d/yyyy") << true << old;
    QTest::newRow("no such day") << QString("2/30/2019") << false << QDate();
    QTest::newRow("month 13") << QString("13/1/19") << false << QDate();
    QTest::newRow("letters") << QString("soon") << false << QDate();
    QTest::newRow("four-digit year, no leading zeros") << QString("5/1/2024") << true
                                                       << QDate(2024, 5, 1);
    QTest::newRow("month name") << QString("May 1, 2024") << true << QDate(2024, 5, 1);
    // Together with the last row this fixes the order of the parts: month first is accepted with
    // dashes too, while 31/12/2024 would need a month 31.
    QTest::newRow("dashes") << QString("12-31-2024") << true << QDate(2024, 12, 31);
    QTest::newRow("day first is no US date") << QString("31/12/2024") << false << QDate();
}

// Checks the date twice: on leaving the box with Tab, where a bad one costs a beep and keeps the
// focus, and on Save, where it brings a message.
void TestItemEditors::purchaseDateCheck()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QDate, date);
    EditorHarness h("Book");
    items::ItemEditor* editor = h.add();
    // QApplication::focusWidget() reports a widget only for the active window, so the focus checks
    // below depend on this.
    QVERIFY(activate(editor));
    auto* box = editor->findChild<QLineEdit*>("txtPurchaseDate");
    auto* next = editor->findChild<QLineEdit*>("txtPurchasePrice");
    typeInto(editor->findChild<QLineEdit*>("txtName"), "Dune");
    box->setFocus();
    // A new record starts with today's date in the box, which would otherwise stand before the
    // typed text.
    box->clear();
    typeInto(box, typed);
    QTest::keyClick(box, Qt::Key_Tab);

    QVERIFY(h.prompts.messages().isEmpty());
    QCOMPARE(h.prompts.beeps(), accepted ? 0 : 1);
    // A refused date holds the focus in its box; an accepted one lets Tab go on to the price.
    QCOMPARE(QApplication::focusWidget(), accepted ? next : box);
    // An accepted date is rewritten in the short form, for example 2019-07-04 as the text for that
    // day. Refused text and an empty box stay as typed.
    QCOMPARE(box->text(), date.isValid() ? toolkit::shortDateText(date) : typed);
    // the refused user sees what is expected: today in the short form
    QVERIFY2(box->toolTip().contains(toolkit::shortDateText(QDate::currentDate())),
             qPrintable(box->toolTip()));
    button(editor, "cmdSave")->click();
    if (!accepted) {
        // Save does not store a text that is no date: one message, the window stays
        QCOMPARE(h.prompts.messages().size(), 1);
        QVERIFY2(h.prompts.messages().front().contains(typed),
                 qPrintable(h.prompts.messages().front()));
        QVERIFY(h.editor());
        QCOMPARE(h.storedCount(), 0);
        return;
    }
    QVERIFY(h.prompts.messages().isEmpty());
    // For the empty row both sides are invalid dates and compare equal. For 1931 the shown text
    // has only a two-digit year, so the stored date can't simply be read back from it.
    QCOMPARE(h.stored("Dune", "PurchaseDate").toDate(), date);
}

// Lists what may be typed as a price, how the box rewrites it and which whole number of
// ten-thousandths is stored.
void TestItemEditors::purchasePriceCheck_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QVariant>("units"); // ten-thousandths stored; null: empty field
    // Wraps the number as a variant, so that a null QVariant in the same column can stand for an
    // empty field.
    auto units = [](qint64 n) { return QVariant(n); };
    QTest::newRow("12.50") << "12.50" << true << "12.5" << units(125000);
    QTest::newRow("whole") << "7" << true << "7" << units(70000);
    QTest::newRow("tenth") << "0.1" << true << "0.1" << units(1000);
    QTest::newRow("four decimals") << "19.9999" << true << "19.9999" << units(199999);
    QTest::newRow("leading point") << ".5" << true << "0.5" << units(5000);
    QTest::newRow("negative") << "-3.20" << true << "-3.2" << units(-32000);
    QTest::newRow("empty") << "" << true << "" << QVariant();
    QTest::newRow("letters") << "cheap" << false << "cheap" << QVariant();
    // 1.23456 is 12345.6 units and goes to the nearer 12346, which shows as 1.2346.
    QTest::newRow("five decimals round to four") << "1.23456" << true << "1.2346"
                                                 << units(12346);
    // 1.00005 is 10000.5 units, exactly between two values, and goes to the even 10000; rounding
    // halves up would give 10001.
    QTest::newRow("half a unit rounds to even") << "1.00005" << true << "1" << units(10000);
    QTest::newRow("thousands separator") << "1,234.50" << true << "1234.5" << units(12345000);
    QTest::newRow("currency sign") << "$5" << true << "5" << units(50000);
    QTest::newRow("negative with sign") << "-$1,000" << true << "-1000" << units(-10000000);
    QTest::newRow("currency in words") << "5 dollars" << false << "5 dollars" << QVariant();
    QTest::newRow("ISO currency code") << "USD 5" << true << "5" << units(50000);
    // Separators are accepted only at the thousands: "1,234.50" above passes, while this one has
    // two digits between comma and point.
    QTest::newRow("misplaced separator") << "1,23.50" << false << "1,23.50" << QVariant();
}

// Leaves the price box with Tab and checks beep, focus and rewritten text. Accepted prices are
// then saved and read back as units.
void TestItemEditors::purchasePriceCheck()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, shown);
    QFETCH(QVariant, units);
    EditorHarness h("Music");
    items::ItemEditor* editor = h.add();
    QVERIFY(activate(editor));
    auto* box = editor->findChild<QLineEdit*>("txtPurchasePrice");
    typeInto(editor->findChild<QLineEdit*>("txtName"), "Blue Train");
    // No clear() is needed before typing, because a new record has no price yet.
    box->setFocus();
    typeInto(box, typed);
    QTest::keyClick(box, Qt::Key_Tab);

    QVERIFY(h.prompts.messages().isEmpty());
    QCOMPARE(h.prompts.beeps(), accepted ? 0 : 1);
    QCOMPARE(QApplication::focusWidget() == box, !accepted);
    QCOMPARE(box->text(), shown);
    // Refused rows end here, without a Save.
    if (!accepted)
        return;
    button(editor, "cmdSave")->click();
    QVERIFY(h.prompts.messages().isEmpty());
    const QVariant stored = h.stored("Blue Train", "PurchasePrice");
    // An empty box must leave the column null; a stored 0 would be a price.
    if (units.isNull())
        QVERIFY(stored.isNull());
    else
        QCOMPARE(stored.value<Currency>().units, units.toLongLong());
}

void TestItemEditors::lookupListsOfTheKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("nameField");
    QTest::addColumn<bool>("typed");   // the table holds lists of several kinds
    QTest::addColumn<bool>("ordered"); // by name; otherwise in the engine's order
    // The book publishers are the one row marked as unordered, matching their query, which has no
    // ORDER BY.
    const struct {
        const char *kind, *combo, *table, *field;
        bool typed, ordered;
    } rows[] = {
        {"Book", "dbcAuthor", "Author", "Author", false, true},
        {"Book", "dbcCategory", "Category", "Category", true, true},
        {"Book", "dbcPublisher", "Publisher", "PublisherName", true, false},
        {"Music", "dbcGroup", "Group", "GroupName", false, true},
        {"Music", "dbcCategory", "Category", "Category", true, true},
        {"Music", "dbcProducer", "Publisher", "PublisherName", true, true},
        {"Music", "dbcReleaseCompany", "ReleaseCompany", "CompanyName", true, true},
        {"Movie", "dbcDirector", "Director", "Director", false, true},
        {"Movie", "dbcFormat", "Format", "Format", false, true},
        {"Movie", "dbcCategory", "Category", "Category", true, true},
        {"Movie", "dbcReleaseCompany", "ReleaseCompany", "CompanyName", true, true},
    };
    for (const auto& r : rows)
        QTest::addRow("%s %s", r.kind, r.combo) << QString(r.kind) << QString(r.combo)
                                                << QString(r.table) << QString(r.field)
                                                << r.typed << r.ordered;
}

// Checks which names a combo offers, that lists of other kinds stay out, and that the lists are
// read again only when the kind's dirty flag is set.
void TestItemEditors::lookupListsOfTheKind()
{
    QFETCH(QString, kind);
    QFETCH(QString, combo);
    QFETCH(QString, table);
    QFETCH(QString, nameField);
    QFETCH(bool, typed);
    QFETCH(bool, ordered);
    EditorHarness h(kind);
    const int own = kindId(kind);
    // Any kind but the tested one will do: music for books, books for the other two.
    const int other = kind == "Book" ? app::MusicTypeId : app::BookTypeId;
    // Inserted out of order, with mixed case and an accent, so a list in insertion order would not
    // pass as sorted.
    for (const char* name : {"delta", "Alpha", "Émile", "charlie"})
        addLookup(h.catalog, table, nameField, name, typed ? own : 0);
    // Only a table divided by TypeID can hold a foreign row; a query without the filter would list
    // it as a fifth name.
    if (typed)
        addLookup(h.catalog, table, nameField, "Bravo of another kind", other);
    // Each kind has its own flag, and the pointer lets the same steps test and set the right one.
    bool* dirty = kind == "Book"    ? &app::BookListsDirty
                : kind == "Music" ? &app::MusicListsDirty
                                  : &app::MovieListsDirty;
    QVERIFY(*dirty); // as after start-up

    items::ItemEditor* editor = h.add();
    auto* box = editor->findChild<DataCombo*>(combo);
    QVERIFY(box);
    // Opening the editor has read the lists and must have cleared the flag.
    QVERIFY(!*dirty);
    const QStringList inOrder{"Alpha", "charlie", "delta", "Émile"};
    QStringList listed = comboEntries(box);
    // Without ORDER BY the engine may return any order, so the names are sorted here and only the
    // content is compared.
    if (!ordered)
        std::sort(listed.begin(), listed.end(), [](const QString& a, const QString& b) {
            return catalog::compareNames(a, b) < 0;
        });
    QCOMPARE(listed, inOrder);
    QCOMPARE(box->currentIndex(), -1);
    button(editor, "cmdCancel")->click();

    // a change shows only once the kind's flag says the lists changed
    addLookup(h.catalog, table, nameField, "bravo", typed ? own : 0);
    editor = h.add();
    // box was found in the first window and is used again after Cancel and a new add(). This
    // relies on the editor being hidden and reused, not destroyed.
    QCOMPARE(comboEntries(box).size(), 4);
    button(editor, "cmdCancel")->click();
    *dirty = true;
    editor = h.add();
    QVERIFY(!*dirty);
    listed = comboEntries(box);
    QCOMPARE(listed.size(), 5);
    QVERIFY(listed.contains("bravo"));
    // For the unordered list the size and the presence of the new name are all that can be
    // checked.
    if (ordered)
        QCOMPARE(listed, QStringList({"Alpha", "bravo", "charlie", "delta", "Émile"}));
}

// The queries are compared character by character. The double blank in the movie category query
// and the "By" of the movie release company are therefore part of the expected text and must not
// be tidied up here alone.
void TestItemEditors::lookupQueriesAsWritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("dataControl");
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("query"); // %1: the kind's TypeID
    const struct {
        const char *kind, *control, *design, *query;
    } rows[] = {
        {"Book", "datAuthor", "Author", "SELECT * FROM [Author] ORDER BY [Author]"},
        {"Book", "datCategory", "Category",
         "SELECT * FROM [Category] WHERE [TypeID] = %1 ORDER BY [Category]"},
        {"Book", "datPublisher", "Publisher", "SELECT * FROM [Publisher] WHERE [TypeID] = %1"},
        {"Music", "datGroup", "Group", "SELECT * FROM [Group] ORDER BY [GroupName]"},
        {"Music", "datCategory", "Category",
         "SELECT * FROM [Category] WHERE [TypeID] = %1 ORDER BY [Category]"},
        {"Music", "datProducer", "Publisher",
         "SELECT * FROM [Publisher] WHERE [TypeID] = %1 ORDER BY [PublisherName]"},
        {"Music", "datReleaseCompany", "ReleaseCompany",
         "SELECT * FROM [ReleaseCompany] WHERE [TypeID] = %1 ORDER BY [CompanyName]"},
        {"Movie", "datDirector", "Director", "SELECT * FROM [Director] ORDER BY [Director]"},
        {"Movie", "datFormat", "Format", "SELECT * FROM [Format] ORDER BY [Format]"},
        {"Movie", "datCategory", "Category",
         "SELECT *  FROM [Category] WHERE [TypeID] = %1 ORDER BY [Category]"},
        {"Movie", "datReleaseCompany", "ReleaseCompany",
         "SELECT * FROM [ReleaseCompany] WHERE [TypeID] = %1 ORDER By [CompanyName]"},
    };
    for (const auto& r : rows)
        QTest::addRow("%s %s", r.kind, r.control) << QString(r.kind) << QString(r.control)
                                                  << QString(r.design) << QString(r.query);
}

void TestItemEditors::lookupQueriesAsWritten()
{
    QFETCH(QString, kind);
    QFETCH(QString, dataControl);
    QFETCH(QString, design);
    QFETCH(QString, query);
    EditorHarness h(kind);
    // With the flags down, add() leaves the record sources alone, so the design value, a bare
    // table name, can be seen first.
    app::BookListsDirty = app::MusicListsDirty = app::MovieListsDirty = false;
    items::ItemEditor* editor = h.add();
    toolkit::DataControl* dat = editor->lookupData(dataControl);
    QVERIFY(dat);
    QCOMPARE(dat->recordSource(), design);
    QCOMPARE(dat->databaseName(), QString("Media.mdb"));
    button(editor, "cmdCancel")->click();
    // Raised flags make the next add() replace the table name by the query. dat stays the same
    // object across both openings.
    app::BookListsDirty = app::MusicListsDirty = app::MovieListsDirty = true;
    h.add();
    // arg() is applied only where there is a placeholder; on a text without one Qt would print a
    // warning.
    const QString expected = query.contains("%1") ? query.arg(kindId(kind)) : query;
    QCOMPARE(dat->recordSource(), expected);
}

void TestItemEditors::openListTakesEscAndEnter_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("control");
    // Picks the lookup combos by their prefix: three for Book and four each for Music and Movie,
    // eleven rows in all.
    for (const char* k : {"Book", "Music", "Movie"})
        for (const QString& c : allControls(k))
            if (c.startsWith("dbc"))
                QTest::addRow("%s %s", k, qPrintable(c)) << QString(k) << c;
}

// Esc and Enter on an open drop-down list close the list (Enter choosing its entry); the
// editor's Cancel is not pressed and the new item is still there to finish.
void TestItemEditors::openListTakesEscAndEnter()
{
    QFETCH(QString, kind);
    QFETCH(QString, control);
    EditorHarness h(kind);
    // Gives each combo of the kind exactly one entry to choose. The list is kept in a variable
    // because the iterator found next points into it.
    const std::vector<Entry> entries = fullEntries(h);
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&](const Entry& e) { return e.control == control; });
    QVERIFY(entry != entries.end());
    items::ItemEditor* editor = h.add();
    QVERIFY(activate(editor));
    typeInto(editor->findChild<QLineEdit*>("txtName"), "Kept");
    auto* combo = editor->findChild<DataCombo*>(control);
    QVERIFY(combo);
    combo->setFocus();
    QCOMPARE(combo->currentIndex(), -1);

    combo->showPopup();
    QAbstractItemView* view = combo->view();
    // The open list is a window of its own, so it is waited for separately before keys are sent to
    // it.
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    QTest::keyClick(view, Qt::Key_Escape);
    // Closing may take a few turns of the event loop; QTRY_VERIFY keeps processing events until
    // the list is gone or its time is up.
    QTRY_VERIFY(!view->isVisible());
    QVERIFY(editor->isVisible());
    QCOMPARE(combo->currentIndex(), -1);
    // The harness must still report the same editor: Esc was used up by the list.
    QCOMPARE(h.editor(), editor);

    combo->showPopup();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    // If the text were missing, findText would give -1 and no valid row would be set; the
    // comparison of currentText below would then fail.
    const int row = combo->findText(entry->input);
    // This only moves the highlight inside the open list. The combo takes the entry over when
    // Return is pressed.
    view->setCurrentIndex(combo->model()->index(row, combo->modelColumn()));
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
    QVERIFY(editor->isVisible());
    QCOMPARE(combo->currentText(), entry->input);
    // Return has chosen the entry and nothing more: the item with the title "Kept" is not stored
    // yet.
    QCOMPARE(h.storedCount(), 0);

    // Esc with the list closed is the window's Cancel again
    QTest::keyClick(combo, Qt::Key_Escape);
    QVERIFY(!editor->isVisible());
    QCOMPARE(h.storedCount(), 0);
}

// Written out instead of QTEST_MAIN because the locale variable has to be set before QApplication
// is constructed and the system locale is read. The value of qExec becomes the exit code, so
// failed checks give one other than 0.
int main(int argc, char** argv)
{
    // a short date form with a two-digit year, as many users have it
    qputenv("LC_ALL", "en_US.UTF-8");
    QApplication app(argc, argv);
    TestItemEditors test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_itemeditors.moc"
