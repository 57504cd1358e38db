/*
 * Converts between text and amounts held as a whole number of ten-thousandths, so "1.5" is 15000
 * units, and refuses text that does not fit exactly instead of rounding it.
 */
#include "catalog/Currency.h"

#include <cstdint>

namespace catalog {

std::optional<Currency> Currency::parse(QStringView text, QChar decimalPoint)
{
    QStringView s = text.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    bool negative = false;
    if (s.front() == '-' || s.front() == '+') {
        negative = s.front() == '-';
        s = s.mid(1);
    }
    qint64 whole = 0;
    qint64 frac = 0;
    int fracDigits = 0;
    bool seenPoint = false;
    bool anyDigit = false;
    for (QChar c : s) {
        if (c == decimalPoint && !seenPoint) {
            seenPoint = true;
        } else if (c.isDigit() && c.unicode() < 128) {
            anyDigit = true;
            const int d = c.unicode() - '0';
            if (seenPoint) {
                // Further zeros are harmless: "1.23450" passes, while "1.23456" is refused.
                if (++fracDigits > 4) {
                    if (d != 0) // more precision than the field keeps
                        return std::nullopt;
                    continue;
                }
                frac = frac * 10 + d;
            } else {
                // Tested before multiplying, so that whole stays at or below INT64_MAX / 10000 and
                // the step itself cannot overflow.
                if (whole > (INT64_MAX / 10000 - d) / 10)
                    return std::nullopt;
                whole = whole * 10 + d;
            }
        } else {
            return std::nullopt;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    // Scales short fractions to four digits: ".5" goes from 5 to 5000.
    for (int i = std::min(fracDigits, 4); i < 4; ++i)
        frac *= 10;
    if (whole > (INT64_MAX - frac) / 10000)
        return std::nullopt;
    const qint64 units = whole * 10000 + frac;
    return Currency{negative ? -units : units};
}

QString Currency::toString(QChar decimalPoint) const
{
    const bool negative = units < 0;
    // Negating the smallest qint64 would overflow, so 1 is added before the negation and again
    // after it, unsigned.
    const quint64 abs = negative ? quint64(-(units + 1)) + 1 : quint64(units);
    QString out = QString::number(abs / 10000);
    quint64 frac = abs % 10000;
    if (frac) {
        // The padding keeps leading zeros: 15 units give "0015" and so "0.0015".
        QString digits = QString::number(frac).rightJustified(4, '0');
        while (digits.endsWith('0'))
            digits.chop(1);
        out += decimalPoint + digits;
    }
    return negative ? '-' + out : out;
}

} // namespace catalog
