#include "desktop/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

QMargins g_frameMargins;

QMargins framedMargins(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

void place(QWidget* window, QSizeF screen, const QMargins& m)
{
    const double width = window->width() + m.left() + m.right();
    const double height = window->height() + m.top() + m.bottom();
    window->move(int(std::lround((screen.width() - width) / 2.0)),
                 int(std::lround((screen.height() - height) / 2.0)));
}

// Waits for the first exposure of a window placed before the window manager framed it, and
// places it again with the frame it got, unless the window has been moved since.
class FramePlacer : public QObject {
public:
    static constexpr const char* Name = "desktop_FramePlacer";
    FramePlacer(QWidget* window, QSizeF screen, QMargins assumed)
        : QObject(window), m_window(window), m_screen(screen), m_assumed(assumed)
    {
        window->installEventFilter(this);
        setObjectName(Name);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Show && m_window->windowHandle()
            && !m_watchingWindow) {
            m_watchingWindow = true;
            m_window->windowHandle()->installEventFilter(this);
            m_placedAt = m_window->pos();
        } else if (m_watchingWindow && m_window
                   && ((watched == m_window->windowHandle() && event->type() == QEvent::Expose)
                       || (watched == m_window && event->type() == QEvent::Move))) {
            // the frame may become known with the first exposure or only with a later move
            const QMargins m = framedMargins(m_window);
            if (!m.isNull()) {
                g_frameMargins = m;
                // pos() may report the client's corner until the frame is known
                const int drift = (m_window->pos() - m_placedAt).manhattanLength();
                if (m != m_assumed && drift <= m.left() + m.top() + 2) {
                    fitToScreen(m_window); // the frame may have made it too large
                    place(m_window, m_screen, m);
                }
                m_watchingWindow = false;
                deleteLater();
            }
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    QSizeF m_screen;
    QMargins m_assumed;
    QPoint m_placedAt;
    bool m_watchingWindow = false;
};

} // namespace

void centreFrame(QWidget* window, QSizeF screen)
{
    if (!window)
        return;
    QMargins m = framedMargins(window);
    const bool framed = !m.isNull();
    if (framed)
        g_frameMargins = m;
    else
        m = g_frameMargins;
    place(window, screen, m);
    if (!framed && !window->isVisible() && !window->findChild<QObject*>(FramePlacer::Name,
                                                                         Qt::FindDirectChildrenOnly))
        new FramePlacer(window, screen, m);
}

void centreFrameOnScreen(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    centreFrame(window, screen ? QSizeF(screen->size()) : QSizeF(1024, 768));
}

QMargins knownFrameMargins() { return g_frameMargins; }

void fitToScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // its own frame once it has one, else the one the others got
    QMargins frame = window->isVisible() ? framedMargins(window) : QMargins();
    if (frame.isNull())
        frame = knownFrameMargins();
    const QSize room = screen->availableGeometry().size().shrunkBy(frame);
    const QSize fitted = window->size().boundedTo(room).expandedTo(window->minimumSize());
    if (fitted != window->size())
        window->resize(fitted);
    // and wholly on the screen where it fits, frame included
    const QRect free = screen->availableGeometry();
    const QRect frameRect = QRect(window->pos(), fitted + QSize(frame.left() + frame.right(),
                                                                frame.top() + frame.bottom()));
    QPoint at = frameRect.topLeft();
    at.setX(std::max(free.left(), std::min(at.x(), free.right() + 1 - frameRect.width())));
    at.setY(std::max(free.top(), std::min(at.y(), free.bottom() + 1 - frameRect.height())));
    if (at != window->pos() && window->testAttribute(Qt::WA_Moved))
        window->move(at);
}

} // namespace desktop
