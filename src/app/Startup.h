#pragma once

#include <QString>

namespace app {

// Makes sure "Media.mdb" exists: removes our own leftovers beside it, opens it, and creates a
// new catalogue when it cannot be opened. Shows nothing; an existing file is never changed.
// Returns why a creation failed (empty when none was needed or it worked), for the message of
// the open that follows.
QString CreateCatalogIfMissing();

// Registers every window of the program by name.
void RegisterAllForms();

} // namespace app
