/*
 * Turns printed lines into UTF-8 text in two ways. For the text format, lineText paints a line
 * onto a row of blank cells and writePage hands a page of such rows to writeAll in one piece. For
 * the tab-separated format, line keeps just the left-to-right order of the texts and gathers rows
 * in a buffer that goes out once it passes 64 KiB. What remains there waits for flush, which the
 * destructor does not call, so flush must follow the last line.
 */
#include "reports/engine/CharacterGrid.h"

#include "reports/engine/RecordWriters.h"
#include "reports/engine/ReportError.h"
#include "reports/engine/ReportFile.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <algorithm>

namespace reports::engine {
namespace {

// A control character still takes one cell, so the columns after it hold and a line break inside a
// text cannot split the row.
char32_t cellChar(char32_t c)
{
    return (c < 0x20 || c == 0x7f) ? U' ' : c;
}

QString cleaned(const QString& text)
{
    QString s = text;
    // The pair goes first, so that it becomes one blank and not two.
    s.replace("\r\n", " ");
    for (QChar& c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = ' ';
    return s;
}

} // namespace

void writeAll(QIODevice& out, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    if (out.write(bytes) != bytes.size()) {
        if (auto* f = qobject_cast<ReportFile*>(&out))
            throw ReportError(f->failureText());
        if (auto* f = qobject_cast<QFileDevice*>(&out))
            throw ReportError(QCoreApplication::translate("reports::engine::CharacterGrid",
                                                          "The file \"%1\" cannot be "
                                                          "written: %2.")
                                  .arg(f->fileName(), out.errorString()));
        throw ReportError(QCoreApplication::translate("reports::engine::CharacterGrid",
                                                      "The file cannot be written: %1.")
                              .arg(out.errorString()));
    }
}

QString CharacterGrid::lineText(const PrintedLine& line, int width)
{
    std::u32string cells(size_t(std::max(0, width)), U' ');
    // Rules go down before the texts, which overwrite the dashes where both share a cell.
    for (const RuleItem& r : line.rules)
        for (int x = std::max(0, r.column); x < std::min(width, r.column + r.width); ++x)
            cells[size_t(x)] = U'-';
    for (const TextItem& t : line.texts) {
        // The right edge limits the width too: column 95 with width 10 on a 100-cell line leaves 5
        // cells.
        const int w = std::min(t.width, width - t.column);
        if (w <= 0 || t.column < 0)
            continue;
        std::u32string text;
        for (char32_t c : t.text.toUcs4())
            text.push_back(cellChar(c));
        // A cut number would read as another value, so 12345 in four cells gives #### where a text
        // loses its tail.
        if (int(text.size()) > w)
            text = t.numeric ? std::u32string(size_t(w), U'#') : text.substr(0, size_t(w));
        // Right-aligned, 3 characters in 8 cells from column 10 start at column 15.
        const int start = t.align == Align::Right ? t.column + w - int(text.size()) : t.column;
        std::copy(text.begin(), text.end(), cells.begin() + start);
    }
    while (!cells.empty() && cells.back() == U' ')
        cells.pop_back();
    return QString::fromUcs4(cells.data(), qsizetype(cells.size()));
}

void CharacterGrid::writePage(const Page& page, int index, int width, QIODevice& out)
{
    QByteArray buffer;
    if (index > 0)
        buffer += '\f';
    for (const PrintedLine& l : page.lines) {
        buffer += lineText(l, width).toUtf8();
        buffer += '\n';
    }
    writeAll(out, buffer);
}

void CharacterGrid::writePages(const PagedReport& report, QIODevice& out)
{
    for (size_t p = 0; p < report.pages.size(); ++p)
        writePage(report.pages[p], int(p), report.width, out);
}

TabSeparatedWriter::~TabSeparatedWriter() = default;

void TabSeparatedWriter::line(PrintedLine&& line)
{
    if (line.texts.empty())
        return;
    std::vector<const TextItem*> items;
    for (const TextItem& t : line.texts)
        items.push_back(&t);
    // Stable, so texts in the same column keep the order they came in.
    std::stable_sort(items.begin(), items.end(),
                     [](const TextItem* a, const TextItem* b) { return a->column < b->column; });
    QString text;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += '\t';
        const QString cell = cleaned(items[i]->text);
        text += m_raw || items[i]->numeric ? cell : guardedCell(cell);
    }
    m_buffer += text.toUtf8();
    m_buffer += '\n';
    if (m_buffer.size() > (1 << 16))
        flush();
}

void TabSeparatedWriter::flush()
{
    writeAll(m_out, m_buffer);
    m_buffer.clear();
}

} // namespace reports::engine
