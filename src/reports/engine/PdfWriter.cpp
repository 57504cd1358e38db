/*
 * Builds a PDF front to back on a QIODevice: objects are numbered before they are written, and
 * their byte offsets are noted as they begin, so the cross-reference table can come last. Drawing
 * calls append operators to m_content and leave text objects and glyph arrays open, while cached
 * state spares repeated font, width and mode operators. A finished page's content waits in a
 * batch, is compressed on another thread and is written by the calling thread. The order is pages,
 * then later forms, then finish(), which writes the shared dictionaries that pages already refer
 * to by fixed number.
 */
#include "reports/engine/PdfWriter.h"

#include "reports/engine/PdfFace.h"
#include "reports/engine/PdfSyntax.h"

#include <QDateTime>
#include <QIODevice>
#include <algorithm>
#include <cmath>

namespace reports::engine {

using namespace pdf;

namespace {
// A larger batch starts fewer threads but keeps more page content in memory: up to one batch can
// be compressing while the next one fills.
constexpr size_t CompressTogether = 16; // pages handed to the compressing thread at once
}

PdfWriter::PdfWriter(QIODevice& out, const QPageLayout& layout, const QString& title,
                     const QString& creator)
    : m_out(out), m_layout(layout), m_title(title), m_creator(creator)
{
    // Slot 0 stands for the table's free entry, so an object's number is its index here. The loop
    // must then hand out exactly 1 to 4, because the dictionaries below spell out references such
    // as 2 0 R and 3 0 R.
    m_objects.push_back(0);
    for (int i = CatalogObject; i <= InfoObject; ++i)
        reserveObject();
    // the comment of high bytes tells transfer programs that the file is binary
    put("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    m_content.reserve(64 * 1024);
}

PdfWriter::~PdfWriter()
{
    if (m_compressing.valid())
        m_compressing.wait(); // the compressing thread ends before the writer goes
}

QRectF PdfWriter::area() const
{
    const QRect paint = m_layout.paintRectPixels(Resolution);
    return QRectF(0, 0, paint.width(), paint.height());
}

int PdfWriter::reserveObject()
{
    m_objects.push_back(0);
    return int(m_objects.size() - 1);
}

// The offset is taken before the head is written, and the number must come from reserveObject().
// Objects cannot nest, so the previous one has to be complete.
void PdfWriter::beginObject(int number)
{
    m_objects[size_t(number)] = m_offset;
    QByteArray head;
    reports::engine::number(head, number);
    head += " 0 obj\n";
    put(head);
}

// Offsets count from the first byte of the header, so anything written to the device without
// passing through here would shift the cross-reference table.
void PdfWriter::put(const QByteArray& bytes)
{
    m_out.write(bytes);
    m_offset += bytes.size();
}

// Completes an object that beginObject() has opened. Length covers the data alone, not the line
// break before endstream.
void PdfWriter::putStream(const QByteArray& dictionary, const QByteArray& data)
{
    QByteArray head = "<<";
    head += dictionary;
    head += " /Length ";
    number(head, qint64(data.size()));
    head += " >>\nstream\n";
    put(head);
    put(data);
    put("\nendstream\nendobj\n");
}

void PdfWriter::newPage()
{
    if (m_inPage)
        endPage();
    m_inPage = true;
    // A new page starts from PDF's default graphics state, so what was set on the last one is
    // forgotten: -1 forces the font and line width to be written again, while render mode 0 is
    // already the default.
    m_font = -1;
    m_render = 0;
    m_lineWidth = -1;
    m_content.clear();
    const QRectF full = m_layout.fullRect(QPageLayout::Point);
    const QRectF paint = m_layout.paintRect(QPageLayout::Point);
    // 72 / 1200 gives 0.06 points per unit, so 1200 units make one inch. The negative vertical
    // scale turns y downwards, and the offsets put 0,0 at the top left of the printable area.
    const qreal scale = 72.0 / Resolution;
    m_content += "q ";
    number(m_content, scale);
    m_content += " 0 0 ";
    number(m_content, -scale);
    m_content += ' ';
    number(m_content, paint.left());
    m_content += ' ';
    number(m_content, full.height() - paint.top());
    m_content += " cm\n2 J 0 j\n";
}

// Operators cannot stand inside a TJ array, so this runs before any is written. The open hex
// string is closed before its array.
void PdfWriter::endArray()
{
    if (!m_inArray)
        return;
    if (m_inHex)
        m_content += '>';
    m_content += "]TJ\n";
    m_inArray = m_inHex = false;
}

// Lines and forms may not be drawn inside a text object, so line() and laterForm() call this
// first. m_render is kept, since the mode outlives ET.
void PdfWriter::endText()
{
    endArray();
    if (m_inText)
        m_content += "ET\n";
    m_inText = false;
    m_font = -1;
}

void PdfWriter::endPage()
{
    endText();
    m_content += "Q\n";
    // pages are compressed a few at a time beside the laying out of the next ones, and written
    // once those have been drawn
    const int contents = reserveObject();
    m_drawn.push_back({contents, std::move(m_content)});
    m_content = QByteArray();
    // Has to come before beginObject(page): it may write the previous batch's stream objects,
    // which must not land inside the page's dictionary.
    if (m_drawn.size() >= CompressTogether)
        compressDrawn();
    const int page = reserveObject();
    beginObject(page);
    const QRectF full = m_layout.fullRect(QPageLayout::Point);
    QByteArray dict = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ";
    number(dict, full.width());
    dict += ' ';
    number(dict, full.height());
    dict += "] /Resources 3 0 R /Contents ";
    number(dict, contents);
    dict += " 0 R >>\nendobj\n";
    put(dict);
    m_pages.push_back(page);
    m_inPage = false;
}

void PdfWriter::line(const QPointF& from, const QPointF& to, qreal width)
{
    if (!m_inPage)
        newPage();
    endText();
    if (width != m_lineWidth) {
        number(m_content, width);
        m_content += " w\n";
        m_lineWidth = width;
    }
    number(m_content, from.x());
    m_content += ' ';
    number(m_content, from.y());
    m_content += " m ";
    number(m_content, to.x());
    m_content += ' ';
    number(m_content, to.y());
    m_content += " l S\n";
}

void PdfWriter::glyphs(const QRawFont& font, const QList<quint32>& glyphs,
                       const QList<QPointF>& positions, QStringView characters)
{
    show(font, glyphs, positions,
         [&](qsizetype i) { return i < characters.size() ? QString(characters[i]) : QString(); });
}

void PdfWriter::glyphs(const QRawFont& font, const QList<quint32>& glyphs,
                       const QList<QPointF>& positions, const QList<QString>& texts)
{
    show(font, glyphs, positions,
         [&](qsizetype i) { return i < texts.size() ? texts[i] : QString(); });
}

template <class Text>
void PdfWriter::show(const QRawFont& font, const QList<quint32>& glyphs,
                     const QList<QPointF>& positions, const Text& textOf)
{
    if (glyphs.isEmpty())
        return;
    if (!m_inPage)
        newPage();
    Face& f = faceOf(font);
    const qreal size = font.pixelSize();
    if (f.kind == Face::Drawn)
        drawGlyphs(f, font, glyphs, positions);
    if (!m_inText) {
        m_content += "BT\n";
        m_inText = true;
    }
    // the text of drawn glyphs lies over their pictures, invisible
    if (const int render = f.kind == Face::Drawn ? 3 : 0; render != m_render) {
        endArray();
        number(m_content, render);
        m_content += " Tr\n";
        m_render = render;
    }
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
        const quint32 glyph = glyphs[i];
        // A glyph number beyond the face's count becomes 0, which keeps the text and width lookups
        // below in range.
        const int code = glyph < quint32(f.glyphCount) ? int(glyph) : 0;
        f.use(quint32(code));
        if (!f.resource)
            f.resource = reserveResource();
        const int resource = f.resource;
        // A glyph has one text for the whole file. That of a cluster (a ligature, a letter
        // with its marks) gives way to a single character's, which the glyph shows elsewhere.
        QString& known = f.text[size_t(code)];
        // Once a single character is known, it stays. A known "fi" gives way to "f", but not to
        // another cluster.
        if (known.isEmpty() || !singleCharacter(known)) {
            const QString text = textOf(i);
            if (!text.isEmpty() && (known.isEmpty() || singleCharacter(text)))
                known = text;
        }
        if (resource != m_font || size != m_size) {
            endArray();
            m_content += "/F";
            number(m_content, resource);
            m_content += ' ';
            number(m_content, size);
            m_content += " Tf\n";
            m_font = resource;
            m_size = size;
        }
        const QPointF p = positions[i];
        const qreal dx = p.x() - m_penX;
        // Starts a new array on another baseline, on a step back of more than half a unit, or on a
        // gap over four times the size. The -1 in the matrix turns glyphs upright again under the
        // page's flipped y axis.
        if (!m_inArray || p.y() != m_penY || dx < -0.5 || dx > size * 4) {
            endArray();
            m_content += "1 0 0 -1 ";
            number(m_content, p.x());
            m_content += ' ';
            number(m_content, p.y());
            m_content += " Tm[";
            m_inArray = true;
            m_penX = p.x();
            m_penY = p.y();
        } else if (std::abs(dx) > 0.5) {
            // the glyph is not where the font's advance puts it: kerning, a gap between cells
            if (m_inHex)
                m_content += '>';
            m_inHex = false;
            // TJ numbers are thousandths of the font size and are subtracted, so a gap to the
            // right is negative. At size 200, a dx of 10.05 gives -50.25, written as -50. The pen
            // then moves by the 10 units really written, and the remaining 0.05 counts towards the
            // next glyph's dx, so rounding does not add up along a line.
            number(m_content, std::round(-dx * 1000 / size));
            m_penX -= std::round(-dx * 1000 / size) * size / 1000;
        }
        if (!m_inHex) {
            m_content += '<';
            m_inHex = true;
        }
        hex16(m_content, uint(code));
        // Widths are thousandths of the size: 500 at size 200 moves the pen 100 units.
        m_penX += f.width[size_t(code)] * size / 1000;
    }
}

// Counts from 1, so that 0 in a face can mean that no resource is reserved yet.
int PdfWriter::reserveResource() { return ++m_resources; }

// Waits for the previous batch and writes it before starting the next. With 40 pages, the first 16
// are written when page 32 ends, and endPages() flushes the last 8.
void PdfWriter::compressDrawn()
{
    writeCompressed();
    // The batch is moved into the task, so the thread touches no member of the writer.
    m_compressing = std::async(std::launch::async, [pages = std::move(m_drawn)]() mutable {
        for (auto& [object, content] : pages)
            content = compressed(content);
        // A captured variable is not moved implicitly on return; without the move the streams
        // would be copied.
        return std::move(pages);
    });
    m_drawn.clear();
}

void PdfWriter::writeCompressed()
{
    if (!m_compressing.valid())
        return;
    // get() blocks until the batch is done and leaves the future invalid, so a repeated call
    // returns at once.
    for (const auto& [object, stream] : m_compressing.get()) {
        beginObject(object);
        putStream(" /Filter /FlateDecode", stream);
    }
}

int PdfWriter::laterForm()
{
    if (!m_inPage)
        newPage();
    endText();
    // Only the number is fixed here, so the page can show the form before its content exists.
    // Forms count from 1, one above their index in m_forms.
    m_forms.push_back(reserveObject());
    const int form = int(m_forms.size());
    m_content += "/P";
    number(m_content, form);
    m_content += " Do\n";
    return form;
}

void PdfWriter::endPages()
{
    if (m_pagesEnded)
        return;
    // A report that drew nothing still gets one empty page.
    if (!m_inPage && m_pages.empty())
        newPage();
    if (m_inPage)
        endPage();
    compressDrawn();
    writeCompressed();
    m_pagesEnded = true;
}

void PdfWriter::beginForm(int form)
{
    endPages();
    m_inForm = form;
    // Makes line() and show() append to the form instead of starting a page.
    m_inPage = true;
    m_content.clear();
    m_font = -1;
    // the page's own state at the form's place is not assumed: the form sets what it uses
    m_render = -1;
    m_lineWidth = -1;
}

void PdfWriter::endForm()
{
    if (m_inForm < 1)
        return;
    endText();
    // drawn in the page's own coordinates, which the page has set when it shows the form
    const QRectF box = area();
    QByteArray dict = " /Type /XObject /Subtype /Form /BBox [";
    number(dict, box.left());
    dict += ' ';
    number(dict, box.top());
    dict += ' ';
    number(dict, box.right());
    dict += ' ';
    number(dict, box.bottom());
    dict += "] /Resources 3 0 R";
    beginObject(m_forms[size_t(m_inForm - 1)]);
    putStream(dict, m_content);
    m_content.clear();
    m_inForm = -1;
    m_inPage = false;
}

void PdfWriter::finish()
{
    endPages();
    // a form left without content still has to be in the file
    for (int form = 1; form <= int(m_forms.size()); ++form)
        if (m_objects[size_t(m_forms[size_t(form - 1)])] == 0) {
            // Offset 0 means never begun, as the file's header occupies the first bytes.
            beginForm(form);
            endForm();
        }

    QByteArray fonts;
    // Runs before the resources object is begun, since its entries go into that dictionary and any
    // object it writes must stand outside it.
    writeFonts(fonts);
    beginObject(ResourcesObject);
    QByteArray images;
    for (size_t i = 0; i < m_images.size(); ++i) {
        images += " /I";
        number(images, qint64(i + 1));
        images += ' ';
        number(images, m_images[i]);
        images += " 0 R";
    }
    QByteArray forms;
    for (size_t i = 0; i < m_forms.size(); ++i) {
        forms += i % 8 ? " /P" : "\n/P";
        number(forms, qint64(i + 1));
        forms += ' ';
        number(forms, m_forms[i]);
        forms += " 0 R";
    }
    if (images.isEmpty() && forms.isEmpty())
        put("<< /ProcSet [/PDF /Text] /Font <<" + fonts + " >> >>\nendobj\n");
    else
        put(QByteArray("<< /ProcSet [/PDF /Text") + (images.isEmpty() ? "" : " /ImageC")
            + "] /Font <<" + fonts + " >> /XObject <<" + images + forms + " >> >>\nendobj\n");

    beginObject(PagesObject);
    QByteArray pages = "<< /Type /Pages /Count ";
    number(pages, qint64(m_pages.size()));
    pages += " /Kids [";
    for (size_t i = 0; i < m_pages.size(); ++i) {
        pages += i % 10 ? " " : "\n";
        number(pages, m_pages[i]);
        pages += " 0 R";
    }
    pages += "] >>\nendobj\n";
    put(pages);

    beginObject(CatalogObject);
    put("<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");

    beginObject(InfoObject);
    const QString now = QDateTime::currentDateTimeUtc().toString("yyyyMMddHHmmss");
    put("<< /Title " + textString(m_title) + " /Creator " + textString(m_creator)
        + " /Producer " + textString(m_creator) + " /CreationDate (D:" + now.toLatin1()
        + "Z) >>\nendobj\n");

    // Taken before the table is written, because startxref must point at its first byte.
    const qint64 xref = m_offset;
    QByteArray table = "xref\n0 ";
    number(table, qint64(m_objects.size()));
    table += "\n0000000000 65535 f \n";
    for (size_t i = 1; i < m_objects.size(); ++i) {
        // Entries must be exactly 20 bytes, line end included; the 21st holds the terminating
        // null, which is not appended. Offset 15 becomes 0000000015 00000 n, then a space and a
        // line break.
        char entry[21];
        std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", (long long)m_objects[i]);
        table.append(entry, 20);
    }
    table += "trailer\n<< /Size ";
    number(table, qint64(m_objects.size()));
    table += " /Root 1 0 R /Info 4 0 R >>\nstartxref\n";
    number(table, xref);
    table += "\n%%EOF\n";
    put(table);
}

} // namespace reports::engine
