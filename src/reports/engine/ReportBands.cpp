/*
 * Turns rows into the printed lines of a report and hands them to a LineSink one at a time. The
 * caller passes each record to row(), sorted by the group keys, and then calls finish(). A row
 * first closes and opens groups, is then added to the totals of the open groups and of the whole
 * report, and is laid out last, as table lines or as a form. header() resets a group's totals and
 * footer() prints them, so footers must come before headers, and headers before the adding.
 * Positions are counted in characters, and columns and fields are located once, in the
 * constructor.
 */
#include "reports/engine/ReportBands.h"

#include "catalog/Collation.h"

#include <algorithm>
#include <cmath>

namespace reports::engine {
namespace {

constexpr int FormIndent = 2;
constexpr int FormGap = 3;
constexpr int NestedGroupIndent = 2;
// Both marks are kept per total in Totals::overflow, where 0 means that the sum can be printed.
// Invalid replaces TooLarge, but not the other way round.
constexpr char TooLarge = 1; // a sum beyond the 64-bit range
constexpr char Invalid = 2;  // a value that is no number, written by another program

// Tabs and line breaks would break the grid; inside a single-line cell they become spaces.
QString oneLine(QString s)
{
    for (QChar& c : s)
        if (c == '\n' || c == '\r' || c == '\t')
            c = ' ';
    return s;
}

// A title that already ends in a colon keeps just that one: "Year" and "Year:" both give "Year:".
QString labelOf(const QString& title)
{
    return title.endsWith(':') ? title : title + ':';
}

} // namespace

ReportBands::ReportBands(const ReportDefinition& def, FieldIndex index, const ValueText& text,
                         LineSink& sink)
    : m_def(def), m_index(std::move(index)), m_text(text), m_sink(sink)
{
    m_x = columnStarts(m_def);
    // Parallel to m_def.columns: the position in a row of the field that each column shows. The
    // lookup goes through m_index because the parameter has been moved from.
    for (const auto& c : m_def.columns)
        m_fieldPos.push_back(m_index(c.field));
    m_usedWidth = usedWidth(m_def);
    // The three lists run parallel to m_def.totals, and add() writes to them by index without
    // growing them.
    m_grand.sums.assign(m_def.totals.size(), 0);
    m_grand.counts.assign(m_def.totals.size(), 0);
    m_grand.overflow.assign(m_def.totals.size(), 0);
}

// A table is as wide as its columns, which may be less than the page; a form, or a table without
// columns, takes the page width.
int ReportBands::usedWidth(const ReportDefinition& def)
{
    if (def.layout != LayoutKind::Table || def.columns.empty())
        return def.pageWidth;
    const std::vector<int> x = columnStarts(def);
    return x.back() + def.columns.back().width;
}

// One space separates neighbours: widths 10, 5 and 8 start at 0, 11 and 17, which makes the used
// width 17 + 8 = 25.
std::vector<int> ReportBands::columnStarts(const ReportDefinition& def)
{
    std::vector<int> starts;
    int x = 0;
    for (const auto& c : def.columns) {
        starts.push_back(x);
        x += c.width + 1;
    }
    return starts;
}

std::vector<PrintedLine> ReportBands::headingLines(const ReportDefinition& def)
{
    if (def.layout != LayoutKind::Table || def.columns.empty())
        return {};
    const std::vector<int> x = columnStarts(def);
    PrintedLine titles{PrintedLine::Heading, {}, {}, true};
    for (size_t i = 0; i < def.columns.size(); ++i) {
        const ColumnDef& c = def.columns[i];
        titles.texts.push_back({x[i], c.width, c.title, c.align, TextStyle::Bold, false});
    }
    // The rule under the titles runs unbroken over the used width, gaps between the columns
    // included.
    const int used = x.back() + def.columns.back().width;
    return {titles, PrintedLine{PrintedLine::Heading, {}, {{0, used}}, false}};
}

void ReportBands::send(PrintedLine&& line)
{
    // Has to be read before the line is moved away. Lines should reach the sink through here, or
    // blank() would judge by an outdated state.
    m_lastBlank = line.isEmpty();
    m_sink.line(std::move(line));
}

void ReportBands::blank()
{
    if (!m_lastBlank)
        send(PrintedLine{PrintedLine::Blank, {}, {}, true});
}

// Decides whether a row stays in a group. Text goes by the catalog's collation and not by exact
// spelling, so spellings it holds equal share a group, under the header of the first one.
bool ReportBands::sameKey(const QVariant& a, const QVariant& b, const FieldRef& key) const
{
    if (key.def->type == catalog::FieldType::Text)
        return catalog::compareNames(a.toString(), b.toString()) == 0;
    // Two nulls belong together, but a null and a value do not. Comparing them directly could let
    // a null pass for a default value such as 0.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a == b;
}

QString ReportBands::fieldText(const FieldRef& f, const std::vector<QVariant>& row) const
{
    // A field that is also a column is shown in that column's format, so that a header agrees with
    // the cells; otherwise the default for its type applies.
    const int col = m_def.columnOf(f);
    const ValueFormat format = col >= 0 ? m_def.columns[col].format : defaultFormat(f.def->type);
    return oneLine(m_text.display(row[m_index(f)], format)).trimmed();
}

QString ReportBands::render(const TextTemplate& t, const std::vector<QVariant>& row,
                            qint64 count) const
{
    QString out;
    for (const TemplatePart& p : t) {
        switch (p.kind) {
        case TemplatePart::Literal:
            out += p.text;
            break;
        case TemplatePart::Count:
            out += QString::number(count);
            break;
        case TemplatePart::Field: {
            const QString v = fieldText(p.field, row);
            // For a field part, p.text is the substitute that is printed when the field is empty.
            out += v.isEmpty() ? p.text : v;
            break;
        }
        }
    }
    return out;
}

void ReportBands::row(const std::vector<QVariant>& values)
{
    const size_t levels = m_def.groups.size();
    // The outermost level whose key differs from the open group; equal to levels if none does. The
    // first row opens them all and has no footers to print.
    size_t changed = levels;
    if (m_rows == 0) {
        changed = 0;
    } else {
        for (size_t l = 0; l < levels; ++l) {
            const int pos = m_index(m_def.groups[l].key);
            // Compared with the row that opened the group, not with the previous row. The search
            // stops at the outermost change, because that ends the inner groups as well, even
            // where their own keys are equal.
            if (!sameKey(m_groupRows[l][pos], values[pos], m_def.groups[l].key)) {
                changed = l;
                break;
            }
        }
        // Innermost first. With three levels and a change at level 1, footers 2 and 1 are printed
        // and then headers 1 and 2; level 0 stays open. The footers still need the old rows and
        // totals, which header() replaces.
        for (size_t l = levels; l-- > changed;)
            footer(l);
    }
    // Happens at the first row. Until then both lists are empty and footer() must not be called.
    if (m_groupRows.size() < levels) {
        m_groupRows.resize(levels);
        m_groupTotals.resize(levels);
    }
    for (size_t l = changed; l < levels; ++l)
        header(l, values);
    // By now the groups that begin with this row have fresh totals, so the row counts in its new
    // groups and not in the old ones.
    for (auto& t : m_groupTotals)
        add(t, values);
    add(m_grand, values);
    if (m_def.layout == LayoutKind::Table)
        tableDetail(values);
    else
        formDetail(values);
    ++m_rows;
}

void ReportBands::header(size_t level, const std::vector<QVariant>& row)
{
    // The opening row is kept for two uses: row() compares later keys with it, and footer() fills
    // its template from it.
    m_groupRows[level] = row;
    Totals fresh;
    fresh.sums.assign(m_def.totals.size(), 0);
    fresh.counts.assign(m_def.totals.size(), 0);
    fresh.overflow.assign(m_def.totals.size(), 0);
    m_groupTotals[level] = fresh;
    const GroupDef& g = m_def.groups[level];
    // Without a template the header is just the value of the key. The count passed is 0, since the
    // group's records are still to come.
    const QString text = g.header.empty() ? fieldText(g.key, row) : render(g.header, row, 0);
    blank();
    // Nested headers move right by two per level and lose that much width, so that they still end
    // at the page's edge.
    const int indent = int(level) * NestedGroupIndent;
    PrintedLine line{PrintedLine::GroupHeader,
                     {{indent, m_def.pageWidth - indent, text, Align::Left, TextStyle::Bold}},
                     {},
                     true};
    line.level = int(level);
    send(std::move(line));
}

void ReportBands::footer(size_t level)
{
    // The fields in the template come from the row that opened the group, not from its last one.
    const Totals& t = m_groupTotals[level];
    const QString label = render(m_def.groups[level].footer, m_groupRows[level], t.count);
    if (!label.isEmpty() || !m_def.totals.empty())
        totalLines(label, t, PrintedLine::GroupFooter);
    // Sent even if no footer line was printed, so the sink learns about the end of each group.
    m_sink.groupEnds(int(level));
}

// Counts the row once, and each total's value only if there is one. With 10, an empty cell and 20,
// count is 3 but counts[i] is 2, so the average is 15 and not 10.
void ReportBands::add(Totals& t, const std::vector<QVariant>& row) const
{
    ++t.count;
    for (size_t i = 0; i < m_def.totals.size(); ++i) {
        const int col = m_def.totals[i].column;
        const QVariant& v = row[m_fieldPos[col]];
        if (v.isNull() || !v.isValid() ||
            (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()))
            continue;
        qint64 amount = 0;
        switch (m_def.columns[col].format) {
        case ValueFormat::Time:
        case ValueFormat::PlayTime: {
            const auto s = ValueText::seconds(v.toString());
            if (!s)
                continue;
            amount = *s;
            break;
        }
        case ValueFormat::Currency: {
            const auto u = ValueText::units(v);
            if (!u) {
                t.overflow[i] = Invalid; // a value that is no amount: no total would be right
                continue;
            }
            amount = *u;
            break;
        }
        default: {
            const auto n = ValueText::whole(v);
            if (!n) {
                t.overflow[i] = Invalid;
                continue;
            }
            amount = *n;
        }
        }
        // The builtin stores the wrapped result and reports the overflow, so the sum is useless
        // from then on; the mark makes totalText() print words instead. An Invalid mark that is
        // already set is kept.
        if (__builtin_add_overflow(t.sums[i], amount, &t.sums[i]) && !t.overflow[i])
            t.overflow[i] = TooLarge;
        ++t.counts[i];
    }
}

QString ReportBands::totalText(size_t i, const Totals& t) const
{
    const TotalDef& td = m_def.totals[i];
    const ValueFormat format = m_def.columns[td.column].format;
    qint64 value = t.sums[i];
    // said in the cell, so that no reader takes a wrapped or partial sum for the total
    if (t.overflow[i] == TooLarge)
        //: in a total's cell: the sum does not fit
        return tr("too large");
    if (t.overflow[i] == Invalid)
        //: in a total's cell: a value could not be added
        return tr("invalid");
    if (td.kind == TotalKind::Average) {
        // With no values there is no average: the cell stays empty and the division by zero is
        // avoided.
        if (t.counts[i] == 0)
            return {};
        const double average = double(value) / double(t.counts[i]);
        if (format == ValueFormat::Number) {
            // years and lengths: a whole number, or one decimal where it says something
            const double tenths = std::round(average * 10.0);
            return std::fmod(tenths, 10.0) == 0 ? m_text.number(tenths / 10.0, 0)
                                                : m_text.number(tenths / 10.0, 1);
        }
        // Amounts are held in hundredths of a cent: an average of 12350 units is divided to 123.5,
        // rounded to 124 and turned back into 12400.
        if (format == ValueFormat::Currency) // to the cent
            return m_text.amount(qint64(std::llround(average / 100.0)) * 100);
        value = qint64(std::llround(average)); // times to the second
    }
    switch (format) {
    case ValueFormat::Currency:
        return m_text.amount(value);
    case ValueFormat::Time:
    case ValueFormat::PlayTime:
        return ValueText::duration(value);
    default:
        return QString::number(value);
    }
}

// Builds up to two lines, sums and averages, for a group footer or for the end of the report. In a
// table the values stand under their columns; in a form they follow the label from left to right.
void ReportBands::totalLines(const QString& label, const Totals& t, PrintedLine::Kind kind)
{
    const bool table = m_def.layout == LayoutKind::Table;
    const TextStyle bold = TextStyle::Bold;
    std::vector<PrintedLine> lines;
    for (TotalKind kind2 : {TotalKind::Sum, TotalKind::Average}) {
        PrintedLine line{kind, {}, {}, true};
        const QString lineLabel = kind2 == TotalKind::Sum ? label : tr("Average");
        std::vector<TextItem> values;
        int firstX = m_def.pageWidth;
        // Used by the form only: the label "Total" puts the first item at 5 + 3 = 8, and an item
        // of 9 characters puts the next one at 8 + 9 + 3 = 20.
        int next = lineLabel.size() + FormGap;
        for (size_t i = 0; i < m_def.totals.size(); ++i) {
            if (m_def.totals[i].kind != kind2)
                continue;
            const int col = m_def.totals[i].column;
            const ColumnDef& c = m_def.columns[col];
            if (table) {
                // The last flag is set for a real figure only; the words that stand in for a bad
                // sum are ordinary text.
                values.push_back({m_x[col], c.width, totalText(i, t), Align::Right, bold,
                                  t.overflow[i] == 0});
                firstX = std::min(firstX, m_x[col]);
            } else {
                const QString item = labelOf(c.title) + ' ' + totalText(i, t);
                values.push_back({next, int(item.size()), item, Align::Left, bold, false});
                next += item.size() + FormGap;
            }
        }
        if (kind2 == TotalKind::Average && values.empty())
            continue;
        // The sum line stays even without sums if it has a label, because a footer may consist of
        // text alone.
        if (kind2 == TotalKind::Sum && values.empty() && lineLabel.isEmpty())
            continue;
        // The label has firstX - 1 characters before the first total. With a total at 6 that is 5:
        // "Total" fits, but "Subtotal" moves to its own line. With a total at 21 there are 20,
        // which is held to be enough, and a longer label stays on the line within that width.
        if (table && !values.empty() && !lineLabel.isEmpty() && firstX - 1 < lineLabel.size() &&
            firstX - 1 < 12) {
            // no room left of the totals: the label gets a line of its own
            lines.push_back({kind, {{0, m_usedWidth, lineLabel, Align::Left, bold}}, {}, true});
        } else if (!lineLabel.isEmpty()) {
            const int width = table && !values.empty() ? firstX - 1 : m_usedWidth;
            line.texts.push_back({0, width, lineLabel, Align::Left, bold});
        }
        for (auto& v : values)
            line.texts.push_back(std::move(v));
        if (!line.texts.empty())
            lines.push_back(std::move(line));
    }
    // A group's totals get a short rule above each totalled column. The final summary needs none,
    // as finish() sends a rule over the full width before it.
    if (table && kind == PrintedLine::GroupFooter && !m_def.totals.empty()) {
        PrintedLine rule{kind, {}, {}, true};
        for (const auto& td : m_def.totals)
            rule.rules.push_back({m_x[td.column], m_def.columns[td.column].width});
        lines.insert(lines.begin(), std::move(rule));
    }
    // The block holds together through the flags of its earlier lines; the last one is released so
    // that it does not tie itself to whatever follows.
    if (!lines.empty())
        lines.back().keepWithNext = false;
    for (auto& l : lines)
        send(std::move(l));
}

// Breaks text into pieces of at most width characters; width must be at least 1, or a long word
// would never get shorter. The result has one piece or more, even for empty text, so callers can
// rely on a first one.
QStringList ReportBands::wrapText(const QString& text, int width)
{
    QStringList out;
    QString normalized = text;
    // The pair goes first, so that "\r\n" ends one paragraph and does not add an empty one.
    normalized.replace("\r\n", "\n").replace('\r', '\n').replace('\t', ' ');
    for (const QString& paragraph : normalized.split('\n')) {
        QString current;
        for (QString word : paragraph.split(' ', Qt::SkipEmptyParts)) {
            // A word longer than the line is cut hard. At width 5, "abcdefghijkl" gives "abcde"
            // and "fghij", and "kl" carries on as an ordinary word that others may follow.
            while (word.size() > width) {
                if (!current.isEmpty()) {
                    out << current;
                    current.clear();
                }
                out << word.left(width);
                word = word.mid(width);
            }
            if (current.isEmpty())
                current = word;
            else if (current.size() + 1 + word.size() <= width)
                current += ' ' + word;
            else {
                out << current;
                current = word;
            }
        }
        // Runs for an empty paragraph too, which keeps blank lines inside the text; the ones at
        // the end are dropped below.
        out << current;
    }
    while (out.size() > 1 && out.back().isEmpty())
        out.removeLast();
    return out;
}

// The tallest wrapped cell decides how many lines a record takes. Cells that do not wrap stand on
// the first line, and further lines hold only the columns that still have text.
void ReportBands::tableDetail(const std::vector<QVariant>& row)
{
    std::vector<PrintedLine> lines(1, PrintedLine{PrintedLine::Detail});
    for (size_t i = 0; i < m_def.columns.size(); ++i) {
        const ColumnDef& c = m_def.columns[i];
        const QString text = m_text.display(row[m_fieldPos[i]], c.format);
        const bool numeric = isUncutFormat(c.format);
        if (!c.wrap) {
            lines[0].texts.push_back({m_x[i], c.width, oneLine(text), c.align,
                                      TextStyle::Normal, numeric});
            continue;
        }
        const QStringList pieces = wrapText(text, c.width);
        for (int p = 0; p < pieces.size(); ++p) {
            if (size_t(p) >= lines.size())
                lines.push_back(PrintedLine{PrintedLine::Detail});
            lines[p].texts.push_back({m_x[i], c.width, pieces[p], c.align});
        }
    }
    // All lines but the last ask to stay with the next one, so that a record is not torn apart.
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        lines[i].keepWithNext = true;
    for (auto& l : lines)
        send(std::move(l));
}

// Lays one record out as a form: the first column as a bold title line, then labelled values in
// one or two panes, then the wrapped fields, then a blank line. It needs at least one column.
void ReportBands::formDetail(const std::vector<QVariant>& row)
{
    const int width = m_def.pageWidth;
    int labelWidth = 0;
    for (size_t i = 1; i < m_def.columns.size(); ++i)
        labelWidth = std::max(labelWidth, int(labelOf(m_def.columns[i].title).size()) + 1);
    // The cap keeps one long title from using up the room for the values.
    labelWidth = std::min(labelWidth, 24);
    // With a page of 80 and labels of 12, a pane is (80 - 2 - 3) / 2 = 37, which leaves 25 for a
    // value in half a line and 66 in a full one. The right pane starts at 2 + 37 + 3 = 42.
    const int pane = (width - FormIndent - FormGap) / 2;
    const int halfValue = pane - labelWidth;
    const int fullValue = width - FormIndent - labelWidth;

    std::vector<PrintedLine> lines;
    const ColumnDef& first = m_def.columns[0];
    lines.push_back({PrintedLine::Detail,
                     {{0, width, oneLine(m_text.display(row[m_fieldPos[0]], first.format)),
                       Align::Left, TextStyle::Bold}}});
    bool rightFree = false; // the last line has an empty right pane
    auto entry = [&](const ColumnDef& c, const QString& value, int x, int valueWidth,
                     PrintedLine& line) {
        line.texts.push_back({x, labelWidth - 1, labelOf(c.title), Align::Left});
        line.texts.push_back({x + labelWidth, valueWidth, value, Align::Left,
                              TextStyle::Normal, isUncutFormat(c.format)});
    };
    std::vector<size_t> wrapped;
    // a report file that pairs fields itself ("beside") gives every other field a line
    const bool explicitPairs = std::any_of(m_def.columns.begin(), m_def.columns.end(),
                                           [](const ColumnDef& c) { return c.beside; });
    for (size_t i = 1; i < m_def.columns.size(); ++i) {
        const ColumnDef& c = m_def.columns[i];
        // Put off until the short fields are placed. rightFree is left alone, so the next short
        // field can still use the open right pane.
        if (c.wrap) {
            wrapped.push_back(i);
            continue;
        }
        const QString value = oneLine(m_text.display(row[m_fieldPos[i]], c.format));
        if (explicitPairs) {
            if (c.beside && rightFree && c.width <= halfValue) {
                entry(c, value, FormIndent + pane + FormGap, halfValue, lines.back());
                rightFree = false;
            } else {
                lines.push_back({PrintedLine::Detail});
                // The left field gives up half the line only if the next column asks to stand
                // beside it; otherwise its value gets the full width.
                const bool half = c.width <= halfValue && i + 1 < m_def.columns.size() &&
                                  m_def.columns[i + 1].beside;
                entry(c, value, FormIndent, half ? halfValue : fullValue, lines.back());
                rightFree = half;
            }
        } else if (c.width > halfValue) {
            lines.push_back({PrintedLine::Detail});
            entry(c, value, FormIndent, fullValue, lines.back());
            rightFree = false;
        } else if (rightFree) {
            entry(c, value, FormIndent + pane + FormGap, halfValue, lines.back());
            rightFree = false;
        } else {
            lines.push_back({PrintedLine::Detail});
            entry(c, value, FormIndent, halfValue, lines.back());
            rightFree = true;
        }
    }
    // Here the raw text is passed on without oneLine(), because wrapText() needs the line breaks.
    // The label goes on the first piece, and the others line up under the value.
    for (size_t i : wrapped) {
        const ColumnDef& c = m_def.columns[i];
        const QString value = m_text.display(row[m_fieldPos[i]], c.format);
        const QStringList pieces = wrapText(value, fullValue);
        for (int p = 0; p < pieces.size(); ++p) {
            lines.push_back({PrintedLine::Detail});
            if (p == 0)
                entry(c, pieces[p], FormIndent, fullValue, lines.back());
            else
                lines.back().texts.push_back(
                    {FormIndent + labelWidth, fullValue, pieces[p], Align::Left});
        }
    }
    for (auto& l : lines)
        l.keepWithNext = true;
    lines.back().keepWithNext = false;
    for (auto& l : lines)
        send(std::move(l));
    send(PrintedLine{PrintedLine::Blank});
}

// Ends the report: closes the open groups from the inside out and prints the summary. Call it
// once, after the last row.
void ReportBands::finish()
{
    // Without rows no group was opened and the group lists are still empty, so footer() would read
    // past their end.
    if (m_rows > 0)
        for (size_t l = m_def.groups.size(); l-- > 0;)
            footer(l);
    if (m_rows == 0)
        send(PrintedLine{PrintedLine::Detail,
                         {{0, m_usedWidth, tr("No records match the selection."),
                           Align::Left}}});
    if (m_def.summary.empty() && m_def.totals.empty())
        return;
    blank();
    send(PrintedLine{PrintedLine::Summary, {}, {{0, m_usedWidth}}, true});
    QString label;
    // The summary belongs to no single record, so only literal text and the record count go into
    // it.
    for (const TemplatePart& p : m_def.summary) {
        if (p.kind == TemplatePart::Literal)
            label += p.text;
        else if (p.kind == TemplatePart::Count)
            label += QString::number(m_grand.count);
    }
    // Totals without a summary text get the label "Total", so that the figures do not stand there
    // unexplained.
    totalLines(label.isEmpty() && !m_def.totals.empty() ? tr("Total") : label,
               m_grand, PrintedLine::Summary);
}

} // namespace reports::engine
