#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <set>

namespace reliability {

// The crash driver's record of its saves, and what it implies for the catalogue. The driver
// writes "I <seq> <op> <args>" before each save and "D <seq> [<id>]" once the save returned,
// each line flushed to disk before it goes on, so a killed driver leaves at most one save that
// was started but not reported complete. Every value a save writes is derived from its <seq>,
// so a row tells which save last wrote it and whether all its fields come from that one save.
struct SavedValues {
    static QString memo(int seq) { return QString("m%1").arg(seq); }
    static qint64 priceUnits(int seq) { return qint64(seq) * 100 + 7; }
    static int year(int seq) { return seq % 30000; }
    static int length(int seq) { return (seq * 7) % 30000; }
    static bool hardCover(int seq) { return seq % 2; }
    static QString trackName(int seq) { return QString("t%1").arg(seq); }
};

struct LoggedOp {
    int seq = 0;
    QString op; // addbook, editbook, delbook, album, sync, track
    QStringList args;
    bool done = false;
    int id = 0; // for adds: the id the save reported
};

class SaveLog {
public:
    // Reads a log file ("X <seq>": a save that did not happen); a torn last line (the kill came
    // mid-write) is ignored.
    static SaveLog read(const QString& path);

    // Compares the catalogue at path with the log: every reported save is there, nothing is
    // there that no save wrote, and each row's fields all come from one save. The save in
    // flight may be there or not: resolution gets the log line that records what became of it
    // ("D <seq> [<id>]" or "X <seq>"), for the harness to append before the next run.
    // Returns the problems found (empty: consistent).
    QStringList verify(const QString& catalogPath, QString* resolution = nullptr) const;

    int completed() const;
    bool hasInFlight() const;

private:
    std::map<int, LoggedOp> m_ops; // by seq
};

} // namespace reliability
