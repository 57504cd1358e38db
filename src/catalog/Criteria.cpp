/*
 * Turns a search text into an SQL condition with a recursive descent parser that reads it once
 * from left to right. parse() calls condition() for each comparison, and that calls literal() for
 * the value. All of them share the cursor m_i, which also gives the position in error messages.
 * Field names are looked up in the table's definition and values leave through a separate list, so
 * no typed text is copied into the SQL.
 */
#include "catalog/Criteria.h"

#include "catalog/EngineError.h"
#include "catalog/SqliteFunctions.h"

#include <QCoreApplication>

namespace catalog {
namespace {
// The translators' context of this file's texts.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(catalog::Criteria)
};

class Parser {
public:
    Parser(const TableDef& t, const QString& text) : m_t(t), m_s(text) {}

    CompiledCriteria parse()
    {
        CompiledCriteria out;
        QStringList parts;
        // One condition is required, so an empty text fails in condition(). Each pass adds one "?"
        // and one value, which keeps the two in the same order for binding.
        do {
            parts << condition(out.values);
            skipSpace();
        } while (keyword("And"));
        skipSpace();
        // Text left over here was not joined by And, such as "Or B = 2" after a complete first
        // condition.
        if (m_i < m_s.size())
            fail(Words::tr("unexpected text"));
        out.where = parts.join(" AND ");
        return out;
    }

private:
    [[noreturn]] void fail(const QString& why) const
    {
        throw EngineError(ErrBadCriteria, Words::tr("The search criteria \"%1\" are not valid: %2 "
                                                    "at character %3.")
                                              .arg(m_s, why)
                                              .arg(m_i + 1));
    }

    void skipSpace()
    {
        while (m_i < m_s.size() && m_s[m_i].isSpace())
            ++m_i;
    }

    // Moves the cursor only on a match. The word must end at a space or at the end of the text, so
    // "Android" is not taken for And.
    bool keyword(const char* word)
    {
        const QString w = QString::fromLatin1(word);
        if (m_s.mid(m_i, w.size()).compare(w, Qt::CaseInsensitive) == 0
            && (m_i + w.size() >= m_s.size() || m_s[m_i + w.size()].isSpace())) {
            m_i += w.size();
            return true;
        }
        return false;
    }

    QString condition(QVariantList& values)
    {
        skipSpace();
        QString name;
        // Brackets allow names with spaces or punctuation; the first "]" ends the name.
        if (m_i < m_s.size() && m_s[m_i] == '[') {
            const qsizetype end = m_s.indexOf(']', m_i);
            if (end < 0)
                fail(Words::tr("a field name in brackets is not closed"));
            name = m_s.mid(m_i + 1, end - m_i - 1);
            m_i = end + 1;
        } else {
            const qsizetype start = m_i;
            while (m_i < m_s.size() && (m_s[m_i].isLetterOrNumber() || m_s[m_i] == '_'))
                ++m_i;
            name = m_s.mid(start, m_i - start);
        }
        if (name.isEmpty())
            fail(Words::tr("a field name is expected"));
        const FieldDef* f = m_t.field(name);
        if (!f)
            fail(Words::tr("the table %1 has no field %2").arg(m_t.name, name));
        skipSpace();
        // Two-character operators come first: if "<" were tried before "<=", the "=" would be left
        // over for literal() to refuse.
        static const char* ops[] = {"<>", "<=", ">=", "=", "<", ">"};
        QString op;
        for (const char* o : ops)
            if (m_s.mid(m_i, qsizetype(strlen(o))) == QLatin1String(o)) {
                op = QLatin1String(o);
                m_i += op.size();
                break;
            }
        if (op.isEmpty())
            fail(Words::tr("a comparison (=, <>, <, <=, >, >=) is expected"));
        skipSpace();
        values << literal();
        return QString("%1 %2 ?").arg(quoteIdentifier(f->name), op == "<>" ? "!=" : op);
    }

    QVariant literal()
    {
        if (m_i >= m_s.size())
            fail(Words::tr("a value is expected"));
        const QChar q = m_s[m_i];
        if (q == '\'' || q == '"') {
            QString text;
            ++m_i;
            for (;;) {
                if (m_i >= m_s.size())
                    fail(Words::tr("a quoted text is not closed"));
                // A doubled quote stands for one quote character and the text goes on; a single
                // one ends it.
                if (m_s[m_i] == q) {
                    if (m_i + 1 < m_s.size() && m_s[m_i + 1] == q) {
                        text += q;
                        m_i += 2;
                        continue;
                    }
                    ++m_i;
                    return text;
                }
                text += m_s[m_i++];
            }
        }
        if (keyword("True"))
            return QVariant(1);
        if (keyword("False"))
            return QVariant(0);
        const qsizetype start = m_i;
        if (m_s[m_i] == '-' || m_s[m_i] == '+')
            ++m_i;
        // The scan is loose and the conversions below decide: "1.2.3" is collected whole and then
        // refused.
        while (m_i < m_s.size() && (m_s[m_i].isDigit() || m_s[m_i] == '.'))
            ++m_i;
        const QString number = m_s.mid(start, m_i - start);
        bool ok = false;
        // Whole numbers are tried first to keep all their digits; a fraction, or a number too
        // large for 64 bits, becomes a double.
        const qlonglong n = number.toLongLong(&ok);
        if (ok)
            return QVariant(n);
        const double x = number.toDouble(&ok);
        if (ok)
            return QVariant(x);
        // Puts the cursor back so that the message points at the start of the value.
        m_i = start;
        fail(Words::tr("a number or a quoted text is expected"));
    }

    const TableDef& m_t;
    QString m_s;
    qsizetype m_i = 0;
};

} // namespace

CompiledCriteria compileCriteria(const TableDef& table, const QString& criteria)
{
    return Parser(table, criteria).parse();
}

} // namespace catalog
