// kestrova-import: brings the items of spreadsheets (CSV) and Tellico collection files into one
// media type of a catalogue, in one transaction, or refuses the whole import and says why.

#include "import/Importer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <cstdio>

namespace {

const char Help[] =
    "Usage: kestrova-import [--data FILE] [--media-type NAME] [--kind Book|Music|Movie]\n"
    "                       [--map HEADING=FIELD]... [--ignore HEADING]... [--strict]\n"
    "                       [--date-order DMY|MDY|YMD] [--skip-existing] [--dry-run] FILE...\n"
    "Brings the items of CSV files (a heading row; comma, semicolon or tab; UTF-8 or UTF-16),\n"
    "of the exports of Goodreads, LibraryThing, calibre, Discogs, IMDb and Letterboxd, and of\n"
    "Tellico collection files (.tc or their XML) into a catalogue, all of them or none.\n"
    "\n"
    "  --data FILE          the catalogue (default Media.mdb; created when missing)\n"
    "  --media-type NAME    the media type of rows without a \"Media type\" column\n"
    "  --kind KIND          Book, Music or Movie: creates the media type when missing (known\n"
    "                       layouts and Tellico files bring their own kind)\n"
    "  --map HEADING=FIELD  reads the column HEADING into FIELD (Title, Author, Memo, ...)\n"
    "  --ignore HEADING     leaves the column HEADING out\n"
    "  --strict             unknown columns and values too long are problems\n"
    "  --date-order ORDER   how dates such as 03/05/2024 are read: DMY, MDY or YMD\n"
    "  --skip-existing      leave out items whose title the media type has already\n"
    "  --dry-run            check everything, store nothing\n"
    "\n"
    "Problems are listed on standard error as FILE:LINE: column: reason; any problem leaves\n"
    "the catalogue unchanged and the exit status is 1. See kestrova-import(1).\n";

int usageError(const QString& message)
{
    QTextStream(stderr) << "kestrova-import: " << message << "\n"
                        << "Try 'kestrova-import --help' for more information.\n";
    return 2;
}

QString count(qint64 n, const char* one, const char* many)
{
    return QString("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

QString noteText(const import::Note& n)
{
    return QString("    %1:%2: %3 of \"%4\": %5").arg(n.file).arg(n.line).arg(n.heading.trimmed(), n.title, n.text);
}

void printSummary(const import::ImportOptions& options, const import::ImportResult& r)
{
    QTextStream out(stdout);
    const char* verb = r.stored ? "imported" : "would be imported";
    if (!r.stored)
        out << "Dry run: everything was checked and nothing stored.\n";
    for (const QString& l : r.layouts)
        out << QString("Read as a known layout: %1\n").arg(l);
    std::map<QString, qint64> media = r.perMediaType;
    if (media.empty() && !r.mediaType.isEmpty())
        media[r.mediaType] = 0;
    bool first = true;
    for (const auto& [name, n] : media) {
        out << QString("Media type \"%1\" (%2)%3 of %4:\n")
                   .arg(name, r.mediaTypeKinds.count(name) ? r.mediaTypeKinds.at(name) : r.kind,
                        r.createdMediaTypes.contains(name) ? ", new," : "",
                        options.dataFile);
        out << QString("  %1: %2 %3, %4 skipped as already there\n")
                   .arg(r.mediaTypeKinds.count(name) ? r.mediaTypeKinds.at(name) : r.kind,
                        count(n, "item", "items"), verb)
                   .arg(first ? r.skipped : 0);
        first = false;
    }
    if (r.tracks > 0)
        out << QString("  Tracks: %1\n").arg(count(r.tracks, "track", "tracks"));
    if (r.tracksFilled > 0)
        out << QString("  Tracks: %1 of the albums' empty track rows filled in\n")
                   .arg(r.tracksFilled);
    for (const auto& [list, n] : r.created)
        out << QString("  %1: %2 %3\n").arg(list).arg(n).arg(r.stored ? "new" : "would be new");
    if (r.created.empty())
        out << "  no new lookup values\n";
    if (r.shortenedCount > 0) {
        out << QString("%1 shortened with \"…\", the full text kept in the Memo where it fits:\n")
                   .arg(count(r.shortenedCount, "value", "values"));
        for (const auto& n : r.shortened)
            out << noteText(n) << "\n";
        if (r.shortenedCount > qint64(r.shortened.size()))
            out << QString("    ... and %1 more\n").arg(r.shortenedCount - qint64(r.shortened.size()));
    }
    if (r.extraNameCount > 0) {
        out << QString("%1 several names; the first was taken, the others kept in the Memo:\n")
                   .arg(count(r.extraNameCount, "cell holds", "cells hold"));
        for (const auto& n : r.extraNames)
            out << noteText(n) << "\n";
        if (r.extraNameCount > qint64(r.extraNames.size()))
            out << QString("    ... and %1 more\n").arg(r.extraNameCount - qint64(r.extraNames.size()));
    }
    if (!r.leftOut.empty()) {
        out << "Columns left out (no field here; --map HEADING=FIELD reads one):\n";
        for (const auto& [heading, n] : r.leftOut)
            out << QString("  \"%1\": %2\n").arg(heading.trimmed(), count(n, "value", "values"));
    }
    if (!r.ignored.empty()) {
        QStringList names;
        for (const auto& [heading, n] : r.ignored)
            names << QString("\"%1\" (%2)").arg(heading.trimmed(), count(n, "value", "values"));
        out << "Columns left out by --ignore: " << names.join(", ") << "\n";
    }
    if (r.createdCatalog && r.stored)
        out << QString("The catalogue %1 was created.\n").arg(options.dataFile);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("kestrova-import");

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption data("data", "catalogue", "FILE", "Media.mdb");
    const QCommandLineOption mediaType("media-type", "media type", "NAME");
    const QCommandLineOption kind("kind", "kind", "KIND");
    const QCommandLineOption skipExisting("skip-existing", "skip existing titles");
    const QCommandLineOption dryRun("dry-run", "store nothing");
    const QCommandLineOption map("map", "map a column", "HEADING=FIELD");
    const QCommandLineOption ignore("ignore", "leave a column out", "HEADING");
    const QCommandLineOption strict("strict", "refuse unknown columns and long values");
    const QCommandLineOption dateOrder("date-order", "date order", "ORDER");
    const QCommandLineOption help({"h", "help"}, "help");
    parser.addOptions({data, mediaType, kind, skipExisting, dryRun, map, ignore, strict,
                       dateOrder, help});
    parser.addPositionalArgument("FILE", "file to import");
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        std::fputs(Help, stdout);
        return 0;
    }
    if (parser.isSet(mediaType) && parser.value(mediaType).trimmed().isEmpty())
        return usageError("--media-type NAME is empty");
    if (parser.positionalArguments().isEmpty())
        return usageError("no file to import");

    import::ImportOptions options;
    options.dataFile = parser.value(data);
    options.mediaType = parser.value(mediaType);
    options.kind = parser.value(kind);
    options.skipExisting = parser.isSet(skipExisting);
    options.dryRun = parser.isSet(dryRun);
    options.strict = parser.isSet(strict);
    options.ignore = parser.values(ignore);
    for (const QString& m : parser.values(map)) {
        const qsizetype eq = m.lastIndexOf('=');
        if (eq <= 0 || eq == m.size() - 1)
            return usageError(QString("--map %1: write --map HEADING=FIELD").arg(m));
        options.map[m.left(eq)] = m.mid(eq + 1);
    }
    if (parser.isSet(dateOrder)) {
        options.dateOrder = parser.value(dateOrder);
        const QString o = options.dateOrder.toUpper();
        if (o != "DMY" && o != "MDY" && o != "YMD")
            return usageError(QString("--date-order %1: write DMY, MDY or YMD")
                                  .arg(options.dateOrder));
    }

    // A line a second at most, and none for an import that is over within the first second.
    QElapsedTimer clock;
    clock.start();
    qint64 lastLine = 0;
    auto progress = [&](qint64 rows) {
        if ((rows & 255) != 0)
            return;
        const qint64 now = clock.elapsed();
        if (now - lastLine < 1000)
            return;
        lastLine = now;
        QTextStream(stderr) << "kestrova-import: " << rows << " rows read\n";
    };

    import::ImportResult result;
    try {
        result = import::importFiles(options, parser.positionalArguments(), progress);
    } catch (const import::ImportError& e) {
        QTextStream(stderr) << "kestrova-import: " << e.text << "\n";
        return 1;
    }
    if (result.problemCount > 0) {
        QTextStream err(stderr);
        for (const auto& p : result.problems)
            err << p.text() << "\n";
        if (result.problemCount > qint64(result.problems.size()))
            err << QString("... and %1 more problems\n")
                       .arg(result.problemCount - qint64(result.problems.size()));
        err << QString("kestrova-import: %1 %2 in %3 rows read; nothing was stored.\n")
                   .arg(result.problemCount)
                   .arg(result.problemCount == 1 ? "problem" : "problems")
                   .arg(result.rowsRead);
        return 1;
    }
    printSummary(options, result);
    return 0;
}
