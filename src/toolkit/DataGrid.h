#pragma once

#include "catalog/EngineError.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QTableView>
#include <functional>
#include <vector>

namespace toolkit {

class DataControl;

// One column of a data grid: header caption, field of the data control's rows, whether it is
// shown, and its width in digits (0: it takes the width the other columns leave).
struct DataGridColumn {
    QString caption;
    QString field;
    bool visible = true;
    int widthChars = 0;
};

// The column-update check: raised before an edited cell is written, with the column's index and
// the typed text; setting cancel keeps the stored value.
using BeforeColUpdate = std::function<void(int colIndex, const QString& text, bool& cancel)>;
// The data-error event: raised when a write fails; response 0 stops the grid's own message.
using DataErrorEvent = std::function<void(const catalog::EngineError& error, int& response)>;

// The rows of a data control as a table: read in batches as the view scrolls (never the
// whole source at once), each row remembered by its bookmark, and each edited cell written to
// its row at once through the data control's dynaset (Edit, field, Update).
class DataGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataGridModel(QObject* parent = nullptr);

    void setDataSource(DataControl* source);
    void setColumns(std::vector<DataGridColumn> columns);
    const std::vector<DataGridColumn>& columns() const { return m_columns; }
    void setBeforeColUpdate(BeforeColUpdate check) { m_beforeColUpdate = std::move(check); }
    void setDataErrorEvent(DataErrorEvent event) { m_dataError = std::move(event); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    void fetchAll();
    // False when the last write was refused by the check or by the engine.
    bool lastWriteStored() const { return m_lastWriteStored; }

private:
    struct CachedRow {
        qint64 bookmark = 0;
        QVector<QVariant> values;
    };
    void reload();
    QVector<QVariant> readCurrentRow() const;

    QPointer<DataControl> m_source;
    std::vector<DataGridColumn> m_columns;
    std::vector<CachedRow> m_rows;
    bool m_complete = true;
    bool m_writing = false;
    bool m_lastWriteStored = true;
    BeforeColUpdate m_beforeColUpdate;
    DataErrorEvent m_dataError;
};

// The data-bound grid: a table view over the rows of its data control. It offers no new row
// and no deletion, has no record selectors, and its rows keep the height of a line of text.
class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);
    using QTableView::edit;

    void setDataSource(DataControl* source);
    void setColumns(std::vector<DataGridColumn> columns);
    void onBeforeColUpdate(BeforeColUpdate check)
    {
        m_model->setBeforeColUpdate(std::move(check));
    }
    void onDataError(DataErrorEvent event) { m_model->setDataErrorEvent(std::move(event)); }
    DataGridModel* gridModel() const { return m_model; }

    int rows() const; // every row of the source
    QString cellText(int row, int column) const;
    // Writes a cell as a user's edit does: check, write, data-error event. False if refused.
    bool setCellText(int row, int column, const QString& text);
    // A cell editor is open (also one whose text was refused).
    bool isEditing() const { return state() == QAbstractItemView::EditingState; }
    // Writes an edit that is still open in a cell; false when it was refused.
    bool commitPendingEdit();

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

protected slots:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    // A refused write keeps the cell in edit with what was typed, for the user to correct.
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void applyWidths();
    DataGridModel* m_model;
    QPointer<QWidget> m_refusedEditor;
    bool m_cellFocusHeld = false; // the table is announced before its cell
};

} // namespace toolkit
