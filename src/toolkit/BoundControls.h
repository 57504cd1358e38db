#pragma once

#include "catalog/Schema.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVariant>

namespace toolkit {

class DataControl;

// What every data-bound control does: it shows one field (DataField) of its data control's
// current row, notes when its content changes (DataChanged), and on Update gives the value to
// store. Only changed controls are written, so a value that was only shown is never rewritten
// from its text.
class BoundControl {
public:
    virtual ~BoundControl();

    void setDataSource(DataControl* source, const QString& field);
    DataControl* dataSource() const { return m_source; }
    QString dataField() const { return m_field; }

    bool dataChanged() const { return m_changed; }
    void setDataChanged(bool changed) { m_changed = changed; }

    // Shows the value of the current row; afterwards the control counts as unchanged.
    void showFieldValue(const QVariant& value);
    // The value to store in the field; throws EngineError when the content does not fit it.
    virtual QVariant valueForField(const catalog::TableDef& table,
                                   const catalog::FieldDef& field) const = 0;

protected:
    virtual void display(const QVariant& value) = 0;
    // How many characters of a value the control shows: its field's length, or a bound.
    int shownLength() const;
    // For the controls' change signals: a change made while showing a row is no edit.
    void noteChange()
    {
        if (!m_showing)
            m_changed = true;
    }

private:
    friend class DataControl;
    void detach() { m_source = nullptr; }

    DataControl* m_source = nullptr;
    QString m_field;
    bool m_changed = false;
    bool m_showing = false;
};

// A bound one-line text box. The text stands for the value it was given (a row's value or
// setFieldValue()) for as long as it is not edited, so a date or amount round-trips exactly;
// edited text is converted by the field's type on Update.
class BoundTextBox : public QLineEdit, public BoundControl {
    Q_OBJECT
public:
    explicit BoundTextBox(QWidget* parent = nullptr);

    // Puts a value into the box as code does; the box counts as changed.
    void setFieldValue(const QVariant& value);
    // True while the text is the one of the value last given, untouched since.
    bool showsGivenValue() const { return !m_value.isNull() && text() == m_valueText; }
    QVariant valueForField(const catalog::TableDef& table,
                           const catalog::FieldDef& field) const override;

signals:
    // The focus went to another control of the window (not to another window or a popup).
    void lostFocus();

protected:
    void display(const QVariant& value) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QVariant m_value;
    QString m_valueText;
    int m_typingLimit = -1; // the box's maxLength before a value was first shown
};

// A bound text box of several lines with a vertical scroll bar and a length limit.
class BoundMemo : public QPlainTextEdit, public BoundControl {
    Q_OBJECT
public:
    explicit BoundMemo(QWidget* parent = nullptr);

    void setMaxLength(int length);
    int maxLength() const { return m_maxLength; }
    QString text() const { return toPlainText(); }
    // Room for a few lines; a larger window gives it more.
    QSize sizeHint() const override;
    QVariant valueForField(const catalog::TableDef& table,
                           const catalog::FieldDef& field) const override;

protected:
    void display(const QVariant& value) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void enforceMaxLength();
    int m_maxLength = 0;
    bool m_trimming = false;
};

// A bound check box for a Boolean field; an empty field shows unticked.
class BoundCheckBox : public QCheckBox, public BoundControl {
    Q_OBJECT
public:
    explicit BoundCheckBox(const QString& caption, QWidget* parent = nullptr);

    QVariant valueForField(const catalog::TableDef& table,
                           const catalog::FieldDef& field) const override;

protected:
    void display(const QVariant& value) override;
};

// A bound label: shows the field, never changes it.
class BoundLabel : public QLabel, public BoundControl {
    Q_OBJECT
public:
    explicit BoundLabel(QWidget* parent = nullptr);

    QVariant valueForField(const catalog::TableDef& table,
                           const catalog::FieldDef& field) const override;

protected:
    void display(const QVariant& value) override;
};

} // namespace toolkit
