#pragma once

#include <QString>

namespace reports::engine {

// Thrown out of the work when the user cancels the run.
struct ReportCancelled {};

// What a report run tells about its advance. This one tells nobody: headless runs (the
// command-line front end, tests) use it as it is; the windows show a progress dialog instead.
// Steps are counted in thousandths of the whole, so the phases (reading rows, drawing pages)
// can share one bar.
class RunProgress {
public:
    virtual ~RunProgress() = default;

    // Whether anybody sees the steps: only then does the run count its rows beforehand.
    virtual bool shown() const { return false; }
    virtual void setLabel(const QString&) {}
    // done of total within the phase that spans [from, to) thousandths; may throw
    // ReportCancelled.
    virtual void advance(qint64 /*done*/, qint64 /*total*/, int /*from*/ = 0, int /*to*/ = 1000)
    {
    }
};

} // namespace reports::engine
