/*
 * Carries a report command from the menu to the engine. The dialogs and this sequence talk through
 * shared state: app::ActiveReport names the control they write to, and app::ReportAllRecords
 * chooses between the open media's formula and a selection dialog. Engine errors end the sequence
 * with a message.
 */
#include "reports/ReportCommands.h"

#include "reports/FrmReportSelection.h"
#include "reports/FrmRpt.h"
#include "reports/FrmTracksReport.h"
#include "reports/engine/ReportControl.h"
#include "state/SharedState.h"
#include "toolkit/Hourglass.h"
#include "toolkit/Prompts.h"

#include <memory>

namespace reports {

namespace {

void showFailure(const QString& text) { toolkit::prompts().msgBox(text, toolkit::MsgExclamation); }

// Loads the selection dialog of that name; its combo fills read the catalogue.
std::unique_ptr<SelectionDialog> loadSelectionDialog(const QString& name, QWidget* over)
{
    if (name == QLatin1String("frmTracksReport"))
        return std::make_unique<FrmTracksReport>(over);
    if (const SelectionDialogDef* def = findSelectionDialogDef(name))
        return std::make_unique<FrmReportSelection>(*def, over);
    return nullptr;
}

// Asks for the criteria of a partial report; false when the report must not run.
bool selectPartial(const ReportCommand& command, QWidget* mediaList)
{
    std::unique_ptr<SelectionDialog> dialog;
    app::Untrapped([&] { dialog = loadSelectionDialog(command.selectionDialog, mediaList); });
    // Null for a name that no dialog answers to; the report then does not run.
    if (!dialog)
        return false;
    dialog->exec();
    // The result of exec() says nothing here, because the dialog closes as accepted even when the
    // engine refused its formula.
    if (dialog->formulaRefused()) {
        showFailure(dialog->refusalText());
        return false;
    }
    return true;
}

void runOfKind(ReportKind kind, const QString& reportFile, engine::ReportControl* rptMedia,
               QWidget* mediaList)
{
    // The command keeps only a raw pointer to these bytes, so they must live until
    // RunReportCommand() returns.
    const QByteArray file = reportFile.toUtf8();
    const ReportCommand command{.kind = kind, .menuName = "", .caption = "",
                                .reportFile = file.constData(),
                                .selectionDialog = catalog::kindDef(kind).selectionDialog};
    RunReportCommand(command, rptMedia, mediaList);
}

} // namespace

void RunReportCommand(const ReportCommand& command, engine::ReportControl* rptMedia,
                      QWidget* mediaList)
{
    // Set before any dialog opens, since both dialogs write their results to this control.
    app::ActiveReport = rptMedia;
    FrmRpt::instance().showModal(mediaList);
    // Null after Cancel and also after a destination the engine refused.
    if (!app::ActiveReport)
        return;
    try {
        if (app::ReportAllRecords) {
            // All records means all those of the open media: with CurrentMediaId 3 the condition
            // ends in .MediaID} = 3.
            rptMedia->setSelectionFormula(QString("{%1.MediaID} = %2")
                                              .arg(catalog::kindDef(command.kind).itemTable)
                                              .arg(app::CurrentMediaId));
        } else if (!selectPartial(command, mediaList)) {
            return;
        }
        // Created after the dialogs have closed, and destroyed before a catch block below shows
        // its message.
        toolkit::Hourglass hourglass;
        rptMedia->setParentWidget(mediaList);
        rptMedia->setDataFiles(0, app::CatalogFileName);
        rptMedia->setReportFileName(command.reportFile);
        // Comes last, once the formula, data file and report file are in place.
        rptMedia->setAction(1);
    } catch (const engine::ReportError& e) {
        showFailure(e.text());
    } catch (const catalog::EngineError& e) {
        showFailure(e.text());
    }
}

void RunBookReport(const QString& reportFile, engine::ReportControl* rptMedia,
                   QWidget* mediaList)
{
    runOfKind(ReportKind::Book, reportFile, rptMedia, mediaList);
}

void RunMusicReport(const QString& reportFile, engine::ReportControl* rptMedia,
                    QWidget* mediaList)
{
    runOfKind(ReportKind::Music, reportFile, rptMedia, mediaList);
}

void RunMovieReport(const QString& reportFile, engine::ReportControl* rptMedia,
                    QWidget* mediaList)
{
    runOfKind(ReportKind::Movie, reportFile, rptMedia, mediaList);
}

} // namespace reports
