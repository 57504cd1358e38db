#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace import {

struct Layout;

// One record as a file gives it, before any check: its texts in the order of the source's
// headings, the line it starts on, and for an album that brings its track list the tracks as
// written.
struct SourceTrack {
    QString name;
    QString time;
};

struct SourceRecord {
    int line = 0;
    QStringList cells;
    bool hasTrackList = false;
    std::vector<SourceTrack> tracks;
};

// A problem with the input, reported as FILE:LINE: field: reason.
struct Problem {
    QString file;
    int line = 0;
    QString field;
    QString reason;

    QString text() const;
};

// A file read record by record, never whole: a spreadsheet, a Tellico collection. Its
// headings name its columns; a source that knows its own layout (Tellico) says so. next()
// throws Problem (without the file's name) when the file cannot be read on.
class RowSource {
public:
    virtual ~RowSource() = default;
    virtual QStringList headings() const = 0;
    virtual int headingLine() const { return 1; }
    virtual const Layout* ownLayout() const { return nullptr; }
    virtual std::optional<SourceRecord> next() = 0;
};

} // namespace import
