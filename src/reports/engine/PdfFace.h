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
    // TrueType and CFF faces are embedded as subsets of themselves, their glyphs shown by
    // glyph number; a face without outlines that a PDF can embed is drawn as Type 3 outlines.
    enum Kind { TrueType, Cff, Outlines };

    QRawFont raw; // as first met: outlines and advances come from it
    Kind kind = Outlines;
    QByteArray name;
    QByteArray identity; // what tells two faces apart, whatever their names
    // the tables the subset is made from
    std::map<QByteArray, QByteArray> tables;
    bool variable = false;
    int unitsPerEm = 1000;
    int glyphCount = 0;
    // by glyph for an embedded face, by code for a Type 3 one
    std::vector<qreal> width;   // in thousandths of the text size
    std::vector<QString> text;  // the characters shown, empty while none are known
    std::vector<bool> used;     // embedded faces only
    std::map<quint32, int> codes; // Type 3: glyph → code
    std::vector<quint32> glyphOfCode;
    std::vector<int> resources; // font resource number of each run of 256 codes (embedded: one)

    bool embedded() const { return kind != Outlines; }
    // Marks a glyph of an embedded face as shown.
    void use(quint32 glyph);
};

} // namespace reports::engine
