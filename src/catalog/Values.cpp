/*
 * Carries field values between SQLite's storage and QVariants of the field's type, and tests them
 * before a write. Reading is lenient: typedColumn hands over a value of an unexpected storage
 * class as it is stored. Input is strict: coerce converts a given value or throws ErrWrongType,
 * but leaves integer ranges and text lengths to checkValues, so a value needs both steps, coerce
 * first. The functions keep no state of their own; the table and field declarations passed in
 * decide the rules and name the field in errors.
 */
#include "catalog/Values.h"

#include "catalog/Currency.h"
#include "catalog/EngineError.h"
#include "catalog/Phrases.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <cmath>

namespace catalog {
namespace {
// The translators' context of this file's texts.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(catalog::Values)
};
} // namespace

QString valueText(const QVariant& v)
{
    if (v.isNull())
        //: a field that holds no value, in a message
        return Words::tr("(empty)");
    if (v.typeId() == qMetaTypeId<Currency>())
        return v.value<Currency>().toString();
    // Quotes tell a text from a number in a message: the text 5 shows as "5", the number 5 without
    // quotes.
    if (v.typeId() == QMetaType::QString)
        return '"' + v.toString() + '"';
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    return v.toString();
}

QVariant typedColumn(const sql::Statement& st, int col, FieldType type)
{
    const int storage = st.columnType(col);
    if (storage == SQLITE_NULL)
        return {};
    // A value of another storage class, written by another tool past the checks, is given as
    // it is stored (a text, a real number), never as a number it does not hold; the caller
    // shows it, and a Save that does not change the field leaves it alone.
    switch (type) {
    case FieldType::Boolean:
        if (storage == SQLITE_INTEGER)
            return QVariant(st.int64(col) != 0);
        break;
    case FieldType::Int16:
    case FieldType::Int32:
        if (storage == SQLITE_INTEGER) {
            const qint64 n = st.int64(col);
            // Int16 shares this 32-bit test, so a stored 40000 still reads as an int; 3000000000
            // comes back whole as a qlonglong instead of being cut.
            if (n >= INT32_MIN && n <= INT32_MAX)
                return QVariant(int(n));
            return QVariant(qlonglong(n));
        }
        break;
    case FieldType::Currency:
        // The stored integer counts ten-thousandths, the scale coerce produces: 125000 is 12.5.
        if (storage == SQLITE_INTEGER)
            return QVariant::fromValue(Currency{st.int64(col)});
        break;
    case FieldType::DateTime:
        if (storage == SQLITE_TEXT) {
            const QString text = st.text(col);
            const QDate d = QDate::fromString(text, Qt::ISODate);
            // The length test keeps a text such as "2024-05-01 10:30" as text, so its time is not
            // lost by reading it as a date.
            return d.isValid() && text.size() == 10 ? QVariant(d) : QVariant(text);
        }
        break;
    case FieldType::Text:
        return QVariant(st.text(col));
    }
    // Reached through the breaks above, when the storage class does not fit the field's type.
    return st.value(col);
}

QVariant coerce(const TableDef& t, const FieldDef& f, const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    // Builds the error without throwing it, so that each place below has its own visible throw.
    auto wrongType = [&] {
        const ValueCheck check = f.type == FieldType::Currency ? ValueCheck::NotAnAmount
            : f.type == FieldType::DateTime                    ? ValueCheck::NotADate
            : f.type == FieldType::Boolean                     ? ValueCheck::NotYesNo
                                                               : ValueCheck::NotANumber;
        return EngineError(ErrWrongType, valueCheckText(check, t, f), {t.name, f.name, {}});
    };
    const bool isText = v.typeId() == QMetaType::QString;
    switch (f.type) {
    case FieldType::Text:
        return v.toString();
    case FieldType::Boolean:
        if (v.typeId() == QMetaType::Bool)
            return v;
        // Without this, toLongLong() would turn a text such as "yes" into 0, and so into false.
        if (isText)
            throw wrongType();
        return QVariant(v.toLongLong() != 0);
    case FieldType::Int16:
    case FieldType::Int32: {
        if (v.typeId() == qMetaTypeId<Currency>() || v.typeId() == QMetaType::QDate)
            throw wrongType();
        if (isText && v.toString().trimmed().isEmpty())
            return {};
        bool ok = false;
        const qlonglong n = isText ? v.toString().trimmed().toLongLong(&ok) : v.toLongLong(&ok);
        // A double must be whole: 2.0 passes as 2, but 2.5 converts to an integer that no longer
        // equals it and is refused.
        if (!ok || (v.typeId() == QMetaType::Double && double(n) != v.toDouble()))
            throw wrongType();
        // The range is not tested here: 40000 for an Int16 field passes and is stopped by
        // checkValues.
        return QVariant(n);
    }
    case FieldType::Currency: {
        if (v.typeId() == qMetaTypeId<Currency>())
            return v;
        if (isText) {
            if (v.toString().trimmed().isEmpty())
                return {};
            auto c = Currency::parse(v.toString());
            if (!c)
                throw wrongType();
            return QVariant::fromValue(*c);
        }
        // Rounds to the nearest ten-thousandth: 1.23456 becomes 12345.6 and then 12346, which is
        // 1.2346.
        if (v.typeId() == QMetaType::Double)
            return QVariant::fromValue(Currency{qint64(std::llround(v.toDouble() * 10000.0))});
        bool ok = false;
        const qlonglong n = v.toLongLong(&ok);
        if (!ok)
            throw wrongType();
        return QVariant::fromValue(Currency{n * 10000});
    }
    case FieldType::DateTime: {
        if (v.typeId() == QMetaType::QDate)
            return v.toDate().isValid() ? v : throw wrongType();
        // The time of day is dropped, since the field holds a date alone.
        if (v.typeId() == QMetaType::QDateTime)
            return QVariant(v.toDateTime().date());
        if (isText) {
            if (v.toString().trimmed().isEmpty())
                return {};
            const QDate d = QDate::fromString(v.toString().trimmed(), Qt::ISODate);
            if (!d.isValid())
                throw wrongType();
            return QVariant(d);
        }
        throw wrongType();
    }
    }
    return v;
}

// Stops at the first field that fails, in declaration order. Both values and only are indexed by
// the field's position in t.fields, so they must be at least that long.
void checkValues(const TableDef& t, const QVector<QVariant>& values, const QVector<bool>* only)
{
    for (int i = 0; i < int(t.fields.size()); ++i) {
        const FieldDef& f = t.fields[i];
        const QVariant& v = values[i];
        // An autoincrement field is passed over even when it is a key, so its null does not raise
        // ErrNullKey.
        if (f.isAutoIncrement() || (only && !(*only)[i]))
            continue;
        auto fail = [&](int number, ValueCheck check) {
            throw EngineError(number, valueCheckText(check, t, f), {t.name, f.name, {}});
        };
        if (v.isNull()) {
            if (t.isKeyField(f.name))
                fail(ErrNullKey, ValueCheck::Missing);
            continue;
        }
        auto range = [&](qlonglong lo, qlonglong hi) {
            const qlonglong n = v.toLongLong();
            if (n < lo || n > hi)
                fail(ErrValueOutOfRange, ValueCheck::OutOfRange);
        };
        switch (f.type) {
        case FieldType::Text:
            // Counts code points, not UTF-16 units: an emoji that takes two units in a QString
            // uses up one place of the field's size.
            if (v.toString().toUcs4().size() > f.size)
                fail(ErrValueTooLong, ValueCheck::TooLong);
            break;
        case FieldType::Int16:
            range(-32768, 32767);
            break;
        case FieldType::Int32:
            range(INT32_MIN, INT32_MAX);
            break;
        default:
            break;
        }
    }
}

} // namespace catalog
