/*
 * Keeps the catalogue's items in memory as numbered slots, with a sorted vocabulary, a list of
 * slots for each word, and lists of the slots that refer to each lookup row. build() fills all of
 * this and numbers the slots in name order. refresh() reads single changed rows again, and
 * catchUp() compares the index with the database to find such rows for it. search() turns the
 * query into a set of bits, one for each slot, and walks the order to give the hits sorted.
 */
#include "find/FindIndexData.h"

namespace find {

// ---------------------------------------------------------------- FindIndex

FindIndex::FindIndex() : d(std::make_unique<Data>()) {}
// Defined here because destroying the unique_ptr needs the complete Data type.
FindIndex::~FindIndex() = default;

bool FindIndex::isBuilt() const { return d->built; }

qint64 FindIndex::itemCount() const { return qint64(d->order.size()); }

// Gives false only when cancelled, and then the index is empty rather than half filled.
bool FindIndex::build(catalog::Database& db, const std::function<bool()>& cancelled)
{
    d->clear();
    d->prepareColumns();
    d->readMediaTypes(db);
    d->readLookups(db);

    // The words of each slot by number first, then one counting pass into the postings.
    struct WordHash {
        using is_transparent = void;
        // With is_transparent, a word can be looked up as a view, so a string is made only for a
        // new word.
        size_t operator()(std::string_view w) const { return std::hash<std::string_view>()(w); }
    };
    std::unordered_map<std::string, uint32_t, WordHash, std::equal_to<>> wordIds;
    // These views point into the keys of wordIds, which stay in place when the map grows. They
    // must be dropped before the map is cleared.
    std::vector<std::string_view> wordTexts;
    std::vector<uint32_t> slotWords, slotWordsStart{0}, counts;
    std::vector<uint32_t> mine;
    uint32_t kindBegin[catalog::ItemKindCount + 1] = {};
    for (const catalog::KindDef& k : catalog::itemKinds()) {
        kindBegin[int(k.kind)] = d->slotCount();
        auto q = db.query(d->columns[int(k.kind)].sql);
        while (q.next()) {
            // Asked at every 4096th slot, so that the callback costs little.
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
            // A word used twice in one item must count once, or its list would hold the slot
            // twice: 7, 3, 7 becomes 3, 7.
            std::sort(mine.begin(), mine.end());
            mine.erase(std::unique(mine.begin(), mine.end()), mine.end());
            for (uint32_t w : mine)
                ++counts[w];
            slotWords.insert(slotWords.end(), mine.begin(), mine.end());
            slotWordsStart.push_back(uint32_t(slotWords.size()));
        }
    }
    kindBegin[catalog::ItemKindCount] = d->slotCount();

    // sorted gives the word number at each alphabetical place and rank is its inverse. If "moon"
    // is read first and in two slots, then "air" in one, sorted is 1, 0, vocab is "airmoon",
    // vocabStart is 0, 3, 7 and postStart is 0, 1, 3.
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
    // The closing entries let the last word find its end as the others do, at the next word's
    // start.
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
        // Eight UTF-16 units fit, four to a number with the first in the highest bits, so
        // comparing numbers compares letters: "ab" gives 0x0061006200000000. Shorter names are
        // filled with zeros and come first.
        uint64_t h[2] = {0, 0};
        for (int i = 0; i < 8 && i < fold.size(); ++i)
            h[i / 4] |= uint64_t(fold[i].unicode()) << (48 - 16 * (i % 4));
        heads[s] = {h[0], h[1]};
    }
    d->order.resize(d->slotCount());
    for (uint32_t s = 0; s < d->order.size(); ++s)
        d->order[s] = s;
    // The heads must agree with the order before() gives, or the merged list would not be sorted
    // by either.
    auto less = [&](uint32_t a, uint32_t b) {
        if (heads[a] != heads[b])
            return heads[a] < heads[b];
        return d->before(a, b);
    };
    // In parts on several cores, then merged: the comparisons of whole names are the bulk of
    // the build.
    const size_t parts = d->order.size() < 100000 ? 1 : std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
    // Part i runs from bounds[i] to bounds[i + 1]; 100003 items in four parts give 0, 25000,
    // 50001, 75002, 100003.
    std::vector<size_t> bounds;
    for (size_t i = 0; i <= parts; ++i)
        bounds.push_back(d->order.size() * i / parts);
    {
        // The ranges do not overlap and the comparison only reads, so no lock is needed; all
        // threads are joined before the merge.
        std::vector<std::thread> sorters;
        for (size_t i = 0; i < parts; ++i)
            sorters.emplace_back([&, i] {
                std::sort(d->order.begin() + bounds[i], d->order.begin() + bounds[i + 1], less);
            });
        for (std::thread& t : sorters)
            t.join();
    }
    // Neighbouring runs are merged and the width doubles. With three parts, 0 and 1 merge first
    // while 2 waits, then the pair merges with 2; min() keeps the last bound in range.
    for (size_t width = 1; width < parts; width *= 2)
        for (size_t i = 0; i + width < parts; i += 2 * width)
            std::inplace_merge(d->order.begin() + bounds[i], d->order.begin() + bounds[i + width],
                               d->order.begin() + bounds[std::min(parts, i + 2 * width)], less);
    heads = {};

    // Renumber: the slot of an item becomes its place in the order.
    const std::vector<uint32_t>& old = d->order;
    // From here to the reset of the order, old[s] is the former slot of the item now at s.
    const uint32_t n = d->slotCount();
    // per is the number of cells a slot has. With the order 2, 0, 1, new slot 0 takes the cells of
    // old slot 2.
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
    // The inverse of old: for the order 2, 0, 1 it is 1, 2, 0.
    std::vector<uint32_t> placeOf(n);
    for (uint32_t s = 0; s < n; ++s)
        placeOf[old[s]] = s;
    for (int k = 0; k < catalog::ItemKindCount; ++k) // still in id order: read so
        for (uint32_t o = kindBegin[k]; o < kindBegin[k + 1]; ++o)
            d->byId[k].push_back(placeOf[o]);
    placeOf = {};

    // The next free cell of each word's list. postStart has its closing entry even without words,
    // so the end can be stepped back.
    std::vector<uint32_t> fill(d->postStart.begin(), d->postStart.end() - 1);
    d->postings.resize(total);
    // slotWords was not renumbered and is still read by the old slot.
    for (uint32_t s = 0; s < n; ++s) // in slot order, so every list is in slot order
        for (uint32_t i = slotWordsStart[old[s]]; i < slotWordsStart[old[s] + 1]; ++i)
            d->postings[fill[rank[slotWords[i]]]++] = s;
    // Only now may the order become 0, 1, 2 and so on, because old refers to this same vector.
    for (uint32_t s = 0; s < n; ++s)
        d->order[s] = s;
    // who refers to each lookup row, in slot order
    d->referrerStart.assign(d->lookups.size(), {});
    d->referrers.assign(d->lookups.size(), {});
    for (size_t t = 0; t < d->lookups.size(); ++t)
        d->referrerStart[t].assign(size_t(hitLimit(d->lookups[t])) + 2, 0);
    // Runs twice, to count and then to fill, so both passes must see the same references. Ids of
    // zero or less refer to nothing.
    auto forEachRef = [&](auto&& fn) {
        for (uint32_t s = 0; s < n; ++s) {
            const KindColumns& c = d->columns[d->kind[s]];
            for (int i = 0; i < c.refCount; ++i)
                if (const qint32 id = d->refs[size_t(s) * MaxRefs + size_t(i)]; id > 0)
                    fn(s, size_t(c.refTable[i]), id);
        }
    };
    // Ids up to hitLimit() are counted one place higher, which leaves room for the sums below.
    // Larger ids go to a map keyed by table in the high half and id in the low half, so one huge
    // id does not stretch the array.
    forEachRef([&](uint32_t s, size_t t, qint32 id) {
        if (size_t(id) + 1 < d->referrerStart[t].size())
            ++d->referrerStart[t][size_t(id) + 1];
        else
            d->otherReferrers[(qint64(t) << 32) | id].push_back(s);
    });
    std::vector<std::vector<uint32_t>> next(d->lookups.size());
    // Running sums turn counts into starts. References to ids 1, 3, 1 with a limit of 3 count as
    // 0, 0, 2, 0, 1 and sum to 0, 0, 2, 2, 3, so id 1 has cells 0 and 1, id 2 none and id 3 cell
    // 2.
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

    // Slots below this number are in name order by number; search() relies on that for its first
    // page.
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
    // The table name is lowered so that one row reported in two spellings is read once.
    std::set<std::pair<QByteArray, qint64>> seen;
    bool mediaTypes = false;
    for (const ChangedRow& row : rows) {
        if (!seen.insert({row.table.toLower(), row.rowid}).second)
            continue;
        const QString table = QString::fromUtf8(row.table);
        // The kind counts only when the changed table is its own item table; other tables go on to
        // the lookups.
        if (const catalog::KindDef* k = catalog::kindOfTable(table);
            k && table.compare(QLatin1String(k->itemTable), Qt::CaseInsensitive) == 0) {
            d->refreshItem(db, k->kind, qint32(row.rowid));
        } else if (const int t = d->lookupOf(row.table); t >= 0) {
            d->refreshLookup(db, t, qint32(row.rowid));
        } else if (table.compare(QLatin1String("MediaType"), Qt::CaseInsensitive) == 0) {
            mediaTypes = true;
        }
    }
    // Read once after the loop, however many of its rows changed.
    if (mediaTypes)
        d->readMediaTypes(db);
}

// Gives false when the index is not built, the work is cancelled or too much has changed. The
// index is untouched then, since changes are only collected until the final refresh().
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
        // The comparison below steps through both sides at once, so the slots must be in id order
        // like the rows.
        std::sort(live.begin(), live.end(),
                  [this](uint32_t a, uint32_t b) { return d->itemId[a] < d->itemId[b]; });
        const QByteArray table(k.itemTable);
        size_t i = 0;
        auto q = db.query(d->columns[int(k.kind)].sql);
        // With slots for ids 2, 5, 7 and rows 2, 7, 9, ids 2 and 7 are compared, 5 is noted as
        // deleted and 9 as added.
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
        // Slots left after the last row have lost their rows too.
        for (; i < live.size(); ++i)
            changed.push_back({table, d->itemId[live[i]]});
        if (tooMany())
            return false;
    }
    for (const LookupTable& l : d->lookups) {
        // This query asks for no order, so deleted rows are found by the ids not seen.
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

// No words or no built index gives true with an empty result; after false, out may be incomplete
// and is not to be used.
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
    // Skipped when the first part would already cover all built slots.
    if (firstPage && firstPart < x.builtSlots) {
        if (!x.evaluate(words, request, firstPart, acc, cancelled))
            return false;
        FindResult page;
        page.count = -1; // not counted yet
        const size_t wanted = size_t(request.limit > 0 ? std::min(request.limit, FirstPageRows)
                                                       : FirstPageRows);
        // A built slot from firstPart on ends the walk, but one added later, numbered builtSlots
        // or above, can stand anywhere in the order and does not.
        for (uint32_t s : x.order) {
            if (page.items.size() >= wanted || (s >= firstPart && s < x.builtSlots))
                break; // beyond what was looked at
            if (testBit(acc, s))
                page.items.push_back(x.found(s));
        }
        // A page that is not full is held back, since further hits may lie beyond the first part.
        if (page.items.size() >= wanted)
            firstPage(page);
    }
    if (!x.evaluate(words, request, x.builtSlots, acc, cancelled))
        return false;
    // Counts every hit whatever the limit: 2500 hits with a limit of 100 give a count of 2500 and
    // 100 items.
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
