#pragma once

#include "catalog/Schema.h"

#include <QString>
#include <QVariantList>

namespace catalog {

// A FindFirst criterion turned into an SQL condition whose values are all bound parameters.
struct CompiledCriteria {
    QString where;
    QVariantList values;
};

// Accepts conditions "Field op value" joined by And, where op is = <> < <= > >= and value is
// a number, a quoted text ('O''Brien' or "O'Brien") or True/False; fields must belong to the
// table. Anything else is refused with an EngineError that says what and where.
CompiledCriteria compileCriteria(const TableDef& table, const QString& criteria);

} // namespace catalog
