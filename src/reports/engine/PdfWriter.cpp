#include "reports/engine/PdfWriter.h"

#include <QDateTime>
#include <QIODevice>
#include <QPainterPath>
#include <QtEndian>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace reports::engine {
namespace {

void number(QByteArray& out, qreal v)
{
    if (!std::isfinite(v))
        v = 0;
    char buf[40];
    if (v == std::trunc(v) && std::abs(v) < 1e15) {
        const auto r = std::to_chars(buf, buf + sizeof buf, qint64(v));
        out.append(buf, r.ptr - buf);
        return;
    }
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 3);
    char* end = r.ptr;
    while (end[-1] == '0')
        --end;
    if (end[-1] == '.')
        --end;
    if (end - buf == 2 && buf[0] == '-' && buf[1] == '0')
        out.append('0');
    else
        out.append(buf, end - buf);
}

void number(QByteArray& out, qint64 v)
{
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr - buf);
}

void number(QByteArray& out, int v) { number(out, qint64(v)); }

bool singleCharacter(const QString& s)
{
    return s.size() == 1 || (s.size() == 2 && s[0].isHighSurrogate());
}

constexpr char Hex[] = "0123456789ABCDEF";

void hex16(QByteArray& out, uint v)
{
    const char digits[4] = {Hex[(v >> 12) & 15], Hex[(v >> 8) & 15], Hex[(v >> 4) & 15],
                            Hex[v & 15]};
    out.append(digits, 4);
}

void hex8(QByteArray& out, uint v)
{
    const char digits[2] = {Hex[(v >> 4) & 15], Hex[v & 15]};
    out.append(digits, 2);
}

// A text string of the file's dictionaries: UTF-16 with its byte order mark, so that any
// title survives.
QByteArray textString(const QString& text)
{
    QByteArray out("<FEFF");
    for (QChar c : text)
        hex16(out, c.unicode());
    out += '>';
    return out;
}

quint16 be16(const QByteArray& t, qsizetype at)
{
    return qFromBigEndian<quint16>(t.constData() + at);
}

qint16 be16s(const QByteArray& t, qsizetype at) { return qint16(be16(t, at)); }

quint32 be32(const QByteArray& t, qsizetype at)
{
    return qFromBigEndian<quint32>(t.constData() + at);
}

template <class T> void putBe(QByteArray& t, qsizetype at, T v)
{
    qToBigEndian(v, t.data() + at);
}

template <class T> void appendBe(QByteArray& t, T v)
{
    char bytes[sizeof v];
    qToBigEndian(v, bytes);
    t.append(bytes, sizeof v);
}

quint32 tableChecksum(const QByteArray& t)
{
    quint32 sum = 0;
    for (qsizetype i = 0; i < t.size(); i += 4) {
        quint32 word = 0;
        for (int b = 0; b < 4; ++b)
            word = (word << 8) | (i + b < t.size() ? uchar(t[i + b]) : 0);
        sum += word;
    }
    return sum;
}

constexpr size_t CompressTogether = 16; // pages handed to the compressing thread at once

QByteArray compressed(const QByteArray& data)
{
    // qCompress puts the length in front of a plain zlib stream, which is what FlateDecode reads
    return qCompress(data, 1).mid(4);
}

} // namespace

struct PdfWriter::Face {
    QRawFont raw; // as first met: outlines and advances come from it
    bool trueType = false;
    QByteArray name;
    // the TrueType tables that an embedded subset keeps
    QByteArray head, hhea, hmtx, loca, glyf, maxp, cvt, fpgm, prep, os2;
    int unitsPerEm = 1000;
    int glyphCount = 0;
    bool longLoca = false;
    // by glyph for a TrueType face, by code for a Type 3 one
    std::vector<qreal> width;   // in thousandths of the text size
    std::vector<QString> text;  // the characters shown, empty while none are known
    std::vector<bool> used;     // TrueType only
    std::map<quint32, int> codes; // Type 3: glyph → code
    std::vector<quint32> glyphOfCode;
    std::vector<int> resources; // font resource number of each run of 256 codes (TrueType: one)

    qsizetype glyphStart(quint32 glyph) const
    {
        return longLoca ? qsizetype(be32(loca, 4 * glyph)) : 2 * qsizetype(be16(loca, 2 * glyph));
    }
};

PdfWriter::PdfWriter(QIODevice& out, const QPageLayout& layout, const QString& title,
                     const QString& creator)
    : m_out(out), m_layout(layout), m_title(title), m_creator(creator)
{
    m_objects.push_back(0);
    for (int i = CatalogObject; i <= InfoObject; ++i)
        reserveObject();
    // the comment of high bytes tells transfer programs that the file is binary
    put("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    m_content.reserve(64 * 1024);
}

PdfWriter::~PdfWriter()
{
    if (m_compressing.valid())
        m_compressing.wait(); // the compressing thread ends before the writer goes
}

QRectF PdfWriter::area() const
{
    const QRect paint = m_layout.paintRectPixels(Resolution);
    return QRectF(0, 0, paint.width(), paint.height());
}

int PdfWriter::reserveObject()
{
    m_objects.push_back(0);
    return int(m_objects.size() - 1);
}

void PdfWriter::beginObject(int number)
{
    m_objects[size_t(number)] = m_offset;
    QByteArray head;
    reports::engine::number(head, number);
    head += " 0 obj\n";
    put(head);
}

void PdfWriter::put(const QByteArray& bytes)
{
    m_out.write(bytes);
    m_offset += bytes.size();
}

void PdfWriter::putStream(const QByteArray& dictionary, const QByteArray& data)
{
    QByteArray head = "<<";
    head += dictionary;
    head += " /Length ";
    number(head, qint64(data.size()));
    head += " >>\nstream\n";
    put(head);
    put(data);
    put("\nendstream\nendobj\n");
}

void PdfWriter::newPage()
{
    if (m_inPage)
        endPage();
    m_inPage = true;
    m_font = -1;
    m_lineWidth = -1;
    m_content.clear();
    const QRectF full = m_layout.fullRect(QPageLayout::Point);
    const QRectF paint = m_layout.paintRect(QPageLayout::Point);
    const qreal scale = 72.0 / Resolution;
    m_content += "q ";
    number(m_content, scale);
    m_content += " 0 0 ";
    number(m_content, -scale);
    m_content += ' ';
    number(m_content, paint.left());
    m_content += ' ';
    number(m_content, full.height() - paint.top());
    m_content += " cm\n2 J 0 j\n";
}

void PdfWriter::endArray()
{
    if (!m_inArray)
        return;
    if (m_inHex)
        m_content += '>';
    m_content += "]TJ\n";
    m_inArray = m_inHex = false;
}

void PdfWriter::endText()
{
    endArray();
    if (m_inText)
        m_content += "ET\n";
    m_inText = false;
    m_font = -1;
}

void PdfWriter::endPage()
{
    endText();
    m_content += "Q\n";
    // pages are compressed a few at a time beside the laying out of the next ones, and written
    // once those have been drawn
    const int contents = reserveObject();
    m_drawn.push_back({contents, std::move(m_content)});
    m_content = QByteArray();
    if (m_drawn.size() >= CompressTogether)
        compressDrawn();
    const int page = reserveObject();
    beginObject(page);
    const QRectF full = m_layout.fullRect(QPageLayout::Point);
    QByteArray dict = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ";
    number(dict, full.width());
    dict += ' ';
    number(dict, full.height());
    dict += "] /Resources 3 0 R /Contents ";
    number(dict, contents);
    dict += " 0 R >>\nendobj\n";
    put(dict);
    m_pages.push_back(page);
    m_inPage = false;
}

void PdfWriter::line(const QPointF& from, const QPointF& to, qreal width)
{
    if (!m_inPage)
        newPage();
    endText();
    if (width != m_lineWidth) {
        number(m_content, width);
        m_content += " w\n";
        m_lineWidth = width;
    }
    number(m_content, from.x());
    m_content += ' ';
    number(m_content, from.y());
    m_content += " m ";
    number(m_content, to.x());
    m_content += ' ';
    number(m_content, to.y());
    m_content += " l S\n";
}

PdfWriter::Face& PdfWriter::faceOf(const QRawFont& font)
{
    if (m_lastFace && font == m_lastFont)
        return *m_lastFace;
    // one face for every size of it
    for (const auto& f : m_faces)
        if (f->raw.familyName() == font.familyName() && f->raw.styleName() == font.styleName()
            && f->raw.weight() == font.weight() && f->raw.style() == font.style()) {
            m_lastFont = font;
            m_lastFace = f.get();
            return *f;
        }
    auto face = std::make_unique<Face>();
    Face& f = *face;
    f.raw = font;
    f.head = font.fontTable("head");
    f.hhea = font.fontTable("hhea");
    f.hmtx = font.fontTable("hmtx");
    f.loca = font.fontTable("loca");
    f.glyf = font.fontTable("glyf");
    f.maxp = font.fontTable("maxp");
    f.os2 = font.fontTable("OS/2");
    // a face whose licence allows no embedding (fsType "restricted") is drawn as outlines
    const bool restricted = f.os2.size() >= 10 && (be16(f.os2, 8) & 0x000F) == 0x0002;
    if (f.head.size() >= 54 && f.hhea.size() >= 36 && f.maxp.size() >= 6 && !f.glyf.isEmpty()
        && !restricted) {
        f.unitsPerEm = std::max<int>(16, be16(f.head, 18));
        f.longLoca = be16s(f.head, 50) == 1;
        f.glyphCount = be16(f.maxp, 4);
        const int metrics = be16(f.hhea, 34);
        f.trueType = metrics > 0 && f.hmtx.size() >= 4 * metrics
            && f.loca.size() >= (f.glyphCount + 1) * (f.longLoca ? 4 : 2);
        if (f.trueType) {
            f.cvt = font.fontTable("cvt ");
            f.fpgm = font.fontTable("fpgm");
            f.prep = font.fontTable("prep");
            f.width.resize(size_t(f.glyphCount));
            for (int g = 0; g < f.glyphCount; ++g)
                f.width[size_t(g)] =
                    be16(f.hmtx, 4 * std::min(g, metrics - 1)) * 1000.0 / f.unitsPerEm;
            f.text.resize(size_t(f.glyphCount));
            f.used.assign(size_t(f.glyphCount), false);
        }
    }
    if (!f.trueType)
        f.head = f.hhea = f.hmtx = f.loca = f.glyf = f.maxp = QByteArray();
    QByteArray name;
    for (QChar c : font.familyName() + "-" + font.styleName())
        if (c.unicode() < 0x80 && (c.isLetterOrNumber() || c == '-'))
            name += char(c.unicode());
    // a subset names itself with a tag of six capitals of its own
    QByteArray tag(6, 'A');
    for (qsizetype i = 0, n = qsizetype(m_faces.size()); i < 6; ++i, n /= 26)
        tag[i] = char('A' + n % 26);
    f.name = tag + '+' + (name.isEmpty() ? QByteArray("Font") : name);
    m_faces.push_back(std::move(face));
    m_lastFont = font;
    m_lastFace = &f;
    return f;
}

void PdfWriter::glyphs(const QRawFont& font, const QList<quint32>& glyphs,
                       const QList<QPointF>& positions, QStringView characters)
{
    show(font, glyphs, positions,
         [&](qsizetype i) { return i < characters.size() ? QString(characters[i]) : QString(); });
}

void PdfWriter::glyphs(const QRawFont& font, const QList<quint32>& glyphs,
                       const QList<QPointF>& positions, const QList<QString>& texts)
{
    show(font, glyphs, positions,
         [&](qsizetype i) { return i < texts.size() ? texts[i] : QString(); });
}

template <class Text>
void PdfWriter::show(const QRawFont& font, const QList<quint32>& glyphs,
                     const QList<QPointF>& positions, const Text& textOf)
{
    if (glyphs.isEmpty())
        return;
    if (!m_inPage)
        newPage();
    Face& f = faceOf(font);
    const qreal size = font.pixelSize();
    if (!m_inText) {
        m_content += "BT\n";
        m_inText = true;
    }
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
        const quint32 glyph = glyphs[i];
        int code;
        int resource;
        if (f.trueType) {
            code = glyph < quint32(f.glyphCount) ? int(glyph) : 0;
            f.used[size_t(code)] = true;
            if (f.resources.empty())
                f.resources.push_back(reserveResource());
            resource = f.resources.front();
        } else {
            auto [at, added] = f.codes.try_emplace(glyph, int(f.glyphOfCode.size()));
            code = at->second;
            if (added) {
                f.glyphOfCode.push_back(glyph);
                const QList<QPointF> advance = f.raw.advancesForGlyphIndexes({glyph});
                f.width.push_back(advance.isEmpty() || f.raw.pixelSize() <= 0
                                      ? 0
                                      : advance.front().x() * 1000 / f.raw.pixelSize());
                f.text.emplace_back();
                if (size_t(code / 256) >= f.resources.size())
                    f.resources.push_back(reserveResource());
            }
            resource = f.resources[size_t(code / 256)];
        }
        // A glyph has one text for the whole file. That of a cluster (a ligature, a letter
        // with its marks) gives way to a single character's, which the glyph shows elsewhere.
        QString& known = f.text[size_t(code)];
        if (known.isEmpty() || !singleCharacter(known)) {
            const QString text = textOf(i);
            if (!text.isEmpty() && (known.isEmpty() || singleCharacter(text)))
                known = text;
        }
        if (resource != m_font || size != m_size) {
            endArray();
            m_content += "/F";
            number(m_content, resource);
            m_content += ' ';
            number(m_content, size);
            m_content += " Tf\n";
            m_font = resource;
            m_size = size;
        }
        const QPointF p = positions[i];
        const qreal dx = p.x() - m_penX;
        if (!m_inArray || p.y() != m_penY || dx < -0.5 || dx > size * 4) {
            endArray();
            m_content += "1 0 0 -1 ";
            number(m_content, p.x());
            m_content += ' ';
            number(m_content, p.y());
            m_content += " Tm[";
            m_inArray = true;
            m_penX = p.x();
            m_penY = p.y();
        } else if (std::abs(dx) > 0.5) {
            // the glyph is not where the font's advance puts it: kerning, a gap between cells
            if (m_inHex)
                m_content += '>';
            m_inHex = false;
            number(m_content, std::round(-dx * 1000 / size));
            m_penX -= std::round(-dx * 1000 / size) * size / 1000;
        }
        if (!m_inHex) {
            m_content += '<';
            m_inHex = true;
        }
        if (f.trueType)
            hex16(m_content, uint(code));
        else
            hex8(m_content, uint(code % 256));
        m_penX += f.width[size_t(code)] * size / 1000;
    }
}

int PdfWriter::reserveResource() { return ++m_resources; }

void PdfWriter::compressDrawn()
{
    writeCompressed();
    m_compressing = std::async(std::launch::async, [pages = std::move(m_drawn)]() mutable {
        for (auto& [object, content] : pages)
            content = compressed(content);
        return std::move(pages);
    });
    m_drawn.clear();
}

void PdfWriter::writeCompressed()
{
    if (!m_compressing.valid())
        return;
    for (const auto& [object, stream] : m_compressing.get()) {
        beginObject(object);
        putStream(" /Filter /FlateDecode", stream);
    }
}

void PdfWriter::finish()
{
    if (!m_inPage && m_pages.empty())
        newPage();
    if (m_inPage)
        endPage();
    compressDrawn();
    writeCompressed();

    QByteArray fonts;
    writeFonts(fonts);
    beginObject(ResourcesObject);
    put("<< /ProcSet [/PDF /Text] /Font <<" + fonts + " >> >>\nendobj\n");

    beginObject(PagesObject);
    QByteArray pages = "<< /Type /Pages /Count ";
    number(pages, qint64(m_pages.size()));
    pages += " /Kids [";
    for (size_t i = 0; i < m_pages.size(); ++i) {
        pages += i % 10 ? " " : "\n";
        number(pages, m_pages[i]);
        pages += " 0 R";
    }
    pages += "] >>\nendobj\n";
    put(pages);

    beginObject(CatalogObject);
    put("<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");

    beginObject(InfoObject);
    const QString now = QDateTime::currentDateTimeUtc().toString("yyyyMMddHHmmss");
    put("<< /Title " + textString(m_title) + " /Creator " + textString(m_creator)
        + " /Producer " + textString(m_creator) + " /CreationDate (D:" + now.toLatin1()
        + "Z) >>\nendobj\n");

    const qint64 xref = m_offset;
    QByteArray table = "xref\n0 ";
    number(table, qint64(m_objects.size()));
    table += "\n0000000000 65535 f \n";
    for (size_t i = 1; i < m_objects.size(); ++i) {
        char entry[21];
        std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", (long long)m_objects[i]);
        table.append(entry, 20);
    }
    table += "trailer\n<< /Size ";
    number(table, qint64(m_objects.size()));
    table += " /Root 1 0 R /Info 4 0 R >>\nstartxref\n";
    number(table, xref);
    table += "\n%%EOF\n";
    put(table);
}

void PdfWriter::writeFonts(QByteArray& resources)
{
    for (const auto& face : m_faces) {
        if (face->resources.empty())
            continue;
        if (face->trueType)
            writeTrueType(*face, resources);
        else
            writeType3(*face, resources);
    }
}

int PdfWriter::writeToUnicode(const Face& face, int chunk, int codeBytes)
{
    const size_t from = size_t(chunk) * 256;
    const size_t to = codeBytes == 2 ? face.text.size() : std::min(face.text.size(), from + 256);
    std::vector<std::pair<uint, const QString*>> entries;
    for (size_t c = codeBytes == 2 ? 0 : from; c < to; ++c)
        if (!face.text[c].isEmpty())
            entries.emplace_back(uint(codeBytes == 2 ? c : c - from), &face.text[c]);
    QByteArray map = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                     "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                     "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                     "1 begincodespacerange\n";
    map += codeBytes == 2 ? "<0000> <FFFF>\n" : "<00> <FF>\n";
    map += "endcodespacerange\n";
    for (size_t i = 0; i < entries.size(); i += 100) {
        const size_t n = std::min<size_t>(100, entries.size() - i);
        number(map, qint64(n));
        map += " beginbfchar\n";
        for (size_t k = i; k < i + n; ++k) {
            map += '<';
            if (codeBytes == 2)
                hex16(map, entries[k].first);
            else
                hex8(map, entries[k].first);
            map += "> <";
            for (QChar u : *entries[k].second)
                hex16(map, u.unicode());
            map += ">\n";
        }
        map += "endbfchar\n";
    }
    map += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    const int object = reserveObject();
    beginObject(object);
    putStream(" /Filter /FlateDecode", compressed(map));
    return object;
}

namespace {

// The glyphs a composite glyph is built of, added to the set to keep.
void addComponents(const QByteArray& glyf, qsizetype start, qsizetype end,
                   std::vector<bool>& keep, std::vector<quint32>& pending)
{
    if (end - start < 10 || be16s(glyf, start) >= 0)
        return;
    qsizetype at = start + 10;
    for (;;) {
        if (at + 4 > end)
            return;
        const quint16 flags = be16(glyf, at);
        const quint16 component = be16(glyf, at + 2);
        if (component < keep.size() && !keep[component]) {
            keep[component] = true;
            pending.push_back(component);
        }
        at += 4 + ((flags & 0x0001) ? 4 : 2);
        if (flags & 0x0008)
            at += 2;
        else if (flags & 0x0040)
            at += 4;
        else if (flags & 0x0080)
            at += 8;
        if (!(flags & 0x0020))
            return;
    }
}

} // namespace

void PdfWriter::writeTrueType(Face& f, QByteArray& resources)
{
    // The subset keeps every glyph number, so that the codes written on the pages stay the
    // glyphs' own; the outlines of glyphs that no page shows are left out.
    std::vector<bool> keep = f.used;
    keep[0] = true;
    std::vector<quint32> pending;
    for (quint32 g = 0; g < keep.size(); ++g)
        if (keep[g])
            pending.push_back(g);
    while (!pending.empty()) {
        const quint32 g = pending.back();
        pending.pop_back();
        addComponents(f.glyf, f.glyphStart(g), f.glyphStart(g + 1), keep, pending);
    }
    QByteArray glyf;
    QByteArray loca;
    for (quint32 g = 0; g < quint32(f.glyphCount); ++g) {
        appendBe<quint32>(loca, quint32(glyf.size()));
        const qsizetype start = f.glyphStart(g);
        const qsizetype end = f.glyphStart(g + 1);
        if (keep[g] && start < end && end <= f.glyf.size()) {
            glyf += f.glyf.mid(start, end - start);
            while (glyf.size() % 4)
                glyf += '\0';
        }
    }
    appendBe<quint32>(loca, quint32(glyf.size()));
    QByteArray head = f.head;
    putBe<quint32>(head, 8, 0);   // checkSumAdjustment, set below
    putBe<quint16>(head, 50, 1);  // indexToLocFormat: long offsets

    std::vector<std::pair<QByteArray, QByteArray>> tables = {
        {"cvt ", f.cvt}, {"fpgm", f.fpgm}, {"glyf", glyf}, {"head", head}, {"hhea", f.hhea},
        {"hmtx", f.hmtx}, {"loca", loca}, {"maxp", f.maxp}, {"prep", f.prep}};
    tables.erase(std::remove_if(tables.begin(), tables.end(),
                                [](const auto& t) { return t.second.isEmpty(); }),
                 tables.end());
    const quint16 count = quint16(tables.size());
    quint16 power = 1, log = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log;
    }
    QByteArray font;
    appendBe<quint32>(font, 0x00010000);
    appendBe<quint16>(font, count);
    appendBe<quint16>(font, quint16(power * 16));
    appendBe<quint16>(font, log);
    appendBe<quint16>(font, quint16(count * 16 - power * 16));
    quint32 offset = quint32(12 + 16 * count);
    qsizetype headAt = 0;
    for (const auto& [tag, data] : tables) {
        font += tag;
        appendBe<quint32>(font, tableChecksum(data));
        appendBe<quint32>(font, offset);
        appendBe<quint32>(font, quint32(data.size()));
        offset += quint32((data.size() + 3) & ~3);
    }
    for (const auto& [tag, data] : tables) {
        if (tag == "head")
            headAt = font.size();
        font += data;
        while (font.size() % 4)
            font += '\0';
    }
    putBe<quint32>(font, headAt + 8, 0xB1B0AFBA - tableChecksum(font));

    const int file = reserveObject();
    beginObject(file);
    QByteArray dict = " /Filter /FlateDecode /Length1 ";
    number(dict, qint64(font.size()));
    putStream(dict, compressed(font));

    const qreal em = 1000.0 / f.unitsPerEm;
    const int ascent = int(std::lround(be16s(f.hhea, 4) * em));
    const int descent = int(std::lround(be16s(f.hhea, 6) * em));
    const int capHeight = f.os2.size() >= 90 && be16(f.os2, 0) >= 2
        ? int(std::lround(be16s(f.os2, 88) * em))
        : ascent;
    const int descriptor = reserveObject();
    beginObject(descriptor);
    QByteArray d = "<< /Type /FontDescriptor /FontName /" + f.name + " /Flags ";
    number(d, f.raw.style() == QFont::StyleNormal ? 4 : 4 + 64);
    d += " /FontBBox [";
    for (int at : {36, 38, 40, 42}) {
        number(d, int(std::lround(be16s(f.head, at) * em)));
        d += at == 42 ? "]" : " ";
    }
    d += " /ItalicAngle 0 /Ascent ";
    number(d, ascent);
    d += " /Descent ";
    number(d, descent);
    d += " /CapHeight ";
    number(d, capHeight);
    d += " /StemV ";
    number(d, f.raw.weight() >= QFont::Bold ? 140 : 80);
    d += " /FontFile2 ";
    number(d, file);
    d += " 0 R >>\nendobj\n";
    put(d);

    const int cidFont = reserveObject();
    beginObject(cidFont);
    QByteArray c = "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + f.name
        + " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
          " /CIDToGIDMap /Identity /FontDescriptor ";
    number(c, descriptor);
    c += " 0 R /W [";
    for (int g = 0; g < f.glyphCount; ++g) {
        if (!f.used[size_t(g)])
            continue;
        number(c, g);
        c += " [";
        number(c, std::round(f.width[size_t(g)] * 100) / 100);
        c += "]\n";
    }
    c += "] >>\nendobj\n";
    put(c);

    const int toUnicode = writeToUnicode(f, 0, 2);
    const int type0 = reserveObject();
    beginObject(type0);
    QByteArray t = "<< /Type /Font /Subtype /Type0 /BaseFont /" + f.name
        + " /Encoding /Identity-H /DescendantFonts [";
    number(t, cidFont);
    t += " 0 R] /ToUnicode ";
    number(t, toUnicode);
    t += " 0 R >>\nendobj\n";
    put(t);
    resources += " /F";
    number(resources, f.resources.front());
    resources += ' ';
    number(resources, type0);
    resources += " 0 R";
}

void PdfWriter::writeType3(Face& f, QByteArray& resources)
{
    // outlines in thousandths of the size, y upwards, as the font matrix below reads them
    const qreal scale = f.raw.pixelSize() > 0 ? 1000 / f.raw.pixelSize() : 1;
    for (size_t chunk = 0; chunk < f.resources.size(); ++chunk) {
        const size_t from = chunk * 256;
        const size_t to = std::min(f.glyphOfCode.size(), from + 256);
        QByteArray procs;
        for (size_t code = from; code < to; ++code) {
            const QPainterPath path = f.raw.pathForGlyph(f.glyphOfCode[code]);
            const QRectF box = path.boundingRect();
            QByteArray ops;
            number(ops, std::round(f.width[code] * 100) / 100);
            ops += " 0 ";
            for (qreal v : {box.left() * scale, -box.bottom() * scale, box.right() * scale,
                            -box.top() * scale}) {
                number(ops, std::round(v));
                ops += ' ';
            }
            ops += "d1\n";
            for (int i = 0; i < path.elementCount(); ++i) {
                const QPainterPath::Element e = path.elementAt(i);
                const int points = e.type == QPainterPath::CurveToElement ? 3 : 1;
                for (int k = 0; k < points && i + k < path.elementCount(); ++k) {
                    const QPainterPath::Element p = path.elementAt(i + k);
                    number(ops, std::round(p.x * scale * 10) / 10);
                    ops += ' ';
                    number(ops, std::round(-p.y * scale * 10) / 10);
                    ops += ' ';
                }
                ops += e.type == QPainterPath::MoveToElement   ? "m\n"
                       : e.type == QPainterPath::LineToElement ? "l\n"
                                                               : "c\n";
                i += points - 1;
            }
            if (path.elementCount())
                ops += path.fillRule() == Qt::OddEvenFill ? "f*\n" : "f\n";
            const int proc = reserveObject();
            beginObject(proc);
            putStream(" /Filter /FlateDecode", compressed(ops));
            procs += " /g";
            number(procs, qint64(code - from));
            procs += ' ';
            number(procs, proc);
            procs += " 0 R";
        }
        const int toUnicode = writeToUnicode(f, int(chunk), 1);
        const int font = reserveObject();
        beginObject(font);
        QByteArray d = "<< /Type /Font /Subtype /Type3 /Name /" + f.name
            + " /FontBBox [0 0 0 0] /FontMatrix [0.001 0 0 0.001 0 0] /CharProcs <<" + procs
            + " >> /Encoding << /Type /Encoding /Differences [0";
        for (size_t code = from; code < to; ++code) {
            d += " /g";
            number(d, qint64(code - from));
        }
        d += "] >> /FirstChar 0 /LastChar ";
        number(d, qint64(to - from - 1));
        d += " /Widths [";
        for (size_t code = from; code < to; ++code) {
            number(d, std::round(f.width[code] * 100) / 100);
            d += ' ';
        }
        d += "] /Resources << >> /ToUnicode ";
        number(d, toUnicode);
        d += " 0 R >>\nendobj\n";
        put(d);
        resources += " /F";
        number(resources, f.resources[chunk]);
        resources += ' ';
        number(resources, font);
        resources += " 0 R";
    }
}

} // namespace reports::engine
