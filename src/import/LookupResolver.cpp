/*
 * Turns lookup names into row ids, adding missing names to the table. Both isNew and id go through
 * list, which reads a list on first use and then answers from memory. Call release before the
 * transaction ends, since id keeps a recordset open for each list it adds to.
 */
#include "import/LookupResolver.h"

#include "catalog/Collation.h"

namespace import {

using catalog::RecordsetType;

LookupResolver::List& LookupResolver::list(const Target& target, int kindTypeId)
{
    const int typeId = target.lookupPerKind ? kindTypeId : 0;
    const QString key = QString("%1/%2").arg(target.lookup->name).arg(typeId);
    // References into a std::map survive later insertions, so callers may keep the returned List.
    auto [it, added] = m_lists.try_emplace(key);
    List& l = it->second;
    if (!added)
        return l;
    l.table = target.lookup;
    l.idField = target.lookup->autoIncrementField();
    l.nameField = target.lookupName;
    l.typeId = typeId;
    const QStringList fields{l.idField->name, l.nameField->name};
    auto keep = [&](const QVariant* v) {
        // Names with equal sort keys share one entry, and the row read last supplies its id.
        l.ids.insert(catalog::nameSortKey(v[1].toString()), v[0].toInt());
    };
    if (typeId) {
        m_db->openRecordset(QString("SELECT * FROM [%1] WHERE [TypeID] = %2")
                                .arg(l.table->name)
                                .arg(typeId),
                            RecordsetType::Dynaset)
            .forEachRow(fields, keep);
    } else {
        m_db->openRecordset(l.table->name).forEachRow(fields, keep);
    }
    return l;
}

bool LookupResolver::isNew(const Target& target, int typeId, const QString& name)
{
    return !list(target, typeId).ids.contains(catalog::nameSortKey(name));
}

int LookupResolver::id(const Target& target, int typeId, const QString& name)
{
    List& l = list(target, typeId);
    const QString key = catalog::nameSortKey(name);
    if (const auto it = l.ids.constFind(key); it != l.ids.constEnd())
        return *it;
    if (!l.adder)
        l.adder = m_db->openRecordset(l.table->name);
    l.adder->addNew();
    if (l.typeId)
        l.adder->setField("TypeID", l.typeId);
    l.adder->setField(l.nameField->name, name);
    l.adder->update();
    // The new row's id is known only after update.
    const int id = int(l.adder->lastModified());
    // Remembering it keeps a repeated name from being added twice.
    l.ids.insert(key, id);
    ++m_created[target.label()];
    return id;
}

void LookupResolver::release()
{
    // The ids stay, and a later id call reopens the recordset when needed.
    for (auto& [key, l] : m_lists)
        l.adder.reset();
}

} // namespace import
