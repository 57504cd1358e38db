/*
 * Carries field values between a data control's row and the widgets that show them, and records
 * which widgets were edited. showFieldValue() calls the widget's display() with m_showing set, so
 * the change signals this raises reach noteChange() without marking an edit. Later user changes do
 * mark one, and valueForField() then turns the content back into a value for the field. The text
 * box also remembers the value it was given and hands that back while its text still matches.
 */
#include "toolkit/BoundControls.h"

#include "toolkit/DataControl.h"
#include "values/FieldText.h"
#include "toolkit/ListBox.h"

#include <QFocusEvent>
#include <algorithm>

namespace toolkit {

// ---------------------------------------------------------------- BoundControl

BoundControl::~BoundControl()
{
    // The derived part of the object is already destroyed here, so unbind() must not call
    // display() or valueForField() on it.
    if (m_source)
        m_source->unbind(this);
}

void BoundControl::setDataSource(DataControl* source, const QString& field)
{
    // The old source has to let go before m_source is overwritten, or it would keep a pointer to
    // this control. A null source leaves the control unbound.
    if (m_source)
        m_source->unbind(this);
    m_source = source;
    m_field = field;
    if (m_source)
        m_source->bind(this);
}

void BoundControl::showFieldValue(const QVariant& value)
{
    m_showing = true;
    display(value);
    m_showing = false;
    // Also drops an edit made to the previous row's value.
    m_changed = false;
}

// ---------------------------------------------------------------- BoundTextBox

BoundTextBox::BoundTextBox(QWidget* parent) : QLineEdit(parent)
{
    useButtonFaceBackground(this);
    connect(this, &QLineEdit::textChanged, this, [this] { noteChange(); });
}

void BoundTextBox::display(const QVariant& value)
{
    m_value = value;
    m_valueText = fieldDisplayText(value);
    // A stored value longer than what the box lets a user type (another tool wrote "412 pages"
    // in a number field) is shown whole rather than cut; the limit returns with the next value.
    if (m_typingLimit < 0)
        m_typingLimit = maxLength();
    // With a typing limit of 5, "412 pages" (9 characters) raises maxLength to 9, and a following
    // "300" sets it back to 5. The raise comes before setText(), which would cut the text to the
    // old limit.
    const bool over = m_valueText.size() > m_typingLimit;
    setMaxLength(over ? int(m_valueText.size()) : m_typingLimit);
    setText(m_valueText);
    if (over) // its beginning in view: "412 pages", not "2 pages"
        setCursorPosition(0);
}

void BoundTextBox::setFieldValue(const QVariant& value)
{
    m_value = value;
    m_valueText = fieldDisplayText(value);
    if (text() != m_valueText)
        setText(m_valueText);
    // Set explicitly because textChanged does not fire when the new value has the same text as the
    // old one.
    setDataChanged(true);
}

void BoundTextBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Switching to another window or opening the context menu takes the focus only for a while, so
    // neither counts as leaving the box.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit lostFocus();
}

QVariant BoundTextBox::valueForField(const catalog::TableDef& table,
                                     const catalog::FieldDef& field) const
{
    // Compares texts, so an edit typed back to the original still returns the given value. A null
    // value fails this test, and the text is converted instead.
    if (showsGivenValue())
        return m_value;
    return fieldValueFromText(table, field, text());
}

// ---------------------------------------------------------------- BoundMemo

BoundMemo::BoundMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    useButtonFaceBackground(this);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves to the next control instead of entering a tab character.
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // Trimming changes the text and so enters this slot again; m_trimming stops the nested
        // call from trimming. While a row is being shown, m_showing keeps such a cut from counting
        // as an edit.
        enforceMaxLength();
        noteChange();
    });
}

void BoundMemo::setMaxLength(int length)
{
    m_maxLength = length;
    enforceMaxLength();
}

void BoundMemo::enforceMaxLength()
{
    // A limit of zero or less means no limit.
    if (m_trimming || m_maxLength <= 0)
        return;
    const QString all = toPlainText();
    if (all.size() <= m_maxLength)
        return;
    // drop what went past the limit at the cursor, as a one-line box refuses extra keys
    m_trimming = true;
    QTextCursor c = textCursor();
    const int over = int(all.size()) - m_maxLength;
    const int end = c.position();
    // With a limit of 10, 13 characters and the cursor at 7 after a paste of 3, over is 3 and
    // characters 4 to 6 go. With the cursor at 2 only two characters lie before it, too few, so
    // the else branch keeps the first 10.
    int start = std::max(0, end - over);
    // never keep half of a character outside the Basic Multilingual Plane (an emoji)
    if (start > 0 && all.at(start - 1).isHighSurrogate())
        --start;
    if (end - start >= over) {
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    } else {
        QString kept = all.left(m_maxLength);
        if (!kept.isEmpty() && kept.back().isHighSurrogate())
            kept.chop(1);
        setPlainText(kept);
        // setPlainText() puts the cursor at the start, so a fresh one is taken and moved to the
        // end.
        c = textCursor();
        c.movePosition(QTextCursor::End);
    }
    setTextCursor(c);
    m_trimming = false;
}

QSize BoundMemo::sizeHint() const
{
    const int lines = 4;
    return {QPlainTextEdit::sizeHint().width(),
            fontMetrics().lineSpacing() * lines + 2 * frameWidth()
                + int(2 * document()->documentMargin())};
}

void BoundMemo::display(const QVariant& value) { setPlainText(fieldDisplayText(value)); }

QVariant BoundMemo::valueForField(const catalog::TableDef& table,
                                  const catalog::FieldDef& field) const
{
    toolkit::TextForm memo;
    memo.lineBreaks = true;
    // The memo keeps no given value as the text box does, so its text is converted each time.
    return fieldValueFromText(table, field, toPlainText(), memo);
}

// ---------------------------------------------------------------- BoundCheckBox

BoundCheckBox::BoundCheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent)
{
    connect(this, &QCheckBox::toggled, this, [this] { noteChange(); });
}

void BoundCheckBox::display(const QVariant& value)
{
    setChecked(!value.isNull() && value.toBool());
}

QVariant BoundCheckBox::valueForField(const catalog::TableDef&, const catalog::FieldDef&) const
{
    // Does not return null: a box over an empty field that is ticked and unticked again counts as
    // changed and gives false.
    return isChecked();
}

// ---------------------------------------------------------------- BoundLabel

BoundLabel::BoundLabel(QWidget* parent) : QLabel(parent) {}

void BoundLabel::display(const QVariant& value) { setText(fieldDisplayText(value)); }

QVariant BoundLabel::valueForField(const catalog::TableDef&, const catalog::FieldDef&) const
{
    return {}; // never changed, so never written
}

} // namespace toolkit
