/*
 * Turns a Tellico collection, held whole in memory as XML, into rows of catalogue values.
 * tellicoXmlFromZip gets that XML out of an archive; readTellico then walks the collections, picks
 * a CollectionType for each by its type number and hands its entries to readEntry. One
 * QXmlStreamReader is passed down through the helpers, and each leaves it at the end of the
 * element it was given, so that the caller's loop goes on with the next sibling. Bad input leaves
 * as a thrown Problem, and the rows read up to then are dropped with it.
 */
#include "import/TellicoReader.h"

#include <QFile>
#include <QXmlStreamReader>
#include <zip.h>

namespace import {
namespace {

// How an element of an entry becomes an item's value.
enum class Convert { Text, HardbackBinding, BlackAndWhite, Price };

// Ties an element inside an entry to a field of the catalogue by name. A pair without a conversion
// passes its text on as it is.
struct ElementField {
    const char* element;
    const char* field;
    Convert convert = Convert::Text;
};

// Tellico's collection types (tellico/collection/@type) that have a kind of item here; the
// kind is the one whose items have the field that marks it.
struct CollectionType {
    int type;
    catalog::ItemKind kind;
    std::vector<ElementField> elements;
};

// Built on the first call and kept for the rest of the run, so readTellico may hold pointers into
// it. Apart from tracks, an element not listed for its type is skipped by readEntry; a type number
// not listed here makes readTellico refuse the document.
const std::vector<CollectionType>& collectionTypes()
{
    static const std::vector<CollectionType> types = {
        {2, catalog::ItemKind::Book,
         {{"title", "Name"}, {"authors", "AuthorID"}, {"publisher", "PublisherID"},
          {"genres", "CategoryID"}, {"cr_years", "CopyrightDate"}, {"pub_year", "PublishDate"},
          {"pages", "Length"}, {"binding", "HardCover", Convert::HardbackBinding},
          {"pur_date", "PurchaseDate"}, {"pur_price", "PurchasePrice", Convert::Price},
          {"comments", "Memo"}}},
        {3, catalog::ItemKind::Movie,
         {{"title", "Name"}, {"directors", "DirectorID"}, {"studios", "ReleaseID"},
          {"medium", "FormatID"}, {"genres", "CategoryID"}, {"year", "ReleaseDate"},
          {"running-time", "PlayingTime"}, {"widescreen", "Letterboxed"},
          {"color", "B/W", Convert::BlackAndWhite}, {"pur_date", "PurchaseDate"},
          {"pur_price", "PurchasePrice", Convert::Price}, {"comments", "Memo"}}},
        {4, catalog::ItemKind::Music,
         {{"title", "Name"}, {"artists", "GroupID"}, {"labels", "ReleaseID"},
          {"genres", "CategoryID"}, {"year", "ReleaseDate"}, {"pur_date", "PurchaseDate"},
          {"pur_price", "PurchasePrice", Convert::Price}, {"comments", "Memo"}}},
    };
    return types;
}

// The Yes/No conversions ignore case: a binding of "hardback" gives "Yes", while "Paperback" or an
// empty text gives "No". An element missing from the entry does not get here, so its field has no
// value rather than "No".
QString converted(Convert how, const QString& text)
{
    switch (how) {
    case Convert::Text:
        return text;
    case Convert::HardbackBinding:
        return text.compare("Hardback", Qt::CaseInsensitive) == 0 ? "Yes" : "No";
    case Convert::BlackAndWhite:
        return text.compare("Black & White", Qt::CaseInsensitive) == 0 ? "Yes" : "No";
    case Convert::Price: {
        // Tellico keeps the price as typed, often with its currency sign
        QString s = text.trimmed();
        // Signs go from both ends together with the spaces beside them: "€ 12.50" and "12.50 €"
        // both become "12.50". A code in letters, as in "EUR 12.50", is not a currency symbol and
        // stays.
        while (!s.isEmpty() && s.front().category() == QChar::Symbol_Currency)
            s = s.mid(1).trimmed();
        while (!s.isEmpty() && s.back().category() == QChar::Symbol_Currency)
            s = s.chopped(1).trimmed();
        return s;
    }
    }
    return text;
}

// The line is where the reader stands at the time of the call, so this must come before any
// further reading.
Problem xmlProblem(const QXmlStreamReader& xml, const QString& reason)
{
    return Problem{{}, int(xml.lineNumber()), "XML", reason};
}

// The text of an element whose children, if any, are values of a list (authors/author): the
// first of them, as an item holds one author.
QString firstValue(QXmlStreamReader& xml)
{
    QString text;
    bool haveChild = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // readElementText also consumes the child's end tag, so the EndElement seen below is
            // that of the list itself. Later children are read as well, though dropped, to get
            // there.
            const QString child = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // The first child replaces the white space gathered before it: authors holding "Adams"
            // and "Baker" give "Adams". From then on haveChild keeps out whatever follows.
            if (!haveChild)
                text = child;
            haveChild = true;
        } else if (token == QXmlStreamReader::Characters && !haveChild) {
            text += xml.text();
        } else if (token == QXmlStreamReader::EndElement) {
            break;
        }
    }
    return text.trimmed();
}

// tracks/track: columns title, artist, length; older files write "title::artist::length".
std::vector<SourceTrack> readTracks(QXmlStreamReader& xml)
{
    std::vector<SourceTrack> tracks;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("track")) {
            xml.skipCurrentElement();
            continue;
        }
        QStringList columns;
        QString text;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::StartElement)
                columns << xml.readElementText(QXmlStreamReader::IncludeChildElements);
            else if (token == QXmlStreamReader::Characters)
                text += xml.text();
            else if (token == QXmlStreamReader::EndElement)
                break;
        }
        // Without child elements the text itself is split: "Song::Band::3:45" gives three columns,
        // and the single colon in the time does not split it.
        if (columns.isEmpty())
            columns = text.split("::");
        // value() gives an empty string for a missing column, so a track with a title alone gets
        // an empty time. The artist, column 1, is not kept.
        tracks.push_back({columns.value(0).trimmed(), columns.value(2).trimmed()});
    }
    return tracks;
}

// Starts on the entry's start tag and ends on its end tag. Values are added in the order of the
// elements. A syntax error merely ends the loops early here; readTellico finds it after its own
// loop and throws.
SourceRow readEntry(QXmlStreamReader& xml, const ItemKind& kind, const CollectionType& type)
{
    SourceRow row;
    row.line = int(xml.lineNumber());
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        if (name == "tracks" && trackTable(kind)) {
            row.hasTrackList = true;
            row.tracks = readTracks(xml);
            continue;
        }
        const ElementField* element = nullptr;
        for (const auto& e : type.elements)
            if (name == QLatin1String(e.element))
                element = &e;
        if (!element) { // fields without a place in the catalogue (isbn, rating, cast, ...)
            xml.skipCurrentElement();
            continue;
        }
        // The text is read before the field is looked up, because firstValue is what moves the
        // reader past the element. When the kind has no such field, only the value is lost.
        const QString text = converted(element->convert, firstValue(xml));
        if (const Target* t = kind.forField(element->field))
            row.values.emplace_back(t, text);
    }
    return row;
}

} // namespace

bool looksLikeZip(const QByteArray& data) { return data.startsWith("PK\x03\x04"); }

bool looksLikeTellicoXml(const QByteArray& data)
{
    // Just the first 4096 bytes are parsed, so a first element that is not complete by then gives
    // false.
    QXmlStreamReader xml(data.left(4096));
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement)
            return xml.name() == QLatin1String("tellico");
        if (token == QXmlStreamReader::Invalid)
            return false;
    }
    return false;
}

QByteArray tellicoXmlFromZip(const QString& path)
{
    // larger than any collection's text; a damaged or hostile archive cannot claim more
    constexpr zip_uint64_t Largest = zip_uint64_t(512) << 20;
    int err = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
    if (!archive) {
        zip_error_t e;
        zip_error_init_with_code(&e, err);
        const QString reason = QString("not a readable zip archive (%1)")
                                   .arg(QString::fromUtf8(zip_error_strerror(&e)));
        zip_error_fini(&e);
        throw Problem{{}, 0, "file", reason};
    }
    // Closes the archive and builds the Problem for the caller to throw. The reason is already a
    // QString at the call, so a text taken from zip_strerror(archive) is copied before the archive
    // goes.
    auto fail = [&](const QString& reason) {
        zip_close(archive);
        return Problem{{}, 0, "file", reason};
    };
    // Flags of 0 ask for the exact name, case and folder included: a tellico.xml inside a folder
    // is not found.
    const zip_int64_t index = zip_name_locate(archive, "tellico.xml", 0);
    if (index < 0)
        throw fail("the archive holds no tellico.xml");
    zip_stat_t st;
    zip_stat_init(&st);
    // The size counts only when libzip marks it as known, and it is checked before a buffer of
    // that size is allocated.
    if (zip_stat_index(archive, zip_uint64_t(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)
        || st.size > Largest)
        throw fail("tellico.xml in the archive is damaged or too large");
    zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(index), 0);
    if (!file)
        throw fail(QString("tellico.xml cannot be read: %1")
                       .arg(QString::fromUtf8(zip_strerror(archive))));
    QByteArray xml(qsizetype(st.size), Qt::Uninitialized);
    const zip_int64_t got = zip_fread(file, xml.data(), st.size);
    zip_fclose(file);
    // The buffer starts uninitialized, so a read that falls short of the stated size would leave
    // meaningless bytes at its end; it is reported as damage instead.
    if (got < 0 || zip_uint64_t(got) != st.size)
        throw fail("tellico.xml in the archive is damaged");
    zip_close(archive);
    return xml;
}

std::vector<TellicoCollection> readTellico(const QByteArray& data)
{
    std::vector<TellicoCollection> out;
    QXmlStreamReader xml(data);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("tellico"))
        throw xmlProblem(xml, "not a Tellico document (its first element is not <tellico>)");
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("collection")) {
            xml.skipCurrentElement();
            continue;
        }
        const int line = int(xml.lineNumber());
        // A missing type or one that is not a number becomes 0, which matches no collection type
        // and is refused below.
        const int type = xml.attributes().value("type").toInt();
        const CollectionType* known = nullptr;
        for (const auto& c : collectionTypes())
            if (c.type == type)
                known = &c;
        const ItemKind* kind = known ? &importKind(known->kind) : nullptr;
        if (!kind)
            throw Problem{{}, line, "collection",
                          QString("a collection of type %1 has no kind of item here; books (2), "
                                  "videos (3) and music (4) can be imported")
                              .arg(xml.attributes().value("type").toString())};
        TellicoCollection c{kind, line, {}};
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("entry"))
                c.rows.push_back(readEntry(xml, *kind, *known));
            else
                xml.skipCurrentElement(); // fields, images, borrowers, filters
        }
        out.push_back(std::move(c));
    }
    // readNextStartElement returns false at an end tag and on an error alike, so this check is
    // what tells a finished document from a broken one.
    if (xml.hasError())
        throw xmlProblem(xml, xml.errorString());
    return out;
}

} // namespace import
