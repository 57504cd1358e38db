#include "toolkit/EntryModel.h"

#include "catalog/Collation.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace toolkit {

namespace {
int compareUtf8(QByteArrayView a, QByteArrayView b)
{
    return catalog::compareNamesUtf8(a.data(), int(a.size()), b.data(), int(b.size()));
}
// A name far longer than any the schema allows (another program wrote it) is kept cut, ending
// in "…": a list that paints or measures megabytes of one name stalls.
constexpr qsizetype LongestEntryBytes = 1024;

QByteArray cutEntry(QByteArrayView utf8)
{
    qsizetype keep = LongestEntryBytes - 3;
    while (keep > 0 && (uchar(utf8[keep]) & 0xC0) == 0x80) // not inside a character
        --keep;
    return utf8.first(keep).toByteArray() + "\xE2\x80\xA6";
}
} // namespace

void EntryList::reserve(size_t entries) { m_slots.reserve(entries); }

std::uint32_t EntryList::store(QByteArrayView utf8)
{
    if (m_unused > m_used / 2 && m_unused > BlockSize)
        compact();
    if (m_blocks.empty() || m_blocks.back().size() + utf8.size() > BlockSize) {
        if (qsizetype(m_blocks.size() + 1) * BlockSize
            > qsizetype(std::numeric_limits<std::uint32_t>::max()))
            throw std::length_error("the list's names exceed 4 GB");
        m_blocks.emplace_back();
        m_blocks.back().reserve(std::max(BlockSize, qsizetype(utf8.size())));
    }
    QByteArray& block = m_blocks.back();
    const auto offset = std::uint32_t(qsizetype(m_blocks.size() - 1) * BlockSize + block.size());
    block.append(utf8);
    m_used += utf8.size();
    return offset;
}

void EntryList::append(QByteArrayView utf8, int data)
{
    if (utf8.size() > LongestEntryBytes) {
        const QByteArray cut = cutEntry(utf8);
        append(QByteArrayView(cut), data);
        return;
    }
    const std::uint32_t offset = store(utf8);
    m_slots.push_back({offset, std::uint32_t(utf8.size()), data});
}

void EntryList::insert(int row, QByteArrayView utf8, int data)
{
    if (utf8.size() > LongestEntryBytes) {
        const QByteArray cut = cutEntry(utf8);
        insert(row, QByteArrayView(cut), data);
        return;
    }
    const std::uint32_t offset = store(utf8);
    m_slots.insert(m_slots.begin() + row, Slot{offset, std::uint32_t(utf8.size()), data});
}

QByteArrayView EntryList::utf8(int row) const
{
    const Slot& s = m_slots[size_t(row)];
    const QByteArray& block = m_blocks[s.offset / BlockSize];
    return QByteArrayView(block.constData() + s.offset % BlockSize, s.length);
}

void EntryList::remove(int row)
{
    m_unused += m_slots[size_t(row)].length;
    m_slots.erase(m_slots.begin() + row);
}

// Edits leave the bytes of removed names behind; a rewrite in slot order drops them once they
// are half of what is kept, so a list edited for a long session does not grow without end.
void EntryList::compact()
{
    EntryList fresh;
    fresh.m_slots.reserve(m_slots.size());
    for (int i = 0; i < count(); ++i)
        fresh.append(utf8(i), data(i));
    *this = std::move(fresh);
}

bool EntryList::isSortedByName() const
{
    for (int i = 1; i < count(); ++i)
        if (compareUtf8(utf8(i), utf8(i - 1)) < 0)
            return false;
    return true;
}

// Each name's sort key is worked out once: comparing accented names directly normalises both at
// every comparison, which made a list of 10,000 names slow to fill.
void EntryList::sortByName()
{
    if (isSortedByName()) // a fill from an index walk comes in order
        return;
    std::vector<QString> keys;
    keys.reserve(m_slots.size());
    for (int i = 0; i < count(); ++i)
        keys.push_back(catalog::nameSortKey(text(i)));
    std::vector<size_t> order(m_slots.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&keys](size_t a, size_t b) { return keys[a].compare(keys[b]) < 0; });
    std::vector<Slot> sorted;
    sorted.reserve(m_slots.size());
    for (size_t i : order)
        sorted.push_back(m_slots[i]);
    m_slots = std::move(sorted);
}

EntryModel::EntryModel(bool sorted, QObject* parent) : QAbstractListModel(parent), m_sorted(sorted) {}

int EntryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QModelIndex EntryModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column != 0 || row < 0 || row >= count() || parent.isValid())
        return {};
    return createIndex(row, 0);
}

QVariant EntryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::AccessibleTextRole)
        return m_entries.text(index.row());
    if (role == Qt::UserRole)
        return m_entries.data(index.row());
    return {};
}

void EntryModel::setSorted(bool sorted)
{
    m_sorted = sorted;
    if (sorted) {
        beginResetModel();
        m_entries.sortByName();
        endResetModel();
    }
}

int EntryModel::add(const QString& text, int data)
{
    const QByteArray utf8 = text.toUtf8();
    int row = count();
    if (m_sorted) { // after equal names, as a list box appends among equals
        int lo = 0, hi = count();
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (compareUtf8(utf8, m_entries.utf8(mid)) < 0)
                hi = mid;
            else
                lo = mid + 1;
        }
        row = lo;
    }
    beginInsertRows({}, row, row);
    m_entries.insert(row, utf8, data);
    endInsertRows();
    return row;
}

void EntryModel::setEntries(std::vector<ListEntry> entries)
{
    EntryList list;
    list.reserve(entries.size());
    for (const ListEntry& e : entries)
        list.append(e.text, e.data);
    setEntries(std::move(list));
}

void EntryModel::setEntries(EntryList entries, bool inCatalogueOrder)
{
    beginResetModel();
    m_entries = std::move(entries);
    if (m_sorted && !inCatalogueOrder)
        m_entries.sortByName();
    endResetModel();
}

void EntryModel::remove(int row)
{
    if (row < 0 || row >= count())
        return;
    beginRemoveRows({}, row, row);
    m_entries.remove(row);
    endRemoveRows();
}

void EntryModel::clear()
{
    beginResetModel();
    m_entries = EntryList();
    endResetModel();
}

} // namespace toolkit
