/*
 * Converts between the text a user sees or types and the typed values of catalogue fields.
 * fieldDisplayText() turns a value into text and fieldValueFromText() turns text back into a value
 * for the field's type, both leaning on the date and price helpers here. The parse helpers report
 * bad input with an empty optional; fieldValueFromText() makes an EngineError of it that names the
 * field and table.
 */
#include "toolkit/FieldText.h"

namespace toolkit {

namespace {

// The currency functions take a single character, so a locale whose decimal point is longer falls
// back to '.'.
QChar decimalPointOf(const QLocale& locale)
{
    const QString point = locale.decimalPoint();
    return point.size() == 1 ? point.front() : QChar('.');
}

// Qt reads "yy" as 19yy; a purchase date is recent, so pick the century that puts the year
// nearest today (at most 20 years ahead, at most 79 behind).
QDate withinCentury(const QDate& date)
{
    // Expects a year from 1900 to 1999. With 2025 as this year, 1998 gives 98, then 2098, which is
    // past 2045 and becomes 1998; 1930 gives 2030, which stays.
    const int yy = date.year() - 1900;
    const int thisYear = QDate::currentDate().year();
    int year = thisYear / 100 * 100 + yy;
    if (year > thisYear + 20)
        year -= 100;
    else if (year <= thisYear - 80)
        year += 100;
    return QDate(year, date.month(), date.day());
}

QString typeText(const QVariant& value)
{
    return value.typeId() == QMetaType::QString ? '"' + value.toString() + '"' : value.toString();
}

} // namespace

QString shortDateText(const QDate& date, const QLocale& locale)
{
    return locale.toString(date, QLocale::ShortFormat);
}

// Blank text and text no format fits both give nullopt, so a caller that must tell them apart
// tests for blank first.
std::optional<QDate> parseDateText(const QString& text, const QLocale& locale)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return std::nullopt;
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const bool twoDigitYear = format.contains("yy") && !format.contains("yyyy");
    // A short format such as dd/MM/yy is tried as dd/MM/yyyy first, so that a year typed in full
    // is taken as it stands and never moved to another century.
    if (twoDigitYear) {
        QString longYear = format;
        longYear.replace("yy", "yyyy");
        const QDate d = locale.toDate(typed, longYear);
        if (d.isValid())
            return d;
    }
    const QDate d = locale.toDate(typed, format);
    if (d.isValid())
        return twoDigitYear ? withinCentury(d) : d;
    const QDate iso = QDate::fromString(typed, Qt::ISODate);
    // The length test admits just the form 2024-03-15, without a time or other text behind it.
    if (iso.isValid() && typed.size() == 10)
        return iso;
    return std::nullopt;
}

QString priceText(catalog::Currency amount, const QLocale& locale)
{
    return amount.toString(decimalPointOf(locale));
}

std::optional<catalog::Currency> parsePriceText(const QString& text, const QLocale& locale)
{
    auto amount = catalog::Currency::parse(text, decimalPointOf(locale));
    // Currency::parse lets an amount just past the largest one wrap round; its sign shows it
    const bool negative = text.trimmed().startsWith('-');
    // Zero passes with either sign, so "-0" is accepted.
    if (amount && (negative ? amount->units > 0 : amount->units < 0))
        return std::nullopt;
    return amount;
}

QString fieldDisplayText(const QVariant& value)
{
    // Null shows as empty text, and fieldValueFromText() turns empty text back into null.
    if (!value.isValid() || value.isNull())
        return {};
    if (value.typeId() == qMetaTypeId<catalog::Currency>())
        return priceText(value.value<catalog::Currency>());
    if (value.typeId() == QMetaType::QDate)
        return shortDateText(value.toDate());
    // Fixed words, whatever the locale: fieldValueFromText() compares with "True" when it reads
    // them back.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return value.toString();
}

QVariant fieldValueFromText(const catalog::TableDef& table, const catalog::FieldDef& field,
                            const QString& text)
{
    using catalog::FieldType;
    // Only truly empty text means null. Spaces alone go on to the field's type, where a date or a
    // number field refuses them.
    if (text.isEmpty())
        return {};
    switch (field.type) {
    case FieldType::DateTime:
        if (const auto d = parseDateText(text))
            return *d;
        // One arg() call fills all the places in a single pass, so a "%2" in the typed text is not
        // taken for a place; chained calls would replace it.
        throw catalog::EngineError(catalog::ErrWrongType,
                                   QString("\"%1\" is not a date for the field %2 of %3; type "
                                           "a date such as %4.")
                                       .arg(text, field.name, table.name,
                                            shortDateText(QDate::currentDate())));
    case FieldType::Currency:
        if (const auto c = parsePriceText(text))
            return QVariant::fromValue(*c);
        throw catalog::EngineError(catalog::ErrWrongType,
                                   QString("\"%1\" is not an amount for the field %2 of %3; "
                                           "type digits with at most four decimals, such as "
                                           "%4.")
                                       .arg(text, field.name, table.name,
                                            priceText(catalog::Currency{125000})));
    case FieldType::Int16:
    case FieldType::Int32: {
        bool ok = false;
        // Reads plain digits without the locale's group separators: " 42 " gives 42, "4.2" throws.
        // An Int16 field gets 70000 through here too.
        const qlonglong n = text.trimmed().toLongLong(&ok);
        if (!ok)
            throw catalog::EngineError(catalog::ErrWrongType,
                                       QString("%1 is not a whole number for the field %2 of "
                                               "%3.")
                                           .arg(typeText(text), field.name, table.name));
        return n; // the engine checks the field's range on Update
    }
    case FieldType::Boolean:
        // Other text counts as false without an error, and spaces are not trimmed.
        return text.compare("True", Qt::CaseInsensitive) == 0 || text == "-1" || text == "1";
    case FieldType::Text:
        break;
    }
    // Text fields keep what was typed, spaces at the ends included.
    return text;
}

} // namespace toolkit
