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

// What the options' own texts do not say; the help prints it after them.
const char* const Description =
    "Runs the report file REPORTFILE (for example rptBook1.rpt) in the working directory, as\n"
    "the program's report commands do, and writes the result to a disk file or a PDF file.";
const char* const Epilogue = R"(
Disk file types (--type), as in the destination dialog:
  0 Record Format            1 Tab Separated
  2 Text Format              3 DIF Format
  4 Comma Separated Values   6 Tab Separated Values

The file replaces the previous one only when it is complete: a report that fails (a full
disk, a read-only folder) leaves the previous file as it was and nothing beside it. Only
regular files are written and read; a FIFO or a device is refused. The date printed in page
footers is today's, or KESTROVA_REPORT_DATE (YYYY-MM-DD) when set. No display is needed.

Exit status: 0 on success; 1 when the report fails, with the engine's message on standard
error; 2 for a wrong command line.
)";

// Standard error carries the engine's message alone: Qt's own warnings about the headless
// platform (no runtime folder, no display) say nothing about the report.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        QTextStream(stderr) << message << "\n";
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName("kestrova-report");
    l10n::installTranslations();
    backup::backUpBeforeUpgrades();

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(Description);
    const QCommandLineOption data("data",
                                  "The catalogue to read (default \"Media.mdb\"; relative names "
                                  "are relative to the working directory).",
                                  "FILE", "Media.mdb");
    const QCommandLineOption formula("formula",
                                     "The selection formula, for example \"{Book.MediaID} = "
                                     "3\"; without it the report covers every record that the "
                                     "report file reads.",
                                     "TEXT");
    const QCommandLineOption type("type", "The disk file format: one of the codes below.",
                                  "CODE");
    const QCommandLineOption out("out", "The disk file to write (needs --type).", "FILE");
    const QCommandLineOption pdf("pdf", "Write the printed pages as a PDF file instead.",
                                 "FILE");
    const QCommandLineOption sql("sql", "Print the SQL that reads the report's rows and exit.");
    const QCommandLineOption raw("raw-cells",
                                 "Write text cells as they stand; without it a cell that starts "
                                 "with =, +, -, @, a tab or a carriage return gets a leading ' "
                                 "so that a spreadsheet shows it as text instead of running it "
                                 "as a formula.");
    const QCommandLineOption help({"h", "help"}, "Show this text.");
    parser.addOptions({data, formula, type, out, pdf, sql, raw, help});
    parser.addPositionalArgument("REPORTFILE", "The report file to run.",
                                 "(--type CODE --out FILE | --pdf FILE) REPORTFILE");
    if (!parser.parse(QCoreApplication::arguments()))
        return cli::usageError(parser.errorText());
    if (parser.isSet(help)) {
        QTextStream(stdout) << cli::helpText(parser, Epilogue);
        return 0;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1)
        return cli::usageError(files.isEmpty() ? "the report file is missing"
                                          : "give exactly one report file");
    const bool toPdf = parser.isSet(pdf);
    const bool toDisk = parser.isSet(type) || parser.isSet(out);
    if (!parser.isSet(sql)) {
        if (toPdf == toDisk)
            return cli::usageError("give either --type CODE --out FILE or --pdf FILE");
        if (toDisk && !(parser.isSet(type) && parser.isSet(out)))
            return cli::usageError("--type and --out go together");
    }
    bool numeric = true;
    const int code = parser.isSet(type) ? parser.value(type).toInt(&numeric) : 0;
    if (!numeric)
        return cli::usageError("--type needs a number: 0, 1, 2, 3, 4 or 6");

    reports::engine::ReportJob report;
    // only this front end reads the date from the environment: the program itself reads none
    const QString date = qEnvironmentVariable("KESTROVA_REPORT_DATE");
    if (!date.isEmpty()) {
        const QDate day = QDate::fromString(date, Qt::ISODate);
        if (!day.isValid())
            return cli::usageError("KESTROVA_REPORT_DATE needs a date as YYYY-MM-DD, not \"" + date +
                              "\"");
        report.setPrintDate(day);
    }
    try {
        report.setDataFiles(0, parser.value(data));
        report.setReportFileName(files.front());
        report.setSelectionFormula(parser.value(formula));
        if (parser.isSet(sql)) {
            QTextStream(stdout) << report.selectSql() << "\n";
            return 0;
        }
        if (toPdf) {
            report.runToPdf(parser.value(pdf));
        } else {
            report.setPrintFileType(code);
            report.setPrintFileName(parser.value(out));
            report.setRawCells(parser.isSet(raw));
            report.runToDisk();
        }
    } catch (const reports::engine::ReportError& e) {
        QTextStream(stderr) << "kestrova-report: " << e.text() << "\n";
        return 1;
    }
    if (const QString warning = report.lastWarning(); !warning.isEmpty())
        QTextStream(stderr) << "kestrova-report: warning: " << warning << "\n";
    return 0;
}
