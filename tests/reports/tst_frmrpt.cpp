// The report destination dialog: its first look, what OK writes onto the report control,
// Cancel, the keys, and the silent digit filter of the copies box.
#include "DialogControls.h"
#include "ModalDriver.h"
#include "ScriptedPrompts.h"
#include "TestCatalog.h"

#include "reports/FrmRpt.h"
#include "reports/engine/ReportControl.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

using namespace dialogcontrols;
using reports::FrmRpt;
using reports::engine::ReportControl;

namespace {

// Values that a run must not touch unless the chosen destination uses them.
void presetControl(ReportControl& rpt)
{
    // The dialog's own destination codes are 0 to 2, so a 7 found after a run means that nothing
    // was written.
    rpt.setDestination(7);
    rpt.setPrintFileName("earlier.txt");
    rpt.setPrintFileType(3);
    rpt.setCopiesToPrinter(5);
}

// Shows the dialog modally and lets the action answer it.
void runDialog(const std::function<void(QWidget*)>& action)
{
    ModalDriver driver;
    // The action must be handed over before showModal, which returns only once the dialog has been
    // answered; the action runs inside that call.
    driver.expect("frmRpt", action);
    FrmRpt::instance().showModal(nullptr);
    // A failed check here leaves only this helper, and the calling test goes on to its own checks.
    QVERIFY2(driver.allHandled(), "the destination dialog was not shown");
    QVERIFY(driver.unexpectedNames().isEmpty());
    QVERIFY(!FrmRpt::instance().isVisible());
}

} // namespace

// The cases share the one FrmRpt instance and the globals app::ActiveReport and
// app::ReportAllRecords. A case that shows the dialog must first point ActiveReport at its own
// local control, because the previous case's control no longer exists.
class TestFrmRpt : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstLoadLooksAsDesigned();
    void okWritesTheChosenDestination_data();
    void okWritesTheChosenDestination();
    void cancelUnsetsActiveReportAndKeepsValues_data();
    void cancelUnsetsActiveReportAndKeepsValues();
    void enterPressesOkFromAnyBox_data();
    void enterPressesOkFromAnyBox();
    void openFileTypeListTakesEscAndEnter();
    void copiesBoxDropsNonDigitsSilently();
    void closingFromOutsideIsRefused();
    void staysLoadedAndKeepsItsPlace();

private:
    TestCatalog* m_cat = nullptr;
};

void TestFrmRpt::init()
{
    // Qt calls init before each data row as well, so no row sees the options and texts that an
    // earlier one left in the dialog.
    FrmRpt::unloadInstance(); // each case starts as after the program's start
    m_cat = new TestCatalog;
}

void TestFrmRpt::cleanup()
{
    // Qt calls cleanup after a failed case too, so the next init never meets an old catalogue.
    delete m_cat;
    m_cat = nullptr;
}

void TestFrmRpt::firstLoadLooksAsDesigned()
{
    // Has to come before instance(), after which a loaded dialog is there to be found.
    QVERIFY(!FrmRpt::loadedInstance());
    FrmRpt& dlg = FrmRpt::instance();
    QCOMPARE(FrmRpt::loadedInstance(), &dlg);
    QCOMPARE(dlg.objectName(), QString("frmRpt"));
    QCOMPARE(dlg.windowTitle(), QString("Report Destination Selection"));
    QVERIFY(dlg.isModal());
    QVERIFY(!(dlg.windowFlags() & Qt::WindowCloseButtonHint));

    const std::pair<const char*, const char*> options[] = {
        {"opPrinter", "Printer"}, {"opScreen", "Screen"}, {"opDisk", "Disk"},
        {"opAll", "All Records"}, {"opPartial", "Partial Report"}};
    for (auto [name, caption] : options)
        QCOMPARE(child<QRadioButton>(&dlg, name)->text(), QString(caption));
    QVERIFY(child<QRadioButton>(&dlg, "opPrinter")->isChecked());
    // Two options can be checked at once only because their parents differ: radio buttons under
    // the same parent exclude each other by default.
    QVERIFY(child<QRadioButton>(&dlg, "opAll")->isChecked());
    // destination and scope are two separate groups
    QCOMPARE(child<QRadioButton>(&dlg, "opPrinter")->parent(), child<QGroupBox>(&dlg, "fraWhere"));
    QCOMPARE(child<QRadioButton>(&dlg, "opAll")->parent(), child<QGroupBox>(&dlg, "fraWhat"));
    QVERIFY(child<QGroupBox>(&dlg, "fraWhere")->title().isEmpty());
    QVERIFY(child<QGroupBox>(&dlg, "fraWhat")->title().isEmpty());
    QCOMPARE(child<QGroupBox>(&dlg, "fraPrinter")->title(), QString("Report To Printer"));
    QCOMPARE(child<QGroupBox>(&dlg, "fraDisk")->title(), QString("Report To Disk"));

    QCOMPARE(child<QLineEdit>(&dlg, "txtCopies")->text(), QString("1"));
    QCOMPARE(child<QLineEdit>(&dlg, "txtCopies")->maxLength(), 3);
    QCOMPARE(child<QLineEdit>(&dlg, "txtFileName")->text(), QString("address.txt"));
    auto* types = child<toolkit::ComboBox>(&dlg, "cmbFileType");
    QCOMPARE(comboTexts(&dlg, "cmbFileType"),
             (QStringList{"Record Format", "Tab Separated", "Text Format", "DIF Format",
                          "Comma Separated Values", "Tab Separated Values"}));
    QList<int> codes;
    for (int i = 0; i < types->listCount(); ++i)
        codes << types->entryData(i);
    // There is no code 5, so code and list position part at the end: the last entry has index 5
    // but code 6. The type must therefore be read from the entry's data, not from its index.
    QCOMPARE(codes, (QList<int>{0, 1, 2, 3, 4, 6}));
    QCOMPARE(types->listIndex(), 0);
    QVERIFY(!types->isEditable());

    QStringList labels;
    for (auto* l : dlg.findChildren<QLabel*>())
        labels << l->text();
    // findChildren searches the whole dialog in the order of its object tree, so a further label
    // or a changed order fails here as well as a changed text.
    QCOMPARE(labels, (QStringList{"Copies:", "File Type:", "File Name:"}));
    auto* ok = child<QPushButton>(&dlg, "cmdOK");
    auto* cancel = child<QPushButton>(&dlg, "cmdCancel");
    QCOMPARE(ok->text(), QString("&OK"));
    QCOMPARE(cancel->text(), QString("&Cancel"));
    QVERIFY(ok->isDefault());
    QVERIFY(!cancel->isDefault());
}

void TestFrmRpt::okWritesTheChosenDestination_data()
{
    // The first five columns are what the user enters, the other four what the report control must
    // hold after OK. An empty fileType leaves the list on its first entry, code 0; an empty copies
    // text leaves that box empty.
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("copies");
    QTest::addColumn<QString>("fileType");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("partial");
    QTest::addColumn<int>("destination");
    QTest::addColumn<double>("wantCopies");
    QTest::addColumn<int>("wantType");
    QTest::addColumn<QString>("wantName");

    // the preset values are 5 copies, type 3, "earlier.txt"
    QTest::newRow("printer, 3 copies") << "opPrinter" << "3" << "Text Format" << "x.txt" << false
                                       << 1 << 3.0 << 3 << "earlier.txt";
    QTest::newRow("printer, 999 copies") << "opPrinter" << "999" << "" << "" << true << 1
                                         << 999.0 << 3 << "earlier.txt";
    // An empty box still counts as an entry: the preset 5 is overwritten with 0.
    QTest::newRow("printer, empty copies box gives 0") << "opPrinter" << "" << "" << "" << false
                                                       << 1 << 0.0 << 3 << "earlier.txt";
    // The 2 copies, the type and the name entered here must be ignored, so the presets 5, 3 and
    // "earlier.txt" come back.
    QTest::newRow("screen uses neither copies nor file")
        << "opScreen" << "2" << "DIF Format" << "y.txt" << true << 0 << 5.0 << 3 << "earlier.txt";
    const std::pair<const char*, int> types[] = {
        {"Record Format", 0}, {"Tab Separated", 1}, {"Text Format", 2}, {"DIF Format", 3},
        {"Comma Separated Values", 4}, {"Tab Separated Values", 6}};
    // The 7 copies typed must not reach the control, which keeps its 5. Code 3 of DIF Format
    // equals the preset, so it is the other five rows that show the type being written.
    for (auto [type, code] : types)
        QTest::addRow("disk, %s", type) << "opDisk" << "7" << type << "out.dat" << false << 2
                                        << 5.0 << code << "out.dat";
    QTest::newRow("disk, empty name passed as it is")
        << "opDisk" << "7" << "" << "" << true << 2 << 5.0 << 0 << "";
    QTest::newRow("disk, a path passed unchanged")
        << "opDisk" << "" << "" << " sub/My Books.csv " << false << 2 << 5.0 << 0
        << " sub/My Books.csv ";
}

void TestFrmRpt::okWritesTheChosenDestination()
{
    QFETCH(QString, option);
    QFETCH(QString, copies);
    QFETCH(QString, fileType);
    QFETCH(QString, fileName);
    QFETCH(bool, partial);
    QFETCH(int, destination);
    QFETCH(double, wantCopies);
    QFETCH(int, wantType);
    QFETCH(QString, wantName);

    ScriptedPrompts prompts;
    ReportControl rpt;
    presetControl(rpt);
    app::ActiveReport = &rpt;
    // Starts as the opposite of what OK must store, so a dialog that left the flag alone would
    // fail: a partial run begins with true and has to end with false.
    app::ReportAllRecords = partial;
    runDialog([&](QWidget* d) {
        child<QRadioButton>(d, option)->click();
        child<QRadioButton>(d, partial ? "opPartial" : "opAll")->click();
        // The box starts with "1", which would otherwise join the typed digits.
        child<QLineEdit>(d, "txtCopies")->clear();
        type(d, "txtCopies", copies);
        choose(d, "cmbFileType", fileType);
        child<QLineEdit>(d, "txtFileName")->setText(fileName);
        ModalDriver::click(d, "cmdOK");
    });
    QCOMPARE(app::ActiveReport, &rpt);
    QCOMPARE(app::ReportAllRecords, !partial);
    QCOMPARE(rpt.destination(), destination);
    QCOMPARE(rpt.copiesToPrinter(), wantCopies);
    QCOMPARE(rpt.printFileType(), wantType);
    QCOMPARE(rpt.printFileName(), wantName);
    QVERIFY(prompts.shown().empty());
}

void TestFrmRpt::cancelUnsetsActiveReportAndKeepsValues_data()
{
    QTest::addColumn<bool>("byEsc");
    QTest::newRow("Cancel button") << false;
    QTest::newRow("Esc key") << true;
}

// Runs the dialog twice on one control. OK first stores known values: disk, type 1 and
// "first.txt". The second run changes the destination, the scope and the file name and is then
// cancelled, so whatever the control shows afterwards must still come from the first run.
void TestFrmRpt::cancelUnsetsActiveReportAndKeepsValues()
{
    QFETCH(bool, byEsc);
    ReportControl rpt;
    app::ActiveReport = &rpt;
    runDialog([](QWidget* d) {
        child<QRadioButton>(d, "opDisk")->click();
        choose(d, "cmbFileType", "Tab Separated");
        child<QLineEdit>(d, "txtFileName")->setText("first.txt");
        ModalDriver::click(d, "cmdOK");
    });
    QVERIFY(app::ReportAllRecords);

    app::ActiveReport = &rpt;
    runDialog([byEsc](QWidget* d) {
        child<QRadioButton>(d, "opScreen")->click();
        child<QRadioButton>(d, "opPartial")->click();
        child<QLineEdit>(d, "txtFileName")->setText("second.txt");
        if (byEsc)
            QTest::keyClick(child<QLineEdit>(d, "txtFileName"), Qt::Key_Escape);
        else
            ModalDriver::click(d, "cmdCancel");
    });
    QCOMPARE(app::ActiveReport, nullptr);
    // Still true from the first run, although Partial Report was chosen before cancelling.
    QVERIFY(app::ReportAllRecords);
    QCOMPARE(rpt.destination(), 2);
    QCOMPARE(rpt.printFileName(), QString("first.txt"));
    QCOMPARE(rpt.printFileType(), 1);
}

void TestFrmRpt::enterPressesOkFromAnyBox_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("copies box, past its digit filter") << "txtCopies";
    // The focused box gets the Return key itself, so these rows show that the key finds its way
    // from there to the default button.
    QTest::newRow("file name box") << "txtFileName";
    QTest::newRow("option button") << "opDisk";
}

// Esc and Enter on the open file type list close the list (Enter choosing the type); only the
// next Esc, with the list closed, is the dialog's Cancel.
void TestFrmRpt::openFileTypeListTakesEscAndEnter()
{
    ReportControl rpt;
    // With destination 7 preset, an OK set off by Enter in the list would show at the end as a 1
    // or a 2.
    presetControl(rpt);
    app::ActiveReport = &rpt;
    // Results are noted inside the action and checked after it. If the list never appears, the
    // flags stay false and the checks fail, but the last Esc is still sent; a failing check inside
    // the action would return before it and leave the dialog unanswered.
    bool openAfterEsc = false, openAfterEnter = false, listClosed = false;
    QString chosen;
    runDialog([&](QWidget* d) {
        child<QRadioButton>(d, "opDisk")->click();
        auto* combo = child<QComboBox>(d, "cmbFileType");
        combo->setFocus();
        QAbstractItemView* view = combo->view();
        combo->showPopup();
        if (QTest::qWaitForWindowExposed(view->window())) {
            // Keys go to the list's view and not to the combo box, since an open list has a window
            // of its own.
            QTest::keyClick(view, Qt::Key_Escape);
            openAfterEsc = d->isVisible() && !view->isVisible();
            combo->showPopup();
            view->setCurrentIndex(combo->model()->index(combo->findText("Tab Separated"), 0));
            QTest::keyClick(view, Qt::Key_Return);
            openAfterEnter = d->isVisible();
            listClosed = !view->isVisible();
            chosen = combo->currentText();
        }
        QTest::keyClick(combo, Qt::Key_Escape);
    });
    QVERIFY(openAfterEsc);
    QVERIFY(openAfterEnter);
    QVERIFY(listClosed);
    QCOMPARE(chosen, QString("Tab Separated"));
    QCOMPARE(app::ActiveReport, nullptr); // the last Esc cancelled
    QCOMPARE(rpt.destination(), 7);
}

void TestFrmRpt::enterPressesOkFromAnyBox()
{
    QFETCH(QString, focus);
    ScriptedPrompts prompts;
    ReportControl rpt;
    presetControl(rpt);
    app::ActiveReport = &rpt;
    runDialog([&](QWidget* d) {
        child<QLineEdit>(d, "txtCopies")->setText("4");
        auto* w = child<QWidget>(d, focus);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
    });
    QCOMPARE(app::ActiveReport, &rpt);
    // The destination is the printer in the opDisk row too: giving a radio button the focus from
    // code does not check it.
    QCOMPARE(rpt.destination(), 1);
    QCOMPARE(rpt.copiesToPrinter(), 4.0);
    QCOMPARE(prompts.beeps(), 0);
}

// The copies box is tried with typed text, clipboard keys, editing keys and text inserted from
// code, all in one showing of the dialog. Each step builds on the text that the one before left
// behind.
void TestFrmRpt::copiesBoxDropsNonDigitsSilently()
{
    ScriptedPrompts prompts;
    ReportControl rpt;
    app::ActiveReport = &rpt;
    runDialog([](QWidget* d) {
        auto* box = child<QLineEdit>(d, "txtCopies");
        box->clear();
        type(d, "txtCopies", "a1-b 2.");
        QCOMPARE(box->text(), QString("12"));
        // Only the 3 still fits behind "12"; the 4 and the 5 go beyond the limit.
        type(d, "txtCopies", "345");
        QCOMPARE(box->text(), QString("123")); // three characters at most
        QGuiApplication::clipboard()->setText("45");
        box->selectAll();
        // These keys carry control characters, 22 for Ctrl+V, and no digits, so the box must drop
        // them. The clipboard holds "45" so that a paste getting through on its own would show.
        ctrlKey(box, Qt::Key_X);
        ctrlKey(box, Qt::Key_C);
        ctrlKey(box, Qt::Key_V);
        QCOMPARE(box->text(), QString("123"));
        // End lifts the selection made above; otherwise Backspace would delete the whole text and
        // not just the 3. Backspace is no digit either, yet it must keep working.
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QString("12"));
        // text that got in past the filter: only its leading digits count
        box->clear();
        // insert puts text in without key events, and "7x" is within the length limit, so it stays
        // whole until OK reads it.
        box->insert("7x");
        ModalDriver::click(d, "cmdOK");
    });
    QCOMPARE(prompts.beeps(), 0);
    QCOMPARE(rpt.destination(), 1);
    QCOMPARE(rpt.copiesToPrinter(), 7.0);
}

void TestFrmRpt::closingFromOutsideIsRefused()
{
    ReportControl rpt;
    app::ActiveReport = &rpt;
    runDialog([](QWidget* d) {
        // close() gives false when the dialog refuses to close. The dialog has to stay up, as the
        // OK click below is what ends the run.
        QVERIFY(!d->close());
        QVERIFY(d->isVisible());
        ModalDriver::click(d, "cmdOK");
    });
    // Cancel would have set this to null, so the refused close was not taken for a Cancel.
    QCOMPARE(app::ActiveReport, &rpt);
}

// Answering the dialog hides it but does not unload it: the second run must show the same object
// at the position it had in the first.
void TestFrmRpt::staysLoadedAndKeepsItsPlace()
{
    ReportControl rpt;
    app::ActiveReport = &rpt;
    FrmRpt* first = &FrmRpt::instance();
    QPoint place;
    runDialog([&](QWidget* d) {
        place = d->pos();
        ModalDriver::click(d, "cmdCancel");
    });
    // The Cancel above set ActiveReport to null, so it needs setting again before the next run.
    app::ActiveReport = &rpt;
    runDialog([&](QWidget* d) {
        QCOMPARE(d, static_cast<QWidget*>(first));
        QCOMPARE(d->pos(), place);
        ModalDriver::click(d, "cmdOK");
    });
    QCOMPARE(&FrmRpt::instance(), first);
}

QTEST_MAIN(TestFrmRpt)
#include "tst_frmrpt.moc"
