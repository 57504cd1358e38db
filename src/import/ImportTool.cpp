// kestrova-import: brings the items of spreadsheets (CSV) and Tellico collection files into one
// media type of a catalogue, in one transaction, or refuses the whole import and says why.

#include "import/Importer.h"
#include "l10n/Translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <cstdio>

namespace {

const char Help[] =
    "Usage: kestrova-import [--data FILE] --media-type NAME [--kind Book|Music|Movie]\n"
    "                       [--skip-existing] [--dry-run] FILE...\n"
    "Brings the items of CSV files (a heading row, UTF-8) and Tellico collection files (.tc or\n"
    "their XML) into the media type NAME of a catalogue, all of them or none.\n"
    "\n"
    "  --data FILE        the catalogue (default Media.mdb; created when missing)\n"
    "  --media-type NAME  the media type that receives the items\n"
    "  --kind KIND        Book, Music or Movie: creates the media type when missing (Tellico\n"
    "                     files alone bring their own); an existing one must be of this kind\n"
    "  --skip-existing    leave out items whose title the media type has already\n"
    "  --dry-run          check everything, store nothing\n"
    "\n"
    "Problems are listed on standard error as FILE:LINE: field: reason; any problem leaves\n"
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

void printSummary(const import::ImportOptions& options, const import::ImportResult& r)
{
    QTextStream out(stdout);
    const char* verb = r.stored ? "imported" : "would be imported";
    if (!r.stored)
        out << "Dry run: everything was checked and nothing stored.\n";
    out << QString("Media type \"%1\" (%2)%3 of %4:\n")
               .arg(r.mediaType, r.kind, r.createdMediaType ? ", new," : "", options.dataFile);
    out << QString("  %1: %2 %3, %4 skipped as already there\n")
               .arg(r.kind, count(r.imported, "item", "items"), verb)
               .arg(r.skipped);
    if (r.tracks > 0)
        out << QString("  MusicTracks: %1\n").arg(count(r.tracks, "track", "tracks"));
    for (const auto& [table, n] : r.created)
        out << QString("  %1: %2 %3\n").arg(table).arg(n).arg(r.stored ? "new" : "would be new");
    if (r.created.empty())
        out << "  no new lookup values\n";
    if (r.createdCatalog && r.stored)
        out << QString("The catalogue %1 was created.\n").arg(options.dataFile);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("kestrova-import");
    l10n::installTranslations();

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption data("data", "catalogue", "FILE", "Media.mdb");
    const QCommandLineOption mediaType("media-type", "media type", "NAME");
    const QCommandLineOption kind("kind", "kind", "KIND");
    const QCommandLineOption skipExisting("skip-existing", "skip existing titles");
    const QCommandLineOption dryRun("dry-run", "store nothing");
    const QCommandLineOption help({"h", "help"}, "help");
    parser.addOptions({data, mediaType, kind, skipExisting, dryRun, help});
    parser.addPositionalArgument("FILE", "file to import");
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        std::fputs(Help, stdout);
        return 0;
    }
    if (!parser.isSet(mediaType) || parser.value(mediaType).trimmed().isEmpty())
        return usageError("--media-type NAME is missing");
    if (parser.positionalArguments().isEmpty())
        return usageError("no file to import");

    import::ImportOptions options;
    options.dataFile = parser.value(data);
    options.mediaType = parser.value(mediaType);
    options.kind = parser.value(kind);
    options.skipExisting = parser.isSet(skipExisting);
    options.dryRun = parser.isSet(dryRun);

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
