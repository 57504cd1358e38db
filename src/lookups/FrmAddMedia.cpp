/*
 * Supplies the steps that ListEditor leaves open for the MediaType table and adds a second list,
 * the kinds, whose item data is the TypeID. A click on a media type looks up its row and selects
 * its kind there. Add and Edit read the selected kind back through setOtherFields(), after
 * readyToStore() has made sure that there is one. Delete asks isInUse() about the item table of
 * each kind before deleteRow() removes the row.
 */
#include "lookups/FrmAddMedia.h"

#include "state/SharedState.h"
#include "toolkit/ListBox.h"
#include "toolkit/Prompts.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lookups {

namespace {

// Nothing reads this array: the macro marks the words for lupdate, which finds no literal in
// tr(kind.typeName).
[[maybe_unused]] const char* const KindNames[] = {
    QT_TRANSLATE_NOOP("lookups::FrmAddMedia", "Book"),
    QT_TRANSLATE_NOOP("lookups::FrmAddMedia", "Movie"),
    QT_TRANSLATE_NOOP("lookups::FrmAddMedia", "Music")};

// The program's own kinds are listed in the window's language; a name written by someone else
// stays as it is.
QString kindCaption(const QString& typeName)
{
    for (const catalog::KindDef& kind : catalog::itemKinds())
        if (typeName == QLatin1String(kind.typeName))
            return FrmAddMedia::tr(kind.typeName);
    return typeName;
}

} // namespace

FrmAddMedia::FrmAddMedia(QWidget* parent)
    : ListEditor(tr("Media Types"), "txtMediaType", 50,
                 {"MediaType", "MediaID", "MediaType", tr("What is the name of the media?")},
                 parent),
      m_lstTableType(new toolkit::ListBox(true, this))
{
    textBox()->setAccessibleName(tr("Media type name"));
    lstData()->setAccessibleName(tr("Media types"));
    m_lstTableType->setObjectName("lstTableType");
    m_lstTableType->setAccessibleName(tr("Kind"));
    // About three rows high, whatever the font.
    const int row = m_lstTableType->fontMetrics().height() + 2;
    // With a font height of 16 and a frame width of 1 this is 3 * 18 + 2 + 4 = 60 pixels.
    m_lstTableType->setFixedHeight(3 * row + 2 * m_lstTableType->frameWidth() + 4);
    leftColumn()->addWidget(m_lstTableType);
    // The kind list was made after the base constructor had raised the buttons, so they have to be
    // raised again to be read after it.
    readButtonsLast();
    resize(380, 360);
}

void FrmAddMedia::fill()
{
    fillKinds();
    fillMediaTypes();
}

void FrmAddMedia::fillKinds()
{
    auto rs = app::CatalogDb->openRecordset("TableType");
    while (!rs.eof()) {
        m_lstTableType->addItem(kindCaption(rs.field("TypeName").toString()),
                                rs.field("TypeID").toInt());
        rs.moveNext();
    }
    rs.close();
    // A kind is selected from the start, so Add works before the user has touched this list.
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
    lstData()->setItems(std::move(entries));
}

void FrmAddMedia::listClicked()
{
    const int selected = lstData()->listIndex();
    if (selected < 0)
        return;
    app::Untrapped([&] {
        auto rs = app::CatalogDb->openRecordset("MediaType");
        rs.setIndex("Primary");
        rs.seek("=", lstData()->itemData(selected));
        const int typeId = rs.field("TypeID").toInt();
        rs.close();
        // A TypeID that no row of the list carries leaves the kind selection as it was.
        for (int i = 0; i < m_lstTableType->listCount(); ++i) {
            if (m_lstTableType->itemData(i) == typeId) {
                m_lstTableType->setListIndex(i);
                break;
            }
        }
    });
    // This override replaces the base's listClicked(), so it has to update Edit and Delete itself.
    setEditButtons();
}

bool FrmAddMedia::readyToStore()
{
    // The user can clear the kind list's selection with Ctrl+click; nothing is written then.
    if (m_lstTableType->listIndex() >= 0)
        return true;
    toolkit::prompts().beep();
    m_lstTableType->setFocus();
    return false;
}

void FrmAddMedia::setOtherFields(catalog::Recordset& rs)
{
    // Relies on readyToStore() having run first; without a selected kind the index would be
    // negative.
    rs.setField("TypeID", m_lstTableType->itemData(m_lstTableType->listIndex()));
}

bool FrmAddMedia::isInUse(int mediaId) const
{
    // Items of every kind count: a media type's kind may have been changed after items were
    // added.
    for (const catalog::KindDef& kind : catalog::itemKinds()) {
        // "Primary" of every item table starts with MediaID, so each check is one index probe.
        auto q = app::CatalogDb->query(
            QString("SELECT 1 FROM \"%1\" WHERE \"MediaID\" = ? LIMIT 1").arg(kind.itemTable));
        q.bind(1, mediaId);
        if (q.next())
            return true;
    }
    return false;
}

bool FrmAddMedia::deleteRow(int mediaId)
{
    bool deleted = false;
    app::Untrapped([&] {
        auto rs = app::CatalogDb->openRecordset("MediaType");
        rs.setIndex("Primary");
        rs.seek("=", mediaId);
        rs.remove();
        rs.close();
        // Reached only when no step above threw; otherwise deleteSelected() does not commit.
        deleted = true;
    });
    return deleted;
}

} // namespace lookups
