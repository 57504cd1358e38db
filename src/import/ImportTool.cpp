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
        QTextStream(stderr) << import::problemsText(result)
                            << QString("kestrova-import: %1 %2 in %3 rows read; nothing was "
                                       "stored.\n")
                                   .arg(result.problemCount)
                                   .arg(result.problemCount == 1 ? "problem" : "problems")
                                   .arg(result.rowsRead);
        return 1;
    }
    QTextStream(stdout) << import::summaryText(options, result);
    return 0;
}
