/*
 * Gives the form registry a factory for each window name.
 */
#include "lookups/Register.h"

#include "lookups/FrmAddMedia.h"
#include "lookups/FrmLookupList.h"
#include "lookups/LookupMembers.h"

namespace lookups {
void registerForms()
{
    toolkit::Forms::registerForm("frmAddMedia", [] { return new FrmAddMedia; });
    // The captured row belongs to a static table, so it outlives the loop.
    for (const LookupMember& m : lookupMembers())
        toolkit::Forms::registerForm(m.windowName, [&m] { return new FrmLookupList(m); });
}
} // namespace lookups
