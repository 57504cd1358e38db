/*
 * Reads one command line that serves two roles. With --child the process creates the Qt
 * application its case needs, runs the case on the program or the reference side, and answers with
 * a line of times and an exit code. Without it the options become a BenchOptions, and the exit
 * code is what BenchPlan's run returns.
 */
#include "BenchPlan.h"
#include "Cases.h"

#include "catalog/EngineError.h"

#include <QApplication>
#include <QGuiApplication>
#include <QCommandLineParser>
#include <QDir>
#include <cstdio>
#include <memory>
#include <stdexcept>

// kestrova-bench: measures the program's real code paths on generated catalogues beside the raw
// cost of the same data work, and prints the figures as markdown. Each figure runs in a child
// process of its own (kestrova-bench --child ...), so its peak memory is its own.
namespace {

// Only the line of times goes to standard output; messages go to standard error. A case that
// cannot be measured here has an exit code of its own, apart from a failed one.
int runChildCase(const QCommandLineParser& p, int argc, char** argv)
{
    bench::CaseArgs a;
    a.name = p.value("child");
    // A text that is not a number reads as 0, which becomes one run.
    a.runs = std::max(1, p.value("runs").toInt());
    a.source = p.value("source");
    const bool program = p.value("side") == "program";
    std::unique_ptr<QCoreApplication> application;
    if (program) {
        // The platform plugin is chosen while QApplication is constructed, so the variable must be
        // set first. A value already in the environment wins.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QApplication>(argc, argv);
    } else if (a.name.startsWith("qt-")) { // Qt's own engines need fonts, not windows
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    try {
        const std::vector<double> times =
            program ? bench::runProgramCase(a) : bench::runReferenceCase(a);
        // Printed after the last run, so a case that throws midway leaves no partial line. Two
        // runs give, say, "ms 12.345 11.980".
        std::printf("ms");
        for (double t : times)
            std::printf(" %.3f", t);
        std::printf("\n");
        return bench::CaseDone;
    } catch (const bench::CaseUnavailableError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.what));
        return bench::CaseUnavailable;
    } catch (const catalog::EngineError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    return bench::CaseFailed;
}

} // namespace

int main(int argc, char** argv)
{
    QCommandLineParser p;
    p.setApplicationDescription("Kestrova benchmarks: the program beside the raw engine.");
    p.addHelpOption();
    p.addOptions({
        {"work", "folder for generated catalogues and scratch files", "dir"},
        {"runs", "runs per figure (the median is shown)", "n", "5"},
        {"sizes", "catalogue sizes, comma-separated", "list", "1000,10000,100000"},
        {"data", "folder of the report files", "dir"},
        {"only", "groups to measure, comma-separated: main-window, media-lists, editors, "
                 "lookups, track-list, reports, previews, repairs, hardening", "list"},
        {"child", "internal: measure one case", "case"},
        {"side", "internal: program or reference", "side", "program"},
        {"source", "internal: the pristine catalogue", "file"},
    });
    // The arguments are collected by hand because no application object exists yet: a child picks
    // its kind from them, and a process may hold only one.
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    p.process(args);
    if (p.isSet("child"))
        return runChildCase(p, argc, argv);

    QCoreApplication application(argc, argv);
    const QString bin = QCoreApplication::applicationDirPath();
    bench::BenchOptions o;
    o.binDir = bin;
    o.libDir = QDir(bin + "/../lib").absolutePath();
    o.workDir = QDir(p.isSet("work") ? p.value("work") : bin + "/../bench-work").absolutePath();
    // The macro must be a string literal, since it is joined to "/data" at compile time.
    o.dataDir = p.isSet("data") ? p.value("data") : QString(KESTROVA_SOURCE_DIR "/data");
    o.runs = std::max(1, p.value("runs").toInt());
    o.only = p.value("only").split(',', Qt::SkipEmptyParts);
    // The list is emptied first so that --sizes, or its default, is the only source. Empty parts
    // are dropped: "1000,,10000" gives two sizes.
    o.sizes.clear();
    for (const QString& s : p.value("sizes").split(',', Qt::SkipEmptyParts))
        o.sizes.push_back(s.toInt());
    return bench::BenchPlan(o).run();
}
