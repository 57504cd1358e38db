// The media lists, the item editors, the track list, the Find window, the media types editor and
// the lookup-list editors, walked in the pseudo-language: every text they show, and every
// message and question they ask, went through the translation. In the pseudo-language, German
// and French alike, no text is clipped at the windows' default sizes and no two controls of a
// window (or entries of a menu) share an accelerator.

#include "PseudoWalk.h"
#include "ScriptedPrompts.h"
#include "TestCatalog.h"
#include "WindowControls.h"

#include "app/FrmMain.h"
#include "app/Startup.h"
#include "items/FrmFind.h"
#include "items/FrmMediaList.h"
#include "items/FrmTracks.h"
#include "lookups/LookupMembers.h"
#include "state/SharedState.h"
#include "toolkit/DataGrid.h"
#include "toolkit/Form.h"
#include "toolkit/ListBox.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <optional>

// A list of faults that must be empty, shown whole when it is not.
#define EXPECT_NONE(faults)                                                                    \
    do {                                                                                       \
        const QStringList found = (faults);                                                    \
        QVERIFY2(found.isEmpty(), qPrintable("\n" + found.join('\n')));                        \
    } while (false)

namespace {

const QString Pseudo = QStringLiteral("pseudo");

void useLanguage(const QString& language)
{
    if (language == Pseudo)
        pseudo::install();
    else
        pseudo::installLanguage(language);
}

int kindId(const QString& kind)
{
    return kind == "Book"    ? app::BookTypeId
           : kind == "Movie" ? app::MovieTypeId
                              : app::MusicTypeId;
}

const catalog::KindDef& kindNamed(const QString& kind)
{
    for (const catalog::KindDef& k : catalog::itemKinds())
        if (kind == QLatin1String(k.typeName))
            return k;
    qFatal("no kind %s", qPrintable(kind));
}

// What is wrong with a shown window in this language: its clipped texts and accelerator
// clashes, and in the pseudo-language every text of its own that escaped the translation
// (`data` names the catalogue's values it shows, such as a title taken from a media type).
QStringList faultsOf(QWidget* window, const QString& language, const QStringList& data = {})
{
    if (!QTest::qWaitForWindowExposed(window))
        return {window->objectName() + ": never shown"};
    QStringList faults = pseudo::clippedTexts(window) + pseudo::mnemonicClashes(window);
    if (language == Pseudo)
        faults += pseudo::untranslatedTexts(window, data);
    return faults;
}

// The messages and questions shown so far whose text did not go through the translation.
QStringList unmarkedPrompts(const ScriptedPrompts& prompts, const QString& language)
{
    QStringList found;
    if (language != Pseudo)
        return found;
    for (const ScriptedPrompts::Shown& shown : prompts.shown())
        if (!pseudo::isMarked(shown.text))
            found << shown.text;
    return found;
}

void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"pseudo", "de", "fr"})
        QTest::newRow(language) << QString(language);
}

// The real program on a prepared catalogue, its main window shown, the prompts scripted.
struct Program {
    ScriptedPrompts prompts;
    app::FrmMain* main = nullptr;

    Program()
    {
        app::CatalogDb->close();
        app::RegisterAllForms();
        main = qobject_cast<app::FrmMain*>(toolkit::Forms::get("FrmMain"));
        main->showForm();
    }
    ~Program()
    {
        toolkit::Forms::destroyAllQuietly();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    items::FrmMediaList* open(const QString& mediaType)
    {
        toolkit::ListBox* types = main->lstMedia();
        for (int i = 0; i < types->listCount(); ++i)
            if (types->itemText(i) == mediaType)
                types->setListIndex(i);
        if (types->text() != mediaType)
            return nullptr;
        QTest::keyClick(types, Qt::Key_Return);
        return qobject_cast<items::FrmMediaList*>(toolkit::Forms::loaded("frmMediaList"));
    }
    // A window opened from the main window, as its menus do.
    template <class W = toolkit::Form>
    W* openFromMain(const char* name)
    {
        main->showChild(toolkit::Forms::get(name));
        return qobject_cast<W*>(toolkit::Forms::loaded(name));
    }
};

void select(toolkit::ListBox* list, const QString& entry)
{
    for (int i = 0; i < list->listCount(); ++i)
        if (list->itemText(i) == entry)
            list->setListIndex(i);
}

// Deletes a row as another program would while a question is open.
void removeRow(const QString& table, const QString& index, int id)
{
    auto rs = app::CatalogDb->openRecordset(table);
    rs.setIndex(index);
    rs.seek("=", id);
    rs.remove();
    rs.close();
}

QString label(QWidget* window, const char* name)
{
    return window->findChild<QLabel*>(name)->text();
}

} // namespace

class TestPseudoItems : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { pseudo::installLanguage("en"); }

    void mediaListAndEditors_data();
    void mediaListAndEditors();
    void trackList_data() { addLanguageRows(); }
    void trackList();
    void findWindow_data() { addLanguageRows(); }
    void findWindow();
    void mediaTypes_data() { addLanguageRows(); }
    void mediaTypes();
    void lookupLists_data();
    void lookupLists();
};

void TestPseudoItems::mediaListAndEditors_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("kind");
    for (const char* language : {"pseudo", "de", "fr"})
        for (const char* kind : {"Book", "Movie", "Music"})
            QTest::addRow("%s %s", language, kind) << QString(language) << QString(kind);
}

// The media list of each kind (its menus differ), the kind's editor adding and editing, and
// the list's questions and refusals.
void TestPseudoItems::mediaListAndEditors()
{
    QFETCH(QString, language);
    QFETCH(QString, kind);
    useLanguage(language);
    TestCatalog cat;
    const int media = cat.addMediaType("Shelf", kindId(kind));
    const int item = cat.insert(kind, {{"MediaID", media}, {"Name", "Sample"}});
    Program p;
    items::FrmMediaList* list = p.open("Shelf");
    QVERIFY(list && list->isVisible());
    EXPECT_NONE(faultsOf(list, language, {"Shelf"}));

    button(list, "cmdAdd")->click();
    toolkit::Form* editor = toolkit::Forms::loaded("frm" + kind);
    QVERIFY(editor && editor->isVisible());
    EXPECT_NONE(faultsOf(editor, language));
    button(editor, "cmdCancel")->click();
    QVERIFY(list->isVisible());

    select(list->lstMedia(), "Sample");
    button(list, "cmdEdit")->click();
    QVERIFY(editor->isVisible());
    EXPECT_NONE(faultsOf(editor, language));
    button(editor, "cmdCancel")->click();

    if (kind == "Music") {
        cat.insert("MusicTracks", {{"MusicID", item}, {"TrackNumber", 1}});
        select(list->lstMedia(), "Sample");
        button(list, "cmdTracks")->click();
        auto* tracks = qobject_cast<items::FrmTracks*>(toolkit::Forms::loaded("frmTracks"));
        QVERIFY(tracks && tracks->isVisible());
        EXPECT_NONE(faultsOf(tracks, language, {"Sample"}));
        button(tracks, "cmdOK")->click();
    }

    // the question answered No, then Yes after another program deleted the item
    select(list->lstMedia(), "Sample");
    button(list, "cmdDelete")->click();
    p.prompts.answerMessageAfter(toolkit::AnswerYes,
                                 [&] { removeRow(kind, kindNamed(kind).idField, item); });
    button(list, "cmdDelete")->click();
    QCOMPARE(p.prompts.shown().size(), size_t(3));
    EXPECT_NONE(unmarkedPrompts(p.prompts, language));
}

// The track list and its four refusals: a time that is none, a track number already taken, a
// stored time too long to keep, and an album of 100 hours.
void TestPseudoItems::trackList()
{
    QFETCH(QString, language);
    useLanguage(language);
    TestCatalog cat;
    const int media = cat.addMediaType("CDs", app::MusicTypeId);
    const int album = cat.insert("Music", {{"MediaID", media}, {"Name", "Live"}, {"Tracks", 2}});
    cat.insert("MusicTracks", {{"MusicID", album}, {"TrackNumber", 1}, {"Time", "1:00"}});
    cat.insert("MusicTracks", {{"MusicID", album}, {"TrackNumber", 2}, {"Time", "100:5"}});
    const int longAlbum = cat.insert("Music", {{"MediaID", media}, {"Name", "Long"}});
    {
        catalog::Transaction t(*app::CatalogDb);
        for (int n = 1; n <= 61; ++n)
            cat.insert("MusicTracks",
                       {{"MusicID", longAlbum}, {"TrackNumber", n}, {"Time", "99:59"}});
        t.commit();
    }
    Program p;
    items::FrmMediaList* list = p.open("CDs");
    QVERIFY(list);
    select(list->lstMedia(), "Live");
    button(list, "cmdTracks")->click();
    auto* tracks = qobject_cast<items::FrmTracks*>(toolkit::Forms::loaded("frmTracks"));
    QVERIFY(tracks && tracks->isVisible());
    EXPECT_NONE(faultsOf(tracks, language, {"Live"}));
    QVERIFY(!tracks->dbgTracks()->setCellText(0, 3, "345"));
    QVERIFY(!tracks->dbgTracks()->setCellText(0, 1, "2"));
    button(tracks, "cmdOK")->click();
    QVERIFY(tracks->isVisible());
    QCOMPARE(p.prompts.shown().size(), size_t(3));
    tracks->unload();

    select(list->lstMedia(), "Long");
    button(list, "cmdTracks")->click();
    tracks = qobject_cast<items::FrmTracks*>(toolkit::Forms::loaded("frmTracks"));
    QVERIFY(tracks && tracks->isVisible());
    button(tracks, "cmdOK")->click();
    QCOMPARE(p.prompts.shown().size(), size_t(4));
    EXPECT_NONE(unmarkedPrompts(p.prompts, language));
}

// The Find window with results, with none, with more than it lists, and opening an item that
// another program deleted meanwhile.
void TestPseudoItems::findWindow()
{
    QFETCH(QString, language);
    useLanguage(language);
    TestCatalog cat;
    const int media = cat.addMediaType("Shelf", app::BookTypeId);
    const int dune = cat.insert("Book", {{"MediaID", media}, {"Name", "Dune"}});
    cat.insert("Movie", {{"MediaID", cat.addMediaType("Videos", app::MovieTypeId)},
                         {"Name", "Dune"}});
    cat.insert("Music", {{"MediaID", cat.addMediaType("CDs", app::MusicTypeId)},
                         {"Name", "Dune"}});
    {
        catalog::Transaction t(*app::CatalogDb);
        for (int i = 1; i <= 1001; ++i)
            cat.insert("Book", {{"MediaID", media}, {"Name", QString("Volume %1").arg(i)}});
        t.commit();
    }
    Program p;
    auto* find = p.openFromMain<items::FrmFind>("frmFind");
    QVERIFY(find && find->isVisible());
    EXPECT_NONE(faultsOf(find, language));

    QTest::keyClicks(find->txtFind(), "dune");
    QTRY_COMPARE(find->lstFound()->model()->rowCount(), 3);
    QTRY_VERIFY(label(find, "lblCount").contains('3'));
    EXPECT_NONE(faultsOf(find, language));
    QStringList kinds;
    for (int row = 0; row < 3; ++row)
        kinds << find->lstFound()->model()->index(row, 1).data().toString();
    for (const QString& kindName : kinds)
        QVERIFY2(language != Pseudo || pseudo::isMarked(kindName), qPrintable(kindName));
    QCOMPARE(kinds.size(), 3);

    find->txtFind()->setText("volume");
    QTRY_VERIFY(find->findChild<QLabel*>("lblMore")->isVisible());
    EXPECT_NONE(faultsOf(find, language));
    find->txtFind()->setText("zzz");
    QTRY_COMPARE(find->lstFound()->model()->rowCount(), 0);
    QVERIFY(!label(find, "lblCount").isEmpty());
    QVERIFY(!find->findChild<QLabel*>("lblMore")->isVisible());
    EXPECT_NONE(faultsOf(find, language));

    // the book found, then deleted by another program before it is opened
    find->txtFind()->setText("dune");
    QTRY_COMPARE(find->lstFound()->model()->rowCount(), 3);
    int bookRow = -1;
    for (int row = 0; row < 3; ++row)
        if (find->lstFound()->model()->index(row, 2).data().toString() == "Shelf")
            bookRow = row;
    QVERIFY(bookRow >= 0);
    removeRow("Book", "BookID", dune);
    find->lstFound()->setCurrentIndex(find->lstFound()->model()->index(bookRow, 0));
    QTest::keyClick(find->txtFind(), Qt::Key_Return);
    QCOMPARE(p.prompts.shown().size(), size_t(1));
    EXPECT_NONE(unmarkedPrompts(p.prompts, language));
}

// The media types editor: its window, the rename question, and the refused and asked deletes.
void TestPseudoItems::mediaTypes()
{
    QFETCH(QString, language);
    useLanguage(language);
    TestCatalog cat;
    const int used = cat.addMediaType("Used", app::BookTypeId);
    cat.addMediaType("Spare", app::MovieTypeId);
    cat.insert("Book", {{"MediaID", used}, {"Name", "Sample"}});
    Program p;
    toolkit::Form* types = p.openFromMain("frmAddMedia");
    QVERIFY(types && types->isVisible());
    EXPECT_NONE(faultsOf(types, language));
    // the three kinds are the program's own words, not the catalogue's
    const QStringList kinds = entries(types->findChild<toolkit::ListBox*>("lstTableType"));
    QCOMPARE(kinds.size(), 3);
    for (const QString& kindName : kinds)
        QVERIFY2(language != Pseudo || pseudo::isMarked(kindName), qPrintable(kindName));
    auto* list = types->findChild<toolkit::ListBox*>("lstData");
    select(list, "Used");
    button(types, "cmdEdit")->click();
    button(types, "cmdDelete")->click();
    select(list, "Spare");
    button(types, "cmdDelete")->click();
    QCOMPARE(p.prompts.shown().size(), size_t(3));
    EXPECT_NONE(unmarkedPrompts(p.prompts, language));
    types->findChild<QLineEdit*>("txtMediaType")->setText("New");
    EXPECT_NONE(faultsOf(types, language));
}

void TestPseudoItems::lookupLists_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("member");
    for (const char* language : {"pseudo", "de", "fr"}) {
        int row = 0;
        for (const lookups::LookupMember& m : lookups::lookupMembers())
            QTest::addRow("%s %s", language, m.windowName) << QString(language) << row++;
    }
}

// Each lookup-list editor, opened from its media list's Tables menu: its window, its rename
// question, and its refused, asked and overtaken deletes.
void TestPseudoItems::lookupLists()
{
    QFETCH(QString, language);
    QFETCH(int, member);
    const lookups::LookupMember& m = lookups::lookupMembers()[size_t(member)];
    const catalog::KindDef& kind = catalog::kindDef(m.kind);
    useLanguage(language);
    TestCatalog cat;
    const int media = cat.addMediaType("Shelf", app::typeIdOf(m.kind));
    auto entry = [&](const QString& name) {
        QVariantMap fields{{m.nameField, name}};
        if (m.ofKind)
            fields.insert("TypeID", app::typeIdOf(m.kind));
        return cat.insert(m.table, fields);
    };
    const int used = entry("Used");
    entry("Spare");
    const int gone = entry("Gone");
    cat.insert(kind.itemTable, {{"MediaID", media}, {"Name", "Sample"}, {m.itemField(), used}});
    Program p;
    items::FrmMediaList* list = p.open("Shelf");
    QVERIFY(list);
    QAction* command = list->findChild<QAction*>(m.menuCommand);
    QVERIFY(command);
    command->trigger();
    toolkit::Form* editor = toolkit::Forms::loaded(m.windowName);
    QVERIFY(editor && editor->isVisible());
    EXPECT_NONE(faultsOf(editor, language));

    auto* entries = editor->findChild<toolkit::ListBox*>("lstData");
    select(entries, "Used");
    button(editor, "cmdEdit")->click();
    button(editor, "cmdDelete")->click();
    select(entries, "Spare");
    button(editor, "cmdDelete")->click();
    select(entries, "Gone");
    p.prompts.answerMessageAfter(toolkit::AnswerYes,
                                 [&] { removeRow(m.table, "Primary", gone); });
    button(editor, "cmdDelete")->click();
    QCOMPARE(p.prompts.shown().size(), size_t(5));
    EXPECT_NONE(unmarkedPrompts(p.prompts, language));
    editor->findChild<QLineEdit*>(m.textBoxName)->setText("New");
    EXPECT_NONE(faultsOf(editor, language));
}

QTEST_MAIN(TestPseudoItems)
#include "tst_pseudo_items.moc"
