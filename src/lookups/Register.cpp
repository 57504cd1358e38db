#include "lookups/Register.h"

namespace lookups {
void registerForms()
{
}
} // namespace lookups
