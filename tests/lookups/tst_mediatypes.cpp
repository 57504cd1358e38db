/*
 * Drives the media types editor through its real widgets and checks the outcome in three places:
 * the catalogue rows, the editor's own lists and the main window's list. A test fills a
 * TestCatalog first, then builds a Program on it, which starts the forms and opens the editor. The
 * order matters, because the editor reads the table when it loads. Prompts are answered from a
 * script queued before the click that raises them, and the recorded prompts pile up until cleared.
 * Rows are read back through the program's own connection, so the checks see what the program
 * itself would see.
 */
#include "ScriptedPrompts.h"
#include "TestCatalog.h"
#include "WindowControls.h"

#include "app/FrmMain.h"
#include "app/Startup.h"
#include "lookups/ListEditor.h"
#include "state/SharedState.h"
#include "toolkit/Form.h"
#include "toolkit/ListBox.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Selects through setListIndex, without a mouse event. When the text is missing, QFAIL marks the
// test as failed but returns only from this helper, so the calling test still runs on.
void selectByText(toolkit::ListBox* list, const QString& text)
{
    for (int i = 0; i < list->listCount(); ++i)
        if (list->itemText(i) == text)
            return list->setListIndex(i);
    QFAIL(qPrintable("no entry " + text));
}

// Anything other than "Book" or "Movie" maps to the music id, so a misspelt name is not noticed
// here.
int kindId(const QString& name)
{
    return name == "Book"    ? app::BookTypeId
           : name == "Movie" ? app::MovieTypeId
                              : app::MusicTypeId;
}

// The media types the catalogue holds, as a name=kind list in name order.
QStringList stored()
{
    QStringList out;
    // The inner join leaves out a media type whose TypeID has no row in TableType, so such a row
    // would show up as a missing entry in the comparisons.
    auto q = app::CatalogDb->query("SELECT m.MediaType, t.TypeName FROM MediaType m JOIN "
                                   "TableType t ON t.TypeID = m.TypeID ORDER BY m.MediaType");
    while (q.next())
        out << q.value(0).toString() + "=" + q.value(1).toString();
    return out;
}

// The program started on a prepared catalogue, with the media types editor opened from the
// main window's Tables menu.
struct Program {
    // Held by reference, so the catalogue must outlive the Program. The tests declare it first,
    // which makes it the last of the two to be destroyed.
    TestCatalog& cat;
    ScriptedPrompts prompts;
    app::FrmMain* main = nullptr;
    toolkit::Form* editor = nullptr;

    explicit Program(TestCatalog& c) : cat(c)
    {
        // The connection is closed before the forms start. stored() queries through app::CatalogDb
        // afterwards, so it relies on the started program having the catalogue open again.
        app::CatalogDb->close();
        app::RegisterAllForms();
        main = qobject_cast<app::FrmMain*>(toolkit::Forms::get("FrmMain"));
        main->showForm();
        openEditor();
    }
    // The forms go while prompts is still alive, since members are destroyed only after this body
    // has run. No event loop runs between tests, so deletions put off with deleteLater have to be
    // flushed by hand, or a form could linger into the next test.
    ~Program()
    {
        toolkit::Forms::destroyAllQuietly();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Looks the editor up again at each opening, because closing from the title bar discards the
    // old form and leaves the earlier pointer useless.
    void openEditor()
    {
        main->findChild<QAction*>("mnuNew")->trigger();
        editor = toolkit::Forms::loaded("frmAddMedia");
    }
    toolkit::ListBox* list(const char* name) const
    {
        return editor->findChild<toolkit::ListBox*>(name);
    }
    toolkit::ListBox* lstData() const { return list("lstData"); }
    toolkit::ListBox* lstTableType() const { return list("lstTableType"); }
    QLineEdit* txt() const { return editor->findChild<QLineEdit*>("txtMediaType"); }
    // The leading :: picks the global helper. Without it the name would resolve to this member.
    QPushButton* button(const char* name) const { return ::button(editor, name); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    bool itemButtonsEnabled() const
    {
        return button("cmdEdit")->isEnabled() && button("cmdDelete")->isEnabled();
    }
    // Not the plain opposite of itemButtonsEnabled(): if just one of the two buttons is enabled,
    // both functions return false, so a mismatch fails whichever is checked.
    bool itemButtonsDisabled() const
    {
        return !button("cmdEdit")->isEnabled() && !button("cmdDelete")->isEnabled();
    }
};

} // namespace

// Qt Test runs the private slots in order of declaration and pairs each slot with the one of the
// same name ending in _data, calling the test once per row.
class TestMediaTypes : public QObject {
    Q_OBJECT
private slots:
    void opensEmpty();
    void listsInOrderAndClickShowsKind();
    void addStoresSelectedKind_data();
    void addStoresSelectedKind();
    void duplicateNameRefusedAcrossKinds();
    void editRenamesAndChangesKind();
    void editRefusals();
    void deleteRefusedWhileItemsBelong_data();
    void deleteRefusedWhileItemsBelong();
    void deleteAnsweredNoThenYes();
    // Borrows the other test's table, so both delete tests cover the same nine pairs of kind and
    // item table.
    void deleteLooksAgainInsideTheWrite_data() { deleteRefusedWhileItemsBelong_data(); }
    void deleteLooksAgainInsideTheWrite();
    void enterAndDoubleClickEdit();
    void leavingAndReopening();
};

void TestMediaTypes::opensEmpty()
{
    TestCatalog cat;
    Program p(cat);
    QVERIFY(p.editor && p.editor->isVisible());
    QVERIFY(!p.main->isVisible());
    QCOMPARE(p.editor->windowTitle(), QString("Media Types"));
    QCOMPARE(p.txt()->maxLength(), 50);
    QCOMPARE(p.lstData()->listCount(), 0);
    QVERIFY(p.itemButtonsDisabled());
    QVERIFY(!p.button("cmdAdd")->isEnabled());
    QCOMPARE(entries(p.lstTableType()), QStringList({"Book", "Movie", "Music"}));
    QCOMPARE(p.lstTableType()->listIndex(), 0);
    // The list carries the type ids as item data, and each must match the id its caption stands
    // for.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(p.lstTableType()->itemData(i), kindId(p.lstTableType()->itemText(i)));
    QTest::keyClicks(p.txt(), "x");
    QVERIFY(p.button("cmdAdd")->isEnabled());
    QTest::keyClick(p.txt(), Qt::Key_Backspace);
    QVERIFY(!p.button("cmdAdd")->isEnabled());
    QVERIFY(p.prompts.shown().empty());
}

void TestMediaTypes::listsInOrderAndClickShowsKind()
{
    TestCatalog cat;
    // The rows go in out of order, so the sorted list below cannot come from insertion order.
    // Videos is added first yet ends at index 3, where its item data must still be its own id.
    const int videos = cat.addMediaType("Videos", app::MovieTypeId);
    cat.addMediaType("Books", app::BookTypeId);
    cat.addMediaType("CDs", app::MusicTypeId);
    cat.addMediaType("Ærø", app::MusicTypeId);
    Program p(cat);
    QCOMPARE(entries(p.lstData()), QStringList({"Ærø", "Books", "CDs", "Videos"}));
    QCOMPARE(p.lstData()->listIndex(), -1);
    QVERIFY(p.itemButtonsDisabled());
    selectByText(p.lstData(), "Videos");
    QCOMPARE(p.lstData()->itemData(3), videos);
    // Selecting a media type moves the kind list to that type's kind. The edit tests build on
    // this.
    QCOMPARE(p.lstTableType()->text(), QString("Movie"));
    QVERIFY(p.itemButtonsEnabled());
    selectByText(p.lstData(), "CDs");
    QCOMPARE(p.lstTableType()->text(), QString("Music"));
}

void TestMediaTypes::addStoresSelectedKind_data()
{
    QTest::addColumn<QString>("kind");
    for (const char* k : {"Book", "Movie", "Music"})
        QTest::newRow(k) << QString(k);
}

void TestMediaTypes::addStoresSelectedKind()
{
    QFETCH(QString, kind);
    TestCatalog cat;
    cat.addMediaType("Middle", app::BookTypeId);
    Program p(cat);
    selectByText(p.lstTableType(), kind);
    // The visible part has 19 characters, so 31 padding characters bring it to exactly 50, the
    // most the field takes. Quotes and non-ASCII letters show that the name is stored unchanged.
    const QString name = QString("O'Brien \"Émile\" Ærø").leftJustified(50, QChar(0x00E9));
    p.txt()->setText(name);
    p.click("cmdAdd");

    QVERIFY(p.prompts.shown().empty());
    QCOMPARE(stored(), QStringList({"Middle=Book", name + "=" + kind}));
    QCOMPARE(entries(p.lstData()), QStringList({"Middle", name}));
    QCOMPARE(p.lstData()->listIndex(), 1);
    // The new row has the highest id, so this ties the selected entry to the row just written and
    // not to "Middle".
    QCOMPARE(p.lstData()->itemData(1),
             cat.scalar("SELECT MAX(MediaID) FROM MediaType").toInt());
    QCOMPARE(p.lstTableType()->text(), kind);
    QVERIFY(p.itemButtonsEnabled());
    QVERIFY(p.txt()->text().isEmpty());
    QVERIFY(!p.button("cmdAdd")->isEnabled());

    // the main window's list follows on return
    p.click("cmdOK");
    QVERIFY(p.main->isVisible());
    QVERIFY(!p.editor->isVisible());
    QCOMPARE(entries(p.main->lstMedia()), QStringList({"Middle", name}));
}

void TestMediaTypes::duplicateNameRefusedAcrossKinds()
{
    TestCatalog cat;
    cat.addMediaType("Paperbacks", app::BookTypeId);
    Program p(cat);
    selectByText(p.lstTableType(), "Music");
    p.txt()->setText("PAPERBACKS");
    p.click("cmdAdd");
    QString expected;
    // The same insert is tried directly on the catalogue to obtain the engine's own error text,
    // which the editor is expected to show word for word. If the insert were accepted, expected
    // would stay empty and the next check would fail.
    try {
        cat.addMediaType("PAPERBACKS", app::MusicTypeId);
    } catch (const catalog::EngineError& e) {
        expected = e.text();
    }
    QVERIFY(!expected.isEmpty());
    QCOMPARE(p.prompts.messages(), QStringList({expected}));
    QCOMPARE(p.prompts.shown().front().style, int(toolkit::MsgExclamation));
    QCOMPARE(stored(), QStringList({"Paperbacks=Book"}));
    QCOMPARE(entries(p.lstData()), QStringList({"Paperbacks"}));
    // After a refusal the typed name stays in the field and Add stays enabled, so the user can
    // correct it.
    QCOMPARE(p.txt()->text(), QString("PAPERBACKS"));
    QVERIFY(p.button("cmdAdd")->isEnabled());
}

void TestMediaTypes::editRenamesAndChangesKind()
{
    TestCatalog cat;
    const int cds = cat.addMediaType("CDs", app::MusicTypeId);
    cat.addMediaType("Books", app::BookTypeId);
    // Gives the media type an item, so the change to Movie below is made on a type that is in use.
    // The item stays in the Music table.
    cat.insert("Music", {{"MediaID", cds}, {"Name", "Live"}});
    Program p(cat);
    selectByText(p.lstData(), "CDs");
    QCOMPARE(p.lstTableType()->text(), QString("Music"));
    // the kind changes only because another kind is chosen before Edit, items or not
    selectByText(p.lstTableType(), "Movie");
    p.prompts.answerInput("Zoë's \"Discs\"");
    p.click("cmdEdit");

    QCOMPARE(p.prompts.shown().size(), size_t(1));
    QCOMPARE(p.prompts.shown().front().text, QString("What is the name of the media?"));
    QCOMPARE(p.prompts.lastInputDefault(), QString("CDs"));
    QCOMPARE(stored(), QStringList({"Books=Book", "Zoë's \"Discs\"=Movie"}));
    QCOMPARE(entries(p.lstData()), QStringList({"Books", "Zoë's \"Discs\""}));
    QCOMPARE(p.lstData()->listIndex(), 1);
    // The id is unchanged, so the row was updated in place and its items still belong to it.
    QCOMPARE(p.lstData()->itemData(1), cds);
    QCOMPARE(p.lstTableType()->text(), QString("Movie"));
    QVERIFY(p.itemButtonsEnabled());

    // a rename alone keeps the kind the media type has
    selectByText(p.lstData(), "Books");
    // Selecting Books has just moved the kind list from Movie back to Book, so the edit writes
    // Book again.
    p.prompts.answerInput("Paperbacks");
    p.click("cmdEdit");
    QCOMPARE(stored(), QStringList({"Paperbacks=Book", "Zoë's \"Discs\"=Movie"}));

    // closing from the title bar: the main window shows the new names
    p.editor->close();
    QVERIFY(p.main->isVisible());
    QCOMPARE(entries(p.main->lstMedia()), QStringList({"Paperbacks", "Zoë's \"Discs\""}));
}

void TestMediaTypes::editRefusals()
{
    TestCatalog cat;
    cat.addMediaType("Books", app::BookTypeId);
    cat.addMediaType("CDs", app::MusicTypeId);
    Program p(cat);
    const QStringList before = stored();
    selectByText(p.lstData(), "CDs");

    p.click("cmdEdit"); // Cancel: an empty answer
    // messages() leaves out input prompts, so it is empty here although the name was asked for.
    QCOMPARE(p.prompts.messages(), QStringList());
    QCOMPARE(stored(), before);

    // Three letters and 48 fillers make 51 characters, one over the limit.
    const QString tooLong = QString("Ærø").leftJustified(51, 'x');
    p.prompts.answerInput(tooLong);
    p.click("cmdEdit");
    QCOMPARE(p.prompts.messages().size(), 1);
    QCOMPARE(p.prompts.messages().front(), QString("The name may be at most 50 characters."));
    QCOMPARE(p.prompts.shown().back().style, int(toolkit::MsgExclamation));
    QCOMPARE(stored(), before);
    QCOMPARE(entries(p.lstData()), QStringList({"Books", "CDs"}));
    QCOMPARE(p.lstData()->text(), QString("CDs"));

    p.prompts.clear();
    // Differs from the existing "Books" only in case and belongs to another row, so it counts as a
    // duplicate.
    p.prompts.answerInput("books");
    p.click("cmdEdit");
    QCOMPARE(p.prompts.messages().size(), 1);
    QCOMPARE(stored(), before);
    QCOMPARE(entries(p.lstData()), QStringList({"Books", "CDs"}));
}

void TestMediaTypes::deleteRefusedWhileItemsBelong_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("itemTable");
    // Kind and item table are crossed on purpose. An item can sit in a table that doesn't match
    // its media type's present kind, as after a change of kind, so the delete has to look beyond
    // the table of that kind.
    for (const char* k : {"Book", "Movie", "Music"})
        for (const char* t : {"Book", "Movie", "Music"})
            QTest::addRow("%s type, %s item", k, t) << QString(k) << QString(t);
}

void TestMediaTypes::deleteRefusedWhileItemsBelong()
{
    QFETCH(QString, kind);
    QFETCH(QString, itemTable);
    TestCatalog cat;
    const int other = cat.addMediaType("Other", kindId(itemTable));
    const int target = cat.addMediaType("Target", kindId(kind));
    // the one item stands behind many items of another media type
    for (int i = 0; i < 200; ++i)
        cat.insert(itemTable, {{"MediaID", other}, {"Name", QString("Filler %1").arg(i)}});
    // Inserted last and last by name, so a lookup that examined only the first rows would miss it.
    cat.insert(itemTable, {{"MediaID", target}, {"Name", "Zzz"}});
    Program p(cat);
    const QStringList before = stored();
    selectByText(p.lstData(), "Target");
    p.click("cmdDelete");
    // The refusal is the only message: no question is asked when items are found beforehand.
    QCOMPARE(p.prompts.messages(), QStringList({"Cannot delete Target."}));
    QCOMPARE(p.prompts.shown().front().style, int(toolkit::MsgExclamation));
    QCOMPARE(stored(), before);
    QCOMPARE(entries(p.lstData()), QStringList({"Other", "Target"}));
}

void TestMediaTypes::deleteAnsweredNoThenYes()
{
    TestCatalog cat;
    cat.addMediaType("Books", app::BookTypeId);
    cat.addMediaType("O'Brien's tapes", app::MusicTypeId);
    Program p(cat);
    selectByText(p.lstData(), "O'Brien's tapes");
    p.prompts.answerMessage(toolkit::AnswerNo);
    p.click("cmdDelete");
    QCOMPARE(p.prompts.messages(),
             QStringList({"Are you sure you want to delete O'Brien's tapes?"}));
    QCOMPARE(p.prompts.shown().front().style, int(toolkit::MsgYesNo | toolkit::MsgQuestion));
    QCOMPARE(cat.count("MediaType"), 2);
    QCOMPARE(p.lstData()->text(), QString("O'Brien's tapes"));

    p.prompts.clear();
    p.prompts.answerMessage(toolkit::AnswerYes);
    p.click("cmdDelete");
    // Only the question appears, with no further message after a successful delete.
    QCOMPARE(p.prompts.messages().size(), 1);
    QCOMPARE(stored(), QStringList({"Books=Book"}));
    QCOMPARE(entries(p.lstData()), QStringList({"Books"}));
    QCOMPARE(p.lstData()->listIndex(), -1);
    QVERIFY(p.itemButtonsDisabled());

    p.click("cmdOK");
    QCOMPARE(entries(p.main->lstMedia()), QStringList({"Books"}));
}

void TestMediaTypes::deleteLooksAgainInsideTheWrite()
{
    QFETCH(QString, kind);
    QFETCH(QString, itemTable);
    TestCatalog cat;
    const int target = cat.addMediaType("Target", kindId(kind));
    const int gone = cat.addMediaType("Gone", kindId(kind));
    Program p(cat);
    // a second real connection to the file, as another Kestrova or the sqlite3 shell has
    auto other = catalog::Database::open(cat.path());

    selectByText(p.lstData(), "Target");
    // The callback adds an item while the question is open. The check before the question has
    // already passed, so only a second check during the delete can find the item, hence a question
    // followed by a refusal.
    p.prompts.answerMessageAfter(toolkit::AnswerYes, [&] {
        auto rs = other->openRecordset(itemTable);
        rs.addNew();
        rs.setField("MediaID", target);
        rs.setField("Name", "Added meanwhile");
        rs.update();
    });
    p.click("cmdDelete");
    QCOMPARE(p.prompts.messages(), QStringList({"Are you sure you want to delete Target?",
                                                "Cannot delete Target."}));
    QCOMPARE(p.prompts.shown().back().style, int(toolkit::MsgExclamation));
    QCOMPARE(stored(), QStringList({"Gone=" + kind, "Target=" + kind}));
    QCOMPARE(entries(p.lstData()), QStringList({"Gone", "Target"}));
    // A refused delete must not leave its transaction open.
    QVERIFY(!app::CatalogDb->inTransaction());

    p.prompts.clear();
    selectByText(p.lstData(), "Gone");
    // This time the row itself vanishes while the question is open. The program has to report that
    // and carry on running.
    p.prompts.answerMessageAfter(toolkit::AnswerYes, [&] {
        auto rs = other->openRecordset("MediaType");
        rs.setIndex("Primary");
        rs.seek("=", gone);
        rs.remove();
    });
    p.click("cmdDelete");
    QCOMPARE(p.prompts.messages(), QStringList({"Are you sure you want to delete Gone?",
                                                lookups::goneMeanwhileText("Gone")}));
    QVERIFY(!app::ProgramEnded);
    QCOMPARE(stored(), QStringList({"Target=" + kind}));
    // Runs a transaction on the second connection once the program's deletes are over.
    catalog::Transaction(*other).commit();
}

void TestMediaTypes::enterAndDoubleClickEdit()
{
    TestCatalog cat;
    cat.addMediaType("Books", app::BookTypeId);
    Program p(cat);
    // With nothing selected, Return must not open the prompt.
    QTest::keyClick(p.lstData(), Qt::Key_Return);
    QVERIFY(p.prompts.shown().empty());
    p.lstData()->setListIndex(0);
    // No answer is queued, so the prompt counts as cancelled and the name stays "Books" for the
    // double-click that follows.
    QTest::keyClick(p.lstData(), Qt::Key_Return);
    QCOMPARE(p.prompts.shown().size(), size_t(1));
    const QRect r = p.lstData()->visualRect(p.lstData()->entries()->index(0));
    // Item views receive mouse events on their viewport, and visualRect() gives viewport
    // coordinates.
    QTest::mouseDClick(p.lstData()->viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(p.prompts.shown().size(), size_t(2));
    QCOMPARE(p.prompts.shown().back().text, QString("What is the name of the media?"));
    QCOMPARE(p.prompts.lastInputDefault(), QString("Books"));
}

void TestMediaTypes::leavingAndReopening()
{
    TestCatalog cat;
    cat.addMediaType("Books", app::BookTypeId);
    cat.addMediaType("CDs", app::MusicTypeId);
    Program p(cat);
    toolkit::Form* first = p.editor;
    selectByText(p.lstData(), "CDs");
    selectByText(p.lstTableType(), "Movie");
    p.txt()->setText("half typed");

    // Esc acts as OK
    QVERIFY(QTest::qWaitForWindowActive(p.editor));
    QTest::keyClick(p.txt(), Qt::Key_Escape);
    QVERIFY(!p.editor->isVisible());
    QVERIFY(p.main->isVisible());

    // after OK the window comes back as it was, without reading the table again
    cat.addMediaType("DVDs", app::MovieTypeId);
    p.openEditor();
    // The same pointer shows that OK only hid the form. Selection, kind and half-typed text
    // therefore survive, while DVDs, added in the meantime, is absent.
    QCOMPARE(p.editor, first);
    QVERIFY(!p.main->isVisible());
    QCOMPARE(entries(p.lstData()), QStringList({"Books", "CDs"}));
    QCOMPARE(p.lstData()->text(), QString("CDs"));
    QCOMPARE(p.lstTableType()->text(), QString("Movie"));
    QCOMPARE(p.txt()->text(), QString("half typed"));

    // after the title bar it is loaded anew
    p.editor->close();
    QVERIFY(p.main->isVisible());
    QCOMPARE(entries(p.main->lstMedia()), QStringList({"Books", "CDs", "DVDs"}));
    // Completes the pending deletion of the closed form before the editor is opened again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    p.openEditor();
    QVERIFY(p.editor);
    QCOMPARE(entries(p.lstData()), QStringList({"Books", "CDs", "DVDs"}));
    QCOMPARE(p.lstData()->listIndex(), -1);
    QCOMPARE(p.lstTableType()->text(), QString("Book"));
    QVERIFY(p.txt()->text().isEmpty());
    QVERIFY(p.prompts.shown().empty());
}

// Supplies main() with an application object. The moc output is included below because the
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestMediaTypes)
#include "tst_mediatypes.moc"
