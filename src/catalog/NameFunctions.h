#pragma once

// The name collation and kestrova_upper() as SQLite callbacks, written once for the library's
// connections and for the loadable extension. The extension reaches SQLite through the routine
// table of <sqlite3ext.h>, so this header is included after <sqlite3.h> or after
// SQLITE_EXTENSION_INIT1 and the same text compiles against either. Internal linkage keeps the
// two builds apart.

#include "catalog/Collation.h"
#include "catalog/Schema.h"

#include <QByteArray>
#include <QString>

namespace catalog {
namespace {

int collateNames(void*, int aLen, const void* a, int bLen, const void* b)
{
    return compareNamesUtf8(static_cast<const char*>(a), aLen, static_cast<const char*>(b), bLen);
}

void upperNameFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const QByteArray upper =
        upperName(QString::fromUtf8(text, sqlite3_value_bytes(argv[0]))).toUtf8();
    sqlite3_result_text(ctx, upper.constData(), int(upper.size()), SQLITE_TRANSIENT);
}

int registerNameFunctions(sqlite3* db)
{
    int rc = sqlite3_create_collation_v2(db, NameCollation, SQLITE_UTF8, nullptr, collateNames,
                                         nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "kestrova_upper", 1,
                                        // a pure function of its text: safe wherever a
                                        // file's schema may name it
                                        SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                        nullptr,
                                        upperNameFunction, nullptr, nullptr, nullptr);
    return rc;
}

} // namespace
} // namespace catalog
