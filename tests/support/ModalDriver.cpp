/*
 * Works through a queue of expected modal dialogs from a timer: expect() appends an entry, and
 * poll() uses the front one when its name matches the active modal widget. Dialogs must therefore
 * be expected in the order in which they open. What happened can be read afterwards from the
 * pending, handled and unexpected names.
 */
#include "ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>

ModalDriver::ModalDriver()
{
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
    m_timer.start(); // also with nothing expected, so that no stray dialog can hang a test
}

ModalDriver::~ModalDriver() = default;

void ModalDriver::expect(const QString& objectName, Action action)
{
    m_pending.push_back({objectName, std::move(action)});
}

void ModalDriver::expectClick(const QString& objectName, const QString& button)
{
    expect(objectName, [button](QWidget* dialog) { click(dialog, button); });
}

QStringList ModalDriver::pendingNames() const
{
    QStringList out;
    for (const auto& e : m_pending)
        out << e.name;
    return out;
}

void ModalDriver::clear()
{
    m_pending.clear();
    m_handled.clear();
    m_unexpected.clear();
}

void ModalDriver::click(QWidget* dialog, const QString& button)
{
    auto* b = dialog->findChild<QAbstractButton*>(button);
    if (!b) {
        // qFail() only records the failure, so the dialog is still open on return; poll() then
        // rejects it without reporting a second failure.
        QTest::qFail(qPrintable(QString("%1 has no button %2").arg(dialog->objectName(), button)),
                     __FILE__, __LINE__);
        return;
    }
    b->click();
}

void ModalDriver::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    if (m_pending.empty() || modal->objectName() != m_pending.front().name) {
        // The expectation at the front stays queued and can still match a later dialog.
        m_unexpected << modal->objectName();
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(QDialog::Rejected);
        else
            modal->hide();
        return;
    }
    // Taken off the queue before the action runs, because a nested dialog makes poll() run again
    // inside it and must meet the next expectation.
    Expectation e = std::move(m_pending.front());
    m_pending.pop_front();
    m_handled << e.name;
    // Becomes null if the action deletes the dialog, so the check afterwards never uses a dangling
    // pointer.
    QPointer<QWidget> answered = modal;
    e.action(modal); // may open a nested modal dialog, answered by this same timer
    if (answered && answered->isVisible()) {
        // an action closes its dialog; one left open would hang the test in exec()
        if (!QTest::currentTestFailed())
            QTest::qFail(qPrintable(QString("%1 stayed open after its action").arg(e.name)),
                         __FILE__, __LINE__);
        if (auto* dialog = qobject_cast<QDialog*>(answered.data()))
            dialog->done(QDialog::Rejected);
        else
            answered->hide();
    }
}
