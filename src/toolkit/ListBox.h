#pragma once

#include "toolkit/EntryModel.h"
#include "toolkit/UniformListView.h"

#include <vector>

namespace toolkit {

// A list box with item data per entry. Selecting an entry, by the user or from code, emits
// clicked() as the user's click does; double-click and Enter have signals of their own.
class ListBox : public UniformListView {
    Q_OBJECT
public:
    explicit ListBox(bool sorted = true, QWidget* parent = nullptr);

    int addItem(const QString& text, int data);
    void setItems(std::vector<ListEntry> entries);
    void setItems(EntryList entries, bool inCatalogueOrder = false);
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
