#include "ScriptedPrompts.h"
#include "TestCatalog.h"
#include "WindowControls.h"

#include "app/Startup.h"
#include "catalog/Schema.h"
#include "lookups/FrmLookupList.h"
#include "lookups/LookupMembers.h"
#include "state/SharedState.h"
#include "toolkit/Form.h"
#include "toolkit/ListBox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

using lookups::FrmLookupList;
using lookups::LookupMember;

namespace {

// Stands in for the media list window, the editors' opener.
class Opener : public toolkit::Form {
public:
    // Lets leavingAndReopening show that closing the editor activates its opener exactly once
    // more.
    int activations = 0;

protected:
    void onActivate() override { ++activations; }
};

// The row must come from members(), since the index is not checked. The result refers to the
// table's own entry, and Fixture keeps that reference.
const LookupMember& memberAt(int row) { return lookups::lookupMembers()[size_t(row)]; }

// What each window says to the user, written out here rather than read from the member table
// under test, so that a wrong caption or question there fails.
struct Words {
    const char* window;
    const char* caption;
    const char* editPrompt;
};
// Entries are found by window name, so their order is free. A new member needs an entry here too:
// opensEmpty compares the two sizes.
const Words Expected[] = {
    {"frmAuthor", "Book Authors", "What is the name of the author?"},
    {"frmBookCategory", "Book Categories", "What is the category?"},
    {"frmPublisher", "Book Publishers", "What is the name of the publisher?"},
    {"frmMovieCategory", "Movie Categories", "What is the category?"},
    {"frmDirector", "Movie Directors", "What is the name of the director?"},
    {"frmFormat", "Movie Formats", "What is the format?"},
    {"frmReleaseCompany", "Movie Release Companies", "What is the name of the release company?"},
    {"frmMusicCategory", "Music Categories", "What is the category?"},
    {"frmGroup", "Music Artists", "What is the name of the artist?"},
    {"frmProducer", "Music Producers", "What is the name of the producer?"},
    {"frmRecordCompany", "Record Labels", "What is the name of the record label?"},
};

const Words& wordsOf(const LookupMember& m)
{
    for (const Words& w : Expected)
        if (QLatin1String(w.window) == QLatin1String(m.windowName))
            return w;
    // Stops the whole run, as no test of this member can say anything without its words. qFatal
    // does not return, so no value is needed after it.
    qFatal("no expected words for %s", m.windowName);
}

// Gives 0 for a member whose table is not divided by TypeID.
int kindOf(const LookupMember& m) { return m.ofKind ? app::typeIdOf(m.kind) : 0; }

const char* itemTableOf(const LookupMember& m) { return catalog::kindDef(m.kind).itemTable; }

// For a member without a kind this would return all three ids, because kindOf gives 0. The callers
// therefore ask for ofKind first.
QList<int> otherKinds(const LookupMember& m)
{
    QList<int> out;
    for (int k : {app::BookTypeId, app::MovieTypeId, app::MusicTypeId})
        if (k != kindOf(m))
            out << k;
    return out;
}

// A name of exactly n characters with a quote, double quotes and letters outside ASCII.
QString awkwardName(int n)
{
    // The basic text has 19 characters. For n = 25 six accented letters are added, and for n = 15
    // it is cut after the second double quote. It starts with O, and the tests count on it sorting
    // after "Mid" and "Middle".
    return QString("O'Brien \"Émile\" Ærø").leftJustified(n, QChar(0x00E9), true);
}

// Called after the editor is open and before the action under test, so that the flags show the
// effect of the action alone.
void clearFlags() { app::BookListsDirty = app::MovieListsDirty = app::MusicListsDirty = false; }

struct Flags {
    bool book, movie, music;
    static Flags now()
    {
        return {app::BookListsDirty, app::MovieListsDirty, app::MusicListsDirty};
    }
    bool operator==(const Flags&) const = default;
};

// Only the member's own flag set, the others untouched.
Flags onlyOwnFlag(const LookupMember& m)
{
    // Compares addresses, not values: listsDirtyOf returns a reference to one of the three global
    // flags, and the one with the same address becomes true in the result.
    const bool* own = &app::listsDirtyOf(m.kind);
    return {own == &app::BookListsDirty, own == &app::MovieListsDirty,
            own == &app::MusicListsDirty};
}

// A fresh catalogue, the prompt double and the editor opened from a stand-in opener.
struct Fixture {
    // Members are destroyed in reverse order, after the destructor's body. The catalogue therefore
    // outlives the windows that the destructor takes down.
    TestCatalog cat;
    ScriptedPrompts prompts;
    Opener* opener = nullptr;
    const LookupMember& m;

    explicit Fixture(const LookupMember& member) : m(member)
    {
        // The forms must be registered before open() can ask for one by its name.
        app::RegisterAllForms();
        opener = new Opener;
        opener->showForm();
    }
    ~Fixture()
    {
        toolkit::Forms::destroyAllQuietly();
        delete opener;
        // No event loop runs between tests, so windows waiting for deleteLater would survive into
        // the next one. They are deleted here, while the catalogue still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Goes through the opener, as the program does, so the opener hides and comes back when the
    // editor is left. A second call while the editor is loaded returns the same window.
    FrmLookupList* open()
    {
        auto* ed = qobject_cast<FrmLookupList*>(toolkit::Forms::get(m.windowName));
        opener->showChild(ed);
        return ed;
    }
    // Writes straight to the table, past the editor. Without a typeId the entry gets the member's
    // own kind, and a table that is not split gets no TypeID at all. A duplicate name makes the
    // engine throw, which engineTextOf uses.
    int addEntry(const QString& name, int typeId = -1)
    {
        QVariantMap f{{m.nameField, name}};
        if (m.ofKind)
            f.insert("TypeID", typeId < 0 ? kindOf(m) : typeId);
        return cat.insert(m.table, f);
    }
    // Finds or creates one media type per item table, such as "Book shelf", so that hundreds of
    // items can share it.
    int mediaOf(const QString& itemTable)
    {
        const int typeId = itemTable == "Book"    ? app::BookTypeId
                           : itemTable == "Movie" ? app::MovieTypeId
                                                  : app::MusicTypeId;
        const QString name = itemTable + " shelf";
        const QVariant id = cat.scalar(
            QString("SELECT MediaID FROM MediaType WHERE MediaType = '%1'").arg(name));
        return id.isNull() ? cat.addMediaType(name, typeId) : id.toInt();
    }
    int addItem(const QString& itemTable, const QString& field, const QVariant& value)
    {
        // Counts on through the whole run, so no two items get the same name, whichever table they
        // go to.
        static int serial = 0;
        QVariantMap f{{"MediaID", mediaOf(itemTable)}, {"Name", QString("Item %1").arg(++serial)}};
        // An empty field name leaves the reference out altogether, while a null value names the
        // field and stores nothing in it.
        if (!field.isEmpty())
            f.insert(field, value);
        return cat.insert(itemTable, f);
    }
    // Empty when the row no longer exists, which deleteRefusedWhileUsed uses as proof of the
    // deletion.
    QString storedName(int id)
    {
        return cat.scalar(QString("SELECT \"%1\" FROM \"%2\" WHERE \"%3\" = %4")
                              .arg(m.nameField, m.table, m.idField)
                              .arg(id))
            .toString();
    }
    int rows() { return cat.count(m.table); }
};

QLineEdit* textBox(FrmLookupList* ed, const LookupMember& m)
{
    return ed->findChild<QLineEdit*>(m.textBoxName);
}
toolkit::ListBox* lstData(QWidget* w) { return w->findChild<toolkit::ListBox*>("lstData"); }

// When the text is missing, the failure is recorded and only this helper returns. The calling test
// runs on with the old selection.
void selectByText(toolkit::ListBox* list, const QString& text)
{
    for (int i = 0; i < list->listCount(); ++i)
        if (list->itemText(i) == text)
            return list->setListIndex(i);
    QFAIL(qPrintable("no entry " + text));
}

// Runs an action that the engine is expected to refuse and returns the engine's own sentence, so
// the tests can demand the same words from the editor. An empty result means that the action went
// through and has changed the table.
QString engineTextOf(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const catalog::EngineError& e) {
        return e.text();
    }
    return {};
}

} // namespace

class TestLookupLists : public QObject {
    Q_OBJECT
private slots:
    void memberTable();
    void opensEmpty_data() { members(); }
    void opensEmpty();
    void listsOnlyOwnKindInOrder_data() { members(); }
    void listsOnlyOwnKindInOrder();
    void addStoresAndSetsOwnFlag_data() { members(); }
    void addStoresAndSetsOwnFlag();
    void duplicateRefused_data() { members(); }
    void duplicateRefused();
    void editRenames_data() { members(); }
    void editRenames();
    void editRefusals_data() { members(); }
    void editRefusals();
    void deleteRefusedWhileUsed_data() { members(); }
    void deleteRefusedWhileUsed();
    void deleteLooksAgainInsideTheWrite_data() { members(); }
    void deleteLooksAgainInsideTheWrite();
    void failedDeleteLeavesFlag_data() { members(); }
    void failedDeleteLeavesFlag();
    void enterAndDoubleClickEdit_data() { members(); }
    void enterAndDoubleClickEdit();
    void leavingAndReopening_data() { members(); }
    void leavingAndReopening();

private:
    void members();
};

// Shared by all the _data slots. Each row is named after its window, so a failure tells which
// editor it concerns.
void TestLookupLists::members()
{
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < lookups::lookupMembers().size(); ++i)
        QTest::addRow("%s", lookups::lookupMembers()[i].windowName) << int(i);
}

void TestLookupLists::memberTable()
{
    // Every member names a real table, fields and text size, so a typo cannot hide in a row.
    QCOMPARE(lookups::lookupMembers().size(), size_t(11));
    QSet<QString> windows;
    for (const LookupMember& m : lookups::lookupMembers()) {
        windows.insert(m.windowName);
        const catalog::TableDef* t = catalog::findTable(m.table);
        // The lines below use the table without asking again, so a wrong name has to stop the test
        // here.
        QVERIFY2(t, m.table);
        QVERIFY2(t->field(m.idField) && t->field(m.idField)->isAutoIncrement(), m.windowName);
        const catalog::FieldDef* name = t->field(m.nameField);
        // The limit of the text box must equal the size of the field. Otherwise the box would cut
        // names that fit or let through names that the engine refuses.
        QVERIFY2(name && name->size == m.maxLength, m.windowName);
        // ofKind has to agree with the table in both directions: set without a TypeID field fails,
        // and so does a TypeID field without it.
        QCOMPARE(t->field("TypeID") != nullptr, m.ofKind);
        const catalog::TableDef* items = catalog::findTable(itemTableOf(m));
        QVERIFY2(items && items->field(m.itemField()), m.windowName);
        // Compares addresses, so the search must return this very entry. With two entries of one
        // window name, at least one of them would fail.
        QCOMPARE(lookups::findLookupMember(m.windowName), &m);
    }
    QCOMPARE(windows.size(), 11);
}

void TestLookupLists::opensEmpty()
{
    QFETCH(int, row);
    // Every member needs its expected words, and no words may be left over from a member that is
    // gone.
    QCOMPARE(lookups::lookupMembers().size(), std::size(Expected));
    const LookupMember& m = memberAt(row);
    Fixture fx(m);
    FrmLookupList* ed = fx.open();
    QVERIFY(ed);
    QVERIFY(ed->isVisible());
    // The opener hides while its child is open. It does not stay visible behind it.
    QVERIFY(!fx.opener->isVisible());
    QCOMPARE(ed->windowTitle(), QString(wordsOf(m).caption));
    QLineEdit* txt = textBox(ed, m);
    QVERIFY(txt);
    QCOMPARE(txt->maxLength(), m.maxLength);
    QCOMPARE(lstData(ed)->listCount(), 0);
    QVERIFY(!button(ed, "cmdAdd")->isEnabled());
    QVERIFY(!button(ed, "cmdEdit")->isEnabled());
    QVERIFY(!button(ed, "cmdDelete")->isEnabled());
    QVERIFY(button(ed, "cmdOK")->isEnabled());
    QCOMPARE(button(ed, "cmdAdd")->text(), QString("&Add"));
    QCOMPARE(button(ed, "cmdEdit")->text(), QString("&Edit"));
    QCOMPARE(button(ed, "cmdDelete")->text(), QString("&Delete"));
    QCOMPARE(button(ed, "cmdOK")->text(), QString("OK"));

    // Typed as keys and not set as text, so the button has to follow each change as it does for a
    // user.
    QTest::keyClicks(txt, "a");
    QVERIFY(button(ed, "cmdAdd")->isEnabled());
    QTest::keyClick(txt, Qt::Key_Backspace);
    QVERIFY(!button(ed, "cmdAdd")->isEnabled());
    // the text box takes no more than the field holds
    QTest::keyClicks(txt, QString(m.maxLength + 5, 'x'));
    // Five characters more than the limit were typed. With a limit of 50 that is 55 keys, of which
    // 50 stay.
    QCOMPARE(txt->text().size(), m.maxLength);
    QVERIFY(fx.prompts.shown().empty());
}

void TestLookupLists::listsOnlyOwnKindInOrder()
{
    QFETCH(int, row);
    const LookupMember& m = memberAt(row);
    Fixture fx(m);
    // Stored in an order that differs from the expected one. Sorting by character codes would give
    // Zeta, alpha, Émile, because capitals come before small letters and É after both. The
    // expected list needs an order that ignores case and places accented letters by their base.
    const int zeta = fx.addEntry("Zeta");
    const int alpha = fx.addEntry("alpha");
    const int emile = fx.addEntry("Émile");
    // the other lists of a split table hold names of their own, one of them the same as ours
    for (int other : m.ofKind ? otherKinds(m) : QList<int>()) {
        fx.addEntry(QString("Other %1").arg(other), other);
        fx.addEntry("alpha", other);
    }
    FrmLookupList* ed = fx.open();
    toolkit::ListBox* list = lstData(ed);
    QCOMPARE(entries(list), QStringList({"alpha", "Émile", "Zeta"}));
    // Each entry carries the id of its row, and with that edit and delete find the record. The ids
    // also show that our own "alpha" is listed and not that of another kind.
    QCOMPARE(list->itemData(0), alpha);
    QCOMPARE(list->itemData(1), emile);
    QCOMPARE(list->itemData(2), zeta);
    // Nothing is selected after loading, so edit and delete wait until the user chooses.
    QCOMPARE(list->listIndex(), -1);
    QVERIFY(!button(ed, "cmdEdit")->isEnabled());
    QVERIFY(!button(ed, "cmdDelete")->isEnabled());
    list->setListIndex(1);
    QVERIFY(button(ed, "cmdEdit")->isEnabled());
    QVERIFY(button(ed, "cmdDelete")->isEnabled());
}

void TestLookupLists::addStoresAndSetsOwnFlag()
{
    QFETCH(int, row);
    const LookupMember& m = memberAt(row);
    Fixture fx(m);
    // Gives the new name something to be sorted against, so that its place in the list is tested
    // as well.
    fx.addEntry("Middle");
    FrmLookupList* ed = fx.open();
    clearFlags();
    // As long as the field allows, so the length limit is tested at its edge together with the
    // quotes.
    const QString name = awkwardName(m.maxLength);
    QLineEdit* txt = textBox(ed, m);
    txt->setText(name);
    QTest::mouseClick(button(ed, "cmdAdd"), Qt::LeftButton);

    QVERIFY(fx.prompts.shown().empty());
    // The row is looked up by its name, with the single quote doubled as SQL wants it: O'Brien
    // becomes O''Brien. A name stored in altered form would not be found.
    const QVariant id = fx.cat.scalar(QString("SELECT \"%1\" FROM \"%2\" WHERE \"%3\" = '%4'")
                                          .arg(m.idField, m.table, m.nameField,
                                               QString(name).replace("'", "''")));
    QVERIFY(!id.isNull());
    if (m.ofKind)
        QCOMPARE(fx.cat.scalar(QString("SELECT TypeID FROM \"%1\" WHERE \"%2\" = %3")
                                   .arg(m.table, m.idField)
                                   .arg(id.toInt()))
                     .toInt(),
                 kindOf(m));
    toolkit::ListBox* list = lstData(ed);
    QCOMPARE(entries(list), QStringList({"Middle", name}));
    // The new entry is selected at its sorted place, which is why edit and delete become available
    // at once.
    QCOMPARE(list->listIndex(), 1);
    QCOMPARE(list->itemData(1), id.toInt());
    QVERIFY(button(ed, "cmdEdit")->isEnabled());
    QVERIFY(button(ed, "cmdDelete")->isEnabled());
    // Clearing the box after a successful add also disables Add, so a second click cannot add the
    // name again.
    QVERIFY(txt->text().isEmpty());
    QVERIFY(!button(ed, "cmdAdd")->isEnabled());
    QVERIFY(Flags::now() == onlyOwnFlag(m));
}

void TestLookupLists::duplicateRefused()
{
    QFETCH(int, row);
    const LookupMember& m = memberAt(row);
    Fixture fx(m);
    // Differs from the name typed below only in letter case, and partly outside ASCII. SQLite's
    // built-in NOCASE would not treat É and é as equal.
    fx.addEntry("ÉMILE");
    // a split list may hold a name that another kind's list already has
    const QString elsewhere = "Shared";
    // In a table that is not split the loop adds nothing, and "Shared" is simply a new name there.
    for (int other : m.ofKind ? otherKinds(m) : QList<int>())
        fx.addEntry(elsewhere, other);
    FrmLookupList* ed = fx.open();
    clearFlags();
    const int before = fx.rows();
    QLineEdit* txt = textBox(ed, m);
    txt->setText("émile");
    QTest::mouseClick(button(ed, "cmdAdd"), Qt::LeftButton);

    // The same name written straight to the table brings the engine's own refusal. Being refused,
    // it adds no row, so the count below still equals the earlier one.
    const QString expected = engineTextOf([&] { fx.addEntry("émile"); });
    QVERIFY(!expected.isEmpty());
    QCOMPARE(fx.prompts.messages(), QStringList({expected}));
    QCOMPARE(fx.prompts.shown().front().style, int(toolkit::MsgExclamation));
    QCOMPARE(fx.rows(), before);
    QCOMPARE(entries(lstData(ed)), QStringList({"ÉMILE"}));
    // The refused name stays in the box and Add stays enabled, so the user can correct it instead
    // of typing it again.
    QCOMPARE(txt->text(), QString("émile"));
    QVERIFY(button(ed, "cmdAdd")->isEnabled());
    QVERIFY(Flags::now() == Flags({false, false, false}));

    // The double collects its prompts, so the earlier refusal has to go before the test can demand
    // that nothing was shown.
    fx.prompts.clear();
    txt->setText(elsewhere);
    QTest::mouseClick(button(ed, "cmdAdd"), Qt::LeftButton);
    QVERIFY(fx.prompts.shown().empty());
    QCOMPARE(entries(lstData(ed)), QStringList({"ÉMILE", elsewhere}));
    QVERIFY(Flags::now() == onlyOwnFlag(m));
}

void TestLookupLists::editRenames()
{
    QFETCH(int, row);
    const LookupMember& m = memberAt(row);
    Fixture fx(m);
    // The id is kept, because the rename must change this row and not replace it with a new one.
    const int alpha = fx.addEntry("Alpha");
    fx.addEntry("Mid");
    FrmLookupList* ed = fx.open();
    clearFlags();
    toolkit::ListBox* list = lstData(ed);
    selectByText(list, "Alpha");
    const QString name = awkwardName(m.maxLength);
    fx.prompts.answerInput(name);
    QTest::mouseClick(button(ed, "cmdEdit"), Qt::LeftButton);

    QCOMPARE(fx.prompts.shown().size(), size_t(1));
    QCOMPARE(fx.prompts.shown().front().kind, ScriptedPrompts::Shown::Input);
    QCOMPARE(fx.prompts.shown().front().text, QString(wordsOf(m).editPrompt));
    // The input box opens with the present name, ready to be changed.
    QCOMPARE(fx.prompts.lastInputDefault(), QString("Alpha"));
    QCOMPARE(fx.storedName(alpha), name);
    // Renaming must not move the entry to the list of another kind.
    if (m.ofKind)
        QCOMPARE(fx.cat.scalar(QString("SELECT TypeID FROM \"%1\" WHERE \"%2\" = %3")
                                   .arg(m.table, m.idField)
                                   .arg(alpha))
                     .toInt(),
                 kindOf(m));
    // "Alpha" stood first, but its new name begins with O and now sorts after "Mid". The selection
    // has to move along with it, still carrying the same id.
    QCOMPARE(entries(list), QStringList({"Mid", name}));
    QCOMPARE(list->listIndex(), 1);
    QCOMPARE(list->itemData(1), alpha);
    QVERIFY(button(ed, "cmdEdit")->isEnabled());
    QVERIFY(button(ed, "cmdDelete")->isEnabled());
    QVERIFY(Flags::now() == onlyOwnFlag(m));
}

void TestLookupLists::editRefusals()
{
    QFETCH(int, row);
    const LookupMember& m = memberAt(row);
    Fixture fx(m);
    const int alpha = fx.addEntry("Alpha");
    fx.addEntry("Mid");
    FrmLookupList* ed = fx.open();
    clearFlags();
    toolkit::ListBox* list = lstData(ed);
    // Every refusal has to leave the stored name, the list and the flags as they were. A failed
    // check inside the lambda returns from the lambda alone.
    const auto unchanged = [&] {
        QCOMPARE(fx.storedName(alpha), QString("Alpha"));
        QCOMPARE(entries(list), QStringList({"Alpha", "Mid"}));
        QVERIFY(Flags::now() == Flags({false, false, false}));
    };

    // Cancel gives an empty answer: nothing happens
    selectByText(list, "Alpha");
    // No answer is queued, and the double then gives the empty answer of a cancelled input box.
    // The one prompt shown is the question for the name.
    QTest::mouseClick(button(ed, "cmdEdit"), Qt::LeftButton);
    QCOMPARE(fx.prompts.shown().size(), size_t(1));
    unchanged();

    // the input box does not limit the length; the engine refuses one character too many
    const QString tooLong = awkwardName(m.maxLength + 1);
    // One character above the limit. The text box for adding would stop it, but this name comes
    // through the prompt and reaches the engine.
    fx.prompts.clear();
    fx.prompts.answerInput(tooLong);
    QTest::mouseClick(button(ed, "cmdEdit"), Qt::LeftButton);
    QCOMPARE(fx.prompts.messages().size(), 1);
    QCOMPARE(fx.prompts.shown().back().style, int(toolkit::MsgExclamation));
    QCOMPARE(fx.prompts.messages().front(),
             QString("The name may be at most %1 characters.").arg(m.maxLength));
    unchanged();
    // The entry stays selected after the refusal, so the next click on Edit concerns it again.
    QCOMPARE(list->text(), QString("Alpha"));

    // renaming onto another entry's name, in another letter case
    fx.prompts.clear();
    fx.prompts.answerInput("MID");
    QTest::mouseClick(button(ed, "cmdEdit"), Qt::LeftButton);
    // The expected sentence comes from adding the name, so this also demands that the engine words
    // a refused rename and a refused add alike.
    const QString expected = engineTextOf([&] { fx.addEntry("MID"); });
    QCOMPARE(fx.prompts.messages(), QStringList({expected}));
    unchanged();
}

void TestLookupLists::deleteRefusedWhileUsed()
{
    QFETCH(int, row);
    const LookupMember& m = memberAt(row);
    Fixture fx(m);
    const int target = fx.addEntry("Target");
    const int used = fx.addEntry("Used");
    // empty fields and another entry's id never block; neither do other kinds' items that
    // carry the same number in a field of the same name
    for (int i = 0; i < 150; ++i)
        fx.addItem(itemTableOf(m), m.itemField(), QVariant());
    // Stands behind 150 items with an empty reference, so a check that looked at the first items
    // alone would miss it.
    fx.addItem(itemTableOf(m), m.itemField(), used);
    // A number in Movie says nothing about an entry used by Book, even when the field has the same
    // name. These items carry the id of Target and still must not block it.
    for (const char* other : {"Book", "Movie", "Music"})
        if (qstrcmp(other, itemTableOf(m)) != 0 &&
            catalog::findTable(other)->field(m.itemField()))
            fx.addItem(other, m.itemField(), target);
    FrmLookupList* ed = fx.open();
    clearFlags();
    toolkit::ListBox* list = lstData(ed);
    const int before = fx.rows();

    selectByText(list, "Used");
    QTest::mouseClick(button(ed, "cmdDelete"), Qt::LeftButton);
    // The refusal comes at once, and the question whether to delete is not asked first.
    QCOMPARE(fx.prompts.messages(), QStringList({"Cannot delete Used."}));
    QCOMPARE(fx.prompts.shown().front().style, int(toolkit::MsgExclamation));
    QCOMPARE(fx.rows(), before);

    fx.prompts.clear();
    selectByText(list, "Target");
    // The question appears because Target counts as unused, and No must then leave the row, the
    // selection and the flags alone.
    fx.prompts.answerMessage(toolkit::AnswerNo);
    QTest::mouseClick(button(ed, "cmdDelete"), Qt::LeftButton);
    QCOMPARE(fx.prompts.messages(), QStringList({"Are you sure you want to delete Target?"}));
    QCOMPARE(fx.prompts.shown().front().style, int(toolkit::MsgYesNo | toolkit::MsgQuestion));
    QCOMPARE(fx.rows(), before);
    QCOMPARE(list->text(), QString("Target"));
    QVERIFY(Flags::now() == Flags({false, false, false}));

    // an item of the kind far into its table blocks
    for (int i = 0; i < 150; ++i)
        fx.addItem(itemTableOf(m), "", QVariant());
    // The last of 302 items in its table: 150 empty ones, the one using "Used", 150 more without
    // the field, then this one.
    const int blocker = fx.addItem(itemTableOf(m), m.itemField(), target);
    fx.prompts.clear();
    QTest::mouseClick(button(ed, "cmdDelete"), Qt::LeftButton);
    QCOMPARE(fx.prompts.messages(), QStringList({"Cannot delete Target."}));
    QCOMPARE(fx.rows(), before);

    // without it, Yes deletes
    auto rs = app::CatalogDb->openRecordset(itemTableOf(m));
    // The index is named after the table, such as "BookID" for Book. The seek finds the blocking
    // item by its id, and removing it makes Target free again.
    rs.setIndex(QString(itemTableOf(m)) + "ID");
    rs.seek("=", blocker);
    rs.remove();
    rs.close();
    fx.prompts.clear();
    fx.prompts.answerMessage(toolkit::AnswerYes);
    QTest::mouseClick(button(ed, "cmdDelete"), Qt::LeftButton);
    QCOMPARE(fx.prompts.messages(), QStringList({"Are you sure you want to delete Target?"}));
    QCOMPARE(fx.rows(), before - 1);
    QVERIFY(fx.storedName(target).isEmpty());
    QCOMPARE(entries(list), QStringList({"Used"}));
    // With the entry gone nothing is selected, so a second click cannot delete its neighbour.
    QCOMPARE(list->listIndex(), -1);
    QVERIFY(!button(ed, "cmdEdit")->isEnabled());
    QVERIFY(!button(ed, "cmdDelete")->isEnabled());
    QVERIFY(Flags::now() == onlyOwnFlag(m));
}

void TestLookupLists::deleteLooksAgainInsideTheWrite()
{
    QFETCH(int, row);
    const LookupMember& m = memberAt(row);
    Fixture fx(m);
    const int target = fx.addEntry("Target");
    const int gone = fx.addEntry("Gone");
    // Made before the question is asked, so the callback below has nothing to do but write its
    // item through the other connection.
    const int media = fx.mediaOf(itemTableOf(m));
    FrmLookupList* ed = fx.open();
    clearFlags();
    toolkit::ListBox* list = lstData(ed);
    const int before = fx.rows();
    // a second real connection to the file, as another Kestrova or the sqlite3 shell has
    auto other = catalog::Database::open(fx.cat.path());

    // it adds an item that uses the entry while the question is open
    selectByText(list, "Target");
    // The callback runs while the question is on screen, after the editor found the entry unused
    // and before it deletes. An item added in that gap must still be noticed.
    fx.prompts.answerMessageAfter(toolkit::AnswerYes, [&] {
        auto rs = other->openRecordset(itemTableOf(m));
        rs.addNew();
        rs.setField("MediaID", media);
        rs.setField("Name", "Added meanwhile");
        rs.setField(m.itemField(), target);
        rs.update();
    });
    QTest::mouseClick(button(ed, "cmdDelete"), Qt::LeftButton);
    // The question shows that the first check passed. The refusal after it can only come from a
    // second check, made after the answer.
    QCOMPARE(fx.prompts.messages(), QStringList({"Are you sure you want to delete Target?",
                                                 "Cannot delete Target."}));
    QCOMPARE(fx.prompts.shown().back().style, int(toolkit::MsgExclamation));
    QCOMPARE(fx.rows(), before);
    QCOMPARE(fx.storedName(target), QString("Target"));
    QCOMPARE(entries(list), QStringList({"Gone", "Target"}));
    QVERIFY(Flags::now() == Flags({false, false, false}));
    // A refusal has to end the write transaction too. One left open would keep other connections
    // from writing.
    QVERIFY(!app::CatalogDb->inTransaction());

    // it deletes the entry itself while the question is open
    fx.prompts.clear();
    selectByText(list, "Gone");
    // This time the row itself disappears in the gap, so the editor finds nothing left to delete
    // and has to say so.
    fx.prompts.answerMessageAfter(toolkit::AnswerYes, [&] {
        auto rs = other->openRecordset(m.table);
        rs.setIndex("Primary");
        rs.seek("=", gone);
        rs.remove();
    });
    QTest::mouseClick(button(ed, "cmdDelete"), Qt::LeftButton);
    QCOMPARE(fx.prompts.messages(), QStringList({"Are you sure you want to delete Gone?",
                                                 lookups::goneMeanwhileText("Gone")}));
    QCOMPARE(fx.prompts.shown().back().style, int(toolkit::MsgExclamation));
    // The loss of the row is reported as a message. It must not be treated as an error that ends
    // the program.
    QVERIFY(!app::ProgramEnded);
    // The one missing row was removed by the other connection. This editor changed nothing, so the
    // flags stay clear.
    QCOMPARE(fx.rows(), before - 1);
    QVERIFY(Flags::now() == Flags({false, false, false}));
    // our write transaction is over: the other connection can write at once
    other->beginTrans();
    // Starting and ending a transaction is the whole test here: a write lock still held by our
    // connection would make it fail.
    other->commitTrans();
}

void TestLookupLists::failedDeleteLeavesFlag()
{
    QFETCH(int, row);
    const LookupMember& m = memberAt(row);
    Fixture fx(m);
    const int gone = fx.addEntry("Gone");
    FrmLookupList* ed = fx.open();
    clearFlags();
    // the row disappears behind the editor's back, so the deletion itself fails
    auto rs = app::CatalogDb->openRecordset(m.table);
    rs.setIndex("Primary");
    // Removed through the program's own connection this time and before the question, so the
    // editor works from a list that is already out of date.
    rs.seek("=", gone);
    rs.remove();
    rs.close();
    selectByText(lstData(ed), "Gone");
    fx.prompts.answerMessage(toolkit::AnswerYes);
    QTest::mouseClick(button(ed, "cmdDelete"), Qt::LeftButton);
    // The first message is the question, the second the failure.
    QCOMPARE(fx.prompts.messages().size(), 2);
    QCOMPARE(fx.prompts.shown().back().style, int(toolkit::MsgExclamation));
    QVERIFY(!app::ProgramEnded);
    // The entry is taken off the list only after a deletion that worked, so here it stays although
    // its row is gone.
    QCOMPARE(entries(lstData(ed)), QStringList({"Gone"}));
    QVERIFY(Flags::now() == Flags({false, false, false}));
}

void TestLookupLists::enterAndDoubleClickEdit()
{
    QFETCH(int, row);
    const LookupMember& m = memberAt(row);
    Fixture fx(m);
    fx.addEntry("Alpha");
    FrmLookupList* ed = fx.open();
    toolkit::ListBox* list = lstData(ed);
    // without a selection Enter does nothing
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(fx.prompts.shown().empty());

    list->setListIndex(0);
    // Enter opens the same question as the Edit button. No answer is queued, so nothing is renamed
    // and "Alpha" is still there for the double click.
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(fx.prompts.shown().size(), size_t(1));
    QCOMPARE(fx.prompts.shown().back().text, QString(wordsOf(m).editPrompt));
    // The rectangle is in coordinates of the viewport, so the double click goes there and not to
    // the list widget around it.
    const QRect r = list->visualRect(list->entries()->index(0));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(fx.prompts.shown().size(), size_t(2));
    QCOMPARE(fx.prompts.shown().back().text, QString(wordsOf(m).editPrompt));
    QCOMPARE(fx.prompts.lastInputDefault(), QString("Alpha"));
}

void TestLookupLists::leavingAndReopening()
{
    QFETCH(int, row);
    const LookupMember& m = memberAt(row);
    Fixture fx(m);
    fx.addEntry("Alpha");
    fx.addEntry("Beta");
    FrmLookupList* ed = fx.open();
    lstData(ed)->setListIndex(1);
    textBox(ed, m)->setText("half typed");

    // Esc acts as OK: the opener comes back, the editor only hides
    QVERIFY(QTest::qWaitForWindowActive(ed));
    QTest::keyClick(textBox(ed, m), Qt::Key_Escape);
    QVERIFY(!ed->isVisible());
    QVERIFY(fx.opener->isVisible());
    // Hidden, not destroyed: the same window is still loaded under its name, and the reopening
    // below builds on that.
    QCOMPARE(toolkit::Forms::loaded(m.windowName), ed);

    // reopening after OK shows what was there, without reading the table again
    fx.addEntry("Gamma");
    // The same object comes back with its old list, selection and half-typed text. "Gamma", stored
    // in between, does not appear yet.
    QCOMPARE(fx.open(), ed);
    QCOMPARE(entries(lstData(ed)), QStringList({"Alpha", "Beta"}));
    QCOMPARE(lstData(ed)->listIndex(), 1);
    QCOMPARE(textBox(ed, m)->text(), QString("half typed"));
    QVERIFY(button(ed, "cmdAdd")->isEnabled());

    // closing from the title bar unloads it; the next opening loads it anew
    const int activations = fx.opener->activations;
    ed->close();
    QVERIFY(fx.opener->isVisible());
    // Closing from the title bar gives control back to the opener once, not twice for hiding and
    // unloading.
    QCOMPARE(fx.opener->activations, activations + 1);
    QVERIFY(!toolkit::Forms::loaded(m.windowName));
    // The closed window is only marked for deletion. It is deleted here, so that the next opening
    // builds a new one with the old one really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FrmLookupList* again = fx.open();
    QVERIFY(again);
    // "Gamma" is there now because a newly loaded window reads the table. Selection and typed text
    // start empty again.
    QCOMPARE(entries(lstData(again)), QStringList({"Alpha", "Beta", "Gamma"}));
    QCOMPARE(lstData(again)->listIndex(), -1);
    QVERIFY(textBox(again, m)->text().isEmpty());
    QVERIFY(fx.prompts.shown().empty());
}

// Provides main with the application object that the windows need. The moc output follows, because
// the test class is declared in this source file.
QTEST_MAIN(TestLookupLists)
#include "tst_lookuplists.moc"
