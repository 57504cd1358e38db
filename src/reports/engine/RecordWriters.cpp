/*
 * Writes records to a device in one of four data formats, chosen by a numeric code in forFileType.
 * A caller runs begin() once, record() for each record and end() once; the writers turn cells into
 * text, and BufferedWriter collects the bytes and passes them on in large pieces. end() is
 * required, because it sends what is still in the buffer, and the DIF writer sends nothing to the
 * real device before it. Text cells and titles go through cell(), which applies guardedCell unless
 * the writer is raw, while numbers bypass it.
 */
#include "reports/engine/RecordWriters.h"

#include "reports/engine/CharacterGrid.h"
#include "reports/engine/ReportError.h"

#include <QCoreApplication>
#include <QTemporaryFile>

namespace reports::engine {
namespace {

// In bytes: the buffer size beyond which output is passed on, and the piece size when the DIF body
// is copied.
constexpr qsizetype FlushAt = 1 << 16;

// The pair "\r\n" is replaced first so that it gives one space and not two: "a\r\nb" becomes "a
// b".
QString spacesForBreaks(QString s)
{
    s.replace("\r\n", " ");
    for (QChar& c : s)
        if (c == '\n' || c == '\r' || c == '\t')
            c = ' ';
    return s;
}

// Time and play time count as text here. It matters for empty cells in CSV, where the value itself
// no longer tells what kind the column has.
bool isTextColumn(const ColumnDef& c)
{
    return c.format == ValueFormat::Text || c.format == ValueFormat::Time ||
           c.format == ValueFormat::PlayTime;
}

// Buffers output and hands it to the device in large pieces.
class BufferedWriter : public RecordWriter {
public:
    explicit BufferedWriter(QIODevice& out) : m_out(&out) {}

    // Has to be set before begin(), since the column titles are already written through cell().
    void setRaw(bool raw) { m_raw = raw; }

protected:
    // A text cell as it is written: guarded against formulas unless raw.
    QString cell(const QString& text) const { return m_raw ? text : guardedCell(text); }
    void put(const QString& s) { put(s.toUtf8()); }
    // The buffer is checked after the append, so it may exceed FlushAt by the size of one piece.
    // Whatever stays below the limit waits for the next put() or for the flush in end().
    void put(const QByteArray& b)
    {
        m_buffer += b;
        if (m_buffer.size() > FlushAt)
            flush();
    }
    void flush()
    {
        writeAll(*m_out, m_buffer);
        m_buffer.clear();
    }
    // A pointer and not a reference, because DifWriter points it at another device while it works.
    QIODevice* m_out;
    QByteArray m_buffer;
    bool m_raw = false;
};

// Fixed-width records: each column padded to its width, text left, numbers right, one space
// between columns, no header.
class RecordFormatWriter : public BufferedWriter {
public:
    using BufferedWriter::BufferedWriter;
    void begin(const QString&, const std::vector<ColumnDef>& columns) override
    {
        m_columns = columns;
    }
    // Needs at least as many values as there are columns. The guard mark is added before the width
    // is checked and takes up one position: at width 4, "=SUM" is written as "'=SU".
    void record(const std::vector<DataValue>& values) override
    {
        std::u32string line;
        for (size_t i = 0; i < m_columns.size(); ++i) {
            const ColumnDef& c = m_columns[i];
            if (i > 0)
                line.push_back(U' ');
            const DataValue& v = values[i];
            // UTF-32 makes the width count code points, so that a character outside the basic
            // plane takes one position and is not cut in half.
            const std::u32string text =
                (v.kind == DataValue::Text ? cell(spacesForBreaks(v.text)) : spacesForBreaks(v.text))
                    .toStdU32String();
            const size_t w = size_t(c.width);
            const bool number = v.kind == DataValue::Number;
            // At width 3 the number 12345 becomes "###", while the text "abcde" becomes "abc".
            if (text.size() > w) {
                // a cut number would read as another number
                line += number ? std::u32string(w, U'#') : text.substr(0, w);
            } else if (number) {
                line += std::u32string(w - text.size(), U' ') + text;
            } else {
                line += text + std::u32string(w - text.size(), U' ');
            }
        }
        line.push_back(U'\n');
        put(QString::fromStdU32String(line));
    }
    void end() override { flush(); }

private:
    std::vector<ColumnDef> m_columns;
};

// RFC 4180: a header line, CRLF, text fields quoted with quotes doubled, numbers bare.
class CsvWriter : public BufferedWriter {
public:
    using BufferedWriter::BufferedWriter;
    // Works on a copy, since replace() changes its string: say "hi" becomes "say ""hi""".
    static QString quoted(const QString& s) { return '"' + QString(s).replace('"', "\"\"") + '"'; }
    void begin(const QString&, const std::vector<ColumnDef>& columns) override
    {
        // Kept for record(), which needs the format of a column when its value is empty.
        m_columns = columns;
        QStringList titles;
        for (const auto& c : columns)
            titles << quoted(cell(c.title));
        put(titles.join(',') + "\r\n");
    }
    void record(const std::vector<DataValue>& values) override
    {
        QString line;
        for (size_t i = 0; i < values.size(); ++i) {
            if (i > 0)
                line += ',';
            const DataValue& v = values[i];
            // An empty text cell is written as "" and an empty number as nothing between the
            // commas, so a reader can tell them apart. Numbers stay unguarded: -5 is written as it
            // is.
            if (v.kind == DataValue::Text || (v.kind == DataValue::Empty &&
                                              isTextColumn(m_columns[i])))
                line += quoted(cell(v.text));
            else
                line += v.text;
        }
        put(line + "\r\n");
    }
    void end() override { flush(); }

private:
    std::vector<ColumnDef> m_columns;
};

// A header line and one line per record, tab between fields. A field that holds a tab, a
// quote or a line break, or that starts with a quote, is quoted as in CSV (quotes doubled):
// that is how spreadsheets and Python's csv module read a tab-separated file back.
class TsvWriter : public BufferedWriter {
public:
    using BufferedWriter::BufferedWriter;
    // Receives the text after guarding. A cell that starts with a tab thus already has its leading
    // mark, and is quoted because of the tab inside it.
    static QString field(const QString& s)
    {
        const bool quote = s.startsWith('"') || s.contains('\t') || s.contains('\n') ||
                           s.contains('\r') || s.contains('"');
        return quote ? '"' + QString(s).replace('"', "\"\"") + '"' : s;
    }
    void begin(const QString&, const std::vector<ColumnDef>& columns) override
    {
        QStringList titles;
        for (const auto& c : columns)
            titles << field(cell(c.title));
        put(titles.join('\t') + '\n');
    }
    void record(const std::vector<DataValue>& values) override
    {
        QString line;
        for (size_t i = 0; i < values.size(); ++i) {
            if (i > 0)
                line += '\t';
            // Only text is guarded; a mark in front of a negative number would turn it into text.
            line += field(values[i].kind == DataValue::Text ? cell(values[i].text)
                                                             : values[i].text);
        }
        put(line + '\n');
    }
    void end() override { flush(); }
};

// Data Interchange Format. The header states the number of tuples, so the tuples go to a
// temporary file first and follow the header once they are counted.
class DifWriter : public BufferedWriter {
public:
    explicit DifWriter(QIODevice& out) : BufferedWriter(out), m_final(&out) {}
    // One string cell of the table: the type line "1,0", then the quoted text on a line of its
    // own. Breaks become spaces because the format is read line by line.
    QString str(const QString& s) const
    {
        return "1,0\r\n\"" + cell(spacesForBreaks(s)).replace('"', "\"\"") + "\"\r\n";
    }
    void begin(const QString& title, const std::vector<ColumnDef>& columns) override
    {
        m_title = title;
        m_columns = int(columns.size());
        if (!m_body.open())
            throw ReportError(QCoreApplication::translate("reports::engine::RecordWriter",
                                                          "A temporary file for the DIF "
                                                          "table cannot be made: %1.")
                                  .arg(m_body.errorString()));
        // From here on put() and flush() fill the temporary file; the real device stays untouched
        // until end().
        m_out = &m_body;
        put(QByteArray("-1,0\r\nBOT\r\n"));
        for (const auto& c : columns)
            put(str(c.title));
        // The row of titles is a tuple too, so the count starts at one: two records give 3.
        m_tuples = 1;
    }
    void record(const std::vector<DataValue>& values) override
    {
        QString t = "-1,0\r\nBOT\r\n";
        for (const DataValue& v : values) {
            switch (v.kind) {
            case DataValue::Number:
                t += "0," + v.text + "\r\nV\r\n";
                break;
            case DataValue::Boolean:
                // The text must be exactly "TRUE" to count as true; other boolean texts are
                // written as false.
                t += v.text == "TRUE" ? "0,1\r\nTRUE\r\n" : "0,0\r\nFALSE\r\n";
                break;
            default:
                t += str(v.text);
            }
        }
        put(t);
        ++m_tuples;
    }
    void end() override
    {
        // The order matters: the rest of the buffer belongs to the body and must reach the
        // temporary file before m_out is turned back to the real device.
        flush();
        m_out = m_final;
        // The title in the header has no type line, so mid(5) drops the five characters "1,0\r\n"
        // that str() puts in front.
        QString head = "TABLE\r\n0,1\r\n" + str(m_title).mid(5);
        head += QString("VECTORS\r\n0,%1\r\n\"\"\r\n").arg(m_columns);
        head += QString("TUPLES\r\n0,%1\r\n\"\"\r\n").arg(m_tuples);
        head += "DATA\r\n0,0\r\n\"\"\r\n";
        writeAll(*m_final, head.toUtf8());
        // After writing, the file position is at the end; without the seek there would be nothing
        // to read.
        m_body.seek(0);
        while (!m_body.atEnd())
            writeAll(*m_final, m_body.read(FlushAt));
        writeAll(*m_final, "-1,0\r\nEOD\r\n");
    }

private:
    QIODevice* m_final;
    QTemporaryFile m_body;
    QString m_title;
    int m_columns = 0;
    qint64 m_tuples = 0;
};

} // namespace

// Looks at the first character only: the text "-5" becomes "'-5", while "5-1" stays as it is.
QString guardedCell(const QString& text)
{
    if (text.isEmpty())
        return text;
    switch (text.front().unicode()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
        return '\'' + text;
    default:
        return text;
    }
}

std::unique_ptr<RecordWriter> RecordWriter::forFileType(int fileType, QIODevice& out, bool raw)
{
    // Held as BufferedWriter because setRaw() is not part of the RecordWriter interface; the
    // return converts it to the base type.
    std::unique_ptr<BufferedWriter> writer;
    switch (fileType) {
    case 0:
        writer = std::make_unique<RecordFormatWriter>(out);
        break;
    case 3:
        writer = std::make_unique<DifWriter>(out);
        break;
    case 4:
        writer = std::make_unique<CsvWriter>(out);
        break;
    case 6:
        writer = std::make_unique<TsvWriter>(out);
        break;
    default:
        return nullptr;
    }
    writer->setRaw(raw);
    return writer;
}

} // namespace reports::engine
