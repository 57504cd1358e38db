#pragma once

#include "catalog/Kinds.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace catalog { class Database; }

namespace find {

// One item that a search found, with what the result list shows of it.
struct FoundItem {
    catalog::ItemKind kind = catalog::ItemKind::Book;
    qint32 itemId = 0;
    qint32 mediaId = 0;
    QString name;
    QString mediaType;
    QString person; // author, artist or director; empty when none
};

struct FindRequest {
    QString text;
    std::optional<catalog::ItemKind> kind; // only items of this kind
    QString mediaType;                     // only items of this media type (by name)
    int limit = 1000;                      // items listed at most; the count covers all
};

struct FindResult {
    std::vector<FoundItem> items; // the first `limit` matches in the catalogue's name order
    qint64 count = 0;             // every match; -1 in a first page, before they are counted
};

// A row the program's own connection wrote (Database::setRowObserver).
struct ChangedRow {
    QByteArray table;
    qint64 rowid = 0;
};

// The word index of a whole catalogue, in memory: every item of the three kinds with the words
// of its name and memo, the words of the lookup lists' names, the items' years, and their
// order by name. Built from the catalogue in one pass, then kept right by re-reading the rows
// that changed. Not thread-safe: one thread at a time uses it (FindService's worker, or the
// command-line tool).
class FindIndex {
public:
    FindIndex();
    ~FindIndex();
    FindIndex(const FindIndex&) = delete;
    FindIndex& operator=(const FindIndex&) = delete;

    // Reads every item, lookup list and media type; cancelled() is asked now and then and
    // stops the build (the index is then empty). Throws EngineError.
    bool build(catalog::Database& db, const std::function<bool()>& cancelled = {});
    // Re-reads these rows: items added, changed or deleted, lookup names and media types.
    void refresh(catalog::Database& db, const std::vector<ChangedRow>& rows);
    // After another program's writes, whose rows are not known: compares every row with the
    // index and re-reads those that differ. false: not built, cancelled, or so many changed
    // that a new build is quicker (the index is then as before).
    bool catchUp(catalog::Database& db, const std::function<bool()>& cancelled = {});

    // Every word of the text must begin a word of the item's name, memo or lookup values, or
    // be the item's year. firstPage, when given, gets the first rows as soon as they are known
    // (in a large catalogue, before the whole list and its count).
    // Returns false when cancelled() stopped it.
    bool search(const FindRequest& request, FindResult& out,
                const std::function<bool()>& cancelled = {},
                const std::function<void(const FindResult&)>& firstPage = {}) const;

    qint64 itemCount() const;
    bool isBuilt() const;

    struct Data;

private:
    std::unique_ptr<Data> d;
};

} // namespace find
