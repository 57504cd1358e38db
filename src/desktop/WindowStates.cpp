/*
 * Gives windows a title bar without buttons and puts them back when they are minimised, maximised
 * or made full screen all the same. An event filter owned by the window sees the change and
 * restores the state from the event loop.
 */
#include "desktop/WindowStates.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace desktop {
namespace {

constexpr Qt::WindowStates refused =
    Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

class NormalStateKeeper : public QObject {
public:
    static constexpr const char* Name = "desktop_NormalStateKeeper";
    explicit NormalStateKeeper(QWidget* window) : QObject(window), m_window(window)
    {
        setObjectName(Name);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::WindowStateChange
            && (m_window->windowState() & refused)) {
            // not from within the change itself: the platform is still applying it
            QTimer::singleShot(0, this, [w = m_window] {
                // Looked at again because the window may be gone, hidden or already restored by
                // now; show() would bring up a window hidden meanwhile.
                if (w && (w->windowState() & refused) && w->isVisible()) {
                    w->setWindowState(w->windowState() & ~refused);
                    w->show();
                    w->raise();
                    w->activateWindow();
                }
            });
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
};

} // namespace

Qt::WindowFlags noControlBoxFlags(Qt::WindowType base)
{
    return base | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

void keepNormalState(QWidget* window)
{
    // The name finds a keeper from an earlier call, so a window gets one filter however often this
    // runs.
    if (window && !window->findChild<QObject*>(NormalStateKeeper::Name, Qt::FindDirectChildrenOnly))
        new NormalStateKeeper(window);
}

} // namespace desktop
