/*
 * Starts a virtual X server and a window manager as child processes and queries them with
 * short-lived X utilities. start() forks Xvfb, reads the display number it reports through a pipe,
 * then starts openbox on that display and polls until it has announced itself; a failure on the
 * way leaves its reason in m_skip. Both children lead their own process groups, which is what lets
 * stop() end them with whatever they started. run() needs the display name that start() has set.
 */
#include "XSession.h"

#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Starts a program as the leader of a new process group, so that it and whatever it starts
// end together.
pid_t spawn(const QStringList& argv, const QString& display, int keepFd = -1)
{
    std::vector<QByteArray> args;
    for (const QString& a : argv)
        args.push_back(a.toLocal8Bit());
    std::vector<char*> raw;
    for (QByteArray& a : args)
        raw.push_back(a.data());
    raw.push_back(nullptr);
    const QByteArray displayValue = display.toLocal8Bit();
    const pid_t pid = fork();
    if (pid == 0) {
        // The new group's id equals the pid, which kill(-pid) in endGroup() relies on.
        setsid();
        // a test that dies on an assertion must not leave its display behind
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (!displayValue.isEmpty())
            setenv("DISPLAY", displayValue.constData(), 1);
        for (int fd = 3; fd < 256; ++fd)
            if (fd != keepFd)
                close(fd);
        execvp(raw[0], raw.data());
        // Reached only if execvp() failed; _exit() skips the exit handlers and buffers copied from
        // the parent.
        _exit(127);
    }
    return pid;
}

void endGroup(pid_t& pid)
{
    // A failed fork gives -1 and an ended child is 0: kill(-pid) would then signal process 1 or
    // the caller's own group.
    if (pid <= 0)
        return;
    kill(-pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 200 && waitpid(pid, &status, WNOHANG) == 0; ++i)
        QThread::msleep(10);
    // Reached after at most about 200 * 10 ms = 2 s. If the loop has already reaped the child,
    // waitpid() gives -1 here, not 0, and the kill is skipped.
    if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(-pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    pid = 0;
}

} // namespace

bool XSession::start(int width, int height)
{
    for (const char* program : {"Xvfb", "openbox", "xprop", "xwininfo"}) {
        if (QStandardPaths::findExecutable(program).isEmpty()) {
            m_skip = QString("%1 is not installed (Debian packages xvfb, openbox, x11-utils)")
                         .arg(program);
            return false;
        }
    }
    int fds[2];
    if (pipe(fds) != 0) {
        m_skip = "no pipe for Xvfb's display number";
        return false;
    }
    m_xvfb = spawn({"Xvfb", "-displayfd", QString::number(fds[1]), "-nolisten", "tcp",
                    "-screen", "0", QString("%1x%2x24").arg(width).arg(height)},
                   QString(), fds[1]);
    // With the parent's copy closed, an Xvfb that dies ends the read at once instead of leaving
    // poll() to wait out its 10 s.
    close(fds[1]);
    QByteArray number;
    pollfd p{fds[0], POLLIN, 0};
    char c = 0;
    // Xvfb writes its display number once it accepts clients
    while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.isEmpty()) {
        m_skip = "Xvfb did not start";
        stop();
        return false;
    }
    // A 99 read from the pipe becomes ":99".
    m_display = ":" + QString::fromLatin1(number);
    m_wm = spawn({"openbox", "--sm-disable"}, m_display);
    for (int i = 0; i < 500; ++i) {
        if (run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id")) {
            m_ready = true;
            return true;
        }
        QThread::msleep(10);
    }
    m_skip = "openbox did not take over the display";
    stop();
    return false;
}

void XSession::stop()
{
    // The window manager goes first, while its display still exists.
    endGroup(m_wm);
    endGroup(m_xvfb);
    m_ready = false;
}

QString XSession::run(const QString& program, const QStringList& args) const
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_display);
    p.setProcessEnvironment(env);
    p.start(program, args);
    p.waitForFinished(10000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}
