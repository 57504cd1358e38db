#pragma once

#include "reports/engine/ReportDefinition.h"

#include <QString>
#include <functional>
#include <vector>

namespace reports::engine {

// The device-independent result of laying a report out: lines of positioned texts and rules on
// a grid of character cells. The painter scales the grid onto the paper; the character formats
// print it cell for cell.

enum class TextStyle { Normal, Bold, Title };

struct TextItem {
    TextItem(int column, int width, QString text, Align align = Align::Left,
             TextStyle style = TextStyle::Normal, bool numeric = false)
        : column(column), width(width), text(std::move(text)), align(align), style(style),
          numeric(numeric)
    {
    }
    int column = 0;
    int width = 0;
    QString text;
    Align align = Align::Left;
    TextStyle style = TextStyle::Normal;
    bool numeric = false; // a number or date that does not fit is shown as '#', never cut
    bool later = false;   // its text is known only once every page is out (the page total)
};

struct RuleItem {
    int column = 0;
    int width = 0;
};

struct PrintedLine {
    enum Kind { Title, Subtitle, Heading, GroupHeader, Detail, GroupFooter, Summary, Blank,
                PageFooter };
    PrintedLine(Kind kind = Blank, std::vector<TextItem> texts = {},
                std::vector<RuleItem> rules = {}, bool keepWithNext = false)
        : kind(kind), texts(std::move(texts)), rules(std::move(rules)),
          keepWithNext(keepWithNext)
    {
    }
    Kind kind = Blank;
    std::vector<TextItem> texts;
    std::vector<RuleItem> rules;
    bool keepWithNext = false; // stays on the page of the line after it
    int level = 0;             // of a group header: 0 for the outermost group

    bool isEmpty() const { return texts.empty() && rules.empty(); }
};

struct Page {
    std::vector<PrintedLine> lines; // exactly the page length, top to bottom
};

struct PagedReport {
    int width = 100;  // cells per line
    int length = 66;  // lines per page
    std::vector<Page> pages;
};

// Receives finished pages one at a time, numbered from 0: printing and PDF never hold more
// than the page being drawn.
using PageSink = std::function<void(const Page& page, int index)>;

// Receives the printed lines of a report in order (the paginator, the tab-separated writer).
class LineSink {
public:
    virtual ~LineSink() = default;
    virtual void line(PrintedLine&& line) = 0;
    // The group of this nesting level (and any inside it) has had its last line.
    virtual void groupEnds(int level) { (void)level; }
};

} // namespace reports::engine
