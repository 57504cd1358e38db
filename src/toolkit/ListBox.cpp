#include "toolkit/ListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace toolkit {

ListBox::ListBox(bool sorted, QWidget* parent)
    : QListView(parent), m_model(new EntryModel(sorted, this))
{
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    useButtonFaceBackground(this);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ListBox::onSelectionChanged);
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
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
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
    QListView::keyPressEvent(event);
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    const int before = listIndex();
    QListView::mousePressEvent(event);
    // a click on the entry that is already selected runs the click behaviour too
    const QModelIndex at = indexAt(event->position().toPoint());
    if (at.isValid() && at.row() == before && listIndex() == before)
        emit clicked();
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListView::mouseDoubleClickEvent(event);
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
