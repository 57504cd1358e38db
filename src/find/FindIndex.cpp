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
namespace {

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

const KindSearch& kindSearch(ItemKind kind)
{
    static const KindSearch table[] = {
        {ItemKind::Book, "Author", {"CopyrightDate", "PublishDate"}},
        {ItemKind::Movie, "Director", {"CopyrightDate", "ReleaseDate"}},
        {ItemKind::Music, "Group", {"ReleaseDate"}},
    };
    return table[int(kind)];
}

QString quoted(const QString& name) { return '"' + name + '"'; }

using Bits = std::vector<uint64_t>;
inline void setBit(Bits& b, uint32_t i) { b[i >> 6] |= uint64_t(1) << (i & 63); }
inline void clearBit(Bits& b, uint32_t i) { b[i >> 6] &= ~(uint64_t(1) << (i & 63)); }
inline bool testBit(const Bits& b, uint32_t i)
{
    return (i >> 6) < b.size() && (b[i >> 6] >> (i & 63)) & 1;
}

bool startsWith(std::string_view s, QByteArrayView prefix)
{
    return s.size() >= size_t(prefix.size()) &&
           std::memcmp(s.data(), prefix.data(), size_t(prefix.size())) == 0;
}

std::string_view viewOf(QByteArrayView v) { return {v.data(), size_t(v.size())}; }

} // namespace

struct LookupTable {
    QString table;
    QString idField;
    QString nameField;
    QHash<qint32, QByteArray> names; // UTF-8
    qint32 maxId = 0;
};

namespace {
// Lookup ids up to here are kept in arrays by id; ids written far beyond the rows (by another
// program) in hashes, so that one such id does not cost an array of its size.
qint32 hitLimit(const LookupTable& table)
{
    return std::min<qint64>(table.maxId, qint64(table.names.size()) * 8 + 65536);
}
} // namespace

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

void FindIndex::Data::prepareColumns()
{
    std::vector<QString> tables;
    for (const catalog::KindDef& k : catalog::itemKinds())
        for (const catalog::KindReference& r : k.references)
            if (std::find(tables.begin(), tables.end(), QString(r.table)) == tables.end())
                tables.push_back(r.table);
    for (const QString& t : tables) {
        const catalog::TableDef* def = catalog::findTable(t);
        LookupTable l;
        l.table = def->name;
        l.idField = def->autoIncrementField()->name;
        for (const catalog::FieldDef& f : def->fields)
            if (f.type == catalog::FieldType::Text) {
                l.nameField = f.name;
                break;
            }
        lookups.push_back(std::move(l));
    }
    for (const catalog::KindDef& k : catalog::itemKinds()) {
        KindColumns& c = columns[int(k.kind)];
        const KindSearch& ks = kindSearch(k.kind);
        QStringList fields = {quoted(k.idField), quoted("MediaID"), quoted(k.nameField),
                              quoted("Memo")};
        for (const catalog::KindReference& r : k.references) {
            for (size_t t = 0; t < lookups.size(); ++t)
                if (lookups[t].table == r.table)
                    c.refTable[c.refCount] = int(t);
            if (QString(r.table) == ks.personTable)
                c.personRef = c.refCount;
            fields << quoted(r.itemField);
            ++c.refCount;
        }
        for (const char* y : ks.yearFields)
            fields << quoted(y);
        fields << "substr(\"PurchaseDate\", 1, 4)";
        c.yearCount = int(ks.yearFields.size()) + 1;
        const QString select = "SELECT " + fields.join(", ") + " FROM " + quoted(k.itemTable);
        c.sql = select + " ORDER BY " + quoted(k.idField);
        c.sqlOneRow = select + " WHERE " + quoted(k.idField) + " = ?";
    }
}

template <typename Fn>
void FindIndex::Data::forEachWordOfSlot(catalog::Query& q, Fn&& fn)
{
    for (int column : {2, 3}) {
        const QByteArrayView text = q.utf8(column);
        if (!text.isEmpty())
            forEachIndexWordUtf8(text, fn);
    }
}

qint16 FindIndex::Data::yearOf(const KindColumns& c, catalog::Query& q, int y)
{
    if (y >= c.yearCount)
        return 0;
    const int column = 4 + c.refCount + y;
    // the purchase date's year comes as text, the others as numbers
    const qint64 year = y + 1 == c.yearCount ? q.utf8(column).toByteArray().toInt()
                                             : q.integer(column);
    return year > 0 && year < 32768 ? qint16(year) : qint16(0);
}

bool FindIndex::Data::sameAs(uint32_t s, catalog::Query& q) const
{
    const KindColumns& c = columns[kind[s]];
    if (mediaId[s] != q.integer(1) || memoHash[s] != uint32_t(qHash(q.utf8(3))))
        return false;
    const QByteArrayView name = q.utf8(2);
    if (nameOf(s) != std::string_view(name.data(), size_t(name.size())))
        return false;
    for (int r = 0; r < c.refCount; ++r)
        if (refs[size_t(s) * MaxRefs + size_t(r)] != q.integer(4 + r))
            return false;
    for (int y = 0; y < MaxYears; ++y)
        if (years[size_t(s) * MaxYears + size_t(y)] != yearOf(c, q, y))
            return false;
    return true;
}

uint32_t FindIndex::Data::addSlot(ItemKind k, catalog::Query& q)
{
    const KindColumns& c = columns[int(k)];
    const uint32_t s = slotCount();
    kind.push_back(uint8_t(k));
    itemId.push_back(qint32(q.integer(0)));
    mediaId.push_back(qint32(q.integer(1)));
    const QByteArrayView name = q.utf8(2);
    nameStart.push_back(uint32_t(names.size()));
    nameLen.push_back(uint16_t(std::min<qsizetype>(name.size(), UINT16_MAX)));
    names.append(name.data(), nameLen.back());
    for (int r = 0; r < MaxRefs; ++r)
        refs.push_back(r < c.refCount ? qint32(q.integer(4 + r)) : 0);
    for (int y = 0; y < MaxYears; ++y)
        years.push_back(yearOf(c, q, y));
    memoHash.push_back(uint32_t(qHash(q.utf8(3))));
    if (alive.size() * 64 <= s)
        alive.push_back(0);
    setBit(alive, s);
    return s;
}

uint32_t FindIndex::Data::slotOf(ItemKind k, qint32 id) const
{
    const auto later = laterSlots.find((qint64(k) << 32) | quint32(id));
    if (later != laterSlots.end())
        return later->second;
    const std::vector<uint32_t>& ids = byId[int(k)];
    const auto it = std::lower_bound(ids.begin(), ids.end(), id,
                                     [this](uint32_t s, qint32 v) { return itemId[s] < v; });
    if (it == ids.end() || itemId[*it] != id)
        return NoSlot;
    return testBit(alive, *it) ? *it : NoSlot;
}

void FindIndex::Data::addLookupWords(int t, qint32 id, const QByteArray& name)
{
    forEachIndexWord(QString::fromUtf8(name), [&](QByteArrayView w) {
        LookupWord lw{std::string(viewOf(w)), uint8_t(t), id};
        const auto at = std::lower_bound(lookupWords.begin(), lookupWords.end(), lw);
        if (at == lookupWords.end() || at->word != lw.word || at->table != lw.table ||
            at->id != id)
            lookupWords.insert(at, std::move(lw));
    });
}

void FindIndex::Data::removeLookupWords(int t, qint32 id, const QByteArray& name)
{
    forEachIndexWord(QString::fromUtf8(name), [&](QByteArrayView w) {
        const LookupWord lw{std::string(viewOf(w)), uint8_t(t), id};
        const auto at = std::lower_bound(lookupWords.begin(), lookupWords.end(), lw);
        if (at != lookupWords.end() && at->word == lw.word && at->table == t && at->id == id)
            lookupWords.erase(at);
    });
}

void FindIndex::Data::readLookups(catalog::Database& db)
{
    lookupWords.clear();
    for (size_t t = 0; t < lookups.size(); ++t) {
        LookupTable& l = lookups[t];
        l.names.clear();
        l.maxId = 0;
        auto q = db.query(QString("SELECT %1, %2 FROM %3")
                              .arg(quoted(l.idField), quoted(l.nameField), quoted(l.table)));
        while (q.next()) {
            const qint32 id = qint32(q.integer(0));
            const QByteArray name = q.utf8(1).toByteArray();
            l.names.insert(id, name);
            l.maxId = std::max(l.maxId, id);
            forEachIndexWord(QString::fromUtf8(name), [&](QByteArrayView w) {
                lookupWords.push_back({std::string(viewOf(w)), uint8_t(t), id});
            });
        }
    }
    std::sort(lookupWords.begin(), lookupWords.end());
    lookupWords.erase(std::unique(lookupWords.begin(), lookupWords.end(),
                                  [](const LookupWord& a, const LookupWord& b) {
                                      return a.word == b.word && a.table == b.table &&
                                             a.id == b.id;
                                  }),
                      lookupWords.end());
}

void FindIndex::Data::readMediaTypes(catalog::Database& db)
{
    mediaTypes.clear();
    auto q = db.query("SELECT \"MediaID\", \"MediaType\" FROM \"MediaType\"");
    while (q.next())
        mediaTypes.insert(qint32(q.integer(0)), QString::fromUtf8(q.utf8(1)));
}

void FindIndex::Data::refreshItem(catalog::Database& db, ItemKind k, qint32 id)
{
    const uint32_t old = slotOf(k, id);
    if (old != NoSlot) {
        clearBit(alive, old);
        const auto at = std::find(order.begin(), order.end(), old);
        if (at != order.end())
            order.erase(at);
    }
    const qint64 key = (qint64(k) << 32) | quint32(id);
    laterSlots.erase(key);
    auto q = db.query(columns[int(k)].sqlOneRow);
    q.bind(1, id);
    if (!q.next())
        return;
    const uint32_t s = addSlot(k, q);
    laterSlots[key] = s;
    const KindColumns& c = columns[int(k)];
    for (int i = 0; i < c.refCount; ++i)
        if (const qint32 ref = refs[size_t(s) * MaxRefs + size_t(i)]; ref > 0)
            otherReferrers[(qint64(c.refTable[i]) << 32) | ref].push_back(s);
    forEachWordOfSlot(q, [&](QByteArrayView w) {
        std::vector<uint32_t>& list = laterWords[std::string(viewOf(w))];
        if (list.empty() || list.back() != s)
            list.push_back(s);
    });
    order.insert(std::lower_bound(order.begin(), order.end(), s,
                                  [this](uint32_t a, uint32_t b) { return before(a, b); }),
                 s);
}

void FindIndex::Data::refreshLookup(catalog::Database& db, int t, qint32 id)
{
    LookupTable& l = lookups[size_t(t)];
    const auto old = l.names.constFind(id);
    if (old != l.names.constEnd()) {
        removeLookupWords(t, id, *old);
        l.names.erase(old);
    }
    auto q = db.query(QString("SELECT %1 FROM %2 WHERE %3 = ?")
                          .arg(quoted(l.nameField), quoted(l.table), quoted(l.idField)));
    q.bind(1, id);
    if (!q.next())
        return;
    const QByteArray name = q.utf8(0).toByteArray();
    l.names.insert(id, name);
    l.maxId = std::max(l.maxId, id);
    addLookupWords(t, id, name);
}

int FindIndex::Data::lookupOf(const QByteArray& table) const
{
    for (size_t t = 0; t < lookups.size(); ++t)
        if (lookups[t].table.compare(QLatin1String(table), Qt::CaseInsensitive) == 0)
            return int(t);
    return -1;
}

FoundItem FindIndex::Data::found(uint32_t s) const
{
    FoundItem f;
    f.kind = ItemKind(kind[s]);
    f.itemId = itemId[s];
    f.mediaId = mediaId[s];
    const std::string_view name = nameOf(s);
    f.name = QString::fromUtf8(name.data(), qsizetype(name.size()));
    f.mediaType = mediaTypes.value(f.mediaId);
    const KindColumns& c = columns[kind[s]];
    if (c.personRef >= 0) {
        const qint32 person = refs[size_t(s) * MaxRefs + size_t(c.personRef)];
        const auto& table = lookups[size_t(c.refTable[c.personRef])].names;
        const auto it = table.constFind(person);
        if (it != table.constEnd())
            f.person = QString::fromUtf8(*it);
    }
    return f;
}

// ---------------------------------------------------------------- FindIndex

FindIndex::FindIndex() : d(std::make_unique<Data>()) {}
FindIndex::~FindIndex() = default;

bool FindIndex::isBuilt() const { return d->built; }

qint64 FindIndex::itemCount() const { return qint64(d->order.size()); }

bool FindIndex::build(catalog::Database& db, const std::function<bool()>& cancelled)
{
    d->clear();
    d->prepareColumns();
    d->readMediaTypes(db);
    d->readLookups(db);

    // The words of each slot by number first, then one counting pass into the postings.
    struct WordHash {
        using is_transparent = void;
        size_t operator()(std::string_view w) const { return std::hash<std::string_view>()(w); }
    };
    std::unordered_map<std::string, uint32_t, WordHash, std::equal_to<>> wordIds;
    std::vector<std::string_view> wordTexts;
    std::vector<uint32_t> slotWords, slotWordsStart{0}, counts;
    std::vector<uint32_t> mine;
    uint32_t kindBegin[catalog::ItemKindCount + 1] = {};
    for (const catalog::KindDef& k : catalog::itemKinds()) {
        kindBegin[int(k.kind)] = d->slotCount();
        auto q = db.query(d->columns[int(k.kind)].sql);
        while (q.next()) {
            if ((d->slotCount() & 0xFFF) == 0 && cancelled && cancelled()) {
                d->clear();
                return false;
            }
            d->addSlot(k.kind, q);
            mine.clear();
            d->forEachWordOfSlot(q, [&](QByteArrayView w) {
                auto it = wordIds.find(viewOf(w));
                if (it == wordIds.end()) {
                    it = wordIds.emplace(std::string(viewOf(w)), uint32_t(wordTexts.size())).first;
                    wordTexts.push_back(it->first);
                    counts.push_back(0);
                }
                mine.push_back(it->second);
            });
            std::sort(mine.begin(), mine.end());
            mine.erase(std::unique(mine.begin(), mine.end()), mine.end());
            for (uint32_t w : mine)
                ++counts[w];
            slotWords.insert(slotWords.end(), mine.begin(), mine.end());
            slotWordsStart.push_back(uint32_t(slotWords.size()));
        }
    }
    kindBegin[catalog::ItemKindCount] = d->slotCount();

    std::vector<uint32_t> sorted(wordTexts.size());
    for (uint32_t i = 0; i < sorted.size(); ++i)
        sorted[i] = i;
    std::sort(sorted.begin(), sorted.end(),
              [&](uint32_t a, uint32_t b) { return wordTexts[a] < wordTexts[b]; });
    std::vector<uint32_t> rank(sorted.size());
    d->vocabStart.reserve(sorted.size() + 1);
    d->postStart.reserve(sorted.size() + 1);
    uint32_t total = 0;
    for (uint32_t r = 0; r < sorted.size(); ++r) {
        rank[sorted[r]] = r;
        d->vocabStart.push_back(uint32_t(d->vocab.size()));
        d->vocab += wordTexts[sorted[r]];
        d->postStart.push_back(total);
        total += counts[sorted[r]];
    }
    d->vocabStart.push_back(uint32_t(d->vocab.size()));
    d->postStart.push_back(total);
    wordTexts.clear();
    wordIds.clear();
    // The first letters of each name's fold key as numbers decide most comparisons of the sort
    // without decoding the names; only equal beginnings compare the whole names.
    std::vector<std::pair<uint64_t, uint64_t>> heads(d->slotCount());
    for (uint32_t s = 0; s < d->slotCount(); ++s) {
        const std::string_view name = d->nameOf(s);
        const QString fold = catalog::nameFoldKey(QString::fromUtf8(name.data(), qsizetype(name.size())));
        uint64_t h[2] = {0, 0};
        for (int i = 0; i < 8 && i < fold.size(); ++i)
            h[i / 4] |= uint64_t(fold[i].unicode()) << (48 - 16 * (i % 4));
        heads[s] = {h[0], h[1]};
    }
    d->order.resize(d->slotCount());
    for (uint32_t s = 0; s < d->order.size(); ++s)
        d->order[s] = s;
    auto less = [&](uint32_t a, uint32_t b) {
        if (heads[a] != heads[b])
            return heads[a] < heads[b];
        return d->before(a, b);
    };
    // In parts on several cores, then merged: the comparisons of whole names are the bulk of
    // the build.
    const size_t parts = d->order.size() < 100000 ? 1 : std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
    std::vector<size_t> bounds;
    for (size_t i = 0; i <= parts; ++i)
        bounds.push_back(d->order.size() * i / parts);
    {
        std::vector<std::thread> sorters;
        for (size_t i = 0; i < parts; ++i)
            sorters.emplace_back([&, i] {
                std::sort(d->order.begin() + bounds[i], d->order.begin() + bounds[i + 1], less);
            });
        for (std::thread& t : sorters)
            t.join();
    }
    for (size_t width = 1; width < parts; width *= 2)
        for (size_t i = 0; i + width < parts; i += 2 * width)
            std::inplace_merge(d->order.begin() + bounds[i], d->order.begin() + bounds[i + width],
                               d->order.begin() + bounds[std::min(parts, i + 2 * width)], less);
    heads = {};

    // Renumber: the slot of an item becomes its place in the order.
    const std::vector<uint32_t>& old = d->order;
    const uint32_t n = d->slotCount();
    auto permute = [&](auto& values, size_t per) {
        std::remove_reference_t<decltype(values)> out(values.size());
        for (uint32_t s = 0; s < n; ++s)
            for (size_t i = 0; i < per; ++i)
                out[size_t(s) * per + i] = values[size_t(old[s]) * per + i];
        values.swap(out);
    };
    permute(d->kind, 1);
    permute(d->itemId, 1);
    permute(d->mediaId, 1);
    permute(d->refs, MaxRefs);
    permute(d->years, MaxYears);
    permute(d->memoHash, 1);
    permute(d->nameStart, 1);
    permute(d->nameLen, 1);
    std::vector<uint32_t> placeOf(n);
    for (uint32_t s = 0; s < n; ++s)
        placeOf[old[s]] = s;
    for (int k = 0; k < catalog::ItemKindCount; ++k) // still in id order: read so
        for (uint32_t o = kindBegin[k]; o < kindBegin[k + 1]; ++o)
            d->byId[k].push_back(placeOf[o]);
    placeOf = {};

    std::vector<uint32_t> fill(d->postStart.begin(), d->postStart.end() - 1);
    d->postings.resize(total);
    for (uint32_t s = 0; s < n; ++s) // in slot order, so every list is in slot order
        for (uint32_t i = slotWordsStart[old[s]]; i < slotWordsStart[old[s] + 1]; ++i)
            d->postings[fill[rank[slotWords[i]]]++] = s;
    for (uint32_t s = 0; s < n; ++s)
        d->order[s] = s;
    // who refers to each lookup row, in slot order
    d->referrerStart.assign(d->lookups.size(), {});
    d->referrers.assign(d->lookups.size(), {});
    for (size_t t = 0; t < d->lookups.size(); ++t)
        d->referrerStart[t].assign(size_t(hitLimit(d->lookups[t])) + 2, 0);
    auto forEachRef = [&](auto&& fn) {
        for (uint32_t s = 0; s < n; ++s) {
            const KindColumns& c = d->columns[d->kind[s]];
            for (int i = 0; i < c.refCount; ++i)
                if (const qint32 id = d->refs[size_t(s) * MaxRefs + size_t(i)]; id > 0)
                    fn(s, size_t(c.refTable[i]), id);
        }
    };
    forEachRef([&](uint32_t s, size_t t, qint32 id) {
        if (size_t(id) + 1 < d->referrerStart[t].size())
            ++d->referrerStart[t][size_t(id) + 1];
        else
            d->otherReferrers[(qint64(t) << 32) | id].push_back(s);
    });
    std::vector<std::vector<uint32_t>> next(d->lookups.size());
    for (size_t t = 0; t < d->lookups.size(); ++t) {
        std::vector<uint32_t>& starts = d->referrerStart[t];
        for (size_t i = 1; i < starts.size(); ++i)
            starts[i] += starts[i - 1];
        d->referrers[t].resize(starts.back());
        next[t].assign(starts.begin(), starts.end() - 1);
    }
    forEachRef([&](uint32_t s, size_t t, qint32 id) {
        if (size_t(id) + 1 < d->referrerStart[t].size())
            d->referrers[t][next[t][size_t(id)]++] = s;
    });

    d->builtSlots = n;
    // what grew while it was read keeps no spare room
    d->names.shrink_to_fit();
    d->vocab.shrink_to_fit();
    d->lookupWords.shrink_to_fit();
    d->alive.shrink_to_fit();
    d->built = true;
    return true;
}

void FindIndex::refresh(catalog::Database& db, const std::vector<ChangedRow>& rows)
{
    if (!d->built)
        return;
    std::set<std::pair<QByteArray, qint64>> seen;
    bool mediaTypes = false;
    for (const ChangedRow& row : rows) {
        if (!seen.insert({row.table.toLower(), row.rowid}).second)
            continue;
        const QString table = QString::fromUtf8(row.table);
        if (const catalog::KindDef* k = catalog::kindOfTable(table);
            k && table.compare(QLatin1String(k->itemTable), Qt::CaseInsensitive) == 0) {
            d->refreshItem(db, k->kind, qint32(row.rowid));
        } else if (const int t = d->lookupOf(row.table); t >= 0) {
            d->refreshLookup(db, t, qint32(row.rowid));
        } else if (table.compare(QLatin1String("MediaType"), Qt::CaseInsensitive) == 0) {
            mediaTypes = true;
        }
    }
    if (mediaTypes)
        d->readMediaTypes(db);
}

bool FindIndex::catchUp(catalog::Database& db, const std::function<bool()>& cancelled)
{
    if (!d->built)
        return false;
    std::vector<ChangedRow> changed;
    auto tooMany = [&] { return changed.size() > MaxRowsToCatchUp; };
    for (const catalog::KindDef& k : catalog::itemKinds()) {
        // the live slots of the kind by id, beside the rows by id
        std::vector<uint32_t> live;
        for (uint32_t s : d->byId[int(k.kind)])
            if (testBit(d->alive, s))
                live.push_back(s);
        for (const auto& [key, s] : d->laterSlots)
            if ((key >> 32) == qint64(k.kind) && testBit(d->alive, s))
                live.push_back(s);
        std::sort(live.begin(), live.end(),
                  [this](uint32_t a, uint32_t b) { return d->itemId[a] < d->itemId[b]; });
        const QByteArray table(k.itemTable);
        size_t i = 0;
        auto q = db.query(d->columns[int(k.kind)].sql);
        for (qint64 row = 0; q.next(); ++row) {
            if ((row & 0xFFF) == 0 && cancelled && cancelled())
                return false;
            const qint32 id = qint32(q.integer(0));
            for (; i < live.size() && d->itemId[live[i]] < id; ++i)
                changed.push_back({table, d->itemId[live[i]]}); // deleted
            if (i < live.size() && d->itemId[live[i]] == id) {
                if (!d->sameAs(live[i], q))
                    changed.push_back({table, id});
                ++i;
            } else {
                changed.push_back({table, id}); // added
            }
            if (tooMany())
                return false;
        }
        for (; i < live.size(); ++i)
            changed.push_back({table, d->itemId[live[i]]});
        if (tooMany())
            return false;
    }
    for (const LookupTable& l : d->lookups) {
        QSet<qint32> seen;
        auto q = db.query(QString("SELECT %1, %2 FROM %3")
                              .arg(quoted(l.idField), quoted(l.nameField), quoted(l.table)));
        while (q.next()) {
            const qint32 id = qint32(q.integer(0));
            seen.insert(id);
            const auto it = l.names.constFind(id);
            if (it == l.names.constEnd() || *it != q.utf8(1))
                changed.push_back({l.table.toUtf8(), id});
        }
        for (auto it = l.names.constBegin(); it != l.names.constEnd(); ++it)
            if (!seen.contains(it.key()))
                changed.push_back({l.table.toUtf8(), it.key()});
        if (tooMany())
            return false;
    }
    changed.push_back({"MediaType", 0}); // few: read again
    refresh(db, changed);
    return true;
}

// The slots that match every word, among the built slots below `limit` and all later ones.
// false: cancelled.
bool FindIndex::Data::evaluate(const std::vector<QByteArray>& words, const FindRequest& request,
                               uint32_t limit, Bits& acc,
                               const std::function<bool()>& cancelled) const
{
    const uint32_t n = slotCount();
    const size_t blocks = alive.size();
    // blocks below limitBlock and from laterBlock on are looked at; the others stay empty
    const size_t limitBlock = std::min(blocks, (size_t(limit) + 63) / 64);
    const size_t laterBlock = std::max(limitBlock, size_t(builtSlots) / 64);
    auto looked = [&](size_t b) { return b < limitBlock || b >= laterBlock; };
    acc.assign(blocks, 0);
    for (size_t b = 0; b < blocks; ++b)
        if (looked(b))
            acc[b] = alive[b];
    if (request.kind || !request.mediaType.isEmpty()) {
        QList<qint32> media;
        for (auto it = mediaTypes.begin(); it != mediaTypes.end(); ++it)
            if (catalog::compareNames(it.value(), request.mediaType) == 0)
                media << it.key();
        for (uint32_t s = 0; s < n; ++s)
            if ((request.kind && kind[s] != uint8_t(*request.kind)) ||
                (!request.mediaType.isEmpty() && !media.contains(mediaId[s])))
                clearBit(acc, s);
    }
    auto forEachCandidate = [&](auto&& fn) {
        for (size_t w = 0; w < acc.size(); ++w)
            for (uint64_t bits = acc[w]; bits; bits &= bits - 1)
                fn(uint32_t(w * 64 + size_t(std::countr_zero(bits))));
    };
    const uint32_t builtLimit = uint32_t(std::min<size_t>(limitBlock * 64, builtSlots));

    Bits hit(blocks);
    std::vector<Bits> lookupHits(lookups.size());
    std::unordered_set<qint64> farHits; // lookup ids far beyond their table's row count
    for (const QByteArray& word : words) {
        if (cancelled && cancelled())
            return false;
        std::fill(hit.begin(), hit.end(), 0);
        farHits.clear();
        // names and memos: the built slots' lists are in slot order, so they stop at the limit
        const uint32_t v = uint32_t(vocabStart.size()) - 1;
        uint32_t lo = 0, hi = v;
        while (lo < hi) {
            const uint32_t mid = (lo + hi) / 2;
            if (vocabWord(mid) < viewOf(word))
                lo = mid + 1;
            else
                hi = mid;
        }
        for (uint32_t i = lo; i < v && startsWith(vocabWord(i), word); ++i)
            for (uint32_t p = postStart[i]; p < postStart[i + 1] && postings[p] < builtLimit; ++p)
                setBit(hit, postings[p]);
        for (auto it = laterWords.lower_bound(viewOf(word));
             it != laterWords.end() && startsWith(it->first, word); ++it)
            for (uint32_t s : it->second)
                setBit(hit, s);
        if (cancelled && cancelled())
            return false;
        // lookup values: the rows whose names match, then the items that refer to them
        for (size_t t = 0; t < lookups.size(); ++t)
            lookupHits[t].assign(size_t(hitLimit(lookups[t])) / 64 + 1, 0);
        for (auto it = std::lower_bound(lookupWords.begin(), lookupWords.end(), word,
                                        [](const LookupWord& a, const QByteArray& w) {
                                            return a.word < viewOf(w);
                                        });
             it != lookupWords.end() && startsWith(it->word, word); ++it) {
            if (it->id <= 0)
                continue;
            const qint64 key = (qint64(it->table) << 32) | it->id;
            if (it->id <= hitLimit(lookups[it->table])) {
                if (testBit(lookupHits[it->table], uint32_t(it->id)))
                    continue; // another word of the same name
                setBit(lookupHits[it->table], uint32_t(it->id));
            } else if (!farHits.insert(key).second) {
                continue;
            }
            const std::vector<uint32_t>& starts = referrerStart[it->table];
            if (size_t(it->id) + 1 < starts.size()) {
                const std::vector<uint32_t>& near = referrers[it->table];
                for (uint32_t p = starts[size_t(it->id)];
                     p < starts[size_t(it->id) + 1] && near[p] < builtLimit; ++p)
                    setBit(hit, near[p]);
            }
            if (const auto other = otherReferrers.find(key); other != otherReferrers.end())
                for (uint32_t r : other->second)
                    if (r < builtLimit || r >= builtSlots)
                        setBit(hit, r);
        }
        // a year: the items of that year
        if (isYearWord(word)) {
            const qint16 year = qint16(word.toInt());
            forEachCandidate([&](uint32_t s) {
                const qint16* y = &years[size_t(s) * MaxYears];
                if (y[0] == year || y[1] == year || y[2] == year)
                    setBit(hit, s);
            });
        }
        for (size_t w = 0; w < acc.size(); ++w)
            acc[w] &= hit[w];
    }
    return true;
}

bool FindIndex::search(const FindRequest& request, FindResult& out,
                       const std::function<bool()>& cancelled,
                       const std::function<void(const FindResult&)>& firstPage) const
{
    out = FindResult();
    const std::vector<QByteArray> words = queryWords(request.text);
    if (words.empty() || !d->built)
        return true;
    const Data& x = *d;
    Bits acc;
    // First the beginning of the order, as far as the first page needs: in a large catalogue
    // its rows are known long before the whole list and its count.
    const uint32_t firstPart = std::max(FirstPartSlots, x.builtSlots / 16);
    if (firstPage && firstPart < x.builtSlots) {
        if (!x.evaluate(words, request, firstPart, acc, cancelled))
            return false;
        FindResult page;
        page.count = -1; // not counted yet
        const size_t wanted = size_t(request.limit > 0 ? std::min(request.limit, FirstPageRows)
                                                       : FirstPageRows);
        for (uint32_t s : x.order) {
            if (page.items.size() >= wanted || (s >= firstPart && s < x.builtSlots))
                break; // beyond what was looked at
            if (testBit(acc, s))
                page.items.push_back(x.found(s));
        }
        if (page.items.size() >= wanted)
            firstPage(page);
    }
    if (!x.evaluate(words, request, x.builtSlots, acc, cancelled))
        return false;
    for (uint64_t bits : acc)
        out.count += std::popcount(bits);
    const qint64 wanted = request.limit > 0 ? std::min(qint64(request.limit), out.count)
                                            : out.count;
    out.items.reserve(size_t(wanted));
    for (uint32_t s : x.order) {
        if (qint64(out.items.size()) >= wanted)
            break;
        if (!testBit(acc, s))
            continue;
        out.items.push_back(x.found(s));
        if ((out.items.size() & 0xFF) == 0 && cancelled && cancelled())
            return false;
    }
    return true;
}

} // namespace find
