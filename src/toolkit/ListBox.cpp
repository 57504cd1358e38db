#include "toolkit/ListBox.h"

#include <QKeyEvent>
#include <QPainter>
#include <QMouseEvent>

namespace toolkit {

ListBox::ListBox(bool sorted, QWidget* parent)
    : UniformListView(parent), m_model(new EntryModel(sorted, this))
{
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    useButtonFaceBackground(this);
    // a selection the keyboard is elsewhere for is drawn grey, the selected text in black
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Mid));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               p.color(QPalette::Active, QPalette::Text));
    setPalette(p);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ListBox::onSelectionChanged);
}

bool ListBox::showsActiveSelection() const { return hasFocus() && isActiveWindow(); }

void ListBox::initViewItemOption(QStyleOptionViewItem* option) const
{
    UniformListView::initViewItemOption(option);
    if (!showsActiveSelection())
        option->state &= ~QStyle::State_Active;
}

void ListBox::paintEvent(QPaintEvent* event)
{
    UniformListView::paintEvent(event);
    if (!hasFocus())
        return;
    // a frame in the highlight colour round the whole list, as the style draws round a
    // focused text or combo box, so that it shows without a selection too
    QPainter painter(viewport());
    QColor outline = palette().color(QPalette::Highlight);
    painter.setPen(QPen(outline, 1));
    painter.drawRect(viewport()->rect().adjusted(0, 0, -1, -1));
}

void ListBox::scrollContentsBy(int dx, int dy)
{
    UniformListView::scrollContentsBy(dx, dy);
    if (hasFocus()) // the scrolled pixels carry the frame along
        viewport()->update();
}

// Only the list that has the keyboard has a current entry: a screen reader takes the current
// entry of every list for focused, and would announce entries of lists the arrow keys do not
// move. The keys start again from the selected entry.
void ListBox::focusInEvent(QFocusEvent* event)
{
    m_entryFocusHeld = true;
    const int selected = listIndex();
    if (selected >= 0 && !currentIndex().isValid())
        selectionModel()->setCurrentIndex(m_model->index(selected), QItemSelectionModel::NoUpdate);
    UniformListView::focusInEvent(event);
    // Qt makes the first entry current without selecting it; with nothing current, Home, End
    // and the first Down select the entry they land on
    if (listIndex() < 0 && currentIndex().isValid())
        selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    m_entryFocusHeld = false;
    // Qt announces the list once this returns; its entry comes after it
    if (currentIndex().isValid())
        QMetaObject::invokeMethod(this, &ListBox::announceCurrentEntry, Qt::QueuedConnection);
    viewport()->update();
}

void ListBox::focusOutEvent(QFocusEvent* event)
{
    UniformListView::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    viewport()->update();
}

void ListBox::onSelectionChanged()
{
    if (m_quiet)
        return;
    if (listIndex() >= 0)
        emit clicked();
    else
        emit selectionCleared();
}

int ListBox::addItem(const QString& text, int data) { return m_model->add(text, data); }

void ListBox::setItems(std::vector<ListEntry> entries)
{
    m_quiet = true;
    m_model->setEntries(std::move(entries));
    m_quiet = false;
}

void ListBox::setItems(EntryList entries, bool inCatalogueOrder)
{
    m_quiet = true;
    m_model->setEntries(std::move(entries), inCatalogueOrder);
    m_quiet = false;
}

void ListBox::removeItem(int index)
{
    m_quiet = true;
    m_model->remove(index);
    selectionModel()->clear();
    setCurrentIndex({});
    m_quiet = false;
}

void ListBox::clear()
{
    m_quiet = true;
    m_model->clear();
    m_quiet = false;
}

int ListBox::listCount() const { return m_model->count(); }
QString ListBox::itemText(int index) const { return m_model->text(index); }
int ListBox::itemData(int index) const { return m_model->entryData(index); }

int ListBox::listIndex() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void ListBox::setListIndex(int index)
{
    if (index < 0 || index >= listCount()) {
        m_quiet = true;
        selectionModel()->clear();
        setCurrentIndex({});
        m_quiet = false;
        return;
    }
    const QModelIndex i = m_model->index(index);
    if (listIndex() == index) {
        emit clicked(); // selecting from code always runs the click behaviour
        return;
    }
    if (hasFocus())
        selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    else
        selectionModel()->select(i, QItemSelectionModel::ClearAndSelect);
    scrollTo(i);
}

QString ListBox::text() const
{
    const int i = listIndex();
    return i < 0 ? QString() : itemText(i);
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit enterPressed();
        event->accept();
        return;
    }
    UniformListView::keyPressEvent(event);
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    const int before = listIndex();
    UniformListView::mousePressEvent(event);
    // a click on the entry that is already selected runs the click behaviour too
    const QModelIndex at = indexAt(event->position().toPoint());
    if (at.isValid() && at.row() == before && listIndex() == before)
        emit clicked();
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    UniformListView::mouseDoubleClickEvent(event);
    if (indexAt(event->position().toPoint()).isValid())
        emit doubleClicked();
}

void useButtonFaceBackground(QWidget* widget)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    widget->setPalette(p);
}

} // namespace toolkit
