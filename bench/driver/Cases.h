#pragma once

#include <QString>
#include <vector>

namespace bench {

// What a child process is asked to measure. It runs in a working directory that holds the
// catalogue as "Media.mdb"; source is the pristine catalogue for cases that consume their copy.
struct CaseArgs {
    QString name;
    int runs = 5;
    QString source;
};

// Exit codes of a case: measured, or the window it needs is not in this build.
inline constexpr int CaseDone = 0;
inline constexpr int CaseFailed = 1;
inline constexpr int CaseUnavailable = 3;

// Each runs the case args.runs times and returns the times in milliseconds; throws
// std::runtime_error when the program did not do what the figure assumes (a wrong fill, an
// unexpected message), so no figure is printed for work that was not done.
std::vector<double> runProgramCase(const CaseArgs& args); // the real windows, headless
std::vector<double> runReferenceCase(const CaseArgs& args); // the same data work, raw SQLite

// The cost of the program's safe connections: the same open and query on a hardened and on
// a plain connection ("hardening-list": a 100 000-item list; "hardening-report": the report
// query in KESTROVA_BENCH_REPORT_SQL).
std::vector<double> runHardeningCase(const CaseArgs& args, bool hardened);

// Thrown by runProgramCase when a window of the case is not registered in this build.
struct CaseUnavailableError {
    QString what;
};

} // namespace bench
