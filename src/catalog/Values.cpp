#include "catalog/Values.h"

#include "catalog/Currency.h"
#include "catalog/EngineError.h"

#include <QDate>
#include <QDateTime>
#include <cmath>

namespace catalog {

QString valueText(const QVariant& v)
{
    if (v.isNull())
        return "(empty)";
    if (v.typeId() == qMetaTypeId<Currency>())
        return v.value<Currency>().toString();
    if (v.typeId() == QMetaType::QString)
        return '"' + v.toString() + '"';
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    return v.toString();
}

QVariant typedColumn(const sql::Statement& st, int col, FieldType type)
{
    if (st.isNull(col))
        return {};
    switch (type) {
    case FieldType::Boolean:
        return QVariant(st.int64(col) != 0);
    case FieldType::Int16:
    case FieldType::Int32:
        return QVariant(int(st.int64(col)));
    case FieldType::Currency:
        return QVariant::fromValue(Currency{st.int64(col)});
    case FieldType::DateTime:
        return QVariant(QDate::fromString(st.text(col), Qt::ISODate));
    case FieldType::Text:
        return QVariant(st.text(col));
    }
    return {};
}

QVariant coerce(const TableDef& t, const FieldDef& f, const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    auto wrongType = [&] {
        return EngineError(ErrWrongType, QString("The value %1 does not fit the field %2 of %3.")
                                             .arg(valueText(v), f.name, t.name));
    };
    const bool isText = v.typeId() == QMetaType::QString;
    switch (f.type) {
    case FieldType::Text:
        return v.toString();
    case FieldType::Boolean:
        if (v.typeId() == QMetaType::Bool)
            return v;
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
        if (!ok || (v.typeId() == QMetaType::Double && double(n) != v.toDouble()))
            throw wrongType();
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

void checkValues(const TableDef& table, const QVector<QVariant>& values)
{
    const TableDef* t = &table;
    for (int i = 0; i < int(t->fields.size()); ++i) {
        const FieldDef& f = t->fields[i];
        const QVariant& v = values[i];
        if (f.isAutoIncrement())
            continue;
        if (v.isNull()) {
            if (t->isKeyField(f.name))
                throw EngineError(ErrNullKey, QString("The field %1 of %2 must have a value: it is "
                                                      "part of an index of the table.")
                                                  .arg(f.name, t->name));
            continue;
        }
        auto range = [&](qlonglong lo, qlonglong hi) {
            const qlonglong n = v.toLongLong();
            if (n < lo || n > hi)
                throw EngineError(ErrValueOutOfRange,
                                  QString("The value %1 is too large for the field %2 of %3 "
                                          "(from %4 to %5).")
                                      .arg(n)
                                      .arg(f.name, t->name)
                                      .arg(lo)
                                      .arg(hi));
        };
        switch (f.type) {
        case FieldType::Text: {
            const qsizetype len = v.toString().toUcs4().size();
            if (len > f.size)
                throw EngineError(ErrValueTooLong,
                                  QString("The text for the field %1 of %2 is %3 characters "
                                          "long; at most %4 fit.")
                                      .arg(f.name, t->name)
                                      .arg(len)
                                      .arg(f.size));
            break;
        }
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
