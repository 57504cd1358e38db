#pragma once

// The engine's messages in the user's words, as data beside the schema: a phrase for each
// unique index a write can break, one for each kind of value check, and the words a message
// uses for a field. Placeholders in braces name a field of the row: {Name} is its value,
// quoted when it is a text; {size}, {min} and {max} are the field's limits.

#include "catalog/Schema.h"

#include <QString>
#include <functional>
#include <optional>

namespace catalog {

// The kinds of value check a row passes before it is written.
enum class ValueCheck {
    TooLong,    // a text longer than its field
    OutOfRange, // a whole number outside its field's range
    Missing,    // no value in a field of an index
    NotANumber, // a value that is no whole number, for a number field
    NotAnAmount,
    NotADate,
    NotYesNo,
};

struct IndexPhrase {
    QString table;
    QString index;
    QString text; // "There is already a book named {Name} in {MediaID}."
};

// A field that holds the id of a row of another table, shown in a message by that row's name.
struct ShownByName {
    QString table;
    QString field;
    QString lookupTable;
    QString lookupKey;
    QString lookupName;
    bool quoted = true; // "in "Paperbacks"", but "a Music category"
};

const std::vector<IndexPhrase>& indexPhrases();
const std::vector<ShownByName>& fieldsShownByName();

// Null for an index the engine fills itself (an auto-numbered id), which a write cannot break.
const IndexPhrase* duplicatePhrase(const TableDef& table, const IndexDef& index);
const ShownByName* shownByName(const TableDef& table, const QString& field);
QString checkPhrase(ValueCheck check);

// The words for a field in a sentence: "name", "purchase price", "copyright year".
QString fieldWords(const TableDef& table, const FieldDef& field);

// The phrase of a broken index in the user's language, its placeholders not yet filled.
QString phraseText(const IndexPhrase& phrase);
// The phrase with its placeholders filled: value gives the text for a field of the row.
QString fillPhrase(QString phrase, const std::function<QString(const QString& field)>& value);
// The phrase of a value check for one field, its placeholders filled from the field.
QString valueCheckText(ValueCheck check, const TableDef& table, const FieldDef& field);

} // namespace catalog
