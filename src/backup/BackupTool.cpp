// kestrova-backup: makes a backup of a catalogue by hand, lists its backups, or restores one,
// through the same backup folder and checks as the program's File menu.

#include "backup/Backups.h"
#include "catalog/EngineError.h"
#include "catalog/Kinds.h"
#include "cli/CommandLine.h"
#include "l10n/Translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace {

// The translators' context of this file's texts.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(backup::BackupTool)
};

// QT_TRANSLATE_NOOP only marks the text for the translators; it is looked up by
// Words::tr(Description) in main, once the translations are installed. The context written here
// must equal the one in Words, or the lookup finds nothing.
const char Description[] = QT_TRANSLATE_NOOP(
    "backup::BackupTool",
    "Makes a backup of a catalogue by hand in the folder Backups beside it and prints its\n"
    "path; lists the backups there; or restores one (the catalogue as it was is kept as a\n"
    "backup first).");
// What the options' own texts do not say; the help prints it after them.
const char Epilogue[] = QT_TRANSLATE_NOOP(
    "backup::BackupTool",
    "\nExit status 0 on success, 1 with one line on standard error otherwise. See\n"
    "kestrova-backup(1).\n");

// Gives back the exit status as well, so that main can end with return fail(...) from any check.
int fail(const QString& text)
{
    QTextStream(stderr) << "kestrova-backup: " << text << "\n";
    return 1;
}

// Called for usable entries only: the counts of an unusable one are still the zeros they start
// with and would read as an empty catalogue. The kind's number is the index into items, the same
// one catalogItemCounts fills.
QString itemsText(const backup::Entry& e)
{
    QStringList parts;
    for (const catalog::KindDef& k : catalog::itemKinds())
        parts << QString("%1 %2").arg(QLatin1String(k.typeName)).arg(e.items[size_t(k.kind)]);
    return parts.join(", ");
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("kestrova-backup");
    // Before the first Words::tr below, since a text is looked up at the moment of the call.
    l10n::installTranslations();
    backup::backUpBeforeUpgrades();

    QCommandLineParser parser;
    // With this mode -list is read as --list; Qt's default would take it for the four short
    // options l, i, s and t.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(Words::tr(Description));
    const QCommandLineOption data("data", Words::tr("The catalogue (default Media.mdb)."),
                                  //: the value of --data, in the help's list of options
                                  Words::tr("FILE"), "Media.mdb");
    const QCommandLineOption list("list",
                                  Words::tr("One line per backup: path, date, kind, items per "
                                            "kind; files that cannot be restored say why."));
    const QCommandLineOption restore("restore",
                                     //: PATH is the value's name shown after --restore
                                     Words::tr("Write the backup PATH into the catalogue."),
                                     Words::tr("PATH"));
    const QCommandLineOption help({"h", "help"}, Words::tr("Show this text."));
    parser.addOptions({data, list, restore, help});
    // parse() only reports an error, where process() would print its own text and end the program;
    // so errors go out through fail, with the tool's name in front.
    if (!parser.parse(QCoreApplication::arguments()))
        return fail(
            Words::tr("%1 (kestrova-backup --help lists the options)").arg(parser.errorText()));
    if (parser.isSet(help)) {
        QTextStream(stdout) << cli::helpText(parser, Words::tr(Epilogue));
        return 0;
    }
    // The catalogue is named by --data alone. A bare path, as in kestrova-backup Other.mdb, is
    // refused here; otherwise Media.mdb would be backed up in its place.
    if (!parser.positionalArguments().isEmpty())
        return fail(Words::tr("unexpected argument \"%1\" (kestrova-backup --help lists the "
                              "options)")
                        .arg(parser.positionalArguments().first()));
    if (parser.isSet(list) && parser.isSet(restore))
        return fail(Words::tr("--list and --restore cannot be used together"));

    const QString catalogPath = parser.value(data);
    if (!QFileInfo(catalogPath).isFile())
        return fail(Words::tr("the catalogue \"%1\" was not found.").arg(catalogPath));
    QTextStream out(stdout);
    try {
        if (parser.isSet(list)) {
            for (const backup::Entry& e : backup::listBackups(catalogPath)) {
                const QString date = e.taken.toString("yyyy-MM-dd HH:mm:ss");
                // Tabs part the fields: four for a usable backup, three for an unusable one, whose
                // last field is the reason.
                if (e.usable)
                    out << e.path << '\t' << date << '\t' << backup::kindWords(e.kind) << '\t'
                        << itemsText(e) << '\n';
                else
                    out << e.path << '\t' << date << '\t'
                        << Words::tr("not usable: %1").arg(e.problem) << '\n';
            }
            return 0;
        }
        if (parser.isSet(restore)) {
            const QString from = parser.value(restore);
            if (!QFileInfo(from).isFile())
                return fail(Words::tr("the backup \"%1\" was not found.").arg(from));
            const QString kept = backup::restoreBackup(catalogPath, from);
            out << Words::tr("Restored \"%1\" into \"%2\"; the catalogue as it was is kept as "
                             "\"%3\".\n")
                       .arg(from, catalogPath, kept);
            return 0;
        }
        // Without --list or --restore a backup is made. Its path stands alone on standard output,
        // so a script can take it as it is; errors go to standard error.
        out << backup::makeBackup(catalogPath, backup::Kind::ByHand) << '\n';
        return 0;
    } catch (const catalog::EngineError& e) {
        return fail(e.text());
    }
}
