#pragma once

#include "catalog/Kinds.h"

#include <span>

namespace items {

class ItemEditor;

// How a field of an item editor is shown and checked.
enum class FieldKind {
    Text,    // one-line text box
    Number,  // text box with the digit key filter and beep
    Date,    // purchase date, checked on leaving
    Price,   // purchase price, checked on leaving
    Memo,    // several lines with a vertical scroll bar
    Check,   // check box with its caption left of the box
    Combo,   // data-bound combo box over a lookup data control
    Display, // bound label: shows the field, never changes it
};

// One control of an item editor's layout. The window is a grid of label and field columns:
// the label stands in column `col`, right-aligned, and the field spans `span` columns from
// col + 1. Check boxes of one row and column share one cell that spans `span` columns from
// `col`.
struct EditorField {
    int row;
    int col;
    int span;
    FieldKind kind;
    const char* control; // objectName
    const char* caption; // label text, or the check box's own caption
    const char* field;   // bound field of the item table
    int maxLength = 0;
    int label = -1; // index in lblArray, -1 for check boxes
    const char* rowSource = nullptr;
    const char* listField = nullptr;
    const char* boundColumn = nullptr;
};

// A lookup data control: its record source in the design, and the query that replaces it when
// the lookup lists changed. queryTail, when given, follows CurrentTypeId in decimal.
struct EditorLookup {
    const char* dataControl;
    const char* designSource;
    const char* query;
    const char* queryTail = nullptr;
};

// One row of the member table: everything in which the three item editors differ. The kind
// gives the window's name, the item table it edits, its id field and its dirty flag.
struct EditorMember {
    catalog::ItemKind kind;
    const char* itemDataControl;
    std::span<const EditorLookup> lookups;
    std::span<const EditorField> fields;
    void (*afterUpdate)(ItemEditor& editor) = nullptr; // null: no step after a successful Update

    const catalog::KindDef& kindDef() const { return catalog::kindDef(kind); }
};

// The item editor of a kind.
const EditorMember& editorMember(catalog::ItemKind kind);

} // namespace items
