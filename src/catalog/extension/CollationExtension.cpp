// Loadable SQLite extension: the catalogue's name collation and kestrova_upper() for tools such
// as the sqlite3 shell, which otherwise cannot check or write the catalogue's indexes.
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

#include "catalog/NameFunctions.h"

namespace {

int init(sqlite3* db, char**, const sqlite3_api_routines* api)
{
    SQLITE_EXTENSION_INIT2(api);
    return catalog::registerNameFunctions(db);
}

} // namespace

extern "C" {
// The shell looks for the generic name first, then one derived from the file name.
__attribute__((visibility("default"))) int sqlite3_extension_init(
    sqlite3* db, char** err, const sqlite3_api_routines* api)
{
    return init(db, err, api);
}
__attribute__((visibility("default"))) int sqlite3_kestrovacollation_init(
    sqlite3* db, char** err, const sqlite3_api_routines* api)
{
    return init(db, err, api);
}
}
