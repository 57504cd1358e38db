#pragma once

#include "toolkit/ListBox.h"

#include <QComboBox>

namespace toolkit {

// A drop-down list combo box with item data per entry, sorted in the catalogue's name order
// or kept in the order of filling. Starts, and stays after clear(), with no entry selected.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(bool sorted = true, QWidget* parent = nullptr);

    int addEntry(const QString& text, int data);
    void setEntries(std::vector<ListEntry> entries);
    void setEntries(EntryList entries);
    void clearEntries();
    int listCount() const { return m_model->count(); }
    int listIndex() const { return currentIndex(); }
    void setListIndex(int index) { setCurrentIndex(index); }
    QString entryText(int index) const { return m_model->text(index); }
    int entryData(int index) const { return m_model->entryData(index); }
    EntryModel* entries() const { return m_model; }
    // The width its longest entry asks for (minimumContentsLength) when the window has room;
    // a short one's width below that.
    QSize minimumSizeHint() const override;
    void showPopup() override;
    static constexpr int ShortestContents = 12;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    EntryModel* m_model;
};

} // namespace toolkit
