/*
 * Runs the command line tools in a chosen folder and builds the input files for the import tests.
 * runTool goes through QProcess and collects both outputs; runMeasured spawns the child itself, so
 * that the kernel's memory figure for that one process can be read when it ends. Failures come
 * back in the returned value, such as code -1 or false, and the calling test has to check it.
 */
#include "ImportHarness.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <zip.h>

extern char** environ;

QString bin(const QString& name)
{
    return QDir(qEnvironmentVariable("KESTROVA_BIN_DIR")).filePath(name);
}

Run runTool(const QString& program, const QStringList& args, const QString& dir,
            const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir);
    p.start(bin(program), args);
    // After two minutes the child is killed and waited for, and the default Run with code -1 is
    // returned.
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

Run importer(const QStringList& args, const QString& dir)
{
    return runTool("kestrova-import", args, dir);
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// a"b becomes "a""b".
QString csvQuoted(const QString& s) { return '"' + QString(s).replace('"', "\"\"") + '"'; }

bool writeTellicoZip(const QString& path, const QByteArray& xml)
{
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z)
        return false;
    // The 0 leaves the buffer with the caller. libzip reads it only in zip_close, so xml must live
    // until then.
    zip_source_t* src = zip_source_buffer(z, xml.constData(), zip_uint64_t(xml.size()), 0);
    if (!src || zip_file_add(z, "tellico.xml", src, ZIP_FL_OVERWRITE) < 0) {
        zip_discard(z);
        return false;
    }
    return zip_close(z) == 0;
}

Peak runMeasured(const QString& program, const QStringList& args, const QString& dir)
{
    const QByteArray path = QFile::encodeName(bin(program));
    std::vector<QByteArray> storage{path};
    for (const QString& a : args)
        storage.push_back(a.toUtf8());
    // Pointers are taken once storage is complete, and storage must outlive the spawn.
    std::vector<char*> argv;
    for (QByteArray& s : storage)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    const QString errFile = dir + "/measured.err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const QByteArray errPath = QFile::encodeName(errFile);
    // Errors go to a file, not a pipe, so a talkative child cannot block while wait4 waits.
    posix_spawn_file_actions_addopen(&actions, 2, errPath.constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const QString before = QDir::currentPath();
    // The child inherits the working directory, so it is switched for the spawn and put back right
    // after.
    QDir::setCurrent(dir);
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, path.constData(), &actions, nullptr, argv.data(), environ);
    QDir::setCurrent(before);
    posix_spawn_file_actions_destroy(&actions);
    Peak peak;
    if (spawned != 0)
        return peak;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return peak;
    peak.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Linux gives ru_maxrss in kilobytes.
    peak.kilobytes = usage.ru_maxrss;
    QFile err(errFile);
    if (err.open(QIODevice::ReadOnly))
        peak.err = QString::fromUtf8(err.readAll());
    err.remove();
    return peak;
}
