#include "app/RepairCatalog.h"

#include "app/SharedState.h"
#include "catalog/Repair.h"
#include "toolkit/Hourglass.h"
#include "toolkit/Prompts.h"

namespace app {

void RepairCatalog(const QString& file)
{
    QString failure;
    {
        // the hourglass goes before the message appears
        toolkit::Hourglass hourglass;
        try {
            catalog::CatalogRepair repair(file, CompactFileName);
            repair.repair();
            repair.compact();
            repair.replace();
        } catch (const catalog::EngineError& e) {
            failure = e.text();
        }
    }
    if (!failure.isEmpty())
        toolkit::prompts().msgBox(failure, toolkit::MsgExclamation);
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
