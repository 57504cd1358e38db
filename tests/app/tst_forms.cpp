#include "ScriptedPrompts.h"
#include "TestCatalog.h"

#include "app/Startup.h"
#include "catalog/Kinds.h"
#include "lookups/LookupMembers.h"
#include "state/SharedState.h"
#include "toolkit/Form.h"

#include <QSet>
#include <QTest>

namespace {

QStringList unknownNames;
void recordUnknownName(const QString& name) { unknownNames << name; }
void failOnUnknownName(const QString& name)
{
    qFatal("No window is registered under the name \"%s\"", qPrintable(name));
}

void destroyForms()
{
    toolkit::Forms::destroyAllQuietly();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// The window registry: every name the program asks for is registered and opens its window,
// and a name that nothing is registered under does not pass silently.
class TestForms : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { app::RegisterAllForms(); }
    void cleanup()
    {
        destroyForms();
        toolkit::Forms::setUnknownNameHandler(failOnUnknownName);
    }
    void namesTheWindowsOpen();
    void everyRegisteredNameOpens_data();
    void everyRegisteredNameOpens();
    void unknownNameGoesToTheHandler();
    void unknownNameIsLoggedInRelease();
};

void TestForms::namesTheWindowsOpen()
{
    // the names the menus, the media list and the main window pass to Forms::get
    QStringList wanted = {"FrmMain", "frmAddMedia", "frmMediaList", "frmTracks"};
    for (const catalog::KindDef& k : catalog::itemKinds())
        wanted << k.editorWindow;
    for (const lookups::LookupMember& m : lookups::lookupMembers())
        wanted << m.windowName;
    const QStringList registered = toolkit::Forms::registeredNames();
    for (const QString& name : wanted)
        QVERIFY2(registered.contains(name), qPrintable(name));
    QCOMPARE(QSet<QString>(registered.begin(), registered.end()).size(), registered.size());
}

void TestForms::everyRegisteredNameOpens_data()
{
    QTest::addColumn<QString>("name");
    QStringList names = toolkit::Forms::registeredNames();
    names.sort();
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void TestForms::everyRegisteredNameOpens()
{
    QFETCH(QString, name);
    TestCatalog cat;
    ScriptedPrompts prompts;
    // a media type of the kind, for the windows that read the open media type (music for all
    // but the other kinds' editors)
    const catalog::KindDef* kind = &catalog::kindDef(catalog::ItemKind::Music);
    for (const catalog::KindDef& k : catalog::itemKinds())
        if (name == k.editorWindow)
            kind = &k;
    app::CurrentTypeId = app::typeIdOf(kind->kind);
    app::CurrentMediaId = cat.addMediaType("Shelf", app::CurrentTypeId);
    app::CurrentMediaName = "Shelf";
    // and one item of it, which the editor edits and the track list lists
    app::CurrentItemId = cat.insert(kind->itemTable, {{"MediaID", app::CurrentMediaId},
                                                      {kind->nameField, "First"}});
    app::CurrentAlbumName = "First";
    if (kind->trackTable) // the track list of an album without rows closes at once
        cat.insert(kind->trackTable, {{kind->idField, app::CurrentItemId}, {"TrackNumber", 1}});

    toolkit::Form* form = toolkit::Forms::get(name);
    QVERIFY(form);
    QCOMPARE(form->objectName(), name);
    QCOMPARE(toolkit::Forms::loaded(name), form);
    QCOMPARE(toolkit::Forms::get(name), form); // loaded once
    if (name != "FrmMain") { // the main window's Load is the start-up, tested on its own
        form->showForm();
        QVERIFY(form->isVisible());
        QVERIFY(form->isLoaded());
    }
    QCOMPARE(prompts.messages(), QStringList());
}

void TestForms::unknownNameGoesToTheHandler()
{
    unknownNames.clear();
    toolkit::Forms::setUnknownNameHandler(recordUnknownName);
    QCOMPARE(toolkit::Forms::get("frmNoSuchWindow"), nullptr);
    QCOMPARE(unknownNames, QStringList({"frmNoSuchWindow"}));
    QCOMPARE(toolkit::Forms::loaded("frmNoSuchWindow"), nullptr);
    // a name differs from a registered one by its case
    QCOMPARE(toolkit::Forms::get("frmmedialist"), nullptr);
    QCOMPARE(unknownNames, QStringList({"frmNoSuchWindow", "frmmedialist"}));
}

void TestForms::unknownNameIsLoggedInRelease()
{
#ifndef NDEBUG
    QSKIP("a debug build stops at the assertion of the default handler");
#else
    toolkit::Forms::setUnknownNameHandler(nullptr);
    QTest::ignoreMessage(QtCriticalMsg, "No window is registered under the name \"frmGone\"");
    QCOMPARE(toolkit::Forms::get("frmGone"), nullptr);
#endif
}

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
