#include "app/Startup.h"

#include "app/FrmMain.h"
#include "app/SharedState.h"
#include "toolkit/Hourglass.h"

#if __has_include("lookups/Register.h")
#include "lookups/Register.h"
#define KESTROVA_HAS_LOOKUPS 1
#endif
#if __has_include("items/Register.h")
#include "items/Register.h"
#define KESTROVA_HAS_ITEMS 1
#endif
#if __has_include("reports/Register.h")
#include "reports/Register.h"
#define KESTROVA_HAS_REPORTS 1
#endif

namespace app {

void CreateCatalogIfMissing()
{
    toolkit::Hourglass hourglass;
    try {
        catalog::Database::open(CatalogFileName)->close();
        return;
    } catch (const catalog::EngineError&) {
        // not there or not usable: try to make a new one; an existing file makes this fail
    }
    try {
        catalog::Database::create(CatalogFileName);
    } catch (const catalog::EngineError&) {
        // the open that follows reports the failure
    }
}

void RegisterAllForms()
{
    toolkit::Forms::registerForm("FrmMain", [] { return new FrmMain; });
#ifdef KESTROVA_HAS_LOOKUPS
    lookups::registerForms();
#endif
#ifdef KESTROVA_HAS_ITEMS
    items::registerForms();
#endif
#ifdef KESTROVA_HAS_REPORTS
    reports::registerForms();
#endif
}

} // namespace app
