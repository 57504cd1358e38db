/*
 * Polls the catalogue's data version and reruns the window's refill when the number differs from
 * the one last shown. The timer and the window's activation both ask idle() before they call
 * check(), which compares version() with m_seen. The timer runs between the window's Show and Hide
 * events. seen() and check() share m_seen, so a window that fills itself without calling seen()
 * may be filled again at the next look.
 */
#include "state/CatalogWatch.h"

#include "state/SharedState.h"
#include "toolkit/ListBox.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace app {

CatalogWatch::CatalogWatch(QWidget* window, std::function<void()> refill)
    : QObject(window), m_window(window), m_refill(std::move(refill)), m_timer(new QTimer(this))
{
    m_timer->setInterval(IdleCheckMs);
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (idle())
            check();
    });
    window->installEventFilter(this);
}

qint64 CatalogWatch::version() const
{
    if (!CatalogDb || !CatalogDb->isOpen())
        return -1;
    try {
        return CatalogDb->dataVersion();
    } catch (const catalog::EngineError&) {
        return -1; // locked by the other program's commit just now: the next look sees it
    }
}

void CatalogWatch::seen() { m_seen = version(); }

bool CatalogWatch::check()
{
    // Taken before the refill: a commit that lands while m_refill() runs leaves a version other
    // than the one stored below, so the next look refills again.
    const qint64 now = version();
    if (now < 0 || now == m_seen)
        return false;
    try {
        m_refill();
        m_seen = now;
    } catch (const catalog::EngineError&) {
        // the other program is still writing: the list is read again at the next look
    }
    return true;
}

bool CatalogWatch::idle() const
{
    return m_window->isVisible() && !QApplication::activeModalWidget() &&
           !QApplication::activePopupWidget() &&
           CatalogDb && CatalogDb->isOpen() && !CatalogDb->inTransaction();
}

bool CatalogWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Show:
            m_timer->start();
            break;
        case QEvent::Hide:
            m_timer->stop();
            break;
        case QEvent::WindowActivate:
            if (idle())
                check();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void RefillKeepingSelection(toolkit::ListBox* list, const std::function<void()>& fill)
{
    const int before = list->listIndex();
    const bool had = before >= 0;
    // Row numbers can shift when the list is rebuilt, so the entry is remembered by its data;
    // among duplicates the first match is selected.
    const int data = had ? list->itemData(before) : 0;
    fill();
    if (!had)
        return;
    for (int i = 0; i < list->listCount(); ++i)
        if (list->itemData(i) == data) {
            list->setListIndex(i);
            return;
        }
}

} // namespace app
