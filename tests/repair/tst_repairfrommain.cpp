/*
 * Shows the program's main window on a filled catalogue, runs its repair command at once and
 * checks that nothing was lost or left behind. Contents, folder and media list are compared with
 * their state before the repair; then an entry is opened by key, to show that the ids behind the
 * list still fit the rebuilt catalogue.
 */
#include "RepairFixture.h"
#include "ScriptedPrompts.h"
#include "TestCatalog.h"
#include "WindowControls.h"

#include "app/FrmMain.h"
#include "app/Startup.h"
#include "state/SharedState.h"
#include "toolkit/Form.h"
#include "toolkit/ListBox.h"

#include <QAction>
#include <QTest>

namespace {

// Stands in for the media list window, so that opening a media type can be seen alone.
class StandIn : public toolkit::Form {};

} // namespace

class TestRepairFromMainWindow : public QObject {
    Q_OBJECT
private slots:
    void repairRightAfterStartUpLeavesAWorkingMainWindow();
};

void TestRepairFromMainWindow::repairRightAfterStartUpLeavesAWorkingMainWindow()
{
    TestCatalog c;
    fillCatalog(c, 40);
    // Taken before the window runs, as the yardstick for the dump after the repair.
    const QStringList before = dumpCatalog();
    app::ResetSharedState(); // the program has not started yet

    ScriptedPrompts prompts;
    app::RegisterAllForms();
    toolkit::Forms::registerForm("frmMediaList", [] { return new StandIn; });
    auto* main = qobject_cast<app::FrmMain*>(toolkit::Forms::get("FrmMain"));
    main->showForm();
    QVERIFY(!main->startupFailed());
    const auto listed = entriesWithData(main->lstMedia());
    QCOMPARE(listed.size(), 4);

    main->findChild<QAction*>("mnuRepair")->trigger();

    QVERIFY2(prompts.shown().empty(), qPrintable(prompts.messages().join('\n')));
    // A kept copy or work file of the repair beside the catalogue would fail here.
    QCOMPARE(folderEntries(c.dir()), QStringList{"Media.mdb"});
    QCOMPARE(dumpCatalog(), before);
    QVERIFY(main->isVisible());
    QCOMPARE(entriesWithData(main->lstMedia()), listed);

    // the list's ids still lead to their rows: open "Compact Discs" with Enter
    const int row = int(std::find_if(listed.begin(), listed.end(),
                                     [](const auto& e) { return e.first == "Compact Discs"; }) -
                        listed.begin());
    main->lstMedia()->setListIndex(row);
    QTest::keyClick(main->lstMedia(), Qt::Key_Return);
    QCOMPARE(app::CurrentMediaName, QString("Compact Discs"));
    QCOMPARE(app::CurrentTypeId, app::MusicTypeId);

    toolkit::Forms::destroyAllQuietly();
    // No event loop is running here, so deletions that were put off are carried out now, while the
    // catalogue c still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_MAIN(TestRepairFromMainWindow)
#include "tst_repairfrommain.moc"
