#pragma once

// Reading and writing the tables of OpenType font files: big-endian numbers (0 past the end
// of a table), a file of tables, and the CIDs of a CFF font's glyphs.

#include <QByteArray>
#include <QtEndian>
#include <map>
#include <optional>
#include <vector>

namespace reports::engine::fonttables {

using Tables = std::map<QByteArray, QByteArray>;

quint16 be16(const QByteArray& t, qsizetype at);
qint16 be16s(const QByteArray& t, qsizetype at);
quint32 be32(const QByteArray& t, qsizetype at);

// A big-endian number written over the bytes at `at` (which must be there) or appended.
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

// An OpenType file of the tables, in tag order, with its checksums; version is 0x00010000
// for TrueType outlines, 'OTTO' for CFF.
QByteArray fontFile(const Tables& tables, quint32 version);

// The CFF table's glyph-to-CID map of a CID-keyed font, or nothing for a name-keyed one,
// whose glyph numbers are its CIDs in a PDF.
std::optional<std::vector<quint16>> cidsOf(const QByteArray& cff);

} // namespace reports::engine::fonttables
