#include "catalog/Collation.h"

#include <QChar>

namespace catalog {
namespace {

// Letters that have no decomposition but are read as plain letters where names are sorted.
const char* expansion(char16_t c)
{
    switch (c) {
    case 0x00C6: case 0x00E6: return "ae";
    case 0x0152: case 0x0153: return "oe";
    case 0x00D8: case 0x00F8: return "o";
    case 0x0141: case 0x0142: return "l";
    case 0x0110: case 0x0111: case 0x00D0: case 0x00F0: return "d";
    case 0x00DE: case 0x00FE: return "th";
    case 0x0131: return "i";
    default: return nullptr;
    }
}

// Base letters without accents, case folded: the primary key of the order.
QString primaryKeyOf(QStringView s)
{
    const QString decomposed = s.toString().normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.isMark())
            continue;
        if (const char* e = expansion(c.unicode()))
            out.append(QLatin1String(e));
        else
            out.append(c);
    }
    return out.toCaseFolded();
}

// Accents kept, case folded: breaks ties between "Emile" and "Émile" without telling case apart.
QString secondaryKeyOf(QStringView s)
{
    return s.toString().normalized(QString::NormalizationForm_D).toCaseFolded();
}

// Both keys of each Latin letter (up to U+024F), worked out once by the functions above.
// Those letters decompose each on its own, starting with a base letter, and folding works
// letter by letter, so a name made of them has as keys the keys of its letters joined:
// the same result without normalising whole names at every comparison.
constexpr char16_t LatinEnd = 0x0250;
struct LatinKeys {
    QString primary[LatinEnd];
    QString secondary[LatinEnd];
};

const LatinKeys& latinKeys()
{
    static const LatinKeys keys = [] {
        LatinKeys k;
        for (char16_t c = 0; c < LatinEnd; ++c) {
            const QChar ch(c);
            k.primary[c] = primaryKeyOf(QStringView(&ch, 1));
            k.secondary[c] = secondaryKeyOf(QStringView(&ch, 1));
        }
        return k;
    }();
    return keys;
}

bool allLatin(QStringView s)
{
    for (QChar c : s)
        if (c.unicode() >= LatinEnd)
            return false;
    return true;
}

QString joinedKeys(QStringView s, const QString (&table)[LatinEnd])
{
    QString out;
    out.reserve(s.size() + 4);
    for (QChar c : s)
        out += table[c.unicode()];
    return out;
}

QString primaryKey(QStringView s)
{
    return allLatin(s) ? joinedKeys(s, latinKeys().primary) : primaryKeyOf(s);
}

QString secondaryKey(QStringView s)
{
    return allLatin(s) ? joinedKeys(s, latinKeys().secondary) : secondaryKeyOf(s);
}

int sign(int v) { return (v > 0) - (v < 0); }

// Compares the joined keys of two Latin names piece by piece, without building them.
int compareJoined(QStringView a, QStringView b, const QString (&table)[LatinEnd])
{
    qsizetype ia = 0, ib = 0, pa = 0, pb = 0; // letter, and place in that letter's piece
    for (;;) {
        while (ia < a.size() && pa >= table[a[ia].unicode()].size()) {
            ++ia;
            pa = 0;
        }
        while (ib < b.size() && pb >= table[b[ib].unicode()].size()) {
            ++ib;
            pb = 0;
        }
        const bool endA = ia >= a.size(), endB = ib >= b.size();
        if (endA || endB)
            return endA == endB ? 0 : (endA ? -1 : 1);
        const char16_t x = table[a[ia].unicode()][pa].unicode();
        const char16_t y = table[b[ib].unicode()][pb].unicode();
        if (x != y)
            return x < y ? -1 : 1;
        ++pa;
        ++pb;
    }
}

int compareSlow(QStringView a, QStringView b)
{
    if (allLatin(a) && allLatin(b)) {
        const LatinKeys& k = latinKeys();
        if (int c = compareJoined(a, b, k.primary))
            return c;
        return compareJoined(a, b, k.secondary);
    }
    if (int c = primaryKey(a).compare(primaryKey(b), Qt::CaseSensitive))
        return sign(c);
    return sign(secondaryKey(a).compare(secondaryKey(b), Qt::CaseSensitive));
}

inline unsigned char asciiFold(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

} // namespace

int compareNames(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= 0x80 || y >= 0x80)
            return compareSlow(a, b);
        const unsigned char fx = asciiFold(x), fy = asciiFold(y);
        if (fx != fy) {
            // the rest may hold letters that fold onto these, so only decide when both are ASCII
            for (qsizetype j = i; j < a.size(); ++j)
                if (a[j].unicode() >= 0x80)
                    return compareSlow(a, b);
            for (qsizetype j = i; j < b.size(); ++j)
                if (b[j].unicode() >= 0x80)
                    return compareSlow(a, b);
            return fx < fy ? -1 : 1;
        }
    }
    for (qsizetype j = n; j < a.size(); ++j)
        if (a[j].unicode() >= 0x80)
            return compareSlow(a, b);
    for (qsizetype j = n; j < b.size(); ++j)
        if (b[j].unicode() >= 0x80)
            return compareSlow(a, b);
    return sign(int(a.size() - b.size()));
}

int compareNamesUtf8(const char* a, int aLen, const char* b, int bLen)
{
    auto slow = [&] {
        return compareNames(QString::fromUtf8(a, aLen), QString::fromUtf8(b, bLen));
    };
    auto asciiFrom = [](const char* s, int from, int len) {
        for (int j = from; j < len; ++j)
            if (static_cast<unsigned char>(s[j]) >= 0x80)
                return false;
        return true;
    };
    const int n = std::min(aLen, bLen);
    for (int i = 0; i < n; ++i) {
        const unsigned char x = a[i], y = b[i];
        if (x >= 0x80 || y >= 0x80)
            return slow();
        const unsigned char fx = asciiFold(x), fy = asciiFold(y);
        if (fx != fy) {
            if (!asciiFrom(a, i, aLen) || !asciiFrom(b, i, bLen))
                return slow();
            return fx < fy ? -1 : 1;
        }
    }
    if (!asciiFrom(a, n, aLen) || !asciiFrom(b, n, bLen))
        return slow();
    return (aLen > bLen) - (aLen < bLen);
}

QString nameSortKey(QStringView s)
{
    // U+0000 ends the primary key, so a key that is a prefix of another sorts first, as the
    // primary keys do in compareSlow; the secondary key then breaks ties
    for (QChar c : s)
        if (c.unicode() >= 0x80)
            return primaryKey(s) + QChar(0) + secondaryKey(s);
    const QString folded = s.toString().toCaseFolded();
    return folded + QChar(0) + folded;
}

QString nameFoldKey(QStringView s) { return primaryKey(s); }

QString upperName(const QString& s) { return s.toUpper(); }

} // namespace catalog
