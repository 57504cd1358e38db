/*
 * Reads a delimited text file block by block and hands out its records. The constructor settles
 * the encoding, then the separator, then the headings, and each step needs the one before. After
 * that next() takes records from record(), which pulls characters out of m_buffer while atEnd()
 * refills it through fill(). Failures are thrown as Problem with the line where they were met.
 */
#include "import/CsvSource.h"

#include "import/OwnExports.h"

namespace import {
namespace {

constexpr qint64 BlockSize = 64 * 1024;

} // namespace

CsvSource::CsvSource(const QString& path) : m_file(path)
{
    if (!m_file.open(QIODevice::ReadOnly))
        throw Problem{{},
                      0,
                      tr("file", "where a problem is"),
                      tr("cannot be read (%1)").arg(m_file.errorString())};
    // Peeking leaves the file position alone, so a file without a mark loses nothing. With one,
    // just the mark is read past: three bytes for UTF-8, two for UTF-16.
    const QByteArray head = m_file.peek(4);
    auto encoding = QStringDecoder::Utf8;
    if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF"))
        encoding = head.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE;
    m_decoder = std::make_unique<QStringDecoder>(encoding);
    if (head.startsWith("\xEF\xBB\xBF"))
        m_file.read(3);
    else if (encoding != QStringDecoder::Utf8)
        m_file.read(2);
    // The separator is sought in this first block, which must be in the buffer before the scan
    // below.
    fill();
    // the separator from the heading line
    qsizetype end = 0;
    // A line break inside quotes does not end the heading line. A doubled quote flips the flag
    // twice and so leaves it as it was.
    bool quoted = false;
    while (end < m_buffer.size() && (quoted || (m_buffer[end] != '\n' && m_buffer[end] != '\r'))) {
        if (m_buffer[end] == '"')
            quoted = !quoted;
        ++end;
    }
    m_separator = separatorOf(QStringView(m_buffer).left(end));
    // record() copies m_separator when it starts, so the separator must be set by now. Headings
    // bypass next() and so keep a formula guard if they have one.
    if (auto heading = record())
        m_headings = englishExportHeadings(heading->cells);
}

// On equal counts a comma beats both others and a tab beats a semicolon. The line
// Name;Size,cm;Year has two semicolons and one comma, so the semicolon is taken.
QChar CsvSource::separatorOf(QStringView line)
{
    int commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (QChar c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == ',')
            ++commas;
        else if (!quoted && c == ';')
            ++semicolons;
        else if (!quoted && c == '\t')
            ++tabs;
    }
    if (tabs > commas && tabs >= semicolons)
        return '\t';
    if (semicolons > commas)
        return ';';
    return ',';
}

// Only a quote followed by one of the listed characters goes: '=1+2 becomes =1+2, while 'tis and a
// lone quote stay whole.
QString CsvSource::unguarded(const QString& value)
{
    if (value.size() >= 2 && value[0] == '\'') {
        const QChar c = value[1];
        if (c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r')
            return value.mid(1);
    }
    return value;
}

bool CsvSource::fill()
{
    if (m_eof)
        return false;
    const QByteArray block = m_file.read(BlockSize);
    if (block.isEmpty()) {
        m_eof = true;
        return false;
    }
    // Consumed text is dropped so the buffer does not grow with the file. m_pos and m_badAt are
    // indexes into it and must move along.
    m_buffer.remove(0, m_pos);
    if (m_badAt >= 0)
        m_badAt -= m_pos;
    m_pos = 0;
    const qsizetype before = m_buffer.size();
    // The decoder's error flag stays set once raised, so only the change from clear to set marks
    // the block with the first bad byte. The decoder also carries a character split between two
    // blocks over to the next call.
    const bool hadError = m_decoder->hasError();
    m_buffer += m_decoder->decode(block);
    if (!hadError && m_decoder->hasError() && m_badAt < 0) {
        m_badAt = m_buffer.indexOf(QChar(QChar::ReplacementCharacter), before);
        if (m_badAt < 0)
            m_badAt = before;
    }
    return true;
}

// Asking may read a block, which resets m_pos and shifts the buffer. Call it before looking at
// m_buffer[m_pos], and keep no index across it.
bool CsvSource::atEnd() { return m_pos >= m_buffer.size() && !fill(); }

void CsvSource::notText()
{
    const bool utf16 = m_decoder->name() != QLatin1String("UTF-8");
    throw Problem{{},
                  m_line,
                  tr("file", "where a problem is"),
                  utf16 ? tr("the text is not UTF-16 as its byte order mark says")
                        : tr("the text is not UTF-8; save the spreadsheet as CSV UTF-8")};
}

std::optional<SourceRecord> CsvSource::next()
{
    for (;;) {
        auto r = record();
        if (!r)
            return std::nullopt;
        for (QString& cell : r->cells)
            cell = unguarded(cell);
        return r;
    }
}

std::optional<SourceRecord> CsvSource::record()
{
    // blank lines between records carry nothing
    while (!atEnd() && (m_buffer[m_pos] == '\n' || m_buffer[m_pos] == '\r')) {
        const bool crlf = m_buffer[m_pos] == '\r' && m_pos + 1 < m_buffer.size()
                          && m_buffer[m_pos + 1] == '\n';
        if (!crlf)
            ++m_line;
        ++m_pos;
    }
    if (atEnd())
        return std::nullopt;
    SourceRecord r;
    r.line = m_line;
    QString field;
    const QChar sep = m_separator;
    // Bad bytes are reported when reading reaches them, not when their block is decoded, so
    // earlier records still come out and m_line fits the spot.
    auto take = [&]() -> QChar {
        if (m_pos == m_badAt)
            notText();
        return m_buffer[m_pos++];
    };
    // Bounds memory: without it, a quote that is never closed would gather the rest of a huge file
    // into one value.
    auto grow = [&] {
        if (field.size() >= CsvFieldCap)
            throw Problem{{},
                          m_line,
                          "CSV",
                          tr("a value is longer than %1 characters, more than any field keeps; "
                             "the file is not a spreadsheet of a collection")
                              .arg(CsvFieldCap)};
    };
    for (;;) {
        if (!atEnd() && m_buffer[m_pos] == '"') {
            const int opened = m_line;
            take();
            for (;;) {
                if (atEnd())
                    throw Problem{{}, opened, "CSV", tr("a quoted value is not closed")};
                const QChar c = take();
                if (c == '"') {
                    if (!atEnd() && m_buffer[m_pos] == '"') {
                        field += '"';
                        ++m_pos;
                        continue;
                    }
                    break;
                }
                if (c == '\n')
                    ++m_line;
                field += c;
                grow();
            }
            if (!atEnd() && m_buffer[m_pos] != sep && m_buffer[m_pos] != '\n'
                && m_buffer[m_pos] != '\r')
                throw Problem{{},
                              m_line,
                              "CSV",
                              tr("text follows a closing quote; a quote inside a quoted "
                                 "value is written twice")};
        } else {
            while (!atEnd() && m_buffer[m_pos] != sep && m_buffer[m_pos] != '\n'
                   && m_buffer[m_pos] != '\r') {
                field += take();
                grow();
            }
        }
        r.cells << field;
        field.clear();
        // Tested after the append, so 1000 values pass and the 1001st is refused.
        if (r.cells.size() > CsvColumnCap)
            throw Problem{
                {}, m_line, "CSV", tr("a record has more than %1 values").arg(CsvColumnCap)};
        if (!atEnd() && m_buffer[m_pos] == sep) {
            ++m_pos;
            // Another value follows even if the data ends here, so a trailing separator yields an
            // empty last value.
            continue;
        }
        // end of the record: CRLF, LF, a lone CR, or the end of the data
        if (!atEnd() && m_buffer[m_pos] == '\r')
            ++m_pos;
        if (!atEnd() && m_buffer[m_pos] == '\n')
            ++m_pos;
        ++m_line;
        return r;
    }
}

} // namespace import
