#pragma once

#include "toolkit/Form.h"

namespace catalog { class Recordset; }
class QLineEdit;
class QPushButton;
class QVBoxLayout;
namespace toolkit { class ListBox; }

namespace lookups {

// The refusal of a Delete whose entry another program removed while the question was open.
QString goneMeanwhileText(const QString& name);

// What the lookup-list editors and the media types editor share: a text box at the top left
// from which Add stores a new entry, the sorted list `lstData` under it, and the button column
// Add, Edit, Delete, OK on the right; Add, Edit (rename through an input box) and Delete with its
// usage check, each storing through the window's table and showing the result in the list. Add is enabled exactly while the text box holds text,
// Edit and Delete exactly while an entry is selected; double-click and Enter in the list edit
// the selected entry; OK and Esc return to the opening window. No button is the default, so
// Enter in the list stays the list's own key.
class ListEditor : public toolkit::Form {
    Q_OBJECT
public:
    toolkit::ListBox* lstData() const { return m_lstData; }
    QLineEdit* textBox() const { return m_text; }

protected:
    // Moves the buttons after the other controls in the order a screen reader reads them.
    void readButtonsLast();
    // The table the window edits: its rows are listed by name with their id as item data.
    struct Table {
        const char* name;
        const char* idField;
        const char* nameField;
        QString editPrompt;
    };
    ListEditor(const QString& caption, const char* textBoxName, int maxLength, Table table,
               QWidget* parent = nullptr);

    // The column that holds the text box and the list, for a window that adds more below.
    QVBoxLayout* leftColumn() const { return m_left; }

    void onLoad() override;
    void onActivate() override;

    virtual void fill() = 0;
    // Before Add and Edit store anything; false stops them.
    virtual bool readyToStore() { return true; }
    // Sets the fields beside the name of a row being added or renamed (its kind).
    virtual void setOtherFields(catalog::Recordset& rs) = 0;
    // After an Add or Edit was stored.
    virtual void changeStored() {}
    // Delete: refused with "Cannot delete " while the entry is in use, else asked, then done.
    virtual bool isInUse(int id) const = 0;
    // Deletes the row, inside the write transaction that checked it is unused; false when that
    // failed (the entry then stays in the list and the transaction is undone).
    virtual bool deleteRow(int id) = 0;
    // The list's click behaviour.
    virtual void listClicked() { setEditButtons(); }

    void setEditButtons();
    void addEntry();
    void editEntry();
    void deleteSelected();

    QPushButton* cmdAdd;
    QPushButton* cmdEdit;
    QPushButton* cmdDelete;
    QPushButton* cmdOK;

private:
    bool rowExists(int id) const;
    // Shows the stored row in the list at its sorted place and selects it.
    void listStored(catalog::Recordset& rs);

    Table m_table;
    QLineEdit* m_text;
    toolkit::ListBox* m_lstData;
    QVBoxLayout* m_left;
};

} // namespace lookups
