#pragma once

// The bits of PDF syntax that the page writer and the font embedding both write: numbers,
// hexadecimal codes, text strings and compressed streams.

#include <QByteArray>
#include <QString>
#include <charconv>
#include <cmath>

namespace reports::engine::pdf {

inline void number(QByteArray& out, qreal v)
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

inline void number(QByteArray& out, qint64 v)
{
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr - buf);
}

inline void number(QByteArray& out, int v) { number(out, qint64(v)); }

inline bool singleCharacter(const QString& s)
{
    return s.size() == 1 || (s.size() == 2 && s[0].isHighSurrogate());
}

constexpr char Hex[] = "0123456789ABCDEF";

inline void hex16(QByteArray& out, uint v)
{
    // written in place: appending goes through QByteArray's general insert, a page's
    // glyphs are thousands of these
    const qsizetype at = out.size();
    out.resize(at + 4);
    char* digits = out.data() + at;
    digits[0] = Hex[(v >> 12) & 15];
    digits[1] = Hex[(v >> 8) & 15];
    digits[2] = Hex[(v >> 4) & 15];
    digits[3] = Hex[v & 15];
}

// A text string of the file's dictionaries: UTF-16 with its byte order mark, so that any
// title survives.
inline QByteArray textString(const QString& text)
{
    QByteArray out("<FEFF");
    for (QChar c : text)
        hex16(out, c.unicode());
    out += '>';
    return out;
}

inline QByteArray compressed(const QByteArray& data)
{
    // qCompress puts the length in front of a plain zlib stream, which is what FlateDecode reads
    return qCompress(data, 1).mid(4);
}

} // namespace reports::engine::pdf
