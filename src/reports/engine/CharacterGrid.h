#pragma once

#include "reports/engine/PageModel.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace reports::engine {

// Prints laid-out lines as characters: each text at its cell, cut at its width (numbers that
// do not fit become '#'), rules as dashes. Serves the Text Format (whole pages with a form feed
// between them) and, through TabSeparatedWriter, the line stream of the Tab Separated format.
class CharacterGrid {
public:
    static QString lineText(const PrintedLine& line, int width);
    // Text Format: every line of every page, a form feed before each page after the first.
    static void writePages(const PagedReport& report, QIODevice& out);
    // One page of the same text, for pages handed over one at a time (index 0 is the first).
    static void writePage(const Page& page, int index, int width, QIODevice& out);
};

// Tab Separated: each printed line that holds text on a line of its own, its texts from left
// to right joined by tabs, as displayed. No pages. Texts that a spreadsheet would take for a
// formula are guarded as in the data formats, unless raw.
class TabSeparatedWriter : public LineSink {
public:
    explicit TabSeparatedWriter(QIODevice& out, bool raw = false) : m_out(out), m_raw(raw) {}
    ~TabSeparatedWriter() override;
    void line(PrintedLine&& line) override;
    void flush();

private:
    QIODevice& m_out;
    bool m_raw;
    QByteArray m_buffer;
};

// Writes a buffer to the device, throwing ReportError when the device refuses it.
void writeAll(QIODevice& out, const QByteArray& bytes);

} // namespace reports::engine
