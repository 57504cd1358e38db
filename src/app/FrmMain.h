#pragma once

#include "toolkit/Form.h"

class QMenu;
class QAction;
namespace toolkit { class ListBox; }

namespace app {

class CatalogWatch;

// The main window: start-up in its Load, the list of media types refilled on every
// activation and when another program changed the catalogue, the root of all navigation, and
// the program's exit.
class FrmMain : public toolkit::Form {
    Q_OBJECT
public:
    explicit FrmMain(QWidget* parent = nullptr);

    toolkit::ListBox* lstMedia() const { return m_lstMedia; }
    bool startupFailed() const { return m_startupFailed; }

protected:
    void onLoad() override;
    void onActivate() override;
    void onUnload() override;

private:
    void fillList();
    void openMediaType();
    QAction* addCommand(QMenu* menu, const char* name, const QString& caption);

    toolkit::ListBox* m_lstMedia;
    bool m_startupFailed = false;
    CatalogWatch* m_watch;
};

} // namespace app
