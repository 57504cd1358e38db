#pragma once

// One font face of a PDF file as the page writer and the font embedding share it.

#include "reports/engine/PdfWriter.h"

#include <QByteArray>
#include <QRawFont>
#include <QString>
#include <map>
#include <vector>

namespace reports::engine {

struct PdfWriter::Face {
    // TrueType and CFF faces are embedded as subsets of themselves; a face without outlines
    // that a PDF can embed is drawn as pictures, its text invisible on top. The pages show
    // every face's glyphs by their own numbers.
    enum Kind { TrueType, Cff, Drawn };

    QRawFont raw; // as first met: outlines and advances come from it
    Kind kind = Drawn;
    QByteArray name;
    QByteArray identity; // what tells two faces apart, whatever their names
    // the tables the subset is made from
    std::map<QByteArray, QByteArray> tables;
    bool variable = false;
    int unitsPerEm = 1000;
    int glyphCount = 0;
    // by glyph
    std::vector<qreal> width;   // in thousandths of the text size
    std::vector<QString> text;  // the characters shown, empty while none are known
    std::vector<bool> used;
    int resource = 0; // the font resource number, once a page uses the face

    // Marks a glyph as shown.
    void use(quint32 glyph);
};

} // namespace reports::engine
