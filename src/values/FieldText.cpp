/*
 * Turns typed or imported text into values a catalog field can store, and turns stored values back
 * into display text. fieldValueFromText hands the text to storedValueFromText, which picks a
 * reading by field type and calls parseDateText, parsePriceText or yesNoWord, or checks whole
 * numbers and plain text itself. A reading that fails comes back as a refusal with a reason;
 * fieldValueFromText then throws an EngineError worded for the user or, for range and length,
 * passes a value on. The parsers keep no state between calls, but their results depend on the
 * locale and, for two-digit years, on today's date.
 */
#include "values/FieldText.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <climits>

namespace toolkit {
namespace {
// The translators' context of this file's texts.
struct Words {
    // Gives the free functions below a static tr(). Translations are looked up under this context
    // string, so changing it would leave the existing translations of these texts unfound.
    Q_DECLARE_TR_FUNCTIONS(toolkit::FieldText)
};
} // namespace

namespace {

// QLocale gives the decimal point as a string, while amounts are read and written with a single
// character; a point of any other length falls back to a full stop.
QChar decimalPointOf(const QLocale& locale)
{
    const QString point = locale.decimalPoint();
    return point.size() == 1 ? point.front() : QChar('.');
}

// A two-digit year is taken in the century that puts it nearest today (at most 20 years ahead,
// at most 79 behind): a purchase date is recent.
int yearOfTwoDigits(int yy)
{
    // The bounds below span exactly a hundred years, so each yy has one possible year. In 2025, 45
    // stays 2045, while 46 gives 2046, past the limit, and becomes 1946.
    const int thisYear = QDate::currentDate().year();
    int year = thisYear / 100 * 100 + yy;
    // The second branch matters late in a century: in 2085, 05 first gives 2005, which is 80 years
    // back, and becomes 2105.
    if (year > thisYear + 20)
        year -= 100;
    else if (year <= thisYear - 80)
        year += 100;
    return year;
}

// Qt reads "yy" as 19yy.
QDate withinCentury(const QDate& date)
{
    // Subtracting 1900 gets back the two digits typed, so the date must come from a "yy" format. A
    // year read in full would be moved: in 2025, 1905 would become 2005.
    return QDate(yearOfTwoDigits(date.year() - 1900), date.month(), date.day());
}

QString foldedName(QString name)
{
    // Some locales end their abbreviations in a period and some do not; dropping it from both
    // sides of a comparison lets "Jan" match "jan.".
    while (name.endsWith('.'))
        name.chop(1);
    return name.toCaseFolded();
}

// The month a word names: a full name or abbreviation of the locale or of English, or the
// first three letters or more of exactly one month's full name. 0 for none.
int monthOfWord(const QString& word, const QLocale& locale)
{
    const QString w = foldedName(word);
    const QLocale english = QLocale::c();
    // Whole names are compared before any prefix, so a complete name or abbreviation wins even
    // where it also begins another month's name. The standalone forms are needed because some
    // languages inflect a month's name beside a day.
    for (const QLocale* l : {&locale, &english})
        for (int m = 1; m <= 12; ++m)
            for (const QString& name :
                 {l->monthName(m), l->monthName(m, QLocale::ShortFormat),
                  l->standaloneMonthName(m), l->standaloneMonthName(m, QLocale::ShortFormat)})
                if (foldedName(name) == w)
                    return m;
    if (w.size() < 3)
        return 0;
    int found = 0;
    for (const QLocale* l : {&locale, &english})
        for (int m = 1; m <= 12; ++m)
            for (const QString& name : {l->monthName(m), l->standaloneMonthName(m)})
                if (foldedName(name).startsWith(w)) {
                    // A prefix shared by two months is refused rather than guessed: French "jui"
                    // begins both juin and juillet. Finding the same month again, in English or in
                    // its standalone form, is no conflict.
                    if (found && found != m)
                        return 0;
                    found = m;
                }
    return found;
}

// Compares whole names and abbreviations of the locale and of English; unlike a month, a weekday
// is not recognised by a longer prefix such as "Wednes".
bool isWeekdayWord(const QString& word, const QLocale& locale)
{
    const QString w = foldedName(word);
    const QLocale english = QLocale::c();
    for (const QLocale* l : {&locale, &english})
        for (int d = 1; d <= 7; ++d)
            for (const QString& name : {l->dayName(d), l->dayName(d, QLocale::ShortFormat),
                                        l->standaloneDayName(d),
                                        l->standaloneDayName(d, QLocale::ShortFormat)})
                if (foldedName(name) == w)
                    return true;
    return false;
}

// Where day, month and year stand in the locale's short date form: the letters 'd', 'M', 'y'
// in their order.
QString dateOrderOf(const QLocale& locale)
{
    // Repeated letters count once, so "M/d/yy" gives "Mdy" and "dd.MM.yyyy" gives "dMy". Text in
    // single quotes is literal, so a d or y inside it must not be taken for a date part.
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QString order;
    bool quoted = false;
    for (QChar c : format) {
        if (c == '\'')
            quoted = !quoted;
        else if (!quoted && (c == 'd' || c == 'M' || c == 'y') && !order.contains(c))
            order += c;
    }
    // Callers index the result from 0 to 2, so a format that lacks one of the three letters is
    // replaced by day, month, year.
    return order.size() == 3 ? order : QStringLiteral("dMy");
}

struct DateToken {
    QString text;
    bool number = false;
    QString separatorBefore; // the separator characters between this token and the one before
};

// Splits typed text into numbers and words; empty when it holds anything else.
std::optional<std::vector<DateToken>> dateTokens(const QString& text)
{
    std::vector<DateToken> tokens;
    QString separator;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c.isDigit() || c.isLetter()) {
            DateToken t;
            t.number = c.isDigit();
            t.separatorBefore = separator;
            separator.clear();
            // The run ends where the kind of character changes, so "5Mai" gives two tokens with an
            // empty separator between them. Digits of other scripts are stored as ASCII 0 to 9,
            // which is what the later toInt calls need.
            while (i < text.size() && (t.number ? text[i].isDigit() : text[i].isLetter()))
                t.text += t.number ? QChar('0' + text[i++].digitValue()) : text[i++];
            tokens.push_back(t);
        } else if (c == '/' || c == '-' || c == '.' || c == ',' || c.isSpace()) {
            // A run of spaces shrinks to one, while punctuation is kept as typed, so doubled marks
            // can still be refused later.
            if (!c.isSpace())
                separator += c;
            else if (separator.isEmpty() || !separator.endsWith(' '))
                separator += ' ';
            ++i;
        } else {
            return std::nullopt;
        }
    }
    // a German day or month may end in its period: "1. Mai 2024", "1.5.2024."
    if (!separator.trimmed().isEmpty() && separator.trimmed() != ".")
        return std::nullopt;
    return tokens;
}

// The separator between two numbers with the spaces around it dropped, or a space.
QString numberSeparator(const QString& between)
{
    // "3 / 5" and "3/5" both give "/", and "5. 3" gives a period. A gap of spaces alone stays a
    // single space, so "5 3 2024" still has a separator to compare.
    const QString s = QString(between).remove(' ');
    return s.isEmpty() && !between.isEmpty() ? QString(" ") : s;
}

std::optional<int> yearOf(const QString& digits)
{
    // Other lengths are refused, so "5" or "024" is not taken for a year.
    if (digits.size() == 4)
        return digits.toInt();
    if (digits.size() == 2)
        return yearOfTwoDigits(digits.toInt());
    return std::nullopt;
}

std::optional<QDate> dateOf(const QString& day, int month, const QString& year)
{
    const auto y = yearOf(year);
    if (!y || day.size() > 2 || month < 1)
        return std::nullopt;
    // The digits are checked as a real calendar date here: 31 February, day 0 and month 13 all
    // make an invalid QDate.
    const QDate d(*y, month, day.toInt());
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

// A date written the way people write one: three numbers in the locale's order (or year first
// with four digits), or a day, a month name and a year; weekday names are passed over.
std::optional<QDate> typedDate(const QString& text, const QLocale& locale,
                               const QString& givenOrder = {})
{
    const auto tokens = dateTokens(text);
    if (!tokens)
        return std::nullopt;
    std::vector<DateToken> numbers;
    std::vector<std::pair<int, bool>> months; // month, also a weekday name
    for (const DateToken& t : *tokens) {
        if (t.number) {
            numbers.push_back(t);
            continue;
        }
        // A word may be both a month and a weekday, so both answers are kept until the whole text
        // is read. In French, "mar. 5 mars 2024" gives two entries for March, and the one that is
        // also Tuesday is dropped below. A word that is neither ends the reading.
        const int month = monthOfWord(t.text, locale);
        const bool weekday = isWeekdayWord(t.text, locale);
        if (month)
            months.emplace_back(month, weekday);
        else if (!weekday)
            return std::nullopt;
    }
    if (months.size() > 1) // "mar." is a French Tuesday as well as an English March
        std::erase_if(months, [](const auto& m) { return m.second; });
    const QString order = givenOrder.size() == 3 ? givenOrder : dateOrderOf(locale);
    // With the month named, only day and year need telling apart. Four digits mark the year;
    // otherwise the order decides, so "5 Mar 24" has day 5 wherever the day comes before the year.
    if (months.size() == 1 && numbers.size() == 2) {
        const QString& a = numbers[0].text;
        const QString& b = numbers[1].text;
        if (a.size() == 4)
            return dateOf(b, months[0].first, a);
        if (b.size() == 4 || order.indexOf('d') < order.indexOf('y'))
            return dateOf(a, months[0].first, b);
        return dateOf(b, months[0].first, a);
    }
    if (!months.empty() || numbers.size() != 3 || tokens->size() != 3)
        return std::nullopt;
    const QString sep = numberSeparator(numbers[1].separatorBefore);
    // Both gaps must hold the same single separator and nothing may stand before the first number:
    // "3 / 5 / 2024" passes, while "3/5-2024" and "-3/5/2024" are refused.
    if (sep.size() != 1 || numberSeparator(numbers[2].separatorBefore) != sep
        || !numbers[0].separatorBefore.isEmpty())
        return std::nullopt;
    if (numbers[0].text.size() == 4) { // year first, as ISO 8601 writes it
        if (numbers[1].text.size() > 2)
            return std::nullopt;
        return dateOf(numbers[2].text, numbers[1].text.toInt(), numbers[0].text);
    }
    QString day, month, year;
    // The conditional chooses which of the three strings is assigned. With order "Mdy", "3/5/2024"
    // sets month 3, day 5 and year 2024. Any letter other than d and M counts as the year, so a
    // given order must use these letters.
    for (int i = 0; i < 3; ++i)
        (order[i] == 'd' ? day : order[i] == 'M' ? month : year) = numbers[i].text;
    if (month.size() > 2)
        return std::nullopt;
    return dateOf(day, month.toInt(), year);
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

std::optional<QDate> parseDateText(const QString& text, const QString& order,
                                   const QLocale& locale)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return std::nullopt;
    // The given order replaces the locale's, which still supplies month and weekday names; an
    // order that is not three letters long is ignored. Nothing else is tried on failure, unlike in
    // the overload below.
    return typedDate(typed, locale, order);
}

std::optional<QDate> parseDateText(const QString& text, const QLocale& locale)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return std::nullopt;
    if (const auto d = typedDate(typed, locale))
        return d;
    // other scripts and forms: the locale's own short and long forms as Qt reads them
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const bool twoDigitYear = format.contains("yy") && !format.contains("yyyy");
    // A year typed in full is tried first because it keeps its own century, whereas one read
    // through "yy" is moved by withinCentury.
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
    const QDate full = locale.toDate(typed, QLocale::LongFormat);
    if (full.isValid())
        return full;
    return std::nullopt;
}

QString priceText(catalog::Currency amount, const QLocale& locale)
{
    return amount.toString(decimalPointOf(locale));
}

namespace {

bool isSpaceLike(QChar c) { return c.isSpace() || c == QChar(0x202f) || c == QChar(0xa0); }

QString withoutEdgeSpaces(QString s)
{
    while (!s.isEmpty() && isSpaceLike(s.front()))
        s.remove(0, 1);
    while (!s.isEmpty() && isSpaceLike(s.back()))
        s.chop(1);
    return s;
}

// Takes the locale's currency sign off either end of the text, with any space beside it.
QString withoutCurrencySign(const QString& text, const QLocale& locale)
{
    QString s = withoutEdgeSpaces(text);
    // One sign is taken from one end, the symbol before the ISO code: in German, "5 EUR" has no
    // euro symbol and loses its code instead. An empty sign must be skipped, since every string
    // starts with the empty string and the search would end there.
    for (const QString& sign : {locale.currencySymbol(QLocale::CurrencySymbol),
                                locale.currencySymbol(QLocale::CurrencyIsoCode)}) {
        if (sign.isEmpty())
            continue;
        if (s.startsWith(sign, Qt::CaseInsensitive))
            return withoutEdgeSpaces(s.mid(sign.size()));
        if (s.endsWith(sign, Qt::CaseInsensitive))
            return withoutEdgeSpaces(s.left(s.size() - sign.size()));
    }
    return s;
}

// Adds one to a string of decimal digits.
QString plusOne(QString digits)
{
    // Nines become zeros and carry to the left: "1299" gives "1300". When all digits are nines the
    // result is one digit longer, as "999" gives "1000", so a caller must count decimal places
    // from the right.
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != '9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = '0';
    }
    return '1' + digits;
}

} // namespace

std::optional<catalog::Currency> parsePriceText(const QString& text, const QLocale& locale)
{
    // the sign may stand outside or inside the currency sign: "-$5", "$-5", "-5 €", "($5)"
    QString s = withoutEdgeSpaces(text);
    bool negative = false;
    bool twoSigns = false;
    // Takes at most one sign off the front of s and records a minus in negative. True means that a
    // sign was taken, a plus included. The locale's own signs are tried as well as the ASCII ones
    // because they can be different characters.
    auto takeSign = [&] {
        for (const QString& sign : {locale.negativeSign(), QStringLiteral("-"),
                                    locale.positiveSign(), QStringLiteral("+")}) {
            if (!sign.isEmpty() && s.startsWith(sign)) {
                if (sign == locale.negativeSign() || sign == "-") {
                    // This reads what an earlier step left in negative, so it must run before the
                    // next line sets it.
                    twoSigns = negative; // "(-5)"
                    negative = true;
                }
                s = withoutEdgeSpaces(s.mid(sign.size()));
                return true;
            }
        }
        return false;
    };
    if (s.startsWith('(') && s.endsWith(')')) {
        negative = true;
        s = s.mid(1, s.size() - 2);
    }
    const bool signOutside = takeSign();
    s = withoutCurrencySign(s, locale);
    // A second sign is looked for only if none stood outside. In "-$-5" the inner minus therefore
    // stays in the text, and the digit loop refuses it.
    if (!signOutside)
        takeSign();
    if (twoSigns)
        return std::nullopt;

    const QChar point = decimalPointOf(locale);
    const QString group = locale.groupSeparator();
    // French, for one, groups thousands with a no-break space, which is awkward to type, so any
    // kind of space is then accepted between groups.
    const bool spaceGroups = group.size() == 1 && isSpaceLike(group.front());
    QString whole, decimals;
    bool seenPoint = false;
    // Holds one digit count for each group before the decimal point. In English, "1,234,567" gives
    // 1, 3, 3 and passes the check below, while "1,23" gives 1, 2 and is refused.
    std::vector<int> groupSizes{0};
    for (QChar c : s) {
        if (c.isDigit()) {
            const QChar digit('0' + c.digitValue());
            if (seenPoint) {
                decimals += digit;
            } else {
                whole += digit;
                ++groupSizes.back();
            }
        } else if (c == point && !seenPoint) {
            seenPoint = true;
        } else if (!seenPoint && (group == c || (spaceGroups && isSpaceLike(c)))) {
            groupSizes.push_back(0);
        } else {
            return std::nullopt;
        }
    }
    if (whole.isEmpty() && decimals.isEmpty())
        return std::nullopt;
    // thousands separators stand between groups of three digits
    if (groupSizes.size() > 1) {
        if (groupSizes.front() < 1 || groupSizes.front() > 3)
            return std::nullopt;
        for (size_t i = 1; i < groupSizes.size(); ++i)
            if (groupSizes[i] != 3)
                return std::nullopt;
    }
    // four decimals are kept; the rest rounds half to even, as the currency type does
    if (decimals.size() > 4) {
        const QString rest = decimals.mid(4);
        decimals.truncate(4);
        // An exact half is a 5 followed by nothing but zeros. 1.00005 becomes 1.0000 because the
        // last kept digit is even, 1.00015 becomes 1.0002, and 1.000051 is past the half and
        // becomes 1.0001.
        const bool half = rest.front() == '5' && rest.mid(1).count('0') == rest.size() - 1;
        const QString kept = whole + decimals;
        const bool odd = !kept.isEmpty() && (kept.back().digitValue() % 2) == 1;
        if (rest.front() > '5' || (rest.front() == '5' && (!half || odd))) {
            // Whole part and decimals are raised as one number so that a carry can cross the
            // point: 0.99995 keeps "09999", which becomes "10000" and splits into 1 and 0000.
            QString digits = plusOne(whole.isEmpty() ? "0" + decimals : kept);
            whole = digits.left(digits.size() - 4);
            decimals = digits.right(4);
        }
    }
    // Rebuilds the amount with ASCII digits, no group separators and both parts filled, whatever
    // the locale: "-.5" becomes "-0.5".
    const QString plain = (negative ? "-" : "") + (whole.isEmpty() ? "0" : whole) + '.'
                        + (decimals.isEmpty() ? "0" : decimals);
    // Zero is exempt from the sign comparison that follows: "-0.00001" rounds to zero, which
    // carries no sign, and is still a valid amount.
    auto amount = catalog::Currency::parse(plain, '.');
    // Currency::parse lets an amount just past the largest one wrap round; its sign shows it
    if (amount && amount->units != 0 && (amount->units < 0) != negative)
        return std::nullopt;
    return amount;
}

QString fieldDisplayText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (value.typeId() == qMetaTypeId<catalog::Currency>())
        return priceText(value.value<catalog::Currency>());
    if (value.typeId() == QMetaType::QDate)
        return shortDateText(value.toDate());
    // These words stay untranslated, and yesNoWord accepts them in both of its modes, so the text
    // shown can be read back.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return value.toString();
}

namespace {

QString quoted(const QString& s) { return '"' + s + '"'; }

std::optional<bool> yesNoWord(const QString& text, bool words)
{
    // The order of both lists matters. The first three of Yes and the first two of No are accepted
    // in either mode, the rest only with words set. No is one entry shorter because -1 has no
    // counterpart, hence its loop's forms - 1.
    static const char* const Yes[] = {"true", "-1", "1", "yes", "y"};
    static const char* const No[] = {"false", "0", "no", "n"};
    const int forms = words ? 5 : 3; // the editors' check boxes write True/False
    for (int i = 0; i < forms; ++i)
        if (text.compare(QLatin1String(Yes[i]), Qt::CaseInsensitive) == 0)
            return true;
    for (int i = 0; i < forms - 1; ++i)
        if (text.compare(QLatin1String(No[i]), Qt::CaseInsensitive) == 0)
            return false;
    // a file written in a shipped language (an export made in German or French) says so in
    // its words, whatever the language of the session that reads it
    static const char* const YesWords[] = {"ja", "wahr", "oui", "vrai"};
    static const char* const NoWords[] = {"nein", "falsch", "non", "faux"};
    if (words) {
        for (const char* yes : YesWords)
            if (text.compare(QLatin1String(yes), Qt::CaseInsensitive) == 0)
                return true;
        for (const char* no : NoWords)
            if (text.compare(QLatin1String(no), Qt::CaseInsensitive) == 0)
                return false;
    }
    return std::nullopt;
}

StoredValue refused(TextRefusal why, const QString& reason) { return {{}, why, reason}; }
StoredValue accepted(const QVariant& value) { return {value, TextRefusal::None, {}}; }

} // namespace

StoredValue storedValueFromText(const catalog::FieldDef& field, const QString& text,
                                const TextForm& form)
{
    using catalog::FieldType;
    // Dates, amounts, whole numbers and Booleans are read from the trimmed text. The checks for
    // Text after the switch use the text as given, so its outer spaces are kept and counted.
    const QString typed = text.trimmed();
    switch (field.type) {
    case FieldType::DateTime: {
        if (typed.isEmpty())
            return {};
        // An explicit order rules out the locale's own short and long forms, which only the other
        // overload tries.
        auto d = form.dateOrder.isEmpty() ? parseDateText(typed)
                                          : parseDateText(typed, form.dateOrder);
        if (!d && form.fileForms)
            d = parseDateText(typed, QLocale::c());
        if (d)
            return accepted(*d);
        return refused(TextRefusal::NotADate,
                       Words::tr("%1 is not a date; write it as %2 or as %3")
                           .arg(quoted(text), shortDateText(QDate(2024, 3, 5)), "2024-03-05"));
    }
    case FieldType::Currency: {
        if (typed.isEmpty())
            return {};
        // Digits with a point are what the program's own files write, in every language: read
        // them so before the session's reading, which in German takes "12.345" for 12345.
        static const QRegularExpression plain(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
        std::optional<catalog::Currency> amount;
        if (form.fileForms && plain.match(typed).hasMatch())
            amount = parsePriceText(typed, QLocale::c());
        if (!amount)
            amount = parsePriceText(typed);
        // In a German session "1,234.50" fails above, because the comma is taken as the decimal
        // point and the full stop after it is refused; this reading gives 1234.50. "1,234" does
        // not get this far, since German reads it as 1.234.
        if (!amount && form.fileForms) // a point and groups, as an English program writes them
            amount = parsePriceText(typed, QLocale::c());
        if (amount)
            return accepted(QVariant::fromValue(*amount));
        return refused(TextRefusal::NotAnAmount,
                       Words::tr("%1 is not an amount: digits with at most four decimals, such "
                                 "as %2")
                           .arg(quoted(text), priceText(catalog::Currency {125000})));
    }
    case FieldType::Int16:
    case FieldType::Int32: {
        if (typed.isEmpty())
            return {};
        const bool negative = typed.startsWith('-');
        const QString digits = negative || typed.startsWith('+') ? typed.mid(1) : typed;
        // Only ASCII digits pass, and a sign with nothing after it leaves no digits and is
        // refused.
        const bool allDigits = !digits.isEmpty()
                               && std::all_of(digits.begin(), digits.end(), [](QChar c) {
                                      return c >= '0' && c <= '9';
                                  });
        const QString wanted = form.maxDigits > 0
                                   ? Words::tr("%1 is not a whole number of up to %2 digits")
                                         .arg(quoted(text))
                                         .arg(form.maxDigits)
                                   : Words::tr("%1 is not a whole number").arg(quoted(text));
        if (!allDigits)
            return refused(TextRefusal::NotAWholeNumber, wanted);
        const qint64 low = field.type == FieldType::Int16 ? -32768 : INT32_MIN;
        const qint64 high = field.type == FieldType::Int16 ? 32767 : INT32_MAX;
        bool ok = false;
        const qlonglong n = typed.toLongLong(&ok);
        // A number too large for 64 bits clears ok. The digit limit leaves out the sign but counts
        // leading zeros: with a limit of 3, "-123" passes and "0012" is refused.
        if (!ok || n < low || n > high || (form.maxDigits > 0 && digits.size() > form.maxDigits))
            return refused(TextRefusal::OutOfRange, wanted);
        return accepted(n);
    }
    case FieldType::Boolean:
        // Blank text means False here, whereas for dates, amounts and whole numbers it gives an
        // empty result.
        if (typed.isEmpty())
            return accepted(false);
        if (const auto b = yesNoWord(typed, form.fileForms))
            return accepted(*b);
        return refused(TextRefusal::NotYesOrNo,
                       form.fileForms
                           //: the words a file may hold, which are taken in English alone
                           ? Words::tr("%1 is not Yes, No, True, False, 1 or 0").arg(quoted(text))
                           : Words::tr("%1 is not True or False").arg(quoted(text)));
    case FieldType::Text:
        break;
    }
    if (text.isEmpty())
        return {};
    for (QChar c : text) {
        const bool lineBreak = c == '\n' || c == '\r';
        if (c.category() == QChar::Other_Control && c != '\t' && !(lineBreak && form.lineBreaks))
            return refused(TextRefusal::ControlCharacter,
                           lineBreak ? Words::tr("the text holds a line break; only a memo keeps "
                                                 "several lines")
                                     : Words::tr("the text holds the control character U+%1, "
                                                 "which no field keeps")
                                           .arg(c.unicode(), 4, 16, QChar('0')));
    }
    // A size of zero or less sets no limit. QString counts UTF-16 units, so a character outside
    // the basic plane, such as an emoji, counts as two.
    if (field.size > 0 && text.size() > field.size)
        return refused(TextRefusal::TooLong,
                       Words::tr("the text has %1 characters; the field takes at most %2")
                           .arg(text.size())
                           .arg(field.size));
    return accepted(text);
}

QVariant fieldValueFromText(const catalog::TableDef& table, const catalog::FieldDef& field,
                            const QString& text, const TextForm& form)
{
    // the window's caption for the field where there is one: "for Date Purchased"
    const QString subject = form.caption.isEmpty()
                                ? Words::tr("the field %1 of %2").arg(field.name, table.name)
                                : form.caption;
    using catalog::FieldType;
    // Empty text returns an invalid QVariant for every field type, Boolean included. Text of
    // spaces alone goes on to storedValueFromText, which reads it as False for a Boolean and keeps
    // the spaces for Text.
    if (text.isEmpty())
        return {};
    StoredValue v = storedValueFromText(field, text, form);
    switch (v.refusal) {
    case TextRefusal::None:
        return v.value;
    case TextRefusal::OutOfRange:
    case TextRefusal::TooLong:
        // the engine checks the field's range and length on Update, with its own text
        return field.type == FieldType::Text ? QVariant(text)
                                             : QVariant(text.trimmed().toLongLong());
    case TextRefusal::NotADate:
        // All values go in through one arg call, so a percent sign and digit in the typed text are
        // not taken for a place marker.
        throw catalog::EngineError(catalog::ErrWrongType,
                                   Words::tr("\"%1\" is not a date for %2; type a date such "
                                             "as %3.")
                                       .arg(text, subject, shortDateText(QDate::currentDate())));
    case TextRefusal::NotAnAmount:
        throw catalog::EngineError(catalog::ErrWrongType,
                                   Words::tr("\"%1\" is not an amount for %2; type an "
                                             "amount such as %3.")
                                       .arg(text, subject, priceText(catalog::Currency {125000})));
    case TextRefusal::NotAWholeNumber:
        throw catalog::EngineError(
            catalog::ErrWrongType,
            Words::tr("%1 is not a whole number for %2.").arg(typeText(text), subject));
    case TextRefusal::NotYesOrNo:
    case TextRefusal::ControlCharacter: {
        // "The field Memo of Book: ..." or, in a window, "Memo: ..."
        const QString who = form.caption.isEmpty()
                                ? Words::tr("The field %1 of %2").arg(field.name, table.name)
                                : form.caption;
        // The reasons built in storedValueFromText have no closing full stop, because this
        // template adds it.
        throw catalog::EngineError(catalog::ErrWrongType, Words::tr("%1: %2.").arg(who, v.reason));
    }
    }
    // Each case above returns or throws, so only a refusal value outside the listed ones gets
    // here.
    return v.value;
}

} // namespace toolkit
