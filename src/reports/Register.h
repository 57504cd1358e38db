#pragma once

namespace reports {
// Registers the report dialogs by name.
void registerForms();
}
