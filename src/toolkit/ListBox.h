#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <vector>

namespace toolkit {

// Entries of a list box or combo box: a shown name and the record's id as item data.
struct ListEntry {
    QString text;
    int data = 0;
};

// The entries behind a ListBox or ComboBox. Sorted models keep the catalogue's name order
// (the same order as the database's indexes), so lists, combos and reports always agree.
class EntryModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit EntryModel(bool sorted, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    bool sorted() const { return m_sorted; }
    void setSorted(bool sorted);
    int add(const QString& text, int data); // returns the new entry's index
    // Replaces all entries at once; the fast path for a fill from an index walk.
    void setEntries(std::vector<ListEntry> entries);
    void remove(int row);
    void clear();
    const ListEntry& entry(int row) const { return m_entries[size_t(row)]; }
    int count() const { return int(m_entries.size()); }

private:
    bool m_sorted;
    std::vector<ListEntry> m_entries;
};

// A list box with item data per entry. Selecting an entry, by the user or from code, emits
// clicked() as the user's click does; double-click and Enter have signals of their own.
class ListBox : public QListView {
    Q_OBJECT
public:
    explicit ListBox(bool sorted = true, QWidget* parent = nullptr);

    int addItem(const QString& text, int data);
    void setItems(std::vector<ListEntry> entries);
    void removeItem(int index); // leaves the list without a selection
    void clear();
    int listCount() const;
    QString itemText(int index) const;
    int itemData(int index) const;
    int listIndex() const; // -1: nothing selected
    void setListIndex(int index);
    QString text() const; // the selected entry's text, or empty
    EntryModel* entries() const { return m_model; }
    // The selection is drawn in the active colour only while the list has the keyboard.
    bool showsActiveSelection() const;

signals:
    void clicked();
    // The user took the selection away (Ctrl+click): nothing is selected any more.
    void selectionCleared();
    void doubleClicked();
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void initViewItemOption(QStyleOptionViewItem* option) const override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void onSelectionChanged();
    EntryModel* m_model;
    bool m_quiet = false;
};

// The system's button-face colour as the background of a text, list or combo box.
void useButtonFaceBackground(QWidget* widget);

} // namespace toolkit
