/*
 * Runs an import of several files into the catalogue as one transaction. run() opens the
 * transaction, loads the known kinds and media types, takes the files in turn and commits only if
 * no problem was counted, so one problem in one file keeps out the rows of them all. For a file,
 * the reader is chosen first, then the headings settle layout, kind and column plan, and the rows
 * go on to importRow or importTrack. Findings gather in m_result: problem() records what is wrong
 * and lets the caller decide how to go on, while a thrown Problem ends the reading of its file.
 */
#include "import/ImportRun.h"

#include "catalog/Collation.h"
#include "import/CsvSource.h"
#include "import/TellicoSource.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstring>

namespace import::detail {

using catalog::EngineError;
using catalog::FieldType;
using catalog::RecordsetType;

QString quotedText(const QString& s) { return '"' + s + '"'; }

quint64 titleKey(int mediaId, const QString& title)
{
    // The slash keeps id and title apart: media type 1 with title "23" gives "1/23", media type 12
    // with title "3" gives "12/3". Titles that differ only in ways nameSortKey levels out share a
    // key.
    const QByteArray key = QByteArray::number(mediaId) + '/' + catalog::nameSortKey(title).toUtf8();
    const QByteArray digest = QCryptographicHash::hash(key, QCryptographicHash::Blake2b_160);
    quint64 k = 0;
    // Takes the first 8 of the digest's 20 bytes in the machine's own byte order, so a key is good
    // for comparing within a run and not for storing in a file.
    std::memcpy(&k, digest.constData(), sizeof k);
    return k;
}

// The text cut at a word boundary with "…" so that it fits size characters.
QString shortened(const QString& text, int size)
{
    if (text.size() <= size)
        return text;
    // One character is kept free for the "…". With size 11, "The Lord of the Rings" is first cut
    // to "The Lord o".
    QString cut = text.left(size - 1);
    const qsizetype space = cut.lastIndexOf(' ');
    // Goes back to the last space only if the cut fell inside a word and more than half the size
    // remains: "The Lord o" becomes "The Lord". With size 12 the next character is a space, so
    // "The Lord of" stays whole. A long word without a late space is cut in the middle.
    if (!text[size - 1].isSpace() && space > size / 2)
        cut.truncate(space);
    // Trailing spaces and punctuation go, so that the "…" does not follow a comma or a full stop.
    while (!cut.isEmpty() && (cut.back().isSpace() || cut.back().isPunct()))
        cut.chop(1);
    return cut + QChar(0x2026);
}

// The sources of a file, by its first bytes.
std::unique_ptr<RowSource> openSource(const QString& file)
{
    // Opened here just to look at the start; the chosen source gets the file's name and not this
    // handle. The Problems thrown leave their file name empty because the catch in importFile puts
    // in its own.
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        throw Problem{{},
                      0,
                      Import::tr("file", "where a problem is"),
                      Import::tr("cannot be read (%1)").arg(in.errorString())};
    const QByteArray head = in.read(4096);
    in.close();
    // Must come before the general XML test below, since a Tellico document may start with "<?xml"
    // too and would then be refused. What matches neither test is taken as CSV.
    if (looksLikeZip(head) || looksLikeTellicoXml(head))
        return std::make_unique<TellicoSource>(file);
    if (head.trimmed().startsWith("<?xml"))
        throw Problem{{},
                      1,
                      Import::tr("file", "where a problem is"),
                      Import::tr("an XML document that is not a Tellico collection")};
    return std::make_unique<CsvSource>(file);
}

void Import::problem(const QString& file, int line, const QString& field, const QString& reason,
                     bool always)
{
    // The list is bounded so that a file with an error in each row does not fill the memory, but
    // the count goes on. run() decides by problemCount, and problemsText gives the difference as
    // "more".
    if (m_result.problems.size() < size_t(MaxProblems) || always)
        m_result.problems.push_back(Problem{file, line, field, reason});
    ++m_result.problemCount;
}

void Import::note(std::vector<Note>& list, qint64& count, const QString& file, int line,
                  const QString& title, const QString& heading, const QString& text)
{
    // Bounded by MaxListed in the same way as the problems; list and count belong together and
    // have to be passed as a pair. Notes do not stop the import from being stored.
    if (list.size() < size_t(MaxListed))
        list.push_back({file, line, title, heading, text});
    ++count;
}

void Import::readCatalog()
{
    // The values arrive in the order of the names given, so v[0] is TypeID and v[1] TypeName. Keys
    // are in lower case, and lookups in m_typeIds have to lower the kind's name as well.
    m_db->openRecordset("TableType").forEachRow({"TypeID", "TypeName"}, [&](const QVariant* v) {
        m_typeIds.insert(v[1].toString().toLower(), v[0].toInt());
    });
    m_db->openRecordset("MediaType").forEachRow({"MediaID", "TypeID", "MediaType"},
                                                [&](const QVariant* v) {
        // Two media types whose names have the same sort key share one entry, and the one read
        // later wins. titlesRead stays false, unlike for the media types created in mediaType().
        m_mediaTypes[catalog::nameSortKey(v[2].toString())] =
            MediaType{v[0].toInt(), v[1].toInt(), v[2].toString()};
    });
}

// Returns null for a name the catalogue does not have, which kindOf treats as a media type still
// to be created. A media type that exists but whose TypeID fits no kind throws instead, as its
// items would have no table to go to.
const ItemKind* Import::kindOfMediaType(const QString& name) const
{
    const auto it = m_mediaTypes.find(catalog::nameSortKey(name));
    if (it == m_mediaTypes.end())
        return nullptr;
    for (const ItemKind& k : itemKinds())
        if (m_typeIds.value(k.name.toLower()) == it->second.typeId)
            return &k;
    throw ImportError{tr("The media type \"%1\" has a kind (%2) that no item table belongs "
                         "to; repair the catalogue first.")
                          .arg(it->second.name)
                          .arg(it->second.typeId)};
}

// The kind of a file's items: its layout's, the one asked for, the default media type's, or
// that of the program's own export whose headings it has.
const ItemKind* Import::kindOf(const QString& file, const RowSource& source, const Layout* layout)
{
    const ItemKind* wanted = nullptr;
    if (!m_options.kind.isEmpty()) {
        wanted = findKind(m_options.kind);
        // A kind must be known to the program and also have its row in TableType, otherwise there
        // would be no TypeID to give a new media type.
        if (!wanted || !m_typeIds.contains(wanted->name.toLower())) {
            QStringList names;
            for (const auto& k : itemKinds())
                names << k.name;
            throw ImportError{
                tr("--kind %1: the kinds are %2.").arg(m_options.kind, names.join(", "))};
        }
    }
    const ItemKind* own = m_options.mediaType.isEmpty() ? nullptr
                                                        : kindOfMediaType(m_options.mediaType);
    const ItemKind* fileKind = layout ? &importKind(layout->kind) : nullptr;
    // Both values come from the options, so the contradiction holds for the whole import and is
    // thrown. The conflicts below concern one file; they are recorded as its problem and null
    // tells importFile to leave it. Kinds are compared by address, which requires findKind,
    // importKind and itemKinds to hand out the same objects.
    if (own && wanted && own != wanted)
        throw ImportError{tr("The media type \"%1\" holds %2 items, not %3 items; leave out "
                             "--kind or name another media type.")
                              .arg(m_mediaTypes[catalog::nameSortKey(m_options.mediaType)].name,
                                   kindCaption(own->name), kindCaption(wanted->name))};
    if (fileKind && own && own != fileKind) {
        problem(
            file, source.headingLine(),
            source.ownLayout() ? tr("collection", "where a problem is")
                               : tr("file", "where a problem is"),
            (source.ownLayout()
                 ? tr("a collection of %1 items cannot go into the media type \"%2\", "
                      "which holds %3 items")
                       .arg(kindCaption(fileKind->name), m_result.mediaType, kindCaption(own->name))
                 : tr("a file of the %1 layout of %2 items cannot go into the media type "
                      "\"%3\", which holds %4 items")
                       .arg(QLatin1String(layout->name), kindCaption(fileKind->name),
                            m_result.mediaType, kindCaption(own->name))));
        return nullptr;
    }
    if (fileKind && wanted && wanted != fileKind) {
        problem(file, source.headingLine(), tr("file", "where a problem is"),
                tr("the file holds %1 items (%2), not %3 items; leave out --kind")
                    .arg(kindCaption(fileKind->name), QLatin1String(layout->name),
                         kindCaption(wanted->name)));
        return nullptr;
    }
    // Whichever of the three are set agree by now, so the order only picks one that is there. The
    // headings are asked last, when neither layout nor options tell the kind.
    const ItemKind* kind = fileKind ? fileKind : wanted ? wanted : own;
    if (!kind)
        kind = kindOfHeadings(source.headings());
    if (!kind)
        throw ImportError{tr("The media type \"%1\" does not exist and %2 does not say what "
                             "it holds; give --kind Book, --kind Music or --kind Movie to "
                             "create it.")
                              .arg(m_options.mediaType, file)};
    return kind;
}

// Finds the media type of a row or creates it, and returns null after recording a problem. The
// pointer leads into m_mediaTypes, a std::map, so it stays valid while further media types are
// added.
MediaType* Import::mediaType(const QString& file, int line, const QString& name,
                             const ItemKind& kind)
{
    const QString key = catalog::nameSortKey(name);
    const int typeId = m_typeIds.value(kind.name.toLower());
    auto it = m_mediaTypes.find(key);
    if (it != m_mediaTypes.end()) {
        if (it->second.typeId != typeId) {
            problem(file, line, fieldCaption("Media type"),
                    tr("the media type \"%1\" holds other items than %2 items")
                        .arg(it->second.name, kindCaption(kind.name)));
            return nullptr;
        }
        return &it->second;
    }
    const FieldDef* nameField = catalog::findTable("MediaType")->field("MediaType");
    // Blank is judged on the trimmed name but length on the name as given, against the size that
    // the catalogue's own definition sets for the field.
    if (name.trimmed().isEmpty() || name.size() > nameField->size) {
        problem(file, line, fieldCaption("Media type"),
                tr("a media type's name takes 1 to %1 characters; \"%2\" has %3")
                    .arg(nameField->size)
                    .arg(name)
                    .arg(name.size()));
        return nullptr;
    }
    // A dry run creates the record too, so that later steps have an id to work with; run() rolls
    // it back at the end.
    Recordset media = m_db->openRecordset("MediaType");
    media.addNew();
    media.setField("TypeID", typeId);
    media.setField("MediaType", name);
    media.update();
    m_result.createdMediaTypes << name;
    MediaType& m = m_mediaTypes[key];
    // The id comes from lastModified, so update() has to be done first. titlesRead is true from
    // the start because a media type just created has no titles in the catalogue to read.
    m = MediaType{int(media.lastModified()), typeId, name, true};
    return &m;
}

// For a file of no known layout: the order of day and month in each date column, from all of
// its rows (a number above 12 settles it).
QString Import::detectDateOrder(const QString& file, const ColumnPlan& plan)
{
    std::vector<int> dateColumns;
    for (size_t i = 0; i < plan.columns.size(); ++i)
        if (plan.columns[i].target && plan.columns[i].target->field
            && plan.columns[i].target->field->type == FieldType::DateTime)
            dateColumns.push_back(int(i));
    if (dateColumns.empty())
        return {};
    // Takes one or two digits, twice, and then a year, parted by slash, dot or hyphen. A date such
    // as 2024-03-05 does not match and has no say, since its first group has four digits.
    static const QRegularExpression numbers("^\\s*(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{2,4})\\s*$");
    bool dayFirst = false, monthFirst = false, ambiguous = false;
    // Reads the file through a second source, because the caller's is still needed from its first
    // row on.
    auto source = openSource(file);
    while (auto r = source->next())
        for (int i : dateColumns) {
            const auto m = numbers.match(r->cells.value(i));
            if (!m.hasMatch())
                continue;
            const int a = m.captured(1).toInt(), b = m.captured(2).toInt();
            // 25/03/2024 sets dayFirst and 03/25/2024 monthFirst. 03/05/2024 is ambiguous, while
            // 04/04/2024 means the same either way and is not. The flags are shared by all date
            // columns, so a single clear date settles the order for the whole file.
            dayFirst = dayFirst || a > 12;
            monthFirst = monthFirst || b > 12;
            ambiguous = ambiguous || (a <= 12 && b <= 12 && a != b);
        }
    if (dayFirst && !monthFirst)
        return "dMy";
    if (monthFirst && !dayFirst)
        return "Mdy";
    // Reached with no clear date at all or with clear dates of both orders. The "?" tells
    // importFile that the problem is already recorded.
    if (ambiguous || (dayFirst && monthFirst)) {
        problem(file, 0, tr("dates", "where a problem is"),
                tr("the dates can be read day first or month first (such as 03/05/2024); give "
                   "--date-order DMY or --date-order MDY"));
        return "?";
    }
    return {};
}

void Import::importFile(const QString& file)
{
    const QFileInfo info(file);
    if (!info.exists()) {
        problem(file, 0, tr("file", "where a problem is"), tr("there is no such file"));
        return;
    }
    if (!info.isFile()) { // a FIFO or a device would block or never end
        problem(file, 0, tr("file", "where a problem is"), tr("not a regular file"));
        return;
    }
    try {
        auto source = openSource(file);
        const QStringList headings = source->headings();
        if (headings.isEmpty()) {
            problem(file, 1, tr("heading", "where a problem is"),
                    tr("the file is empty; the first line names the columns"));
            return;
        }
        const Layout* layout = source->ownLayout();
        if (!layout)
            layout = recognizeLayout(headings);
        const ItemKind* kindFound = kindOf(file, *source, layout);
        if (!kindFound)
            return;
        const ItemKind& kind = *kindFound;
        // The first file that gets this far sets the kind and layout of the result; later files
        // only add to layouts.
        if (m_result.kind.isEmpty())
            m_result.kind = kind.name;
        if (layout && m_result.layout.isEmpty())
            m_result.layout = QLatin1String(layout->name);
        if (layout)
            m_result.layouts << QString("%1: %2").arg(file, QLatin1String(layout->name));
        ColumnPlan plan = makePlan(headings, source->headingLine(), layout, kind, m_options,
                                   [&](int line, const QString& heading, const QString& reason) {
                                       problem(file, line, heading, reason);
                                   });
        const bool ownMediaTypes =
            std::any_of(plan.columns.begin(), plan.columns.end(), [](const Column& c) {
                return c.target && c.target->kind == Target::MediaType;
            });
        // Track files are exempt from needing a media type.
        if (!ownMediaTypes && !plan.tracks && m_options.mediaType.trimmed().isEmpty())
            problem(file, source->headingLine(), fieldCaption("Media type"),
                    tr("the file has no \"Media type\" column; give --media-type NAME"));
        // The count covers the files before this one as well. Once something is wrong, later files
        // have their headings checked but their rows are not read, as nothing will be stored
        // anyway.
        if (m_result.problemCount > 0)
            return;
        if (!layout && plan.dateOrder.isEmpty()) {
            plan.dateOrder = detectDateOrder(file, plan);
            if (plan.dateOrder == "?")
                return;
        }
        while (auto record = source->next()) {
            // Asks for a cancel only while rowsRead is a multiple of 256 (0, 256, 512), which
            // keeps the callback out of most rows.
            if (m_options.cancelled && (m_result.rowsRead & 255) == 0 && m_options.cancelled()) {
                m_result.cancelled = true;
                return;
            }
            // A row without any text still counts if it carries a track list.
            if (std::all_of(record->cells.begin(), record->cells.end(),
                            [](const QString& f) { return f.trimmed().isEmpty(); })
                && !record->hasTrackList)
                continue; // the empty rows at the end of many spreadsheets
            if (plan.tracks)
                importTrack(file, plan, *record);
            else
                importRow(file, plan, *record);
            if (m_progress)
                m_progress(m_result.rowsRead);
        }
    } catch (const Problem& p) {
        // Listed even when the list is full, since it explains why the rest of the file was not
        // read.
        problem(file, p.line, p.field, p.reason, true);
    }
}

void Import::run(const QStringList& files)
{
    m_transaction = std::make_unique<ImportTransaction>(m_options.dataFile, !m_options.dryRun);
    m_db = m_transaction->db();
    m_lookups = std::make_unique<LookupResolver>(m_db);
    m_result.createdCatalog = m_transaction->createdCatalog();
    readCatalog();
    if (!m_options.mediaType.isEmpty()) {
        const auto it = m_mediaTypes.find(catalog::nameSortKey(m_options.mediaType));
        // The catalogue's spelling goes before the one typed in the options, so that messages and
        // summary show the name as it is stored.
        m_result.mediaType = it != m_mediaTypes.end() ? it->second.name : m_options.mediaType;
    }
    for (const QString& file : files) {
        importFile(file);
        if (m_result.cancelled)
            break;
    }
    // The recordsets kept for adding are let go before the transaction ends.
    m_adders.clear();
    m_lookups->release();
    m_result.created = m_lookups->created();
    // A dry run does all the work above as well and differs only here, so its counts and problems
    // come from the same code as a real import.
    if (m_result.problemCount == 0 && !m_options.dryRun && !m_result.cancelled) {
        m_transaction->commit();
        m_result.stored = true;
    } else {
        m_transaction->rollback();
    }
}

} // namespace import::detail
