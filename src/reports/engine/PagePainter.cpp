/*
 * Scales pages of character cells onto paper, through a QPainter or into a PDF. Both paintNext
 * methods fit the fonts and the area on their first call, then pass each page to draw, which sends
 * rules, glyph batches and laid-out texts to a Canvas for the target. Simple cells take the quick
 * way through addSimple and the caches in m_glyphs. In a PDF, texts not yet known wait in m_later
 * until paintLater fills their forms, after the last page. Scan separately collects the characters
 * that no installed font draws.
 */
#include "reports/engine/PagePainter.h"

#include "reports/engine/PdfWriter.h"

#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSet>
#include <algorithm>
#include <array>

namespace reports::engine {
namespace {

// Families in order of preference, with any sans serif as the last resort. The scan for missing
// characters and the drawing both start from this font, so the warning fits what the pages show.
QFont baseFont()
{
    QFont f;
    f.setFamilies({"Liberation Sans", "Nimbus Sans", "Arial", "Helvetica", "DejaVu Sans"});
    f.setStyleHint(QFont::SansSerif);
    return f;
}

// Whether some installed font has a glyph for c: laid out as Qt lays out a cell, through its
// own font fallback, a character that no font has comes out as glyph 0 (the missing-glyph box).
// This loads only the fonts that the fallback tries.
bool drawable(char32_t c)
{
    // Built on the first call and kept. It answers for what the main font covers, leaving the
    // costlier layout below to the rest.
    static const QFontMetrics primary(baseFont());
    if (primary.inFontUcs4(c))
        return true;
    QTextLayout layout(QString::fromUcs4(&c, 1), baseFont());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // A layout without glyph runs would put nothing on the page, so the character counts as
    // missing.
    if (runs.isEmpty())
        return false;
    for (const QGlyphRun& run : runs)
        for (quint32 glyph : run.glyphIndexes())
            if (glyph == 0)
                return false;
    return true;
}

// Characters that draw nothing of their own: blanks, controls, direction marks and joiners.
bool needsNoGlyph(char32_t c)
{
    if (c < 0x20 || c == 0x7f)
        return true;
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
        return true;
    default:
        return false;
    }
}

} // namespace

void PagePainter::Scan::page(const Page& page)
{
    for (const PrintedLine& line : page.lines)
        this->line(line);
}

// Adds a line's characters to the scan. What was seen on earlier lines and pages is remembered, so
// a character is looked up once however often the report uses it.
void PagePainter::Scan::line(const PrintedLine& line)
{
    for (const TextItem& t : line.texts) {
        if (std::all_of(t.text.begin(), t.text.end(), [](QChar c) { return c.unicode() < 0x80; }))
            continue; // most cells: nothing to look up
        for (char32_t c : t.text.toUcs4()) {
            if (c < 0x80 || needsNoGlyph(c) || m_seen.contains(c))
                continue;
            // Noted before the lookup, whatever its result, so that a missing character enters
            // m_missing once, in order of first appearance.
            m_seen.insert(c);
            if (!drawable(c))
                m_missing += QString::fromUcs4(&c, 1);
        }
    }
}

QString PagePainter::undrawable(const PagedReport& report)
{
    Scan scan;
    for (const Page& page : report.pages)
        scan.page(page);
    return scan.undrawable();
}

QString PagePainter::undrawableWarning(const PagedReport& report)
{
    return undrawableWarning(undrawable(report));
}

QString PagePainter::undrawableWarning(const QString& undrawable)
{
    const std::u32string missing = undrawable.toStdU32String();
    if (missing.empty())
        return {};
    QStringList names;
    // At most eight are named: 11 missing characters give eight names and "3 more". The code is
    // padded to four digits, as in U+0436.
    for (size_t i = 0; i < std::min<size_t>(missing.size(), 8); ++i)
        names << QString("\"%1\" (U+%2)")
                     .arg(QString::fromStdU32String(std::u32string(1, missing[i])),
                          QString::number(uint(missing[i]), 16).toUpper().rightJustified(4, '0'));
    if (missing.size() > 8)
        //: after eight characters that no font draws: how many more there are
        names << tr("%1 more").arg(missing.size() - 8);
    //: %1 lists the characters, as "ж" (U+0436)
    return (missing.size() == 1
                ? tr("No installed font can draw %1, so it stays blank on the printed pages. "
                     "Fonts that cover more scripts (Debian's fonts-noto-core and "
                     "fonts-noto-cjk) print them.")
                : tr("No installed font can draw %1, so they stay blank on the printed pages. "
                     "Fonts that cover more scripts (Debian's fonts-noto-core and "
                     "fonts-noto-cjk) print them."))
        .arg(names.join(", "));
}

// Glyph numbers and advances of one font, looked up on first use and indexed by UTF-16 unit. A
// stored glyph of 0 means that the character has to go through full text layout.
struct PagePainter::GlyphCache {
    // Latin, Greek and Cyrillic without combining marks: one glyph per character, no shaping
    static constexpr char16_t Limit = 0x0530;
    explicit GlyphCache(const QFont& font) : raw(QRawFont::fromFont(font)), font(font)
    {
        // This array has no initializer of its own, unlike the two after it, so its flags must be
        // cleared before the first lookup.
        known.fill(false);
    }
    bool lookup(char16_t c, quint32& glyph, qreal& advance)
    {
        if (c >= Limit || !raw.isValid())
            return false;
        // Failures are marked as known too, so a character that the font lacks is not asked for
        // again.
        if (!known[c]) {
            known[c] = true;
            const QChar ch(c);
            const QChar::Category category = QChar::category(c);
            // marks join the letter before them; a soft hyphen shows only at a line break
            if ((category >= QChar::Mark_NonSpacing && category <= QChar::Mark_Enclosing)
                || category == QChar::Other_Format)
                glyphs[c] = 0;
            else if (raw.supportsCharacter(ch)) {
                const QList<quint32> g = raw.glyphIndexesForString(QString(ch));
                // More than one glyph for a single character would need placing by a layout, so it
                // is treated as not simple.
                glyphs[c] = g.size() == 1 ? g.front() : 0;
                if (glyphs[c])
                    advances[c] = raw.advancesForGlyphIndexes(g).front().x();
            } else {
                glyphs[c] = 0;
            }
        }
        glyph = glyphs[c];
        advance = advances[c];
        return glyph != 0;
    }
    QRawFont raw;
    QFont font;
    std::array<bool, Limit> known;
    std::array<quint32, Limit> glyphs{};
    std::array<qreal, Limit> advances{};
};

// A cell of simple characters that fits its box joins the page's run of cached glyphs in its
// style, drawn at once with the page; anything else (other scripts, marks, fallback fonts, a
// text that must be shortened) returns false and goes through Qt's full text layout.
bool PagePainter::addSimple(GlyphBatch& batch, const QRectF& box, const QString& text,
                            Align align, int style, const QFont& font) const
{
    // The caches fill up while drawing, which is const, hence the cast. A changed font, such as
    // another size for another area, replaces the cache of its style.
    auto& cache = const_cast<std::shared_ptr<GlyphCache>&>(m_glyphs[style]);
    if (!cache || cache->font != font)
        cache = std::make_shared<GlyphCache>(font);
    // Remembers where this cell begins in the batch, so that a failure halfway can remove its
    // glyphs and leave those of earlier cells.
    const qsizetype start = batch.glyphs.size();
    qreal x = 0;
    for (QChar c : text) {
        quint32 glyph;
        qreal advance;
        // The width is tested as the text grows: a cell that overruns its box is given up here,
        // and draw then shortens it.
        if (!cache->lookup(c.unicode(), glyph, advance) || x + advance > box.width()) {
            batch.glyphs.resize(start);
            batch.positions.resize(start);
            batch.characters.resize(start);
            return false;
        }
        batch.glyphs.push_back(glyph);
        // Places start from zero, because right alignment needs the total width, which is known
        // after the last character.
        batch.positions.push_back(QPointF(x, 0));
        batch.characters += c;
        x += advance;
    }
    const QRawFont& raw = cache->raw;
    // Centres the font's height in the box: with a height of 20, ascent 11 and descent 3, 3 units
    // stay free above and the baseline lies 14 below the top.
    const qreal baseline = box.top() + (box.height() - (raw.ascent() + raw.descent())) / 2
        + raw.ascent();
    const qreal left = align == Align::Right ? box.right() - x : box.left();
    for (qsizetype i = start; i < batch.positions.size(); ++i)
        batch.positions[i] += QPointF(left, baseline);
    return true;
}

// Finds the sizes at which the report's grid fits the area. metrics may be null, as for a PDF, and
// then the measures are not tied to a device.
PagePainter::Fonts PagePainter::fontsFor(const QPaintDevice* metrics, const QRectF& area) const
{
    const qreal lineHeight = area.height() / m_report.length;
    const qreal cellWidth = area.width() / m_report.width;
    QFont normal = baseFont();
    // The first guess leaves room between lines: an area 660 high with 66 lines gives a line
    // height of 10 and a size of 7.2, set as 7 pixels.
    qreal size = lineHeight * 0.72;
    normal.setPixelSize(std::max(1, int(size)));
    // shrink until an average text fits its cells
    for (int i = 0; i < 20; ++i) {
        const QFontMetricsF m(normal, metrics);
        if (m.averageCharWidth() <= cellWidth * 0.92 && m.height() <= lineHeight)
            break;
        size *= 0.94;
        normal.setPixelSize(std::max(1, int(size)));
    }
    QFont bold = normal;
    bold.setBold(true);
    QFont title = bold;
    // A title is up to 30 percent larger but stays within its line: size 7.2 in a line of 10 gives
    // 9.36, below the cap of 9.5, hence 9 pixels.
    title.setPixelSize(std::max(1, int(std::min(size * 1.3, lineHeight * 0.95))));
    return {normal, bold, title};
}

struct PagePainter::PainterCanvas : Canvas {
    explicit PainterCanvas(QPainter& painter) : painter(painter) { painter.setPen(Qt::black); }
    void rule(const QPointF& from, const QPointF& to, qreal width) override
    {
        // Rules on a page share one width, so the pen is changed for the first and left alone for
        // the rest.
        if (painter.pen().widthF() != width) {
            QPen pen = painter.pen();
            pen.setWidthF(width);
            painter.setPen(pen);
        }
        painter.drawLine(from, to);
    }
    void glyphs(const QRawFont& font, const GlyphBatch& batch) override
    {
        QGlyphRun run;
        run.setRawFont(font);
        run.setGlyphIndexes(batch.glyphs);
        run.setPositions(batch.positions);
        // The positions already hold page coordinates, so the run is drawn from the origin.
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    void text(const QRectF& box, Qt::Alignment align, const QString& text,
              const QFont& font) override
    {
        if (painter.font() != font)
            painter.setFont(font);
        painter.drawText(box, int(align | Qt::TextSingleLine), text);
    }
    QPainter& painter;
};

// Writes to a PDF. With a waiting list it reserves forms for texts still to come; without one, as
// when those forms are being filled, later does nothing.
struct PagePainter::PdfCanvas : Canvas {
    explicit PdfCanvas(PdfWriter& pdf, std::vector<Later>* waiting = nullptr, int page = 0)
        : pdf(pdf), waiting(waiting), page(page)
    {
    }
    // the page shows a form of its own there, which the end of the file fills in
    void later(const TextItem& item, int line) override
    {
        if (waiting)
            waiting->push_back({pdf.laterForm(), page, line, item});
    }
    void rule(const QPointF& from, const QPointF& to, qreal width) override
    {
        pdf.line(from, to, width);
    }
    void glyphs(const QRawFont& font, const GlyphBatch& batch) override
    {
        pdf.glyphs(font, batch.glyphs, batch.positions, batch.characters);
    }
    // laid out as a painter lays out a single line in its box
    void text(const QRectF& box, Qt::Alignment align, const QString& text,
              const QFont& font) override
    {
        QTextLayout layout(text, font);
        // The layout always starts at the left, and the alignment is worked out below from the
        // natural width of the line.
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        if (!line.isValid())
            return;
        const QPointF at((align & Qt::AlignRight) ? box.right() - line.naturalTextWidth()
                                                  : box.left(),
                         box.top() + (box.height() - line.height()) / 2);
        const QList<QGlyphRun> runs = layout.glyphRuns();
        // What each glyph stands for, so that the text can be copied: the characters of a
        // cluster (a ligature, a letter with its marks) go to its first glyph, found by its
        // place, since a glyph may stand for different characters.
        auto place = [](quint32 glyph, const QPointF& p) {
            // Positions are rounded to 1/256 of a unit, so that the same place reported by two
            // calls gives the same key: 12.5 becomes 3200.
            return QPair<quint32, qint64>(glyph, qRound64(p.x() * 256));
        };
        std::vector<QList<QString>> textOf(size_t(runs.size()));
        std::vector<QHash<QPair<quint32, qint64>, qsizetype>> indexOf(size_t(runs.size()));
        // For each run, a table from glyph and place to its index, through which the characters
        // below find the glyph they belong to.
        for (qsizetype r = 0; r < runs.size(); ++r) {
            const QList<quint32> indexes = runs[r].glyphIndexes();
            const QList<QPointF> places = runs[r].positions();
            textOf[size_t(r)].resize(indexes.size());
            for (qsizetype i = 0; i < indexes.size() && i < places.size(); ++i)
                indexOf[size_t(r)].insert(place(indexes[i], places[i]), i);
        }
        for (qsizetype i = 0; i < text.size(); ++i) {
            // A surrogate pair is one character and is looked up as two units; the step at the end
            // of the loop skips its second half.
            const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            // Asks the layout which glyphs this character produced. When f and i share a ligature,
            // both lead to the same glyph, whose text grows to "fi".
            for (const QGlyphRun& part : layout.glyphRuns(int(i), int(length))) {
                if (part.glyphIndexes().isEmpty() || part.positions().isEmpty())
                    continue;
                const auto key = place(part.glyphIndexes().front(), part.positions().front());
                // Glyph numbers mean something only within their font, so the run must match in
                // font as well as in key.
                for (qsizetype r = 0; r < runs.size(); ++r)
                    if (runs[r].rawFont() == part.rawFont() && indexOf[size_t(r)].contains(key)) {
                        textOf[size_t(r)][indexOf[size_t(r)].value(key)] += text.mid(i, length);
                        break;
                    }
                break;
            }
            i += length - 1;
        }
        for (qsizetype r = 0; r < runs.size(); ++r) {
            QList<quint32> glyphs;
            QList<QPointF> positions;
            QList<QString> texts;
            const QList<quint32> indexes = runs[r].glyphIndexes();
            const QList<QPointF> places = runs[r].positions();
            for (qsizetype i = 0; i < indexes.size() && i < places.size(); ++i)
                if (indexes[i]) { // a character that no font has stays blank
                    glyphs.push_back(indexes[i]);
                    // The layout counts from its own corner; adding at moves the glyph into its
                    // box on the page.
                    positions.push_back(places[i] + at);
                    texts.push_back(textOf[size_t(r)][i]);
                }
            pdf.glyphs(runs[r].rawFont(), glyphs, positions, texts);
        }
    }
    PdfWriter& pdf;
    std::vector<Later>* waiting;
    int page;
};

// Fits the fonts anew on each call and leaves the stored ones alone, so the area may differ from
// call to call.
void PagePainter::paintPage(QPainter& painter, const QRectF& area, const Page& page) const
{
    PainterCanvas canvas(painter);
    draw(canvas, painter.device(), area, page, fontsFor(painter.device(), area));
}

// Draws one page onto a canvas. The fonts must have been fitted to this same area, since the cell
// size is derived from it again here.
void PagePainter::draw(Canvas& canvas, const QPaintDevice* metrics, const QRectF& area,
                       const Page& page, const Fonts& fonts) const
{
    // Indexed by TextStyle, so the order must stay Normal, Bold, Title; the batches and glyph
    // caches rely on the same numbering.
    const QFontMetricsF metricsOf[] = {QFontMetricsF(fonts.normal, metrics),
                                       QFontMetricsF(fonts.bold, metrics),
                                       QFontMetricsF(fonts.title, metrics)};
    const qreal lineHeight = area.height() / m_report.length;
    const qreal cellWidth = area.width() / m_report.width;
    const qreal ruleWidth = std::max<qreal>(1.0, lineHeight / 18.0);
    GlyphBatch batches[3];
    std::vector<std::pair<const TextItem*, int>> waiting;
    for (size_t i = 0; i < page.lines.size(); ++i) {
        const PrintedLine& line = page.lines[i];
        const qreal top = area.top() + qreal(i) * lineHeight;
        for (const RuleItem& r : line.rules) {
            // A rule runs through the middle of its line and ends at the page's last cell, even if
            // its width reaches further.
            const qreal y = top + lineHeight * 0.5;
            const int end = std::min(m_report.width, r.column + r.width);
            canvas.rule(QPointF(area.left() + r.column * cellWidth, y),
                        QPointF(area.left() + end * cellWidth, y), ruleWidth);
        }
        for (const TextItem& t : line.texts) {
            // Set aside with its line number instead of drawn. The pointer stays good because the
            // page outlives this call.
            if (t.later) {
                waiting.push_back({&t, int(i)});
                continue;
            }
            const int w = std::min(t.width, m_report.width - t.column);
            if (w <= 0 || t.text.isEmpty())
                continue;
            const QFont& font = t.style == TextStyle::Title ? fonts.title
                                : t.style == TextStyle::Bold ? fonts.bold
                                                              : fonts.normal;
            const QFontMetricsF& metrics = metricsOf[int(t.style)];
            const QRectF box(area.left() + t.column * cellWidth, top, w * cellWidth, lineHeight);
            QString text = t.text;
            // the text is copied only when it has a control character to blank
            if (std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x20; }))
                for (QChar& c : text)
                    if (c.unicode() < 0x20)
                        c = ' ';
            if (addSimple(batches[int(t.style)], box, text, t.align, int(t.style), font))
                continue;
            // Measured again, because addSimple also turns down texts that fit but need shaping. A
            // number too wide becomes one # per cell, and another text ends in an ellipsis.
            if (metrics.horizontalAdvance(text) > box.width()) {
                if (t.numeric) {
                    text = QString(w, '#');
                } else {
                    text = metrics.elidedText(text, Qt::ElideRight, box.width());
                }
            }
            canvas.text(box,
                        (t.align == Align::Right ? Qt::AlignRight : Qt::AlignLeft)
                            | Qt::AlignVCenter,
                        text, font);
        }
    }
    for (int style = 0; style < 3; ++style) {
        // A batch that holds glyphs has been through addSimple, so the cache of its style exists
        // here.
        if (!batches[style].glyphs.isEmpty())
            canvas.glyphs(m_glyphs[style]->raw, batches[style]);
        // where the text would have been among the page's own, for readers that keep order
        for (const auto& [item, line] : waiting)
            if (int(item->style) == style)
                canvas.later(*item, line);
    }
}

void PagePainter::paintNext(QPainter& painter, QPagedPaintDevice& device, const Page& page,
                            int index)
{
    // Fitted once and kept, so that all pages look alike. One painter object therefore serves a
    // single target, as the PDF overload uses the same members.
    if (!m_deviceFonts) {
        const QRect paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
        // Just the size of the printable area is used, because the painter's origin already lies
        // at its corner.
        m_deviceArea = QRectF(0, 0, paint.width(), paint.height());
        m_deviceFonts = fontsFor(painter.device(), m_deviceArea);
    }
    // The device opens with its first page in place, so a new one is begun from index 1 on. The
    // PDF overload instead begins a page each time.
    if (index > 0)
        device.newPage();
    PainterCanvas canvas(painter);
    draw(canvas, painter.device(), m_deviceArea, page, *m_deviceFonts);
}

void PagePainter::paintNext(PdfWriter& pdf, const Page& page, int index)
{
    if (!m_deviceFonts) {
        m_deviceArea = pdf.area();
        m_deviceFonts = fontsFor(nullptr, m_deviceArea);
    }
    pdf.newPage();
    PdfCanvas canvas(pdf, &m_later, index);
    draw(canvas, nullptr, m_deviceArea, page, *m_deviceFonts);
}

// Fills the forms reserved while the pages were drawn, asking textOf for each page's text. The
// fonts and area come from the pages, so this relies on paintNext having run.
void PagePainter::paintLater(PdfWriter& pdf, const std::function<QString(int page)>& textOf)
{
    for (const Later& l : m_later) {
        // the text alone, on its line of an otherwise empty page
        Page page;
        page.lines.resize(size_t(l.line) + 1);
        TextItem item = l.item;
        item.text = textOf(l.page);
        // Otherwise draw would set the item aside again, and this canvas, having no waiting list,
        // would drop it.
        item.later = false;
        page.lines.back().texts.push_back(std::move(item));
        pdf.beginForm(l.form);
        PdfCanvas canvas(pdf);
        draw(canvas, nullptr, m_deviceArea, page, *m_deviceFonts);
        pdf.endForm();
    }
    // A second call then finds nothing to fill.
    m_later.clear();
}

void PagePainter::paint(QPainter& painter, QPagedPaintDevice& device,
                        const std::function<void(int)>& progress)
{
    for (size_t p = 0; p < m_report.pages.size(); ++p) {
        // Called with the 0-based number before the page is drawn; an empty function is allowed.
        if (progress)
            progress(int(p));
        paintNext(painter, device, m_report.pages[p], int(p));
    }
}

} // namespace reports::engine
