#pragma once

#include "reports/engine/PageModel.h"

#include <QString>
#include <vector>

namespace reports::engine {

// Places printed lines on pages of a fixed number of lines: the page header (title, selection,
// column headings) on top of every page, "Page N of M" and the printing date at the bottom.
// Lines marked keep-with-next move to the next page together with the line after them, so a
// group never starts on the last line of a page; blank lines at the top of a page are dropped.
// A group that goes on over a page break repeats its header (and those of the groups around
// it) at the top of the new page, marked "(continued)".
class Paginator : public LineSink {
public:
    Paginator(int width, int length, std::vector<PrintedLine> pageHeader, QString printedOn);

    void line(PrintedLine&& line) override;
    void groupEnds(int level) override;
    PagedReport finish();
    int bodyLines() const { return m_capacity; }

private:
    void place();
    void newPage();

    int m_width;
    int m_length;
    int m_capacity;
    std::vector<PrintedLine> m_header;
    QString m_printedOn;
    std::vector<PrintedLine> m_chain;
    std::vector<std::vector<PrintedLine>> m_bodies;
    std::vector<PrintedLine> m_open; // the headers of the groups open now, outermost first
};

} // namespace reports::engine
