/*
 * Asks where a report goes and how much it covers, and writes the answers onto the control that
 * app::ActiveReport points to. instance() builds and fills the dialog once; later showings reuse
 * the same widgets, which is how the choices carry over. The caller sets app::ActiveReport before
 * showModal() and reads the outcome from shared state afterwards: a null ActiveReport means stop,
 * otherwise app::ReportAllRecords tells whether a selection dialog has to follow.
 */
#include "reports/FrmRpt.h"

#include "desktop/Accessibility.h"
#include "desktop/WindowStates.h"
#include "reports/engine/ReportControl.h"
#include "state/SharedState.h"
#include "toolkit/ComboBox.h"
#include "toolkit/DigitFilter.h"
#include "toolkit/Prompts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWindow>

namespace reports {

namespace {

// One entry of the file type list. The code is what the report control receives, so it must not be
// confused with the entry's position in the list. The name is only marked for translation here;
// onLoad() translates it.
struct FileType {
    const char* name;
    int code;
};
// Code 5 is not offered.
constexpr FileType fileTypes[] = {
    {QT_TRANSLATE_NOOP("reports::FrmRpt", "Record Format"), 0},
    {QT_TRANSLATE_NOOP("reports::FrmRpt", "Tab Separated"), 1},
    {QT_TRANSLATE_NOOP("reports::FrmRpt", "Text Format"), 2},
    {QT_TRANSLATE_NOOP("reports::FrmRpt", "DIF Format"), 3},
    {QT_TRANSLATE_NOOP("reports::FrmRpt", "Comma Separated Values"), 4},
    {QT_TRANSLATE_NOOP("reports::FrmRpt", "Tab Separated Values"), 6},
};

// A QPointer turns null by itself when the dialog is deleted, so loadedInstance() never hands out
// a dangling pointer and the next instance() call builds a fresh dialog.
QPointer<FrmRpt> g_instance;

// The number that the leading digits form; no digits give 0.
double leadingNumber(const QString& text)
{
    // The copies box holds at most three characters, so the result stays between 0 and 999. An
    // empty box gives 0, which accept() passes on as it is.
    double value = 0;
    for (QChar c : text) {
        if (c < '0' || c > '9')
            break;
        // Shifts the digits read so far one place left and adds the new one: "120" goes 1, 12,
        // 120, while "12a3" stops at the letter and gives 12.
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// Radio buttons with the same parent exclude one another, so the parent given here decides which
// choices form a group.
QRadioButton* option(const char* name, const QString& caption, QWidget* parent)
{
    auto* b = new QRadioButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QLabel* labelFor(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName("lblArray");
    label->setBuddy(buddy);
    return label;
}

} // namespace

FrmRpt& FrmRpt::instance()
{
    if (!g_instance) {
        g_instance = new FrmRpt;
        // parentless so it outlives any media list window; gone with the program
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, g_instance.data(),
                         &QObject::deleteLater);
        // Runs once per object, so the starting choices are set only at creation and a later
        // showing keeps what the user picked last.
        g_instance->onLoad();
    }
    return *g_instance;
}

FrmRpt* FrmRpt::loadedInstance() { return g_instance.data(); }

// Deleting a null pointer does nothing, so this may be called when no dialog was ever loaded.
void FrmRpt::unloadInstance() { delete g_instance.data(); }

FrmRpt::FrmRpt()
    : QDialog(nullptr, desktop::noControlBoxFlags(Qt::Dialog))
{
    setObjectName("frmRpt");
    setWindowTitle(tr("Report Destination Selection"));
    setModal(true);
    desktop::keepNormalState(this);
    build();
}

// Creates the widgets, their layout and the connections. The file type list is still empty and no
// radio button is checked until onLoad() has run.
void FrmRpt::build()
{
    auto* fraWhere = new QGroupBox(this);
    fraWhere->setObjectName("fraWhere");
    // the two frames have no caption; a screen reader still needs to hear what they group
    fraWhere->setAccessibleName(tr("Destination"));
    m_opPrinter = option("opPrinter", tr("Printer"), fraWhere);
    m_opScreen = option("opScreen", tr("Screen"), fraWhere);
    m_opDisk = option("opDisk", tr("Disk"), fraWhere);
    auto* where = new QVBoxLayout(fraWhere);
    where->addWidget(m_opPrinter);
    where->addWidget(m_opScreen);
    where->addWidget(m_opDisk);

    // A separate parent from the destination buttons, so choosing the scope leaves the destination
    // checked.
    auto* fraWhat = new QGroupBox(this);
    fraWhat->setObjectName("fraWhat");
    fraWhat->setAccessibleName(tr("Records"));
    m_opAll = option("opAll", tr("All Records"), fraWhat);
    m_opPartial = option("opPartial", tr("Partial Report"), fraWhat);
    auto* what = new QVBoxLayout(fraWhat);
    what->addWidget(m_opAll);
    what->addWidget(m_opPartial);

    auto* fraPrinter = new QGroupBox(tr("Report To Printer"), this);
    fraPrinter->setObjectName("fraPrinter");
    m_txtCopies = new QLineEdit("1", fraPrinter);
    m_txtCopies->setObjectName("txtCopies");
    m_txtCopies->setMaxLength(3);
    // Room for four digits plus 16 pixels for the frame and margins, one digit more than can be
    // typed.
    m_txtCopies->setMaximumWidth(m_txtCopies->fontMetrics().horizontalAdvance("0000") + 16);
    toolkit::useButtonFaceBackground(m_txtCopies);
    toolkit::DigitFilter::install(m_txtCopies, toolkit::DigitFilter::Silent);
    // after the digit filter, so it sees Enter first: Enter still presses OK there
    m_txtCopies->installEventFilter(this);
    auto* printer = new QHBoxLayout(fraPrinter);
    printer->addWidget(labelFor(tr("Copies:"), m_txtCopies, fraPrinter));
    printer->addWidget(m_txtCopies);
    printer->addStretch();

    auto* fraDisk = new QGroupBox(tr("Report To Disk"), this);
    fraDisk->setObjectName("fraDisk");
    m_cmbFileType = new toolkit::ComboBox(false, fraDisk);
    m_cmbFileType->setObjectName("cmbFileType");
    m_cmbFileType->setMinimumContentsLength(22);
    m_txtFileName = new QLineEdit("address.txt", fraDisk);
    m_txtFileName->setObjectName("txtFileName");
    toolkit::useButtonFaceBackground(m_txtFileName);
    auto* disk = new QGridLayout(fraDisk);
    disk->addWidget(labelFor(tr("File Type:"), m_cmbFileType, fraDisk), 0, 0);
    disk->addWidget(m_cmbFileType, 0, 1);
    disk->addWidget(labelFor(tr("File Name:"), m_txtFileName, fraDisk), 1, 0);
    disk->addWidget(m_txtFileName, 1, 1);
    disk->setColumnStretch(1, 1);

    m_cmdOK = new QPushButton(tr("&OK"), this);
    m_cmdOK->setObjectName("cmdOK");
    // Enter in the dialog's other fields presses the default button; the copies box needs the
    // event filter for that.
    m_cmdOK->setDefault(true);
    m_cmdCancel = new QPushButton(tr("&Cancel"), this);
    m_cmdCancel->setObjectName("cmdCancel");
    connect(m_cmdOK, &QPushButton::clicked, this, &FrmRpt::accept);
    connect(m_cmdCancel, &QPushButton::clicked, this, &FrmRpt::reject);

    auto* left = new QVBoxLayout;
    left->addWidget(fraWhere);
    left->addWidget(fraWhat);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(fraPrinter);
    right->addWidget(fraDisk);
    right->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdCancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    // Each call links one pair, so a control added to the dialog must be inserted into this chain
    // at its place.
    setTabOrder(m_opPrinter, m_opScreen);
    setTabOrder(m_opScreen, m_opDisk);
    setTabOrder(m_opDisk, m_opAll);
    setTabOrder(m_opAll, m_opPartial);
    setTabOrder(m_opPartial, m_txtCopies);
    setTabOrder(m_txtCopies, m_cmbFileType);
    setTabOrder(m_cmbFileType, m_txtFileName);
    setTabOrder(m_txtFileName, m_cmdOK);
    setTabOrder(m_cmdOK, m_cmdCancel);
}

// Fills the file type list, sets the starting choices and freezes the window size. The entries
// must be in before the size is taken, because the box adjusts to its contents.
void FrmRpt::onLoad()
{
    for (const FileType& t : fileTypes)
        m_cmbFileType->addEntry(tr(t.name), t.code);
    // the box is as wide as its longest format, however long the language makes it
    m_cmbFileType->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_cmbFileType->setListIndex(0);
    m_opPrinter->setChecked(true);
    m_opAll->setChecked(true);
    // Applies the style and fonts now; otherwise the size hints below could be measured with the
    // wrong metrics.
    ensurePolished();
    adjustSize();
    setFixedSize(sizeHint().expandedTo(minimumSizeHint()));
    desktop::nameControlsByLabels(this);
    app::CenterForm(this);
}

void FrmRpt::showModal(QWidget* over)
{
    // keep the window manager's stacking over the media list without owning the dialog
    winId();
    // The winId() call above forces the native window into existence; before the first showing
    // windowHandle() would otherwise be null. Without a window to stand over, or when that window
    // has no native handle yet, this step is skipped.
    if (over && over->window()->windowHandle())
        windowHandle()->setTransientParent(over->window()->windowHandle());
    // Blocks until accept() or reject() has run. The result is dropped, so callers must look at
    // app::ActiveReport instead.
    exec();
}

void FrmRpt::accept()
{
    // With no active report there is nothing to write to, yet the scope is still stored and the
    // dialog closes as accepted.
    if (engine::ReportControl* report = app::ActiveReport) {
        try {
            if (m_opScreen->isChecked()) {
                report->setDestination(engine::ToWindow);
            } else if (m_opDisk->isChecked()) {
                report->setDestination(engine::ToFile);
                report->setPrintFileName(m_txtFileName->text());
                // Passes the entry's code, not its position: "Tab Separated Values" stands at
                // index 5 but gives 6.
                report->setPrintFileType(m_cmbFileType->entryData(m_cmbFileType->listIndex()));
            } else {
                // Printer is the remaining case, since onLoad() checks it and the group keeps one
                // of the three buttons checked.
                report->setDestination(engine::ToPrinter);
                report->setCopiesToPrinter(leadingNumber(m_txtCopies->text()));
            }
        } catch (const engine::ReportError& e) {
            // a destination the engine refuses must not run the report elsewhere
            toolkit::prompts().msgBox(e.text(), toolkit::MsgExclamation);
            // Unsets app::ActiveReport, which stops the command that opened the dialog. The return
            // keeps ReportAllRecords at its former value and avoids closing a second time as
            // accepted.
            reject();
            return;
        }
    }
    app::ReportAllRecords = m_opAll->isChecked();
    QDialog::accept();
}

void FrmRpt::reject()
{
    // This null is the only sign of cancelling that the caller gets.
    app::ActiveReport = nullptr;
    QDialog::reject();
}

// QDialog would turn a close request into reject(); ignoring it leaves the dialog open until OK,
// Cancel or Esc.
void FrmRpt::closeEvent(QCloseEvent* event) { event->ignore(); }

bool FrmRpt::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_txtCopies && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main key and Key_Enter the one on the keypad.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_cmdOK->click();
            // Consumes the key, so neither the digit filter nor the line edit handles it after OK
            // has been pressed.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace reports
