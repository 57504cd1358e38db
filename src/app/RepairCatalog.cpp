/*
 * Takes a catalogue file from the backup before the repair to the final message. RepairCatalog()
 * repairs the file, then compacts and replaces it in a loop, while RepairProgress carries the
 * progress to a dialog and a Cancel back through its watch. The results are copied out of the
 * repair object, so that the message comes after the dialog and the hourglass are gone.
 * repairCommand() wraps this for the menu by giving up the shared connection first and opening it
 * again afterwards.
 */
#include "app/RepairCatalog.h"

#include "app/BackupCommands.h"

#include "backup/Backups.h"
#include "catalog/Repair.h"
#include "state/SharedState.h"
#include "toolkit/Hourglass.h"
#include "toolkit/Prompts.h"

#include <QApplication>
#include <QMap>
#include <QProgressDialog>
#include <algorithm>
#include <memory>
#include <QStringList>

namespace app {

namespace {
// The repair's progress window: it appears when the work takes longer than a moment, shows
// how far the copy is, and its Cancel stops the repair with the catalogue as it was.
struct RepairProgress {
    std::unique_ptr<QProgressDialog> dialog;
    // The callback holds this object's address and the repair gets a pointer to the watch, so the
    // object must outlive the repair; RepairCatalog() declares it first for that.
    catalog::WorkWatch watch{[this] { tick(); }};

    RepairProgress()
    {
        // Widgets need a QApplication. Without one the dialog stays null, tick() does nothing and
        // the repair runs with no window.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return;
        dialog = std::make_unique<QProgressDialog>(
            QCoreApplication::translate("app::RepairCatalog", "Repairing the catalogue..."),
            QCoreApplication::translate("app::RepairCatalog", "Cancel"), 0, 1000);
        dialog->setObjectName("dlgRepairProgress");
        dialog->setWindowTitle(
            QCoreApplication::translate("app::RepairCatalog", "Repair Database"));
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->setMinimumDuration(500);
        // Otherwise the dialog could hide or reset itself on reaching its maximum; it is to stay
        // until the destructor hides it.
        dialog->setAutoClose(false);
        dialog->setAutoReset(false);
        dialog->setValue(0);
    }
    ~RepairProgress()
    {
        if (dialog)
            dialog->hide();
    }

    void tick()
    {
        if (!dialog)
            return;
        // The bar counts in thousandths: 250 of 2000 gives 125. The cap of 999 keeps it short of
        // its maximum even when done equals total, and a total of 0 leaves the bar alone instead
        // of dividing by it.
        if (watch.total() > 0)
            dialog->setValue(int(std::min<qint64>(999, watch.done() * 1000 / watch.total())));
        // The repair keeps the event loop waiting, so a click on Cancel gets in through event
        // processing during a tick. The flag is read afterwards, so such a click counts at once.
        QCoreApplication::processEvents();
        if (dialog->wasCanceled())
            watch.cancel();
    }
};
} // namespace

// Joins two to four sentences with blanks: the first and the last are fixed parts, the refused
// records and the dropped objects appear only when there are some.
QString repairedText(const QString& file, const QString& keptCopy, bool damaged,
                     const QMap<QString, int>& refused, const QStringList& dropped)
{
    QStringList parts;
    if (damaged)
        parts << QCoreApplication::translate("app::RepairCatalog",
                                             "The catalogue \"%1\" was damaged. Every record "
                                             "that could be read and stored is in the repaired "
                                             "catalogue.")
                     .arg(file);
    else
        parts << QCoreApplication::translate("app::RepairCatalog",
                                             "The catalogue \"%1\" was rebuilt with Kestrova's "
                                             "own tables and your records alone.")
                     .arg(file);
    if (!refused.isEmpty()) {
        int total = 0;
        QStringList perTable;
        // The map runs in the order of its keys. Books with 2 and Movies with 1 give a total of 3
        // and the text "2 in Books, 1 in Movies"; the total also selects the plural form.
        for (auto it = refused.begin(); it != refused.end(); ++it) {
            total += it.value();
            //: records of one table that were not stored: the number, then the table's name
            perTable << QCoreApplication::translate("app::RepairCatalog", "%1 in %2")
                            .arg(it.value())
                            .arg(it.key());
        }
        parts << QCoreApplication::translate("app::RepairCatalog",
                                             "%n record(s) could be read but break the "
                                             "catalogue's rules, so they were not stored (%1); "
                                             "they stay readable in the kept copy.",
                                             nullptr, total)
                     .arg(perTable.join(", "));
    }
    if (!dropped.isEmpty())
        parts << QCoreApplication::translate("app::RepairCatalog",
                                             "Left out, because they are not Kestrova's: %1.")
                     .arg(dropped.join("; "));
    parts << QCoreApplication::translate("app::RepairCatalog",
                                         "The file as it was is kept as \"%1\".")
                 .arg(keptCopy);
    return parts.join(' ');
}

void RepairCatalog(const QString& file, int lockWaitMs)
{
    QString failure;
    QString damagedCopy;
    bool damaged = false;
    QMap<QString, int> refused;
    QStringList dropped;
    {
        // the hourglass goes before the message appears
        toolkit::Hourglass hourglass;
        RepairProgress progress;
        try {
            // Comes before any change and inside the try: if the backup throws an engine error,
            // the repair does not begin and the error's text is shown.
            backup::backupBefore(file, backup::Kind::BeforeRepair);
            catalog::CatalogRepair repair(file, CompactFileName, lockWaitMs);
            repair.setWatch(&progress.watch);
            repair.repair();
            damagedCopy = repair.damagedCopy();
            damaged = repair.wasDamaged();
            refused = repair.refusedRowsByTable();
            dropped = repair.droppedObjects();
            // A copy that another program's commit made stale is taken again; a few tries
            // find a quiet moment unless that program never stops writing.
            bool written = false;
            // Each try compacts afresh, since a stale copy cannot be used again. The first
            // successful replace() ends the loop; five refusals lead to the error below, which the
            // catch turns into the message.
            for (int attempt = 0; attempt < 5 && !written; ++attempt) {
                repair.compact();
                written = repair.replace();
            }
            if (!written)
                throw catalog::EngineError(
                    catalog::ErrInUse,
                    catalog::CatalogRepair::changedMeanwhileText(
                        QCoreApplication::translate("app::RepairCatalog",
                                                    "Compacting the catalogue \"%1\"")
                            .arg(file)));
        } catch (const catalog::EngineError& e) {
            // a Cancel of the user's needs no message: the catalogue is as it was
            if (e.number() != catalog::ErrCancelled)
                failure = e.text();
        }
    }
    // When there is neither a failure nor a kept copy, nothing is shown.
    if (!failure.isEmpty())
        toolkit::prompts().msgBox(failure, toolkit::MsgExclamation);
    // A rebuilt catalogue may lack rows of damaged pages: the user must not think it whole.
    else if (!damagedCopy.isEmpty())
        toolkit::prompts().msgBox(repairedText(file, damagedCopy, damaged, refused, dropped),
                                  toolkit::MsgInformation);
}

void repairCommand()
{
    waitForAutomaticBackup();
    if (CatalogDb)
        CatalogDb->close();
    // The progress dialog processes events, so a window may be activated during the repair.
    // FrmMain tests this pointer before it refills its list, and null makes it leave the list
    // alone.
    CatalogDb.reset();
    RepairCatalog(CatalogFileName);
    // Reached after a failed or cancelled repair too, since the windows need their connection back
    // in either case.
    Untrapped([] { OpenCatalog(); });
}

} // namespace app
