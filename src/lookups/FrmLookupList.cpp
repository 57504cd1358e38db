#include "lookups/FrmLookupList.h"

#include "app/SharedState.h"
#include "toolkit/ListBox.h"
#include "toolkit/Prompts.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lookups {

FrmLookupList::FrmLookupList(const LookupMember& member, QWidget* parent)
    : Form(parent), m_member(member), m_txt(new QLineEdit(this)),
      m_lstData(new toolkit::ListBox(true, this)), m_buttons(EditorButtons::create(this))
{
    setWindowTitle(m_member.caption);
    m_txt->setObjectName(m_member.textBoxName);
    m_txt->setMaxLength(m_member.maxLength);
    m_txt->setAccessibleName(m_member.caption);
    toolkit::useButtonFaceBackground(m_txt);
    m_lstData->setObjectName("lstData");
    m_lstData->setAccessibleName(m_member.caption);

    auto* left = new QVBoxLayout;
    left->addWidget(m_txt);
    left->addWidget(m_lstData, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(m_buttons.column());
    setCancelButton(m_buttons.cmdOK);
    resize(380, 320);

    connect(m_txt, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_buttons.cmdAdd->setEnabled(!text.isEmpty()); });
    connect(m_lstData, &toolkit::ListBox::clicked, this, &FrmLookupList::setEditButtons);
    // A selection cleared by the user (Ctrl+click) must disable Edit and Delete as well.
    connect(m_lstData->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (m_lstData->listIndex() < 0)
            setEditButtons();
    });
    connect(m_lstData, &toolkit::ListBox::doubleClicked, this, &FrmLookupList::editSelected);
    connect(m_lstData, &toolkit::ListBox::enterPressed, this, &FrmLookupList::editSelected);
    connect(m_buttons.cmdAdd, &QPushButton::clicked, this, &FrmLookupList::addEntry);
    connect(m_buttons.cmdEdit, &QPushButton::clicked, this, &FrmLookupList::editEntry);
    connect(m_buttons.cmdDelete, &QPushButton::clicked, this, &FrmLookupList::deleteEntry);
    connect(m_buttons.cmdOK, &QPushButton::clicked, this, &Form::showParent);
}

void FrmLookupList::onLoad()
{
    app::CenterForm(this);
    setEditButtons();
    m_buttons.cmdAdd->setEnabled(false);
    app::Untrapped([this] { fillList(); });
}

void FrmLookupList::onActivate() { m_txt->setFocus(); }

QString FrmLookupList::selectQuery() const
{
    QString sql = QString("SELECT \"%1\", \"%2\" FROM \"%3\"")
                      .arg(m_member.idField, m_member.nameField, m_member.table);
    if (m_member.kindId)
        sql += " WHERE \"TypeID\" = ?";
    // The name index gives the list box's own order, so the fill needs no sort.
    return sql + QString(" ORDER BY \"%1\"").arg(m_member.nameField);
}

void FrmLookupList::fillList()
{
    auto q = app::CatalogDb->query(selectQuery());
    if (m_member.kindId)
        q.bind(1, *m_member.kindId);
    std::vector<toolkit::ListEntry> entries;
    while (q.next())
        entries.push_back({q.value(1).toString(), q.value(0).toInt()});
    m_lstData->setItems(std::move(entries));
}

void FrmLookupList::setEditButtons()
{
    const bool selected = m_lstData->listIndex() >= 0;
    m_buttons.cmdEdit->setEnabled(selected);
    m_buttons.cmdDelete->setEnabled(selected);
}

void FrmLookupList::editSelected()
{
    if (m_lstData->listIndex() >= 0)
        editEntry();
}

void FrmLookupList::addEntry()
{
    const bool stored = app::Trapped([this] {
        auto rs = app::CatalogDb->openRecordset(m_member.table);
        rs.setIndex("Primary");
        rs.addNew();
        if (m_member.kindId)
            rs.setField("TypeID", *m_member.kindId);
        rs.setField(m_member.nameField, m_txt->text());
        rs.update();
        *m_member.dirtyFlag = true;
        rs.setBookmark(rs.lastModified());
        const int row = m_lstData->addItem(rs.field(m_member.nameField).toString(),
                                           rs.field(m_member.idField).toInt());
        m_lstData->setListIndex(row);
        rs.close();
    });
    if (!stored)
        return;
    m_txt->clear();
    m_txt->setFocus();
}

void FrmLookupList::editEntry()
{
    const int selected = m_lstData->listIndex();
    if (selected < 0)
        return;
    const QString answer =
        toolkit::prompts().inputBox(m_member.editPrompt, m_lstData->itemText(selected));
    if (answer.isEmpty())
        return;
    const int id = m_lstData->itemData(selected);
    app::Trapped([&] {
        auto rs = app::CatalogDb->openRecordset(m_member.table);
        rs.setIndex("Primary");
        rs.seek("=", id);
        rs.edit();
        if (m_member.kindId)
            rs.setField("TypeID", *m_member.kindId);
        rs.setField(m_member.nameField, answer);
        rs.update();
        *m_member.dirtyFlag = true;
        rs.setBookmark(rs.lastModified());
        m_lstData->removeItem(selected);
        const int row = m_lstData->addItem(rs.field(m_member.nameField).toString(),
                                           rs.field(m_member.idField).toInt());
        m_lstData->setListIndex(row);
        rs.close();
    });
    setEditButtons();
}

bool FrmLookupList::isUsedByItem(int id) const
{
    // Any item of the kind blocks, wherever it stands; an empty field never equals an id.
    auto q = app::CatalogDb->query(QString("SELECT 1 FROM \"%1\" WHERE \"%2\" = ? LIMIT 1")
                                       .arg(m_member.itemTable, m_member.itemField));
    q.bind(1, id);
    return q.next();
}

void FrmLookupList::deleteEntry()
{
    const int selected = m_lstData->listIndex();
    if (selected < 0)
        return;
    const QString name = m_lstData->itemText(selected);
    const int id = m_lstData->itemData(selected);
    bool used = false;
    app::Untrapped([&] { used = isUsedByItem(id); });
    if (app::ProgramEnded)
        return;
    if (used) {
        toolkit::prompts().msgBox("Cannot delete " + name + ".", toolkit::MsgExclamation);
        return;
    }
    const int answer = toolkit::prompts().msgBox("Are you sure you want to delete " + name + "?",
                                                 toolkit::MsgYesNo | toolkit::MsgQuestion);
    if (answer != toolkit::AnswerYes)
        return;
    const bool deleted = app::Trapped([&] {
        auto rs = app::CatalogDb->openRecordset(m_member.table);
        rs.setIndex("Primary");
        rs.seek("=", id);
        rs.remove();
        rs.close();
    });
    if (!deleted)
        return;
    m_lstData->removeItem(selected);
    *m_member.dirtyFlag = true;
    setEditButtons();
}

} // namespace lookups
