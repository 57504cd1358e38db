#pragma once

#include "import/ItemColumns.h"

#include <QString>
#include <vector>

namespace import {

// One item as a file gives it, before any check: texts by target, where it came from, and
// for an album that brings its track list the tracks as written.
struct SourceTrack {
    QString name;
    QString time;
};

struct SourceRow {
    int line = 0;
    std::vector<std::pair<const Target*, QString>> values;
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

} // namespace import
