#include "toolkit/ListBox.h"

#include "catalog/Collation.h"

#include <QKeyEvent>
#include <QPainter>
#include <QMouseEvent>
#include <algorithm>
#include <numeric>

namespace toolkit {

namespace {
bool lessByName(const ListEntry& a, const ListEntry& b)
{
    return catalog::compareNames(a.text, b.text) < 0;
}

// Puts entries in the catalogue's name order, equal names in their given order. Each name's
// sort key is worked out once: comparing accented names directly normalises both at every
// comparison, which made a list of 10,000 names slow to fill.
void sortByName(std::vector<ListEntry>& entries)
{
    // a fill from an index walk comes in order: check that without building any key
    if (std::is_sorted(entries.begin(), entries.end(), lessByName))
        return;
    std::vector<QString> keys;
    keys.reserve(entries.size());
    for (const ListEntry& e : entries)
        keys.push_back(catalog::nameSortKey(e.text));
    std::vector<size_t> order(entries.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&keys](size_t a, size_t b) { return keys[a].compare(keys[b]) < 0; });
    std::vector<ListEntry> sorted;
    sorted.reserve(entries.size());
    for (size_t i : order)
        sorted.push_back(std::move(entries[i]));
    entries = std::move(sorted);
}
} // namespace

EntryModel::EntryModel(bool sorted, QObject* parent) : QAbstractListModel(parent), m_sorted(sorted) {}

int EntryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant EntryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const ListEntry& e = m_entries[size_t(index.row())];
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::AccessibleTextRole)
        return e.text;
    if (role == Qt::UserRole)
        return e.data;
    return {};
}

void EntryModel::setSorted(bool sorted)
{
    m_sorted = sorted;
    if (sorted) {
        beginResetModel();
        sortByName(m_entries);
        endResetModel();
    }
}

int EntryModel::add(const QString& text, int data)
{
    ListEntry e{text, data};
    int row = count();
    if (m_sorted) // after equal names, as a list box appends among equals
        row = int(std::upper_bound(m_entries.begin(), m_entries.end(), e, lessByName)
                  - m_entries.begin());
    beginInsertRows({}, row, row);
    m_entries.insert(m_entries.begin() + row, std::move(e));
    endInsertRows();
    return row;
}

void EntryModel::setEntries(std::vector<ListEntry> entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    if (m_sorted)
        sortByName(m_entries);
    endResetModel();
}

void EntryModel::remove(int row)
{
    if (row < 0 || row >= count())
        return;
    beginRemoveRows({}, row, row);
    m_entries.erase(m_entries.begin() + row);
    endRemoveRows();
}

void EntryModel::clear()
{
    beginResetModel();
    m_entries.clear();
    endResetModel();
}

ListBox::ListBox(bool sorted, QWidget* parent)
    : QListView(parent), m_model(new EntryModel(sorted, this))
{
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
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
    QListView::initViewItemOption(option);
    if (!showsActiveSelection())
        option->state &= ~QStyle::State_Active;
}

void ListBox::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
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
    QListView::scrollContentsBy(dx, dy);
    if (hasFocus()) // the scrolled pixels carry the frame along
        viewport()->update();
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    viewport()->update();
}

void ListBox::focusOutEvent(QFocusEvent* event)
{
    QListView::focusOutEvent(event);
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
QString ListBox::itemText(int index) const { return m_model->entry(index).text; }
int ListBox::itemData(int index) const { return m_model->entry(index).data; }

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
