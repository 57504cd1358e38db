/*
 * Shows product name, version and description in a fixed-size modal box. The constructor builds
 * the widgets and then calls onLoad, which fills in the texts, fits the size and centres the box.
 * OK and Esc both end in cmdOK_Click, the one place that finishes the dialog, while a close
 * request from the window manager is ignored.
 */
#include "app/FrmAbout.h"

#include "desktop/WindowStates.h"
#include "state/SharedState.h"

#include "Version.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

// exec() blocks until the box is closed, so the box can live on the stack; its result is not
// needed.
void FrmAbout::showModal(QWidget* mainWindow)
{
    FrmAbout about(mainWindow);
    about.exec();
}

FrmAbout::FrmAbout(QWidget* parent)
    : QDialog(parent, desktop::noControlBoxFlags(Qt::Dialog))
{
    setObjectName("FrmAbout");
    setModal(true);
    desktop::keepNormalState(this);

    m_lblProduct = new QLabel(this);
    m_lblProduct->setObjectName("lblProduct");
    m_lblProduct->setAlignment(Qt::AlignCenter);
    QFont big = m_lblProduct->font();
    // Scaled from the font in use instead of a fixed size, so it follows the user's settings: 10
    // points become 16.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    m_lblProduct->setFont(big);

    m_lblVersion = new QLabel(this);
    m_lblVersion->setObjectName("lblVersion");
    m_lblVersion->setAlignment(Qt::AlignCenter);

    auto* linSeparator = new QFrame(this);
    linSeparator->setObjectName("linSeparator");
    linSeparator->setFrameShape(QFrame::HLine);
    linSeparator->setFrameShadow(QFrame::Plain);
    // A plain frame is drawn in the palette's WindowText colour, so changing that one colour makes
    // the line black.
    QPalette black = linSeparator->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    linSeparator->setPalette(black);

    auto* lblDescription =
        new QLabel(tr("A catalogue of your books, music albums and movies."), this);
    lblDescription->setObjectName("lblDescription");
    lblDescription->setAlignment(Qt::AlignCenter);

    m_cmdOK = new QPushButton(tr("OK"), this);
    m_cmdOK->setObjectName("cmdOK");
    m_cmdOK->setDefault(true);
    connect(m_cmdOK, &QPushButton::clicked, this, &FrmAbout::cmdOK_Click);

    auto* line = new QHBoxLayout;
    line->addSpacing(12);
    line->addWidget(linSeparator);
    line->addSpacing(12);
    auto* button = new QHBoxLayout;
    button->addStretch();
    button->addWidget(m_cmdOK);
    button->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 14);
    layout->addWidget(m_lblProduct);
    layout->addWidget(m_lblVersion);
    layout->addSpacing(8);
    layout->addLayout(line);
    layout->addSpacing(8);
    layout->addWidget(lblDescription);
    layout->addSpacing(10);
    layout->addLayout(button);
    layout->setSizeConstraint(QLayout::SetFixedSize); // fixed dialog border

    // Must stay last: it writes into the labels created above, and its adjustSize() needs the
    // finished layout.
    onLoad();
}

void FrmAbout::onLoad()
{
    setWindowTitle(tr("About %1").arg(kestrova::ProductName));
    // Each arg() fills the lowest marker left, so major 2 and minor 5 give "Version 2.5".
    m_lblVersion->setText(
        tr("Version %1.%2").arg(kestrova::VersionMajor).arg(kestrova::VersionMinor));
    m_lblProduct->setText(QString::fromLatin1(kestrova::ProductName));
    // centred once the texts give the box its final size
    adjustSize();
    CenterForm(this);
}

// QDialog calls this for Esc. Going through the OK handler makes the result Accepted in both
// cases.
void FrmAbout::reject() { cmdOK_Click(); }

// Ignoring the event does not block OK or Esc, because done() finishes the dialog without passing
// through this handler.
void FrmAbout::closeEvent(QCloseEvent* event) { event->ignore(); }

void FrmAbout::cmdOK_Click() { done(QDialog::Accepted); }

} // namespace app
