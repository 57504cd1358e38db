#include "values/TrackTime.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace items {

namespace {

// A part of a typed time as a 16-bit number: a decimal with an optional fraction, rounded to
// the nearest whole number (halves to even, as the language's integer conversion does).
std::optional<int> timePart(QStringView part)
{
    // nearly every stored or typed part is a few plain digits: read them without the
    // general conversion below, which gives the same number for them
    if (!part.isEmpty() && part.size() <= 5) {
        int n = 0;
        qsizetype i = 0;
        for (; i < part.size() && part[i] >= u'0' && part[i] <= u'9'; ++i)
            n = n * 10 + (part[i].unicode() - u'0');
        if (i == part.size())
            return n <= 32767 ? std::optional<int>(n) : std::nullopt;
    }
    static const QRegularExpression number(R"(^[+-]?(\d+(\.\d*)?|\.\d+)$)");
    const QString s = part.trimmed().toString();
    if (!number.match(s).hasMatch())
        return std::nullopt;
    const double rounded = std::nearbyint(s.toDouble());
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
    qsizetype sep = text.indexOf('.');
    if (sep < 0)
        sep = text.indexOf(':');
    if (sep < 0)
        return false;
    const QStringView before = QStringView(text).left(sep);
    const QStringView after = QStringView(text).mid(sep + 1);
    if (before.isEmpty() || after.isEmpty())
        return false;
    const auto minutes = timePart(before);
    const auto seconds = timePart(after);
    if (!minutes || !seconds)
        return false;
    if (*minutes >= 0 && *minutes <= 99 && *seconds >= 0 && *seconds <= 99) {
        // the usual case, written in place: two digits, a colon, two digits
        const char16_t form[] = {char16_t(u'0' + *minutes / 10), char16_t(u'0' + *minutes % 10),
                                 u':', char16_t(u'0' + *seconds / 10),
                                 char16_t(u'0' + *seconds % 10)};
        text.resize(5);
        std::copy(std::begin(form), std::end(form), text.begin());
        return true;
    }
    text = (*minutes <= 9 ? QStringLiteral("0") : QString()) + QString::number(*minutes) + ':'
         + (*seconds < 10 ? QStringLiteral("0") : QString()) + QString::number(*seconds);
    return true;
}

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
    const qint64 totalMinutes = minutesSum + secondsSum / 60;
    const qint64 hours = totalMinutes / 60;
    if (minutesSum < 0 || secondsSum < 0 || hours > 99)
        return std::nullopt;
    const QString text = (hours < 10 ? QStringLiteral(" ") : QString()) + QString::number(hours)
                       + ':' + twoDigits(totalMinutes % 60) + ':' + twoDigits(secondsSum % 60);
    return text;
}

} // namespace items
