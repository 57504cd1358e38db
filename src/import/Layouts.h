#pragma once

#include "catalog/Kinds.h"

#include <QString>
#include <QStringList>
#include <span>

namespace import {

// How a service writes a value, beyond the plain text the field's converter reads.
enum class ValueForm {
    Plain,
    SheetText,     // ="0441172717", as some services keep spreadsheets from reading numbers
    Year,          // the year of "[2008]", "2008", "1959-08-17" or "2010-05-12T00:00:00+00:00"
    DateWithTime,  // "2023-05-14 10:22:11", "2010-05-12T00:00:00+00:00": the day
    LastFirst,     // "Herbert, Frank" becomes "Frank Herbert"
    NumberedName,  // "Davis (2)": the service's number for names written alike is dropped
    Imprint,       // "Ace Books (1990), Paperback, 604 pages": the publisher before the rest
    Hardback,      // a binding word: "Hardcover", "Hardback" are Yes, other bindings No
    BlackAndWhite, // "Black & White" is Yes, "Color" No
    Price,         // an amount with its currency sign
    Markup,        // HTML: the text without its tags
};

// One column of a service's export: its heading and the item field it fills (null: the
// column has no place in the catalogue and is named in the summary as left out). Several
// values in one cell stand apart by the service's own separator; the first is the field's,
// the others are kept in the memo. "Media type" and the track list's fields ("TrackNumber",
// "TrackName", "Time") have the same meaning as in the program's own exports.
struct LayoutColumn {
    const char* heading;
    const char* field = nullptr;
    ValueForm form = ValueForm::Plain;
    const char* several = nullptr;
};

// The export layout of one service: the kind it holds, where its headings are documented, the
// order of day, month and year in its dates, and the headings that mark it (all of them
// stand in its heading row).
struct Layout {
    const char* name;
    catalog::ItemKind kind;
    const char* documentation;
    const char* dateOrder; // "yMd", "dMy", "Mdy"
    std::span<const LayoutColumn> columns;
    std::span<const char* const> marks;
    bool tracks = false; // its rows are tracks of albums, not items

    const LayoutColumn* column(const QString& heading) const;
};

// The layouts of the services, in the order they are tried.
std::span<const Layout> serviceLayouts();
// The layout whose marks all stand among the headings, or null.
const Layout* recognizeLayout(const QStringList& headings);
// The layout of Tellico collections of that kind (their element names as headings).
const Layout& tellicoLayout(catalog::ItemKind kind);
// The program's own track reports (album, track number, name, time).
const Layout& trackReportLayout();

// The text with the service's form taken off.
QString plainValue(ValueForm form, const QString& text);

} // namespace import
