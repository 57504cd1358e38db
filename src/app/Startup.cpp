#include "app/Startup.h"

#include "app/FrmMain.h"
#include "app/RepairCatalog.h"
#include "catalog/OwnFiles.h"
#include "state/SharedState.h"
#include "toolkit/Hourglass.h"

#include "items/Register.h"
#include "lookups/Register.h"

namespace app {

QString CreateCatalogIfMissing()
{
    toolkit::Hourglass hourglass;
    // what a killed creation, repair or compaction of ours left beside the catalogue
    catalog::removeOwnLeftovers(CatalogFileName, CompactFileName);
    try {
        catalog::Database::open(CatalogFileName)->close();
        return {};
    } catch (const catalog::EngineError&) {
        // not there or not usable: try to make a new one; an existing file makes this fail
    }
    try {
        catalog::Database::create(CatalogFileName);
    } catch (const catalog::EngineError& e) {
        return e.text(); // the open that follows reports the failure, with this as its cause
    }
    return {};
}

void RegisterAllForms()
{
    toolkit::Forms::registerForm("FrmMain", [] { return new FrmMain; });
    lookups::registerForms();
    items::registerForms();
}

} // namespace app
