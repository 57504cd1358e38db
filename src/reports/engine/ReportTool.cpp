// kestrova-report: runs a report file headless, as the program does, for scripts and benchmarks.

#include "backup/Backups.h"
#include "cli/CommandLine.h"
#include "l10n/Translations.h"
#include "reports/engine/ReportJob.h"

#include <QCommandLineParser>
#include <QDate>
#include <QGuiApplication>
#include <QTextStream>

namespace {

// The translators' context of this tool's texts.
struct Tool {
    // The context must match the one in the QT_TRANSLATE_NOOP texts below, or Tool::tr would not
    // find their translations.
    Q_DECLARE_TR_FUNCTIONS(reports::engine::ReportTool)
};

// What the options' own texts do not say; the help prints it after them.
const char* const Description = QT_TRANSLATE_NOOP(
    "reports::engine::ReportTool",
    "Runs the report file REPORTFILE (for example rptBook1.rpt) in the working directory, as\n"
    "the program's report commands do, and writes the result to a disk file or a PDF file.");
//: keep the lines within 80 characters and the codes' columns aligned
const char* const Epilogue = QT_TRANSLATE_NOOP(
    "reports::engine::ReportTool",
    "\n"
    "Disk file types (--type), as in the destination dialog:\n"
    "  0 Record Format            1 Tab Separated\n"
    "  2 Text Format              3 DIF Format\n"
    "  4 Comma Separated Values   6 Tab Separated Values\n"
    "\n"
    "The file replaces the previous one only when it is complete: a report that fails (a full\n"
    "disk, a read-only folder) leaves the previous file as it was and nothing beside it. Only\n"
    "regular files are written and read; a FIFO or a device is refused. The date printed in page\n"
    "footers is today's, or KESTROVA_REPORT_DATE (YYYY-MM-DD) when set. No display is needed.\n"
    "\n"
    "Exit status: 0 on success; 1 when the report fails, with the engine's message on standard\n"
    "error; 2 for a wrong command line.\n");

// Standard error carries the engine's message alone: Qt's own warnings about the headless
// platform (no runtime folder, no display) say nothing about the report.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Qt ends the program after a fatal message, so without this line it would stop with no word
    // of the reason.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        QTextStream(stderr) << message << "\n";
}

} // namespace

// Checks the command line first, returning usageError before any file name is handed to the
// report; then sets up the job, runs it to one destination and turns a ReportError into exit
// status 1.
int main(int argc, char* argv[])
{
    // The platform plugin is chosen when QGuiApplication is constructed, so the variable has to be
    // set before that. A platform that the user has named, or a display that is present, is left
    // alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before the application object, whose construction can already bring out the
    // platform warnings that the handler drops.
    qInstallMessageHandler(quietMessages);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName("kestrova-report");
    // Has to come before the first Tool::tr, since the option texts are translated as they are
    // built.
    l10n::installTranslations();
    backup::backUpBeforeUpgrades();

    QCommandLineParser parser;
    // Lets -type 4 mean --type 4; by default Qt would read it as the short options t, y, p and e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(Tool::tr(Description));
    // The last argument is the default that parser.value(data) returns when the option is absent,
    // so setDataFiles gets a name in either case.
    const QCommandLineOption data("data",
                                  Tool::tr("The catalogue to read (default \"Media.mdb\"; "
                                           "relative names are relative to the working "
                                           "directory)."),
                                  Tool::tr("FILE"), "Media.mdb");
    const QCommandLineOption formula("formula",
                                     Tool::tr("The selection formula, for example "
                                              "\"{Book.MediaID} = 3\"; without it the report "
                                              "covers every record that the report file "
                                              "reads."),
                                     Tool::tr("TEXT"));
    const QCommandLineOption type("type",
                                  Tool::tr("The disk file format: one of the codes below."),
                                  Tool::tr("CODE"));
    const QCommandLineOption out("out", Tool::tr("The disk file to write (needs --type)."),
                                 Tool::tr("FILE"));
    const QCommandLineOption pdf("pdf",
                                 Tool::tr("Write the printed pages as a PDF file instead."),
                                 Tool::tr("FILE"));
    const QCommandLineOption sql("sql",
                                 Tool::tr("Print the SQL that reads the report's rows and exit."));
    const QCommandLineOption raw("raw-cells",
                                 Tool::tr("Write text cells as they stand; without it a cell "
                                          "that starts with =, +, -, @, a tab or a carriage "
                                          "return gets a leading ' so that a spreadsheet shows "
                                          "it as text instead of running it as a formula."));
    const QCommandLineOption help({"h", "help"}, Tool::tr("Show this text."));
    parser.addOptions({data, formula, type, out, pdf, sql, raw, help});
    parser.addPositionalArgument(Tool::tr("REPORTFILE"), Tool::tr("The report file to run."),
                                 Tool::tr("(--type CODE --out FILE | --pdf FILE) REPORTFILE"));
    // parse only reports an error, where process would print it and end the program itself; this
    // leaves the wording and the exit status to cli::usageError.
    if (!parser.parse(QCoreApplication::arguments()))
        return cli::usageError(parser.errorText());
    // Help is answered before the report file is asked for, so that --help works alone.
    if (parser.isSet(help)) {
        QTextStream(stdout) << cli::helpText(parser, Tool::tr(Epilogue));
        return 0;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1)
        return cli::usageError(files.isEmpty() ? Tool::tr("the report file is missing")
                                               : Tool::tr("give exactly one report file"));
    const bool toPdf = parser.isSet(pdf);
    const bool toDisk = parser.isSet(type) || parser.isSet(out);
    // --sql writes no file, so it needs no destination.
    if (!parser.isSet(sql)) {
        // Equal means both or neither: --pdf together with --out is refused here, and so is a call
        // with no destination at all.
        if (toPdf == toDisk)
            return cli::usageError(
                Tool::tr("give either --type CODE --out FILE or --pdf FILE"));
        // toDisk is true with either option, so this catches a --type without its --out and the
        // reverse.
        if (toDisk && !(parser.isSet(type) && parser.isSet(out)))
            return cli::usageError(Tool::tr("--type and --out go together"));
    }
    // Stays true without --type, because toInt, which sets it, then does not run. The code 0 goes
    // unused in that case, as runToDisk is reached only with --type.
    bool numeric = true;
    const int code = parser.isSet(type) ? parser.value(type).toInt(&numeric) : 0;
    if (!numeric)
        return cli::usageError(Tool::tr("--type needs a number: 0, 1, 2, 3, 4 or 6"));

    reports::engine::ReportJob report;
    // only this front end reads the date from the environment: the program itself reads none
    const QString date = qEnvironmentVariable("KESTROVA_REPORT_DATE");
    // An empty variable counts as unset and leaves the job's own print date.
    if (!date.isEmpty()) {
        const QDate day = QDate::fromString(date, Qt::ISODate);
        if (!day.isValid())
            return cli::usageError(
                Tool::tr("KESTROVA_REPORT_DATE needs a date as YYYY-MM-DD, not \"%1\"").arg(date));
        report.setPrintDate(day);
    }
    try {
        report.setDataFiles(0, parser.value(data));
        report.setReportFileName(files.front());
        report.setSelectionFormula(parser.value(formula));
        // Returning here leaves a --pdf or --out file given along with --sql unwritten.
        if (parser.isSet(sql)) {
            QTextStream(stdout) << report.selectSql() << "\n";
            return 0;
        }
        if (toPdf) {
            report.runToPdf(parser.value(pdf));
        } else {
            report.setPrintFileType(code);
            report.setPrintFileName(parser.value(out));
            // Set for disk files only; with --pdf the option is accepted and changes nothing.
            report.setRawCells(parser.isSet(raw));
            report.runToDisk();
        }
    } catch (const reports::engine::ReportError& e) {
        QTextStream(stderr) << "kestrova-report: " << e.text() << "\n";
        return 1;
    }
    // A warning comes with a finished report, so the exit status remains 0.
    if (const QString warning = report.lastWarning(); !warning.isEmpty())
        QTextStream(stderr) << "kestrova-report: " << Tool::tr("warning: %1").arg(warning) << "\n";
    return 0;
}
