#include "reports/Register.h"

namespace reports {
void registerForms() {}
}
