#include "reports/engine/Paginator.h"

#include <algorithm>

namespace reports::engine {
namespace {
constexpr int FooterLines = 2;
}

Paginator::Paginator(int width, int length, std::vector<PrintedLine> pageHeader,
                     QString printedOn)
    : m_width(width), m_length(length), m_header(std::move(pageHeader)),
      m_printedOn(std::move(printedOn))
{
    m_capacity = std::max(1, m_length - int(m_header.size()) - FooterLines);
    m_bodies.emplace_back();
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
    if (!m_chain.empty())
        place();
    if (level < int(m_open.size()))
        m_open.resize(size_t(level));
}

void Paginator::newPage()
{
    m_bodies.emplace_back();
    // leave room for at least one line of the group itself
    if (m_open.empty() || int(m_open.size()) >= m_capacity - 1)
        return;
    for (PrintedLine l : m_open) {
        if (!l.texts.empty())
            l.texts.front().text += QStringLiteral(" (continued)");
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
    if (!body->empty() && needHere > m_capacity - int(body->size()) &&
        needFresh <= m_capacity) {
        newPage();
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
            m_open.resize(std::min(m_open.size(), size_t(std::max(0, l.level))));
            m_open.push_back(l);
        }
        body->push_back(std::move(l));
    }
    m_chain.clear();
}

PagedReport Paginator::finish()
{
    if (!m_chain.empty())
        place();
    if (m_bodies.size() > 1 && m_bodies.back().empty())
        m_bodies.pop_back();
    PagedReport report;
    report.width = m_width;
    report.length = m_length;
    const int total = int(m_bodies.size());
    report.pages.reserve(total);
    for (int i = 0; i < total; ++i) {
        Page page;
        page.lines.reserve(m_length);
        page.lines = m_header;
        for (auto& l : m_bodies[i])
            page.lines.push_back(std::move(l));
        while (int(page.lines.size()) < m_length - FooterLines)
            page.lines.push_back(PrintedLine{});
        page.lines.push_back(PrintedLine{PrintedLine::PageFooter, {}, {{0, m_width}}});
        const QString number = QString("Page %1 of %2").arg(i + 1).arg(total);
        page.lines.push_back(PrintedLine{
            PrintedLine::PageFooter,
            {{0, m_width / 2, m_printedOn, Align::Left},
             {m_width / 2, m_width - m_width / 2, number, Align::Right}}});
        report.pages.push_back(std::move(page));
    }
    m_bodies.clear();
    return report;
}

} // namespace reports::engine
