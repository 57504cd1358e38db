#pragma once

#include "catalog/Kinds.h"
#include "reports/SelectionDialog.h"

#include <span>

class QLineEdit;
class QPushButton;
namespace toolkit { class ComboBox; }

namespace reports {

// One lookup combo box of a selection dialog: where its rows come from. Its chosen entry
// gives the condition on the item field that refers to `table`.
struct SelectionCombo {
    const char* objectName;
    const char* label;
    const char* table;
    const char* index; // walked in this index's order
    const char* nameField;
    const char* idField;
    bool ofKind; // only the rows of the dialog's kind (index starts with TypeID)
};

// The differences between the book, music and movie selection dialogs; the kind gives the
// window's name and the table the formula's fields belong to.
struct SelectionDialogDef {
    catalog::ItemKind kind;
    const char* caption;
    const char* yearLabel;
    const char* yearField; // field of the item table
    SelectionCombo second;
    SelectionCombo third;
    bool sorted;
    bool mediaCondition; // the formula starts with the open media type's condition

    const char* windowName() const;
    // "{Table.field}" of the kind's item table, as the formula names it.
    QString formulaField(const char* field) const;
};

std::span<const SelectionDialogDef> selectionDialogDefs();
const SelectionDialogDef* findSelectionDialogDef(const QString& windowName);

// The selection dialog of the book, music and movie reports: a range of years, a category and
// two further lookup values, turned by OK into the report's selection formula. One class for
// the three dialogs; its row of the table of differences decides the rest.
class FrmReportSelection : public SelectionDialog {
    Q_OBJECT
public:
    explicit FrmReportSelection(const SelectionDialogDef& def, QWidget* parent = nullptr);

    // The formula for the current choices, as OK sets it.
    QString buildFormula() const;

private:
    void fill();
    void onOk();

    const SelectionDialogDef& m_def;
    QLineEdit* m_txtFrom;
    QLineEdit* m_txtTo;
    toolkit::ComboBox* m_cmbCategory;
    toolkit::ComboBox* m_cmbSecond;
    toolkit::ComboBox* m_cmbThird;
    QPushButton* m_cmdOK;
};

} // namespace reports
