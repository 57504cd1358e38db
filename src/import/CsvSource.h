#pragma once

#include "import/SourceRow.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <memory>

namespace import {

// Limits on what one spreadsheet may hold, stated in kestrova-import(1): no field of the
// catalogue takes more than 255 characters, so a longer value is only ever kept in part.
inline constexpr qsizetype CsvFieldCap = qsizetype(1) << 20; // characters in one value
inline constexpr int CsvColumnCap = 1000;                    // values in one record

// Values separated by commas, semicolons or tabs (found from the heading line), as
// spreadsheets and the program's reports write them: UTF-8 with or without a byte order mark,
// or UTF-16 with one; records ended by CRLF, LF or CR; values in double quotes where they hold
// the separator, quotes (doubled) or line breaks. Read in blocks, never whole. The mark that
// the program's own exports put before a value a spreadsheet would take for a formula (a
// quote before =, +, -, @, a tab or a carriage return) is taken off again.
class CsvSource : public RowSource {
    Q_DECLARE_TR_FUNCTIONS(import::Importer)

public:
    // Throws Problem when the file cannot be read.
    explicit CsvSource(const QString& path);

    QStringList headings() const override { return m_headings; }
    std::optional<SourceRecord> next() override;
    QChar separator() const { return m_separator; }

    // The separator a heading line uses: the most frequent of comma, semicolon and tab outside
    // quotes; a comma when none stands there.
    static QChar separatorOf(QStringView firstLine);
    // The value without the export's formula guard.
    static QString unguarded(const QString& value);

private:
    bool fill();
    bool atEnd();
    std::optional<SourceRecord> record();
    [[noreturn]] void notText();

    QFile m_file;
    std::unique_ptr<QStringDecoder> m_decoder;
    QString m_buffer;
    qsizetype m_pos = 0;
    qsizetype m_badAt = -1; // where in m_buffer the first byte that is not text stands
    bool m_eof = false;
    int m_line = 1;
    QChar m_separator = ',';
    QStringList m_headings;
};

} // namespace import
