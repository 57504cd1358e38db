#pragma once

#include "toolkit/BoundControls.h"
#include "toolkit/ComboBox.h"
#include "toolkit/DataControl.h"

#include <QPointer>

namespace toolkit {

// The data-bound combo box: lists the rows of its row source (a lookup data control) by its
// list field, in the row source's order, and carries each row's bound column as item data.
// Bound to a field of another data control, it shows the entry whose bound column equals the
// field's value (nothing for an empty field or a value not in the list), and the user's pick
// writes the bound column into the field on Update.
class DataCombo : public ComboBox, public BoundControl {
    Q_OBJECT
public:
    explicit DataCombo(QWidget* parent = nullptr);

    void setRowSource(DataControl* rowSource, const QString& listField,
                      const QString& boundColumn);
    DataControl* rowSource() const { return m_rowSource; }
    QString listField() const { return m_listField; }
    QString boundColumn() const { return m_boundColumn; }
    // The bound column's value of the entry shown; null when none is shown.
    QVariant boundText() const { return m_value; }

    QVariant valueForField(const catalog::TableDef& table,
                           const catalog::FieldDef& field) const override;

protected:
    void display(const QVariant& value) override;

private:
    void fillFromRowSource();
    void selectValue();

    QPointer<DataControl> m_rowSource;
    QString m_listField;
    QString m_boundColumn;
    QVariant m_value;
    bool m_quiet = false;
};

} // namespace toolkit
