#include "items/Register.h"

namespace items {
// Each window's source file defines its own registration; the list grows as windows land.
void registerForms()
{
}
} // namespace items
