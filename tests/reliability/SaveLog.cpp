/*
 * Rebuilds from the crash driver's log what the catalogue should hold and compares the two. read()
 * turns the log lines into one LoggedOp per save, keyed by its number. verify() replays the
 * completed ones in that order into maps of expected books, albums and track rows, then walks the
 * tables and reports each difference it finds. At most one unfinished save is tolerated: its
 * effect may be present or absent, and verify() words the log line that settles which it was.
 */
#include "SaveLog.h"

#include "catalog/Database.h"

#include <QFile>

namespace reliability {
namespace {

// What the log says about one book: seq is the last completed save, seen is set once its row turns
// up. Deleted books stay in the map so that a returning row is told apart from one that was never
// saved.
struct Book {
    QString name;
    int seq = 0;
    bool deleted = false;
    bool seen = false;
};
struct Album {
    QString name;
    int seq = 0;
    int tracks = 0;
    bool seen = false;
};

// "m12" gives 12. A memo without the prefix or without a number after it gives -1, which the
// callers treat as a damaged row.
int seqOfMemo(const QVariant& memo)
{
    const QString m = memo.toString();
    bool ok = false;
    const int s = m.startsWith('m') ? m.mid(1).toInt(&ok) : 0;
    return ok ? s : -1;
}

} // namespace

// A file that cannot be opened gives an empty log. Fields are split at single spaces, so a name
// containing a space would spread over several arguments.
SaveLog SaveLog::read(const QString& path)
{
    SaveLog log;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return log;
    const QList<QByteArray> lines = f.readAll().split('\n');
    // the last element follows the last newline: empty, or a line the kill cut short
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QStringList parts = QString::fromUtf8(lines[i]).split(' ');
        if (parts.size() < 2)
            continue;
        const int seq = parts[1].toInt();
        // "I 7 album Foo 3" becomes save 7 with op "album" and args "Foo" and "3"; it stays
        // unfinished until a "D 7" line.
        if (parts[0] == "I" && parts.size() >= 3) {
            LoggedOp& op = log.m_ops[seq];
            op.seq = seq;
            op.op = parts[2];
            op.args = parts.mid(3);
        } else if (parts[0] == "D" && log.m_ops.count(seq)) {
            LoggedOp& op = log.m_ops[seq];
            op.done = true;
            if (parts.size() >= 3)
                op.id = parts[2].toInt();
        } else if (parts[0] == "X") {
            // The save is forgotten altogether, so it counts neither as completed nor as in
            // flight.
            log.m_ops.erase(seq);
        }
    }
    return log;
}

int SaveLog::completed() const
{
    int n = 0;
    for (const auto& [seq, op] : m_ops)
        n += op.done;
    return n;
}

// The map is ordered by seq, so the last entry is the latest save as long as numbers keep growing
// from run to run.
bool SaveLog::hasInFlight() const { return !m_ops.empty() && !m_ops.rbegin()->second.done; }

QStringList SaveLog::verify(const QString& catalogPath, QString* resolution) const
{
    QStringList problems;
    bool landed = false;
    int landedId = 0;
    std::map<int, Book> books;
    std::map<int, Album> albums;
    std::map<int, int> synced;                 // MusicID -> rows SyncTrackRows made
    std::map<std::pair<int, int>, int> tracks; // (MusicID, TrackNumber) -> seq of its edit
    std::optional<LoggedOp> inFlight;
    for (const auto& [seq, op] : m_ops) {
        if (!op.done) {
            // Two unfinished saves cannot come from one kill: the earlier one is reported and the
            // later one becomes the save in flight.
            if (inFlight)
                problems
                    << QString("save %1 neither completed nor was it the last").arg(inFlight->seq);
            inFlight = op;
            continue;
        }
        // Assigning a whole new Book also clears deleted, so an id that is used again after a
        // deletion counts as a live book.
        if (op.op == "addbook")
            books[op.id] = {op.args.value(0), seq};
        else if (op.op == "editbook")
            books[op.args.value(0).toInt()].seq = seq;
        else if (op.op == "delbook")
            books[op.args.value(0).toInt()].deleted = true;
        else if (op.op == "album")
            albums[op.id] = {op.args.value(0), seq, op.args.value(1).toInt()};
        else if (op.op == "sync")
            synced[op.args.value(0).toInt()] = op.args.value(1).toInt();
        else if (op.op == "track")
            tracks[{op.args.value(0).toInt(), op.args.value(1).toInt()}] = seq;
    }
    auto pending = [&](const char* kind) { return inFlight && inFlight->op == kind; };

    std::shared_ptr<catalog::Database> db;
    // An EngineError ends the comparison early. Problems found up to then are kept, but the
    // resolution then rests on unfinished checks, so it should be used only when the returned list
    // is empty.
    try {
        db = catalog::Database::open(catalogPath);
        // SQLite rolls back a hot journal before it reads the database, so the checks see the
        // recovered state.
        auto check = db->query("PRAGMA integrity_check");
        while (check.next())
            if (check.value(0).toString() != "ok")
                problems << "integrity: " + check.value(0).toString();

        auto rs = db->openRecordset("Book");
        for (; !rs.eof(); rs.moveNext()) {
            const int id = rs.field("BookID").toInt();
            const QString name = rs.field("Name").toString();
            const int s = seqOfMemo(rs.field("Memo"));
            // The memo names the save, and the other fields must match what that number yields:
            // for save 12 a price of 1207 units, year 12, length 84 and no hard cover.
            const bool whole = s >= 0
                               && rs.field("PurchasePrice").value<catalog::Currency>().units
                                      == SavedValues::priceUnits(s)
                               && rs.field("CopyrightDate").toInt() == SavedValues::year(s)
                               && rs.field("Length").toInt() == SavedValues::length(s)
                               && rs.field("HardCover").toBool() == SavedValues::hardCover(s);
            if (!whole)
                problems << QString("book %1 holds fields of more than one save").arg(id);
            auto it = books.find(id);
            if (it == books.end()) {
                // The add may have reached the catalogue without its "D" line being logged. Name
                // and save number must both match, and the id is taken from the row because the
                // log has none.
                if (pending("addbook") && inFlight->args.value(0) == name && s == inFlight->seq) {
                    landed = true;
                    landedId = id;
                } else {
                    problems << QString("book %1 \"%2\" was never saved").arg(id).arg(name);
                }
                continue;
            }
            it->second.seen = true;
            if (it->second.deleted)
                problems << QString("book %1 was deleted but is back").arg(id);
            if (name != it->second.name)
                problems << QString("book %1 has the name \"%2\"").arg(id).arg(name);
            const bool editInFlight = pending("editbook") && inFlight->args.value(0).toInt() == id;
            landed |= editInFlight && s == inFlight->seq;
            // With save 12 completed and edit 15 in flight, the row may hold 12 or 15; 13 is
            // reported.
            if (s != it->second.seq && !(editInFlight && s == inFlight->seq))
                problems << QString("book %1 holds save %2, the last reported was %3")
                                .arg(id)
                                .arg(s)
                                .arg(it->second.seq);
        }
        for (const auto& [id, b] : books) {
            // For a deletion in flight a missing row means it took effect, and a row still there
            // is no problem either.
            const bool delInFlight = pending("delbook") && inFlight->args.value(0).toInt() == id;
            landed |= delInFlight && !b.seen;
            if (!b.deleted && !b.seen && !delInFlight)
                problems << QString("book %1 (save %2) is lost").arg(id).arg(b.seq);
        }

        auto music = db->openRecordset("Music");
        for (; !music.eof(); music.moveNext()) {
            const int id = music.field("MusicID").toInt();
            const QString name = music.field("Name").toString();
            const int s = seqOfMemo(music.field("Memo"));
            if (s < 0 || music.field("ReleaseDate").toInt() != SavedValues::year(s))
                problems << QString("album %1 holds fields of more than one save").arg(id);
            auto it = albums.find(id);
            if (it == albums.end()) {
                if (pending("album") && inFlight->args.value(0) == name && s == inFlight->seq) {
                    landed = true;
                    landedId = id;
                } else {
                    problems << QString("album %1 \"%2\" was never saved").arg(id).arg(name);
                }
                continue;
            }
            it->second.seen = true;
            // No logged operation edits an album, so its row must match the add exactly.
            if (name != it->second.name || s != it->second.seq
                || music.field("Tracks").toInt() != it->second.tracks)
                problems
                    << QString("album %1 differs from its save %2").arg(id).arg(it->second.seq);
        }
        for (const auto& [id, a] : albums)
            if (!a.seen)
                problems << QString("album %1 (save %2) is lost").arg(id).arg(a.seq);

        // SyncTrackRows adds an album's rows in one transaction: all of them or none
        std::map<int, int> rowsOf;
        auto tr = db->openRecordset("MusicTracks");
        for (; !tr.eof(); tr.moveNext()) {
            const std::pair key{tr.field("MusicID").toInt(), tr.field("TrackNumber").toInt()};
            const QString trackName = tr.field("TrackName").toString();
            const QVariant time = tr.field("Time");
            ++rowsOf[key.first];
            auto it = tracks.find(key);
            // The row may already carry the unfinished edit, for example the name "t15" for save
            // 15; otherwise it has to match the state before that edit.
            const bool asInFlight = pending("track")
                                    && inFlight->args.value(0).toInt() == key.first
                                    && inFlight->args.value(1).toInt() == key.second
                                    && trackName == SavedValues::trackName(inFlight->seq);
            landed |= asInFlight;
            // A row with a completed edit must hold that edit's name; one without must still be
            // blank, with no name and a null time.
            const bool asSaved = it != tracks.end()
                                     ? trackName == SavedValues::trackName(it->second)
                                     : trackName.isEmpty() && time.isNull();
            if (!asInFlight && !asSaved)
                problems << QString("track %1 of album %2 holds \"%3\", which no save wrote")
                                .arg(key.second)
                                .arg(key.first)
                                .arg(trackName);
            // Name and time are checked as a pair, so a name that arrived without its time is
            // noticed.
            if (!trackName.isEmpty() && time.toString() != "03:05")
                problems << QString("track %1 of album %2 has a torn time")
                                .arg(key.second)
                                .arg(key.first);
            const bool syncInFlight =
                pending("sync") && inFlight->args.value(0).toInt() == key.first;
            const auto s = synced.find(key.first);
            // After a completed sync of 3 rows, track 4 is reported. Rows of an album whose sync
            // is in flight are left to the count check below.
            if (!syncInFlight && (s == synced.end() || key.second > s->second))
                problems << QString("track %1 of album %2 was never added")
                                .arg(key.second)
                                .arg(key.first);
        }
        for (const auto& [id, n] : synced)
            if (rowsOf[id] != n)
                problems << QString("album %1 has %2 track rows, %3 were added")
                                .arg(id)
                                .arg(rowsOf[id])
                                .arg(n);
        if (pending("sync")) {
            const int id = inFlight->args.value(0).toInt();
            const int n = rowsOf.count(id) ? rowsOf[id] : 0;
            // For an unfinished sync of 5 rows, 5 means it took effect, 0 that it did not, and 3
            // is reported as half a sync.
            landed |= n == inFlight->args.value(1).toInt();
            if (n != 0 && n != inFlight->args.value(1).toInt())
                problems << QString("album %1 has %2 of its %3 new track rows: half a sync")
                                .arg(id)
                                .arg(n)
                                .arg(inFlight->args.value(1));
        }
        for (const auto& [key, s] : tracks)
            if (!rowsOf.count(key.first))
                problems
                    << QString("the rows of album %1 (edit %2) are lost").arg(key.first).arg(s);
    } catch (const catalog::EngineError& e) {
        problems << "catalogue unusable: " + e.text();
    }
    // With nothing in flight the string is left untouched. Otherwise the line settles the save for
    // the next read(): "X 15" removes it, and "D 15 4" completes it with id 4. Only adds of books
    // and albums set landedId; other saves need no id.
    if (resolution && inFlight) {
        if (!landed)
            *resolution = QString("X %1").arg(inFlight->seq);
        else if (landedId)
            *resolution = QString("D %1 %2").arg(inFlight->seq).arg(landedId);
        else
            *resolution = QString("D %1").arg(inFlight->seq);
    }
    return problems;
}

} // namespace reliability
