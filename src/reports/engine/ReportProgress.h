#pragma once

#include <QString>
#include <memory>

class QProgressDialog;
class QWidget;

namespace reports::engine {

// Thrown out of the work when the user presses Cancel in the progress dialog.
struct ReportCancelled {};

// The progress of one report run: the hourglass at once, and a progress dialog with a Cancel
// button once the work has taken longer than a moment. Steps are counted in thousandths of the
// whole, so the phases (reading rows, drawing pages) can share one bar.
class ReportProgress {
public:
    ReportProgress(QWidget* parent, bool enabled, int delayMs, const QString& label);
    ~ReportProgress();
    ReportProgress(const ReportProgress&) = delete;
    ReportProgress& operator=(const ReportProgress&) = delete;

    void setLabel(const QString& label);
    // done of total within the phase that spans [from, to) thousandths; throws ReportCancelled.
    void advance(qint64 done, qint64 total, int from = 0, int to = 1000);
    QProgressDialog* dialog() const;

private:
    std::unique_ptr<QProgressDialog> m_dialog;
    int m_value = 0;
    bool m_cursor = false;
};

} // namespace reports::engine
