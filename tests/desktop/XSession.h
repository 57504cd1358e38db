#pragma once

#include <QString>
#include <QStringList>
#include <sys/types.h>

// A real X display with a real window manager for one test process: Xvfb, then openbox on
// it, each in a process group of its own that stop() (and the destructor) ends. Missing
// programs leave the session not ready, with the reason in skipReason().
class XSession {
public:
    XSession() = default;
    ~XSession() { stop(); }
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool start(int width, int height);
    void stop();
    bool ready() const { return m_ready; }
    QString display() const { return m_display; }
    QString skipReason() const { return m_skip; }

    // Runs a program of the X utilities on this display and returns what it printed.
    QString run(const QString& program, const QStringList& args) const;

private:
    pid_t m_xvfb = 0;
    pid_t m_wm = 0;
    bool m_ready = false;
    QString m_display;
    QString m_skip;
};
