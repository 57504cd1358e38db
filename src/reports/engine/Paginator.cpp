/*
 * Gathers printed lines into chains that should stay together, places them on page bodies of
 * m_capacity lines, and builds full pages with header and footer from the bodies. A line without
 * keepWithNext closes its chain and runs place(), which opens pages through newPage(). Kept pages
 * are built only in finish(), when their total is known; streamed ones leave through emitFull() as
 * soon as the next begins. finish() clears the bodies, so no line may follow it.
 */
#include "reports/engine/Paginator.h"

#include <algorithm>

namespace reports::engine {
namespace {
constexpr int FooterLines = 2;
constexpr int FooterGap = 1; // a blank line keeps the last row clear of the footer rule
}

Paginator::Paginator(int width, int length, std::vector<PrintedLine> pageHeader,
                     QString printedOn, int ruleWidth)
    : m_width(width), m_length(length),
      m_ruleWidth(ruleWidth > 0 ? std::min(ruleWidth, width) : width),
      m_header(std::move(pageHeader)), m_printedOn(std::move(printedOn))
{
    // A length of 72 with 5 header lines leaves 72 - 5 - 2 - 1 = 64. The minimum of 1 lets place()
    // advance even when the header fills the page.
    m_capacity = std::max(1, m_length - int(m_header.size()) - FooterLines - FooterGap);
    m_bodies.emplace_back();
}

void Paginator::streamTo(PageSink sink, int totalPages)
{
    m_streaming = true;
    m_sink = std::move(sink);
    m_total = totalPages;
}

void Paginator::emitFull()
{
    while (m_bodies.size() > 1) {
        // Without a sink the pages are only counted.
        if (m_sink)
            m_sink(makePage(m_bodies.front(), m_emitted, m_total), m_emitted);
        ++m_emitted;
        m_bodies.erase(m_bodies.begin());
    }
}

void Paginator::line(PrintedLine&& line)
{
    const bool keep = line.keepWithNext;
    m_chain.push_back(std::move(line));
    if (!keep)
        place();
}

void Paginator::groupEnds(int level)
{
    // The waiting chain still belongs to the ending group, so it is placed while that group's
    // header can be repeated.
    if (!m_chain.empty())
        place();
    if (level < int(m_open.size()))
        m_open.resize(size_t(level));
}

void Paginator::newPage()
{
    m_bodies.emplace_back();
    if (m_streaming)
        emitFull();
    // leave room for at least one line of the group itself
    if (m_open.empty() || int(m_open.size()) >= m_capacity - 1)
        return;
    // Copies are changed, so m_open keeps the plain heading and a third page does not say
    // "(continued)" twice.
    for (PrintedLine l : m_open) {
        if (!l.texts.empty())
            //: a group's heading repeated at the top of the next page
            l.texts.front().text = tr("%1 (continued)").arg(l.texts.front().text);
        l.keepWithNext = false;
        m_bodies.back().push_back(std::move(l));
    }
}

void Paginator::place()
{
    size_t leading = 0;
    while (leading < m_chain.size() && m_chain[leading].isEmpty())
        ++leading;
    std::vector<PrintedLine>* body = &m_bodies.back();
    const int needHere = int(m_chain.size() - (body->empty() ? leading : 0));
    const int needFresh = int(m_chain.size() - leading);
    // With 58 of 60 lines used, a chain of 3 moves to a new page. A chain longer than a whole page
    // starts here and is split below.
    if (!body->empty() && needHere > m_capacity - int(body->size()) &&
        needFresh <= m_capacity) {
        newPage();
        // newPage() grows m_bodies and may erase its front, so the old pointer is no longer valid.
        body = &m_bodies.back();
    }
    for (auto& l : m_chain) {
        if (int(body->size()) >= m_capacity) {
            newPage();
            body = &m_bodies.back();
        }
        if (body->empty() && l.isEmpty())
            continue;
        if (l.kind == PrintedLine::GroupHeader) {
            // A header of level 1 drops open headers from level 1 inwards before it is added.
            m_open.resize(std::min(m_open.size(), size_t(std::max(0, l.level))));
            m_open.push_back(l);
        }
        body->push_back(std::move(l));
    }
    m_chain.clear();
}

Page Paginator::makePage(std::vector<PrintedLine>& body, int index, int total) const
{
    Page page;
    page.lines.reserve(size_t(m_length));
    page.lines = m_header;
    for (auto& l : body)
        page.lines.push_back(std::move(l));
    // Blank lines push the footer to the last two lines of the page.
    while (int(page.lines.size()) < m_length - FooterLines)
        page.lines.push_back(PrintedLine{});
    page.lines.push_back(PrintedLine{PrintedLine::PageFooter, {}, {{0, m_ruleWidth}}});
    const QString number = total == TotalLater ? QString() : pageNumber(index, total);
    page.lines.push_back(PrintedLine{
        PrintedLine::PageFooter,
        {{0, m_ruleWidth / 2, m_printedOn, Align::Left},
         {m_ruleWidth / 2, m_ruleWidth - m_ruleWidth / 2, number, Align::Right}}});
    if (total == TotalLater)
        page.lines.back().texts.back().later = true;
    return page;
}

QString Paginator::pageNumber(int index, int total)
{
    return tr("Page %1 of %2").arg(index + 1).arg(total);
}

PagedReport Paginator::finish()
{
    if (!m_chain.empty())
        place();
    // A report without lines still keeps its single page.
    if (pageCount() > 1 && m_bodies.back().empty())
        m_bodies.pop_back();
    PagedReport report;
    report.width = m_width;
    report.length = m_length;
    if (m_streaming) {
        m_bodies.emplace_back(); // lets emitFull hand on the last page too
        emitFull();
        m_bodies.clear();
        return report;
    }
    const int total = int(m_bodies.size());
    report.pages.reserve(size_t(total));
    for (int i = 0; i < total; ++i)
        report.pages.push_back(makePage(m_bodies[size_t(i)], i, total));
    m_bodies.clear();
    return report;
}

} // namespace reports::engine
