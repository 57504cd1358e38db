/*
 * Converts database values into text in two ways: display writes for readers in the locale's form,
 * data writes typed cells that do not depend on the locale. Both choose the conversion by
 * ValueFormat, give an empty result for a null value, and rely on units and whole to read amounts
 * and yes/no values. Amounts of money are counted in ten-thousandths.
 */
#include "reports/engine/ValueText.h"

#include "catalog/Database.h"

#include <algorithm>
#include <cmath>

namespace reports::engine {
namespace {

// 2^63 is exact as a double; anything at or beyond it does not fit a qint64.
constexpr double Limit = 9223372036854775808.0;

// Rounds halves away from zero, 2.5 to 3 and -2.5 to -3. The range is tested before the cast
// because converting a double that does not fit a qint64 is undefined; infinities and NaN give
// nothing too.
std::optional<qint64> rounded(double x)
{
    if (!std::isfinite(x) || x >= Limit || x < -Limit)
        return std::nullopt;
    const double r = std::round(x);
    if (r >= Limit || r < -Limit)
        return std::nullopt;
    return qint64(r);
}

qint64 integerOf(const QVariant& v)
{
    return ValueText::whole(v).value_or(0);
}

bool isEmpty(const QVariant& v)
{
    return v.isNull() || !v.isValid();
}

} // namespace

ValueText::ValueText(const QLocale& locale) : m_locale(locale)
{
    // Short formats often print two-digit years, which a catalogue of old books cannot use.
    m_dateFormat = m_locale.dateFormat(QLocale::ShortFormat);
    // M/d/yy becomes M/d/yyyy; a format that already has yyyy is skipped, since the replacement
    // would double it to eight.
    if (!m_dateFormat.contains("yyyy"))
        m_dateFormat.replace("yy", "yyyy");
    // The days 22 to 28 have two digits and cover every weekday, so the longest month and weekday
    // names get measured, in characters.
    m_dateWidth = 0;
    for (int month = 1; month <= 12; ++month)
        for (int day = 22; day <= 28; ++day)
            m_dateWidth = std::max(m_dateWidth, int(date(QDate(2003, month, day)).size()));
}

QString ValueText::date(const QDate& d) const { return m_locale.toString(d, m_dateFormat); }

QString ValueText::amount(qint64 units) const
{
    const bool negative = units < 0;
    // The smallest qint64 has no positive counterpart, hence the detour: -12345 gives 12344 and
    // then 12345.
    const quint64 magnitude = negative ? quint64(-(units + 1)) + 1 : quint64(units);
    const quint64 whole = magnitude / 10000;
    quint64 fraction = magnitude % 10000;
    int decimals = 4;
    // Drops trailing zeros but keeps two decimals: 125000 units print as 12.50, 12345 as 1.2345.
    while (decimals > 2 && fraction % 10 == 0) {
        fraction /= 10;
        --decimals;
    }
    QLocale plain = m_locale;
    plain.setNumberOptions(m_locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    // every digit of one figure in the locale's digit system
    QLocale digits = m_locale;
    digits.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = plain.toString(qulonglong(whole));
    text += m_locale.decimalPoint();
    // The fraction is a bare number and needs its leading zeros back: for 10500 units it is 5 with
    // two decimals, so 05, and 1.05 in all.
    text += digits.toString(qulonglong(fraction)).rightJustified(decimals, m_locale.zeroDigit().at(0));
    return negative ? m_locale.negativeSign() + text : text;
}

QString ValueText::number(double value, int decimals) const
{
    QLocale digits = m_locale;
    digits.setNumberOptions(QLocale::OmitGroupSeparator);
    return digits.toString(value, 'f', decimals);
}

// Hours are neither padded nor wrapped at a day: 3725 gives 1:02:05 and 90000 gives 25:00:00.
QString ValueText::duration(qint64 seconds)
{
    const bool negative = seconds < 0;
    if (negative)
        seconds = -seconds;
    const QString text = QString("%1:%2:%3")
                             .arg(seconds / 3600)
                             .arg((seconds / 60) % 60, 2, 10, QChar('0'))
                             .arg(seconds % 60, 2, 10, QChar('0'));
    return negative ? '-' + text : text;
}

// Two parts are minutes and seconds, three start with hours. Only the first part may exceed 59:
// 75:30 is 75 * 60 + 30 = 4530, while 1:75:30 is refused.
std::optional<qint64> ValueText::seconds(const QString& time)
{
    const QStringList parts = time.trimmed().split(':');
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    qint64 total = 0;
    for (int i = 0; i < parts.size(); ++i) {
        bool ok = false;
        const int n = parts[i].trimmed().toInt(&ok);
        if (!ok || n < 0 || (i > 0 && n > 59))
            return std::nullopt;
        total = total * 60 + n;
    }
    return total;
}

// An integer is taken as a count of units already, while a double is an amount: 12.5 and the
// integer 125000 both give 125000.
std::optional<qint64> ValueText::units(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
        return rounded(value.toDouble() * 10000.0);
    case QMetaType::QString: {
        const auto c = catalog::Currency::parse(value.toString().trimmed());
        return c ? std::optional<qint64>(c->units) : std::nullopt;
    }
    default: {
        bool ok = false;
        const qint64 n = value.toLongLong(&ok);
        return ok ? std::optional<qint64>(n) : std::nullopt;
    }
    }
}

std::optional<qint64> ValueText::whole(const QVariant& value)
{
    if (value.typeId() == QMetaType::Double)
        return rounded(value.toDouble());
    bool ok = false;
    const qint64 n = value.typeId() == QMetaType::QString
                         ? value.toString().trimmed().toLongLong(&ok)
                         : value.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

QString ValueText::dataAmount(qint64 units)
{
    return catalog::Currency{units}.toString('.');
}

QString ValueText::display(const QVariant& value, ValueFormat format) const
{
    if (isEmpty(value))
        return {};
    switch (format) {
    case ValueFormat::Text:
        return value.toString();
    case ValueFormat::Number: {
        // years and lengths: the locale's digits, no thousands separators
        QLocale digits = m_locale;
        digits.setNumberOptions(QLocale::OmitGroupSeparator);
        // Fifteen significant digits hide binary noise: 0.1 + 0.2 prints as 0.3.
        if (value.typeId() == QMetaType::Double)
            return digits.toString(value.toDouble(), 'g', 15);
        if (value.typeId() == QMetaType::QString)
            return value.toString();
        return digits.toString(value.toLongLong());
    }
    case ValueFormat::Currency: {
        const auto u = units(value);
        return u ? amount(*u) : value.toString(); // shown as what it is, never as 0
    }
    case ValueFormat::Date: {
        const QDate d = QDate::fromString(value.toString(), Qt::ISODate);
        return d.isValid() ? date(d) : value.toString();
    }
    case ValueFormat::YesNo:
        return integerOf(value) ? tr("Yes") : tr("No");
    case ValueFormat::Time:
    case ValueFormat::PlayTime:
        return value.toString().trimmed();
    }
    return value.toString();
}

DataValue ValueText::data(const QVariant& value, ValueFormat format)
{
    if (isEmpty(value))
        return {};
    switch (format) {
    case ValueFormat::Text:
        return {DataValue::Text, value.toString()};
    case ValueFormat::Number:
        if (value.typeId() == QMetaType::Double)
            return {DataValue::Number, QString::number(value.toDouble(), 'g', 15)};
        return {DataValue::Number, QString::number(value.toLongLong())};
    // An amount that cannot be read becomes a text cell, so that its kind does not claim a number.
    case ValueFormat::Currency: {
        const auto u = units(value);
        return u ? DataValue{DataValue::Number, dataAmount(*u)}
                 : DataValue{DataValue::Text, value.toString()};
    }
    // Passed on as stored, without the locale's format that display applies.
    case ValueFormat::Date:
        return {DataValue::Date, value.toString()};
    case ValueFormat::YesNo:
        return {DataValue::Boolean, integerOf(value) ? QStringLiteral("TRUE")
                                                      : QStringLiteral("FALSE")};
    case ValueFormat::Time:
    case ValueFormat::PlayTime:
        return {DataValue::Text, value.toString().trimmed()};
    }
    return {DataValue::Text, value.toString()};
}

} // namespace reports::engine
