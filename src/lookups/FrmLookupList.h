#pragma once

#include "lookups/ListEditor.h"
#include "lookups/LookupMembers.h"

class QLineEdit;
namespace toolkit { class ListBox; }

namespace lookups {

// One lookup-list editor (authors, categories, artists, ...): a sorted list of the member's
// entries, a text box from which a new entry is added, an input box that renames the selected
// entry, and a Delete that is refused while an item of the member's kind refers to the entry.
// Every stored change sets the kind's dirty flag so that its item editor reloads its lists.
// All eleven windows are this class, each driven by its row of the member table.
class FrmLookupList : public ListEditor {
    Q_OBJECT
public:
    explicit FrmLookupList(const LookupMember& member, QWidget* parent = nullptr);

    const LookupMember& member() const { return m_member; }

protected:
    void fill() override;
    void setOtherFields(catalog::Recordset& rs) override;
    void changeStored() override;
    bool isInUse(int id) const override;
    bool deleteRow(int id) override;

private:
    QString selectQuery() const;

    const LookupMember& m_member;
};

} // namespace lookups
