/*
 * Streams the entries of a Tellico file as records, one for each call of next(), without holding
 * the document whole. BoundedInput sits between the file or zip member and the XML reader and
 * stops the flow when a limit is passed; the reader then sees only an early end, and xmlError asks
 * the device for the real cause. The constructor refuses entity declarations and unsupported
 * collections and leaves the reader just inside the first collection. next() goes on from there,
 * so the position of m_xml is the state the methods share. The layout's headings are element names
 * as well, and a record's cells follow their order.
 */
#include "import/TellicoSource.h"

#include "import/ItemColumns.h"
#include "import/Layouts.h"

#include <QFile>
#include <QFileInfo>
#include <limits>
#include <zip.h>

namespace import {
namespace {

// The XML as it is read, from the file or as tellico.xml inflates from the archive: refused
// past the inflation limit, and past a run of TellicoRunCap bytes without a markup character,
// which would be one value (or one tag) longer than any field keeps and which the XML reader
// would otherwise hold whole.
class BoundedInput : public QIODevice {
public:
    // The file must already be open. No limit on the total size applies here, as m_limit keeps its
    // largest value; the limit on a run still does.
    explicit BoundedInput(std::unique_ptr<QFile> file) : m_file(std::move(file)) {}
    // Takes over both handles; the destructor closes them, so the caller must not.
    BoundedInput(zip_t* archive, zip_file_t* member, qint64 limit)
        : m_archive(archive), m_member(member), m_limit(limit) {}
    ~BoundedInput() override
    {
        // The member is closed before the archive it was opened from.
        if (m_member)
            zip_fclose(m_member);
        if (m_archive)
            zip_close(m_archive);
    }
    bool isSequential() const override { return true; }
    enum Refusal { None, Inflated, LongValue };
    Refusal refusal() const { return m_refusal; }

protected:
    qint64 readData(char* data, qint64 size) override
    {
        // A refusal is final: later reads fail too, and refusal() keeps the first reason for
        // xmlError.
        if (m_refusal != None)
            return -1;
        if (m_read >= m_limit) {
            m_refusal = Inflated;
            return -1;
        }
        // Cutting the request to what is left keeps m_read from passing m_limit.
        size = std::min(size, m_limit - m_read);
        const qint64 got = m_file ? m_file->read(data, size)
                                  : qint64(zip_fread(m_member, data, zip_uint64_t(size)));
        if (got <= 0)
            return got;
        m_read += got;
        // m_run lives on between calls, so a run spread over several blocks is counted in full.
        // With a cap of 8,388,608 bytes, the 8,388,609th byte in a row without '<' or '>' is
        // refused, and the block that holds it is not handed on.
        for (qint64 i = 0; i < got; ++i) {
            if (data[i] == '<' || data[i] == '>')
                m_run = 0;
            else if (++m_run > TellicoRunCap) {
                m_refusal = LongValue;
                return -1;
            }
        }
        return got;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::unique_ptr<QFile> m_file;
    zip_t* m_archive = nullptr;
    zip_file_t* m_member = nullptr;
    qint64 m_limit = std::numeric_limits<qint64>::max();
    qint64 m_read = 0;
    qint64 m_run = 0;
    Refusal m_refusal = None;
};

// Until the BoundedInput exists, each way out after a successful zip_open must close the archive,
// which fail does. From then on the device owns both the archive and the member.
std::unique_ptr<QIODevice> openZipMember(const QString& path)
{
    int err = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
    if (!archive) {
        zip_error_t e;
        zip_error_init_with_code(&e, err);
        const QString reason = TellicoSource::tr("not a readable zip archive (%1)")
                                   .arg(QString::fromUtf8(zip_error_strerror(&e)));
        zip_error_fini(&e);
        throw Problem{{}, 0, TellicoSource::tr("file", "where a problem is"), reason};
    }
    auto fail = [&](const QString& reason) {
        zip_close(archive);
        return Problem{{}, 0, TellicoSource::tr("file", "where a problem is"), reason};
    };
    const zip_int64_t index = zip_name_locate(archive, "tellico.xml", 0);
    if (index < 0)
        throw fail("the archive holds no tellico.xml");
    zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(index), 0);
    if (!file)
        throw fail(TellicoSource::tr("tellico.xml cannot be read: %1")
                       .arg(QString::fromUtf8(zip_strerror(archive))));
    // Archives below 1 MiB count as 1 MiB, since small XML can shrink a great deal: one of 100,000
    // bytes may inflate to 50 MiB. One of 20 MiB would reach 1000 MiB by the factor and is held to
    // the cap of 512 MiB.
    const qint64 limit = std::min(TellicoInflateCap,
                                  std::max<qint64>(QFileInfo(path).size(), 1 << 20)
                                      * TellicoInflateFactor);
    auto device = std::make_unique<BoundedInput>(archive, file, limit);
    device->open(QIODevice::ReadOnly);
    return device;
}

// Used only to word the refusal. The translation context is the one TellicoSource declares for its
// tr(), so that tr(c.name) finds these texts.
struct CollectionName {
    int type;
    const char* name;
};
// Tellico's collection types without a kind here, by the names Tellico gives them.
constexpr CollectionName OtherCollections[] = {
    {1, QT_TRANSLATE_NOOP("import::Importer", "custom collection")},
    {5, QT_TRANSLATE_NOOP("import::Importer", "bibliography")},
    {6, QT_TRANSLATE_NOOP("import::Importer", "comic books")},
    {7, QT_TRANSLATE_NOOP("import::Importer", "wines")},
    {8, QT_TRANSLATE_NOOP("import::Importer", "coins")},
    {9, QT_TRANSLATE_NOOP("import::Importer", "stamps")},
    {10, QT_TRANSLATE_NOOP("import::Importer", "trading cards")},
    {11, QT_TRANSLATE_NOOP("import::Importer", "video games")},
    {12, QT_TRANSLATE_NOOP("import::Importer", "file catalog")},
    {13, QT_TRANSLATE_NOOP("import::Importer", "board games")},
};

} // namespace

bool looksLikeZip(const QByteArray& head) { return head.startsWith("PK\x03\x04"); }

bool looksLikeTellicoXml(const QByteArray& head)
{
    QXmlStreamReader xml(head);
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement)
            return xml.name() == QLatin1String("tellico");
        // The head may end in the middle of the first tag, which the reader reports as a premature
        // end. The bare start of the tag is then enough; any other error means that this is not
        // such a document.
        if (token == QXmlStreamReader::Invalid)
            return xml.error() == QXmlStreamReader::PrematureEndOfDocumentError
                   && head.contains("<tellico");
    }
    return false;
}

TellicoSource::TellicoSource(const QString& path)
{
    // The first opening serves to report an unreadable file and to look at the first four bytes.
    // The file is opened again below for the reading itself, from its beginning.
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly))
        throw Problem{{},
                      0,
                      tr("file", "where a problem is"),
                      tr("cannot be read (%1)").arg(probe.errorString())};
    const bool zipped = looksLikeZip(probe.peek(4));
    probe.close();
    if (zipped) {
        m_device = openZipMember(path);
    } else {
        auto file = std::make_unique<QFile>(path);
        file->open(QIODevice::ReadOnly);
        m_device = std::make_unique<BoundedInput>(std::move(file));
        m_device->open(QIODevice::ReadOnly);
    }
    m_xml.setDevice(m_device.get());
    m_xml.setNamespaceProcessing(false);
    // up to the first collection: the document's declarations and its first element
    while (!m_xml.atEnd()) {
        const auto token = m_xml.readNext();
        // The DTD comes before the first element, so a refusal here happens before any content is
        // read. A DOCTYPE without entity declarations passes.
        if (token == QXmlStreamReader::DTD) {
            const auto entities = m_xml.entityDeclarations();
            // Entities that point outside are looked for first, so that the message can name the
            // resource even when an inner entity is declared before it.
            for (const auto& e : entities)
                if (!e.systemId().isEmpty() || !e.publicId().isEmpty())
                    throw Problem{{},
                                  int(m_xml.lineNumber()),
                                  "XML",
                                  tr("the document declares the entity \"%1\" as the "
                                     "outside resource %2; a Tellico file names no "
                                     "other file, and the import reads none")
                                      .arg(e.name().toString(), e.systemId().toString())};
            if (!entities.isEmpty())
                throw Problem{{},
                              int(m_xml.lineNumber()),
                              "XML",
                              tr("the document declares entities (\"%1\"); a Tellico "
                                 "file declares none, and the import expands none")
                                  .arg(entities.front().name().toString())};
        } else if (token == QXmlStreamReader::StartElement) {
            if (m_xml.name() != QLatin1String("tellico"))
                throw Problem{{},
                              int(m_xml.lineNumber()),
                              "XML",
                              tr("not a Tellico document (its first element is not <tellico>)")};
            break;
        }
    }
    // If the loop above ended on an error or an empty file, this returns false at once and
    // xmlError reports the cause.
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() != QLatin1String("collection")) {
            m_xml.skipCurrentElement();
            continue;
        }
        m_collectionLine = int(m_xml.lineNumber());
        const QString typeText = m_xml.attributes().value("type").toString();
        const int type = typeText.toInt();
        const catalog::ItemKind kinds[] = {catalog::ItemKind::Book, catalog::ItemKind::Movie,
                                           catalog::ItemKind::Music};
        // The type numbers 2 to 4 index the array from 0: type 3 gives kinds[1], the movies. A
        // type that is missing or not a number becomes 0 and is refused.
        if (type >= 2 && type <= 4) {
            m_layout = &tellicoLayout(kinds[type - 2]);
            for (const LayoutColumn& c : m_layout->columns)
                m_headings << QString::fromLatin1(c.heading);
            // The reader stays on the collection's start tag; next() relies on this to find the
            // entries as its children.
            return;
        }
        // A number without a name in the table is shown as written, such as "type 42"; a known one
        // reads "wines (type 7)".
        QString name = tr("type %1").arg(typeText);
        for (const CollectionName& c : OtherCollections)
            if (c.type == type)
                name = tr("%1 (type %2)").arg(tr(c.name)).arg(type);
        throw Problem{{},
                      m_collectionLine,
                      tr("collection", "where a problem is"),
                      tr("the file holds a Tellico collection of %1, which has no kind of "
                         "item here; only books, videos and music can be imported")
                          .arg(name)};
    }
    xmlError({});
}

TellicoSource::~TellicoSource() = default;

// Throws on each path. The device's refusal is asked for first, because the reader's own error
// would only speak of a document that ends too soon. next() calls this only when the reader has an
// error, so the message about a missing collection comes from the constructor alone.
void TellicoSource::xmlError(const QString& where)
{
    const auto refusal = static_cast<BoundedInput*>(m_device.get())->refusal();
    if (refusal == BoundedInput::Inflated)
        throw Problem{{},
                      int(m_xml.lineNumber()),
                      tr("file", "where a problem is"),
                      tr("tellico.xml inflates to more than %1 times the archive's size "
                         "(at most %2 MB); the archive is not a collection file")
                          .arg(TellicoInflateFactor)
                          .arg(TellicoInflateCap >> 20)};
    if (refusal == BoundedInput::LongValue)
        throw Problem{
            {},
            int(m_xml.lineNumber()),
            "XML",
            tr("a value is longer than %1 MB, more than any field keeps").arg(TellicoRunCap >> 20)};
    if (!m_xml.hasError())
        throw Problem{{}, int(m_xml.lineNumber()), "XML", tr("the document holds no collection")};
    throw Problem{{}, int(m_xml.lineNumber()), "XML", m_xml.errorString() + where};
}

// The text of an element; of a list (authors/author), its values joined by "; ".
QString TellicoSource::valueText()
{
    QString joined;
    QString text;
    // Ends one value: adds it to the list unless it is blank, and clears text for the next.
    // Dropping blanks keeps the line breaks and indents between list elements out of the result.
    auto keep = [&] {
        const QStringView value = QStringView(text).trimmed();
        if (!value.isEmpty()) {
            if (!joined.isEmpty())
                joined += QLatin1String("; ");
            joined += value;
        }
        text.clear();
    };
    int depth = 1;
    while (!m_xml.atEnd() && depth > 0) {
        const auto token = m_xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // Only the direct children separate values. Text nested deeper joins that of the child
            // around it: "1" followed by an inner element with "2" gives "12".
            if (++depth == 2)
                keep();
        } else if (token == QXmlStreamReader::Characters) {
            // Checked before appending, so text does not grow past the cap.
            if (text.size() + m_xml.text().size() > TellicoTextCap)
                throw Problem{{},
                              int(m_xml.lineNumber()),
                              "XML",
                              tr("a value is longer than %1 characters, more than any "
                                 "field keeps")
                                  .arg(TellicoTextCap)};
            text += m_xml.text();
        } else if (token == QXmlStreamReader::EndElement) {
            if (--depth == 1)
                keep();
        }
    }
    // The element's own end tag brings depth to 0, which does not call keep in the loop; the text
    // of an element without children is added here.
    keep();
    return joined;
}

// tracks/track: columns title, artist, length; older files write "title::artist::length".
std::vector<SourceTrack> TellicoSource::readTracks()
{
    std::vector<SourceTrack> tracks;
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() != QLatin1String("track")) {
            m_xml.skipCurrentElement();
            continue;
        }
        QStringList columns;
        QString text;
        while (!m_xml.atEnd()) {
            const auto token = m_xml.readNext();
            if (token == QXmlStreamReader::StartElement)
                columns << m_xml.readElementText(QXmlStreamReader::IncludeChildElements);
            else if (token == QXmlStreamReader::Characters)
                text += m_xml.text();
            else if (token == QXmlStreamReader::EndElement)
                break;
        }
        // A track without child elements has its columns in its text: "Song::Band::3:45" gives the
        // title "Song" and the time "3:45".
        if (columns.isEmpty())
            columns = text.split("::");
        // Missing columns come out as empty strings, and the artist, column 1, is dropped.
        tracks.push_back({columns.value(0).trimmed(), columns.value(2).trimmed()});
    }
    return tracks;
}

// Each call reads on to the next entry and returns it. Once the collection ends, the rest of the
// document is checked before the end is reported, so a caller that stops early does not learn of a
// fault further on.
std::optional<SourceRecord> TellicoSource::next()
{
    while (!m_done && m_xml.readNextStartElement()) {
        if (m_xml.name() != QLatin1String("entry")) {
            m_xml.skipCurrentElement(); // fields, images, borrowers, filters
            continue;
        }
        SourceRecord r;
        r.line = int(m_xml.lineNumber());
        // One cell for each heading, so an element missing from the entry leaves an empty cell and
        // the others keep their places.
        r.cells.resize(m_headings.size());
        const QString id = m_xml.attributes().value("id").toString();
        while (m_xml.readNextStartElement()) {
            // A view into the reader's own data, to be used before anything more is read.
            const QStringView name = m_xml.name();
            if (name == QLatin1String("tracks")) { // a second list (another disc) follows on
                r.hasTrackList = true;
                std::vector<SourceTrack> more = readTracks();
                r.tracks.insert(r.tracks.end(), more.begin(), more.end());
                continue;
            }
            qsizetype at = -1;
            for (qsizetype i = 0; i < m_headings.size() && at < 0; ++i)
                if (m_headings[i] == name)
                    at = i;
            if (at < 0) { // fields without a place in the catalogue (isbn, rating, cast, ...)
                m_xml.skipCurrentElement();
                continue;
            }
            // An element that occurs twice in an entry leaves its last value.
            r.cells[at] = valueText();
        }
        // The loops above end on an error just as on an end tag. Without this check a half-read
        // entry would be returned as a whole one.
        if (m_xml.hasError()) {
            const QString title = r.cells.value(0);
            xmlError(title.isEmpty() ? tr(" (in the entry %1)").arg(id)
                                     : tr(" (in the entry %1, \"%2\")").arg(id, title));
        }
        return r;
    }
    if (m_done)
        return std::nullopt;
    // Set before the checks below, which may throw: a later call then returns the end instead of
    // reading on.
    m_done = true;
    if (m_xml.hasError())
        xmlError({});
    // a second collection would need a second kind of media type
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("collection"))
            throw Problem{{},
                          int(m_xml.lineNumber()),
                          tr("collection", "where a problem is"),
                          tr("a second collection in one file; Tellico writes one, and the "
                             "import reads one per file")};
        m_xml.skipCurrentElement();
    }
    if (m_xml.hasError())
        xmlError({});
    return std::nullopt;
}

} // namespace import
