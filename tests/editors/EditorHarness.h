#pragma once

#include "ScriptedPrompts.h"
#include "TestCatalog.h"
#include "WindowControls.h"

#include "items/FrmMediaList.h"
#include "items/ItemEditor.h"

#include <QString>
#include <QWidget>

class QPushButton;
namespace toolkit { class DataCombo; }

// Which of the three kinds a case is about, by its TableType name.
int kindId(const QString& kind);
QString editorName(const QString& kind);
QString itemTable(const QString& kind);

// The program as the user meets it after opening a media type in the main window: a fresh
// catalogue, the real media list window and the real editors behind its buttons, the scripted
// prompts in place of message boxes and the beep.
class EditorHarness {
public:
    explicit EditorHarness(const QString& kind, const QString& mediaType = "Shelf");
    ~EditorHarness();
    EditorHarness(const EditorHarness&) = delete;
    EditorHarness& operator=(const EditorHarness&) = delete;

    TestCatalog catalog;
    ScriptedPrompts prompts;
    QString kind;
    int mediaId = 0;

    // An item of this media type, added straight to the catalogue.
    int addItem(const QString& name, QVariantMap fields = {});
    // The media list window, shown or not; shownMediaList() shows it as the main window does
    // (its first showing fills it).
    items::FrmMediaList* mediaList();
    items::FrmMediaList* shownMediaList();
    // Presses Add, or selects the entry and presses Edit; returns the editor then shown.
    items::ItemEditor* add();
    items::ItemEditor* edit(const QString& entry);
    // Presses the media list's Tracks for the entry.
    void tracks(const QString& entry);
    items::ItemEditor* editor() const;

    // The stored item row of that name in this media type, field by field.
    QVariant stored(const QString& name, const QString& field);
    int storedCount();
    QStringList listEntries();
};

// Types into a control as the keyboard does.
void typeInto(QWidget* control, const QString& text);
// Chooses the combo box entry with that text as the user does; false if there is none.
bool pick(toolkit::DataCombo* combo, const QString& text);
QStringList comboEntries(const toolkit::DataCombo* combo);
// Makes the window the active one, so that focus moves as for the user.
bool activate(QWidget* window);
// Unloads every window without Unload events and lets them go.
void destroyForms();
