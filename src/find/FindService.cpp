/*
 * Hands searches from the calling thread to one worker and brings the answers back as queued
 * signals. find() lets takeChanges() pass on the rows observed so far, then stores the request
 * under a new number and wakes run(). The threads meet in the members guarded by m_mutex;
 * m_observed, m_tooManyObserved and m_dataVersion stay on the calling side, the index on the
 * worker's. of() keeps one service at a time, and dropAll() joins its worker.
 */
#include "find/FindService.h"

#include "catalog/Database.h"
#include "catalog/EngineError.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace find {
namespace {

// Beyond this many changed rows (an import, a repair) one read of the whole catalogue costs
// less than finding each row's place in the index.
constexpr size_t MaxRowsToRefresh = 2000;

std::unique_ptr<FindService>& current()
{
    static std::unique_ptr<FindService> service;
    return service;
}

std::weak_ptr<catalog::Database>& currentDb()
{
    static std::weak_ptr<catalog::Database> db;
    return db;
}

} // namespace

FindService* FindService::of(const std::shared_ptr<catalog::Database>& db)
{
    if (!db || !db->isOpen())
        return nullptr;
    // An expired currentDb() locks to null, which cannot equal the open db, so a service left from
    // a closed catalogue is replaced too.
    if (!current() || currentDb().lock() != db) {
        static const bool atExit = [] {
            qAddPostRoutine(&FindService::dropAll); // the worker ends before the program
            return true;
        }();
        Q_UNUSED(atExit);
        current().reset();
        current() = std::make_unique<FindService>(db);
        currentDb() = db;
    }
    return current().get();
}

void FindService::dropAll()
{
    current().reset();
    currentDb().reset();
}

FindService::FindService(std::shared_ptr<catalog::Database> db, QObject* parent)
    : QObject(parent), m_db(db), m_path(db->path())
{
    // Before the worker reads anything, so that no write can fall between the two.
    db->setRowObserver([this](const char* table, qint64 rowid) {
        // The 2001st row empties the list, and further rows are ignored until takeChanges() turns
        // the flag into a rebuild.
        if (m_tooManyObserved)
            return;
        m_observed.push_back({QByteArray(table), rowid});
        if (m_observed.size() > MaxRowsToRefresh) {
            m_tooManyObserved = true;
            m_observed.clear();
        }
    });
    m_dataVersion = db->dataVersion();
    m_worker = std::thread([this] { run(); });
}

FindService::~FindService()
{
    {
        // Without the mutex the worker could test its wait condition, miss both the flag and the
        // notification, and sleep on while join() waits for it.
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_worker.join();
    // The observer captures this, so it must not outlive the service.
    if (auto db = m_db.lock(); db && db->isOpen())
        db->setRowObserver(nullptr);
}

void FindService::takeChanges()
{
    auto db = m_db.lock();
    // Rows of an open transaction may still be undone, and the worker's connection sees only
    // what is stored: they wait for its end.
    if (!db || !db->isOpen() || db->inTransaction())
        return;
    const qint64 version = db->dataVersion();
    std::lock_guard lock(m_mutex);
    if (version != m_dataVersion || m_tooManyObserved) {
        m_dataVersion = version;
        m_rebuild = true;
        m_tooManyObserved = false;
    }
    // Appended, not assigned: the worker may not yet have taken the rows of an earlier search.
    m_changed.insert(m_changed.end(), m_observed.begin(), m_observed.end());
    m_observed.clear();
}

bool FindService::changedElsewhere()
{
    // Leaves m_dataVersion alone, so the answer stays true until find() takes the change over.
    auto db = m_db.lock();
    if (!db || !db->isOpen() || db->inTransaction())
        return false;
    return db->dataVersion() != m_dataVersion;
}

quint64 FindService::find(const FindRequest& request)
{
    takeChanges();
    quint64 number;
    {
        std::lock_guard lock(m_mutex);
        m_request = request;
        number = ++m_latest;
    }
    m_wake.notify_all();
    return number;
}

quint64 FindService::latest() const
{
    std::lock_guard lock(m_mutex);
    return m_latest;
}

void FindService::run()
{
    std::shared_ptr<catalog::Database> db;
    auto index = std::make_unique<FindIndex>();
    auto post = [this](auto&& fn) {
        QMetaObject::invokeMethod(this, std::forward<decltype(fn)>(fn), Qt::QueuedConnection);
    };
    for (;;) {
        FindRequest request;
        quint64 number;
        std::vector<ChangedRow> changed;
        bool rebuild;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || m_latest != m_started; });
            if (m_stop)
                break;
            request = m_request;
            // Searches asked for while one runs collapse into the last: if 5, 6 and 7 arrive
            // during 4, the worker takes 7, and 5 and 6 are never run.
            number = m_started = m_latest;
            changed.swap(m_changed);
            rebuild = m_rebuild || !index->isBuilt();
            m_rebuild = false;
        }
        auto stale = [this, number] {
            std::lock_guard lock(m_mutex);
            return m_stop || m_latest != number;
        };
        auto stopped = [this] {
            std::lock_guard lock(m_mutex);
            return m_stop;
        };
        try {
            if (!db)
                db = catalog::Database::open(m_path);
            // When catching up fails without a stop, the index is built whole, and only then is
            // reading() announced.
            if (rebuild && !index->catchUp(*db, stopped)) {
                if (stopped())
                    break;
                post([this, number] { emit reading(number); });
                if (!index->build(*db, stopped))
                    break;
            }
            // Comes before the stale check because these rows have already left m_changed:
            // dropping the search first would lose them for the index.
            if (!changed.empty())
                index->refresh(*db, changed);
            if (stale())
                continue;
            FindResult result;
            const bool done = index->search(request, result, stale, [&](const FindResult& page) {
                post([this, number, page] {
                    // Asked again on delivery, as a newer find() may have come while the call was
                    // queued.
                    if (number == latest())
                        emit firstResults(number, page);
                });
            });
            if (!done)
                continue;
            post([this, number, result = std::move(result)] {
                if (number == latest())
                    emit results(number, result);
            });
        } catch (const catalog::EngineError& e) {
            const QString text = e.text();
            index = std::make_unique<FindIndex>(); // read again from the start at the next search
            db.reset();
            post([this, number, text] { emit failed(number, text); });
        }
    }
    db.reset();
}

} // namespace find
