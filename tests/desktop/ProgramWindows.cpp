/*
 * Fills a small catalogue, then opens the program's windows on it one after another and hands them
 * to a callback while they are on screen. Forms that do not block are fetched by name and left
 * through their own buttons; a modal dialog blocks its caller, so its callback is registered with
 * the ModalDriver first. The steps build on one another: the media list opened for the books is
 * the opener of the later editors, dialogs and message box. At the end the forms are destroyed, so
 * that the walk can run again in the same process.
 */
#include "ProgramWindows.h"

#include "ModalDriver.h"
#include "TestCatalog.h"

#include "app/FrmAbout.h"
#include "state/SharedState.h"
#include "app/Startup.h"
#include "reports/FrmReportSelection.h"
#include "reports/FrmRpt.h"
#include "reports/engine/ReportControl.h"
#include "toolkit/Form.h"
#include "toolkit/ListBox.h"
#include "toolkit/Prompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

QPushButton* button(QWidget* window, const char* name)
{
    return window->findChild<QPushButton*>(name);
}

QPushButton* button(QWidget* window, const char* name);

// Sets the current media in the app globals before the list is shown. On the second call of the
// walk the list may still be open for the books, so it is left through its Done button first and
// then shown again for the CDs.
void openMediaType(toolkit::Form* main, const QString& name, int mediaId, int typeId)
{
    app::CurrentMediaId = mediaId;
    app::CurrentMediaName = name;
    app::CurrentTypeId = typeId;
    if (toolkit::Form* list = toolkit::Forms::loaded("frmMediaList"); list && list->isVisible())
        button(list, "cmdDone")->click();
    main->showChild(toolkit::Forms::get("frmMediaList"));
}

// Does nothing without a list box or with an empty one. The catalogue has one item per media type,
// so row 0 is Dune for the books and Abbey Road for the CDs.
void selectFirst(toolkit::Form* list)
{
    auto* lst = list->findChild<toolkit::ListBox*>("lstMedia");
    if (lst && lst->listCount() > 0)
        lst->setListIndex(0);
}

} // namespace

QStringList programWindowNames()
{
    return {"FrmMain",  "FrmAbout",      "frmAddMedia",   "frmMediaList", "frmBook",
            "frmAuthor", "frmRpt",       "frmBookReport", "ReportPreview", "MsgBox",
            "frmTracks", "frmMusic"};
}

void visitProgramWindows(const WindowVisit& visit)
{
    TestCatalog catalog;
    copyDataFiles(catalog.dir());
    const int books = catalog.addMediaType("Paperbacks", app::BookTypeId);
    const int albums = catalog.addMediaType("CDs", app::MusicTypeId);
    const int author = catalog.insert("Author", {{"Author", "Frank Herbert"}});
    catalog.insert("Book", {{"MediaID", books}, {"Name", "Dune"}, {"AuthorID", author}});
    const int album = catalog.insert("Music", {{"MediaID", albums}, {"Name", "Abbey Road"}});
    catalog.insert("MusicTracks", {{"MusicID", album}, {"TrackNumber", 1},
                                   {"TrackName", "Come Together"}, {"Time", "4:20"}});

    app::RegisterAllForms();
    toolkit::Form* main = toolkit::Forms::get("FrmMain");
    main->showForm();
    visit("FrmMain", main, nullptr);

    ModalDriver driver;
    // showModal() does not return until the box is closed, so the callback has to be in place
    // before the call and must itself close the dialog.
    driver.expect("FrmAbout", [&](QWidget* about) {
        visit("FrmAbout", about, main);
        ModalDriver::click(about, "cmdOK");
    });
    app::FrmAbout::showModal(main);

    toolkit::Form* addMedia = toolkit::Forms::get("frmAddMedia");
    main->showChild(addMedia);
    visit("frmAddMedia", addMedia, main);
    button(addMedia, "cmdOK")->click();

    openMediaType(main, "Paperbacks", books, app::BookTypeId);
    toolkit::Form* list = toolkit::Forms::get("frmMediaList");
    visit("frmMediaList", list, main);

    selectFirst(list);
    button(list, "cmdEdit")->click();
    toolkit::Form* editor = toolkit::Forms::loaded("frmBook");
    visit("frmBook", editor, list);
    button(editor, "cmdCancel")->click();

    toolkit::Form* authors = toolkit::Forms::get("frmAuthor");
    list->showChild(authors);
    visit("frmAuthor", authors, list);
    button(authors, "cmdOK")->click();

    // ActiveReport points at this local object, so it is set back to null below, before the
    // control goes out of scope.
    reports::engine::ReportControl control;
    app::ActiveReport = &control;
    driver.expect("frmRpt", [&](QWidget* rpt) {
        visit("frmRpt", rpt, list);
        ModalDriver::click(rpt, "cmdCancel");
    });
    reports::FrmRpt::instance().showModal(list);

    {
        reports::FrmReportSelection selection(*reports::findSelectionDialogDef("frmBookReport"),
                                              list);
        driver.expect("frmBookReport", [&](QWidget* dialog) {
            visit("frmBookReport", dialog, list);
            static_cast<QDialog*>(dialog)->done(QDialog::Rejected);
        });
        selection.exec();
    }

    control.setParentWidget(list);
    control.setShowProgress(false);
    control.setReportFileName("rptBook2.rpt");
    control.setDestination(reports::engine::ToWindow);
    control.setSelectionFormula("");
    control.run();
    // Without a preview the walk goes on and ReportPreview is not handed over; a preview that is
    // merely slow to appear is still visited after the warning.
    if (QWidget* preview = control.lastPreview()) {
        if (!QTest::qWaitForWindowExposed(preview))
            qWarning("the report preview was not shown");
        visit("ReportPreview", preview, list);
        preview->close();
    }
    app::ActiveReport = nullptr;

    driver.expect("MsgBox", [&](QWidget* box) {
        visit("MsgBox", box, list);
        static_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
    });
    QApplication::setActiveWindow(list);
    // The answer is not used, so the question deletes nothing here.
    toolkit::prompts().msgBox("Are you sure you want to delete Dune?",
                              toolkit::MsgYesNo | toolkit::MsgQuestion);

    // `list` was fetched for the books and is used again below, so the form object has to outlive
    // the click on Done.
    openMediaType(main, "CDs", albums, app::MusicTypeId);
    selectFirst(list);
    button(list, "cmdTracks")->click();
    toolkit::Form* tracks = toolkit::Forms::loaded("frmTracks");
    if (!tracks || !tracks->isVisible())
        qWarning("no track list: %s; %s", qPrintable(driver.unexpectedNames().join(',')),
                 qPrintable(list->findChild<toolkit::ListBox*>("lstMedia")->text()));
    visit("frmTracks", tracks, list);
    button(tracks, "cmdOK")->click();

    selectFirst(list);
    button(list, "cmdEdit")->click();
    toolkit::Form* music = toolkit::Forms::loaded("frmMusic");
    if (music && music->isVisible()) {
        visit("frmMusic", music, list);
        button(music, "cmdCancel")->click();
    } else {
        qWarning("the music editor did not open; visible: %s",
                 qPrintable(QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : "none"));
    }

    toolkit::Forms::destroyAllQuietly();
    reports::FrmRpt::unloadInstance();
    // Objects given to deleteLater() would otherwise wait for an event loop; they go now, while
    // the catalogue still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
