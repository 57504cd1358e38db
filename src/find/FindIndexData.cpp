/*
 * Fills the index's columns from catalogue rows, keeps them right as single rows change, and finds
 * the slots that match a search. prepareColumns() comes first, as it fixes the lookup table
 * numbers and the select column order that the row readers count on. refreshItem() gives a changed
 * item a new slot and only clears the old one's alive bit, so word and referrer lists may still
 * name dead slots; evaluate() drops those by starting from the alive bits. Slots hold ids of
 * lookup rows and media types, not their names, so renaming such a row touches no slot.
 */
#include "find/FindIndexData.h"

namespace find {

// Runs once on a fresh Data, because it appends to lookups and counts refCount up from its initial
// zero. Its selects list the item id, media id, name, memo, lookup ids and years in that order.
// sameAs(), addSlot(), yearOf() and forEachWordOfSlot() read by position, so a change of order
// here must be made there too.
void FindIndex::Data::prepareColumns()
{
    // A table that several kinds refer to is entered once. Its position in lookups then serves as
    // the table number in refTable, in LookupWord and in the referrer keys.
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
        // The first text field in the table definition is taken as the row's name, so the order of
        // fields there matters.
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
            // personRef is a place among this kind's own refs, not a table number; found() goes
            // through refTable to reach the table.
            if (QString(r.table) == ks.personTable)
                c.personRef = c.refCount;
            fields << quoted(r.itemField);
            ++c.refCount;
        }
        for (const char* y : ks.yearFields)
            fields << quoted(y);
        // The purchase year must stay last: yearOf() knows it by that place and reads it as text.
        // It is also the one added to yearCount.
        fields << "substr(\"PurchaseDate\", 1, 4)";
        c.yearCount = int(ks.yearFields.size()) + 1;
        const QString select = "SELECT " + fields.join(", ") + " FROM " + quoted(k.itemTable);
        c.sql = select + " ORDER BY " + quoted(k.idField);
        c.sqlOneRow = select + " WHERE " + quoted(k.idField) + " = ?";
    }
}

// Reads the y-th year of the row q stands on. With two lookup ids and yearCount 3, y = 2 is column
// 4 + 2 + 2 = 8, the purchase year. A kind with fewer years gets 0 for the rest, so callers can
// run to MaxYears.
qint16 FindIndex::Data::yearOf(const KindColumns& c, catalog::Query& q, int y)
{
    if (y >= c.yearCount)
        return 0;
    const int column = 4 + c.refCount + y;
    // the purchase date's year comes as text, the others as numbers
    const qint64 year = y + 1 == c.yearCount ? q.utf8(column).toByteArray().toInt()
                                             : q.integer(column);
    // 0 means no year, and 32767 is the most a qint16 holds. An empty or unreadable purchase date
    // ends here as 0 too, since toInt() gives 0 for it.
    return year > 0 && year < 32768 ? qint16(year) : qint16(0);
}

// The memo is compared by hash alone, as its text is not kept, so two memos with the same hash
// count as equal. q must stand on a row selected with this kind's columns.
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
    // Places beyond the kind's years compare equal, because addSlot() stored the same 0 that
    // yearOf() returns for them.
    for (int y = 0; y < MaxYears; ++y)
        if (years[size_t(s) * MaxYears + size_t(y)] != yearOf(c, q, y))
            return false;
    return true;
}

// Appends one entry per slot to each column, and MaxRefs or MaxYears entries to refs and years, so
// that a slot number finds its values by multiplication. It enters the slot in no word list, order
// or id map; that is left to the caller.
uint32_t FindIndex::Data::addSlot(ItemKind k, catalog::Query& q)
{
    const KindColumns& c = columns[int(k)];
    // Taken before the first push_back, since slotCount() is the size of kind.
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
    // One block holds 64 slots: slot 63 still fits in the first, while for slot 64 the test 1 * 64
    // <= 64 adds a second.
    if (alive.size() * 64 <= s)
        alive.push_back(0);
    setBit(alive, s);
    return s;
}

// Looks among the later slots first, because byId still lists the built slot of an item that was
// rewritten since. The id goes into the key as quint32, so that a negative one does not spread its
// sign over the kind's bits.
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
    // A built slot that is dead, with no later slot, belongs to an item that was deleted.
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

// Needs the name as it was indexed: words are found by splitting it again, so a newer name would
// leave old entries behind.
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
    // Sorting once after reading all tables spares an insertion in the middle for each word.
    // evaluate() and addLookupWords() search this order by halving.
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

// Serves added, changed and deleted items alike: the old slot is retired first, then the row is
// read again, and a missing row ends it there.
void FindIndex::Data::refreshItem(catalog::Database& db, ItemKind k, qint32 id)
{
    const uint32_t old = slotOf(k, id);
    if (old != NoSlot) {
        clearBit(alive, old);
        // The slot has to leave order as well, for order holds live slots only. Its entries in the
        // word and referrer lists stay.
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
        // The new slot has the highest number so far, so if the list has it already, from a
        // repeated word, it is the last entry. Appending also keeps the list in slot order.
        std::vector<uint32_t>& list = laterWords[std::string(viewOf(w))];
        if (list.empty() || list.back() != s)
            list.push_back(s);
    });
    // before() reads the slot's name, kind and ids, so this can only follow addSlot().
    order.insert(std::lower_bound(order.begin(), order.end(), s,
                                  [this](uint32_t a, uint32_t b) { return before(a, b); }),
                 s);
}

// Items are not re-read, as they refer to the row by id and the search goes from word to id to
// item. maxId only grows here, even when the row with the highest id is gone.
void FindIndex::Data::refreshLookup(catalog::Database& db, int t, qint32 id)
{
    LookupTable& l = lookups[size_t(t)];
    const auto old = l.names.constFind(id);
    if (old != l.names.constEnd()) {
        // The words go before the name is erased, since the name is what tells which words to
        // remove.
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

// Gives the table number for a changed row's table name, in any letter case, or -1 when it is not
// a lookup table.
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
    // Goes from the ref's place to its table number to the row's name. An id of 0 or one without a
    // row leaves the person empty.
    if (c.personRef >= 0) {
        const qint32 person = refs[size_t(s) * MaxRefs + size_t(c.personRef)];
        const auto& table = lookups[size_t(c.refTable[c.personRef])].names;
        const auto it = table.constFind(person);
        if (it != table.constEnd())
            f.person = QString::fromUtf8(*it);
    }
    return f;
}

// The slots that match every word, among the built slots below `limit` and all later ones.
// false: cancelled.
bool FindIndex::Data::evaluate(const std::vector<QByteArray>& words, const FindRequest& request,
                               uint32_t limit, Bits& acc,
                               const std::function<bool()>& cancelled) const
{
    // Without any words, all live slots looked at that pass the kind and media type filters
    // remain.
    const uint32_t n = slotCount();
    const size_t blocks = alive.size();
    // blocks below limitBlock and from laterBlock on are looked at; the others stay empty
    const size_t limitBlock = std::min(blocks, (size_t(limit) + 63) / 64);
    // The limit is rounded up to whole blocks: 100 becomes 2 blocks, or 128 slots. The later slots
    // need not begin on a block's edge: with 100000 built slots they start inside block 1562, so
    // that block is looked at as well.
    const size_t laterBlock = std::max(limitBlock, size_t(builtSlots) / 64);
    auto looked = [&](size_t b) { return b < limitBlock || b >= laterBlock; };
    acc.assign(blocks, 0);
    for (size_t b = 0; b < blocks; ++b)
        if (looked(b))
            acc[b] = alive[b];
    // Several media types may compare equal to the requested name, so their ids are collected. If
    // none does, the list is empty and every slot is cleared.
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
        // Finds the first vocabulary word not below the searched one. Words that begin with it
        // follow directly in sorted order: for "car" these could be "car", "care" and "cart", and
        // "cat" ends the run.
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
            // 0 in refs means no reference, and refreshItem() records only ids above 0.
            if (it->id <= 0)
                continue;
            const qint64 key = (qint64(it->table) << 32) | it->id;
            // With 1000 rows and a highest id of 5000000, hitLimit is 1000 * 8 + 65536 = 73536.
            // Ids up to that use the bit array, and higher ones go to farHits.
            if (it->id <= hitLimit(lookups[it->table])) {
                if (testBit(lookupHits[it->table], uint32_t(it->id)))
                    continue; // another word of the same name
                setBit(lookupHits[it->table], uint32_t(it->id));
            } else if (!farHits.insert(key).second) {
                continue;
            }
            const std::vector<uint32_t>& starts = referrerStart[it->table];
            // Ids past the end of starts have no array entry; their items can only be in
            // otherReferrers. Both places are asked, since a row can have built and later
            // referrers.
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
            // Only slots that passed the filters and earlier words are tested. The year adds to
            // the hits, so a word such as 1984 matches a name as well as a year.
            forEachCandidate([&](uint32_t s) {
                const qint16* y = &years[size_t(s) * MaxYears];
                if (y[0] == year || y[1] == year || y[2] == year)
                    setBit(hit, s);
            });
        }
        // Each word narrows the result, so a slot must be hit by all of them. Hits on dead slots
        // vanish here too, their bits being unset from the start.
        for (size_t w = 0; w < acc.size(); ++w)
            acc[w] &= hit[w];
    }
    return true;
}

} // namespace find
