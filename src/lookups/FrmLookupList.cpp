#include "lookups/FrmLookupList.h"

#include "state/SharedState.h"
#include "toolkit/ListBox.h"
#include "toolkit/Prompts.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lookups {

FrmLookupList::FrmLookupList(const LookupMember& member, QWidget* parent)
    : ListEditor(LookupMember::text(member.caption), member.textBoxName, member.maxLength,
                 {member.table, member.idField, member.nameField,
                  LookupMember::text(member.editPrompt)},
                 parent),
      m_member(member)
{
    // the text box takes a new entry, the list holds the entries: "New author", "Authors"
    textBox()->setAccessibleName(LookupMember::text(member.newEntryName));
    lstData()->setAccessibleName(LookupMember::text(member.entriesName));
    resize(380, 320);
}

QString FrmLookupList::selectQuery() const
{
    QString sql = QString("SELECT \"%1\", \"%2\" FROM \"%3\"")
                      .arg(m_member.idField, m_member.nameField, m_member.table);
    if (m_member.ofKind)
        sql += " WHERE \"TypeID\" = ?";
    // The name index gives the list box's own order, so the fill needs no sort.
    return sql + QString(" ORDER BY \"%1\"").arg(m_member.nameField);
}

void FrmLookupList::fill()
{
    auto q = app::CatalogDb->query(selectQuery());
    if (m_member.ofKind)
        q.bind(1, app::typeIdOf(m_member.kind));
    toolkit::EntryList entries;
    while (q.next())
        entries.append(q.utf8(1), int(q.integer(0)));
    lstData()->setItems(std::move(entries), true); // in the name index's order already
}

void FrmLookupList::setOtherFields(catalog::Recordset& rs)
{
    if (m_member.ofKind)
        rs.setField("TypeID", app::typeIdOf(m_member.kind));
}

void FrmLookupList::changeStored() { app::listsDirtyOf(m_member.kind) = true; }

bool FrmLookupList::isInUse(int id) const
{
    // Any item of the kind blocks, wherever it stands; an empty field never equals an id.
    auto q = app::CatalogDb->query(QString("SELECT 1 FROM \"%1\" WHERE \"%2\" = ? LIMIT 1")
                                       .arg(catalog::kindDef(m_member.kind).itemTable,
                                            m_member.itemField()));
    q.bind(1, id);
    return q.next();
}

bool FrmLookupList::deleteRow(int id)
{
    // A failure throws to the caller, which undoes the transaction before it shows the text.
    auto rs = app::CatalogDb->openRecordset(m_member.table);
    rs.setIndex("Primary");
    rs.seek("=", id);
    rs.remove();
    rs.close();
    app::listsDirtyOf(m_member.kind) = true;
    return true;
}

} // namespace lookups
