/*
 * Presents a DataGrid to assistive technology as a table whose children are numbered row by row:
 * the header cells, then the data cells of the shown columns, then the open editor. Qt asks
 * gridFactory for a widget's interface; the resulting GridAccessible makes cell objects on demand,
 * registers them with QAccessible and keeps their ids until the model changes shape. Cells hold
 * just a grid pointer and model coordinates, so text, state and rectangle are read live from the
 * view. installGridAccessibility has to run before Qt first asks for a grid's interface, since
 * announceCurrentCell sends nothing for a grid with another kind.
 */
#include "toolkit/GridAccessible.h"

#include "toolkit/DataGrid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QPointer>

namespace toolkit {

namespace {

class GridAccessible;

// A header cell (row -1) or data cell of the grid, by model row and model column.
class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridCell(DataGrid* grid, int row, int column) : m_grid(grid), m_row(row), m_column(column) {}

    // The QPointer turns null when the grid is destroyed, so a cell that outlives it reports
    // itself invalid instead of reaching a dead widget.
    bool isValid() const override { return m_grid && m_grid->model(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return m_grid ? m_grid->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_grid.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    // a header cell is its heading, a data cell its value alone: screen readers read the
    // heading from the column's header cell themselves, when the column changes
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || (t != QAccessible::Name && t != QAccessible::Value))
            return {};
        // A header gives its heading as the name and an empty value; a data cell gives its display
        // text for both.
        if (m_row < 0)
            return t == QAccessible::Name
                       ? m_grid->model()->headerData(m_column, Qt::Horizontal).toString()
                       : QString();
        return m_grid->model()->index(m_row, m_column).data().toString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        if (m_row < 0) {
            QHeaderView* h = m_grid->horizontalHeader();
            // The section position already includes horizontal scrolling. It is in the header's
            // coordinates and is then mapped to the screen, which is what accessibility clients
            // work in.
            const QRect r(h->sectionViewportPosition(m_column), 0, h->sectionSize(m_column),
                          h->height());
            return QRect(h->mapToGlobal(r.topLeft()), r.size());
        }
        const QRect r = m_grid->visualRect(m_grid->model()->index(m_row, m_column));
        // visualRect is relative to the viewport, so the mapping starts there; starting from the
        // grid would be off by its frame and headers.
        return QRect(m_grid->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override
    {
        return m_row < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        if (m_row >= 0) {
            const QModelIndex i = m_grid->model()->index(m_row, m_column);
            s.selectable = true;
            s.focusable = true;
            s.selected = m_grid->selectionModel()->isSelected(i);
            // only the grid that has the keyboard has a focused cell
            s.focused = m_grid->hasFocus() && m_grid->currentIndex() == i;
            s.editable = (i.flags() & Qt::ItemIsEditable) != 0;
        }
        if (!m_grid->isVisible())
            s.invisible = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // Qt finds the row and column functions of a cell through this cast alone; for other
        // interface types the cell has nothing to offer.
        return t == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override;
    int rowIndex() const override { return m_row < 0 ? -1 : m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<DataGrid> m_grid;
    int m_row;
    int m_column;
};

class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridAccessible(DataGrid* grid) : QAccessibleWidget(grid, QAccessible::Table)
    {
        // Cells are cached by row and column number. After a reset, insertion or removal a number
        // can mean another cell, so the whole cache is dropped. The grid must have its model by
        // now.
        auto forget = [this] { clearCells(); };
        QAbstractItemModel* model = grid->model();
        m_connections = {
            QObject::connect(model, &QAbstractItemModel::modelReset, grid, forget),
            QObject::connect(model, &QAbstractItemModel::rowsInserted, grid, forget),
            QObject::connect(model, &QAbstractItemModel::rowsRemoved, grid, forget),
            QObject::connect(model, &QAbstractItemModel::columnsInserted, grid, forget),
            QObject::connect(model, &QAbstractItemModel::columnsRemoved, grid, forget)};
    }
    ~GridAccessible() override
    {
        // This class is no QObject, so the connections have the grid as their context and would
        // live on with it, calling a lambda whose captured object is gone.
        for (const QMetaObject::Connection& c : m_connections)
            QObject::disconnect(c);
        clearCells();
    }

    // The cast holds because the constructor takes nothing but a DataGrid.
    DataGrid* grid() const { return static_cast<DataGrid*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // the columns the user sees, by model column
    QList<int> shownColumns() const
    {
        // A position in this list is the table's column number. With model columns 0 to 3 and
        // column 0 hidden it holds 1, 2, 3, so table column 0 is model column 1.
        QList<int> out;
        for (int c = 0; c < grid()->model()->columnCount(); ++c)
            if (!grid()->isColumnHidden(c))
                out << c;
        return out;
    }
    QWidget* editor() const
    {
        if (!grid()->isEditing())
            return nullptr;
        // the editor of the current cell: the view may keep other, closed editors around
        const QRect cell = grid()->visualRect(grid()->currentIndex());
        for (QWidget* w : grid()->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible() && w->geometry().intersects(cell))
                return w;
        return nullptr;
    }

    QAccessibleInterface* cell(int row, int column) const
    {
        // The row goes in the upper 32 bits, raised by one so that the header row -1 becomes 0,
        // and the column in the lower. Row 2, column 3 gives 3 above and 3 below.
        const qint64 key = (qint64(row + 1) << 32) | quint32(column);
        // An id of 0 means the cell was not made yet. An id whose interface is gone also falls
        // through, and the new cell replaces it in the hash.
        if (QAccessible::Id id = m_cells.value(key))
            if (QAccessibleInterface* i = QAccessible::accessibleInterface(id))
                return i;
        auto* i = new GridCell(grid(), row, column);
        // Registering hands ownership to Qt's accessibility cache: cells are freed through
        // deleteAccessibleInterface, not with delete.
        m_cells.insert(key, QAccessible::registerAccessibleInterface(i));
        return i;
    }
    void clearCells()
    {
        // Deletes the cell objects themselves, so a pointer from an earlier cell() call must not
        // be used after this.
        for (QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
        m_cells.clear();
    }

    int childCount() const override
    {
        const int columns = int(shownColumns().size());
        // The added row is the header. Three shown columns and ten rows make 33 children, or 34
        // while an editor is open.
        return columns * (grid()->model()->rowCount() + 1) + (editor() ? 1 : 0);
    }
    QAccessibleInterface* child(int index) const override
    {
        const QList<int> columns = shownColumns();
        const int cells = int(columns.size()) * (grid()->model()->rowCount() + 1);
        // Turning away an empty column list here also keeps the divisions below from dividing by
        // zero.
        if (index < 0 || columns.isEmpty())
            return nullptr;
        // With three shown columns, indexes 0 to 2 are the headers, and index 7 gives row 7 / 3 -
        // 1 = 1 and the second shown column (7 % 3 = 1).
        if (index < cells)
            return cell(index / int(columns.size()) - 1, columns[index % columns.size()]);
        if (index == cells)
            if (QWidget* e = editor())
                return QAccessible::queryAccessibleInterface(e);
        return nullptr;
    }
    // the child index of a data cell, by model row and column; -1 for a hidden column
    int childIndexOf(int row, int column) const
    {
        const QList<int> columns = shownColumns();
        const int at = int(columns.indexOf(column));
        // The inverse of the split in child(): row 1 at position 1 of three columns gives 2 * 3 +
        // 1 = 7.
        return at < 0 ? -1 : (row + 1) * int(columns.size()) + at;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Comparing pointers works because the cache returns the same object for the same cell.
        // The search makes cells as it goes and takes longer with more rows; where row and column
        // are known, childIndexOf calculates the number directly.
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Headers come before data cells in the numbering, so a point on the header goes to them
        // even if the rectangle of a row scrolled out of view lies there too.
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y))
                return c;
        return nullptr;
    }

    // table
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        const QList<int> columns = shownColumns();
        // Both numbers are the table's own: rows start at the first data row, and the column
        // counts shown columns, which the list turns into a model column. Header cells are not
        // reached this way.
        if (row < 0 || row >= rowCount() || column < 0 || column >= columns.size())
            return nullptr;
        return cell(row, columns[column]);
    }
    int columnCount() const override { return int(shownColumns().size()); }
    int rowCount() const override { return grid()->model()->rowCount(); }
    QString columnDescription(int column) const override
    {
        const QList<int> columns = shownColumns();
        return column >= 0 && column < columns.size()
                   ? grid()->model()->headerData(columns[column], Qt::Horizontal).toString()
                   : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> out;
        // The selection may include indexes in hidden columns; these are left out, as they are no
        // cells of this table.
        for (const QModelIndex& i : grid()->selectionModel()->selectedIndexes())
            if (!grid()->isColumnHidden(i.column()))
                out << cell(i.row(), i.column());
        return out;
    }
    // Selection is reported cell by cell only: rows and columns never count as selected, and
    // requests to select them are declined.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override { clearCells(); }

private:
    // Mutable because the const lookups fill it on demand.
    mutable QHash<qint64, QAccessible::Id> m_cells;
    QList<QMetaObject::Connection> m_connections;
};

QList<QAccessibleInterface*> GridCell::columnHeaderCells() const
{
    // Cells are created solely by GridAccessible::cell, so the interface registered for their grid
    // is of that type. A null parent, once the grid is gone, gives an empty list.
    auto* table = static_cast<GridAccessible*>(parent());
    return table && m_row >= 0 ? QList<QAccessibleInterface*>{table->cell(-1, m_column)}
                               : QList<QAccessibleInterface*>{};
}

int GridCell::columnIndex() const
{
    auto* table = static_cast<GridAccessible*>(parent());
    // Turns the model column back into the table's number; a column hidden since the cell was made
    // gives -1.
    return table ? int(table->shownColumns().indexOf(m_column)) : -1;
}

QAccessibleInterface* gridFactory(const QString&, QObject* object)
{
    // qobject_cast also accepts classes derived from DataGrid. Returning null for other objects
    // lets Qt go on to its other factories.
    if (auto* grid = qobject_cast<DataGrid*>(object))
        return new GridAccessible(grid);
    return nullptr;
}

} // namespace

void announceCurrentCell(DataGrid* grid)
{
    const QModelIndex current = grid->currentIndex();
    // Without an active assistive client nothing is built, and a grid without the keyboard stays
    // silent so that it does not seem to take the focus.
    if (!QAccessible::isActive() || !current.isValid() || !grid->hasFocus())
        return;
    // The dynamic_cast gives null if the grid's interface came from another factory; its child
    // numbers would not match childIndexOf.
    auto* table = dynamic_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(grid));
    const int child = table ? table->childIndexOf(current.row(), current.column()) : -1;
    if (child < 0)
        return;
    QAccessibleEvent event(grid, QAccessible::Focus);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

void installGridAccessibility()
{
    // A function-local static is initialised once, even with concurrent calls, so repeated calls
    // do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(gridFactory);
        return true;
    }();
    (void)installed;
}

} // namespace toolkit
