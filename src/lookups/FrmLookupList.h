#pragma once

#include "lookups/EditorButtons.h"
#include "lookups/LookupMembers.h"
#include "toolkit/Form.h"

class QLineEdit;
namespace toolkit { class ListBox; }

namespace lookups {

// One lookup-list editor (authors, categories, artists, ...): a sorted list of the member's
// entries, a text box from which a new entry is added, an input box that renames the selected
// entry, and a Delete that is refused while an item of the member's kind refers to the entry.
// Every stored change sets the kind's dirty flag so that its item editor reloads its lists.
// All eleven windows are this class, each driven by its row of the member table.
class FrmLookupList : public toolkit::Form {
    Q_OBJECT
public:
    explicit FrmLookupList(const LookupMember& member, QWidget* parent = nullptr);

    const LookupMember& member() const { return m_member; }
    toolkit::ListBox* lstData() const { return m_lstData; }
    QLineEdit* textBox() const { return m_txt; }

protected:
    void onLoad() override;
    void onActivate() override;

private:
    void fillList();
    void setEditButtons();
    void editSelected();
    void addEntry();
    void editEntry();
    void deleteEntry();
    bool isUsedByItem(int id) const;
    QString selectQuery() const;

    const LookupMember& m_member;
    QLineEdit* m_txt;
    toolkit::ListBox* m_lstData;
    EditorButtons m_buttons;
};

} // namespace lookups
