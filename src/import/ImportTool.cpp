// kestrova-import: brings the items of spreadsheets (CSV) and Tellico collection files into one
// media type of a catalogue, in one transaction, or refuses the whole import and says why.

#include "import/Importer.h"
#include "backup/Backups.h"
#include "cli/CommandLine.h"
#include "l10n/Translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

namespace {

// QT_TRANSLATE_NOOP only marks the text for extraction and leaves it in English. The lookup has to
// wait until main() has an application object and has called installTranslations().
const char Description[] = QT_TRANSLATE_NOOP(
    "import::ImportTool",
    "Brings the items of CSV files (a heading row; comma, semicolon or tab; UTF-8 or UTF-16),\n"
    "of the exports of Goodreads, LibraryThing, calibre, Discogs, IMDb and Letterboxd, and of\n"
    "Tellico collection files (.tc or their XML) into a catalogue, all of them or none.");
// What the options' own texts do not say; the help prints it after them.
const char Epilogue[] = QT_TRANSLATE_NOOP(
    "import::ImportTool",
    "Problems are listed on standard error as FILE:LINE: column: reason; any problem leaves\n"
    "the catalogue unchanged and the exit status is 1. See kestrova-import(1).");

// The context must stay the literal used in the QT_TRANSLATE_NOOP marks above, because a text is
// looked up by context and source together. With another context the English text would come back.
QString translated(const char* text)
{
    return QCoreApplication::translate("import::ImportTool", text);
}

} // namespace

// Exit status 0 means the help was printed or the import, or its dry run, found no problem; 1
// means it was refused. Usage errors return whatever cli::usageError() gives, before any file to
// import is read.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("kestrova-import");
    l10n::installTranslations();
    // Called before importFiles(), the first step here that works on a catalogue, so keep it ahead
    // of that call.
    backup::backUpBeforeUpgrades();

    QCommandLineParser parser;
    // Makes -dry-run mean the same as --dry-run; by default Qt would read it as a row of
    // one-letter options. -h still works because "h" is itself a registered name.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(translated(Description));
    const QCommandLineOption data(
        "data",
        QCoreApplication::translate("import::ImportTool",
                                    "The catalogue (default Media.mdb; created when missing)."),
        //: the placeholder of a file name in the option's help
        QCoreApplication::translate("import::ImportTool", "FILE"), "Media.mdb");
    const QCommandLineOption mediaType(
        "media-type",
        QCoreApplication::translate("import::ImportTool",
                                    "The media type of the rows without a \"Media type\" column "
                                    "of their own."),
        QCoreApplication::translate("import::ImportTool", "NAME"));
    const QCommandLineOption kind(
        "kind",
        QCoreApplication::translate("import::ImportTool",
                                    "Book, Music or Movie: creates the media type when missing "
                                    "(known layouts and Tellico files bring their "
                                    "own); an existing one must be of this kind."),
        QCoreApplication::translate("import::ImportTool", "KIND"));
    const QCommandLineOption skipExisting(
        "skip-existing",
        QCoreApplication::translate("import::ImportTool",
                                    "Leave out items whose title the media type has already."));
    const QCommandLineOption dryRun(
        "dry-run",
        QCoreApplication::translate("import::ImportTool", "Check everything, store nothing."));
    const QCommandLineOption map(
        "map",
        QCoreApplication::translate("import::ImportTool",
                                    "Read the column HEADING into FIELD (Title, Author, Memo, "
                                    "...); may be given several times."),
        QCoreApplication::translate("import::ImportTool", "HEADING=FIELD"));
    const QCommandLineOption ignore(
        "ignore",
        QCoreApplication::translate("import::ImportTool", "Leave the column HEADING out."),
        QCoreApplication::translate("import::ImportTool", "HEADING"));
    const QCommandLineOption strict(
        "strict",
        QCoreApplication::translate("import::ImportTool",
                                    "Refuse unknown columns and values too long instead "
                                    "of leaving them out or shortening "
                                    "them."));
    const QCommandLineOption dateOrder(
        "date-order",
        QCoreApplication::translate("import::ImportTool",
                                    "How dates such as 03/05/2024 are read: DMY, MDY or YMD."),
        QCoreApplication::translate("import::ImportTool", "ORDER"));
    const QCommandLineOption help(
        {"h", "help"}, QCoreApplication::translate("import::ImportTool", "Show this text."));
    parser.addOptions({data, mediaType, kind, skipExisting, dryRun, map, ignore, strict,
                       dateOrder, help});
    parser.addPositionalArgument(
        QCoreApplication::translate("import::ImportTool", "FILE"),
        QCoreApplication::translate("import::ImportTool",
                                    "The CSV, export and Tellico files to import."),
        QCoreApplication::translate("import::ImportTool", "FILE..."));
    // parse() reports failure to the caller, where process() would print its own message and exit.
    // This way all usage errors take the same path through cli::usageError().
    if (!parser.parse(QCoreApplication::arguments()))
        return cli::usageError(parser.errorText());
    // Tested before the checks for missing arguments, so --help works without a FILE. An unknown
    // option still comes first, since parse() has already failed on it.
    if (parser.isSet(help)) {
        QTextStream(stdout) << cli::helpText(parser, "\n" + translated(Epilogue) + "\n");
        return 0;
    }
    // Leaving the option out is allowed and gives an empty mediaType; giving it as "" or "  " is
    // refused. Trimming serves this test only: the value is handed on below as typed.
    if (parser.isSet(mediaType) && parser.value(mediaType).trimmed().isEmpty())
        return cli::usageError(
            QCoreApplication::translate("import::ImportTool", "--media-type NAME is empty"));
    if (parser.positionalArguments().isEmpty())
        return cli::usageError(
            QCoreApplication::translate("import::ImportTool", "no file to import"));

    import::ImportOptions options;
    options.dataFile = parser.value(data);
    options.mediaType = parser.value(mediaType);
    options.kind = parser.value(kind);
    options.skipExisting = parser.isSet(skipExisting);
    options.dryRun = parser.isSet(dryRun);
    options.strict = parser.isSet(strict);
    options.ignore = parser.values(ignore);
    for (const QString& m : parser.values(map)) {
        // Splits at the last '=', so a heading may contain one: "A=B=Title" maps the heading "A=B"
        // to the field Title. A field name therefore cannot contain '='.
        const qsizetype eq = m.lastIndexOf('=');
        // eq is -1 without any '=', 0 when the heading is empty ("=Title") and size - 1 when the
        // field is empty ("Name=").
        if (eq <= 0 || eq == m.size() - 1)
            return cli::usageError(QCoreApplication::translate(
                                       "import::ImportTool", "--map %1: write --map HEADING=FIELD")
                                       .arg(m));
        // A heading given twice keeps its last field, as the assignment replaces the earlier
        // entry.
        options.map[m.left(eq)] = m.mid(eq + 1);
    }
    if (parser.isSet(dateOrder)) {
        options.dateOrder = parser.value(dateOrder);
        // The upper-case copy is for the comparison alone: "dmy" is accepted, and
        // options.dateOrder keeps the spelling typed. Without the option it stays empty.
        const QString o = options.dateOrder.toUpper();
        if (o != "DMY" && o != "MDY" && o != "YMD")
            return cli::usageError(
                QCoreApplication::translate("import::ImportTool",
                                            "--date-order %1: write DMY, MDY or YMD")
                    .arg(options.dateOrder));
    }

    // A line a second at most, and none for an import that is over within the first second.
    QElapsedTimer clock;
    clock.start();
    qint64 lastLine = 0;
    // Captures clock and lastLine by reference, so it must not outlive main()'s locals; it is used
    // only during the importFiles() call below.
    auto progress = [&](qint64 rows) {
        // The clock is looked at only when the row count is a multiple of 256, which keeps the
        // cost per row small. If row 256 comes at 400 ms nothing is printed; if row 512 comes at
        // 1100 ms a line is, and the next one has to wait until at least 2100 ms.
        if ((rows & 255) != 0)
            return;
        const qint64 now = clock.elapsed();
        if (now - lastLine < 1000)
            return;
        lastLine = now;
        // Progress goes to standard error so that standard output carries nothing but the summary
        // and can be redirected.
        QTextStream(stderr) << "kestrova-import: "
                            << QCoreApplication::translate("import::ImportTool", "%n row(s) read",
                                                           nullptr, int(rows))
                            << "\n";
    };

    import::ImportResult result;
    // An import can fail in two ways: an ImportError ends it with a single text, while problems
    // found in the files come back in the result and are listed after the call.
    try {
        result = import::importFiles(options, parser.positionalArguments(), progress);
    } catch (const import::ImportError& e) {
        QTextStream(stderr) << "kestrova-import: " << e.text << "\n";
        return 1;
    }
    // Tests the count, not the list: result.problems holds at most MaxProblems entries, while
    // problemCount covers them all.
    if (result.problemCount > 0) {
        QTextStream(stderr) << import::problemsText(result) << "kestrova-import: "
                            << import::problemCountText(result, import::CountFor::CommandLine)
                            << "\n";
        return 1;
    }
    // A dry run without problems gets here too; summaryText() receives the options as well as the
    // result.
    QTextStream(stdout) << import::summaryText(options, result);
    return 0;
}
