#pragma once

#include "items/ItemEditorMembers.h"
#include "toolkit/Form.h"

#include <vector>

class QGridLayout;
class QPushButton;
namespace toolkit {
class BoundTextBox;
class DataControl;
} // namespace toolkit

namespace items {

// An item editor (frmBook, frmMusic or frmMovie): a bound window whose controls show and change
// one row of its item data control. Each opening finds the item of CurrentItemId or starts a
// new one, reloads the lookup lists when the kind's lists changed, and checks the purchase
// date and price on leaving them; Save stores the row and brings the media list up to date,
// Cancel drops the changes. Which table, fields and lists it has comes from its member row.
class ItemEditor : public toolkit::Form {
    Q_OBJECT
public:
    explicit ItemEditor(const EditorMember& member, QWidget* parent = nullptr);

    const EditorMember& member() const { return m_member; }
    toolkit::DataControl* itemData() const { return m_itemData; }
    toolkit::DataControl* lookupData(const QString& name) const;

protected:
    void onLoad() override;
    void onActivate() override;

private:
    void buildControls(QGridLayout* grid);
    QWidget* makeField(const EditorField& f);
    int longestEntry(const EditorField& f) const;
    void reloadLookups();
    void checkPurchaseDate();
    void checkPurchasePrice();
    void refuseEntry(toolkit::BoundTextBox* box);
    void save();
    void cancel();

    const EditorMember& m_member;
    toolkit::DataControl* m_itemData;
    std::vector<toolkit::DataControl*> m_lookups;
    QWidget* m_name = nullptr;
    toolkit::BoundTextBox* m_purchaseDate = nullptr;
    toolkit::BoundTextBox* m_purchasePrice = nullptr;
    QPushButton* m_cmdSave;
    QPushButton* m_cmdCancel;
};

} // namespace items
