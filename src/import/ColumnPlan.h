#pragma once

#include "import/Importer.h"
#include "import/ItemColumns.h"
#include "import/Layouts.h"

#include <QString>
#include <vector>

namespace import {

// What becomes of one column of a file.
struct Column {
    enum Role { LeftOut, Value, TrackNumber, TrackName, TrackTime };
    QString heading;          // as the file writes it
    Role role = LeftOut;
    const Target* target = nullptr; // for a value: the item's field, a lookup or the media type
    ValueForm form = ValueForm::Plain;
    QString several;          // the separator of several values in a cell, empty for none
};

// The columns of one file read for one kind: from its layout where one was recognised, else
// from the headings the kind understands, with the options' --map and --ignore first.
struct ColumnPlan {
    const ItemKind* kind = nullptr;
    const Layout* layout = nullptr;
    std::vector<Column> columns;
    QString dateOrder;   // "dMy", "Mdy", "yMd"; empty: the converter's default
    bool tracks = false; // rows are tracks of albums
    int titleColumn = -1;
};

// Builds the plan; refusals of the heading row (a column twice, no title, an unknown column
// under --strict) go to problem(line, heading, reason).
ColumnPlan makePlan(const QStringList& headings, int headingLine, const Layout* layout,
                    const ItemKind& kind, const ImportOptions& options,
                    const std::function<void(int, const QString&, const QString&)>& problem);

// The kind of the program's own export whose headings these are: the kind that understands
// the most of them, the title among them; null when none does.
const ItemKind* kindOfHeadings(const QStringList& headings);

// "dMy", "Mdy" or "yMd" from --date-order's DMY, MDY, YMD; empty for anything else.
QString dateOrderOption(const QString& option);

} // namespace import
