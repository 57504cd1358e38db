/*
 * Shows a data control's rows in an editable table, caching them in batches and writing each
 * changed cell at once. Reading and writing share the data control's one current row: a fetch puts
 * it back afterwards, while a write moves it to the edited row. Text from a cell editor goes
 * through commitData() to setData(), which leaves the outcome in m_lastWriteStored; commitData()
 * notes a refused editor from it, and closeEditor() then keeps that editor open. A refresh of the
 * source empties the cache and starts reading again.
 */
#include "toolkit/DataGrid.h"

#include "toolkit/GridAccessible.h"

#include "toolkit/DataControl.h"
#include "values/FieldText.h"
#include "toolkit/ListBox.h"
#include "toolkit/Prompts.h"
#include "toolkit/TextLimit.h"

#include <QHeaderView>
#include <QLineEdit>
#include <optional>

namespace toolkit {

namespace {
// Rows read by one fetch: a source of 150 rows arrives as 64, 64 and 22.
constexpr int FetchBatch = 64;
}

// ---------------------------------------------------------------- DataGridModel

DataGridModel::DataGridModel(QObject* parent) : QAbstractTableModel(parent) {}

void DataGridModel::setDataSource(DataControl* source)
{
    // Without this, a refresh of the former source would still reload the model.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (m_source)
        connect(m_source, &DataControl::refreshed, this, &DataGridModel::reload);
    reload();
}

void DataGridModel::setColumns(std::vector<DataGridColumn> columns)
{
    beginResetModel();
    m_columns = std::move(columns);
    // Cached values are stored by column position, so new columns make them useless. Nothing is
    // fetched here, unlike in reload(); the view asks again through canFetchMore().
    m_rows.clear();
    m_complete = !(m_source && m_source->isOpen());
    endResetModel();
}

void DataGridModel::reload()
{
    beginResetModel();
    m_rows.clear();
    m_complete = !(m_source && m_source->isOpen());
    // The reset has to end before fetchMore(), which announces its rows with beginInsertRows() and
    // must not do so inside a reset.
    endResetModel();
    fetchMore({}); // the first rows at once; the view asks for more as it scrolls
}

int DataGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int DataGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant DataGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // Both roles give the same text, so setData() can tell an untouched cell by comparing the
    // editor's text with the shown one.
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return fieldDisplayText(m_rows[size_t(index.row())].values[index.column()]);
    return {};
}

QVariant DataGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < columnCount())
        return m_columns[size_t(section)].caption;
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags DataGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

// Reads the fields in the order of m_columns, hidden ones included, so a model column number is
// also the index into the values.
QVector<QVariant> DataGridModel::readCurrentRow() const
{
    DataRecordset& rs = m_source->recordset();
    QVector<QVariant> values;
    values.reserve(int(m_columns.size()));
    for (const auto& c : m_columns)
        values << rs.field(c.field);
    return values;
}

bool DataGridModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && !m_complete && m_source && m_source->isOpen();
}

void DataGridModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    // The moves below go through the facade, so each of them also redisplays the bound controls
    // and emits currentChanged().
    DataRecordset& rs = m_source->recordset();
    // reading rows must not move the data control's current row for its other users
    if (rs.editMode() != catalog::EditNone)
        return; // a pending change stays where it is
    const std::optional<qint64> current =
        rs.eof() ? std::nullopt : std::optional<qint64>(rs.bookmark());
    // other work on the dynaset (a written cell) moves it; go on after the last row read
    if (m_rows.empty()) {
        rs.moveFirst();
    } else {
        rs.setBookmark(m_rows.back().bookmark);
        rs.moveNext();
    }
    std::vector<CachedRow> batch;
    while (!rs.eof() && int(batch.size()) < FetchBatch) {
        batch.push_back({rs.bookmark(), readCurrentRow()});
        rs.moveNext();
    }
    // Set before the early return, so a source that gave no rows is not asked again. With exactly
    // 128 rows, the second batch of 64 already ends at eof and completes the model.
    m_complete = rs.eof();
    // No bookmark was taken if the source stood at eof; it is then left on its first row.
    if (current)
        rs.setBookmark(*current);
    else
        rs.moveFirst();
    if (batch.empty())
        return;
    const int first = rowCount();
    // Both ends are inclusive: with 64 rows cached and 22 read, the range is 64 to 85.
    beginInsertRows({}, first, first + int(batch.size()) - 1);
    for (auto& r : batch)
        m_rows.push_back(std::move(r));
    endInsertRows();
}

void DataGridModel::fetchAll()
{
    while (canFetchMore({}))
        fetchMore({});
}

bool DataGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount() || m_writing)
        return false;
    CachedRow& row = m_rows[size_t(index.row())];
    const int col = index.column();
    const QString text = value.toString();
    if (text == fieldDisplayText(row.values[col])) {
        m_lastWriteStored = true; // nothing changed, nothing to write
        return true;
    }

    m_writing = true; // a message box below must not start a second write of the same edit
    m_lastWriteStored = false;
    bool cancel = false;
    // The check runs before the write touches the dynaset, so a cancel skips the move to this row
    // and leaves the cached values as they were.
    if (m_beforeColUpdate)
        m_beforeColUpdate(col, text, cancel);
    if (!cancel) {
        DataRecordset& rs = m_source->recordset();
        try {
            // The dynaset may stand on another row by now, so the cell's own row is made current
            // before edit(), which works on the current row.
            rs.setBookmark(row.bookmark);
            rs.edit();
            const catalog::TableDef& t = rs.table();
            const catalog::FieldDef* f = t.field(m_columns[size_t(col)].field);
            if (!f)
                throw catalog::EngineError(catalog::ErrNoSuchField,
                                           tr("The table %1 has no field named %2.")
                                               .arg(t.name, m_columns[size_t(col)].field));
            TextForm form;
            form.caption = m_columns[size_t(col)].caption;
            rs.setField(f->name, fieldValueFromText(t, *f, text, form));
            rs.update();
            // Read back from the source, not taken from the typed text, so the cache holds what
            // was stored, in the other columns too.
            row.values = readCurrentRow();
            m_lastWriteStored = true;
        } catch (const catalog::EngineError& e) {
            // An edit left pending would stay in the data control for its other users, and
            // fetchMore() reads nothing while there is one.
            if (rs.editMode() != catalog::EditNone)
                rs.cancelUpdate();
            // Starts at 1, so the message appears when there is no handler or the handler leaves
            // the value alone.
            int response = 1;
            if (m_dataError)
                m_dataError(e, response);
            if (response)
                prompts().msgBox(e.text(), MsgExclamation);
        }
    }
    m_writing = false;
    // The signal covers the whole row because all its values were read again.
    if (m_lastWriteStored)
        emit dataChanged(this->index(index.row(), 0),
                         this->index(index.row(), columnCount() - 1));
    return m_lastWriteStored;
}

// ---------------------------------------------------------------- DataGrid

DataGrid::DataGrid(QWidget* parent) : QTableView(parent), m_model(new DataGridModel(this))
{
    installGridAccessibility();
    setModel(m_model);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // a line of text and the cell editor's margins, not the style's roomier default
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    useButtonFaceBackground(this);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void DataGrid::setDataSource(DataControl* source) { m_model->setDataSource(source); }

void DataGrid::setColumns(std::vector<DataGridColumn> columns)
{
    // The model takes the columns first, since applyWidths() addresses header sections that exist
    // only after its reset.
    m_model->setColumns(std::move(columns));
    applyWidths();
}

void DataGrid::applyWidths()
{
    const auto& cols = m_model->columns();
    const int digit = fontMetrics().horizontalAdvance('0');
    for (int i = 0; i < int(cols.size()); ++i) {
        setColumnHidden(i, !cols[size_t(i)].visible);
        if (cols[size_t(i)].widthChars > 0) {
            horizontalHeader()->setSectionResizeMode(i, QHeaderView::Interactive);
            // The wider of caption and digits counts, plus three digits of room. With digits 7
            // pixels wide, widthChars 10 and a caption of 50 pixels, the column gets 70 + 21 = 91;
            // a caption of 90 pixels gives 111.
            const int caption = fontMetrics().horizontalAdvance(cols[size_t(i)].caption);
            horizontalHeader()->resizeSection(
                i, std::max(caption, digit * cols[size_t(i)].widthChars) + 3 * digit);
        } else {
            horizontalHeader()->setSectionResizeMode(i, QHeaderView::Stretch);
        }
    }
}

int DataGrid::rows() const
{
    // rowCount() alone would give just the rows cached so far. The method is const for the view
    // only: the model may grow and signal inserted rows.
    m_model->fetchAll();
    return m_model->rowCount();
}

QString DataGrid::cellText(int row, int column) const
{
    m_model->fetchAll();
    return m_model->data(m_model->index(row, column), Qt::DisplayRole).toString();
}

bool DataGrid::setCellText(int row, int column, const QString& text)
{
    m_model->fetchAll();
    return m_model->setData(m_model->index(row, column), text, Qt::EditRole);
}

bool DataGrid::commitPendingEdit()
{
    QWidget* editor = indexWidget(currentIndex());
    // With no editor open there is nothing to write, which counts as success.
    if (!editor || state() != QAbstractItemView::EditingState)
        return true;
    // commitData() notes a refusal and closeEditor() acts on it, so they must run in this order.
    // After a refusal the editor stays open with its text.
    commitData(editor);
    const bool stored = m_model->lastWriteStored();
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return stored;
}

void DataGrid::commitData(QWidget* editor)
{
    QTableView::commitData(editor);
    // A commit that arrives while setData() is still writing is turned away with the flag still
    // false, so its editor counts as refused as well.
    m_refusedEditor = m_model->lastWriteStored() ? nullptr : editor;
}

void DataGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Escape closes with RevertModelCache, which lets the user give up a refused text and leave
    // the cell.
    if (editor && editor == m_refusedEditor && hint != QAbstractItemDelegate::RevertModelCache) {
        // A refusal holds the editor for one close; the next one succeeds unless another commit is
        // refused.
        m_refusedEditor = nullptr;
        // moving to another cell was what wrote it: the refused cell becomes current again,
        // once the move has finished
        const QPersistentModelIndex at(indexAt(editor->geometry().center()));
        // The call runs later, when the model may have been reset or the editor deleted. The
        // persistent index then turns invalid and the QPointer null, and that step is skipped.
        QMetaObject::invokeMethod(
            this,
            [this, at, keep = QPointer<QWidget>(editor)] {
                if (at.isValid() && currentIndex() != at)
                    selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
                if (keep)
                    keep->setFocus(Qt::OtherFocusReason);
            },
            Qt::QueuedConnection);
        editor->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_refusedEditor = nullptr;
    QTableView::closeEditor(editor, hint);
}

// Qt's table announces cells by its own numbering, which counts the hidden id column and the
// hidden row headers; the grid's interface numbers only what the user sees.
void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QAbstractItemView::currentChanged(current, previous);
    if (current.isValid() && !m_cellFocusHeld)
        announceCurrentCell(this);
}

void DataGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // Passes over QTableView's version for the same numbering reason as currentChanged().
    QAbstractItemView::selectionChanged(selected, deselected);
}

void DataGrid::focusInEvent(QFocusEvent* event)
{
    // The base class may choose a current cell here if there is none. The flag keeps
    // currentChanged() silent meanwhile, and the queued call below announces the cell instead.
    m_cellFocusHeld = true;
    QTableView::focusInEvent(event);
    m_cellFocusHeld = false;
    // after the table's own focus event, which Qt sends once this returns
    QMetaObject::invokeMethod(this, [this] { announceCurrentCell(this); }, Qt::QueuedConnection);
}

bool DataGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Qt's public edit() slot ends up here too, so an editor opened by code is set up like one
    // opened by typing.
    const bool opened = QTableView::edit(index, trigger, event);
    if (opened)
        if (QWidget* editor = indexWidget(index)) {
            if (auto* box = qobject_cast<QLineEdit*>(editor))
                refuseControlCharacters(box);
            // a text box is named as its label would name it; its text is the value
            editor->setAccessibleName(
                m_model->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString());
        }
    return opened;
}

} // namespace toolkit
