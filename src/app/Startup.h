#pragma once

namespace app {

// Makes sure "Media.mdb" exists: opens it, and creates a new catalogue when it cannot be
// opened. Reports nothing; an existing file is never changed.
void CreateCatalogIfMissing();

// Registers every window of the program by name.
void RegisterAllForms();

} // namespace app
