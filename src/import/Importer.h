#pragma once

#include "import/SourceRow.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

namespace import {

inline constexpr int MaxProblems = 20;
inline constexpr int MaxListed = 50; // shortened values and extra names listed one by one

struct ImportOptions {
    QString dataFile = "Media.mdb";
    QString mediaType; // the default for rows without a "Media type" of their own
    QString kind;      // empty: the layout's, the media type's own; needed to create one
    bool skipExisting = false;
    bool dryRun = false;
    bool strict = false; // unknown columns and values too long are problems, not notes
    QString dateOrder;   // "DMY", "MDY" or "YMD": how dates of three numbers are read
    std::map<QString, QString> map; // file heading -> field name or heading understood
    QStringList ignore;             // file headings left out
    // Asked now and then; true stops the import with nothing stored.
    std::function<bool()> cancelled = {};
};

// A value that went somewhere else than it stood: shortened, or a name of several.
struct Note {
    QString file;
    int line = 0;
    QString title;
    QString heading;
    QString text;
};

struct ImportResult {
    // The first problems found, at most MaxProblems of them; problemCount counts them all.
    // None: the rows were stored (or, on a dry run, would have been).
    std::vector<Problem> problems;
    qint64 problemCount = 0;
    qint64 rowsRead = 0;
    qint64 imported = 0;
    qint64 skipped = 0;
    qint64 tracks = 0;       // track rows added
    qint64 tracksFilled = 0; // empty track rows given a name and time
    std::map<QString, qint64> created; // the windows' word for a lookup list -> new names
    std::map<QString, qint64> perMediaType;   // items by media type
    std::map<QString, QString> mediaTypeKinds; // their kinds
    std::vector<Note> shortened;     // the first MaxListed values shortened with "…"
    qint64 shortenedCount = 0;
    std::vector<Note> extraNames;    // the first MaxListed cells of several names
    qint64 extraNameCount = 0;
    std::map<QString, qint64> leftOut; // file heading -> values in it that landed nowhere
    std::map<QString, qint64> ignored; // the same for the columns left out by --ignore
    QString layout;      // the layout recognised in the first file, empty for none
    QStringList layouts; // "FILE: layout" for every file of a known layout
    bool stored = false;               // committed into the catalogue
    bool cancelled = false;
    bool createdCatalog = false;
    QStringList createdMediaTypes;
    QString mediaType; // the default media type, as stored
    QString kind;
};

// A failure that stops the import before any row is looked at (no catalogue, a media type of
// another kind); the text is for the user.
struct ImportError {
    QString text;
};

// Brings the items of the files into media types of the catalogue, through the catalogue
// layer and in one transaction: every value is read by the converter the editors use, lookups
// are matched by the catalogue's name comparison and created when missing, and any problem
// leaves the catalogue as it was. progress gets the number of rows read so far.
ImportResult importFiles(const ImportOptions& options, const QStringList& files,
                         const std::function<void(qint64 rowsRead)>& progress = {});

// The summary of an import that stored (or on a dry run would store) its rows, as the command
// prints it and the import window shows it; and the problems of one that did not, a line each.
// forWindow: the choices are named as the window offers them, not as options.
QString summaryText(const ImportOptions& options, const ImportResult& result,
                    bool forWindow = false);
QString problemsText(const ImportResult& result);
// The count of the problems of an import that stored nothing, as one sentence: for the command
// line, or for the window, which lists the problems after it (and says "would be" on a dry run).
enum class CountFor { CommandLine, WindowCheck, WindowImport };
QString problemCountText(const ImportResult& result, CountFor where);

// How a file's columns will be read: the layout recognised, the kind, and for each heading the
// field it fills (the windows' word), empty for a column left out.
struct FilePlan {
    QString layout;
    QString kind;
    QStringList headings;
    QStringList fields;
    std::vector<QStringList> rows; // the first rows' cells as the file gives them
};
// Reads the heading and the first rows of a file without opening any catalogue. Throws
// ImportError.
FilePlan planFile(const ImportOptions& options, const QString& file, int rows = 10);

// The fields a column of that kind can be given, by the words used in messages (in English:
// --map and the import window's choices name them so; fieldCaption() shows them).
QStringList fieldChoices(const QString& kind);
QStringList fieldCaptions(const QString& kind); // the same in the session's language

// A field's word (an entry of fieldChoices(), a lookup list of ImportResult::created, a track
// report's "TrackNumber") and a kind's name ("Book") as the windows show them in the session's
// language.
QString fieldCaption(const QString& field);
QString kindCaption(const QString& kind);

} // namespace import
