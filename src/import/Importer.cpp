#include "import/Importer.h"

#include "backup/Backups.h"
#include "catalog/Collation.h"
#include "catalog/Database.h"
#include "import/CsvReader.h"
#include "import/TellicoReader.h"
#include "values/TrackTime.h"
#include "values/FieldText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <cerrno>
#include <memory>
#include <optional>
#include <unistd.h>

namespace import {

QString Problem::text() const
{
    const QString where = line > 0 ? QString("%1:%2").arg(file).arg(line) : file;
    return QString("%1: %2: %3").arg(where, field, reason);
}

namespace {

using catalog::Database;
using catalog::EngineError;
using catalog::FieldDef;
using catalog::FieldType;
using catalog::Recordset;
using catalog::RecordsetType;
using catalog::TableDef;

QString quotedText(const QString& s) { return '"' + s + '"'; }

bool allDigits(const QString& s)
{
    for (QChar c : s)
        if (c < '0' || c > '9')
            return false;
    return !s.isEmpty();
}

// The first line of the data that is not UTF-8, or 0 when all of it is.
int firstLineNotUtf8(const QByteArray& data)
{
    QStringDecoder whole(QStringDecoder::Utf8);
    (void)QString(whole.decode(data));
    if (!whole.hasError())
        return 0;
    int line = 1;
    for (const QByteArray& text : data.split('\n')) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        (void)QString(decoder.decode(text));
        if (decoder.hasError())
            return line;
        ++line;
    }
    return line;
}

// The yes/no texts that spreadsheets and the program's own reports write.
std::optional<bool> yesNo(const QString& text)
{
    static const char* const Yes[] = {"yes", "true", "1", "-1", "y"};
    static const char* const No[] = {"no", "false", "0", "n"};
    for (const char* y : Yes)
        if (text.compare(QLatin1String(y), Qt::CaseInsensitive) == 0)
            return true;
    for (const char* n : No)
        if (text.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return false;
    return std::nullopt;
}

// An album's playing time as written by hand or by a report: h:mm:ss or mm:ss.
std::optional<QString> albumTime(const QString& text)
{
    const QStringList parts = text.trimmed().split(':');
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    for (const QString& p : parts)
        if (!allDigits(p) || p.size() > 4)
            return std::nullopt;
    const qint64 hours = parts.size() == 3 ? parts[0].toLongLong() : 0;
    const qint64 minutes = parts[parts.size() - 2].toLongLong();
    const qint64 seconds = parts.back().toLongLong();
    return items::AlbumPlayingTime(hours * 60 + minutes, seconds);
}

// The kind of the Tellico collections in the files when every file is a Tellico file and all
// their collections are of one kind; null otherwise.
const ItemKind* kindOfTellicoFiles(const QStringList& files)
{
    const ItemKind* kind = nullptr;
    for (const QString& file : files) {
        QFile in(file);
        if (!QFileInfo(file).isFile() || !in.open(QIODevice::ReadOnly))
            return nullptr;
        QByteArray data = in.readAll();
        try {
            if (looksLikeZip(data))
                data = tellicoXmlFromZip(file);
            else if (!looksLikeTellicoXml(data))
                return nullptr;
            for (const TellicoCollection& c : readTellico(data)) {
                if (kind && c.kind != kind)
                    return nullptr;
                kind = c.kind;
            }
        } catch (const Problem&) {
            return nullptr; // the import names it
        }
    }
    return kind;
}

// One lookup list (a table, and for tables shared by the kinds the kind's part of it): its
// names by the catalogue's comparison, read once, and the rows this import adds.
struct LookupList {
    const TableDef* table = nullptr;
    const FieldDef* idField = nullptr;
    const FieldDef* nameField = nullptr;
    int typeId = 0; // 0: the table has one list for every kind
    QHash<QString, int> ids;
    std::optional<Recordset> adder;
};

class Import {
public:
    Import(const ImportOptions& options, ImportResult& result,
           const std::function<void(qint64)>& progress)
        : m_options(options), m_result(result), m_progress(progress) {}

    void run(const QStringList& files);

private:
    void problem(const QString& file, int line, const QString& field, const QString& reason);
    void openCatalog();
    void findMediaType(const QStringList& files);
    void readExistingTitles();
    void importFile(const QString& file);
    void importCsv(const QString& file, const QByteArray& data);
    void importTellico(const QString& file, const QByteArray& xml);
    void importRow(const QString& file, const SourceRow& row);
    std::optional<QVariant> checkValue(const QString& file, int line, const Target& target,
                                       const QString& text);
    int lookupId(const Target& target, const QString& name);
    LookupList& lookupList(const Target& target);

    const ImportOptions& m_options;
    ImportResult& m_result;
    const std::function<void(qint64)>& m_progress;

    std::unique_ptr<QTemporaryDir> m_newCatalogDir; // the catalogue is built here when missing
    QString m_dbPath;
    std::shared_ptr<Database> m_db;
    const ItemKind* m_kind = nullptr;
    QHash<QString, int> m_typeIds; // kind name -> TypeID
    int m_typeId = 0;
    int m_mediaId = 0;
    QHash<QString, int> m_titles; // title key -> line of this import (0: in the catalogue)
    QHash<QString, QString> m_titleFiles;
    std::map<QString, LookupList> m_lookups;
    std::optional<Recordset> m_items;
    std::optional<Recordset> m_tracks;
};

void Import::problem(const QString& file, int line, const QString& field, const QString& reason)
{
    if (m_result.problems.size() < size_t(MaxProblems))
        m_result.problems.push_back(Problem{file, line, field, reason});
    ++m_result.problemCount;
}

void Import::openCatalog()
{
    const QString path = m_options.dataFile;
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink()) {
        m_db = Database::open(path);
        m_dbPath = path;
        return;
    }
    // A new catalogue is built beside its place and appears there only when the import is
    // stored, so a refused import or a dry run leaves no file behind.
    m_newCatalogDir = std::make_unique<QTemporaryDir>(
        info.absoluteDir().filePath(".kestrova-import-XXXXXX"));
    if (!m_newCatalogDir->isValid())
        throw ImportError{QString("The catalogue \"%1\" does not exist and cannot be created "
                                  "in its folder (%2).")
                              .arg(path, m_newCatalogDir->errorString())};
    m_dbPath = m_newCatalogDir->filePath(info.fileName());
    Database::create(m_dbPath);
    m_db = Database::open(m_dbPath);
    m_result.createdCatalog = true;
}

void Import::findMediaType(const QStringList& files)
{
    Recordset kinds = m_db->openRecordset("TableType");
    kinds.forEachRow({"TypeID", "TypeName"}, [&](const QVariant* v) {
        m_typeIds.insert(v[1].toString().toLower(), v[0].toInt());
    });
    kinds.close();

    const ItemKind* wanted = nullptr;
    if (!m_options.kind.isEmpty()) {
        wanted = findKind(m_options.kind);
        if (!wanted || !m_typeIds.contains(wanted->name.toLower())) {
            QStringList names;
            for (const auto& k : itemKinds())
                names << k.name;
            throw ImportError{QString("--kind %1: the kinds are %2.")
                                  .arg(m_options.kind, names.join(", "))};
        }
    }

    const QString name = m_options.mediaType;
    Recordset media = m_db->openRecordset("MediaType");
    int foundType = 0;
    QString storedName;
    media.forEachRow({"MediaID", "TypeID", "MediaType"}, [&](const QVariant* v) {
        if (catalog::compareNames(v[2].toString(), name) == 0) {
            m_mediaId = v[0].toInt();
            foundType = v[1].toInt();
            storedName = v[2].toString();
        }
    });
    if (m_mediaId) {
        for (const auto& k : itemKinds())
            if (m_typeIds.value(k.name.toLower()) == foundType)
                m_kind = &k;
        if (!m_kind)
            throw ImportError{QString("The media type \"%1\" has a kind (%2) that no item table "
                                      "belongs to; repair the catalogue first.")
                                  .arg(storedName)
                                  .arg(foundType)};
        if (wanted && wanted != m_kind)
            throw ImportError{QString("The media type \"%1\" holds %2 items, not %3 items; "
                                      "leave out --kind or name another media type.")
                                  .arg(storedName, m_kind->name, wanted->name)};
        m_typeId = foundType;
        m_result.mediaType = storedName;
        m_result.kind = m_kind->name;
        return;
    }
    if (!wanted) // Tellico files say what they hold
        wanted = kindOfTellicoFiles(files);
    if (!wanted)
        throw ImportError{QString("The media type \"%1\" does not exist; give --kind Book, "
                                  "--kind Music or --kind Movie to create it.")
                              .arg(name)};
    const FieldDef* nameField = catalog::findTable("MediaType")->field("MediaType");
    if (name.trimmed().isEmpty() || name.size() > nameField->size)
        throw ImportError{QString("A media type's name takes 1 to %1 characters; \"%2\" has %3.")
                              .arg(nameField->size)
                              .arg(name)
                              .arg(name.size())};
    m_kind = wanted;
    m_typeId = m_typeIds.value(wanted->name.toLower());
    media.addNew();
    media.setField("TypeID", m_typeId);
    media.setField("MediaType", name);
    media.update();
    m_mediaId = int(media.lastModified());
    m_result.createdMediaType = true;
    m_result.mediaType = name;
    m_result.kind = m_kind->name;
}

void Import::readExistingTitles()
{
    Recordset titles = m_db->openRecordset(QString("SELECT * FROM [%1] WHERE [MediaID] = %2")
                                               .arg(m_kind->table->name)
                                               .arg(m_mediaId),
                                           RecordsetType::Dynaset);
    titles.forEachRow({m_kind->def->nameField}, [&](const QVariant* v) {
        m_titles.insert(catalog::nameSortKey(v[0].toString()), 0);
    });
}

LookupList& Import::lookupList(const Target& target)
{
    const int typeId = target.lookupPerKind ? m_typeId : 0;
    const QString key = QString("%1/%2").arg(target.lookup->name).arg(typeId);
    auto [it, added] = m_lookups.try_emplace(key);
    LookupList& list = it->second;
    if (!added)
        return list;
    list.table = target.lookup;
    list.idField = target.lookup->autoIncrementField();
    list.nameField = target.lookupName;
    list.typeId = typeId;
    const QStringList fields{list.idField->name, list.nameField->name};
    auto keep = [&](const QVariant* v) {
        list.ids.insert(catalog::nameSortKey(v[1].toString()), v[0].toInt());
    };
    if (typeId) {
        m_db->openRecordset(QString("SELECT * FROM [%1] WHERE [TypeID] = %2")
                                .arg(list.table->name)
                                .arg(typeId),
                            RecordsetType::Dynaset)
            .forEachRow(fields, keep);
    } else {
        m_db->openRecordset(list.table->name).forEachRow(fields, keep);
    }
    return list;
}

int Import::lookupId(const Target& target, const QString& name)
{
    LookupList& list = lookupList(target);
    const QString key = catalog::nameSortKey(name);
    if (const auto it = list.ids.constFind(key); it != list.ids.constEnd())
        return *it;
    if (!list.adder)
        list.adder = m_db->openRecordset(list.table->name);
    list.adder->addNew();
    if (list.typeId)
        list.adder->setField("TypeID", list.typeId);
    list.adder->setField(list.nameField->name, name);
    list.adder->update();
    const int id = int(list.adder->lastModified());
    list.ids.insert(key, id);
    ++m_result.created[list.table->name];
    return id;
}

std::optional<QVariant> Import::checkValue(const QString& file, int line, const Target& target,
                                           const QString& text)
{
    const FieldDef& f = *target.field;
    const QString label = target.label();
    const QString typed = text.trimmed();
    switch (f.type) {
    case FieldType::Text:
        if (f.name == "PlayingTime") { // an album's, worked out from track times
            if (typed.isEmpty())
                return QVariant();
            if (const auto t = albumTime(typed))
                return *t;
            problem(file, line, label,
                    QString("%1 is not a playing time below 100 hours, such as 1:02:30 or "
                            "45:10")
                        .arg(quotedText(text)));
            return std::nullopt;
        }
        if (text.isEmpty())
            return QVariant();
        if (text.size() > f.size) {
            problem(file, line, label,
                    QString("the text has %1 characters; the field takes at most %2")
                        .arg(text.size())
                        .arg(f.size));
            return std::nullopt;
        }
        return text;
    case FieldType::Int16:
    case FieldType::Int32:
        if (typed.isEmpty())
            return QVariant();
        if (!allDigits(typed) || typed.size() > target.maxDigits) {
            problem(file, line, label,
                    QString("%1 is not a whole number of up to %2 digits")
                        .arg(quotedText(text))
                        .arg(target.maxDigits));
            return std::nullopt;
        }
        return QVariant(typed.toInt());
    case FieldType::Boolean:
        if (typed.isEmpty())
            return QVariant(false);
        if (const auto b = yesNo(typed))
            return QVariant(*b);
        problem(file, line, label,
                QString("%1 is not Yes, No, True, False, 1 or 0").arg(quotedText(text)));
        return std::nullopt;
    case FieldType::Currency: {
        if (typed.isEmpty())
            return QVariant();
        // the editors' form first, then the point that the program's own reports write
        auto amount = toolkit::parsePriceText(typed);
        if (!amount)
            amount = toolkit::parsePriceText(typed, QLocale::c());
        if (amount)
            return QVariant::fromValue(*amount);
        problem(file, line, label,
                QString("%1 is not an amount: digits with at most four decimals, such as %2")
                    .arg(quotedText(text), toolkit::priceText(catalog::Currency{125000})));
        return std::nullopt;
    }
    case FieldType::DateTime:
        if (typed.isEmpty())
            return QVariant();
        if (const auto d = toolkit::parseDateText(typed))
            return QVariant(*d);
        problem(file, line, label,
                QString("%1 is not a date; write it as %2 or as %3")
                    .arg(quotedText(text), toolkit::shortDateText(QDate(2024, 3, 5)),
                         "2024-03-05"));
        return std::nullopt;
    }
    return std::nullopt;
}

void Import::importRow(const QString& file, const SourceRow& row)
{
    ++m_result.rowsRead;
    const TableDef& table = *m_kind->table;
    std::vector<std::pair<const FieldDef*, QVariant>> values;
    std::vector<std::pair<const Target*, QString>> lookups;
    QString title;
    for (const auto& [target, text] : row.values) {
        if (target->kind == Target::Ignored)
            continue;
        if (target->kind == Target::Lookup) {
            const QString name = text.trimmed();
            if (name.isEmpty())
                continue;
            if (name.size() > target->lookupName->size) {
                problem(file, row.line, target->label(),
                        QString("the name has %1 characters; a name in %2 takes at most %3")
                            .arg(name.size())
                            .arg(target->lookup->name)
                            .arg(target->lookupName->size));
                continue;
            }
            lookups.emplace_back(target, name);
            continue;
        }
        if (target->field->name == QLatin1String(m_kind->def->nameField))
            title = text;
        if (auto v = checkValue(file, row.line, *target, text))
            values.emplace_back(target->field, *v);
    }

    // An album that brings its track list: the times as the track list keeps them, the count
    // and the album's playing time from them.
    struct Track {
        QString name;
        QString time;
    };
    std::vector<Track> tracks;
    const FieldDef* trackCount = table.field("Tracks");
    int emptyTracks = 0;
    const TableDef* trackDef = trackTable(*m_kind);
    if (trackDef && trackCount && row.hasTrackList) {
        const int nameSize = trackDef->field("TrackName")->size;
        qint64 minutesSum = 0, secondsSum = 0;
        for (const SourceTrack& t : row.tracks) {
            const int number = int(tracks.size()) + 1;
            const QString label = QString("track %1").arg(number);
            QString time = t.time;
            if (t.name.size() > nameSize)
                problem(file, row.line, label,
                        QString("the title has %1 characters; a track title takes at most %2")
                            .arg(t.name.size())
                            .arg(nameSize));
            if (!items::NormalizePlayingTime(time) || time.size() > items::TrackTimeLength) {
                problem(file, row.line, label,
                        QString("%1 is not a track time such as 4:35").arg(quotedText(t.time)));
            } else if (!time.isEmpty()) {
                minutesSum += items::leadingNumber(QStringView(time).left(2));
                secondsSum += items::leadingNumber(QStringView(time).right(2));
            }
            tracks.push_back({t.name, time});
        }
        if (tracks.size() > 999)
            problem(file, row.line, "tracks",
                    QString("the album has %1 tracks; an album holds at most 999")
                        .arg(tracks.size()));
        std::erase_if(values, [&](const auto& v) {
            return v.first == trackCount || v.first->name == "PlayingTime";
        });
        values.emplace_back(trackCount, QVariant(int(tracks.size())));
        const auto total = items::AlbumPlayingTime(minutesSum, secondsSum);
        if (!total)
            problem(file, row.line, "tracks",
                    "the track times add up to 100 hours or more, longer than an album's "
                    "playing time can hold");
        else if (minutesSum + secondsSum > 0)
            values.emplace_back(table.field("PlayingTime"), *total);
    } else if (trackDef && trackCount) {
        // as the music editor does: an album has as many (empty) track rows as its count
        for (const auto& [field, value] : values)
            if (field == trackCount)
                emptyTracks = value.toInt();
    }

    if (title.trimmed().isEmpty()) {
        problem(file, row.line, "Name", "the title is empty; every item needs one");
        return;
    }
    const QString key = catalog::nameSortKey(title);
    if (const auto it = m_titles.constFind(key); it != m_titles.constEnd()) {
        if (m_options.skipExisting) {
            ++m_result.skipped;
            return;
        }
        problem(file, row.line, "Name",
                *it == 0 ? QString("%1 is already in the media type \"%2\" (--skip-existing "
                                   "leaves such items out)")
                               .arg(quotedText(title), m_result.mediaType)
                         : QString("%1 stands twice in the import; the first is at %2:%3")
                               .arg(quotedText(title), m_titleFiles.value(key))
                               .arg(*it));
        return;
    }
    m_titles.insert(key, row.line);
    m_titleFiles.insert(key, file);
    // Once anything is refused nothing will be stored: the rest is only checked.
    if (m_result.problemCount > 0)
        return;

    try {
        std::vector<std::pair<const FieldDef*, int>> ids;
        for (const auto& [target, name] : lookups)
            ids.emplace_back(target->field, lookupId(*target, name));
        if (!m_items)
            m_items = m_db->openRecordset(table.name);
        m_items->addNew();
        m_items->setField("MediaID", m_mediaId);
        for (const auto& [field, value] : values)
            m_items->setField(field->name, value);
        for (const auto& [field, id] : ids)
            m_items->setField(field->name, id);
        m_items->update();
        const int item = int(m_items->lastModified());
        ++m_result.imported;
        const int rows = tracks.empty() ? emptyTracks : int(tracks.size());
        if (rows > 0 && !m_tracks)
            m_tracks = m_db->openRecordset(trackDef->name);
        for (int number = 1; number <= rows; ++number) {
            m_tracks->addNew();
            m_tracks->setField(m_kind->idField->name, item);
            m_tracks->setField("TrackNumber", number);
            if (!tracks.empty()) {
                const Track& t = tracks[size_t(number - 1)];
                m_tracks->setField("TrackName", t.name.isEmpty() ? QVariant() : t.name);
                m_tracks->setField("Time", t.time.isEmpty() ? QVariant() : t.time);
            }
            m_tracks->update();
            ++m_result.tracks;
        }
    } catch (const EngineError& e) {
        problem(file, row.line, "row", e.text());
    }
}

void Import::importCsv(const QString& file, const QByteArray& data)
{
    if (const int line = firstLineNotUtf8(data)) {
        problem(file, line, "file", "the text is not UTF-8; save the spreadsheet as CSV UTF-8");
        return;
    }
    CsvReader reader(data);
    try {
        const auto heading = reader.next();
        if (!heading) {
            problem(file, 1, "heading", "the file is empty; the first line names the columns");
            return;
        }
        std::vector<const Target*> columns;
        bool refused = false;
        bool haveTitle = false;
        // spreadsheets may end the rows with empty columns; such a column must stay empty
        static const Target Unnamed{.kind = Target::Ignored};
        for (const QString& h : heading->fields) {
            const Target* t = h.trimmed().isEmpty() ? &Unnamed : m_kind->forHeading(h);
            if (!t) {
                problem(file, heading->line, quotedText(h),
                        QString("no %1 field has this heading; the headings understood are: %2")
                            .arg(m_kind->name, m_kind->headingList().join(", ")));
                refused = true;
            } else if (t->kind != Target::Ignored
                       && std::find(columns.begin(), columns.end(), t) != columns.end()) {
                problem(file, heading->line, quotedText(h),
                        QString("a second column for %1").arg(t->label()));
                refused = true;
            }
            haveTitle = haveTitle
                        || (t && t->field
                            && t->field->name == QLatin1String(m_kind->def->nameField));
            columns.push_back(t);
        }
        if (!haveTitle && !refused) {
            problem(file, heading->line, "Name",
                    "no column holds the title; name one \"Name\" or \"Title\"");
            refused = true;
        }
        if (refused)
            return;
        while (auto record = reader.next()) {
            if (std::all_of(record->fields.begin(), record->fields.end(),
                            [](const QString& f) { return f.trimmed().isEmpty(); })) {
                continue; // the empty rows at the end of many spreadsheets
            }
            if (record->fields.size() != qsizetype(columns.size())) {
                ++m_result.rowsRead;
                problem(file, record->line, "row",
                        QString("%1 values, but the heading names %2 columns")
                            .arg(record->fields.size())
                            .arg(columns.size()));
            } else {
                SourceRow row;
                row.line = record->line;
                row.values.reserve(columns.size());
                for (size_t i = 0; i < columns.size(); ++i) {
                    const QString& value = record->fields[qsizetype(i)];
                    if (columns[i] == &Unnamed && !value.trimmed().isEmpty())
                        problem(file, record->line, QString("column %1").arg(i + 1),
                                QString("%1 stands in a column without a heading")
                                    .arg(quotedText(value)));
                    row.values.emplace_back(columns[i], value);
                }
                importRow(file, row);
            }
            if (m_progress)
                m_progress(m_result.rowsRead);
        }
    } catch (const CsvError& e) {
        problem(file, e.line, "CSV", e.reason);
    }
}

void Import::importTellico(const QString& file, const QByteArray& xml)
{
    std::vector<TellicoCollection> collections;
    try {
        collections = readTellico(xml);
    } catch (const Problem& p) {
        problem(file, p.line, p.field, p.reason);
        return;
    }
    for (const TellicoCollection& c : collections) {
        if (c.kind != m_kind) {
            problem(file, c.line, "collection",
                    QString("a collection of %1 items cannot go into the media type \"%2\", "
                            "which holds %3 items")
                        .arg(c.kind->name, m_result.mediaType, m_kind->name));
            continue;
        }
        for (const SourceRow& row : c.rows) {
            importRow(file, row);
            if (m_progress)
                m_progress(m_result.rowsRead);
        }
    }
}

void Import::importFile(const QString& file)
{
    const QFileInfo info(file);
    if (!info.exists()) {
        problem(file, 0, "file", "there is no such file");
        return;
    }
    if (!info.isFile()) { // a FIFO or a device would block or never end
        problem(file, 0, "file", "not a regular file");
        return;
    }
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        problem(file, 0, "file", QString("cannot be read (%1)").arg(in.errorString()));
        return;
    }
    const QByteArray data = in.readAll();
    in.close();
    if (looksLikeZip(data)) {
        QByteArray xml;
        try {
            xml = tellicoXmlFromZip(file);
        } catch (const Problem& p) {
            problem(file, p.line, p.field, p.reason);
            return;
        }
        importTellico(file, xml);
    } else if (looksLikeTellicoXml(data)) {
        importTellico(file, data);
    } else if (data.trimmed().startsWith("<?xml")) {
        problem(file, 1, "file", "an XML document that is not a Tellico collection");
    } else {
        importCsv(file, data);
    }
}

// Gives the catalogue built beside its place its name, refusing to replace a file that
// appeared there meanwhile.
void moveIntoPlace(const QString& built, const QString& path)
{
    const QByteArray from = QFile::encodeName(built), to = QFile::encodeName(path);
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return;
    }
    if (errno == EEXIST)
        throw ImportError{QString("The catalogue \"%1\" appeared while the import ran; nothing "
                                  "was stored. Run the import again.")
                              .arg(path)};
    if (!QFile::rename(built, path))
        throw ImportError{QString("The new catalogue cannot be given the name \"%1\".").arg(path)};
}

void Import::run(const QStringList& files)
{
    openCatalog();
    // the catalogue as it was, kept before the import's first write; a new one has nothing
    if (!m_options.dryRun && !m_newCatalogDir)
        backup::backupBefore(m_dbPath, backup::Kind::BeforeImport);
    m_db->beginTrans();
    try {
        findMediaType(files);
        readExistingTitles();
        for (const QString& file : files)
            importFile(file);
        m_items.reset();
        m_tracks.reset();
        for (auto& [key, list] : m_lookups)
            list.adder.reset();
        if (m_result.problemCount == 0 && !m_options.dryRun) {
            m_db->commitTrans();
            m_result.stored = true;
        } else {
            m_db->rollback();
        }
    } catch (...) {
        m_items.reset();
        m_tracks.reset();
        m_lookups.clear();
        if (m_db->inTransaction())
            m_db->rollback();
        throw;
    }
    m_db->close();
    if (m_result.stored && m_newCatalogDir)
        moveIntoPlace(m_dbPath, m_options.dataFile);
}

} // namespace

ImportResult importFiles(const ImportOptions& options, const QStringList& files,
                         const std::function<void(qint64 rowsRead)>& progress)
{
    ImportResult result;
    try {
        Import(options, result, progress).run(files);
    } catch (const EngineError& e) {
        throw ImportError{e.text()};
    }
    return result;
}

} // namespace import
