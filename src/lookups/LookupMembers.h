#pragma once

#include "catalog/Kinds.h"

#include <QString>
#include <span>

namespace lookups {

// What one lookup-list editor has of its own: its window, texts, table and fields, and the kind
// it serves. The kind gives the item table the usage check looks in, the TypeID of split
// tables and the dirty flag it sets.
struct LookupMember {
    const char* windowName;
    const char* caption;
    const char* menuCommand; // the media list's Tables command that opens it
    const char* menuCaption;
    const char* newEntryName; // the text box's accessible name
    const char* entriesName;  // the list's accessible name
    const char* textBoxName;
    int maxLength;
    const char* editPrompt;
    const char* table;
    const char* idField;
    const char* nameField;
    catalog::ItemKind kind; // whose items use the list; its Tables menu lists the editor
    bool ofKind;            // the table holds one list per kind, told apart by TypeID

    // A text of the row in the session's language.
    static QString text(const char* source);

    // The item field that the usage check looks in.
    const char* itemField() const;
};

// The eleven editors, in the order of the media list's Tables menus.
std::span<const LookupMember> lookupMembers();
const LookupMember* findLookupMember(const QString& windowName);

} // namespace lookups
