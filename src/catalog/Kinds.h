#pragma once

#include <QString>
#include <span>

namespace catalog {

// The three kinds of item, in the order in which a new catalogue creates their TableType rows.
enum class ItemKind : int { Book, Movie, Music };
inline constexpr int ItemKindCount = 3;

// A lookup list that a kind's items refer to: the list's table and the item field that holds
// the id of its row. One per table and kind.
struct KindReference {
    const char* table;
    const char* itemField;
};

// Everything that belongs to a kind of item, declared once: the TableType row it stands for,
// its item table, the windows and menus that serve it, and the lookup lists its items use.
// What differs per window beyond this (captions, field layouts, report files) stays in those
// windows' own tables, keyed by ItemKind.
struct KindDef {
    ItemKind kind;
    const char* typeName;  // TypeName of its TableType row
    const char* itemTable; // the table of its items
    const char* idField;   // the item table's auto-increment id
    const char* nameField; // the title, second field of the index "Primary" (MediaID, Name)
    const char* editorWindow;
    const char* tablesMenu;      // the media list's menus of the kind
    const char* reportsMenu;
    const char* selectionDialog; // the report selection dialog of its item reports
    const char* trackTable;      // null: its items have no track rows
    std::span<const KindReference> references;

    // The lookup field of the item table that refers to that table, or null.
    const char* referenceTo(const QString& table) const;
};

// The three kinds, in ItemKind order.
std::span<const KindDef> itemKinds();
const KindDef& kindDef(ItemKind kind);
// The kind whose item table or track table has this name (case-insensitive), or null.
const KindDef* kindOfTable(const QString& table);

} // namespace catalog
