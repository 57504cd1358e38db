#pragma once

#include <QListView>

namespace toolkit {

// A list view whose rows are all one text line high, with its geometry worked out from the row
// number alone. QListView lays out every row again after each insert, removal or selection
// change, so one Save in a list of a million titles cost tens of milliseconds; here an edit
// costs the same at any length. Names wider than the list are elided, not scrolled sideways.
class UniformListView : public QListView {
    Q_OBJECT
public:
    explicit UniformListView(QWidget* parent = nullptr);

    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;
    void reset() override;
    void setModel(QAbstractItemModel* model) override;

protected:
    int rowHeight() const;
    int shownRows() const; // rows wholly in sight
    void updateGeometries() override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    void scrollContentsBy(int dx, int dy) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    QSize viewportSizeHint() const override;
    bool viewportEvent(QEvent* event) override;

    // The focus event of the current entry, for a screen reader. Held while set, so that a
    // list taking the keyboard is announced before its entry.
    void announceCurrentEntry();
    bool m_entryFocusHeld = false;

private:
    int rows() const;
    void rowsChanged();
    mutable int m_rowHeight = 0; // 0: measure again
};

} // namespace toolkit
