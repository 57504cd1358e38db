#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QString>
#include <QByteArrayView>
#include <cstdint>
#include <vector>

namespace toolkit {

// One entry of a list box or combo box: a shown name and the record's id as item data.
struct ListEntry {
    QString text;
    int data = 0;
};

// Entries as they are kept: every name's UTF-8 bytes in one buffer and a small fixed-size slot
// per entry, so a list of a million titles costs a few tens of bytes per entry and only the
// painted rows are ever turned into QStrings.
class EntryList {
public:
    void reserve(size_t entries);
    void append(QByteArrayView utf8, int data);
    void append(const QString& text, int data) { append(QByteArrayView(text.toUtf8()), data); }

    int count() const { return int(m_slots.size()); }
    QByteArrayView utf8(int row) const;
    QString text(int row) const { return QString::fromUtf8(utf8(row)); }
    int data(int row) const { return m_slots[size_t(row)].data; }

    void insert(int row, QByteArrayView utf8, int data);
    void remove(int row);
    // Puts the entries in the catalogue's name order, equal names in their given order.
    void sortByName();

private:
    bool isSortedByName() const;
    struct Slot {
        std::uint32_t offset;
        std::uint32_t length;
        std::int32_t data;
    };
    std::uint32_t store(QByteArrayView utf8);
    void compact();

    // Names are kept in blocks of fixed size, so a growing list never holds a buffer twice
    // its size; a slot's offset is its block number times BlockSize plus its place there.
    static constexpr qsizetype BlockSize = 64 * 1024;
    std::vector<QByteArray> m_blocks;
    std::vector<Slot> m_slots;
    qsizetype m_used = 0;   // bytes in the blocks
    qsizetype m_unused = 0; // bytes of removed entries still in the blocks
};

// The entries behind a ListBox or ComboBox. Sorted models keep the catalogue's name order
// (the same order as the database's indexes), so lists, combos and reports always agree.
class EntryModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit EntryModel(bool sorted, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    // The view asks for every row's index at each relayout: answered without the default's
    // virtual rowCount/columnCount round trip.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    bool sorted() const { return m_sorted; }
    void setSorted(bool sorted);
    int add(const QString& text, int data); // returns the new entry's index
    // Replaces all entries at once; the fast path for a fill from an index walk.
    void setEntries(std::vector<ListEntry> entries);
    // inCatalogueOrder: the caller read them from an index on the name, so sorting is skipped
    void setEntries(EntryList entries, bool inCatalogueOrder = false);
    void remove(int row);
    void clear();
    QString text(int row) const { return m_entries.text(row); }
    int entryData(int row) const { return m_entries.data(row); }
    int count() const { return m_entries.count(); }

private:
    bool m_sorted;
    EntryList m_entries;
};

} // namespace toolkit
