/*
 * Drives the media list and the item editors of one kind through their own buttons, over a test
 * catalogue. The constructor adds a media type and makes it the current one in the variables of
 * app before the forms are registered. add(), edit() and tracks() then show the list and click,
 * while stored() and storedCount() read the outcome from the database. The windows belong to the
 * Forms registry, so pointers to them must not be used after destroyForms().
 */
#include "EditorHarness.h"

#include "items/Register.h"
#include "toolkit/DataCombo.h"
#include "toolkit/Form.h"
#include "toolkit/ListBox.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

// Any name but "Book" and "Movie" gives the music type, a misspelt one included.
int kindId(const QString& kind)
{
    return kind == "Book"    ? app::BookTypeId
         : kind == "Movie" ? app::MovieTypeId
                           : app::MusicTypeId;
}

QString editorName(const QString& kind) { return "frm" + kind; }
QString itemTable(const QString& kind) { return kind; }

EditorHarness::EditorHarness(const QString& kind_, const QString& mediaType) : kind(kind_)
{
    mediaId = catalog.addMediaType(mediaType, kindId(kind));
    app::CurrentMediaId = mediaId;
    app::CurrentMediaName = mediaType;
    app::CurrentTypeId = kindId(kind);
    items::registerForms();
}

// This runs before the members are destroyed, so the windows go while the catalogue and the
// prompts still exist.
EditorHarness::~EditorHarness() { destroyForms(); }

int EditorHarness::addItem(const QString& name, QVariantMap fields)
{
    // insert() replaces an existing key, so a Name or MediaID passed in fields gives way to these.
    fields.insert("Name", name);
    fields.insert("MediaID", mediaId);
    return catalog.insert(itemTable(kind), fields);
}

items::FrmMediaList* EditorHarness::mediaList()
{
    return qobject_cast<items::FrmMediaList*>(toolkit::Forms::get("frmMediaList"));
}

items::FrmMediaList* EditorHarness::shownMediaList()
{
    items::FrmMediaList* list = mediaList();
    if (!list->isVisible())
        list->showForm();
    return list;
}

items::ItemEditor* EditorHarness::add()
{
    button(shownMediaList(), "cmdAdd")->click();
    return editor();
}

items::ItemEditor* EditorHarness::edit(const QString& entry)
{
    toolkit::ListBox* list = shownMediaList()->lstMedia();
    // There is no break, so of several equal entries the last one stays selected.
    for (int i = 0; i < list->listCount(); ++i)
        if (list->itemText(i) == entry)
            list->setListIndex(i);
    // Without this, a missing entry would open the editor on whatever was selected before.
    if (list->text() != entry)
        return nullptr;
    button(mediaList(), "cmdEdit")->click();
    return editor();
}

void EditorHarness::tracks(const QString& entry)
{
    toolkit::ListBox* list = shownMediaList()->lstMedia();
    for (int i = 0; i < list->listCount(); ++i)
        if (list->itemText(i) == entry)
            list->setListIndex(i);
    button(mediaList(), "cmdTracks")->click();
}

items::ItemEditor* EditorHarness::editor() const
{
    auto* e = qobject_cast<items::ItemEditor*>(toolkit::Forms::loaded(editorName(kind)));
    return e && e->isVisible() ? e : nullptr;
}

QVariant EditorHarness::stored(const QString& name, const QString& field)
{
    auto rs = app::CatalogDb->openRecordset(itemTable(kind));
    rs.setIndex("Primary");
    // The walk starts at the first row of this media type and stops at the first of another, which
    // relies on the index keeping a type's rows together.
    for (rs.seek(">=", mediaId); !rs.noMatch() && !rs.eof(); rs.moveNext()) {
        if (rs.field("MediaID").toInt() != mediaId)
            break;
        if (rs.field("Name").toString() == name)
            return rs.field(field);
    }
    // A text rather than an empty QVariant, so that a missing item is not taken for an empty
    // field.
    return QVariant(QStringLiteral("<no such item>"));
}

int EditorHarness::storedCount()
{
    return catalog.scalar(QString("SELECT COUNT(*) FROM \"%1\" WHERE MediaID = %2")
                              .arg(itemTable(kind))
                              .arg(mediaId))
        .toInt();
}

QStringList EditorHarness::listEntries()
{
    QStringList out;
    toolkit::ListBox* list = mediaList()->lstMedia();
    for (int i = 0; i < list->listCount(); ++i)
        out << list->itemText(i);
    return out;
}

void typeInto(QWidget* control, const QString& text) { QTest::keyClicks(control, text); }

bool pick(toolkit::DataCombo* combo, const QString& text)
{
    const int i = combo->findText(text);
    if (i < 0)
        return false;
    combo->setCurrentIndex(i);
    return true;
}

QStringList comboEntries(const toolkit::DataCombo* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

bool activate(QWidget* window)
{
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

void destroyForms()
{
    toolkit::Forms::destroyAllQuietly();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
