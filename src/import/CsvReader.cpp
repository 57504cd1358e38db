/*
 * Splits CSV text held whole in memory into records, one for each call of next(). The constructor
 * decodes the bytes; next() then moves m_pos through the text and counts lines in m_line, so that
 * records and errors can name their place. After a CsvError m_pos stands inside the record, so
 * reading cannot resume cleanly at the next one.
 */
#include "import/CsvReader.h"

namespace import {

CsvReader::CsvReader(QByteArray data)
{
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    m_text = QString::fromUtf8(data);
}

std::optional<CsvReader::Record> CsvReader::next()
{
    const QString& s = m_text;
    const qsizetype n = s.size();
    // blank lines between records carry nothing
    while (m_pos < n && (s[m_pos] == '\n' || s[m_pos] == '\r')) {
        if (s[m_pos] == '\n')
            ++m_line;
        ++m_pos;
    }
    if (m_pos >= n)
        return std::nullopt;
    Record r;
    r.line = m_line;
    QString field;
    for (;;) {
        if (m_pos < n && s[m_pos] == '"') {
            // An unclosed quote runs to the end of the data, where m_line no longer tells where it
            // began.
            const int opened = m_line;
            ++m_pos;
            for (;;) {
                if (m_pos >= n)
                    throw CsvError{opened, "a quoted value is not closed"};
                const QChar c = s[m_pos++];
                if (c == '"') {
                    // A doubled quote stands for one: "a""b" gives a"b.
                    if (m_pos < n && s[m_pos] == '"') {
                        field += '"';
                        ++m_pos;
                        continue;
                    }
                    break;
                }
                if (c == '\n')
                    ++m_line;
                field += c;
            }
            if (m_pos < n && s[m_pos] != ',' && s[m_pos] != '\n' && s[m_pos] != '\r')
                throw CsvError{m_line, "text follows a closing quote; a quote inside a quoted "
                                       "value is written twice"};
        } else {
            while (m_pos < n && s[m_pos] != ',' && s[m_pos] != '\n' && s[m_pos] != '\r')
                field += s[m_pos++];
        }
        r.fields << field;
        field.clear();
        if (m_pos < n && s[m_pos] == ',') {
            ++m_pos;
            // The loop goes round even at the end of the data, so "a," gives two fields, the
            // second empty.
            continue;
        }
        // end of the record: CRLF, LF, a lone CR, or the end of the data
        if (m_pos < n && s[m_pos] == '\r')
            ++m_pos;
        if (m_pos < n && s[m_pos] == '\n')
            ++m_pos;
        ++m_line;
        return r;
    }
}

} // namespace import
