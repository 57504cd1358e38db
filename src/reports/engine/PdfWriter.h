#pragma once

#include <QByteArray>
#include <QList>
#include <QPageLayout>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <QStringView>
#include <future>
#include <map>
#include <tuple>
#include <memory>
#include <vector>

class QIODevice;

namespace reports::engine {

// A PDF file of rules and text, written page by page as the pages come, so that memory does
// not grow with the report. The glyphs of each font face are embedded once, at the end
// (PdfFonts.cpp): the used glyphs of a TrueType or CFF face as a subset of the face made by
// HarfBuzz, TrueType as TrueType and CFF as CFF. A face that a PDF cannot carry (colour
// bitmaps, a licence that forbids embedding) is drawn as pictures of its glyphs, with its text
// laid over them invisibly in a font without shapes. The characters each glyph stands for go
// into its font's ToUnicode map, so that copying and searching the PDF give the report's own
// text.
//
// Lengths are in device units of 1/Resolution inch, from the top left corner of the
// printable area, y downwards, as a QPainter on Qt's own PDF writer would see them.
class PdfWriter {
public:
    static constexpr int Resolution = 1200;

    PdfWriter(QIODevice& out, const QPageLayout& layout, const QString& title,
              const QString& creator);
    ~PdfWriter();
    PdfWriter(const PdfWriter&) = delete;
    PdfWriter& operator=(const PdfWriter&) = delete;

    // The printable area, at 0,0.
    QRectF area() const;
    // Ends the page being drawn, if any, and starts the next one.
    void newPage();
    void line(const QPointF& from, const QPointF& to, qreal width);
    // Glyphs of one font, each at its baseline position; characters holds the one character
    // each glyph stands for.
    void glyphs(const QRawFont& font, const QList<quint32>& glyphs,
                const QList<QPointF>& positions, QStringView characters);
    // The same for shaped text: what each glyph stands for, none, one or several characters.
    void glyphs(const QRawFont& font, const QList<quint32>& glyphs,
                const QList<QPointF>& positions, const QList<QString>& texts);
    // Shows on the page being drawn a form whose content is drawn later, between
    // beginForm(form) and endForm() after endPages(): for what is known only once every page
    // is out. Returns the form.
    int laterForm();
    // Ends the last page; from here on only later forms are drawn.
    void endPages();
    // Lines and glyphs go into this later form until endForm().
    void beginForm(int form);
    void endForm();
    // Ends the last page and writes the fonts, the page tree and the cross-reference table.
    void finish();

    // One font face as the file holds it (PdfFace.h).
    struct Face;

private:
    Face& faceOf(const QRawFont& font);
    template <class Text>
    void show(const QRawFont& font, const QList<quint32>& glyphs,
              const QList<QPointF>& positions, const Text& textOf);
    void endPage();
    void compressDrawn();
    void writeCompressed();
    void endText();
    void endArray();
    int reserveObject();
    int reserveResource();
    void beginObject(int number);
    void put(const QByteArray& bytes);
    void putStream(const QByteArray& dictionary, const QByteArray& data);
    void writeFonts(QByteArray& resources);
    void writeEmbedded(Face& face, QByteArray& resources);
    int writeToUnicode(const Face& face);
    // The glyphs of a face without outlines that a PDF can carry, as pictures.
    void drawGlyphs(Face& face, const QRawFont& font, const QList<quint32>& glyphs,
                    const QList<QPointF>& positions);
    // The image of one glyph at the font's size (0: it draws nothing), written once.
    int glyphImage(Face& face, const QRawFont& font, quint32 glyph);

    QIODevice& m_out;
    QPageLayout m_layout;
    QString m_title;
    QString m_creator;
    qint64 m_offset = 0;
    std::vector<qint64> m_objects; // file offset of each object, by number; 0 is unused
    std::vector<int> m_pages;      // object number of each page
    std::vector<std::unique_ptr<Face>> m_faces;
    int m_resources = 0; // font resources named so far: /F1, /F2...
    // every font met so far (each size is a font of its own) and its face, so that the
    // tables that tell faces apart are read once per font
    std::vector<std::pair<QRawFont, Face*>> m_knownFonts;
    Face* m_lastFace = nullptr;
    QRawFont m_lastFont;
    QByteArray m_content; // the page being drawn
    // drawn pages waiting to be compressed, and those being compressed, as the object each
    // is written as and its stream
    using PageStreams = std::vector<std::pair<int, QByteArray>>;
    PageStreams m_drawn;
    std::future<PageStreams> m_compressing;
    bool m_inPage = false;
    bool m_pagesEnded = false;
    std::vector<int> m_forms; // object number of each later form: /P1, /P2...
    int m_inForm = -1;
    bool m_inText = false;
    bool m_inArray = false;
    bool m_inHex = false;
    std::map<std::tuple<const Face*, quint32, int>, int> m_glyphImages; // → resource number
    std::vector<int> m_images; // object number of each image resource: /I1, /I2...
    int m_render = 0; // the text rendering mode set on the page: 0 fill, 3 invisible
    int m_font = -1; // the resource number of the font set on the page
    qreal m_size = 0;
    qreal m_lineWidth = -1;
    qreal m_penX = 0, m_penY = 0; // where the next glyph of the open array would go
    static constexpr int CatalogObject = 1, PagesObject = 2, ResourcesObject = 3, InfoObject = 4;
};

} // namespace reports::engine
