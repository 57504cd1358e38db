#pragma once

#include "toolkit/Form.h"

class QMenu;
class QMenuBar;
class QPushButton;
namespace catalog { struct KindDef; }
namespace toolkit { class ListBox; }
namespace reports::engine { class ReportControl; }

namespace items {

// The media list window: the items of the open media type by title, and the commands on them
// (Add, Edit and Delete through the kind's item editor, Tracks for music albums), the kind's
// Tables menu of lookup-list editors and its Reports menu. The list is read once per opening
// of a media type; the item editors keep it current through lstMedia() when they save.
class FrmMediaList : public toolkit::Form {
    Q_OBJECT
public:
    explicit FrmMediaList(QWidget* parent = nullptr);

    toolkit::ListBox* lstMedia() const { return m_lstMedia; }
    reports::engine::ReportControl* rptMedia() const { return m_rptMedia; }
    // Selects the item with this id and opens it in its editor, as choosing it in the list
    // does; false when the list does not hold it.
    bool chooseItem(int itemId);
    // Returns to the main window, as the Done button does.
    void closeList() { done(); }

protected:
    void onLoad() override;
    void onActivate() override;

private:
    void buildMenus(QMenuBar* bar);
    void showMenusOf(const catalog::KindDef* kind);
    void fillList();
    void setItemButtons();
    void editSelected();
    void addItem();
    void editItem();
    void deleteItem();
    void showTracks();
    void done();
    void openChild(const char* name);

    toolkit::ListBox* m_lstMedia;
    QPushButton* m_cmdAdd;
    QPushButton* m_cmdEdit;
    QPushButton* m_cmdDelete;
    QPushButton* m_cmdDone;
    QPushButton* m_cmdTracks;
    reports::engine::ReportControl* m_rptMedia;
    const catalog::KindDef* m_kind = nullptr; // the kind of the open media type
    bool m_listFilled = false; // ListFilled
};

} // namespace items
