#include "app/RepairCatalog.h"

#include "catalog/Repair.h"
#include "state/SharedState.h"
#include "toolkit/Hourglass.h"
#include "toolkit/Prompts.h"

namespace app {

void RepairCatalog(const QString& file)
{
    QString failure;
    QString damagedCopy;
    {
        // the hourglass goes before the message appears
        toolkit::Hourglass hourglass;
        try {
            catalog::CatalogRepair repair(file, CompactFileName);
            repair.repair();
            damagedCopy = repair.damagedCopy();
            repair.compact();
            repair.replace();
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
    if (CatalogDb)
        CatalogDb->close();
    CatalogDb.reset();
    RepairCatalog(CatalogFileName);
    Untrapped([] { OpenCatalog(); });
}

} // namespace app
