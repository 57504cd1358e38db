/*
 * Runs an editing window over one table. onLoad() fills the list once; after that Add, Edit and
 * Delete write to the table named in m_table and change the list box to match, without reading the
 * whole table again. The derived window supplies what differs, such as fill(), setOtherFields(),
 * isInUse() and deleteRow(). The list's selection is the shared state: its item data is the row's
 * id, which Edit and Delete use to find the row, and it decides whether their buttons are enabled.
 */
#include "lookups/ListEditor.h"

#include "catalog/Database.h"
#include "state/SharedState.h"
#include "toolkit/ListBox.h"
#include "toolkit/Prompts.h"
#include "toolkit/TextLimit.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lookups {

namespace {
QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}
} // namespace

// A screen reader reads a window's controls in the order they were made; the buttons, made
// first, are read after the text box and the lists, as they stand on the screen.
void ListEditor::readButtonsLast()
{
    // raise() moves a widget to the end of its parent's child list, so raising the four in turn
    // puts them last and keeps their own order.
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdDelete, cmdOK})
        b->raise();
}

ListEditor::ListEditor(const QString& caption, const char* textBoxName, int maxLength,
                       Table table, QWidget* parent)
    : Form(parent), cmdAdd(button(this, "cmdAdd", tr("&Add"))),
      cmdEdit(button(this, "cmdEdit", tr("&Edit"))),
      cmdDelete(button(this, "cmdDelete", tr("&Delete"))), cmdOK(button(this, "cmdOK", tr("OK"))),
      m_table(std::move(table)), m_text(new QLineEdit(this)),
      m_lstData(new toolkit::ListBox(true, this)), m_left(new QVBoxLayout)
{
    setWindowTitle(caption);
    m_text->setObjectName(textBoxName);
    toolkit::setTextLimit(m_text, maxLength);
    m_text->setAccessibleName(caption);
    toolkit::useButtonFaceBackground(m_text);
    m_lstData->setObjectName("lstData");
    m_lstData->setAccessibleName(caption);

    m_left->addWidget(m_text);
    m_left->addWidget(m_lstData, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdDelete, cmdOK})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(m_left, 1);
    layout->addLayout(buttons);
    readButtonsLast();
    setCancelButton(cmdOK);

    connect(m_text, &QLineEdit::textChanged, this,
            [this](const QString& text) { cmdAdd->setEnabled(!text.isEmpty()); });
    // Clicks go through the virtual listClicked(), which a derived window can override; losing the
    // selection goes straight to setEditButtons().
    connect(m_lstData, &toolkit::ListBox::clicked, this, [this] { listClicked(); });
    connect(m_lstData, &toolkit::ListBox::selectionCleared, this, &ListEditor::setEditButtons);
    auto editSelected = [this] {
        if (m_lstData->listIndex() >= 0)
            editEntry();
    };
    connect(m_lstData, &toolkit::ListBox::doubleClicked, this, editSelected);
    connect(m_lstData, &toolkit::ListBox::enterPressed, this, editSelected);
    connect(cmdAdd, &QPushButton::clicked, this, &ListEditor::addEntry);
    connect(cmdEdit, &QPushButton::clicked, this, &ListEditor::editEntry);
    connect(cmdDelete, &QPushButton::clicked, this, &ListEditor::deleteSelected);
    connect(cmdOK, &QPushButton::clicked, this, &Form::showParent);
}

void ListEditor::onLoad()
{
    app::CenterForm(this);
    setEditButtons();
    // textChanged comes only with a change, so the box that starts empty needs this line to
    // disable Add.
    cmdAdd->setEnabled(false);
    app::Untrapped([this] { fill(); });
}

void ListEditor::onActivate() { m_text->setFocus(); }

void ListEditor::setEditButtons()
{
    const bool selected = m_lstData->listIndex() >= 0;
    cmdEdit->setEnabled(selected);
    cmdDelete->setEnabled(selected);
}

void ListEditor::listStored(catalog::Recordset& rs)
{
    // Moves to the row just written, so that the name and the id, which addEntry() does not set
    // itself, are read from the stored row.
    rs.setBookmark(rs.lastModified());
    // The list is sorted, so addItem() picks the row and returns it for the selection.
    const int row = m_lstData->addItem(rs.field(m_table.nameField).toString(),
                                       rs.field(m_table.idField).toInt());
    m_lstData->setListIndex(row);
}

void ListEditor::addEntry()
{
    if (!readyToStore())
        return;
    const bool stored = app::Trapped([this] {
        auto rs = app::CatalogDb->openRecordset(m_table.name);
        rs.setIndex("Primary");
        rs.addNew();
        setOtherFields(rs);
        rs.setField(m_table.nameField, m_text->text());
        rs.update();
        changeStored();
        listStored(rs);
        rs.close();
    });
    // After a failure the typed text stays in the box and need not be typed again.
    if (!stored)
        return;
    // Clearing the box also disables Add, through the textChanged connection.
    m_text->clear();
    m_text->setFocus();
}

void ListEditor::editEntry()
{
    const int selected = m_lstData->listIndex();
    if (selected < 0)
        return;
    const QString answer =
        toolkit::prompts().inputBox(m_table.editPrompt, m_lstData->itemText(selected));
    // An empty answer ends the edit, so an entry cannot be given an empty name here.
    if (answer.isEmpty() || !readyToStore())
        return;
    const int id = m_lstData->itemData(selected);
    app::Trapped([&] {
        auto rs = app::CatalogDb->openRecordset(m_table.name);
        rs.setIndex("Primary");
        rs.seek("=", id);
        rs.edit();
        setOtherFields(rs);
        rs.setField(m_table.nameField, answer);
        rs.update();
        changeStored();
        // The old row leaves the list only after update(), so a failed update keeps it. It has to
        // go before listStored() inserts the new name: if row 3 gets a name that sorts at row 0,
        // inserting first would push the old row to 4 and `selected` would point at another entry.
        m_lstData->removeItem(selected);
        listStored(rs);
        rs.close();
    });
    // Runs whether or not the change was stored, so the buttons match the selection that is left.
    setEditButtons();
}

void ListEditor::deleteSelected()
{
    const int selected = m_lstData->listIndex();
    if (selected < 0)
        return;
    const QString name = m_lstData->itemText(selected);
    const int id = m_lstData->itemData(selected);
    bool used = false;
    app::Untrapped([&] { used = isInUse(id); });
    // `used` may still hold its initial false here, which must not be taken as an answer.
    if (app::ProgramEnded)
        return;
    if (used) {
        toolkit::prompts().msgBox(tr("Cannot delete %1.").arg(name), toolkit::MsgExclamation);
        return;
    }
    const int answer = toolkit::prompts().msgBox(
        tr("Are you sure you want to delete %1?").arg(name),
        toolkit::MsgYesNo | toolkit::MsgQuestion);
    if (answer != toolkit::AnswerYes)
        return;
    // While the question was open another program may have used the entry or removed it: the
    // second look and the delete run in one write transaction, so nothing comes in between.
    enum { Failed, Deleted, UsedMeanwhile, GoneMeanwhile } outcome = Failed;
    app::Trapped([&] {
        catalog::Transaction transaction(*app::CatalogDb);
        if (isInUse(id)) {
            outcome = UsedMeanwhile;
            return;
        }
        if (!rowExists(id)) {
            outcome = GoneMeanwhile;
            return;
        }
        // deleteRow() can fail by returning false or by throwing; neither way reaches commit(),
        // and `outcome` stays Failed.
        if (!deleteRow(id) || app::ProgramEnded)
            return;
        transaction.commit();
        // Set after commit(), so a commit that throws does not take the entry out of the list.
        outcome = Deleted;
    });
    switch (outcome) {
    case Deleted:
        m_lstData->removeItem(selected);
        setEditButtons();
        break;
    case UsedMeanwhile:
        toolkit::prompts().msgBox(tr("Cannot delete %1.").arg(name), toolkit::MsgExclamation);
        break;
    case GoneMeanwhile:
        toolkit::prompts().msgBox(goneMeanwhileText(name), toolkit::MsgExclamation);
        break;
    case Failed:
        break;
    }
}

bool ListEditor::rowExists(int id) const
{
    // Table and field names cannot be bound as parameters, so they are written into the text as
    // quoted identifiers; the id is bound.
    auto q = app::CatalogDb->query(
        QString("SELECT 1 FROM \"%1\" WHERE \"%2\" = ?").arg(m_table.name, m_table.idField));
    q.bind(1, id);
    return q.next();
}

QString goneMeanwhileText(const QString& name)
{
    // A free function has no tr() of its own; ListEditor's puts the text in that class's
    // translation context.
    return ListEditor::tr("Cannot delete %1: another program has deleted it from the catalogue "
                          "in the meantime. Nothing was changed; close this window and open it "
                          "again to see the current list.")
        .arg(name);
}

} // namespace lookups
