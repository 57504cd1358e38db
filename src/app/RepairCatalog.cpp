#include "app/RepairCatalog.h"

#include "app/BackupCommands.h"

#include "backup/Backups.h"
#include "catalog/Repair.h"
#include "state/SharedState.h"
#include "toolkit/Hourglass.h"
#include "toolkit/Prompts.h"

namespace app {

void RepairCatalog(const QString& file, int lockWaitMs)
{
    QString failure;
    QString damagedCopy;
    {
        // the hourglass goes before the message appears
        toolkit::Hourglass hourglass;
        try {
            backup::backupBefore(file, backup::Kind::BeforeRepair);
            catalog::CatalogRepair repair(file, CompactFileName, lockWaitMs);
            repair.repair();
            damagedCopy = repair.damagedCopy();
            // A copy that another program's commit made stale is taken again; a few tries
            // find a quiet moment unless that program never stops writing.
            bool written = false;
            for (int attempt = 0; attempt < 5 && !written; ++attempt) {
                repair.compact();
                written = repair.replace();
            }
            if (!written)
                throw catalog::EngineError(
                    catalog::ErrInUse,
                    catalog::CatalogRepair::changedMeanwhileText(
                        QString("Compacting the catalogue \"%1\"").arg(file)));
        } catch (const catalog::EngineError& e) {
            failure = e.text();
        }
    }
    if (!failure.isEmpty())
        toolkit::prompts().msgBox(failure, toolkit::MsgExclamation);
    // A rebuilt catalogue may lack rows of damaged pages: the user must not think it whole.
    else if (!damagedCopy.isEmpty())
        toolkit::prompts().msgBox(
            QString("The catalogue \"%1\" was damaged. Every record that could still be read is "
                    "in the repaired catalogue; the damaged file was kept as \"%2\".")
                .arg(file, damagedCopy),
            toolkit::MsgInformation);
}

void repairCommand()
{
    waitForAutomaticBackup();
    if (CatalogDb)
        CatalogDb->close();
    CatalogDb.reset();
    RepairCatalog(CatalogFileName);
    Untrapped([] { OpenCatalog(); });
}

} // namespace app
