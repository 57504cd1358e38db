/*
 * Shows a report run as a wait cursor and a delayed, cancellable dialog, and turns a press of
 * Cancel into a thrown ReportCancelled. Without a dialog, advance and poll return at once, so
 * callers need no test of their own.
 */
#include "reports/engine/ReportProgress.h"

#include <QApplication>
#include <QProgressDialog>

namespace reports::engine {

ReportProgress::ReportProgress(QWidget* parent, bool enabled, int delayMs, const QString& label)
{
    if (!enabled || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_cursor = true;
    m_dialog = new QProgressDialog(
        label, QCoreApplication::translate("reports::engine::ReportProgress", "Cancel"), 0, 1000,
        parent);
    m_dialog->setObjectName("dlgReportProgress");
    //: the progress window's title while a report runs
    m_dialog->setWindowTitle(
        QCoreApplication::translate("reports::engine::ReportProgress", "Report"));
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setMinimumDuration(delayMs);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setValue(0);
}

ReportProgress::~ReportProgress()
{
    // The pointer is null when the parent has already deleted the dialog, and deleting null does
    // nothing.
    delete m_dialog;
    if (m_cursor)
        QApplication::restoreOverrideCursor();
}

QProgressDialog* ReportProgress::dialog() const { return m_dialog; }

void ReportProgress::setLabel(const QString& label)
{
    if (m_dialog)
        m_dialog->setLabelText(label);
}

// Maps done of total onto the range from..to: 50 of 200 in 500..1000 gives 625. A total of 0 gives
// the range's end, and 999 is the ceiling.
void ReportProgress::advance(qint64 done, qint64 total, int from, int to)
{
    if (!m_dialog)
        return;
    // each update runs the event loop, so only when the bar moves: at most a thousand a run
    const int value =
        std::min(999, total > 0 ? from + int((to - from) * std::min(done, total) / total) : to);
    if (value == m_value)
        return;
    m_value = value;
    m_dialog->setValue(value);
    if (m_dialog->wasCanceled())
        throw ReportCancelled{};
}

void ReportProgress::poll()
{
    if (!m_dialog)
        return;
    // No value is set here, so events are pumped by hand for the Cancel click to arrive.
    QCoreApplication::processEvents();
    if (m_dialog->wasCanceled())
        throw ReportCancelled{};
}

} // namespace reports::engine
