/*
 * Lets the user pick one backup and confirm it; nothing is restored here. The constructor builds
 * the widgets and connects their signals before fill() lists the backups and selects the first
 * usable one. A usable row carries its path and its message label as item data, and a non-empty
 * path is what marks a row as restorable, both for the button and for the click handler. Only a
 * Yes to the question copies the two into the chosen fields and accepts the dialog.
 */
#include "app/FrmRestore.h"

#include "backup/Backups.h"
#include "toolkit/Hourglass.h"
#include "toolkit/Prompts.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace app {

namespace {
// Both roles are stored on column 0 of usable rows alone; on the row of an unusable file they read
// as an empty string.
constexpr int PathRole = Qt::UserRole;
constexpr int LabelRole = Qt::UserRole + 1;
} // namespace

FrmRestore::FrmRestore(const QString& catalogPath, QWidget* parent) : QDialog(parent)
{
    setObjectName("frmRestore");
    setWindowTitle(tr("Restore from Backup"));
    setModal(true);

    m_lblBackups = new QLabel(tr("&Backups of the catalogue, newest first:"), this);
    m_lblBackups->setObjectName("lblBackups");
    m_lstBackups = new QTreeWidget(this);
    m_lstBackups->setObjectName("lstBackups");
    m_lstBackups->setAccessibleName(tr("Backups"));
    m_lstBackups->setRootIsDecorated(false);
    m_lstBackups->setAllColumnsShowFocus(true);
    m_lstBackups->setUniformRowHeights(true);
    // one column per kind, in ItemKind order
    m_lstBackups->setHeaderLabels({tr("Date"),
                                   //: the column of how a backup was made: by hand, automatic
                                   tr("Kind"), tr("Books"), tr("Movies"), tr("Albums")});
    m_lstBackups->header()->setStretchLastSection(false);
    m_lblBackups->setBuddy(m_lstBackups);

    m_cmdRestore = new QPushButton(tr("&Restore"), this);
    m_cmdRestore->setObjectName("cmdRestore");
    m_cmdCancel = new QPushButton(tr("Cancel"), this);
    m_cmdCancel->setObjectName("cmdCancel");
    m_cmdRestore->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdRestore);
    buttons->addWidget(m_cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblBackups);
    layout->addWidget(m_lstBackups);
    layout->addLayout(buttons);

    connect(m_cmdRestore, &QPushButton::clicked, this, &FrmRestore::cmdRestore_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_lstBackups, &QTreeWidget::currentItemChanged, this, &FrmRestore::updateButtons);
    // Enter reaches the default button Restore by itself; the mouse needs the double click
    connect(m_lstBackups, &QTreeWidget::itemDoubleClicked, this, &FrmRestore::cmdRestore_Click);

    fill(catalogPath);
    resize(640, 320);
}

// Appends to the list without clearing it, so it is meant to run once, from the constructor.
void FrmRestore::fill(const QString& catalogPath)
{
    toolkit::Hourglass hourglass;
    for (const backup::Entry& e : backup::listBackups(catalogPath)) {
        auto* row = new QTreeWidgetItem(m_lstBackups);
        const QString date = e.taken.toString("yyyy-MM-dd HH:mm:ss");
        row->setText(0, date);
        if (e.usable) {
            row->setText(1, e.named ? backup::kindWords(e.kind) : e.fileName);
            // The kind's number is both the index into the counts and the offset from column 2:
            // kind 0 fills column 2, kind 1 column 3. A new kind therefore needs its header label
            // at the matching place.
            for (const catalog::KindDef& k : catalog::itemKinds())
                row->setText(2 + int(k.kind), QString::number(e.items[size_t(k.kind)]));
            row->setData(0, PathRole, e.path);
            row->setData(0, LabelRole,
                         //: a backup in messages: its date, then its kind or file name
                         tr("%1 (%2)").arg(date, e.named ? backup::kindWords(e.kind)
                                                         : e.fileName));
        } else {
            row->setText(1, tr("not usable: %1").arg(e.fileName));
            row->setToolTip(1, e.problem);
            // The enabled flag cleared here is also what the search for the first usable row tests
            // below.
            row->setFlags(row->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
        }
        for (int c = 2; c < m_lstBackups->columnCount(); ++c)
            row->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int c = 0; c < m_lstBackups->columnCount(); ++c)
        m_lstBackups->resizeColumnToContents(c);
    // If the newest file is unusable, the selection starts on the next enabled row; if none is
    // usable, no row is selected here.
    for (int i = 0; i < m_lstBackups->topLevelItemCount(); ++i)
        if (m_lstBackups->topLevelItem(i)->flags() & Qt::ItemIsEnabled) {
            m_lstBackups->setCurrentItem(m_lstBackups->topLevelItem(i));
            break;
        }
    m_lstBackups->setFocus();
    // With no usable row the current item may not change and no signal comes, so the button,
    // enabled when created, has to be set here.
    updateButtons();
}

void FrmRestore::updateButtons()
{
    QTreeWidgetItem* row = m_lstBackups->currentItem();
    m_cmdRestore->setEnabled(row && !row->data(0, PathRole).toString().isEmpty());
}

void FrmRestore::cmdRestore_Click()
{
    QTreeWidgetItem* row = m_lstBackups->currentItem();
    // A double click comes here without passing through the button, so the button's disabled state
    // cannot stand in for this test.
    if (!row || row->data(0, PathRole).toString().isEmpty())
        return;
    const QString label = row->data(0, LabelRole).toString();
    const int answer = toolkit::prompts().msgBox(
        tr("Replace the whole catalogue with the backup of %1? The catalogue as it is now is "
           "kept as a backup first.")
            .arg(label),
        toolkit::MsgYesNo | toolkit::MsgQuestion);
    if (answer != toolkit::AnswerYes)
        return;
    // Stored before accept(), because the caller may read both as soon as the dialog has ended.
    m_chosen = row->data(0, PathRole).toString();
    m_chosenLabel = label;
    accept();
}

} // namespace app
