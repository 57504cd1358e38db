#pragma once

#include "catalog/Database.h"
#include "import/ItemColumns.h"

#include <QHash>
#include <map>
#include <memory>
#include <optional>

namespace import {

// The lookup lists an import fills: each list (a table, and for tables shared by the kinds the
// kind's part of it) is read once, names are matched by the catalogue's name comparison, and a
// name the list lacks is added once. Counts what it added by the windows' word for the list.
class LookupResolver {
public:
    explicit LookupResolver(std::shared_ptr<catalog::Database> db) : m_db(std::move(db)) {}

    // The id of the name in the list that target refers to, for items of that kind's TypeID.
    int id(const Target& target, int typeId, const QString& name);
    // True when the name would be new in that list.
    bool isNew(const Target& target, int typeId, const QString& name);
    // New names by list, in the windows' words ("Artist", "Record Label").
    const std::map<QString, qint64>& created() const { return m_created; }
    // Closes the recordsets it holds open, before the transaction ends.
    void release();

private:
    struct List {
        const catalog::TableDef* table = nullptr;
        const catalog::FieldDef* idField = nullptr;
        const catalog::FieldDef* nameField = nullptr;
        int typeId = 0; // 0: the table has one list for every kind
        QHash<QString, int> ids;
        std::optional<catalog::Recordset> adder;
    };
    List& list(const Target& target, int typeId);

    std::shared_ptr<catalog::Database> m_db;
    std::map<QString, List> m_lists;
    std::map<QString, qint64> m_created;
};

} // namespace import
