#include "toolkit/ComboBox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>
#include <algorithm>

namespace toolkit {

ComboBox::ComboBox(bool sorted, QWidget* parent)
    : QComboBox(parent), m_model(new EntryModel(sorted, this))
{
    setEditable(false);
    setModel(m_model);
    setCurrentIndex(-1);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(12);
    useButtonFaceBackground(this);
    view()->installEventFilter(this);
    view()->viewport()->installEventFilter(this);
    view()->setTextElideMode(Qt::ElideRight);
}

void ComboBox::showPopup()
{
    // the open list is the box's list to a screen reader: its name, then its current entry
    // once the list has the keyboard (Qt announces the entry before the list)
    view()->setAccessibleName(accessibleName());
    QComboBox::showPopup();
    QMetaObject::invokeMethod(this, [this] {
        const QModelIndex current = view()->currentIndex();
        if (QAccessible::isActive() && view()->isVisible() && current.isValid()) {
            QAccessibleEvent event(view(), QAccessible::Focus);
            event.setChild(current.row());
            QAccessible::updateAccessibility(&event);
        }
    }, Qt::QueuedConnection);
}

QSize ComboBox::minimumSizeHint() const
{
    // below the width its longest entry asks for the box may shrink to a short one, eliding
    QSize hint = QComboBox::minimumSizeHint();
    const int chars = minimumContentsLength();
    if (chars > ShortestContents) {
        const int extra = fontMetrics().horizontalAdvance(QLatin1Char('x'))
                          * (chars - ShortestContents);
        hint.setWidth(std::max(hint.width() - extra, 0));
    }
    return hint;
}

void ComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // the focus frame shows however the box got the keyboard, by Tab or by the mouse
    if (hasFocus())
        option.state |= QStyle::State_KeyboardFocusChange;
    // an entry wider than the box ends in "…" rather than mid-letter under the arrow; the
    // tooltip and the screen reader have it whole
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                QStyle::SC_ComboBoxEditField, this);
    const QString whole = option.currentText;
    option.currentText = fontMetrics().elidedText(whole, Qt::ElideRight, field.width() - 2);
    const QString tip = option.currentText == whole ? QString() : whole;
    if (toolTip() != tip)
        setToolTip(tip);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // an entry the open list shows cut is shown whole in a tooltip
    if (watched == view()->viewport() && event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex at = view()->indexAt(help->pos());
        const QString text = at.data().toString();
        const QRect cell = view()->visualRect(at);
        if (at.isValid() && view()->fontMetrics().horizontalAdvance(text) > cell.width() - 8)
            QToolTip::showText(help->globalPos(), text, view()->viewport(), cell);
        else
            QToolTip::hideText();
        return true;
    }
    // Esc and Enter on the open list belong to the list: it closes (Enter choosing the entry)
    // before any shortcut of the window, such as its Cancel, sees the key
    if (watched == view() && event->type() == QEvent::ShortcutOverride && view()->isVisible()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)
            event->accept();
    }
    // the open list makes its first row current without showing it chosen; the first Down
    // from nothing chosen goes to that row instead of past it
    if (watched == view() && event->type() == QEvent::KeyPress && view()->isVisible()
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down
        && static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier
        && !view()->selectionModel()->hasSelection() && m_model->count() > 0) {
        view()->setCurrentIndex(m_model->index(0, modelColumn()));
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

int ComboBox::addEntry(const QString& text, int data)
{
    const int keep = currentIndex();
    const int row = m_model->add(text, data);
    // inserting before the selected entry must not change which entry is selected
    if (keep >= 0)
        setCurrentIndex(row <= keep ? keep + 1 : keep);
    else
        setCurrentIndex(-1);
    return row;
}

void ComboBox::setEntries(std::vector<ListEntry> entries)
{
    m_model->setEntries(std::move(entries));
    setCurrentIndex(-1);
}

void ComboBox::setEntries(EntryList entries)
{
    m_model->setEntries(std::move(entries));
    setCurrentIndex(-1);
}

void ComboBox::clearEntries()
{
    m_model->clear();
    setCurrentIndex(-1);
}

} // namespace toolkit
