#include "reports/engine/FontTables.h"
#include "reports/engine/PdfFace.h"
#include "reports/engine/PdfSyntax.h"

#include <QCryptographicHash>
#include <QPainterPath>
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
// behind: the pages name glyphs by number and the ToUnicode maps carry the text.
const char* const SourceTables[] = {"head", "hhea", "hmtx", "maxp", "OS/2", "post", "cvt ",
                                    "fpgm", "prep", "glyf", "loca", "CFF ", "fvar", "gvar",
                                    "avar", "HVAR", "MVAR", "cvar"};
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
std::optional<Subset> subsetOf(const PdfWriter::Face& f, const char* const* keep, int keepCount)
{
    const QByteArray file = fontFile(f.tables, f.kind == PdfWriter::Face::Cff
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

} // namespace

void PdfWriter::Face::use(quint32 glyph)
{
    if (glyph >= used.size() || used[glyph])
        return;
    used[glyph] = true;
    if (variable) {
        // the instance's own advance, which the file's default metrics do not give
        const QList<QPointF> advance = raw.advancesForGlyphIndexes({glyph});
        if (!advance.isEmpty() && raw.pixelSize() > 0)
            width[glyph] = advance.front().x() * 1000 / raw.pixelSize();
    }
}

PdfWriter::Face& PdfWriter::faceOf(const QRawFont& font)
{
    if (m_lastFace && font == m_lastFont)
        return *m_lastFace;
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
            m_lastFont = font;
            m_lastFace = f.get();
            return *f;
        }
    auto face = std::make_unique<Face>();
    Face& f = *face;
    f.raw = font;
    f.identity = identity;
    for (const char* tag : SourceTables)
        if (QByteArray t = font.fontTable(tag); !t.isEmpty())
            f.tables[tag] = t;
    const QByteArray& head = f.tables["head"];
    const QByteArray& hhea = f.tables["hhea"];
    const QByteArray& hmtx = f.tables["hmtx"];
    const QByteArray& maxp = f.tables["maxp"];
    const QByteArray& os2 = f.tables["OS/2"];
    // a face whose licence allows no embedding (fsType "restricted") is drawn as outlines
    const bool restricted = os2.size() >= 10 && (be16(os2, 8) & 0x000F) == 0x0002;
    const bool outlines = f.tables.count("glyf") && f.tables.count("loca");
    const bool cff = f.tables.count("CFF ") > 0;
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
            f.text.resize(size_t(f.glyphCount));
            f.used.assign(size_t(f.glyphCount), false);
        }
    }
    if (!f.embedded())
        f.tables.clear();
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

void PdfWriter::writeFonts(QByteArray& resources)
{
    for (const auto& face : m_faces) {
        if (face->resources.empty())
            continue;
        if (face->embedded())
            writeEmbedded(*face, resources);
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

void PdfWriter::writeEmbedded(Face& f, QByteArray& resources)
{
    // The subset holds the used glyphs alone, numbered anew; the pages keep the face's own
    // numbers as their codes, and the font's encoding maps them onto the subset's glyphs.
    const bool trueType = f.kind == Face::TrueType;
    const char* const cffTables[] = {"CFF "};
    const std::optional<Subset> subset = trueType
        ? subsetOf(f, TrueTypeTables, int(std::size(TrueTypeTables)))
        : subsetOf(f, cffTables, 1);
    // A face HarfBuzz refuses goes whole, under the same glyph numbers.
    Tables kept;
    std::map<quint32, quint32> renumbered;
    if (subset && subset->tables.count(trueType ? "glyf" : "CFF ")) {
        kept = subset->tables;
        renumbered = subset->glyphs;
    } else if (trueType)
        for (const char* tag : TrueTypeTables) {
            if (f.tables.count(tag))
                kept[tag] = f.tables.at(tag);
        }
    else
        kept["CFF "] = f.tables.at("CFF ");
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

    const QByteArray& head = f.tables.at("head");
    const QByteArray& hhea = f.tables.at("hhea");
    const QByteArray os2 = f.tables.count("OS/2") ? f.tables.at("OS/2") : QByteArray();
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
    if (trueType)
        c += " /CIDToGIDMap /Identity";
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

    const int toUnicode = writeToUnicode(f, 0, 2);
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
