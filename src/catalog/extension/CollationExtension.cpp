// Loadable SQLite extension: the catalogue's name collation and kestrova_upper() for tools such
// as the sqlite3 shell, which otherwise cannot check or write the catalogue's indexes.
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

#include "catalog/Collation.h"
#include "catalog/Schema.h"

namespace {

int collate(void*, int aLen, const void* a, int bLen, const void* b)
{
    return catalog::compareNamesUtf8(static_cast<const char*>(a), aLen,
                                     static_cast<const char*>(b), bLen);
}

void upper(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const QByteArray out =
        catalog::upperName(QString::fromUtf8(text, sqlite3_value_bytes(argv[0]))).toUtf8();
    sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

int init(sqlite3* db, char**, const sqlite3_api_routines* api)
{
    SQLITE_EXTENSION_INIT2(api);
    int rc = sqlite3_create_collation_v2(db, catalog::NameCollation, SQLITE_UTF8, nullptr,
                                         collate, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "kestrova_upper", 1,
                                        SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, upper,
                                        nullptr, nullptr, nullptr);
    return rc;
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
