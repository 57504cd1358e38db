// kestrova-find: searches a catalogue for items by words, as the Find window does, and prints
// one line per item.

#include "backup/Backups.h"
#include "catalog/Database.h"
#include "catalog/EngineError.h"
#include "cli/CommandLine.h"
#include "find/FindIndex.h"
#include "l10n/Translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace {

// Only marked for translation here: the array is set up before main() installs the translations,
// so tr() is applied to it later.
const char Description[] = QT_TRANSLATE_NOOP(
    "find::FindTool",
    "Prints the items of the catalogue that the words find, as the program's Find window does:\n"
    "each word must begin a word of the item's name, of its memo or of the name of one of its\n"
    "lookup values (author, artist, director, publisher, producer, record label, release\n"
    "company, category, format); a word of four digits also finds the item's years. Letter\n"
    "case and accents do not count. One line per item, in the catalogue's name order, with\n"
    "four fields separated by tabs: name, kind, media type and the main person (author,\n"
    "artist or director).");
// What the options' own texts do not say; the help prints it after them.
const char Epilogue[] = QT_TRANSLATE_NOOP(
    "find::FindTool",
    "\nExit status: 0 when items were found; 1 when none was; 2 for a wrong command line or a\n"
    "catalogue that cannot be read, with the reason on standard error.\n");

// The tool's texts, in the session's language.
struct FindTool {
    // This context must equal the one given to QT_TRANSLATE_NOOP above, or the lookup finds no
    // translation and the English text is shown.
    Q_DECLARE_TR_FUNCTIONS(find::FindTool)
};

} // namespace

// Checks the command line completely before opening the catalogue, so a wrong call returns without
// reading any data.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("kestrova-find");
    // Needs the application object and must precede the options below, whose texts are translated
    // as they are constructed.
    l10n::installTranslations();
    backup::backUpBeforeUpgrades();

    QCommandLineParser parser;
    // Lets "-kind Book" mean "--kind Book"; by default Qt would read it as the short options k, i,
    // n and d.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(FindTool::tr(Description));
    const QCommandLineOption data("data",
                                  FindTool::tr("The catalogue to read (default Media.mdb)."),
                                  FindTool::tr("FILE"), "Media.mdb");
    const QCommandLineOption kind("kind",
                                  FindTool::tr("Only items of this kind: Book, Movie or Music."),
                                  //: the value of --kind, in the help
                                  FindTool::tr("K"));
    const QCommandLineOption mediaType("media-type",
                                       FindTool::tr("Only items of this media type."),
                                       FindTool::tr("NAME"));
    const QCommandLineOption help({"h", "help"}, FindTool::tr("Show this text."));
    parser.addOptions({data, kind, mediaType, help});
    parser.addPositionalArgument(FindTool::tr("WORDS"), FindTool::tr("The words to find."),
                                 FindTool::tr("WORDS..."));
    // parse() only reports an error, where process() would print its own message and exit; this
    // way the tool words its usage errors itself.
    if (!parser.parse(QCoreApplication::arguments()))
        return cli::usageError(parser.errorText());
    // Tested before the words are required, so that --help works alone.
    if (parser.isSet(help)) {
        QTextStream(stdout) << cli::helpText(parser, FindTool::tr(Epilogue));
        return 0;
    }
    find::FindRequest request;
    // Quoted or separate arguments give the same search, since a blank ends a word either way.
    request.text = parser.positionalArguments().join(' ');
    request.limit = 0; // every item
    request.mediaType = parser.value(mediaType);
    if (parser.isSet(kind)) {
        // Letter case is ignored, so "book" selects Book. A name that matches no kind leaves
        // request.kind unset, which the test after the loop reports.
        for (const catalog::KindDef& k : catalog::itemKinds())
            if (parser.value(kind).compare(QLatin1String(k.typeName), Qt::CaseInsensitive) == 0)
                request.kind = k.kind;
        if (!request.kind)
            return cli::usageError(FindTool::tr("--kind takes Book, Movie or Music, not \"%1\".")
                                       .arg(parser.value(kind)));
    }
    if (parser.positionalArguments().isEmpty())
        return cli::usageError(FindTool::tr("no words to find."));

    find::FindResult result;
    // One search per run needs no FindService: the index is built and searched in this thread, and
    // the program ends with it.
    try {
        auto db = catalog::Database::open(parser.value(data));
        find::FindIndex index;
        index.build(*db);
        index.search(request, result);
    } catch (const catalog::EngineError& e) {
        QTextStream(stderr) << "kestrova-find: " << e.text() << "\n";
        return 2;
    }
    // Written only after the search has ended, so an engine error leaves standard output empty.
    QTextStream out(stdout);
    // The three tabs are written even when a field is empty, so each field keeps its column for a
    // script that splits the line.
    for (const find::FoundItem& item : result.items)
        out << item.name << '\t' << catalog::kindDef(item.kind).typeName << '\t' << item.mediaType
            << '\t' << item.person << '\n';
    return result.items.empty() ? 1 : 0;
}
