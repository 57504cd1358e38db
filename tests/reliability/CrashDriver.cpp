// Saves books and music albums through the catalogue layer in an endless loop, as the item
// editors do (one Update per row; an album's track rows follow its Update by SyncTrackRows,
// and the track list then writes each row's name and time by an Update of its own), and
// writes each save to a log that is flushed to disk before and after the save. A harness kills
// it at random moments and then checks the catalogue against the log.
//   crash_driver <catalogue> <log> <run> <seed> [--power-loss] [--no-journal]
// --power-loss: writes stay in memory until synced, so a kill loses what a power cut would.
// --no-journal: journal and syncs off, the control run that must let the harness see damage.
#include "FaultVfs.h"
#include "SaveLog.h"

#include "catalog/Database.h"
#include "catalog/DatabaseHandle.h"
#include "items/TrackRows.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <unistd.h>

using reliability::SavedValues;

namespace {

int logFd = -1;

void logLine(const QString& line)
{
    const QByteArray bytes = (line + '\n').toUtf8();
    if (::write(logFd, bytes.constData(), size_t(bytes.size())) != bytes.size()
        || ::fsync(logFd) != 0) {
        std::perror("log");
        std::exit(4);
    }
}

int mediaIdOf(catalog::Database& db, const QString& name)
{
    auto rs = db.openRecordset("MediaType", catalog::RecordsetType::Dynaset);
    rs.findFirst(QString("MediaType = '%1'").arg(name));
    if (rs.noMatch()) {
        std::fprintf(stderr, "no media type %s\n", qPrintable(name));
        std::exit(5);
    }
    return rs.field("MediaID").toInt();
}

int lastId(catalog::Database& db, const QString& table, const QString& index)
{
    auto rs = db.openRecordset(table);
    rs.setIndex(index);
    rs.moveLast();
    return rs.eof() ? 0 : rs.field(index).toInt();
}

void setBookValues(catalog::Recordset& rs, int seq)
{
    rs.setField("Memo", SavedValues::memo(seq));
    rs.setField("PurchasePrice",
                QVariant::fromValue(catalog::Currency{SavedValues::priceUnits(seq)}));
    rs.setField("CopyrightDate", SavedValues::year(seq));
    rs.setField("Length", SavedValues::length(seq));
    rs.setField("HardCover", SavedValues::hardCover(seq));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: crash_driver <catalogue> <log> <run> <seed> [options]\n");
        return 1;
    }
    bool powerLoss = false;
    bool noJournal = false;
    for (int i = 5; i < argc; ++i) {
        powerLoss |= QByteArray(argv[i]) == "--power-loss";
        noJournal |= QByteArray(argv[i]) == "--no-journal";
    }
    reliability::FaultVfs::install();
    reliability::FaultVfs::setPowerLoss(powerLoss);
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int run = std::atoi(argv[3]);
    std::mt19937 rng(unsigned(std::atoi(argv[4])));
    logFd = ::open(argv[2], O_WRONLY | O_APPEND | O_CREAT, 0644);
    if (logFd < 0) {
        std::perror("log");
        return 4;
    }
    // sequence numbers go on from run to run, so every save has its own
    int seq = run * 100000;
    try {
        auto db = catalog::Database::open(path);
        if (noJournal) {
            sqlite3* raw = db->handle().db();
            sqlite3_exec(raw, "PRAGMA journal_mode = OFF", nullptr, nullptr, nullptr);
            sqlite3_exec(raw, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
        }
        const int books = mediaIdOf(*db, "Paperbacks");
        const int cds = mediaIdOf(*db, "CDs");
        int maxBook = lastId(*db, "Book", "BookID");
        int made = 0;
        for (;;) {
            ++seq;
            const int dice = int(rng() % 100);
            if (dice < 35 || maxBook == 0) {
                const QString name = QString("B-%1-%2").arg(run).arg(++made);
                logLine(QString("I %1 addbook %2").arg(seq).arg(name));
                auto rs = db->openRecordset("Book");
                rs.addNew();
                rs.setField("MediaID", books);
                rs.setField("Name", name);
                setBookValues(rs, seq);
                rs.update();
                rs.setBookmark(rs.lastModified());
                const int id = rs.field("BookID").toInt();
                maxBook = std::max(maxBook, id);
                logLine(QString("D %1 %2").arg(seq).arg(id));
            } else if (dice < 70) {
                auto rs = db->openRecordset("Book");
                rs.setIndex("BookID");
                rs.seek(">=", int(1 + rng() % unsigned(maxBook)));
                if (rs.noMatch())
                    rs.seek(">=", 1);
                if (rs.noMatch())
                    continue;
                const int id = rs.field("BookID").toInt();
                const bool remove = dice >= 65;
                logLine(
                    QString("I %1 %2 %3").arg(seq).arg(remove ? "delbook" : "editbook").arg(id));
                if (remove) {
                    rs.remove();
                } else {
                    rs.edit();
                    setBookValues(rs, seq);
                    rs.update();
                }
                logLine(QString("D %1").arg(seq));
            } else {
                const QString name = QString("A-%1-%2").arg(run).arg(++made);
                const int count = 1 + int(rng() % 8);
                logLine(QString("I %1 album %2 %3").arg(seq).arg(name).arg(count));
                auto rs = db->openRecordset("Music");
                rs.addNew();
                rs.setField("MediaID", cds);
                rs.setField("Name", name);
                rs.setField("Tracks", count);
                rs.setField("Memo", SavedValues::memo(seq));
                rs.setField("ReleaseDate", SavedValues::year(seq));
                rs.update();
                rs.setBookmark(rs.lastModified());
                const int id = rs.field("MusicID").toInt();
                logLine(QString("D %1 %2").arg(seq).arg(id));
                // the music editor's step after Update, then the track list's edits, row by row
                ++seq;
                logLine(QString("I %1 sync %2 %3").arg(seq).arg(id).arg(count));
                items::SyncTrackRows(*db, id, count);
                logLine(QString("D %1").arg(seq));
                for (int t = 1; t <= count; ++t) {
                    ++seq;
                    logLine(QString("I %1 track %2 %3").arg(seq).arg(id).arg(t));
                    auto tracks = db->openRecordset("MusicTracks");
                    tracks.setIndex("Primary");
                    tracks.seek(">=", id);
                    while (!tracks.eof() && tracks.field("TrackNumber").toInt() != t)
                        tracks.moveNext();
                    tracks.edit();
                    tracks.setField("TrackName", SavedValues::trackName(seq));
                    tracks.setField("Time", "03:05");
                    tracks.update();
                    logLine(QString("D %1").arg(seq));
                }
            }
        }
    } catch (const catalog::EngineError& e) {
        std::fprintf(stderr, "save failed: %s\n", qPrintable(e.text()));
        return 3;
    }
}
