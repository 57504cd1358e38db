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
// The value for the field from typed text; an empty text empties the field. Throws
// EngineError with a text for the user when the text does not fit the field's type.
QVariant fieldValueFromText(const catalog::TableDef& table, const catalog::FieldDef& field,
                            const QString& text);

} // namespace toolkit
