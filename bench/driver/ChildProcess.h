#pragma once

#include <QString>
#include <QStringList>

namespace bench {

// What the operating system tells about one finished child process.
struct ChildResult {
    int exitCode = -1;     // -1: did not start or was killed
    double wallMs = 0;     // from start to exit, as the parent saw it
    double peakMb = 0;     // ru_maxrss of the child
    QString output;        // its standard output
    QString errors;        // its standard error
};

// Runs a program as a child process and waits for it, with the peak resident memory that the
// kernel accounted to it (wait4's rusage), so every figure of memory comes from the OS and not
// from the program's own bookkeeping. stdoutFile, when given, receives the standard output
// instead of the result (for outputs too large to keep, such as sqlite3's CSV).
ChildResult runChild(const QString& program, const QStringList& args,
                     const QString& workingDir = {}, const QString& stdoutFile = {},
                     const QString& stdinText = {});

} // namespace bench
