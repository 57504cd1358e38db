#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>

class QWidget;

// Answers modal dialogs in tests. Each expectation names a dialog by its objectName and says
// what to do with it (set controls, then close it, for example by clicking OK). A zero-interval
// timer looks at QApplication::activeModalWidget() on every turn of the event loop, so the
// action runs as soon as the dialog is up, with no fixed delay. A modal dialog that no
// expectation names is recorded and rejected at once, and a dialog that its action left open
// fails the test and is rejected, so a wrong dialog fails the test instead of hanging it.
class ModalDriver : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void(QWidget* dialog)>;

    ModalDriver();
    ~ModalDriver() override;

    // Adds an expectation after the ones already queued.
    void expect(const QString& objectName, Action action);
    // Clicks the named button of the dialog.
    void expectClick(const QString& objectName, const QString& button);

    bool allHandled() const { return m_pending.empty(); }
    QStringList pendingNames() const;
    QStringList handledNames() const { return m_handled; }
    QStringList unexpectedNames() const { return m_unexpected; }
    void clear();

    static void click(QWidget* dialog, const QString& button);

private:
    struct Expectation {
        QString name;
        Action action;
    };
    void poll();

    std::deque<Expectation> m_pending;
    QStringList m_handled;
    QStringList m_unexpected;
    QTimer m_timer;
};
