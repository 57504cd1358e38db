#pragma once

#include "reports/engine/PageModel.h"

#include <QCoreApplication>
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
    Q_DECLARE_TR_FUNCTIONS(reports::engine::Paginator)

public:
    // ruleWidth: how far the footer rule reaches, as the heading rule does (0: the page width)
    Paginator(int width, int length, std::vector<PrintedLine> pageHeader, QString printedOn,
              int ruleWidth = 0);

    // Hands each page to sink as soon as the next one begins instead of keeping it, numbered
    // "Page N of totalPages" (a first run without a sink that keeps nothing counts them).
    void streamTo(PageSink sink, int totalPages);
    // As totalPages when the total is not known until the end: each page's footer number is
    // left blank, its item marked `later`, for the sink to draw once the pages are all out.
    static constexpr int TotalLater = -1;
    // The footer's "Page N of M" (index from 0): the one place it is worded.
    static QString pageNumber(int index, int total);
    void line(PrintedLine&& line) override;
    void groupEnds(int level) override;
    // The kept pages; when streamed, the last pages go to the sink and none are returned.
    PagedReport finish();
    int bodyLines() const { return m_capacity; }
    int pageCount() const { return m_emitted + int(m_bodies.size()); }
    // Pages handed on (or, while counting, passed) so far: a copy taken between lines goes on
    // with the page of this index.
    int finishedPages() const { return m_emitted; }

private:
    void place();
    void newPage();
    Page makePage(std::vector<PrintedLine>& body, int index, int total) const;
    void emitFull(); // all but the page being filled

    int m_width;
    int m_length;
    int m_ruleWidth;
    int m_capacity;
    std::vector<PrintedLine> m_header;
    QString m_printedOn;
    std::vector<PrintedLine> m_chain;
    std::vector<std::vector<PrintedLine>> m_bodies;
    std::vector<PrintedLine> m_open; // the headers of the groups open now, outermost first
    bool m_streaming = false;
    PageSink m_sink;
    int m_total = 0;
    int m_emitted = 0;
};

} // namespace reports::engine
