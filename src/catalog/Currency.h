#pragma once

#include <QMetaType>
#include <QString>
#include <QStringView>
#include <optional>

namespace catalog {

// An exact amount of money, kept as ten-thousandths of the unit (four decimal places).
struct Currency {
    qint64 units = 0;

    // Plain decimal digits with an optional sign and one decimal point; at most four decimals.
    static std::optional<Currency> parse(QStringView text, QChar decimalPoint = '.');
    // Digits with the given decimal point, no thousands separators, no trailing zeros.
    QString toString(QChar decimalPoint = '.') const;
    friend bool operator==(Currency a, Currency b) { return a.units == b.units; }
};

} // namespace catalog

Q_DECLARE_METATYPE(catalog::Currency)
