#pragma once

#include "catalog/Schema.h"

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

namespace reports::engine {

// One field of a catalogue table, resolved against the schema ("Book.Name").
struct FieldRef {
    QString table;
    QString field;
    const catalog::FieldDef* def = nullptr;

    QString key() const { return table + '.' + field; }
    QString braced() const { return '{' + key() + '}'; }
    friend bool operator==(const FieldRef& a, const FieldRef& b)
    {
        return a.table == b.table && a.field == b.field;
    }
};

// How a value is shown and written: chosen from the field's type unless the file says otherwise.
enum class ValueFormat { Text, Number, Currency, Date, YesNo, Time, PlayTime };
enum class Align { Left, Right };

// A piece of a header, footer or summary text: literal text, a field's value, or the row count.
struct TemplatePart {
    enum Kind { Literal, Field, Count } kind = Literal;
    QString text;      // Literal: the text; Field: the text shown when the value is empty
    FieldRef field;    // Field only
};
using TextTemplate = std::vector<TemplatePart>;

// A text of the file in the languages its translation lines give ("de", "fr", "pt_BR"), beside
// the English text of the line they follow.
using TextTranslations = std::map<QString, QString>;
using TemplateTranslations = std::map<QString, TextTemplate>;

struct ColumnDef {
    QString title;
    TextTranslations titles;
    FieldRef field;
    int width = 0; // characters
    ValueFormat format = ValueFormat::Text;
    Align align = Align::Left;
    bool wrap = false; // long values continue on the next lines instead of being cut
    bool beside = false; // form layout: on the line of the column before, in its right half
};

// A table joined to the ones before it: a lookup keeps items without a match, a join does not.
struct JoinDef {
    QString table;
    FieldRef outer; // field of an earlier table
    FieldRef inner; // field of the joined table
    bool keepUnmatched = true;
};

struct SortDef {
    FieldRef field;
    bool descending = false;
};

// Rows with equal key form a group; order decides the order of the groups (default: the key).
// In the data files, where no group lines are, every row leads with its groups' columns.
struct GroupDef {
    FieldRef key;
    std::optional<FieldRef> order;
    TextTemplate header;
    TextTemplate footer;
    TemplateTranslations headers;
    TemplateTranslations footers;
    std::vector<ColumnDef> columns; // never empty once parsed: the key by default
};

enum class TotalKind { Sum, Average };

struct TotalDef {
    TotalKind kind = TotalKind::Sum;
    int column = -1; // index into columns
};

enum class LayoutKind { Table, Form };

// A parsed report file: what the report reads, in which order, and how it prints it.
struct ReportDefinition {
    QString fileName;
    QString title;
    TextTranslations titles;
    QString from;
    std::vector<JoinDef> joins;
    LayoutKind layout = LayoutKind::Table;
    int pageWidth = 100;  // characters per line
    int pageLength = 66;  // lines per page
    std::vector<ColumnDef> columns;
    std::vector<SortDef> sorts;
    std::vector<GroupDef> groups;
    std::vector<TotalDef> totals;
    TextTemplate summary;
    TemplateTranslations summaries;

    // The item table first, then the joined tables in file order.
    QStringList tablesRead() const;
    bool readsTable(const QString& table) const;
    // "Table.Field" (case-insensitive) against the schema; no check that the table is read.
    static std::optional<FieldRef> resolveField(const QString& text);
    // The column that shows the field, or -1.
    int columnOf(const FieldRef& field) const;
    // The columns of the data files: the groups' columns, outer group first, then columns.
    std::vector<ColumnDef> dataColumns() const;
    bool hasTotals(TotalKind kind) const;
    // The definition with its texts in the language ("de", "fr_CA": a text given for "fr"
    // serves "fr_CA" too); a text without a translation stays English.
    ReportDefinition translated(const QString& language) const;
};

ValueFormat defaultFormat(catalog::FieldType type);
bool isNumericFormat(ValueFormat format);
// Values that are never cut in print, since a part would read as another value: numbers,
// amounts and dates. One that does not fit is printed as '#' characters.
bool isUncutFormat(ValueFormat format);

} // namespace reports::engine
