#pragma once

#include <QObject>
#include <functional>

class QTimer;
class QWidget;
namespace toolkit { class ListBox; }

namespace app {

// Notices when another program (kestrova-import, the sqlite3 shell, a second Kestrova) has
// committed to the open catalogue, by SQLite's data_version, which only other connections'
// commits change. It looks when its window is activated and every IdleCheckMs while the
// window is shown and idle (no modal window or open menu, no transaction of ours), and after a
// change calls `refill`. The window calls seen() when it fills itself.
class CatalogWatch : public QObject {
public:
    static constexpr int IdleCheckMs = 1000;

    CatalogWatch(QWidget* window, std::function<void()> refill);

    // The catalogue as it is now counts as shown; call before reading what the window shows.
    void seen();
    // Looks now, and refills when another program changed the catalogue; true when it did.
    bool check();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool idle() const;
    qint64 version() const; // -1 when it cannot be read now

    QWidget* m_window;
    std::function<void()> m_refill;
    QTimer* m_timer;
    qint64 m_seen = -1;
};

// Runs fill, which rebuilds the list, and selects again the entry (by its data) that was
// selected before, when it is still there.
void RefillKeepingSelection(toolkit::ListBox* list, const std::function<void()>& fill);

} // namespace app
