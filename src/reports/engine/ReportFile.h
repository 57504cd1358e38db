#pragma once

#include <QIODevice>
#include <QString>

namespace reports::engine {

// A disk file that replaces its previous version only when it is complete. The bytes go
// into a file without a name in the target's folder (or, where the file system
// cannot make one, a hidden temporary name beside it); commit() syncs it and renames it over
// the target. Every write, the sync and the rename are checked: on any failure the previous
// file stays as it was, nothing is left beside it, and failureText() names the file and the
// cause in words. Only regular files are replaced: a folder, a FIFO or a device standing in
// for the target is refused by open(). A symlink is followed, so the link stays.
class ReportFile : public QIODevice {
    Q_OBJECT
public:
    // what: "disk file", "PDF file"; shown: the name as the user gave it.
    ReportFile(const QString& path, const QString& what, const QString& shown);
    ~ReportFile() override;

    // Throws ReportError when the target cannot be replaced.
    void open();
    // Throws ReportError when anything written so far, the sync or the rename failed.
    void commit();
    // Drops what was written; the previous file stays.
    void discard();

    QString failureText() const;
    bool isSequential() const override { return true; }

    // The cause of a failed system call in words: "the disk is full", "permission denied".
    static QString causeOf(int error);
    // What a file that is not a regular one is, or empty for a regular file or none at all.
    static QString specialKind(const QString& path);

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override;

private:
    [[noreturn]] void fail(int error);
    void cleanUp();

    QString m_target;  // the file that is replaced (symlinks resolved)
    QString m_what;
    QString m_shown;
    QString m_tempName; // empty while the data has no name
    int m_fd = -1;
    int m_error = 0;
    bool m_anonymous = false;
};

// Where a file that a report writes from the program goes unless the user chooses another
// folder: the working directory, which is the data directory of an installed program. The
// print dialog's file and Export PDF both start there.
QString defaultReportPath(const QString& fileName);

} // namespace reports::engine
