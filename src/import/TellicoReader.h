#pragma once

#include "import/SourceRow.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace import {

// A collection file of the Tellico program: a zip holding tellico.xml, or that XML itself.
// Its book, video and music collections give rows of the matching kind; other collections
// are refused.
struct TellicoCollection {
    const ItemKind* kind = nullptr;
    int line = 0;
    std::vector<SourceRow> rows;
};

// True when the data starts as a zip archive does.
bool looksLikeZip(const QByteArray& data);
// True when the data is XML whose first element is a Tellico document.
bool looksLikeTellicoXml(const QByteArray& data);

// The XML of a .tc archive; throws Problem (without file) when it has none or is damaged.
QByteArray tellicoXmlFromZip(const QString& path);

// Reads the collections; a malformed document or an unknown collection throws Problem.
std::vector<TellicoCollection> readTellico(const QByteArray& xml);

} // namespace import
