/*
 * Starts one program with fork and exec, waits for it and turns the kernel's accounting into the
 * result. The child's standard streams are files: its input is written before the fork, and its
 * output and errors are read back only after it has exited. Paths and arguments are encoded before
 * the fork too, so the child has little to do but open, redirect and exec. When the temporary
 * files or the fork fail, the result keeps its defaults, with exit code -1.
 */
#include "ChildProcess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace bench {

namespace {
QString readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
} // namespace

ChildResult runChild(const QString& program, const QStringList& args, const QString& workingDir,
                     const QString& stdoutFile, const QString& stdinText)
{
    ChildResult result;
    // files, not pipes: the parent does nothing while the child runs, so nothing can block
    QTemporaryFile out, err, in;
    if (!out.open() || !err.open() || !in.open())
        return result;
    in.write(stdinText.toUtf8());
    // Without the flush the text could still sit in this process's buffer when the child opens the
    // file by name.
    in.flush();
    const QByteArray outPath = QFile::encodeName(stdoutFile.isEmpty() ? out.fileName()
                                                                      : stdoutFile);
    const QByteArray errPath = QFile::encodeName(err.fileName());
    const QByteArray inPath = QFile::encodeName(in.fileName());
    const QByteArray dir = QFile::encodeName(workingDir);

    std::vector<QByteArray> argBytes{QFile::encodeName(program)};
    for (const QString& a : args)
        argBytes.push_back(a.toUtf8());
    // The pointers are taken once argBytes is complete, because a growing vector would move its
    // elements.
    std::vector<char*> argv;
    for (auto& a : argBytes)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    QElapsedTimer timer;
    timer.start();
    const pid_t pid = ::fork();
    if (pid < 0)
        return result;
    if (pid == 0) {
        const int o = ::open(outPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = ::open(errPath.constData(), O_WRONLY | O_TRUNC);
        const int i = ::open(inPath.constData(), O_RDONLY);
        // 126 reports a failed set-up and 127 a program that could not be executed. _exit skips
        // the destructors, which would delete the parent's temporary files.
        if (o < 0 || e < 0 || i < 0)
            ::_exit(126);
        ::dup2(o, 1);
        ::dup2(e, 2);
        ::dup2(i, 0);
        if (!dir.isEmpty() && ::chdir(dir.constData()) != 0)
            ::_exit(126);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage {};
    while (::wait4(pid, &status, 0, &usage) < 0) {
    }
    result.wallMs = double(timer.nsecsElapsed()) / 1e6;
    result.peakMb = double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (stdoutFile.isEmpty())
        result.output = readAll(out.fileName());
    result.errors = readAll(err.fileName());
    return result;
}

} // namespace bench
