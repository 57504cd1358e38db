#pragma once

// Running kestrova-import and kestrova-report as people run them, and writing the files they
// read, for the import tests.

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct Run {
    int code = -1;
    QString out, err;
};

QString bin(const QString& name);
Run runTool(const QString& program, const QStringList& args, const QString& dir,
            const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment());
Run importer(const QStringList& args, const QString& dir);
// Writes the file; false (and a failed check in the calling test) when it cannot.
bool writeFile(const QString& path, const QByteArray& data);
QByteArray fileHash(const QString& path);
QString csvQuoted(const QString& s);
// A Tellico .tc file: a zip holding tellico.xml.
bool writeTellicoZip(const QString& path, const QByteArray& xml);

// The peak resident memory of a command run to its end, in kilobytes, and its exit status.
struct Peak {
    int code = -1;
    long kilobytes = 0;
    QString err;
};
Peak runMeasured(const QString& program, const QStringList& args, const QString& dir);
