#pragma once

#include "import/SourceRow.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

namespace import {

inline constexpr int MaxProblems = 20;

struct ImportOptions {
    QString dataFile = "Media.mdb";
    QString mediaType;
    QString kind; // empty: the media type's own; needed to create one
    bool skipExisting = false;
    bool dryRun = false;
};

struct ImportResult {
    // The first problems found, at most MaxProblems of them; problemCount counts them all.
    // None: the rows were stored (or, on a dry run, would have been).
    std::vector<Problem> problems;
    qint64 problemCount = 0;
    qint64 rowsRead = 0;
    qint64 imported = 0;
    qint64 skipped = 0;
    qint64 tracks = 0;
    std::map<QString, qint64> created; // lookup table -> new rows
    bool stored = false; // committed into the catalogue
    bool createdMediaType = false;
    bool createdCatalog = false;
    QString mediaType; // as stored
    QString kind;
};

// A failure that stops the import before any row is looked at (no catalogue, a media type of
// another kind); the text is for the user.
struct ImportError {
    QString text;
};

// Brings the items of the files into one media type of the catalogue, through the catalogue
// layer and in one transaction: every value is checked as the editors check it, lookups are
// matched by the catalogue's name comparison and created when missing, and any problem leaves
// the catalogue as it was. progress gets the number of rows read so far.
ImportResult importFiles(const ImportOptions& options, const QStringList& files,
                         const std::function<void(qint64 rowsRead)>& progress = {});

} // namespace import
