// kestrova-find: searches a catalogue for items by words, as the Find window does, and prints
// one line per item.

#include "backup/Backups.h"
#include "catalog/Database.h"
#include "catalog/EngineError.h"
#include "find/FindIndex.h"
#include "l10n/Translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace {

const char* const Help = R"(Usage: kestrova-find [--data FILE] [--kind K] [--media-type NAME] WORDS...

Prints the items of the catalogue that the words find, as the program's Find window does:
each word must begin a word of the item's name, of its memo or of the name of one of its
lookup values (author, artist, director, publisher, producer, record label, release company,
category, format); a word of four digits also finds the item's years. Letter case and accents
do not count. One line per item, in the catalogue's name order, with four fields separated by
tabs: name, kind, media type and the main person (author, artist or director).

  --data FILE        the catalogue to read (default "Media.mdb")
  --kind K           only items of this kind: Book, Movie or Music
  --media-type NAME  only items of this media type
  --help             show this text

Exit status: 0 when items were found; 1 when none was; 2 for a wrong command line or a
catalogue that cannot be read, with the reason on standard error.
)";

int usageError(const QString& message)
{
    QTextStream(stderr) << "kestrova-find: " << message << "\n"
                        << "Try 'kestrova-find --help' for more information.\n";
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("kestrova-find");
    l10n::installTranslations();
    backup::backUpBeforeUpgrades();

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption data("data", "catalogue", "FILE", "Media.mdb");
    const QCommandLineOption kind("kind", "kind", "K");
    const QCommandLineOption mediaType("media-type", "media type", "NAME");
    const QCommandLineOption help({"h", "help"}, "help");
    parser.addOptions({data, kind, mediaType, help});
    parser.addPositionalArgument("WORDS", "words to find");
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        QTextStream(stdout) << Help;
        return 0;
    }
    find::FindRequest request;
    request.text = parser.positionalArguments().join(' ');
    request.limit = 0; // every item
    request.mediaType = parser.value(mediaType);
    if (parser.isSet(kind)) {
        for (const catalog::KindDef& k : catalog::itemKinds())
            if (parser.value(kind).compare(QLatin1String(k.typeName), Qt::CaseInsensitive) == 0)
                request.kind = k.kind;
        if (!request.kind)
            return usageError(QString("--kind takes Book, Movie or Music, not \"%1\".")
                                  .arg(parser.value(kind)));
    }
    if (parser.positionalArguments().isEmpty())
        return usageError("no words to find.");

    find::FindResult result;
    try {
        auto db = catalog::Database::open(parser.value(data));
        find::FindIndex index;
        index.build(*db);
        index.search(request, result);
    } catch (const catalog::EngineError& e) {
        QTextStream(stderr) << "kestrova-find: " << e.text() << "\n";
        return 2;
    }
    QTextStream out(stdout);
    for (const find::FoundItem& item : result.items)
        out << item.name << '\t' << catalog::kindDef(item.kind).typeName << '\t' << item.mediaType
            << '\t' << item.person << '\n';
    return result.items.empty() ? 1 : 0;
}
