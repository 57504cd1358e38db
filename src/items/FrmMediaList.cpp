/*
 * Lists the items of the open media type and starts the work on them. The first activation after a
 * load or after Done reads app::CurrentMediaId and app::CurrentTypeId, which must be set by then,
 * and fills the list; later activations leave it alone. The fill also settles m_kind, from which
 * the commands take their tables, editor window and menus. The item editor and the track window
 * learn their subject from app::CurrentItemId, so it is written before either opens.
 */
#include "items/FrmMediaList.h"

#include "lookups/ListEditor.h"
#include "lookups/LookupMembers.h"
#include "reports/ReportCommands.h"
#include "reports/engine/ReportControl.h"
#include "state/CatalogWatch.h"
#include "state/SharedState.h"
#include "toolkit/ListBox.h"
#include "toolkit/Prompts.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <optional>

namespace items {

namespace {
using Kind = catalog::KindDef;

QPushButton* commandButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}
} // namespace

FrmMediaList::FrmMediaList(QWidget* parent)
    : Form(parent), m_lstMedia(new toolkit::ListBox(true, this)),
      m_cmdAdd(commandButton(this, "cmdAdd", tr("&Add"))),
      m_cmdEdit(commandButton(this, "cmdEdit", tr("&Edit"))),
      m_cmdDelete(commandButton(this, "cmdDelete", tr("&Delete"))),
      m_cmdDone(commandButton(this, "cmdDone", tr("Done"))),
      m_cmdTracks(commandButton(this, "cmdTracks", tr("Tra&cks"))),
      m_rptMedia(new reports::engine::ReportControl(this))
{
    m_lstMedia->setObjectName("lstMedia");
    m_lstMedia->setAccessibleName(tr("Items"));
    m_rptMedia->setObjectName("rptMedia");
    m_rptMedia->setParentWidget(this);

    // The bar must be a child of this window before buildMenus runs, because showMenusOf looks it
    // up with findChild.
    auto* bar = new QMenuBar(this);
    buildMenus(bar);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {m_cmdAdd, m_cmdEdit, m_cmdDelete, m_cmdDone, m_cmdTracks})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addWidget(m_lstMedia, 1);
    layout->addLayout(buttons);
    setCancelButton(m_cmdDone);
    resize(420, 360);

    // items another program added, changed or removed show while the list is open
    m_watch = new app::CatalogWatch(this, [this] {
        // fillList selects the first row by itself, so this refill goes through
        // RefillKeepingSelection. The buttons are set once more afterwards, since fillList set
        // them for its own selection.
        app::RefillKeepingSelection(m_lstMedia, [this] { fillList(); });
        setItemButtons();
    });

    connect(m_lstMedia, &toolkit::ListBox::clicked, this, &FrmMediaList::setItemButtons);
    connect(m_lstMedia, &toolkit::ListBox::selectionCleared, this, &FrmMediaList::setItemButtons);
    connect(m_lstMedia, &toolkit::ListBox::doubleClicked, this, &FrmMediaList::editSelected);
    connect(m_lstMedia, &toolkit::ListBox::enterPressed, this, &FrmMediaList::editSelected);
    connect(m_cmdAdd, &QPushButton::clicked, this, &FrmMediaList::addItem);
    connect(m_cmdEdit, &QPushButton::clicked, this, &FrmMediaList::editItem);
    connect(m_cmdDelete, &QPushButton::clicked, this, &FrmMediaList::deleteItem);
    connect(m_cmdDone, &QPushButton::clicked, this, &FrmMediaList::done);
    connect(m_cmdTracks, &QPushButton::clicked, this, &FrmMediaList::showTracks);
    auto* findKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    findKey->setContext(Qt::WindowShortcut);
    connect(findKey, &QShortcut::activated, this, [this] { openChild("frmFind"); });
}

// Builds one pair of menus for each kind at construction; a later change of kind only swaps the
// pair in the bar. showMenusOf finds the menus again by the object names given here.
void FrmMediaList::buildMenus(QMenuBar* bar)
{
    for (const Kind& k : catalog::itemKinds()) {
        auto* tables = new QMenu(tr("&Tables"), bar);
        tables->setObjectName(k.tablesMenu);
        for (const lookups::LookupMember& m : lookups::lookupMembers()) {
            if (m.kind != k.kind)
                continue;
            QAction* a = tables->addAction(lookups::LookupMember::text(m.menuCaption));
            a->setObjectName(m.menuCommand);
            const char* window = m.windowName;
            connect(a, &QAction::triggered, this, [this, window] { openChild(window); });
        }
        auto* reportsMenu = new QMenu(tr("&Reports"), bar);
        reportsMenu->setObjectName(k.reportsMenu);
        for (const reports::ReportCommand& c : reports::reportCommands()) {
            if (c.kind != k.kind)
                continue;
            QAction* a = reportsMenu->addAction(c.menuText());
            a->setObjectName(c.menuName);
            connect(a, &QAction::triggered, this,
                    [this, &c] { reports::RunReportCommand(c, m_rptMedia, this); });
        }
    }
    showMenusOf(&catalog::kindDef(catalog::ItemKind::Book)); // as designed, until the first fill
}

// Kinds are compared by address, so the argument has to point at an element of
// catalog::itemKinds(); a null pointer matches none and leaves the bar without these menus.
void FrmMediaList::showMenusOf(const Kind* kind)
{
    // The hidden pairs leave the menu bar altogether: hidden menus keep their mnemonics
    // there, and Alt+T would then have to be pressed three times to reach the shown one.
    auto* bar = findChild<QMenuBar*>();
    for (const Kind& k : catalog::itemKinds()) {
        for (const char* name : {k.tablesMenu, k.reportsMenu}) {
            QAction* menu = bar->findChild<QMenu*>(name)->menuAction();
            // Removed even when it is about to be added again, so a repeated call for the same
            // kind keeps one copy, with Tables before Reports.
            bar->removeAction(menu);
            menu->setVisible(&k == kind);
            if (&k == kind)
                bar->addAction(menu);
        }
    }
}

void FrmMediaList::onLoad()
{
    app::CenterForm(this);
    m_listFilled = false;
}

void FrmMediaList::onActivate()
{
    // Coming back from a child window can activate this one again; reading the list then would
    // throw the user's selection back to the first row.
    if (m_listFilled)
        return;
    // Set before the fill, so that a fill that fails is not started again by the next activation.
    m_listFilled = true;
    setWindowTitle(app::CurrentMediaName);
    app::Untrapped([this] { fillList(); });
}

void FrmMediaList::fillList()
{
    m_watch->seen();
    m_kind = app::kindOfTypeId(app::CurrentTypeId);
    showMenusOf(m_kind);
    m_cmdTracks->setVisible(m_kind && m_kind->trackTable);
    // A media type whose kind is none of the three (a foreign edit of the file) lists nothing
    // and offers nothing to add, rather than guessing a table.
    m_cmdAdd->setEnabled(m_kind != nullptr);
    m_lstMedia->clear();
    if (m_kind) {
        // The index "Primary" (MediaID, Name) gives one media type's items in title order: one
        // indexed walk that reads only the two columns the list shows.
        auto q = app::CatalogDb->query(QString("SELECT \"%1\", \"%3\" FROM \"%2\" WHERE "
                                               "\"MediaID\" = ? ORDER BY \"MediaID\", \"%3\"")
                                           .arg(m_kind->idField, m_kind->itemTable,
                                                m_kind->nameField));
        // Parameters count from 1 but result columns from 0: column 1 is the title shown, column 0
        // the id, which becomes the entry's item data and identifies the item in the commands
        // below.
        q.bind(1, app::CurrentMediaId);
        toolkit::EntryList entries;
        while (q.next())
            entries.append(q.utf8(1), int(q.integer(0)));
        m_lstMedia->setItems(std::move(entries), true);
        if (m_lstMedia->listCount() > 0)
            m_lstMedia->setListIndex(0);
    }
    setItemButtons();
}

void FrmMediaList::setItemButtons()
{
    const bool selected = m_lstMedia->listIndex() >= 0;
    m_cmdEdit->setEnabled(selected);
    m_cmdDelete->setEnabled(selected);
    m_cmdTracks->setEnabled(selected);
}

void FrmMediaList::openChild(const char* name)
{
    showChild(toolkit::Forms::get(name));
}

void FrmMediaList::editSelected()
{
    if (m_lstMedia->listIndex() >= 0)
        editItem();
}

// The list must already be filled for the media type of the wanted item; an id outside it changes
// neither the selection nor the shared state. setListIndex comes before editItem, which takes the
// id from the selected row.
bool FrmMediaList::chooseItem(int itemId)
{
    for (int i = 0; i < m_lstMedia->listCount(); ++i) {
        if (m_lstMedia->itemData(i) == itemId) {
            m_lstMedia->setListIndex(i);
            setItemButtons();
            editItem();
            return true;
        }
    }
    return false;
}

void FrmMediaList::addItem()
{
    if (!m_kind)
        return;
    // The editor looks for id 0, finds no such item and starts a new record.
    app::CurrentItemId = 0;
    openChild(m_kind->editorWindow);
}

void FrmMediaList::editItem()
{
    const int selected = m_lstMedia->listIndex();
    if (!m_kind || selected < 0)
        return;
    app::CurrentItemId = m_lstMedia->itemData(selected);
    openChild(m_kind->editorWindow);
}

// The order is question, transaction, delete, commit, list entry. A step that does not succeed
// ends the method, so the entry leaves the list only after the commit.
void FrmMediaList::deleteItem()
{
    const int selected = m_lstMedia->listIndex();
    if (!m_kind || selected < 0)
        return;
    const int answer = toolkit::prompts().msgBox(
        tr("Are you sure you want to delete %1?").arg(m_lstMedia->itemText(selected)),
        toolkit::MsgYesNo | toolkit::MsgQuestion);
    if (answer != toolkit::AnswerYes)
        return;
    // Another program may have deleted the item while the question was open; the look and the
    // delete are one write transaction, and a missing row is said in words.
    enum { Failed, Deleted, GoneMeanwhile } outcome = Failed;
    const QString name = m_lstMedia->itemText(selected);
    const int id = m_lstMedia->itemData(selected);
    // Waiting for another program's write is a message; a failure of the delete itself stays
    // untrapped.
    std::optional<catalog::Transaction> transaction;
    // The optional lets the transaction begin inside this lambda and still live on for the delete
    // and the commit; when it cannot begin, nothing has been changed yet.
    if (!app::Trapped([&] { transaction.emplace(*app::CatalogDb); }))
        return;
    app::Untrapped([&] {
        try {
            auto rs = app::CatalogDb->openRecordset(m_kind->itemTable);
            rs.setIndex(m_kind->idField);
            rs.seek("=", id);
            if (rs.noMatch()) {
                outcome = GoneMeanwhile;
                return;
            }
            rs.remove();
            rs.close();
            outcome = Deleted;
        } catch (...) {
            transaction->rollback(); // before the failure's message waits for the user
            throw;
        }
    });
    // A finished delete is still undone when the program has ended. A failed one arrives here
    // already rolled back by the handler above, and shows no message here.
    if (outcome != Deleted || app::ProgramEnded) {
        transaction->rollback(); // the write lock goes before a message waits for the user
        if (outcome == GoneMeanwhile)
            toolkit::prompts().msgBox(lookups::goneMeanwhileText(name), toolkit::MsgExclamation);
        return;
    }
    if (!app::Trapped([&] { transaction->commit(); }))
        return;
    m_lstMedia->removeItem(selected);
    setItemButtons();
}

// Reads the album again by its id and hands the track window what it works from: the id in
// CurrentItemId, which selects the tracks, and the window title in CurrentAlbumName.
void FrmMediaList::showTracks()
{
    const int selected = m_lstMedia->listIndex();
    if (!m_kind || !m_kind->trackTable || selected < 0)
        return;
    bool read = false;
    app::Untrapped([&] {
        auto music = app::CatalogDb->openRecordset(m_kind->itemTable);
        music.setIndex(m_kind->idField);
        auto group = app::CatalogDb->openRecordset("Group");
        group.setIndex("Primary");
        music.seek("=", m_lstMedia->itemData(selected));
        const QVariant groupId = music.field("GroupID");
        // An album without an artist has an empty GroupID: no artist row can match it.
        bool hasArtist = false;
        if (!groupId.isNull()) {
            group.seek("=", groupId);
            hasArtist = !group.noMatch();
        }
        app::CurrentItemId = music.field(m_kind->idField).toInt();
        const QString album = music.field(m_kind->nameField).toString();
        // With the artist "Abc" and the album "First" the title becomes "Abc - First"; with no
        // artist row it is "First".
        app::CurrentAlbumName =
            hasArtist ? group.field("GroupName").toString() + " - " + album : album;
        music.close();
        group.close();
        // Reached only when the reads above raised no error; otherwise the track window stays
        // closed instead of opening on half-set shared state.
        read = true;
    });
    if (read)
        openChild("frmTracks");
}

void FrmMediaList::done()
{
    // The next activation fills the list anew, for the media type that is open by then.
    // closeList() comes through here too, so it resets the flag as the button does.
    m_listFilled = false;
    showParent();
}

} // namespace items
