#pragma once

// Long work the user started (opening a huge list, a report, a repair, an import), as its
// progress window sees it: the work's statements call tick() now and then, so the window can
// show that it advances and take the user's Cancel; cancel() stops the work at its next
// statement step with ErrCancelled, and the work's transaction leaves the file as it was.

#include <QElapsedTimer>
#include <functional>
#include <memory>

namespace catalog {

class Database;
struct DatabaseHandle;

class WorkWatch {
public:
    // tick runs on the thread of the work, from inside the engine's statements, at most every
    // intervalMs: it may update a progress window and process its events, but must not use the
    // catalogue itself.
    explicit WorkWatch(std::function<void()> tick = {}, int intervalMs = TickMs)
        : m_tick(std::move(tick)), m_intervalMs(intervalMs) {}
    WorkWatch(const WorkWatch&) = delete;
    WorkWatch& operator=(const WorkWatch&) = delete;

    static constexpr int TickMs = 50;

    void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled; }
    // How far the work is, where it can say (pages copied of all pages, tables of all
    // tables); total 0 while it cannot.
    void report(qint64 done, qint64 total)
    {
        m_done = done;
        m_total = total;
    }
    qint64 done() const { return m_done; }
    qint64 total() const { return m_total; }
    // Called by the work: runs the tick when TickMs have passed; whether to go on.
    bool poll()
    {
        if (!m_cancelled && m_tick && (!m_clock.isValid() || m_clock.elapsed() >= m_intervalMs)) {
            m_clock.start();
            m_tick();
        }
        return !m_cancelled;
    }

private:
    std::function<void()> m_tick;
    int m_intervalMs;
    QElapsedTimer m_clock;
    qint64 m_done = 0;
    qint64 m_total = 0;
    bool m_cancelled = false;
};

// While it lives, every statement on the catalogue is watched by `watch` instead of being
// bounded in time: the user decides when long work has taken too long.
class WatchedWork {
public:
    WatchedWork(Database& db, WorkWatch& watch);
    ~WatchedWork();
    WatchedWork(const WatchedWork&) = delete;
    WatchedWork& operator=(const WatchedWork&) = delete;

private:
    std::shared_ptr<DatabaseHandle> m_handle;
};

} // namespace catalog
