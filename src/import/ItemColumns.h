#pragma once

#include "catalog/Kinds.h"
#include "catalog/Schema.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace import {

// What an imported row can carry for one kind of item, worked out from the catalogue's schema:
// the item table's own fields, its lookup fields (stored as the lookup row's id, given as the
// lookup's name) and the headings under which spreadsheets and the program's own CSV reports
// write them.
struct Target {
    enum Kind { Field, Lookup, Ignored, MediaType };
    Kind kind = Field;
    const catalog::FieldDef* field = nullptr;      // the item's field (for a lookup, its id field)
    const catalog::TableDef* lookup = nullptr;     // the lookup table
    const catalog::FieldDef* lookupName = nullptr; // its name field
    bool lookupPerKind = false;                    // the lookup keeps one list per kind (TypeID)
    int maxDigits = 0;                             // a number typed in a digit box of this width
    bool multiline = false;                        // the memo: keeps line breaks
    bool albumTime = false;                        // an album's playing time, h:mm:ss
    QStringList headings = {}; // first: the name given in messages, the windows' word for a lookup

    QString label() const { return headings.value(0); }
};

struct ItemKind {
    const catalog::KindDef* def = nullptr;
    QString name;                        // the kind's name in TableType
    const catalog::TableDef* table = nullptr; // its item table
    const catalog::FieldDef* idField = nullptr;
    std::vector<Target> targets;

    // The target a heading names (case-insensitively, blanks around it ignored), or null.
    const Target* forHeading(const QString& heading) const;
    // The target that fills the item field of that name (a lookup by its id field), or null.
    const Target* forField(const QString& fieldName) const;
    // The headings understood, one per target, for messages.
    QStringList headingList() const;
};

// The kinds of the catalogue's kind table, with what an import can fill in their items.
const std::vector<ItemKind>& itemKinds();
const ItemKind* findKind(const QString& name); // case-insensitive
const ItemKind& importKind(catalog::ItemKind kind);

// The track table of a kind whose items have a track list, or null.
const catalog::TableDef* trackTable(const ItemKind& kind);

} // namespace import
