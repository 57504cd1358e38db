#pragma once

#include "toolkit/Form.h"

class QLineEdit;
class QPushButton;
class QVBoxLayout;
namespace toolkit { class ListBox; }

namespace lookups {

// What the lookup-list editors and the media types editor share: a text box at the top left
// from which Add stores a new entry, the sorted list `lstData` under it, and the button column
// Add, Edit, Delete, OK on the right. Add is enabled exactly while the text box holds text,
// Edit and Delete exactly while an entry is selected; double-click and Enter in the list edit
// the selected entry; OK and Esc return to the opening window. No button is the default, so
// Enter in the list stays the list's own key.
class ListEditor : public toolkit::Form {
    Q_OBJECT
public:
    toolkit::ListBox* lstData() const { return m_lstData; }
    QLineEdit* textBox() const { return m_text; }

protected:
    ListEditor(const QString& caption, const char* textBoxName, int maxLength,
               QWidget* parent = nullptr);

    // The column that holds the text box and the list, for a window that adds more below.
    QVBoxLayout* leftColumn() const { return m_left; }

    void onLoad() override;
    void onActivate() override;

    virtual void fill() = 0;
    virtual void addEntry() = 0;
    virtual void editEntry() = 0;
    // Delete: refused with "Cannot delete " while the entry is in use, else asked, then done.
    virtual bool isInUse(int id) const = 0;
    // Deletes the row; false when that failed (the entry then stays in the list).
    virtual bool deleteRow(int id) = 0;
    // The list's click behaviour.
    virtual void listClicked() { setEditButtons(); }

    void setEditButtons();
    void deleteSelected();

    QPushButton* cmdAdd;
    QPushButton* cmdEdit;
    QPushButton* cmdDelete;
    QPushButton* cmdOK;

private:
    QLineEdit* m_text;
    toolkit::ListBox* m_lstData;
    QVBoxLayout* m_left;
};

} // namespace lookups
