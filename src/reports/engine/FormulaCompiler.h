#pragma once

#include "reports/engine/ReportDefinition.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <vector>

namespace reports::engine {

// One condition of a selection formula, kept for the page header's description.
struct FormulaCondition {
    enum Op { Equal, AtLeast, AtMost, Contains };
    FieldRef field;
    Op op = Equal;
    QString literal; // the value as written: digits, or the text without its quotes
};

// The SQL that a formula stands for: a WHERE condition in which every value is a parameter.
struct CompiledFormula {
    QString where; // empty: every record
    QVariantList parameters;
    std::vector<FormulaCondition> conditions;
};

// Compiles the selection formula language into SQL: {Table.Field} compared by " = ", " >= " or
// " <= " with a decimal number or a single-quoted text, 'TEXT' In UpperCase({Table.Field}),
// conditions joined by " And ". Fields must belong to the tables the report reads and suit the
// value they are compared with. Anything else is refused with a ReportError that says what was
// wrong and at which character. Values never become SQL text.
class FormulaCompiler {
public:
    static CompiledFormula compile(const QString& formula, const ReportDefinition& def);
    static QString sqlColumn(const FieldRef& field); // "Table"."Field"
};

} // namespace reports::engine
