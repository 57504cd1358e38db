/*
 * Works out a list's geometry from a single row height instead of a layout of every row: a row
 * lies at its number times the height, less the scroll offset, and painting, hit testing and
 * selection all use that. The height is measured when first needed and kept in m_rowHeight, where
 * 0 means not measured. updateGeometries turns height and row count into the scroll range, so it
 * has to follow a change of either. Changes of the current entry and the selection are also
 * reported to screen readers by row.
 */
#include "toolkit/UniformListView.h"

#include <QHelpEvent>
#include <QToolTip>

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace toolkit {

UniformListView::UniformListView(QWidget* parent) : QListView(parent)
{
    setUniformItemSizes(true);
    // Per-pixel scrolling makes the bar's value a pixel offset, which verticalOffset returns as it
    // stands.
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
}

int UniformListView::rows() const { return model() ? model()->rowCount(rootIndex()) : 0; }

int UniformListView::rowHeight() const
{
    if (m_rowHeight <= 0) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        // the first entry stands for all; an empty list measures a line of its font
        const QModelIndex first = model() ? model()->index(0, 0, rootIndex()) : QModelIndex();
        if (first.isValid())
            m_rowHeight = itemDelegateForIndex(first)->sizeHint(option, first).height();
        // Also covers a delegate that gives no height. The result must be positive, because
        // indexAt, shownRows and painting divide by it.
        if (m_rowHeight <= 0)
            m_rowHeight = fontMetrics().height() + 2;
    }
    return m_rowHeight;
}

QRect UniformListView::visualRect(const QModelIndex& index) const
{
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != 0)
        return {};
    const int h = rowHeight();
    // With rows of 20 pixels and an offset of 40, row 5 starts at y = 5 * 20 - 40 = 60. Rows
    // outside the viewport get a rectangle too.
    return QRect(0, index.row() * h - verticalOffset(), viewport()->width(), h);
}

QModelIndex UniformListView::indexAt(const QPoint& point) const
{
    if (point.x() < 0 || point.x() >= viewport()->width() || point.y() < 0)
        return {};
    // The inverse of visualRect: y = 65 at offset 40 gives 105 / 20 = row 5. A point below the
    // last row gives an invalid index.
    const int row = (point.y() + verticalOffset()) / rowHeight();
    return row < rows() ? model()->index(row, 0, rootIndex()) : QModelIndex();
}

// A row cut at the bottom does not count: 110 pixels hold 5 rows of 20. The minimum of 1 keeps
// page moves going in a viewport lower than one row.
int UniformListView::shownRows() const { return std::max(1, viewport()->height() / rowHeight()); }

// Scrolled by whole rows, as a list box is: the top row is never cut.
void UniformListView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid())
        return;
    const int row = index.row();
    const int shown = shownRows();
    QScrollBar* bar = verticalScrollBar();
    const int top = bar->value() / rowHeight();
    int first = top;
    switch (hint) {
    case PositionAtTop:
        first = row;
        break;
    case PositionAtBottom:
        // Puts the row last among the shown ones: row 12 with 5 shown gives 8, so rows 8 to 12 are
        // seen.
        first = row - shown + 1;
        break;
    case PositionAtCenter:
        first = row - shown / 2;
        break;
    case EnsureVisible:
        if (row < top)
            first = row;
        else if (row >= top + shown)
            first = row - shown + 1;
        break;
    }
    // The bar limits the value to its maximum, so aiming at a row near the end shows the last
    // page.
    bar->setValue(std::max(0, first) * rowHeight());
}

// QListView's own layout pass visits every row; the geometry here needs none.
void UniformListView::doItemsLayout()
{
    // Cleared before the base call, which updates the geometries and so measures the height again.
    m_rowHeight = 0;
    QAbstractItemView::doItemsLayout();
}

void UniformListView::reset()
{
    // The new contents may start with an entry of another height; the range is then set at once
    // and does not wait for a layout pass.
    m_rowHeight = 0;
    QListView::reset();
    updateGeometries();
}

void UniformListView::updateGeometries()
{
    const int h = rowHeight();
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(h);
    bar->setPageStep(shownRows() * h);
    // The maximum puts the last page in view: 50 rows with 10 shown, 20 pixels each, give 40 * 20
    // = 800. As both range and steps are multiples of the row height, stepping keeps a whole row
    // at the top.
    bar->setRange(0, std::max(0, rows() - shownRows()) * h);
    horizontalScrollBar()->setRange(0, 0);
    QAbstractItemView::updateGeometries();
}

int UniformListView::horizontalOffset() const { return 0; }
int UniformListView::verticalOffset() const { return verticalScrollBar()->value(); }

// QListView's versions of these work on its own layout of every row; the plain item view's
// need none.
void UniformListView::scrollContentsBy(int dx, int dy)
{
    QAbstractItemView::scrollContentsBy(dx, dy);
}

QModelIndex UniformListView::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    const int count = rows();
    if (count == 0)
        return {};
    const QModelIndex current = currentIndex();
    // with nothing chosen, a move lands on the first entry (End on the last)
    if (!current.isValid())
        return model()->index(action == MoveEnd ? count - 1 : 0, 0, rootIndex());
    const int page = shownRows();
    int row = current.row();
    switch (action) {
    case MoveUp:
    case MovePrevious:
        --row;
        break;
    case MoveDown:
    case MoveNext:
        ++row;
        break;
    case MovePageUp:
        row -= page;
        break;
    case MovePageDown:
        row += page;
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = count - 1;
        break;
    // Left and right leave the row as it is.
    default:
        break;
    }
    // Moves stop at the ends and do not wrap: a page of 10 down from row 47 of 50 gives 57, which
    // becomes 49.
    return model()->index(std::clamp(row, 0, count - 1), 0, rootIndex());
}

void UniformListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    const int count = rows();
    // A rectangle dragged upwards or to the left has its corners swapped; normalising puts top
    // before bottom for the row calculation.
    const QRect r = rect.normalized();
    const int h = rowHeight();
    // Pixels become rows without testing each row: y from 10 to 50 at offset 0, with rows of 20,
    // covers rows 0 to 2.
    const int first = std::max(0, (r.top() + verticalOffset()) / h);
    const int last = std::min(count - 1, (r.bottom() + verticalOffset()) / h);
    QItemSelection selection;
    if (count > 0 && first <= last && r.right() >= 0 && r.left() < viewport()->width())
        selection.select(model()->index(first, 0, rootIndex()), model()->index(last, 0, rootIndex()));
    // An empty selection is passed on as well, so a command that clears still does so when the
    // rectangle meets no row.
    selectionModel()->select(selection, command);
}

QRegion UniformListView::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    const QRect shown = viewport()->rect();
    for (const QItemSelectionRange& range : selection) {
        // Entries live in column 0, so ranges that start further right have nothing to show here.
        if (range.parent() != rootIndex() || range.left() > 0)
            continue;
        const QRect top = visualRect(model()->index(range.top(), 0, rootIndex()));
        const QRect bottom = visualRect(model()->index(range.bottom(), 0, rootIndex()));
        // The rows of a range are contiguous, so uniting the first and last rectangles covers
        // those between; the cost depends on the ranges, not on their rows.
        region += top.united(bottom).intersected(shown);
    }
    return region;
}

void UniformListView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    QStyleOptionViewItem base;
    initViewItemOption(&base);
    const bool enabled = base.state & QStyle::State_Enabled;
    const bool focus = (hasFocus() || viewport()->hasFocus()) && currentIndex().isValid();
    const QModelIndex current = currentIndex();
    const QModelIndex hover =
        underMouse() ? indexAt(viewport()->mapFromGlobal(QCursor::pos())) : QModelIndex();
    const int h = rowHeight();
    const QRect area = event->rect();
    // Only rows that meet the exposed area are drawn: y from 30 to 70 at offset 40, with rows of
    // 20, means rows 3 to 5.
    const int first = std::max(0, (area.top() + verticalOffset()) / h);
    const int last = std::min(rows() - 1, (area.bottom() + verticalOffset()) / h);
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model()->index(row, 0, rootIndex());
        // Each row starts from a fresh copy, so that the selected, focus and hover flags of one
        // row do not carry over to the next.
        QStyleOptionViewItem option = base;
        option.rect = visualRect(index);
        if (selectionModel() && selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (enabled) {
            QPalette::ColorGroup group = QPalette::Normal;
            if (!(model()->flags(index) & Qt::ItemIsEnabled)) {
                option.state &= ~QStyle::State_Enabled;
                group = QPalette::Disabled;
            }
            option.palette.setCurrentColorGroup(group);
        }
        if (focus && index == current)
            option.state |= QStyle::State_HasFocus;
        if (index == hover)
            option.state |= QStyle::State_MouseOver;
        // The row panel is drawn first because the delegate paints the entry on top of it.
        style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter, this);
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

void UniformListView::resizeEvent(QResizeEvent* event)
{
    QAbstractItemView::resizeEvent(event);
    // The number of shown rows follows the viewport's height, and with it the page step and the
    // scroll range.
    updateGeometries();
}

void UniformListView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_rowHeight = 0;
        updateGeometries();
    }
    QListView::changeEvent(event);
}

void UniformListView::rowsChanged()
{
    // With two or more rows left the cached height stays valid, as all rows are taken to be
    // equally high.
    if (rows() <= 1)
        m_rowHeight = 0; // the first entry came or went: it is the one measured
    updateGeometries();
    viewport()->update();
}

void UniformListView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
    rowsChanged();
}

// Skips QListView's, which would drop its layout and ask for a new pass over every row.
void UniformListView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
}

void UniformListView::setModel(QAbstractItemModel* model)
{
    // The lambda connected below cannot be named here, so the null slot cuts all rowsRemoved
    // connections from the old model to this view. This has to precede the base call, after which
    // model() is already the new one.
    if (this->model())
        disconnect(this->model(), &QAbstractItemModel::rowsRemoved, this, nullptr);
    QListView::setModel(model);
    // rows are still counted when they are about to go: the geometry follows once they are gone
    if (model)
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { rowsChanged(); });
}

// A screen reader is told which entry took the focus or the selection by its row; QListView
// would look the row up in the layout it no longer keeps.
void UniformListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // ListBox holds this flag while it takes the focus and then queues the announcement itself, so
    // that the entry is not read before the list.
    if (!m_entryFocusHeld)
        announceCurrentEntry();
    QAbstractItemView::currentChanged(current, previous);
}

void UniformListView::announceCurrentEntry()
{
    const QModelIndex current = currentIndex();
    // Also run from ListBox's queued call, by which time the focus or the current entry may be
    // gone; both are therefore checked here.
    if (QAccessible::isActive() && current.isValid() && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(current.row());
        QAccessible::updateAccessibility(&event);
    }
}

void UniformListView::selectionChanged(const QItemSelection& selected,
                                       const QItemSelection& deselected)
{
    if (QAccessible::isActive()) {
        // Only the first index of a change is reported; value(0) gives an invalid index when the
        // list is empty, and then no event is sent.
        const QModelIndex sel = selected.indexes().value(0);
        if (sel.isValid()) {
            QAccessibleEvent event(this, QAccessible::SelectionAdd);
            event.setChild(sel.row());
            QAccessible::updateAccessibility(&event);
        }
        const QModelIndex desel = deselected.indexes().value(0);
        if (desel.isValid()) {
            QAccessibleEvent event(this, QAccessible::SelectionRemove);
            event.setChild(desel.row());
            QAccessible::updateAccessibility(&event);
        }
    }
    QAbstractItemView::selectionChanged(selected, deselected);
}

QSize UniformListView::viewportSizeHint() const
{
    // The height asked for is that of all rows, 200 pixels for 10 rows of 20, not just of those in
    // view.
    return QSize(QAbstractItemView::viewportSizeHint().width(), rows() * rowHeight());
}

bool UniformListView::viewportEvent(QEvent* event)
{
    // a name the list shows cut ("…") is shown whole in a tooltip
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex at = indexAt(help->pos());
        const QRect cell = visualRect(at);
        const QString text = at.data().toString();
        // Text counts as cut when it is wider than the cell less 8 pixels: in a cell of 100, from
        // 93 on. Off the entries the index is invalid, and an open tooltip is hidden.
        if (at.isValid() && fontMetrics().horizontalAdvance(text) > cell.width() - 8)
            QToolTip::showText(help->globalPos(), text, viewport(), cell);
        else
            QToolTip::hideText();
        return true;
    }
    return QListView::viewportEvent(event);
}

} // namespace toolkit
