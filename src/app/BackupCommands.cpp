/*
 * Runs the menu commands that back up and restore the catalogue, and tells the user the outcome in
 * a message box. Both commands first wait for a running automatic backup, then work under an
 * hourglass and turn an EngineError into text that is shown once the hourglass object is gone.
 * Restoring also swaps the shared CatalogDb: it is closed, the file is replaced, and the catalogue
 * is opened again before anything is reported.
 */
#include "app/BackupCommands.h"

#include "app/FrmRestore.h"
#include "backup/BackgroundBackup.h"
#include "backup/Backups.h"
#include "state/SharedState.h"
#include "toolkit/Form.h"
#include "toolkit/Hourglass.h"
#include "toolkit/Prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace app {

namespace {

// With "/data" as the current folder, "/data/old/a.mdb" is shown as "old/a.mdb".
QString shownPath(const QString& path)
{
    return QDir::current().relativeFilePath(path);
}

} // namespace

void waitForAutomaticBackup()
{
    // The running backup is found as a child object of the main window; with no main window loaded
    // or no such child, this returns at once.
    if (QWidget* main = toolkit::Forms::loaded("FrmMain"))
        if (auto* running = main->findChild<backup::BackgroundBackup*>())
            running->wait();
}

void showBackupNoticesInMessages()
{
    backup::resetNotices();
    backup::setNoticeHandler(
        [](const QString& text) { toolkit::prompts().msgBox(text, toolkit::MsgExclamation); });
}

void backUpNowCommand()
{
    waitForAutomaticBackup();
    QString made, failure;
    {
        toolkit::Hourglass hourglass;
        try {
            made = backup::makeBackup(CatalogFileName, backup::Kind::ByHand);
        } catch (const catalog::EngineError& e) {
            failure = e.text();
        }
    }
    if (!failure.isEmpty())
        toolkit::prompts().msgBox(failure, toolkit::MsgExclamation);
    else
        toolkit::prompts().msgBox(QCoreApplication::translate("app::BackupCommands",
                                                              "The catalogue was backed up as "
                                                              "\"%1\".")
                                      .arg(shownPath(made)),
                                  toolkit::MsgInformation);
}

void restoreCommand(QWidget* mainWindow)
{
    waitForAutomaticBackup();
    QString chosen, label;
    {
        // Cancelling returns here, before CatalogDb is touched. The choice is copied out because
        // the dialog is destroyed at the end of this block.
        FrmRestore dialog(CatalogFileName, mainWindow);
        if (dialog.exec() != QDialog::Accepted)
            return;
        chosen = dialog.chosenPath();
        label = dialog.chosenLabel();
    }
    if (CatalogDb)
        CatalogDb->close();
    CatalogDb.reset();
    QString kept, failure;
    {
        toolkit::Hourglass hourglass;
        try {
            kept = backup::restoreBackup(CatalogFileName, chosen);
        } catch (const catalog::EngineError& e) {
            failure = e.text();
        }
    }
    // Runs after a failed restore as well, since CatalogDb was reset above and the program needs
    // an open catalogue either way.
    Untrapped([] {
        OpenCatalog();
        ReadKindIds();
    });
    // If the program has ended by now, no list is marked and no message box opens.
    if (ProgramEnded)
        return;
    // Lists filled before the restore may show items of the replaced catalogue, so those of each
    // item kind are marked as out of date.
    for (const catalog::KindDef& k : catalog::itemKinds())
        listsDirtyOf(k.kind) = true;
    if (!failure.isEmpty())
        toolkit::prompts().msgBox(failure, toolkit::MsgExclamation);
    else
        toolkit::prompts().msgBox(
            QCoreApplication::translate("app::BackupCommands",
                                        "The catalogue was restored from the backup of %1. The "
                                        "catalogue as it was before is kept as \"%2\".")
                .arg(label, shownPath(kept)),
            toolkit::MsgInformation);
}

} // namespace app
