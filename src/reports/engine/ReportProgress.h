#pragma once

#include "reports/engine/RunProgress.h"

#include <QPointer>
#include <QString>

class QProgressDialog;
class QWidget;

namespace reports::engine {

// The progress of one report run in the windows: the hourglass at once, and a progress dialog
// with a Cancel button once the work has taken longer than a moment.
class ReportProgress : public RunProgress {
public:
    ReportProgress(QWidget* parent, bool enabled, int delayMs, const QString& label);
    ~ReportProgress() override;
    ReportProgress(const ReportProgress&) = delete;
    ReportProgress& operator=(const ReportProgress&) = delete;

    bool shown() const override { return !m_dialog.isNull(); }
    void setLabel(const QString& label) override;
    void advance(qint64 done, qint64 total, int from = 0, int to = 1000) override;
    QProgressDialog* dialog() const;

private:
    // The parent window owns the dialog; this pointer only follows it, and the run deletes the
    // dialog when it ends first.
    QPointer<QProgressDialog> m_dialog;
    int m_value = 0;
    bool m_cursor = false;
};

} // namespace reports::engine
