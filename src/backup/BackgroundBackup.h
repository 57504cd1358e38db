#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QThread;

namespace backup {

// The automatic backup at open, made on a thread of its own so that the window answers at
// once. finished() comes on the thread that started it, with the path made (empty when none
// was due or none could be made) or the failure's text (empty for a damaged catalogue, which
// the windows say themselves). Whoever closes or replaces the catalogue waits for it first;
// the object waits for it when it goes.
class BackgroundBackup : public QObject {
    Q_OBJECT
public:
    explicit BackgroundBackup(QObject* parent = nullptr);
    ~BackgroundBackup() override;

    void start(const QString& catalogPath);
    // The same once `window` has painted itself for the first time and the events of that
    // turn are done: the copy then never competes with the window's first showing.
    void startAfterFirstPaint(QObject* window, const QString& catalogPath);
    bool isRunning() const;
    // Blocks until the backup is done (one still waiting for the paint starts now);
    // finished() has been emitted when it returns.
    void wait();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void finished(const QString& path, const QString& failure);

private:
    void deliver();

    QThread* m_thread = nullptr;
    QObject* m_window = nullptr; // watched for its first paint
    QString m_pending;           // the catalogue of a backup waiting for that paint
    QString m_path;
    QString m_failure;
};

} // namespace backup
