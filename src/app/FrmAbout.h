#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace app {

// The About box: the product name and version from the build, a line and a short description,
// shown modally over the main window. It is built afresh for every showing, has a fixed border
// and no control box; OK, or Esc, closes it.
class FrmAbout : public QDialog {
    Q_OBJECT
public:
    // Help, About (mnuAbout): shows a new About box over the main window until it is closed.
    static void showModal(QWidget* mainWindow);

    explicit FrmAbout(QWidget* parent = nullptr);

protected:
    // Esc: presses OK.
    void reject() override;
    // Without a control box, a close from the window manager is refused; Esc and OK close.
    void closeEvent(QCloseEvent* event) override;

private:
    void onLoad();
    void cmdOK_Click();

    QLabel* m_lblProduct;
    QLabel* m_lblVersion;
    QPushButton* m_cmdOK;
};

} // namespace app
