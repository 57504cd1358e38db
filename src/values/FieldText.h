#pragma once

#include "catalog/Database.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QVariant>
#include <optional>

namespace toolkit {

// How field values look in text boxes and grid cells, and how typed text becomes a field
// value again: dates in the system's short date form, amounts of money with the system's
// decimal point. Shared by the bound controls and the entry
// checks, so that what a check accepts is what Update stores.

// The date in the system's short date form.
QString shortDateText(const QDate& date, const QLocale& locale = QLocale::system());
// A date as people of the locale type it: day, month and year as numbers in the locale's order
// with "/", "-", "." or spaces between, year first with four digits (ISO 8601), or with the
// month's name or abbreviation in the locale's language or English; weekday names may stand
// beside it; the locale's own short and long forms. A year has two or four digits; two are
// taken within the 100 years that end 20 years after today.
std::optional<QDate> parseDateText(const QString& text,
                                   const QLocale& locale = QLocale::system());
// The same with the order of three numbers given ("dMy", "Mdy" or "yMd"), whatever the locale's.
std::optional<QDate> parseDateText(const QString& text, const QString& order,
                                   const QLocale& locale = QLocale::system());

// An amount as plain digits with the system's decimal point, no trailing zeros.
QString priceText(catalog::Currency amount, const QLocale& locale = QLocale::system());
// Digits with the system's decimal point, optionally its thousands separators between groups
// of three, its currency sign before or after, and a sign (or parentheses for a negative
// amount). More than four decimals round half to even. Empty when the text is not such a
// number or the amount is beyond the currency type.
std::optional<catalog::Currency> parsePriceText(const QString& text,
                                                const QLocale& locale = QLocale::system());

// A field value as a text box shows it; an empty field gives an empty text.
QString fieldDisplayText(const QVariant& value);

// How a text is read for a field beyond what the field's type says.
struct TextForm {
    QString dateOrder;       // "dMy", "Mdy", "yMd" for three numbers; empty: the locale's order
    int maxDigits = 0;       // digits a whole number may have; 0: the field type's range alone
    bool lineBreaks = false; // the field keeps several lines (a memo)
    bool fileForms = false;  // also the forms files write: a point before decimals, Yes/No words
};

// Why a text was not taken; None when it was.
enum class TextRefusal {
    None,
    NotADate,
    NotAnAmount,
    NotAWholeNumber,
    OutOfRange, // a whole number beyond the field's type or digits
    NotYesOrNo,
    TooLong,
    ControlCharacter
};

struct StoredValue {
    QVariant value; // null for an empty text
    TextRefusal refusal = TextRefusal::None;
    QString reason; // for the user, naming the text: "\"19a5\" is not a whole number ..."
    bool ok() const { return refusal == TextRefusal::None; }
};

// The one conversion from a text to the value a field stores, for the editors, the grid and
// the import: dates, amounts, whole numbers, yes/no and texts (length and control characters).
// Blanks around a number, date or amount are ignored; an empty text is a null value (False for
// a yes/no field).
StoredValue storedValueFromText(const catalog::FieldDef& field, const QString& text,
                                const TextForm& form = {});

// The value for the field from typed text; an empty text empties the field. Throws
// EngineError with a text for the user when the text does not fit the field's type.
QVariant fieldValueFromText(const catalog::TableDef& table, const catalog::FieldDef& field,
                            const QString& text, const TextForm& form = {});

} // namespace toolkit
