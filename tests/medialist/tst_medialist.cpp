#include "ScriptedPrompts.h"
#include "TestCatalog.h"
#include "WindowControls.h"

#include "app/FrmMain.h"
#include "app/Startup.h"
#include "items/FrmMediaList.h"
#include "lookups/ListEditor.h"
#include "reports/engine/ReportControl.h"
#include "state/SharedState.h"
#include "toolkit/Form.h"
#include "toolkit/ListBox.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using items::FrmMediaList;

namespace {

// Stands in for an item editor or the track list: remembers what it was opened for.
class StandIn : public toolkit::Form {
public:
    // Grows with every activation, so a test can tell a fresh opening from an id left over from an
    // earlier one.
    int activations = 0;
    // Starts at -1 because 0 is a real value here: it is what Add passes for a new item.
    int itemId = -1;

protected:
    void onActivate() override
    {
        ++activations;
        // Copied at the moment of activation, so later changes to the global do not alter what the
        // test reads.
        itemId = app::CurrentItemId;
    }
};

// Any string other than "Book" and "Movie" yields the music id, so a misspelt kind does not fail
// here.
int kindId(const QString& kind)
{
    return kind == "Book"    ? app::BookTypeId
           : kind == "Movie" ? app::MovieTypeId
                              : app::MusicTypeId;
}

// The program on a prepared catalogue, with stand-ins for the item editors and the track list.
struct Program {
    // Declared first and so destroyed last: the destructor body tears the forms down while the
    // scripted prompts are still there.
    ScriptedPrompts prompts;
    app::FrmMain* main = nullptr;

    Program()
    {
        // The tests fill the catalogue through this connection beforehand; closing it lets the
        // main window start from a closed catalogue.
        app::CatalogDb->close();
        app::RegisterAllForms();
        for (const char* name : {"frmBook", "frmMovie", "frmMusic", "frmTracks"})
            toolkit::Forms::registerForm(name, [] { return new StandIn; });
        main = qobject_cast<app::FrmMain*>(toolkit::Forms::get("FrmMain"));
        main->showForm();
    }
    ~Program()
    {
        toolkit::Forms::destroyAllQuietly();
        // Widgets handed to deleteLater would otherwise wait for an event loop; sending the
        // deferred deletions now keeps one test's forms from living on into the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Opens a media type from the main window as the user does.
    FrmMediaList* open(const QString& mediaType)
    {
        toolkit::ListBox* types = main->lstMedia();
        // Runs through the whole list without stopping, so of two types with the same name the
        // last would be selected.
        for (int i = 0; i < types->listCount(); ++i)
            if (types->itemText(i) == mediaType)
                types->setListIndex(i);
        // Without a match the previous selection stands, and Return would open the wrong type; the
        // caller gets null instead.
        if (types->text() != mediaType)
            return nullptr;
        QTest::keyClick(types, Qt::Key_Return);
        // Looks up the window that the key press loaded; null means that the press opened none.
        return qobject_cast<FrmMediaList*>(toolkit::Forms::loaded("frmMediaList"));
    }
    StandIn* standIn(const char* name)
    {
        // The cast is unchecked and holds only for the four names registered in the constructor. A
        // form that has not been loaded gives null, which tests use to show that nothing was
        // opened.
        return static_cast<StandIn*>(toolkit::Forms::loaded(name));
    }
};

// True only if all three buttons are in the given state, so a mixture fails for both true and
// false. The enabled state does not depend on visibility, so cmdTracks counts even where it is
// hidden.
bool itemButtons(FrmMediaList* w, bool enabled)
{
    for (const char* b : {"cmdEdit", "cmdDelete", "cmdTracks"})
        if (button(w, b)->isEnabled() != enabled)
            return false;
    return true;
}

// Gives the shown menus in menu bar order as "objectName=caption". The ampersand stays in the
// caption, so a changed mnemonic shows up as a difference too.
QStringList visibleMenus(FrmMediaList* w)
{
    QStringList out;
    for (QAction* a : w->findChild<QMenuBar*>()->actions())
        if (a->isVisible() && a->menu())
            out << a->menu()->objectName() + "=" + a->text();
    return out;
}

// Lists every action of the menu, hidden ones included, in menu order. The menu must exist in the
// window, since the result of the search is used unchecked.
QStringList commands(FrmMediaList* w, const QString& menu)
{
    QStringList out;
    for (QAction* a : w->findChild<QMenu*>(menu)->actions())
        out << a->objectName() + "=" + a->text();
    return out;
}

} // namespace

// Qt Test runs the private slots in the order declared; a slot whose name ends in _data supplies
// the rows for the test of the same name, which then runs once per row.
class TestMediaList : public QObject {
    Q_OBJECT
private slots:
    void kindShapesWindow_data();
    void kindShapesWindow();
    void listsOnlyItsMediaType();
    void addAndEditOpenTheEditor_data();
    void addAndEditOpenTheEditor();
    void deleteAnsweredNoThenYes_data();
    void deleteAnsweredNoThenYes();
    // Borrows the three kinds from the editor test; the editor column comes along but is not
    // fetched.
    void deleteOfRowGoneMeanwhile_data() { addAndEditOpenTheEditor_data(); }
    void deleteOfRowGoneMeanwhile();
    void tracksPassAlbumName();
    void tablesMenuOpensLookupEditor();
    void doneEscAndTitleBarReread();
    void fillsLargeList();
    void anotherProgramsItemsShowWhileOpen();
};

// In each row the Tables menu must come before the Reports menu, because the test takes menus[0]
// for the tables and menus[1] for the reports.
void TestMediaList::kindShapesWindow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QStringList>("tables");
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<bool>("tracks");
    QTest::newRow("Book")
        << "Book" << QStringList{"mnuBookTable=&Tables", "mnuBookReports=&Reports"}
        << QStringList{"mnuBookAuthor=&Author", "mnuBookCategory=&Category",
                       "mnuBookPublisher=&Publisher"}
        << QStringList{"mnuBookTableView=&Summary", "mnuBookDetail=&Detail",
                       "mnuBookPrices=&Prices", "mnuBookCategoryView=&Category View",
                       "mnuBookAuthorView=&Author View"}
        << false;
    QTest::newRow("Movie")
        << "Movie" << QStringList{"mnuMovieTables=&Tables", "mnuMovieReports=&Reports"}
        << QStringList{"mnuMovieCategories=&Category", "mnuMovieDirectors=&Director",
                       "mnuMovieFormats=&Format", "mnuMovieReleaseCompany=&Release Company"}
        << QStringList{"mnuMovieTableView=&Summary", "mnuMovieDetail=&Detail",
                       "mnuMoviePrices=&Prices", "mnuMovieCategoryView=&Category View",
                       "mnuMovieReleaseCompanyView=&Release Company View"}
        << false;
    // The music reports have two entries more than the other kinds, both about tracks, and this is
    // the only kind that shows the Tracks button.
    QTest::newRow("Music")
        << "Music" << QStringList{"mnuMusicTables=&Tables", "mnuMusicReports=&Reports"}
        << QStringList{"mnuMusicCategory=&Category", "mnuMusicGroup=&Artist",
                       "mnuMusicProducers=&Producer", "mnuMusicRecordCompany=&Record Company"}
        << QStringList{"mnuMusicTableView=&Summary", "mnuMusicDetail=&Detail",
                       "mnuMusicPrices=&Prices", "mnuMusicCategoryView=&Category View",
                       "mnuMusicRecordCompanyView=&Artist View",
                       "mnuMusicAlbumTracks=A&lbum Tracks", "mnuMusicTracksList=&Tracks List"}
        << true;
}

void TestMediaList::kindShapesWindow()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, menus);
    QFETCH(QStringList, tables);
    QFETCH(QStringList, reports);
    QFETCH(bool, tracks);
    TestCatalog cat;
    // Letters outside ASCII and double quotes, as in Ærø "Book", must come through unchanged from
    // the catalogue to the main window's list and on to the window title.
    const int id = cat.addMediaType("Ærø \"" + kind + "\"", kindId(kind));
    cat.addMediaType("Another", kindId(kind));
    Program p;
    // a window that showed another kind before must switch its menus
    FrmMediaList* w = p.open("Another");
    button(w, "cmdDone")->click();
    w = p.open("Ærø \"" + kind + "\"");
    QVERIFY(w && w->isVisible());
    QVERIFY(!p.main->isVisible());
    QCOMPARE(app::CurrentMediaId, id);
    QCOMPARE(w->windowTitle(), "Ærø \"" + kind + "\"");
    QCOMPARE(visibleMenus(w), menus);
    // The part before the first equals sign is the object name: "mnuBookTable=&Tables" gives
    // "mnuBookTable".
    QCOMPARE(commands(w, menus[0].section('=', 0, 0)), tables);
    QCOMPARE(commands(w, menus[1].section('=', 0, 0)), reports);
    QCOMPARE(button(w, "cmdTracks")->isVisible(), tracks);
    // All six menus exist in the window whatever the kind, and only their visibility differs. The
    // names are sorted because the order of the children is of no interest, so a menu added to the
    // window needs its place in this sorted list.
    QStringList all;
    for (const QMenu* m : w->findChildren<QMenu*>())
        if (m->objectName().startsWith("mnu")) // not the menu bar's own overflow menu
            all << m->objectName();
    all.sort();
    QCOMPARE(all, QStringList({"mnuBookReports", "mnuBookTable", "mnuMovieReports",
                               "mnuMovieTables", "mnuMusicReports", "mnuMusicTables"}));
    // every press of the mnemonic opens the shown Tables menu: hidden ones do not compete
    QVERIFY(QTest::qWaitForWindowActive(w));
    for (int press = 0; press < 3; ++press) {
        QTest::keyClick(w, Qt::Key_T, Qt::AltModifier);
        // The popup may appear only after further events have been handled, so this polls instead
        // of checking once.
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget()->objectName(), menus[0].section('=', 0, 0));
        // Closed before the next press, or the check there could pass on the menu still open from
        // this one.
        QApplication::activePopupWidget()->close();
    }
    // Reads the captions of hidden buttons as well, so "Tra&cks" is expected for every kind.
    QStringList captions;
    for (const char* b : {"cmdAdd", "cmdEdit", "cmdDelete", "cmdDone", "cmdTracks"})
        captions << button(w, b)->text();
    QCOMPARE(captions, QStringList({"&Add", "&Edit", "&Delete", "Done", "Tra&cks"}));
    QCOMPARE(w->rptMedia()->objectName(), QString("rptMedia"));
    QCOMPARE(w->findChild<reports::engine::ReportControl*>("rptMedia"), w->rptMedia());
}

void TestMediaList::listsOnlyItsMediaType()
{
    TestCatalog cat;
    const int empty = cat.addMediaType("Empty", app::BookTypeId);
    const int full = cat.addMediaType("Full", app::BookTypeId);
    const int later = cat.addMediaType("Later", app::BookTypeId);
    // Inserted out of order, so the sorting must come from the list. The expected order alpha,
    // Émile, Zulu ignores case and accents; a comparison by character code would give Zulu, alpha,
    // Émile.
    const int zulu = cat.insert("Book", {{"MediaID", full}, {"Name", "Zulu"}});
    const int alpha = cat.insert("Book", {{"MediaID", full}, {"Name", "alpha"}});
    const int emile = cat.insert("Book", {{"MediaID", full}, {"Name", "Émile"}});
    cat.insert("Book", {{"MediaID", later}, {"Name", "Beta"}});
    // A movie row carrying the id of a book media type: the list must choose the table by kind and
    // not go by MediaID alone.
    cat.insert("Movie", {{"MediaID", empty}, {"Name", "Wrong table"}});
    Program p;

    FrmMediaList* w = p.open("Empty");
    QCOMPARE(w->lstMedia()->listCount(), 0);
    QCOMPARE(w->lstMedia()->listIndex(), -1);
    QVERIFY(itemButtons(w, false));
    QVERIFY(button(w, "cmdAdd")->isEnabled());
    // With nothing selected, Return and a double click must do nothing: no editor is loaded and
    // the list stays in view.
    QTest::keyClick(w->lstMedia(), Qt::Key_Return);
    QTest::mouseDClick(w->lstMedia()->viewport(), Qt::LeftButton);
    QVERIFY(!p.standIn("frmBook"));
    QVERIFY(w->isVisible());

    button(w, "cmdDone")->click();
    w = p.open("Full");
    QCOMPARE(entries(w->lstMedia()), QStringList({"alpha", "Émile", "Zulu"}));
    // Each entry carries the id of its row as item data; editing and the track list depend on that
    // id, not on the position.
    QCOMPARE(w->lstMedia()->itemData(0), alpha);
    QCOMPARE(w->lstMedia()->itemData(1), emile);
    QCOMPARE(w->lstMedia()->itemData(2), zulu);
    // Opening a list that has entries selects the first, which is why the item buttons are enabled
    // at once.
    QCOMPARE(w->lstMedia()->listIndex(), 0);
    QVERIFY(itemButtons(w, true));
    QVERIFY(p.prompts.shown().empty());
}

void TestMediaList::addAndEditOpenTheEditor_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("editor");
    QTest::newRow("Book") << "Book" << "frmBook";
    QTest::newRow("Movie") << "Movie" << "frmMovie";
    QTest::newRow("Music") << "Music" << "frmMusic";
}

// Takes the four ways into the editor in turn: Add, Edit, Return and a double click. The catalogue
// row C added on the way must not appear, since returning from an editor leaves the list as it
// was.
void TestMediaList::addAndEditOpenTheEditor()
{
    QFETCH(QString, kind);
    QFETCH(QString, editor);
    TestCatalog cat;
    const int media = cat.addMediaType("Shelf", kindId(kind));
    cat.insert(kind, {{"MediaID", media}, {"Name", "A"}});
    const int b = cat.insert(kind, {{"MediaID", media}, {"Name", "B"}});
    Program p;
    FrmMediaList* w = p.open("Shelf");
    const QByteArray name = editor.toLatin1();

    button(w, "cmdAdd")->click();
    StandIn* ed = p.standIn(name);
    QVERIFY(ed && ed->isVisible());
    // An id of 0 tells the editor to start a new item.
    QCOMPARE(ed->itemId, 0);
    QVERIFY(!w->isVisible());

    // coming back does not read the list again: the editors keep it current themselves
    cat.insert(kind, {{"MediaID", media}, {"Name", "C"}});
    ed->showParent();
    QVERIFY(w->isVisible());
    QCOMPARE(entries(w->lstMedia()), QStringList({"A", "B"}));

    w->lstMedia()->setListIndex(1);
    button(w, "cmdEdit")->click();
    QCOMPARE(ed->itemId, b);
    QCOMPARE(ed->activations, 2);
    ed->showParent();
    QTest::keyClick(w->lstMedia(), Qt::Key_Return);
    QCOMPARE(ed->activations, 3);
    QCOMPARE(ed->itemId, b);
    ed->showParent();
    // Overwrites the id left by the last edit, so the value seen next can only come from the
    // double click.
    app::CurrentItemId = -5;
    // The rectangle is in viewport coordinates, so the double click is sent to the viewport and
    // not to the list itself.
    const QRect r = w->lstMedia()->visualRect(w->lstMedia()->entries()->index(0));
    QTest::mouseDClick(w->lstMedia()->viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(ed->activations, 4);
    QCOMPARE(ed->itemId, w->lstMedia()->itemData(0));
    QVERIFY(p.prompts.shown().empty());
}

void TestMediaList::deleteAnsweredNoThenYes_data() { addAndEditOpenTheEditor_data(); }

void TestMediaList::deleteAnsweredNoThenYes()
{
    QFETCH(QString, kind);
    TestCatalog cat;
    const int media = cat.addMediaType("Shelf", kindId(kind));
    cat.insert(kind, {{"MediaID", media}, {"Name", "Keep"}});
    // The apostrophes must survive in the question and must not upset the deletion.
    const int gone = cat.insert(kind, {{"MediaID", media}, {"Name", "O'Brien's"}});
    // Two track rows for the album, so the end of the test can tell whether the deletion reached
    // beyond the Music table.
    if (kind == "Music")
        for (int t = 1; t <= 2; ++t)
            cat.insert("MusicTracks", {{"MusicID", gone}, {"TrackNumber", t}});
    Program p;
    FrmMediaList* w = p.open("Shelf");
    w->lstMedia()->setListIndex(1);

    // Queued before the click, because the click runs the whole deletion, question included,
    // before it returns.
    p.prompts.answerMessage(toolkit::AnswerNo);
    button(w, "cmdDelete")->click();
    QCOMPARE(p.prompts.messages(), QStringList({"Are you sure you want to delete O'Brien's?"}));
    QCOMPARE(p.prompts.shown().front().style, int(toolkit::MsgYesNo | toolkit::MsgQuestion));
    QCOMPARE(cat.count(kind), 2);
    // Answering No leaves both the row and the selection as they were.
    QCOMPARE(w->lstMedia()->listIndex(), 1);

    // Forgets the first question, so the count below covers the second one alone.
    p.prompts.clear();
    p.prompts.answerMessage(toolkit::AnswerYes);
    button(w, "cmdDelete")->click();
    QCOMPARE(p.prompts.messages().size(), 1);
    QCOMPARE(cat.count(kind), 1);
    QCOMPARE(cat.scalar(QString("SELECT Name FROM \"%1\"").arg(kind)).toString(), QString("Keep"));
    QCOMPARE(entries(w->lstMedia()), QStringList({"Keep"}));
    // After a deletion nothing is selected, even though Keep is still listed, so the item buttons
    // go off until the user picks an entry.
    QCOMPARE(w->lstMedia()->listIndex(), -1);
    QVERIFY(itemButtons(w, false));
    // only the album's row goes; its tracks stay
    QCOMPARE(cat.count("MusicTracks"), kind == "Music" ? 2 : 0);
}

void TestMediaList::deleteOfRowGoneMeanwhile()
{
    QFETCH(QString, kind);
    TestCatalog cat;
    const int media = cat.addMediaType("Shelf", kindId(kind));
    cat.insert(kind, {{"MediaID", media}, {"Name", "Keep"}});
    const int gone = cat.insert(kind, {{"MediaID", media}, {"Name", "Gone"}});
    Program p;
    FrmMediaList* w = p.open("Shelf");
    // Gone sorts before Keep, so the row to be deleted is the first entry although it was inserted
    // last.
    w->lstMedia()->setListIndex(0);
    QCOMPARE(w->lstMedia()->text(), QString("Gone"));
    // a second real connection deletes the row while the question is open
    auto other = catalog::Database::open(cat.path());
    // The callback runs while the question is open and Yes is given afterwards, so the window goes
    // on to delete a row that no longer exists.
    p.prompts.answerMessageAfter(toolkit::AnswerYes, [&] {
        auto rs = other->openRecordset(kind);
        // The index name is built from the table name: "Book" gives "BookID".
        rs.setIndex(kind + "ID");
        rs.seek("=", gone);
        rs.remove();
    });
    button(w, "cmdDelete")->click();
    // Two prompts in order: the usual question, then the notice that the item has gone. The
    // program must carry on after it, with Keep still in the table and no transaction left open.
    QCOMPARE(p.prompts.messages(), QStringList({"Are you sure you want to delete Gone?",
                                                lookups::goneMeanwhileText("Gone")}));
    QCOMPARE(p.prompts.shown().back().style, int(toolkit::MsgExclamation));
    QVERIFY(!app::ProgramEnded);
    QCOMPARE(cat.count(kind), 1);
    QVERIFY(!app::CatalogDb->inTransaction());
    // The second connection must also be able to begin and commit a transaction after the failed
    // deletion.
    catalog::Transaction(*other).commit();
}

// Covers three kinds of album: one with an existing group, one without a group, and one whose
// group row has been removed. Only the first gets a group name in front of its own.
void TestMediaList::tracksPassAlbumName()
{
    TestCatalog cat;
    const int media = cat.addMediaType("CDs", app::MusicTypeId);
    const int band = cat.insert("Group", {{"GroupName", "Band"}});
    const int gone = cat.insert("Group", {{"GroupName", "Gone"}});
    const int live =
        cat.insert("Music", {{"MediaID", media}, {"Name", "Live"}, {"GroupID", band}});
    const int solo = cat.insert("Music", {{"MediaID", media}, {"Name", "Solo"}});
    const int lost =
        cat.insert("Music", {{"MediaID", media}, {"Name", "Lost"}, {"GroupID", gone}});
    // Removed after the album Lost was saved with it, which leaves a GroupID that points to no
    // row.
    auto rs = app::CatalogDb->openRecordset("Group");
    rs.setIndex("Primary");
    rs.seek("=", gone);
    rs.remove();
    // Closed here because the Program constructor closes the connection that this recordset
    // belongs to.
    rs.close();
    Program p;
    FrmMediaList* w = p.open("CDs");
    QCOMPARE(entries(w->lstMedia()), QStringList({"Live", "Lost", "Solo"}));

    struct Case {
        int row;
        int id;
        const char* caption;
    };
    // Rows follow the sorted list, not the order of insertion. Live gives "Band - Live", while
    // Lost and Solo give the bare album name.
    for (const Case& c : {Case{0, live, "Band - Live"}, Case{1, lost, "Lost"},
                          Case{2, solo, "Solo"}}) {
        w->lstMedia()->setListIndex(c.row);
        button(w, "cmdTracks")->click();
        StandIn* tracks = p.standIn("frmTracks");
        QVERIFY(tracks && tracks->isVisible());
        QCOMPARE(tracks->itemId, c.id);
        QCOMPARE(app::CurrentAlbumName, QString(c.caption));
        QVERIFY(!w->isVisible());
        // Brings the list back, so that the next round can select and click in a visible window.
        tracks->showParent();
    }
    QVERIFY(p.prompts.shown().empty());
}

void TestMediaList::tablesMenuOpensLookupEditor()
{
    TestCatalog cat;
    const int media = cat.addMediaType("CDs", app::MusicTypeId);
    cat.insert("Music", {{"MediaID", media}, {"Name", "Live"}});
    Program p;
    FrmMediaList* w = p.open("CDs");
    // The object name says group while the caption and the editor's title say artist; the tests
    // find commands and forms by object name.
    w->findChild<QAction*>("mnuMusicGroup")->trigger();
    toolkit::Form* editor = toolkit::Forms::loaded("frmGroup");
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->windowTitle(), QString("Music Artists"));
    QVERIFY(!w->isVisible());
    button(editor, "cmdOK")->click();
    QVERIFY(w->isVisible());
    QVERIFY(!editor->isVisible());
    // from the title bar as well
    w->findChild<QAction*>("mnuMusicProducers")->trigger();
    editor = toolkit::Forms::loaded("frmProducer");
    QVERIFY(editor && editor->isVisible());
    editor->close();
    QVERIFY(w->isVisible());
    // Coming back from a lookup editor keeps both the entries and the selected row.
    QCOMPARE(entries(w->lstMedia()), QStringList({"Live"}));
    QCOMPARE(w->lstMedia()->listIndex(), 0);
}

void TestMediaList::doneEscAndTitleBarReread()
{
    TestCatalog cat;
    const int media = cat.addMediaType("Shelf", app::BookTypeId);
    cat.insert("Book", {{"MediaID", media}, {"Name", "One"}});
    Program p;
    FrmMediaList* w = p.open("Shelf");
    QCOMPARE(entries(w->lstMedia()), QStringList({"One"}));

    // Esc acts as Done, and the next opening reads the list again
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w->lstMedia(), Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QVERIFY(p.main->isVisible());
    cat.insert("Book", {{"MediaID", media}, {"Name", "Two"}});
    // The same pointer comes back: Esc and Done only hide the window, and it is the next opening
    // that reads the list again.
    QCOMPARE(p.open("Shelf"), w);
    QCOMPARE(entries(w->lstMedia()), QStringList({"One", "Two"}));

    button(w, "cmdDone")->click();
    QVERIFY(p.main->isVisible());
    cat.insert("Book", {{"MediaID", media}, {"Name", "Three"}});
    QCOMPARE(p.open("Shelf"), w);
    // Alphabetical order puts Three before Two, although it was added later.
    QCOMPARE(entries(w->lstMedia()), QStringList({"One", "Three", "Two"}));

    // the title bar unloads it; the main window comes back and the next opening loads anew
    w->close();
    QVERIFY(p.main->isVisible());
    QVERIFY(!toolkit::Forms::loaded("frmMediaList"));
    // Lets the closed window really be deleted before another is opened. The old pointer must not
    // be used after this, so w is assigned anew.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    cat.insert("Book", {{"MediaID", media}, {"Name", "Four"}});
    w = p.open("Shelf");
    QVERIFY(w);
    QCOMPARE(entries(w->lstMedia()), QStringList({"Four", "One", "Three", "Two"}));
    QCOMPARE(w->lstMedia()->listIndex(), 0);
}

void TestMediaList::fillsLargeList()
{
    TestCatalog cat;
    const int before = cat.addMediaType("Before", app::BookTypeId);
    const int media = cat.addMediaType("Big", app::BookTypeId);
    const int after = cat.addMediaType("After", app::BookTypeId);
    constexpr int count = 100000;
    {
        // One transaction for all the rows, since a commit for each of 100000 would be slow. The
        // block ends the recordset and the transaction before Program closes the connection.
        catalog::Transaction t(*app::CatalogDb);
        auto rs = app::CatalogDb->openRecordset("Book");
        // One row for the media type made before the big one and one for the type made after it;
        // the exact count checked below would be off if either slipped in.
        for (int owner : {before, after}) {
            rs.addNew();
            rs.setField("MediaID", owner);
            rs.setField("Name", "Neighbour");
            rs.update();
        }
        for (int i = 0; i < count; ++i) {
            rs.addNew();
            rs.setField("MediaID", media);
            // 7919 shares no factor with 100000, so each number from 0 to 99999 comes up exactly
            // once but out of order: i = 1 gives 007919 and i = 13 gives 002947. The padding to
            // six digits makes text order equal number order. The largest product, 791892081,
            // still fits an int, which matters if count is raised.
            rs.setField("Name", QString("Title %1").arg((i * 7919) % count, 6, 10, QChar('0')));
            rs.update();
        }
        rs.close();
        t.commit();
    }
    Program p;
    QElapsedTimer timer;
    timer.start();
    FrmMediaList* w = p.open("Big");
    const qint64 ms = timer.elapsed();
    // The time is only reported; no limit is checked.
    qInfo("opening a media type of %d items took %lld ms", count, ms);
    QCOMPARE(w->lstMedia()->listCount(), count);
    QCOMPARE(w->lstMedia()->itemText(0), QString("Title 000000"));
    QCOMPARE(w->lstMedia()->itemText(count - 1), QString("Title 099999"));
    QCOMPARE(w->lstMedia()->listIndex(), 0);
}

// Items that another program adds, renames or removes show while the list is open, with the
// selected item kept.
void TestMediaList::anotherProgramsItemsShowWhileOpen()
{
    TestCatalog cat;
    const int books = cat.addMediaType("Books", app::BookTypeId);
    const int other = cat.addMediaType("Other", app::BookTypeId);
    cat.insert("Book", {{"MediaID", books}, {"Name", "Alpha"}});
    const int gamma = cat.insert("Book", {{"MediaID", books}, {"Name", "Gamma"}});
    Program p;
    FrmMediaList* w = p.open("Books");
    w->lstMedia()->setListIndex(1);
    QCOMPARE(w->lstMedia()->itemData(1), gamma);

    // Beta goes to the open media type and Elsewhere to the other one, which must not show up in
    // this list.
    stockShell(cat.path(), QString("INSERT INTO Book (MediaID, Name) VALUES (%1, 'Beta'), "
                                   "(%2, 'Elsewhere')")
                               .arg(books)
                               .arg(other));
    // The window picks up the change by itself at some later moment, so the test polls for up to
    // five seconds.
    QTRY_COMPARE_WITH_TIMEOUT(entries(w->lstMedia()), QStringList({"Alpha", "Beta", "Gamma"}),
                              5000);
    // Beta pushes Gamma from row 1 to row 2, and the selection must move with it.
    QCOMPARE(w->lstMedia()->text(), QString("Gamma"));
    QVERIFY(itemButtons(w, true));

    // Renames the selected item and removes another in one go. The new name moves it to the top,
    // so a selection kept by row or by text would be lost; the id is what has to match.
    stockShell(cat.path(), "UPDATE Book SET Name = 'Aardvark' WHERE Name = 'Gamma'; "
                           "DELETE FROM Book WHERE Name = 'Alpha'");
    QTRY_COMPARE_WITH_TIMEOUT(entries(w->lstMedia()), QStringList({"Aardvark", "Beta"}), 5000);
    QCOMPARE(w->lstMedia()->itemData(w->lstMedia()->listIndex()), gamma);
    QVERIFY(p.prompts.shown().empty());
}

// Supplies a main function that creates the QApplication which the widgets need.
QTEST_MAIN(TestMediaList)
#include "tst_medialist.moc"
