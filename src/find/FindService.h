#pragma once

#include "find/FindIndex.h"

#include <QObject>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace catalog { class Database; }

namespace find {

// The search of the open catalogue, away from the windows' thread: a worker with a connection
// of its own builds the index at the first search and answers searches one at a time, always
// the newest (a search that a newer one overtakes is dropped, also while it runs). It keeps the
// index right: the rows the program's own connection writes are read again before the next
// search, and a change stored by another program (PRAGMA data_version) reads the whole
// catalogue again.
class FindService : public QObject {
    Q_OBJECT
public:
    explicit FindService(std::shared_ptr<catalog::Database> db, QObject* parent = nullptr);
    ~FindService() override;

    // The service of this catalogue; a new one when the catalogue was reopened or replaced.
    static FindService* of(const std::shared_ptr<catalog::Database>& db);
    static void dropAll();

    // Starts a search and returns its number; the signals carry that number.
    quint64 find(const FindRequest& request);
    quint64 latest() const;
    // True when another program changed the file since the last search looked.
    bool changedElsewhere();

signals:
    void reading(quint64 search);                              // the index is being built
    void firstResults(quint64 search, const find::FindResult& result);
    void results(quint64 search, const find::FindResult& result);
    void failed(quint64 search, const QString& text);

private:
    void takeChanges();
    void run();

    std::weak_ptr<catalog::Database> m_db;
    QString m_path;
    std::vector<ChangedRow> m_observed; // the windows' thread's rows, not yet handed over
    bool m_tooManyObserved = false;     // so many that reading everything again is quicker
    qint64 m_dataVersion = 0;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    FindRequest m_request;
    quint64 m_latest = 0;  // newest search asked for
    quint64 m_started = 0; // newest search the worker took
    std::vector<ChangedRow> m_changed;
    bool m_rebuild = false;
    bool m_stop = false;
    std::thread m_worker;
};

} // namespace find
