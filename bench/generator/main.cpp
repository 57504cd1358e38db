/*
 * Turns the command line into one bench::GeneratorSettings, runs CatalogGenerator with it and
 * reports the elapsed time. Progress is linear: parse, fill the settings, generate, print to
 * stderr. The exit status tells a calling script the result: 0 for a written catalogue, 1 for an
 * engine error and 2 for a wrong number of file arguments.
 */
#include "CatalogGenerator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

// kestrova-generate: writes a large, deterministic catalogue for the benchmarks.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("kestrova-generate");
    QCommandLineParser parser;
    parser.setApplicationDescription("Writes a generated Kestrova catalogue (deterministic from "
                                     "its seed) through the program's own database layer.");
    parser.addHelpOption();
    parser.addPositionalArgument("file", "the catalogue to write; must not exist");
    const QCommandLineOption seed("seed", "random seed", "n", "1");
    const QCommandLineOption mediaTypes("media-types", "media types per kind with items", "n",
                                        "1");
    const QCommandLineOption items("items", "items per media type", "n", "1000");
    const QCommandLineOption people("people", "authors, artists and directors, each", "n",
                                    "10000");
    const QCommandLineOption companies("companies", "publishers, producers, labels, release "
                                                    "companies, each",
                                       "n", "500");
    const QCommandLineOption categories("categories", "categories per kind", "n", "40");
    const QCommandLineOption maxTracks("max-tracks", "albums get 1 to n tracks", "n", "30");
    const QCommandLineOption longAlbum("long-album", "add one album with n tracks", "n", "0");
    const QCommandLineOption noEmpty("no-empty", "no media type without items");
    parser.addOptions({seed, mediaTypes, items, people, companies, categories, maxTracks,
                       longAlbum, noEmpty});
    // Handles --help and unknown options by itself and ends the process for them, so the code
    // below only sees options that were declared above.
    parser.process(application);
    // showHelp does not return, which is why front() below can rely on there being exactly one
    // argument.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    bench::GeneratorSettings s;
    s.path = parser.positionalArguments().front();
    s.seed = parser.value(seed).toULongLong();
    s.mediaTypesPerKind = parser.value(mediaTypes).toInt();
    s.itemsPerMediaType = parser.value(items).toInt();
    s.peopleLists = parser.value(people).toInt();
    s.companyLists = parser.value(companies).toInt();
    s.categories = parser.value(categories).toInt();
    // An album needs at least one track, so "--max-tracks 0" becomes 1; text that is not a number
    // converts to 0 and ends up as 1 too.
    s.maxTracks = std::max(1, parser.value(maxTracks).toInt());
    s.longAlbumTracks = parser.value(longAlbum).toInt();
    // The switch is negative and the setting positive: without --no-empty the value is true.
    s.emptyMediaTypes = !parser.isSet(noEmpty);
    QElapsedTimer timer;
    timer.start();
    try {
        bench::CatalogGenerator(s).run();
    } catch (const catalog::EngineError& e) {
        std::fprintf(stderr, "kestrova-generate: %s\n", qPrintable(e.text()));
        return 1;
    }
    // elapsed() counts milliseconds, so 2500 is printed as "2.5 s".
    std::fprintf(stderr, "kestrova-generate: wrote %s in %.1f s\n", qPrintable(s.path),
                 double(timer.elapsed()) / 1000.0);
    return 0;
}
