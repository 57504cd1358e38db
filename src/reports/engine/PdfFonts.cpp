#include "reports/engine/FontTables.h"
#include "reports/engine/PdfFace.h"
#include "reports/engine/PdfSyntax.h"

#include <QCryptographicHash>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <hb-ot.h>
#include <hb-subset.h>
#include <memory>
#include <optional>

// The font embedding of the PDF writer: which faces a PDF can carry, their subsets through
// HarfBuzz's subsetter, and the font dictionaries, widths and ToUnicode maps.

namespace reports::engine {

using namespace pdf;
using namespace fonttables;

namespace {

// The tables a subset is made from: the outlines, their metrics and hints, and the variation
// tables that place a variable face's instance. Layout, names and the character map stay
// behind: the pages name glyphs by number and the ToUnicode maps carry the text. The small
// tables are read when the face is first met, the outlines (a CJK face's CFF table has
// megabytes) only while its subset is made, one face at a time.
const char* const MetricTables[] = {"head", "hhea", "hmtx", "maxp", "OS/2", "post", "fvar",
                                    "avar"};
const char* const OutlineTables[] = {"cvt ", "fpgm", "prep", "glyf", "loca", "CFF ",
                                     "gvar", "HVAR", "MVAR", "cvar"};
// What an embedded TrueType font keeps of the subset: what PDF readers use of it.
const char* const TrueTypeTables[] = {"cvt ", "fpgm", "glyf", "head", "hhea",
                                      "hmtx", "loca", "maxp", "prep"};

struct HbDeleter {
    void operator()(hb_blob_t* b) const { hb_blob_destroy(b); }
    void operator()(hb_face_t* f) const { hb_face_destroy(f); }
    void operator()(hb_subset_input_t* i) const { hb_subset_input_destroy(i); }
    void operator()(hb_subset_plan_t* p) const { hb_subset_plan_destroy(p); }
};
template <class T> using Hb = std::unique_ptr<T, HbDeleter>;

hb_tag_t tagOf(const QByteArray& tag)
{
    return HB_TAG(tag[0], tag[1], tag[2], tag[3]);
}

struct Subset {
    Tables tables;
    std::map<quint32, quint32> glyphs; // the face's glyph number → the subset's
};

// The subset of a face with the used glyphs, numbered from 1 on, or nothing when HarfBuzz
// cannot make one. HarfBuzz checks every glyph's place in loca against the size of
// glyf, so a damaged face loses the glyphs that point outside it, never reads past it. A
// variable face is cut to the instance the report was laid out with: its weight, the other
// axes at their defaults.
std::optional<Subset> subsetOf(const PdfWriter::Face& f, const Tables& source,
                               const char* const* keep, int keepCount)
{
    const QByteArray file = fontFile(source, f.kind == PdfWriter::Face::Cff
                                                   ? quint32(0x4F54544F) // 'OTTO'
                                                   : quint32(0x00010000));
    Hb<hb_blob_t> blob(hb_blob_create(file.constData(), uint(file.size()),
                                      HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    Hb<hb_face_t> face(hb_face_create(blob.get(), 0));
    Hb<hb_subset_input_t> input(hb_subset_input_create_or_fail());
    if (!input)
        return std::nullopt;
    hb_set_t* glyphs = hb_subset_input_glyph_set(input.get());
    hb_set_add(glyphs, 0);
    for (size_t g = 0; g < f.used.size(); ++g)
        if (f.used[g])
            hb_set_add(glyphs, hb_codepoint_t(g));
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NOTDEF_OUTLINE);
    if (f.variable) {
        unsigned count = hb_ot_var_get_axis_count(face.get());
        std::vector<hb_ot_var_axis_info_t> axes(count);
        hb_ot_var_get_axis_infos(face.get(), 0, &count, axes.data());
        for (const hb_ot_var_axis_info_t& axis : axes) {
            if (axis.tag == HB_TAG('w', 'g', 'h', 't'))
                hb_subset_input_pin_axis_location(
                    input.get(), face.get(), axis.tag,
                    std::clamp(float(f.raw.weight()), axis.min_value, axis.max_value));
            else if (axis.tag == HB_TAG('i', 't', 'a', 'l'))
                hb_subset_input_pin_axis_location(
                    input.get(), face.get(), axis.tag,
                    f.raw.style() == QFont::StyleNormal ? axis.min_value : axis.max_value);
            else
                hb_subset_input_pin_axis_to_default(input.get(), face.get(), axis.tag);
        }
    }
    Hb<hb_subset_plan_t> plan(hb_subset_plan_create_or_fail(face.get(), input.get()));
    if (!plan)
        return std::nullopt;
    Hb<hb_face_t> subset(hb_subset_plan_execute_or_fail(plan.get()));
    if (!subset)
        return std::nullopt;
    Subset out;
    for (int i = 0; i < keepCount; ++i) {
        Hb<hb_blob_t> table(hb_face_reference_table(subset.get(), tagOf(keep[i])));
        unsigned length = 0;
        const char* data = hb_blob_get_data(table.get(), &length);
        if (length)
            out.tables[keep[i]] = QByteArray(data, qsizetype(length));
    }
    const hb_map_t* renumbered = hb_subset_plan_old_to_new_glyph_mapping(plan.get());
    for (size_t g = 0; g < f.used.size(); ++g)
        if (f.used[g] && hb_map_has(renumbered, hb_codepoint_t(g)))
            out.glyphs[quint32(g)] = hb_map_get(renumbered, hb_codepoint_t(g));
    return out;
}

// A TrueType font of one empty glyph: what the invisible text over drawn glyphs is set in.
Tables shapelessFont(int unitsPerEm)
{
    QByteArray head;
    for (quint32 v : {0x00010000u, 0x00010000u, 0u, 0x5F0F3CF5u})
        appendBe<quint32>(head, v);
    appendBe<quint16>(head, 0x000B);               // flags
    appendBe<quint16>(head, quint16(unitsPerEm));
    head += QByteArray(16, '\0');                  // created, modified
    head += QByteArray(8, '\0');                   // the bounding box
    for (quint16 v : {0, 8, 2, 0, 0})              // macStyle ... glyphDataFormat
        appendBe<quint16>(head, v);
    QByteArray hhea;
    appendBe<quint32>(hhea, 0x00010000);
    hhea += QByteArray(30, '\0');
    appendBe<quint16>(hhea, 1); // numberOfHMetrics
    putBe<quint16>(hhea, 18, 1); // caretSlopeRise
    QByteArray maxp;
    appendBe<quint32>(maxp, 0x00010000);
    appendBe<quint16>(maxp, 1); // numGlyphs
    maxp += QByteArray(26, '\0');
    putBe<quint16>(maxp, 14, 1); // maxZones
    QByteArray hmtx;
    appendBe<quint16>(hmtx, quint16(unitsPerEm / 2));
    appendBe<quint16>(hmtx, 0);
    QByteArray post;
    appendBe<quint32>(post, 0x00030000);
    post += QByteArray(28, '\0');
    return {{"glyf", QByteArray(4, '\0')}, {"head", head}, {"hhea", hhea}, {"hmtx", hmtx},
            {"loca", QByteArray(4, '\0')}, {"maxp", maxp}, {"post", post}};
}

QByteArray tableOf(const Tables& tables, const char* tag)
{
    const auto at = tables.find(tag);
    return at == tables.end() ? QByteArray() : at->second;
}

} // namespace

void PdfWriter::Face::use(quint32 glyph)
{
    if (glyph >= used.size() || used[glyph])
        return;
    used[glyph] = true;
    if (variable || kind == Drawn) {
        // the instance's own advance, which the file's default metrics do not give, or the
        // advance of a face whose metrics are not read
        const QList<QPointF> advance = raw.advancesForGlyphIndexes({glyph});
        if (!advance.isEmpty() && raw.pixelSize() > 0)
            width[glyph] = advance.front().x() * 1000 / raw.pixelSize();
    }
}

PdfWriter::Face& PdfWriter::faceOf(const QRawFont& font)
{
    if (m_lastFace && font == m_lastFont)
        return *m_lastFace;
    for (const auto& [known, face] : m_knownFonts)
        if (known == font) {
            m_lastFont = font;
            m_lastFace = face;
            return *face;
        }
    // One face for every size of it. Two faces are the same only when their tables are: a
    // family and style name can stand for different fonts (two files, two faces of a
    // collection, two instances of a variable face).
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const char* tag : {"head", "name", "OS/2", "maxp"})
        hash.addData(font.fontTable(tag));
    hash.addData(QByteArray::number(font.weight()) + ' ' + QByteArray::number(font.style()));
    const QByteArray identity = hash.result();
    for (const auto& f : m_faces)
        if (f->identity == identity) {
            m_knownFonts.emplace_back(font, f.get());
            m_lastFont = font;
            m_lastFace = f.get();
            return *f;
        }
    auto face = std::make_unique<Face>();
    Face& f = *face;
    f.raw = font;
    f.identity = identity;
    for (const char* tag : MetricTables)
        if (QByteArray t = font.fontTable(tag); !t.isEmpty())
            f.tables[tag] = t;
    const QByteArray head = tableOf(f.tables, "head");
    const QByteArray hhea = tableOf(f.tables, "hhea");
    const QByteArray hmtx = tableOf(f.tables, "hmtx");
    const QByteArray maxp = tableOf(f.tables, "maxp");
    const QByteArray os2 = tableOf(f.tables, "OS/2");
    // a face whose licence allows no embedding (fsType "restricted") is drawn
    const bool restricted = os2.size() >= 10 && (be16(os2, 8) & 0x000F) == 0x0002;
    const bool outlines = !font.fontTable("glyf").isEmpty() && !font.fontTable("loca").isEmpty();
    const bool cff = !outlines && !font.fontTable("CFF ").isEmpty();
    if (head.size() >= 54 && hhea.size() >= 36 && maxp.size() >= 6 && (outlines || cff)
        && !restricted) {
        f.unitsPerEm = std::max<int>(16, be16(head, 18));
        f.glyphCount = be16(maxp, 4);
        const int metrics = be16(hhea, 34);
        if (metrics > 0 && hmtx.size() >= 4 * metrics) {
            f.kind = outlines ? Face::TrueType : Face::Cff;
            f.variable = f.tables.count("fvar") > 0;
            f.width.resize(size_t(f.glyphCount));
            for (int g = 0; g < f.glyphCount; ++g)
                f.width[size_t(g)] =
                    be16(hmtx, 4 * std::min(g, metrics - 1)) * 1000.0 / f.unitsPerEm;
        }
    }
    if (f.kind == Face::Drawn) {
        // glyph numbers as the face has them, advances as Qt gives them
        f.variable = false;
        f.unitsPerEm = head.size() >= 54 ? std::max<int>(16, be16(head, 18)) : 1000;
        f.glyphCount = maxp.size() >= 6 ? be16(maxp, 4) : 65536;
        f.width.assign(size_t(f.glyphCount), 0);
    }
    f.text.resize(size_t(f.glyphCount));
    f.used.assign(size_t(f.glyphCount), false);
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
    m_knownFonts.emplace_back(font, &f);
    m_lastFont = font;
    m_lastFace = &f;
    return f;
}

void PdfWriter::writeFonts(QByteArray& resources)
{
    for (const auto& face : m_faces)
        if (face->resource)
            writeEmbedded(*face, resources);
}

int PdfWriter::writeToUnicode(const Face& face)
{
    std::vector<std::pair<uint, const QString*>> entries;
    for (size_t c = 0; c < face.text.size(); ++c)
        if (!face.text[c].isEmpty())
            entries.emplace_back(uint(c), &face.text[c]);
    QByteArray map = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                     "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                     "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                     "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    for (size_t i = 0; i < entries.size(); i += 100) {
        const size_t n = std::min<size_t>(100, entries.size() - i);
        number(map, qint64(n));
        map += " beginbfchar\n";
        for (size_t k = i; k < i + n; ++k) {
            map += '<';
            hex16(map, entries[k].first);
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

void PdfWriter::writeEmbedded(Face& f, QByteArray& resources)
{
    // The subset holds the used glyphs alone, numbered anew; the pages keep the face's own
    // numbers as their codes, and the font's encoding maps them onto the subset's glyphs.
    const bool trueType = f.kind != Face::Cff;
    const bool drawn = f.kind == Face::Drawn;
    const char* const cffTables[] = {"CFF "};
    Tables source;
    if (!drawn) {
        source = f.tables;
        for (const char* tag : OutlineTables)
            if (QByteArray t = f.raw.fontTable(tag); !t.isEmpty())
                source[tag] = t;
    }
    const std::optional<Subset> subset = drawn ? std::nullopt
        : trueType ? subsetOf(f, source, TrueTypeTables, int(std::size(TrueTypeTables)))
                   : subsetOf(f, source, cffTables, 1);
    // A face HarfBuzz refuses goes whole, under the same glyph numbers.
    Tables kept;
    std::map<quint32, quint32> renumbered;
    if (drawn) {
        kept = shapelessFont(f.unitsPerEm);
    } else if (subset && subset->tables.count(trueType ? "glyf" : "CFF ")) {
        kept = subset->tables;
        renumbered = subset->glyphs;
    } else if (trueType) {
        for (const char* tag : TrueTypeTables)
            if (source.count(tag))
                kept[tag] = source.at(tag);
    } else {
        kept["CFF "] = source.at("CFF ");
    }
    const QByteArray program = trueType ? fontFile(kept, 0x00010000) : kept.at("CFF ");
    const std::optional<std::vector<quint16>> cids =
        trueType ? std::nullopt : cidsOf(program);

    const int file = reserveObject();
    beginObject(file);
    QByteArray dict = " /Filter /FlateDecode";
    if (trueType) {
        dict += " /Length1 ";
        number(dict, qint64(program.size()));
    } else {
        dict += " /Subtype /CIDFontType0C";
    }
    putStream(dict, compressed(program));

    const QByteArray head = tableOf(f.tables, "head");
    const QByteArray hhea = tableOf(f.tables, "hhea");
    const QByteArray os2 = tableOf(f.tables, "OS/2");
    const qreal em = 1000.0 / f.unitsPerEm;
    const int ascent = int(std::lround(be16s(hhea, 4) * em));
    const int descent = int(std::lround(be16s(hhea, 6) * em));
    const int capHeight = os2.size() >= 90 && be16(os2, 0) >= 2
        ? int(std::lround(be16s(os2, 88) * em))
        : ascent;
    const int descriptor = reserveObject();
    beginObject(descriptor);
    QByteArray d = "<< /Type /FontDescriptor /FontName /" + f.name + " /Flags ";
    number(d, f.raw.style() == QFont::StyleNormal ? 4 : 4 + 64);
    d += " /FontBBox [";
    for (int at : {36, 38, 40, 42}) {
        number(d, int(std::lround(be16s(head, at) * em)));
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
    d += trueType ? " /FontFile2 " : " /FontFile3 ";
    number(d, file);
    d += " 0 R >>\nendobj\n";
    put(d);

    // The pages show the face's glyph numbers. The font's CIDs are the subset's glyph numbers
    // (TrueType, name-keyed CFF) or what a CID-keyed CFF font's charset names them; the
    // encoding maps each code onto its CID, unless the two are the same throughout.
    auto cidOf = [&](int g) {
        int n = g;
        if (!renumbered.empty()) {
            const auto at = renumbered.find(quint32(g));
            n = at == renumbered.end() ? 0 : int(at->second);
        }
        return cids && size_t(n) < cids->size() ? int((*cids)[size_t(n)]) : n;
    };
    bool identity = true;
    for (int g = 0; g < f.glyphCount; ++g)
        if (f.used[size_t(g)] && cidOf(g) != g)
            identity = false;
    const int cidFont = reserveObject();
    beginObject(cidFont);
    QByteArray c = "<< /Type /Font /Subtype /" + QByteArray(trueType ? "CIDFontType2" : "CIDFontType0")
        + " /BaseFont /" + f.name
        + " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>";
    int glyphMap = 0;
    if (drawn) {
        // every code shows the one empty glyph
        glyphMap = reserveObject();
        c += " /CIDToGIDMap ";
        number(c, glyphMap);
        c += " 0 R";
    } else if (trueType) {
        c += " /CIDToGIDMap /Identity";
    }
    c += " /FontDescriptor ";
    number(c, descriptor);
    c += " 0 R /W [";
    for (int g = 0; g < f.glyphCount; ++g) {
        if (!f.used[size_t(g)])
            continue;
        number(c, cidOf(g));
        c += " [";
        number(c, std::round(f.width[size_t(g)] * 100) / 100);
        c += "]\n";
    }
    c += "] >>\nendobj\n";
    put(c);
    if (glyphMap) {
        int last = 0;
        for (int g = 0; g < f.glyphCount; ++g)
            if (f.used[size_t(g)])
                last = g;
        beginObject(glyphMap);
        putStream(" /Filter /FlateDecode", compressed(QByteArray(2 * (last + 1), '\0')));
    }

    int encoding = 0;
    if (!identity) {
        QByteArray map = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                         "/CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) "
                         "/Supplement 0 >> def\n/CMapName /" + f.name.mid(7) + "-Glyphs def\n"
                         "/CMapType 1 def\n1 begincodespacerange\n<0000> <FFFF>\n"
                         "endcodespacerange\n";
        std::vector<int> shown;
        for (int g = 0; g < f.glyphCount; ++g)
            if (f.used[size_t(g)])
                shown.push_back(g);
        for (size_t i = 0; i < shown.size(); i += 100) {
            const size_t n = std::min<size_t>(100, shown.size() - i);
            number(map, qint64(n));
            map += " begincidchar\n";
            for (size_t k = i; k < i + n; ++k) {
                map += '<';
                hex16(map, uint(shown[k]));
                map += "> ";
                number(map, cidOf(shown[k]));
                map += '\n';
            }
            map += "endcidchar\n";
        }
        map += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
        encoding = reserveObject();
        beginObject(encoding);
        putStream(" /Type /CMap /CMapName /" + f.name.mid(7) + "-Glyphs"
                      + " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                      + " /Filter /FlateDecode",
                  compressed(map));
    }

    const int toUnicode = writeToUnicode(f);
    const int type0 = reserveObject();
    beginObject(type0);
    QByteArray t = "<< /Type /Font /Subtype /Type0 /BaseFont /" + f.name + " /Encoding ";
    if (encoding) {
        number(t, encoding);
        t += " 0 R";
    } else {
        t += "/Identity-H";
    }
    t += " /DescendantFonts [";
    number(t, cidFont);
    t += " 0 R] /ToUnicode ";
    number(t, toUnicode);
    t += " 0 R >>\nendobj\n";
    put(t);
    resources += " /F";
    number(resources, f.resource);
    resources += ' ';
    number(resources, type0);
    resources += " 0 R";
}

void PdfWriter::drawGlyphs(Face& face, const QRawFont& font, const QList<quint32>& glyphs,
                           const QList<QPointF>& positions)
{
    endText();
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
        const QRectF box = font.boundingRect(glyphs[i]);
        const int image = box.isEmpty() ? 0 : glyphImage(face, font, glyphs[i]);
        if (!image)
            continue;
        // the image's unit square onto the glyph's box, y downwards as on the page
        m_content += "q ";
        number(m_content, box.width());
        m_content += " 0 0 ";
        number(m_content, -box.height());
        m_content += ' ';
        number(m_content, positions[i].x() + box.left());
        m_content += ' ';
        number(m_content, positions[i].y() + box.bottom());
        m_content += " cm /I";
        number(m_content, image);
        m_content += " Do Q\n";
    }
}

int PdfWriter::glyphImage(Face& face, const QRawFont& font, quint32 glyph)
{
    // pictures of at most 160 pixels a side, enough for print and small in the file
    QRawFont drawn = font;
    drawn.setPixelSize(std::min<qreal>(font.pixelSize(), 160));
    const auto key = std::make_tuple(&face, glyph, int(drawn.pixelSize()));
    if (const auto at = m_glyphImages.find(key); at != m_glyphImages.end())
        return at->second;
    int& resource = m_glyphImages[key];
    const QRectF box = drawn.boundingRect(glyph);
    const QSize pixels(std::max(1, int(std::ceil(box.width()))),
                       std::max(1, int(std::ceil(box.height()))));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        QGlyphRun run;
        run.setRawFont(drawn);
        run.setGlyphIndexes({glyph});
        run.setPositions({QPointF(-box.left(), -box.top())});
        painter.drawGlyphRun(QPointF(), run);
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray colour, alpha;
    colour.reserve(3 * pixels.width() * pixels.height());
    alpha.reserve(pixels.width() * pixels.height());
    bool seen = false;
    for (int y = 0; y < pixels.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            colour += char(qRed(line[x]));
            colour += char(qGreen(line[x]));
            colour += char(qBlue(line[x]));
            alpha += char(qAlpha(line[x]));
            seen = seen || qAlpha(line[x]);
        }
    }
    if (!seen)
        return resource = 0;
    QByteArray size = " /Width ";
    number(size, pixels.width());
    size += " /Height ";
    number(size, pixels.height());
    size += " /BitsPerComponent 8 /Filter /FlateDecode";
    const int mask = reserveObject();
    beginObject(mask);
    putStream(" /Type /XObject /Subtype /Image" + size + " /ColorSpace /DeviceGray",
              compressed(alpha));
    const int object = reserveObject();
    beginObject(object);
    QByteArray dict = " /Type /XObject /Subtype /Image" + size + " /ColorSpace /DeviceRGB /SMask ";
    number(dict, mask);
    dict += " 0 R";
    putStream(dict, compressed(colour));
    m_images.push_back(object);
    return resource = int(m_images.size());
}

} // namespace reports::engine
