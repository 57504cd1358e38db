#include "lookups/FrmAddMedia.h"

#include "app/SharedState.h"
#include "toolkit/ListBox.h"
#include "toolkit/Prompts.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lookups {

namespace {
// Items of every kind count: a media type's kind may have been changed after items were added.
constexpr const char* itemTables[] = {"Book", "Movie", "Music"};
} // namespace

FrmAddMedia::FrmAddMedia(QWidget* parent)
    : Form(parent), m_txtMediaType(new QLineEdit(this)),
      m_lstData(new toolkit::ListBox(true, this)),
      m_lstTableType(new toolkit::ListBox(true, this)),
      m_buttons(EditorButtons::create(this))
{
    setWindowTitle("Media Types");
    m_txtMediaType->setObjectName("txtMediaType");
    m_txtMediaType->setMaxLength(50);
    m_txtMediaType->setAccessibleName("Media type name");
    toolkit::useButtonFaceBackground(m_txtMediaType);
    m_lstData->setObjectName("lstData");
    m_lstData->setAccessibleName("Media types");
    m_lstTableType->setObjectName("lstTableType");
    m_lstTableType->setAccessibleName("Kind");
    // About three rows high, whatever the font.
    const int row = m_lstTableType->fontMetrics().height() + 2;
    m_lstTableType->setFixedHeight(3 * row + 2 * m_lstTableType->frameWidth() + 4);

    auto* left = new QVBoxLayout;
    left->addWidget(m_txtMediaType);
    left->addWidget(m_lstData, 1);
    left->addWidget(m_lstTableType);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(m_buttons.column());
    setCancelButton(m_buttons.cmdOK);
    resize(380, 360);

    connect(m_txtMediaType, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_buttons.cmdAdd->setEnabled(!text.isEmpty()); });
    connect(m_lstData, &toolkit::ListBox::clicked, this, &FrmAddMedia::showKindOfSelected);
    // A selection cleared by the user (Ctrl+click) must disable Edit and Delete as well.
    connect(m_lstData->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (m_lstData->listIndex() < 0)
            setEditButtons();
    });
    connect(m_lstData, &toolkit::ListBox::doubleClicked, this, &FrmAddMedia::editSelected);
    connect(m_lstData, &toolkit::ListBox::enterPressed, this, &FrmAddMedia::editSelected);
    connect(m_buttons.cmdAdd, &QPushButton::clicked, this, &FrmAddMedia::addMediaType);
    connect(m_buttons.cmdEdit, &QPushButton::clicked, this, &FrmAddMedia::editMediaType);
    connect(m_buttons.cmdDelete, &QPushButton::clicked, this, &FrmAddMedia::deleteMediaType);
    connect(m_buttons.cmdOK, &QPushButton::clicked, this, &Form::showParent);
}

void FrmAddMedia::onLoad()
{
    app::CenterForm(this);
    setEditButtons();
    m_buttons.cmdAdd->setEnabled(false);
    app::Untrapped([this] {
        fillKinds();
        fillMediaTypes();
    });
}

void FrmAddMedia::onActivate() { m_txtMediaType->setFocus(); }

void FrmAddMedia::fillKinds()
{
    auto rs = app::CatalogDb->openRecordset("TableType");
    while (!rs.eof()) {
        m_lstTableType->addItem(rs.field("TypeName").toString(), rs.field("TypeID").toInt());
        rs.moveNext();
    }
    rs.close();
    if (m_lstTableType->listCount() > 0)
        m_lstTableType->setListIndex(0);
}

void FrmAddMedia::fillMediaTypes()
{
    auto rs = app::CatalogDb->openRecordset("MediaType");
    rs.setIndex("Primary");
    std::vector<toolkit::ListEntry> entries;
    while (!rs.eof()) {
        entries.push_back({rs.field("MediaType").toString(), rs.field("MediaID").toInt()});
        rs.moveNext();
    }
    rs.close();
    m_lstData->setItems(std::move(entries));
}

void FrmAddMedia::setEditButtons()
{
    const bool selected = m_lstData->listIndex() >= 0;
    m_buttons.cmdEdit->setEnabled(selected);
    m_buttons.cmdDelete->setEnabled(selected);
}

void FrmAddMedia::showKindOfSelected()
{
    const int selected = m_lstData->listIndex();
    if (selected < 0)
        return;
    app::Untrapped([&] {
        auto rs = app::CatalogDb->openRecordset("MediaType");
        rs.setIndex("Primary");
        rs.seek("=", m_lstData->itemData(selected));
        const int typeId = rs.field("TypeID").toInt();
        rs.close();
        for (int i = 0; i < m_lstTableType->listCount(); ++i) {
            if (m_lstTableType->itemData(i) == typeId) {
                m_lstTableType->setListIndex(i);
                break;
            }
        }
    });
    setEditButtons();
}

void FrmAddMedia::editSelected()
{
    if (m_lstData->listIndex() >= 0)
        editMediaType();
}

bool FrmAddMedia::kindSelected()
{
    // The user can clear the kind list's selection with Ctrl+click; nothing is written then.
    if (m_lstTableType->listIndex() >= 0)
        return true;
    toolkit::prompts().beep();
    m_lstTableType->setFocus();
    return false;
}

void FrmAddMedia::addMediaType()
{
    if (!kindSelected())
        return;
    const int typeId = m_lstTableType->itemData(m_lstTableType->listIndex());
    const bool stored = app::Trapped([&] {
        auto rs = app::CatalogDb->openRecordset("MediaType");
        rs.setIndex("Primary");
        rs.addNew();
        rs.setField("MediaType", m_txtMediaType->text());
        rs.setField("TypeID", typeId);
        rs.update();
        rs.setBookmark(rs.lastModified());
        const int row = m_lstData->addItem(rs.field("MediaType").toString(),
                                           rs.field("MediaID").toInt());
        m_lstData->setListIndex(row);
        rs.close();
    });
    if (!stored)
        return;
    m_txtMediaType->clear();
    m_txtMediaType->setFocus();
}

void FrmAddMedia::editMediaType()
{
    const int selected = m_lstData->listIndex();
    if (selected < 0)
        return;
    const QString answer = toolkit::prompts().inputBox("What is the name of the media?",
                                                       m_lstData->itemText(selected));
    if (answer.isEmpty() || !kindSelected())
        return;
    const int mediaId = m_lstData->itemData(selected);
    const int typeId = m_lstTableType->itemData(m_lstTableType->listIndex());
    app::Trapped([&] {
        auto rs = app::CatalogDb->openRecordset("MediaType");
        rs.setIndex("Primary");
        rs.seek("=", mediaId);
        rs.edit();
        rs.setField("MediaType", answer);
        rs.setField("TypeID", typeId);
        rs.update();
        rs.setBookmark(rs.lastModified());
        m_lstData->removeItem(selected);
        const int row = m_lstData->addItem(rs.field("MediaType").toString(),
                                           rs.field("MediaID").toInt());
        m_lstData->setListIndex(row);
        rs.close();
    });
    setEditButtons();
}

bool FrmAddMedia::hasItems(int mediaId) const
{
    for (const char* table : itemTables) {
        // "Primary" of every item table starts with MediaID, so each check is one index probe.
        auto q = app::CatalogDb->query(
            QString("SELECT 1 FROM \"%1\" WHERE \"MediaID\" = ? LIMIT 1").arg(table));
        q.bind(1, mediaId);
        if (q.next())
            return true;
    }
    return false;
}

void FrmAddMedia::deleteMediaType()
{
    const int selected = m_lstData->listIndex();
    if (selected < 0)
        return;
    const QString name = m_lstData->itemText(selected);
    const int mediaId = m_lstData->itemData(selected);
    bool used = false;
    app::Untrapped([&] { used = hasItems(mediaId); });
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
    bool deleted = false;
    app::Untrapped([&] {
        auto rs = app::CatalogDb->openRecordset("MediaType");
        rs.setIndex("Primary");
        rs.seek("=", mediaId);
        rs.remove();
        rs.close();
        deleted = true;
    });
    if (!deleted)
        return;
    m_lstData->removeItem(selected);
    setEditButtons();
}

} // namespace lookups
