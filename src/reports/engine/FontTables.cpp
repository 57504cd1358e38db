/*
 * Reads big-endian numbers from font tables, assembles tables into an OpenType file and maps the
 * glyphs of a CID-keyed CFF font to their CIDs. fontFile writes the directory and the padded
 * tables, then patches a checksum of the whole file into head. cidsOf passes the CFF header and
 * Name INDEX to reach the first Top DICT, whose charset and CharStrings offsets count from the
 * start of the table.
 */
#include "reports/engine/FontTables.h"

#include <QtEndian>

namespace reports::engine::fonttables {

namespace {

// Adds the table up as big-endian 32-bit words, wrapping on overflow. Bytes missing from the last
// word count as zero, so 00 00 00 01 02 gives 0x00000001 + 0x02000000 = 0x02000001, the same as
// for the padded table.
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

} // namespace

quint16 be16(const QByteArray& t, qsizetype at)
{
    return at >= 0 && at + 2 <= t.size() ? qFromBigEndian<quint16>(t.constData() + at) : 0;
}

qint16 be16s(const QByteArray& t, qsizetype at) { return qint16(be16(t, at)); }

quint32 be32(const QByteArray& t, qsizetype at)
{
    return at >= 0 && at + 4 <= t.size() ? qFromBigEndian<quint32>(t.constData() + at) : 0;
}

// An OpenType file of the tables, in tag order, with its checksums.
QByteArray fontFile(const Tables& tables, quint32 version)
{
    const quint16 count = quint16(tables.size());
    // The largest power of two not above count, and its exponent: 9 tables give 8 and 3, so the
    // header fields become 128, 3 and 16.
    quint16 power = 1, log = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log;
    }
    QByteArray font;
    appendBe<quint32>(font, version);
    appendBe<quint16>(font, count);
    appendBe<quint16>(font, quint16(power * 16));
    appendBe<quint16>(font, log);
    appendBe<quint16>(font, quint16(count * 16 - power * 16));
    quint32 offset = quint32(12 + 16 * count);
    // Both loops walk the map in the same order, which makes the offsets promised here match where
    // the data lands. Each tag must be four bytes long, or the 16-byte entries shift.
    for (const auto& [tag, data] : tables) {
        font += tag;
        appendBe<quint32>(font, tableChecksum(data));
        appendBe<quint32>(font, offset);
        appendBe<quint32>(font, quint32(data.size()));
        // The entry holds the true length, while the offset moves on by the padded one: 5 bytes
        // advance it by 8.
        offset += quint32((data.size() + 3) & ~3);
    }
    qsizetype headAt = -1;
    for (const auto& [tag, data] : tables) {
        if (tag == "head" && data.size() >= 12)
            headAt = font.size();
        font += data;
        while (font.size() % 4)
            font += '\0';
    }
    if (headAt >= 0) {
        // The adjustment field must be zero while the file is summed, since its value is derived
        // from that sum.
        putBe<quint32>(font, headAt + 8, 0);
        putBe<quint32>(font, headAt + 8, 0xB1B0AFBA - tableChecksum(font));
    }
    return font;
}

// The CFF table's glyph-to-CID map of a CID-keyed font, or nothing for a name-keyed one,
// whose glyph numbers are its CIDs in a PDF.
std::optional<std::vector<quint16>> cidsOf(const QByteArray& cff)
{
    auto u8 = [&](qsizetype at) { return at < cff.size() ? uchar(cff[at]) : 0; };
    auto offset = [&](qsizetype at, int size) {
        quint32 v = 0;
        for (int i = 0; i < size; ++i)
            v = (v << 8) | u8(at + i);
        return v;
    };
    // an INDEX: where its data starts and the offsets of its items
    auto index = [&](qsizetype at, std::vector<quint32>* offsets) -> qsizetype {
        const quint16 count = be16(cff, at);
        if (count == 0)
            return at + 2;
        const int size = u8(at + 2);
        // INDEX offsets count from 1, so this base lies one byte before the first item. With at =
        // 4, two items and 1-byte offsets, it is 9 and the first item starts at byte 10.
        const qsizetype data = at + 3 + qsizetype(count + 1) * size - 1;
        if (offsets)
            for (int i = 0; i <= count; ++i)
                offsets->push_back(offset(at + 3 + qsizetype(i) * size, size));
        return data + offset(at + 3 + qsizetype(count) * size, size);
    };
    const qsizetype names = u8(2);
    const qsizetype top = index(names, nullptr);
    std::vector<quint32> topOffsets;
    const qsizetype afterTop = index(top, &topOffsets);
    Q_UNUSED(afterTop);
    if (topOffsets.size() < 2)
        return std::nullopt;
    const qsizetype topData = top + 3 + qsizetype(be16(cff, top) + 1) * u8(top + 2) - 1;
    qsizetype at = topData + topOffsets[0];
    const qsizetype end = topData + topOffsets[1];
    bool cidKeyed = false;
    qint64 charset = 0, charStrings = 0;
    std::vector<qint64> operands;
    while (at < end && at < cff.size()) {
        const int b = u8(at);
        if (b <= 21) {
            int op = b;
            ++at;
            // Two-byte operators start with 12 and are numbered from 1200; 1230 is ROS, which
            // marks a CID-keyed font.
            if (b == 12)
                op = 1200 + u8(at++);
            if (op == 1230)
                cidKeyed = true;
            else if (op == 15 && !operands.empty())
                charset = operands.back();
            else if (op == 17 && !operands.empty())
                charStrings = operands.back();
            operands.clear();
        } else if (b == 28) {
            operands.push_back(qint16(be16(cff, at + 1)));
            at += 3;
        } else if (b == 29) {
            operands.push_back(qint32(be32(cff, at + 1)));
            at += 5;
        } else if (b == 30) {
            // A real number ends at the first half-byte of F. Its value is not needed, so a 0
            // holds its place.
            ++at;
            while (at < end && (u8(at) & 0x0F) != 0x0F && (u8(at) & 0xF0) != 0xF0)
                ++at;
            ++at;
            operands.push_back(0);
        } else if (b >= 32 && b <= 246) {
            operands.push_back(b - 139);
            ++at;
        } else if (b >= 247 && b <= 250) {
            operands.push_back((b - 247) * 256 + u8(at + 1) + 108);
            at += 2;
        } else if (b >= 251 && b <= 254) {
            operands.push_back(-(b - 251) * 256 - u8(at + 1) - 108);
            at += 2;
        } else {
            ++at;
        }
    }
    // Charset values 0 to 2 name predefined charsets, so there is no table to read at that offset.
    if (!cidKeyed || charset <= 2 || charStrings <= 0)
        return std::nullopt;
    const int glyphCount = be16(cff, charStrings);
    std::vector<quint16> cids(size_t(glyphCount), 0);
    qsizetype p = charset;
    const int format = u8(p++);
    // Glyph 0 is not listed in a charset and keeps CID 0, as do glyphs that a truncated table does
    // not reach.
    for (int g = 1; g < glyphCount && p < cff.size();) {
        if (format == 0) {
            cids[size_t(g++)] = be16(cff, p);
            p += 2;
        } else {
            // A range gives its first CID and how many follow: first 100 with left 2 covers 100,
            // 101 and 102.
            const quint16 first = be16(cff, p);
            const int left = format == 1 ? u8(p + 2) : be16(cff, p + 2);
            p += format == 1 ? 3 : 4;
            for (int k = 0; k <= left && g < glyphCount; ++k)
                cids[size_t(g++)] = quint16(first + k);
        }
    }
    return cids;
}

} // namespace reports::engine::fonttables
