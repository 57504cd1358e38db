#pragma once

#include "reports/engine/ReportError.h"
#include "reports/engine/ReportJob.h"

#include <QObject>
#include <QString>
#include <memory>

class QWidget;

namespace reports::engine {

// Destination codes of the control.
enum Destination : int { ToWindow = 0, ToPrinter = 1, ToFile = 2 };

// The report control that the program drives: it only sets values and runs. Values stay set
// from one run to the next. run() reads the report file (relative to the working directory),
// opens the data file by itself, selects the rows the formula allows and sends the report to
// the destination: the preview window, the printer or a disk file. Failures throw
// ReportError, at the latest from run().
class ReportControl : public QObject, public ReportJob {
    Q_OBJECT
public:
    explicit ReportControl(QObject* parent = nullptr);
    ~ReportControl() override;

    void setDestination(int destination);
    int destination() const;
    void setCopiesToPrinter(double copies);
    double copiesToPrinter() const;

    // Action 1 produces the report with the values set; other values are refused.
    void setAction(int action);
    void run();

    // The window over which progress and the preview window appear (may be null).
    void setParentWidget(QWidget* parent);

    // Beyond the control's own values, for tests.
    void setShowProgress(bool show);          // default on (needs a QApplication)
    void setProgressDelay(int milliseconds);  // before the progress dialog appears; 500
    QWidget* lastPreview() const; // the preview window of the last run to the screen, if open

protected:
    RunSettings settings() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace reports::engine
