#pragma once

#include "reports/engine/ReportDefinition.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QVariant>
#include <optional>

namespace reports::engine {

// A value as the data formats write it: locale-independent text and what kind of value it is,
// so that each format can quote or type it.
struct DataValue {
    enum Kind { Empty, Number, Text, Boolean, Date } kind = Empty;
    QString text;
};

// Turns stored values (null, qlonglong, double or QString, as the catalogue returns them) into
// the texts that reports print and that the data formats write. Currency is stored as
// ten-thousandths; dates as ISO text; booleans as 0/1; track times as "mm:ss".
class ValueText {
    Q_DECLARE_TR_FUNCTIONS(reports::engine::ValueText)

public:
    explicit ValueText(const QLocale& locale = QLocale());

    // As printed: dates in the locale's short format with four-digit years, amounts with the
    // locale's separators and two to four decimals, "Yes"/"No".
    QString display(const QVariant& value, ValueFormat format) const;
    // Locale-independent: ISO dates, a point as decimal separator, TRUE/FALSE.
    static DataValue data(const QVariant& value, ValueFormat format);

    QString date(const QDate& d) const;
    // The most characters date() writes for a four-digit year in this locale: every month,
    // every weekday, two-digit days. Measured once, when the ValueText is made.
    int dateWidth() const { return m_dateWidth; }
    QString amount(qint64 units) const;   // ten-thousandths
    QString number(double value, int decimals) const;
    static QString duration(qint64 seconds); // "h:mm:ss"

    // "mm:ss" or "h:mm:ss" (blanks allowed around), seconds; nullopt for anything else.
    static std::optional<qint64> seconds(const QString& time);
    static QString dataAmount(qint64 units);

    // A stored amount in ten-thousandths. Other programs may write a REAL (12.5 is 12.50) or
    // text ("12.50"); nullopt for what is no amount or lies beyond the 64-bit range.
    static std::optional<qint64> units(const QVariant& value);
    // A stored number as a whole number (a REAL rounded); nullopt as for units().
    static std::optional<qint64> whole(const QVariant& value);

private:
    QLocale m_locale;
    QString m_dateFormat;
    int m_dateWidth = 10;
};

} // namespace reports::engine
