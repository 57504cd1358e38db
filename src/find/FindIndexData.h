#pragma once

// The index's own data: its slots, words and lookup rows, and the search over them. Private to
// FindIndex.cpp (building and keeping it right) and FindIndexData.cpp (reading rows, searching).

#include "find/FindIndex.h"

#include "catalog/Collation.h"
#include "catalog/Database.h"
#include "catalog/Schema.h"
#include "find/Words.h"

#include <QSet>

#include <algorithm>
#include <bit>
#include <set>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace find {
// What the index and its search share; private to the two files of the index.
namespace index_detail {

using catalog::ItemKind;

constexpr int MaxRefs = 4;  // lookup fields per item, at most
constexpr int MaxYears = 3; // year fields per item, at most
constexpr int FirstPageRows = 100;
constexpr uint32_t FirstPartSlots = 65536; // smaller catalogues are searched in one go
// Beyond this many rows changed by another program, reading everything again costs less than
// finding each row's place in the index.
constexpr size_t MaxRowsToCatchUp = 2000;
constexpr uint32_t NoSlot = UINT32_MAX;

// What a search reads of each kind beyond the kinds' table: the lookup list that names its
// main person, and its year fields (the purchase date's year comes with every kind).
struct KindSearch {
    ItemKind kind;
    const char* personTable;
    std::vector<const char*> yearFields;
};

inline const KindSearch& kindSearch(ItemKind kind)
{
    static const KindSearch table[] = {
        {ItemKind::Book, "Author", {"CopyrightDate", "PublishDate"}},
        {ItemKind::Movie, "Director", {"CopyrightDate", "ReleaseDate"}},
        {ItemKind::Music, "Group", {"ReleaseDate"}},
    };
    return table[int(kind)];
}

inline QString quoted(const QString& name) { return '"' + name + '"'; }

using Bits = std::vector<uint64_t>;
inline void setBit(Bits& b, uint32_t i) { b[i >> 6] |= uint64_t(1) << (i & 63); }
inline void clearBit(Bits& b, uint32_t i) { b[i >> 6] &= ~(uint64_t(1) << (i & 63)); }
inline bool testBit(const Bits& b, uint32_t i)
{
    return (i >> 6) < b.size() && (b[i >> 6] >> (i & 63)) & 1;
}

inline bool startsWith(std::string_view s, QByteArrayView prefix)
{
    return s.size() >= size_t(prefix.size()) &&
           std::memcmp(s.data(), prefix.data(), size_t(prefix.size())) == 0;
}

inline std::string_view viewOf(QByteArrayView v) { return {v.data(), size_t(v.size())}; }

} // namespace index_detail

using namespace index_detail;

struct LookupTable {
    QString table;
    QString idField;
    QString nameField;
    QHash<qint32, QByteArray> names; // UTF-8
    qint32 maxId = 0;
};

namespace index_detail {
// Lookup ids up to here are kept in arrays by id; ids written far beyond the rows (by another
// program) in hashes, so that one such id does not cost an array of its size.
inline qint32 hitLimit(const LookupTable& table)
{
    return std::min<qint64>(table.maxId, qint64(table.names.size()) * 8 + 65536);
}
} // namespace index_detail

struct LookupWord {
    std::string word;
    uint8_t table;
    qint32 id;
    bool operator<(const LookupWord& o) const
    {
        if (word != o.word)
            return word < o.word;
        return std::tie(table, id) < std::tie(o.table, o.id);
    }
};

struct KindColumns {
    int refTable[MaxRefs] = {-1, -1, -1, -1};
    int refCount = 0;
    int personRef = -1; // which of the refs names the main person
    int yearCount = 0;
    QString sql;       // every row
    QString sqlOneRow; // the row of one id
};

struct FindIndex::Data {
    // per slot; a changed item gets a new slot and its old one dies
    std::vector<uint8_t> kind;
    std::vector<qint32> itemId, mediaId;
    std::vector<qint32> refs;   // MaxRefs per slot, 0: none
    std::vector<qint16> years;  // MaxYears per slot, 0: none
    std::vector<uint32_t> memoHash; // tells a changed memo without keeping its text
    std::vector<uint32_t> nameStart;
    std::vector<uint16_t> nameLen;
    std::string names; // UTF-8, as stored
    Bits alive;
    // The build numbers its slots in the catalogue's name order, so that the first results of
    // a search are among the first slots; items written since then get slots from builtSlots on.
    uint32_t builtSlots = 0;
    std::vector<uint32_t> byId[catalog::ItemKindCount]; // built slots of each kind by item id
    std::unordered_map<qint64, uint32_t> laterSlots;     // items written since the build

    // the words of names and memos: sorted vocabulary with postings (slots in increasing order)
    std::string vocab;
    std::vector<uint32_t> vocabStart; // V + 1
    std::vector<uint32_t> postStart;  // V + 1
    std::vector<uint32_t> postings;
    std::map<std::string, std::vector<uint32_t>, std::less<>> laterWords;

    std::vector<uint32_t> order; // the live slots in the catalogue's name order

    std::vector<LookupTable> lookups;
    std::vector<LookupWord> lookupWords; // sorted
    // the items that refer to each lookup row: the built slots by id (up to hitLimit), in slot
    // order; and those of later slots or of ids beyond, by table and id
    std::vector<std::vector<uint32_t>> referrerStart, referrers;
    std::unordered_map<qint64, std::vector<uint32_t>> otherReferrers;
    KindColumns columns[catalog::ItemKindCount];
    QHash<qint32, QString> mediaTypes;
    bool built = false;

    uint32_t slotCount() const { return uint32_t(kind.size()); }
    std::string_view nameOf(uint32_t s) const { return {names.data() + nameStart[s], nameLen[s]}; }
    std::string_view vocabWord(uint32_t i) const
    {
        return {vocab.data() + vocabStart[i], vocabStart[i + 1] - vocabStart[i]};
    }
    bool before(uint32_t a, uint32_t b) const
    {
        const std::string_view x = nameOf(a), y = nameOf(b);
        if (x != y) // many names are there more than once, in several kinds
            if (int c = catalog::compareNamesUtf8(x.data(), int(x.size()), y.data(), int(y.size())))
                return c < 0;
        return std::tie(kind[a], mediaId[a], itemId[a]) < std::tie(kind[b], mediaId[b], itemId[b]);
    }

    void clear()
    {
        *this = Data();
    }
    void prepareColumns();
    uint32_t addSlot(ItemKind k, catalog::Query& q);
    static qint16 yearOf(const KindColumns& c, catalog::Query& q, int y);
    bool sameAs(uint32_t s, catalog::Query& q) const; // the row as the slot has it
    template <typename Fn>
    void forEachWordOfSlot(catalog::Query& q, Fn&& fn);
    uint32_t slotOf(ItemKind k, qint32 id) const;
    void readLookups(catalog::Database& db);
    void addLookupWords(int t, qint32 id, const QByteArray& name);
    void removeLookupWords(int t, qint32 id, const QByteArray& name);
    void readMediaTypes(catalog::Database& db);
    void refreshItem(catalog::Database& db, ItemKind k, qint32 id);
    void refreshLookup(catalog::Database& db, int t, qint32 id);
    int lookupOf(const QByteArray& table) const;
    FoundItem found(uint32_t s) const;
    bool evaluate(const std::vector<QByteArray>& words, const FindRequest& request,
                  uint32_t limit, Bits& acc, const std::function<bool()>& cancelled) const;
};

template <typename Fn>
void FindIndex::Data::forEachWordOfSlot(catalog::Query& q, Fn&& fn)
{
    for (int column : {2, 3}) {
        const QByteArrayView text = q.utf8(column);
        if (!text.isEmpty())
            forEachIndexWordUtf8(text, fn);
    }
}

} // namespace find
