/*
 * Makes the automatic backup on a worker thread and reports the outcome through finished(). A
 * start can be held back until a window's first paint, with the path waiting in m_pending. The
 * worker writes m_path and m_failure, which are read only once the thread has ended, so they need
 * no lock.
 */
#include "backup/BackgroundBackup.h"

#include "backup/Backups.h"
#include "catalog/EngineError.h"

#include <QEvent>
#include <QThread>
#include <QTimer>
#include <utility>

namespace backup {

BackgroundBackup::BackgroundBackup(QObject* parent) : QObject(parent) {}

BackgroundBackup::~BackgroundBackup()
{
    // The worker writes into this object, so it has to end first; its outcome is not reported.
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

void BackgroundBackup::start(const QString& catalogPath)
{
    if (m_thread) {
        m_thread->wait();
        deliver();
    }
    m_path.clear();
    m_failure.clear();
    m_thread = QThread::create([this, catalogPath] {
        try {
            m_path = makeAutomaticBackupIfDue(catalogPath);
        } catch (const catalog::EngineError& e) {
            // A fault of the catalogue itself leaves both results empty, so the listener gets no
            // failure text.
            if (!isCatalogFault(e))
                m_failure = e.text();
        } catch (const std::exception& e) {
            m_failure = QString::fromLocal8Bit(e.what());
        }
    });
    connect(m_thread, &QThread::finished, this, &BackgroundBackup::deliver, Qt::QueuedConnection);
    // the copy is no reason to keep the machine from the user's own work
    m_thread->start(QThread::LowPriority);
}

void BackgroundBackup::startAfterFirstPaint(QObject* window, const QString& catalogPath)
{
    m_pending = catalogPath;
    m_window = window;
    window->installEventFilter(this);
}

bool BackgroundBackup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Paint) {
        m_window->removeEventFilter(this);
        m_window = nullptr;
        // The filter sees the event before the window does; the zero timer lets that paint finish
        // first. wait() may have taken the path by then.
        QTimer::singleShot(0, this, [this] {
            if (!m_pending.isEmpty())
                start(std::exchange(m_pending, QString()));
        });
    }
    return false;
}

bool BackgroundBackup::isRunning() const
{
    return !m_pending.isEmpty() || (m_thread && !m_thread->isFinished());
}

void BackgroundBackup::wait()
{
    if (!m_pending.isEmpty()) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = nullptr;
        // A backup still held back is started now, not dropped.
        start(std::exchange(m_pending, QString()));
    }
    if (!m_thread)
        return;
    m_thread->wait();
    deliver();
}

void BackgroundBackup::deliver()
{
    // a signal queued for a thread that wait() has delivered already
    if (!m_thread || !m_thread->isFinished())
        return;
    delete m_thread;
    m_thread = nullptr;
    emit finished(m_path, m_failure);
}

} // namespace backup
