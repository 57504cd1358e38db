/*
 * Converts playing times between typed text and numbers. NormalizePlayingTime brings a typed time
 * into minutes:seconds form through timePart, leadingNumber reads the whole number at the front of
 * a text, and AlbumPlayingTime turns sums of minutes and seconds into hours, minutes and seconds.
 */
#include "items/TrackTime.h"

#include <QRegularExpression>
#include <cmath>

namespace items {

namespace {

// A part of a typed time as a 16-bit number: a decimal with an optional fraction, rounded to
// the nearest whole number (halves to even, as the language's integer conversion does).
std::optional<int> timePart(const QString& part)
{
    static const QRegularExpression number(R"(^[+-]?(\d+(\.\d*)?|\.\d+)$)");
    const QString s = part.trimmed();
    if (!number.match(s).hasMatch())
        return std::nullopt;
    const double rounded = std::nearbyint(s.toDouble());
    // Checked while still a double, since converting one that is too large for int is undefined.
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return int(rounded);
}

QString twoDigits(qint64 n) { return QString::number(n).rightJustified(2, '0'); }

} // namespace

bool NormalizePlayingTime(QString& text)
{
    if (text.isEmpty())
        return true;
    // A dot wins over a colon, and only the first one splits: "3.4.5" gives 3 and 4.5, which
    // rounds to 4, so "03:04".
    qsizetype sep = text.indexOf('.');
    if (sep < 0)
        sep = text.indexOf(':');
    if (sep < 0)
        return false;
    const QString before = text.left(sep);
    const QString after = text.mid(sep + 1);
    if (before.isEmpty() || after.isEmpty())
        return false;
    const auto minutes = timePart(before);
    const auto seconds = timePart(after);
    if (!minutes || !seconds)
        return false;
    text = (*minutes <= 9 ? QStringLiteral("0") : QString()) + QString::number(*minutes) + ':'
         + (*seconds < 10 ? QStringLiteral("0") : QString()) + QString::number(*seconds);
    return true;
}

// Blanks are skipped even between digits, so "1 2:30" gives 12; a text without a leading number
// gives 0.
qint64 leadingNumber(QStringView text)
{
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
    };
    skipBlanks();
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    qint64 n = 0;
    for (skipBlanks(); i < text.size(); ++i) {
        if (text[i] == ' ' || text[i] == '\t')
            continue;
        if (text[i] < '0' || text[i] > '9')
            break;
        n = n * 10 + (text[i].unicode() - '0');
    }
    return negative ? -n : n;
}

std::optional<QString> AlbumPlayingTime(qint64 minutesSum, qint64 secondsSum)
{
    // Whole minutes in the seconds are carried over: 70 minutes and 150 seconds make 72 minutes,
    // shown as " 1:12:30".
    const qint64 totalMinutes = minutesSum + secondsSum / 60;
    const qint64 hours = totalMinutes / 60;
    if (minutesSum < 0 || secondsSum < 0 || hours > 99)
        return std::nullopt;
    const QString text = (hours < 10 ? QStringLiteral(" ") : QString()) + QString::number(hours)
                       + ':' + twoDigits(totalMinutes % 60) + ':' + twoDigits(secondsSum % 60);
    return text;
}

} // namespace items
