/*
 * Turns the records of a source into catalogue rows. importRow handles items: rowValues converts
 * the cells, checkTracks adds a track list if the record brings one, then the media type and the
 * title are checked and store writes the item with its track rows. importTrack handles track
 * reports, whose rows fill in albums found by title. Both share m_result, and its problemCount is
 * the switch: once it is above zero, later rows are still checked but not written.
 */
#include "import/ImportRun.h"

#include "catalog/Collation.h"
#include "values/TrackTime.h"
#include "values/FieldText.h"

namespace import::detail {
namespace {

using catalog::EngineError;
using catalog::RecordsetType;
using catalog::TableDef;

// An album's playing time as written by hand or by a report: h:mm:ss or mm:ss.
std::optional<QString> albumTime(const QString& text)
{
    // The last part is the seconds and the one before it the minutes, whatever the count: 1:02:30
    // passes on 62 minutes and 30 seconds, 45:10 passes on 45 and 10. No limit of 59 is applied
    // here.
    const QStringList parts = text.trimmed().split(':');
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    // Four digits a part keep the sums far from overflow. Only ASCII digits pass, and signs and
    // spaces inside the time are refused.
    for (const QString& p : parts)
        if (p.isEmpty() || p.size() > 4
            || !std::all_of(p.begin(), p.end(), [](QChar c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
    const qint64 hours = parts.size() == 3 ? parts[0].toLongLong() : 0;
    const qint64 minutes = parts[parts.size() - 2].toLongLong();
    const qint64 seconds = parts.back().toLongLong();
    return items::AlbumPlayingTime(hours * 60 + minutes, seconds);
}

// The file's own heading of a track report's column, as problems name the columns.
QString heading(const ColumnPlan& plan, Column::Role role)
{
    for (const Column& c : plan.columns)
        if (c.role == role)
            return c.heading.trimmed();
    return {};
}

Recordset& adder(std::map<QString, Recordset>& adders, catalog::Database& db, const QString& table)
{
    // Looked up first because emplace would need an open recordset as its argument even for a
    // table already present. Each table is thus opened once and reused, and a std::map keeps the
    // returned reference valid when other tables are added.
    auto it = adders.find(table);
    if (it == adders.end())
        it = adders.emplace(table, db.openRecordset(table)).first;
    return it->second;
}

} // namespace

// The row's values converted for its kind; false when the row is refused.
bool Import::rowValues(const QString& file, const ColumnPlan& plan, const SourceRecord& record,
                       RowValues& out)
{
    const ItemKind& kind = *plan.kind;
    // The loops below index cells by column number, so a row of another length is refused before
    // any cell is touched.
    if (record.cells.size() != qsizetype(plan.columns.size())) {
        const QString place = tr("row", "where a problem is");
        //: %1 is a count of values; the sentence goes on with the heading's count of columns
        problem(file, record.line, place,
                tr("%1 values, but the heading names %n column(s)", nullptr,
                   int(plan.columns.size()))
                    .arg(record.cells.size()));
        return false;
    }
    // Read ahead of the other cells so that problems in any column can name the item. titleColumn
    // must not be -1 here.
    out.title = plainValue(plan.columns[size_t(plan.titleColumn)].form,
                           record.cells[plan.titleColumn]).trimmed();
    const QString where =
        //: after a problem's reason: the title of the item it is about
        out.title.isEmpty() ? QString() : tr(" (in %1)").arg(quotedText(out.title));
    // The row's verdict is whether this count has grown. A bad cell therefore does not end the
    // conversion, and all the bad cells of a row are reported together.
    const qint64 before = m_result.problemCount;
    // the texts by target: a layout may give one field several columns (the first that holds
    // a value counts; memos are joined)
    std::vector<std::pair<const Column*, QString>> texts;
    for (size_t i = 0; i < plan.columns.size(); ++i) {
        const Column& c = plan.columns[i];
        const QString& cell = record.cells[qsizetype(i)];
        if (c.role != Column::Value) {
            if (!cell.trimmed().isEmpty()) {
                if (c.heading.trimmed().isEmpty())
                    problem(file, record.line, tr("column %1").arg(i + 1),
                            tr("%1 stands in a column without a heading").arg(quotedText(cell)));
                // Values that are not imported are counted by heading, apart for columns the user
                // asked to ignore and for those nobody claimed, so the loss can be reported.
                const bool asked =
                    m_options.ignore.contains(c.heading.trimmed(), Qt::CaseInsensitive);
                ++(asked ? m_result.ignored : m_result.leftOut)[c.heading];
            }
            continue;
        }
        QString text = plainValue(c.form, cell);
        if (c.target->kind == Target::MediaType) {
            out.mediaType = text.trimmed();
            continue;
        }
        // With the separator ";" the cell "A; B;;C" is split, trimmed and cleared of blanks to A,
        // B and C. A becomes the value, while "B, C" goes to the memo notes and the result.
        if (!c.several.isEmpty() && text.contains(c.several)) {
            QStringList names = text.split(c.several);
            for (QString& n : names)
                n = n.trimmed();
            names.removeAll(QString());
            if (names.size() > 1) {
                text = names.takeFirst();
                const QString others = names.join(", ");
                //: kept in the memo: the names of a cell after the first one, which was taken
                out.memoNotes << tr("%1 (others): %2").arg(fieldCaption(c.target->label()), others);
                note(m_result.extraNames, m_result.extraNameCount, file, record.line, out.title,
                     c.heading, others);
            } else {
                // One name or none is left, as in "A;" or ";". value(0) gives an empty string for
                // the empty list, where an index would be out of range.
                text = names.value(0);
            }
        }
        // Compared by target, not by heading, since differently named columns can feed one field.
        auto same = std::find_if(texts.begin(), texts.end(),
                                 [&](const auto& t) { return t.first->target == c.target; });
        if (same == texts.end())
            texts.emplace_back(&c, text);
        else if (c.target->multiline && !text.trimmed().isEmpty())
            same->second += (same->second.trimmed().isEmpty() ? "" : "\n") + text;
        else if (same->second.trimmed().isEmpty())
            *same = {&c, text};
    }
    toolkit::TextForm form;
    form.dateOrder = plan.dateOrder;
    form.fileForms = true;
    // Null for a kind without a memo; the comparison below then matches no target.
    const Target* memoTarget = kind.forField("Memo");
    for (const auto& [column, text] : texts) {
        const Target& t = *column->target;
        const QString heading = column->heading.trimmed();
        if (t.kind == Target::Lookup) {
            QString name = text.trimmed();
            if (name.isEmpty())
                continue;
            // Lookup names are cut to what the list's name field takes, with the full name put
            // into the memo notes first. Under --strict the row is refused instead.
            if (name.size() > t.lookupName->size) {
                if (m_options.strict) {
                    problem(file, record.line, heading,
                            tr("the name has %1 characters; a name in the list %2 takes at "
                               "most %3%4")
                                .arg(name.size())
                                .arg(fieldCaption(t.label()))
                                .arg(t.lookupName->size)
                                .arg(where));
                    continue;
                }
                out.memoNotes << QString("%1: %2").arg(heading, name);
                note(m_result.shortened, m_result.shortenedCount, file, record.line, out.title,
                     heading, name);
                name = shortened(name, t.lookupName->size);
            }
            // Only the name is kept for now. store turns it into an id, so a row refused later
            // asks for no list entry.
            out.lookups.emplace_back(&t, name);
            continue;
        }
        // Held back until the loop is done, because columns still to come may add memo notes.
        if (&t == memoTarget) {
            out.memo = text;
            continue;
        }
        if (t.albumTime) {
            if (text.trimmed().isEmpty())
                continue;
            if (const auto a = albumTime(text))
                out.fields.emplace_back(t.field, *a);
            else
                problem(file, record.line, heading,
                        tr("%1 is not a playing time below 100 hours, such as 1:02:30 or "
                           "45:10%2")
                            .arg(quotedText(text), where));
            continue;
        }
        // A fresh copy for each field, so that one field's digit limit or line breaks do not carry
        // over to the next.
        toolkit::TextForm f = form;
        f.maxDigits = t.maxDigits;
        f.lineBreaks = t.multiline;
        toolkit::StoredValue v = toolkit::storedValueFromText(*t.field, text, f);
        // Text that is merely too long is cut and accepted unless --strict is given; other
        // refusals fall through to the problem below.
        if (v.refusal == toolkit::TextRefusal::TooLong && !m_options.strict) {
            v.value = shortened(text, t.field->size);
            v.refusal = toolkit::TextRefusal::None;
            // The title must follow the cut, because importRow looks for duplicates by it: two
            // long titles that are equal once cut would be stored under the same name.
            if (t.field->name == QLatin1String(kind.def->nameField))
                out.title = v.value.toString();
            out.memoNotes << QString("%1: %2").arg(heading, text);
            note(m_result.shortened, m_result.shortenedCount, file, record.line, out.title,
                 heading, text);
        }
        if (!v.ok()) {
            problem(file, record.line, heading, v.reason + where);
            continue;
        }
        out.fields.emplace_back(t.field, v.value);
    }
    if (memoTarget) {
        // the memo keeps what did not fit elsewhere, after the file's own memo
        QString memo = out.memo;
        for (const QString& n : out.memoNotes)
            memo += (memo.isEmpty() ? "" : "\n") + n;
        toolkit::TextForm memoForm;
        memoForm.lineBreaks = memoForm.fileForms = true;
        toolkit::StoredValue v = toolkit::storedValueFromText(*memoTarget->field, memo, memoForm);
        // The memo is the last place for overflow, so what is cut here is kept only in the note,
        // which receives the text in full.
        if (v.refusal == toolkit::TextRefusal::TooLong && !m_options.strict) {
            note(m_result.shortened, m_result.shortenedCount, file, record.line, out.title,
                 fieldCaption(memoTarget->label()), memo);
            v.value = shortened(memo, memoTarget->field->size);
            v.refusal = toolkit::TextRefusal::None;
        }
        if (!v.ok())
            problem(file, record.line, fieldCaption(memoTarget->label()), v.reason + where);
        else if (!memo.isEmpty())
            out.fields.emplace_back(memoTarget->field, v.value);
    }
    return m_result.problemCount == before;
}


// An album that brings its track list: the times as the track list keeps them, the count and
// the album's playing time from them.
bool Import::checkTracks(const QString& file, const SourceRecord& record, const ItemKind& kind,
                         RowValues& values, std::vector<SourceTrack>& tracks)
{
    // Requires a kind with a track table, as the pointer is used unchecked; importRow tests that
    // before calling.
    const TableDef* trackDef = trackTable(kind);
    const FieldDef* trackCount = kind.table->field("Tracks");
    const qint64 before = m_result.problemCount;
    const int nameSize = trackDef->field("TrackName")->size;
    qint64 minutesSum = 0, secondsSum = 0;
    for (const SourceTrack& t : record.tracks) {
        const QString label = tr("track %1").arg(tracks.size() + 1);
        QString time = t.time;
        QString name = t.name;
        if (name.size() > nameSize) {
            if (m_options.strict)
                problem(file, record.line, label,
                        tr("the title has %1 characters; a track title takes at most %2")
                            .arg(name.size())
                            .arg(nameSize));
            note(m_result.shortened, m_result.shortenedCount, file, record.line, values.title,
                 label, name);
            name = shortened(name, nameSize);
        }
        // The copy is normalized while the message quotes t.time, so the user sees the text as it
        // stood in the source. An empty time that passes is allowed and adds nothing to the sums.
        if (!items::NormalizePlayingTime(time) || time.size() > items::TrackTimeLength) {
            problem(file, record.line, label,
                    tr("%1 is not a track time such as 4:35").arg(quotedText(t.time)));
        } else if (!time.isEmpty()) {
            // Minutes come from the first two characters and seconds from the last two. Seconds
            // are not carried here: 04:35 and 03:40 give 7 minutes and 75 seconds, which
            // AlbumPlayingTime receives as they are.
            minutesSum += items::leadingNumber(QStringView(time).left(2));
            secondsSum += items::leadingNumber(QStringView(time).right(2));
        }
        tracks.push_back({name, time});
    }
    if (tracks.size() > 999)
        problem(file, record.line, tr("tracks", "where a problem is"),
                tr("the album has %1 tracks; an album holds at most 999").arg(tracks.size()));
    // The row's own count and playing time give way to those from the track list. Without the
    // removal each field would stand in the values twice.
    std::erase_if(values.fields, [&](const auto& v) {
        return v.first == trackCount || v.first->name == "PlayingTime";
    });
    // An empty track list counts as well and stores 0.
    values.fields.emplace_back(trackCount, QVariant(int(tracks.size())));
    const auto total = items::AlbumPlayingTime(minutesSum, secondsSum);
    if (!total)
        problem(file, record.line, tr("tracks", "where a problem is"),
                tr("the track times add up to 100 hours or more, longer than an album's playing "
                   "time can hold"));
    else if (minutesSum + secondsSum > 0)
        values.fields.emplace_back(kind.table->field("PlayingTime"), *total);
    return m_result.problemCount == before;
}

void Import::importRow(const QString& file, const ColumnPlan& plan, const SourceRecord& record)
{
    ++m_result.rowsRead;
    const ItemKind& kind = *plan.kind;
    RowValues values;
    if (!rowValues(file, plan, record, values))
        return;
    std::vector<SourceTrack> tracks;
    int emptyTracks = 0;
    if (trackTable(kind) && record.hasTrackList) {
        if (!checkTracks(file, record, kind, values, tracks))
            return;
    } else if (trackTable(kind)) {
        // as the music editor does: an album has as many (empty) track rows as its count
        for (const auto& [field, value] : values.fields)
            if (field->name == "Tracks")
                emptyTracks = value.toInt();
    }
    // Checked after conversion, on the title as it will be stored.
    if (values.title.isEmpty()) {
        problem(file, record.line, plan.columns[size_t(plan.titleColumn)].heading.trimmed(),
                tr("the title is empty; every item needs one"));
        return;
    }
    // A media type in the row wins over --media-type, which serves only rows that name none.
    const QString mediaName = values.mediaType.isEmpty() ? m_options.mediaType : values.mediaType;
    if (mediaName.trimmed().isEmpty()) {
        problem(file, record.line, fieldCaption("Media type"),
                tr("the row names no media type; give --media-type NAME (in %1)")
                    .arg(quotedText(values.title)));
        return;
    }
    MediaType* media = mediaType(file, record.line, mediaName, kind);
    if (!media)
        return;
    // The titles already in the catalogue are loaded once for each media type, at the first row
    // that needs them, instead of being queried for every row.
    if (!media->titlesRead) {
        media->titlesRead = true;
        m_db->openRecordset(QString("SELECT * FROM [%1] WHERE [MediaID] = %2")
                                .arg(kind.table->name)
                                .arg(media->id),
                            RecordsetType::Dynaset)
            .forEachRow({kind.def->nameField}, [&](const QVariant* v) {
                m_titles.insert(titleKey(media->id, v[0].toString()), {0, 0});
            });
    }
    const quint64 key = titleKey(media->id, values.title);
    const QString titleHeading = plan.columns[size_t(plan.titleColumn)].heading.trimmed();
    if (const auto it = m_titles.constFind(key); it != m_titles.constEnd()) {
        // This covers repeats inside the import too, not just items the catalogue held before.
        if (m_options.skipExisting) {
            ++m_result.skipped;
            return;
        }
        problem(file, record.line, titleHeading,
                it->second == 0
                    ? tr("%1 is already in the media type \"%2\" (--skip-existing leaves "
                         "such items out)")
                          .arg(quotedText(values.title), media->name)
                    : tr("%1 stands twice in the import; the first is at %2:%3")
                          .arg(quotedText(values.title), m_files.value(it->first))
                          .arg(it->second));
        return;
    }
    // m_titles keeps an index into m_files instead of a path for each title. Comparing with the
    // last entry suffices while the rows of one file come in one run.
    if (m_files.isEmpty() || m_files.back() != file)
        m_files << file;
    // Entered before the test of problemCount, so repeated titles are still found when nothing is
    // being stored any more.
    m_titles.insert(key, {int(m_files.size() - 1), record.line});
    // Once anything is refused nothing will be stored: the rest is only checked.
    if (m_result.problemCount > 0)
        return;
    // An engine error becomes a problem of this row, and through problemCount it also stops the
    // storing of all later ones.
    try {
        store(kind, *media, values, tracks, emptyTracks);
    } catch (const EngineError& e) {
        problem(file, record.line, tr("row", "where a problem is"), e.text());
    }
}

void Import::store(const ItemKind& kind, const MediaType& media, const RowValues& values,
                   const std::vector<SourceTrack>& tracks, int emptyTracks)
{
    // The ids are fetched before addNew, so an error while finding one comes before an item row
    // has been begun.
    std::vector<std::pair<const FieldDef*, int>> ids;
    for (const auto& [target, name] : values.lookups)
        ids.emplace_back(target->field, m_lookups->id(*target, media.typeId, name));
    Recordset& items = adder(m_adders, *m_db, kind.table->name);
    items.addNew();
    items.setField("MediaID", media.id);
    for (const auto& [field, value] : values.fields)
        items.setField(field->name, value);
    for (const auto& [field, id] : ids)
        items.setField(field->name, id);
    items.update();
    // Read after update(), when the new row exists; the track rows below need it as their link to
    // the album.
    const int item = int(items.lastModified());
    ++m_result.imported;
    ++m_result.perMediaType[media.name];
    m_result.mediaTypeKinds[media.name] = kind.name;
    // A track list wins over the blank count. Zero rows leave early, which also keeps kinds
    // without a track table away from the dereference below.
    const int rows = tracks.empty() ? emptyTracks : int(tracks.size());
    if (rows == 0)
        return;
    Recordset& trackRows = adder(m_adders, *m_db, trackTable(kind)->name);
    for (int number = 1; number <= rows; ++number) {
        trackRows.addNew();
        trackRows.setField(kind.idField->name, item);
        trackRows.setField("TrackNumber", number);
        // Blank rows get just the album and their number, so name and time stay unset.
        if (!tracks.empty()) {
            const SourceTrack& t = tracks[size_t(number - 1)];
            // Empty texts are stored as null, not as empty strings; importTrack does the same.
            trackRows.setField("TrackName", t.name.isEmpty() ? QVariant() : t.name);
            trackRows.setField("Time", t.time.isEmpty() ? QVariant() : t.time);
        }
        trackRows.update();
        ++m_result.tracks;
    }
}

// A row of the program's track report: the track of an album that the catalogue (or this
// import) holds, by the album's title in the media type given, or in any media type.
void Import::importTrack(const QString& file, const ColumnPlan& plan, const SourceRecord& record)
{
    ++m_result.rowsRead;
    const ItemKind& kind = *plan.kind;
    QString album, name, time, number;
    for (size_t i = 0; i < plan.columns.size(); ++i) {
        // value() gives an empty string for a missing cell, so a short row ends in the checks
        // below and not in an index out of range.
        const QString cell = record.cells.value(qsizetype(i));
        switch (plan.columns[i].role) {
        case Column::TrackNumber: number = cell.trimmed(); break;
        case Column::TrackName: name = cell; break;
        case Column::TrackTime: time = cell.trimmed(); break;
        case Column::Value:
            if (int(i) == plan.titleColumn)
                album = cell.trimmed();
            break;
        case Column::LeftOut:
            // The artist's name is expected beside the tracks and not used, so it is not reported
            // as a loss.
            if (!cell.trimmed().isEmpty() && plan.columns[i].heading.trimmed() != "Artist")
                ++m_result.leftOut[plan.columns[i].heading];
            break;
        }
    }
    const TableDef& trackDef = *trackTable(kind);
    // Three digits at most, which agrees with the limit of 999 tracks in checkTracks.
    toolkit::TextForm numberForm;
    numberForm.maxDigits = 3;
    const toolkit::StoredValue n =
        toolkit::storedValueFromText(*trackDef.field("TrackNumber"), number, numberForm);
    QString normalized = time;
    // Empty text converts to null without being refused, so null needs its own test; 0 is refused
    // as numbering starts at 1.
    if (!n.ok() || n.value.isNull() || n.value.toInt() < 1) {
        problem(file, record.line, heading(plan, Column::TrackNumber),
                tr("%1 is not a track number (in %2)").arg(quotedText(number), quotedText(album)));
        return;
    }
    if (!items::NormalizePlayingTime(normalized) || normalized.size() > items::TrackTimeLength) {
        problem(file, record.line, heading(plan, Column::TrackTime),
                tr("%1 is not a track time such as 4:35 (in %2)")
                    .arg(quotedText(time), quotedText(album)));
        return;
    }
    const int nameSize = trackDef.field("TrackName")->size;
    if (name.size() > nameSize) {
        note(m_result.shortened, m_result.shortenedCount, file, record.line, album,
             heading(plan, Column::TrackName), name);
        name = shortened(name, nameSize);
    }
    // Albums of one title in several media types: the report writes one group of tracks per
    // album, in the order of their ids, so a track number that does not grow starts the next.
    AlbumTracks& found = m_albumTracks[file + QChar(0) + catalog::nameSortKey(album)];
    // The first track of a title looks up its albums in id order. The key holds the file as well,
    // so another file starts again at the first album.
    if (found.ids.empty()) {
        auto albums = m_db->query(QString("SELECT %1, MediaID FROM %2 WHERE Name = ?1 ORDER BY %1")
                                      .arg(kind.idField->name, kind.table->name));
        albums.bind(1, album);
        // With --media-type only albums of that type count; otherwise those of every type are
        // taken.
        const MediaType* media = m_options.mediaType.isEmpty()
                                     ? nullptr
                                     : &m_mediaTypes[catalog::nameSortKey(m_options.mediaType)];
        while (albums.next())
            if (!media || albums.value(1).toInt() == media->id)
                found.ids.push_back(albums.value(0).toInt());
    } else if (n.value.toInt() <= found.lastNumber && found.at + 1 < found.ids.size()) {
        // For albums 5 and 9 of one title, the numbers 1, 2, 3, 1, 2 put three tracks into album
        // 5; the second 1 is not above 3, so it and the 2 go to album 9. At the last album the
        // index stays put.
        ++found.at;
    }
    // Updated before the checks that may return, so the grouping stays right when rows are only
    // being checked.
    found.lastNumber = n.value.toInt();
    const int albumId = found.ids.empty() ? 0 : found.ids[found.at];
    if (!albumId) {
        problem(file, record.line, plan.columns[size_t(plan.titleColumn)].heading.trimmed(),
                tr("no album %1 in the catalogue; import the albums (the Music Detail report's "
                   "CSV) first, or in the same command before this file")
                    .arg(quotedText(album)));
        return;
    }
    if (m_result.problemCount > 0)
        return;
    try {
        Recordset row = m_db->openRecordset(
            QString("SELECT * FROM [%1] WHERE [%2] = %3 AND [TrackNumber] = %4")
                .arg(trackDef.name, kind.idField->name)
                .arg(albumId)
                .arg(n.value.toInt()),
            RecordsetType::Dynaset);
        // An existing row is overwritten, such as a blank one that store added from the album's
        // count, so reading a track report again does not double the tracks.
        const bool added = row.eof();
        if (added) {
            row.addNew();
            row.setField(kind.idField->name, albumId);
            row.setField("TrackNumber", n.value.toInt());
        } else {
            row.edit();
        }
        row.setField("TrackName", name.isEmpty() ? QVariant() : name);
        row.setField("Time", normalized.isEmpty() ? QVariant() : normalized);
        row.update();
        // Rows added and rows filled in are counted apart.
        ++(added ? m_result.tracks : m_result.tracksFilled);
    } catch (const EngineError& e) {
        problem(file, record.line, tr("row", "where a problem is"), e.text());
    }
}

} // namespace import::detail
