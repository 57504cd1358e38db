#include "catalog/SqliteFunctions.h"

#include "catalog/Collation.h"
#include "catalog/EngineError.h"
#include "catalog/Schema.h"

namespace catalog {
namespace {

int collate(void*, int aLen, const void* a, int bLen, const void* b)
{
    return compareNamesUtf8(static_cast<const char*>(a), aLen, static_cast<const char*>(b), bLen);
}

void upperFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const QByteArray upper = upperName(QString::fromUtf8(text, sqlite3_value_bytes(argv[0]))).toUtf8();
    sqlite3_result_text(ctx, upper.constData(), int(upper.size()), SQLITE_TRANSIENT);
}

} // namespace

void registerCatalogFunctions(sqlite3* db)
{
    sqlite3_create_collation_v2(db, NameCollation, SQLITE_UTF8, nullptr, collate, nullptr);
    sqlite3_create_function_v2(db, "kestrova_upper", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                               nullptr, upperFunction, nullptr, nullptr, nullptr);
}

QString quoteIdentifier(const QString& name)
{
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

void throwSqliteError(sqlite3* db, int rc, const QString& what)
{
    const QString detail = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    int number = ErrInternal;
    QString text;
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
        number = ErrNotADatabase;
        text = QString("%1: the file is not a catalogue database or is damaged.").arg(what);
        break;
    case SQLITE_CORRUPT:
        number = ErrDamaged;
        text = QString("%1: the catalogue file is damaged (%2). Use File, Repair Database.")
                   .arg(what, detail);
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        number = ErrInUse;
        text = QString("%1: the catalogue is in use by another program; try again.").arg(what);
        break;
    case SQLITE_READONLY:
        number = ErrReadOnly;
        text = QString("%1: the catalogue file cannot be written.").arg(what);
        break;
    case SQLITE_FULL:
        number = ErrIo;
        text = QString("%1: the disk is full.").arg(what);
        break;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        number = ErrIo;
        text = QString("%1: the catalogue file could not be read or written (%2).").arg(what, detail);
        break;
    default:
        text = QString("%1: %2.").arg(what, detail);
        break;
    }
    throw EngineError(number, text);
}

} // namespace catalog
