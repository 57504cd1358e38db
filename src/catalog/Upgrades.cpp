#include "catalog/Upgrades.h"

#include "catalog/EngineError.h"
#include "catalog/SchemaCheck.h"
#include "catalog/Sqlite.h"
#include "catalog/SqliteFunctions.h"

#include <QCoreApplication>
#include <QFile>

namespace catalog {
namespace {
// The translators' context of this file's texts.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(catalog::Upgrades)
};
} // namespace

const std::vector<FormatVersion>& formatVersions()
{
    static const std::vector<FormatVersion> versions = {
        // Format 1 is the first that writes its number; a file of format 0 holds the same
        // tables, so only the number changes.
        {1, {}},
    };
    return versions;
}

namespace {

BeforeUpgrade& beforeUpgradeHook()
{
    static BeforeUpgrade hook;
    return hook;
}

bool hasObject(const sql::Connection& c, const char* type, const QString& name)
{
    sql::Statement st(c, "SELECT 1 FROM main.sqlite_schema WHERE type = ? AND name = ? "
                         "COLLATE NOCASE");
    st.bindText(1, type);
    st.bindText(2, name.toUtf8());
    return st.step();
}

bool hasColumn(const sql::Connection& c, const QString& table, const QString& column)
{
    sql::Statement st(c, QString("PRAGMA main.table_info(%1)").arg(quoteIdentifier(table)));
    while (st.step())
        if (st.text(1).compare(column, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

const TableDef& declared(const std::vector<TableDef>& schema, const QString& name)
{
    for (const TableDef& t : schema)
        if (t.name == name)
            return t;
    throw EngineError(ErrInternal, Words::tr("An upgrade step names the table %1, which the "
                                             "schema does not declare.")
                                       .arg(name));
}

void runStep(const sql::Connection& c, const UpgradeStep& step,
             const std::vector<TableDef>& schema)
{
    switch (step.kind) {
    case UpgradeStep::AddColumn: {
        const TableDef& t = declared(schema, step.table);
        const FieldDef* f = t.field(step.name);
        // SQLite adds a column only with a value for the rows there already; a key field
        // needs the table made anew, which is a step of its own kind when it is first needed
        if (!f || t.isKeyField(f->name) || f->isAutoIncrement())
            throw EngineError(ErrInternal, Words::tr("An upgrade step adds the field %1.%2, which "
                                                     "is not an ordinary field of the schema.")
                                               .arg(step.table, step.name));
        // a table the file lacks is missing, not old: the layer says so where it is needed
        if (!hasObject(c, "table", t.name) || hasColumn(c, t.name, f->name))
            return;
        c.exec(QString("ALTER TABLE %1 ADD COLUMN %2")
                   .arg(quoteIdentifier(t.name), columnDefinition(t, *f)));
        return;
    }
    case UpgradeStep::AddTable: {
        const TableDef& t = declared(schema, step.table);
        if (hasObject(c, "table", t.name))
            return;
        for (const QString& sql : createStatements(t))
            c.exec(sql);
        return;
    }
    case UpgradeStep::AddIndex: {
        const TableDef& t = declared(schema, step.table);
        const IndexDef* i = t.index(step.name);
        if (!i)
            throw EngineError(ErrInternal, Words::tr("An upgrade step adds the index %1 of %2, "
                                                     "which the schema does not declare.")
                                               .arg(step.name, step.table));
        const QString sql = indexStatement(t, *i);
        if (sql.isEmpty() || !hasObject(c, "table", t.name) ||
            hasObject(c, "index", sqliteIndexName(t, *i)))
            return;
        c.exec(sql);
        return;
    }
    case UpgradeStep::AddTableType: {
        sql::Statement st(c, "INSERT INTO \"TableType\" (\"TypeName\") SELECT ?1 WHERE NOT "
                             "EXISTS (SELECT 1 FROM \"TableType\" WHERE \"TypeName\" = ?1)");
        st.bindText(1, step.name.toUtf8());
        st.step();
        return;
    }
    case UpgradeStep::MoveData: {
        sql::Statement st(c, step.sql);
        while (st.step()) {
        }
        return;
    }
    }
}

} // namespace

void setBeforeUpgrade(BeforeUpgrade hook) { beforeUpgradeHook() = std::move(hook); }

bool upgradeCatalog(const sql::Connection& c, const QString& fileName,
                    const std::vector<FormatVersion>& versions,
                    const std::vector<TableDef>& schema, int target)
{
    if (c.scalar("PRAGMA main.user_version") >= target)
        return false;
    const QString what = Words::tr("Upgrading the catalogue \"%1\"").arg(fileName);
    sql::Transaction transaction(c, sql::Transaction::Immediate, what);
    // another program may have brought it forward while this one waited for the lock
    const qint64 from = c.scalar("PRAGMA main.user_version");
    if (from >= target)
        return false;

    // The steps change tables and move rows: the file's own triggers and views must not be
    // there to run (they never do on the program's connections, but the check says so first).
    std::vector<ForeignObject> code;
    for (ForeignObject& f : foreignObjects(c, schema))
        if (f.type == "trigger" || f.type == "view")
            code.push_back(std::move(f));
    if (!code.empty())
        throw EngineError(ErrForeignSchema, foreignObjectsText(fileName, code));

    if (const BeforeUpgrade& hook = beforeUpgradeHook())
        hook(QFile::decodeName(sqlite3_db_filename(c.get(), "main")), int(from), target);

    try {
        for (const FormatVersion& v : versions) {
            if (v.version <= from || v.version > target)
                continue;
            for (const UpgradeStep& step : v.steps)
                runStep(c, step, schema);
        }
        c.exec(QString("PRAGMA main.user_version = %1").arg(target));
    } catch (const EngineError& e) {
        throw EngineError(
            e.number(), Words::tr("The catalogue file \"%1\" could not be brought from catalogue "
                                  "format %2 to format %3, so it was left as it was: %4")
                            .arg(fileName)
                            .arg(from)
                            .arg(target)
                            .arg(e.text()));
    }
    // what the steps made must be exactly the program's schema, or the file stays as it was
    const std::vector<ForeignObject> found = foreignObjects(c, schema);
    if (!found.empty())
        throw EngineError(ErrForeignSchema, foreignObjectsText(fileName, found));
    transaction.commit();
    return true;
}

} // namespace catalog
