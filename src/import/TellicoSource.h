#pragma once

#include "import/SourceRow.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QIODevice>
#include <QXmlStreamReader>
#include <memory>

namespace import {

struct ItemKind;

// Limits on a Tellico file, stated in kestrova-import(1): the XML of a .tc archive may inflate
// to at most TellicoInflateFactor times the archive's size and never past TellicoInflateCap
// bytes; one value holds at most TellicoTextCap characters.
inline constexpr qint64 TellicoInflateFactor = 50;
inline constexpr qint64 TellicoInflateCap = qint64(512) << 20;
inline constexpr qsizetype TellicoTextCap = qsizetype(1) << 20;
// An image kept in the XML may be longer than a value; no run of text is longer than this.
inline constexpr qsizetype TellicoRunCap = qsizetype(8) << 20;

// True when the data starts as a zip archive does.
bool looksLikeZip(const QByteArray& head);
// True when the data is XML whose first element is a Tellico document.
bool looksLikeTellicoXml(const QByteArray& head);

// A collection file of the Tellico program (a zip holding tellico.xml, or that XML itself),
// read entry by entry. Its first collection decides the kind: books, videos and music have
// one here, other collections are refused with a sentence that says so. A document that
// declares entities is refused before anything is read from it: the import reads no other
// file and expands nothing.
class TellicoSource : public RowSource {
    Q_DECLARE_TR_FUNCTIONS(import::Importer)

public:
    // Throws Problem (without the file's name).
    explicit TellicoSource(const QString& path);
    ~TellicoSource() override;

    QStringList headings() const override { return m_headings; }
    int headingLine() const override { return m_collectionLine; }
    const Layout* ownLayout() const override { return m_layout; }
    std::optional<SourceRecord> next() override;

private:
    [[noreturn]] void xmlError(const QString& where);
    QString valueText();
    std::vector<SourceTrack> readTracks();

    std::unique_ptr<QIODevice> m_device;
    QXmlStreamReader m_xml;
    const Layout* m_layout = nullptr;
    QStringList m_headings;
    int m_collectionLine = 0;
    bool m_done = false;
};

} // namespace import
