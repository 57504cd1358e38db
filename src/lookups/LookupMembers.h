#pragma once

#include <QString>
#include <cstdint>
#include <span>

namespace lookups {

// What one lookup-list editor has of its own: its window, texts, table and fields, the kind it
// keeps (split tables only), where the usage check looks, and which dirty flag it sets.
struct LookupMember {
    const char* windowName;
    const char* caption;
    const char* menuCommand; // the media list's Tables command that opens it
    const char* menuCaption;
    const char* textBoxName;
    int maxLength;
    const char* editPrompt;
    const char* table;
    const char* idField;
    const char* nameField;
    const std::int32_t* kindId; // null: the table holds one list and has no TypeID
    const char* itemTable;      // also the kind whose Tables menu lists the editor
    const char* itemField;
    bool* dirtyFlag;
};

// The eleven editors, in the order of the media list's Tables menus.
std::span<const LookupMember> lookupMembers();
const LookupMember* findLookupMember(const QString& windowName);

} // namespace lookups
