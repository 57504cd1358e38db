#include "reports/Register.h"

namespace reports {
// The destination dialog is one program-wide instance (FrmRpt::instance) and the selection
// dialogs are made for each partial report, so no window of this folder is registered by name.
void registerForms() {}
}
