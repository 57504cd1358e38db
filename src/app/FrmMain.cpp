#include "app/FrmMain.h"

#include "app/BackupCommands.h"
#include "app/FrmAbout.h"
#include "app/FrmImport.h"
#include "app/Help.h"
#include "app/RepairCatalog.h"
#include "app/Startup.h"
#include "backup/BackgroundBackup.h"
#include "backup/Backups.h"
#include "state/CatalogWatch.h"
#include "state/SharedState.h"
#include "toolkit/ListBox.h"
#include "toolkit/Prompts.h"

#include <QMenuBar>
#include <QVBoxLayout>

namespace app {

FrmMain::FrmMain(QWidget* parent) : Form(parent), m_lstMedia(new toolkit::ListBox(true, this))
{
    setObjectName("FrmMain");
    m_lstMedia->setObjectName("lstMedia");
    m_lstMedia->setAccessibleName(tr("Media types"));

    auto* bar = new QMenuBar(this);
    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName("mnuFile");
    QAction* findCommand = addCommand(file, "mnuFind", tr("&Find..."));
    findCommand->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(findCommand, &QAction::triggered, this,
            [this] { showChild(toolkit::Forms::get("frmFind")); });
    connect(addCommand(file, "mnuImport", tr("&Import...")), &QAction::triggered, this,
            [this] {
                FrmImport::showModal(this);
                showForm(); // active again: media types the import added are listed
            });
    connect(addCommand(file, "mnuBackUpNow", tr("&Back Up Now")), &QAction::triggered, this,
            [] { backUpNowCommand(); });
    connect(addCommand(file, "mnuRestore", tr("Res&tore from Backup...")), &QAction::triggered,
            this, [this] {
                restoreCommand(this);
                showForm(); // refilled from the restored catalogue
            });
    connect(addCommand(file, "mnuRepair", tr("&Repair Database")), &QAction::triggered, this,
            [] { repairCommand(); });
    connect(addCommand(file, "mnuExit", tr("E&xit")), &QAction::triggered, this,
            &QWidget::close);
    QMenu* tables = bar->addMenu(tr("&Tables"));
    tables->setObjectName("mnuTables");
    connect(addCommand(tables, "mnuNew", tr("&Media Types")), &QAction::triggered, this,
            [this] { showChild(toolkit::Forms::get("frmAddMedia")); });
    QMenu* help = bar->addMenu(tr("&Help"));
    help->setObjectName("mnuHelp");
    connect(addCommand(help, "mnuAbout", tr("&About")), &QAction::triggered, this,
            [this] {
                FrmAbout::showModal(this);
                showForm(); // active again after another window: refilled
            });
    // with no media type yet the first question is how to begin: the walk through the first steps
    connect(addCommand(help, "mnuContents", tr("&Contents")), &QAction::triggered, this,
            [this] {
                showHelpContents(m_lstMedia->listCount() == 0 ? GettingStartedTopic
                                                              : QString());
            });

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addWidget(m_lstMedia);

    // media types another program added or removed show without a visit to another window
    m_watch = new CatalogWatch(this, [this] {
        RefillKeepingSelection(m_lstMedia, [this] { fillList(); });
    });

    connect(m_lstMedia, &toolkit::ListBox::doubleClicked, this, &FrmMain::openMediaType);
    connect(m_lstMedia, &toolkit::ListBox::enterPressed, this, &FrmMain::openMediaType);
    resize(360, 420);
}

QAction* FrmMain::addCommand(QMenu* menu, const char* name, const QString& caption)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    return a;
}

void FrmMain::onLoad()
{
    ShowMainWindow(this);
    const QString notCreated = CreateCatalogIfMissing();
    try {
        try {
            OpenCatalog();
        } catch (const catalog::EngineError& e) {
            // parts of someone else's in the file: repair is the way in, on the user's word
            if (e.number() != catalog::ErrForeignSchema)
                throw;
            if (toolkit::prompts().msgBox(tr("%1 Repair it now?").arg(e.text()),
                                          toolkit::MsgYesNo | toolkit::MsgExclamation) !=
                toolkit::AnswerYes) {
                m_startupFailed = true;
                EndProgram(1); // the file stays as it is; the question said why
                return;
            }
            RepairCatalog(CatalogFileName);
            OpenCatalog();
        }
        ReadKindIds();
    } catch (const catalog::EngineError& e) {
        m_startupFailed = true;
        // a catalogue that is missing because it could not be made: the cause is the folder
        FatalError(e.number() == catalog::ErrFileNotFound && !notCreated.isEmpty() ? notCreated
                                                                                   : e.text());
        return;
    }
    for (const catalog::KindDef& k : catalog::itemKinds())
        listsDirtyOf(k.kind) = true;
    // a backup when one is due, made while the window already answers
    showBackupNoticesInMessages();
    auto* automatic = new backup::BackgroundBackup(this);
    connect(automatic, &backup::BackgroundBackup::finished, this,
            [](const QString&, const QString& failure) {
                if (!failure.isEmpty())
                    backup::notice(failure);
            });
    automatic->startAfterFirstPaint(this, CatalogFileName);
}

void FrmMain::onActivate()
{
    if (!m_startupFailed && CatalogDb && CatalogDb->isOpen())
        Untrapped([this] { fillList(); });
    m_lstMedia->setFocus();
}

void FrmMain::fillList()
{
    m_watch->seen();
    auto rs = CatalogDb->openRecordset("MediaType");
    std::vector<toolkit::ListEntry> entries;
    while (!rs.eof()) {
        entries.push_back({rs.field("MediaType").toString(), rs.field("MediaID").toInt()});
        rs.moveNext();
    }
    rs.close();
    m_lstMedia->setItems(std::move(entries));
    if (m_lstMedia->listCount() > 0)
        m_lstMedia->setListIndex(0);
}

void FrmMain::openMediaType()
{
    const int i = m_lstMedia->listIndex();
    if (i < 0)
        return;
    Untrapped([&] {
        CurrentMediaName = m_lstMedia->itemText(i);
        CurrentMediaId = m_lstMedia->itemData(i);
        auto rs = CatalogDb->openRecordset("MediaType");
        rs.setIndex("Primary");
        rs.seek("=", CurrentMediaId);
        CurrentTypeId = rs.field("TypeID").toInt();
        rs.close();
        showChild(toolkit::Forms::get("frmMediaList"));
    });
}

void FrmMain::onUnload()
{
    // the automatic backup is finished, not cut off: it may be the only copy of today
    if (auto* automatic = findChild<backup::BackgroundBackup*>())
        automatic->wait();
    EndProgram(0);
}

} // namespace app
