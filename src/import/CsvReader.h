#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace import {

// Comma-separated values as spreadsheets and the program's reports write them: UTF-8 (a byte
// order mark is skipped), records ended by CRLF or LF, fields in double quotes where they hold
// commas, quotes (doubled) or line breaks. Each record knows the line it starts on.
class CsvReader {
public:
    explicit CsvReader(QByteArray data);

    struct Record {
        int line = 0;
        QStringList fields;
    };
    // The next record; empty at the end. Blank lines are skipped. Throws CsvError.
    std::optional<Record> next();

private:
    QString m_text;
    qsizetype m_pos = 0;
    int m_line = 1;
};

struct CsvError {
    int line;
    QString reason;
};

} // namespace import
