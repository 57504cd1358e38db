#pragma once

// Internal to the catalogue layer: how a field's value travels between a QVariant of the
// field's type and the value SQLite stores, and the checks a value passes before it is written.

#include "catalog/Schema.h"
#include "catalog/Sqlite.h"

#include <QString>
#include <QVariant>
#include <QVector>

namespace catalog {

// A value as a message quotes it: texts in quotes, "(empty)" for null.
QString valueText(const QVariant& v);

// The column of a row read for a field of the given type (null stays null). A value whose
// storage class does not fit the field comes as it is stored: a QString, a double, a qlonglong.
QVariant typedColumn(const sql::Statement& st, int column, FieldType type);

// A value given for the field turned into the field's type; throws ErrWrongType when it does
// not fit (a text that is no number for a number field, ...). Empty text is null.
QVariant coerce(const TableDef& table, const FieldDef& field, const QVariant& value);

// The checks a row passes before it is written: keys hold a value, texts fit their size,
// integers their range. values holds one entry per field of the table; only, when given, the
// fields to check (those that are written).
void checkValues(const TableDef& table, const QVector<QVariant>& values,
                 const QVector<bool>* only = nullptr);

} // namespace catalog
