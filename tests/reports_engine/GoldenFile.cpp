/*
 * Checks output byte for byte against a stored file and returns text for the test to show, so an
 * empty string means success. In regenerate mode nothing is compared.
 */
#include "GoldenFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace golden {

QString directory() { return QStringLiteral(KESTROVA_GOLDEN_DIR); }

QString compare(const QString& name, const QByteArray& actual)
{
    const QString path = QDir(directory()).filePath(name);
    if (qEnvironmentVariable("KESTROVA_REGENERATE_GOLDEN") == "1") {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(actual) != actual.size())
            return "cannot write " + path;
        return {};
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return "no reference file " + path + " (run with KESTROVA_REGENERATE_GOLDEN=1)";
    const QByteArray expected = in.readAll();
    if (expected == actual)
        return {};
    // diff needs two files, so the actual bytes go into a temporary one that vanishes on return.
    QTemporaryDir tmp;
    const QString actualPath = tmp.filePath(name);
    QFile out(actualPath);
    if (out.open(QIODevice::WriteOnly))
        out.write(actual);
    out.close();
    QProcess diff;
    diff.start("diff", {"-u", "--text", path, actualPath});
    diff.waitForFinished();
    QString text = QString::fromUtf8(diff.readAllStandardOutput());
    // Without diff's output, for example when it is not installed, the sizes still make the result
    // non-empty, so a mismatch cannot pass as equal.
    if (text.isEmpty())
        text = QString("%1 differs (%2 bytes expected, %3 found)")
                   .arg(name).arg(expected.size()).arg(actual.size());
    return text.left(6000);
}

} // namespace golden
