/*
 * Compiles a selection formula in a single pass with one token in hand. advance reads the next
 * token into m_tok; condition and containment start with m_tok on their first token and leave it
 * on the one after their last. Each returns one SQL comparison and records it for the page header,
 * with field checking the reference against the catalogue and the report, and bound converting the
 * literal to suit the column. run joins the results with AND. The first error throws, so a caller
 * gets a whole result or none.
 */
#include "reports/engine/FormulaCompiler.h"

#include "catalog/Database.h"
#include "reports/engine/ReportError.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>

namespace reports::engine {
namespace {

using catalog::FieldType;

struct Token {
    enum Kind { End, Field, Number, String, Op, Word, Other } kind = End;
    QString text; // Field: inside the braces; String: unquoted; others: as written
    qsizetype pos = 0; // 1-based character position
    qsizetype length = 0;
};

QString quote(const QString& s) { return '"' + s + '"'; }

// The formula language writes numbers in ASCII digits whatever the user's locale: another
// digit system would read as a different or no number.
bool isAsciiDigit(QChar c) { return c >= '0' && c <= '9'; }

// Serves one run: the result is moved out at the end, and the formula and definition are held by
// reference, so both must outlive the object.
class Compiler {
    Q_DECLARE_TR_FUNCTIONS(reports::engine::FormulaCompiler)

public:
    Compiler(const QString& formula, const ReportDefinition& def) : m_src(formula), m_def(def) {}

    CompiledFormula run()
    {
        advance();
        // A blank formula compiles to an empty condition, which selects every record.
        if (m_tok.kind == Token::End)
            return {};
        QStringList parts;
        // After each "And" the loop demands another condition, so a formula that ends in "And" is
        // refused there with the end of the formula as what was found.
        for (;;) {
            parts << condition();
            if (m_tok.kind == Token::End)
                break;
            // compare returns 0 for equal texts, so a nonzero result means some other word. Case
            // does not matter: "and" joins conditions as well.
            if (m_tok.kind != Token::Word || m_tok.text.compare("And", Qt::CaseInsensitive))
                fail(m_tok, tr("\"And\" or the end of the formula was expected, found %1")
                                .arg(describe(m_tok)));
            advance();
        }
        // With AND as the sole connective, no parentheses are needed and the placeholders keep the
        // order in which the parameters were added.
        m_out.where = parts.join(" AND ");
        return std::move(m_out);
    }

private:
    [[noreturn]] void fail(const Token& at, const QString& what) const
    {
        // The last two texts are filled in by a single arg call, so a percent sign with a digit
        // inside the message is not taken for a place marker of the formula.
        throw ReportError(tr("The selection formula was rejected at character %1: %2.\n"
                                  "Formula: %3")
                              .arg(at.pos).arg(what, m_src));
    }

    static QString describe(const Token& t)
    {
        switch (t.kind) {
        case Token::End:
            return tr("the end of the formula");
        case Token::Field:
            return tr("the field {%1}").arg(t.text);
        case Token::String:
            return tr("the text '%1'").arg(t.text);
        default:
            return quote(t.text);
        }
    }

    void advance()
    {
        while (m_i < m_src.size() && m_src[m_i].isSpace())
            ++m_i;
        m_tok = Token{};
        m_tok.pos = m_i + 1;
        if (m_i >= m_src.size()) {
            m_tok.kind = Token::End;
            return;
        }
        const qsizetype start = m_i;
        const QChar c = m_src[m_i];
        if (c == '{') {
            const qsizetype close = m_src.indexOf('}', m_i);
            const qsizetype nextOpen = m_src.indexOf('{', m_i + 1);
            // An opening brace before the next closing one means that the first was left open. In
            // "{A.B = 1 And {C.D} = 2" the field would otherwise swallow everything up to the
            // brace after C.D.
            if (close < 0 || (nextOpen >= 0 && nextOpen < close)) {
                m_tok.kind = Token::Other;
                m_tok.text = "{";
                fail(m_tok, tr("the field that starts here has no closing \"}\""));
            }
            m_tok.kind = Token::Field;
            m_tok.text = m_src.mid(m_i + 1, close - m_i - 1);
            m_i = close + 1;
        } else if (c == '\'') {
            m_tok.kind = Token::String;
            ++m_i;
            for (;;) {
                if (m_i >= m_src.size()) {
                    fail(m_tok, tr("the text that starts here has no closing quote"));
                }
                if (m_src[m_i] == '\'') {
                    // A doubled quote inside a text stands for one quote: 'it''s' yields it's. A
                    // single one ends the text.
                    if (m_i + 1 < m_src.size() && m_src[m_i + 1] == '\'') {
                        m_tok.text += '\'';
                        m_i += 2;
                        continue;
                    }
                    ++m_i;
                    break;
                }
                m_tok.text += m_src[m_i++];
            }
        } else if (c.isDigit() ||
                   (c == '-' && m_i + 1 < m_src.size() && m_src[m_i + 1].isDigit())) {
            // A minus sign belongs to the number only when a digit follows it directly. isDigit
            // accepts the digits of other scripts too, which brings them here to be refused by
            // name below.
            m_tok.kind = Token::Number;
            ++m_i;
            while (m_i < m_src.size() && (m_src[m_i].isDigit() || m_src[m_i] == '.'))
                ++m_i;
            m_tok.text = m_src.mid(start, m_i - start);
            for (qsizetype k = 0; k < m_tok.text.size(); ++k) {
                const QChar d = m_tok.text[k];
                if (d.isDigit() && !isAsciiDigit(d)) {
                    Token at = m_tok;
                    // The error points at the digit itself: for a number starting at index 10
                    // whose third character is foreign, that is 10 + 2 + 1 = 13.
                    at.pos = start + k + 1;
                    fail(at, tr("%1 is not one of the digits 0 to 9, in which a formula "
                                     "writes numbers")
                                 .arg(quote(QString(d))));
                }
            }
            // Without this, "12abc" would read as the number 12 followed by a word, and the
            // message would point past the real mistake.
            if (m_i < m_src.size() && m_src[m_i].isLetter())
                fail(m_tok, tr("%1 is not a number").arg(quote(m_tok.text + m_src[m_i])));
            if (m_tok.text.count('.') > 1 || m_tok.text.endsWith('.'))
                fail(m_tok, tr("%1 is not a decimal number").arg(quote(m_tok.text)));
        } else if (c == '=' || c == '<' || c == '>') {
            m_tok.kind = Token::Op;
            ++m_i;
            // Pairs that the language lacks, such as "<>" and "==", are read as one token too, so
            // that condition refuses them whole.
            if (m_i < m_src.size() && (m_src[m_i] == '=' || m_src[m_i] == '>'))
                ++m_i;
            m_tok.text = m_src.mid(start, m_i - start);
        } else if (c.isLetter()) {
            m_tok.kind = Token::Word;
            while (m_i < m_src.size() && (m_src[m_i].isLetterOrNumber() || m_src[m_i] == '_'))
                ++m_i;
            m_tok.text = m_src.mid(start, m_i - start);
        } else {
            // Any other single character, among them the parentheses that containment looks for;
            // elsewhere the parser refuses it with its position.
            m_tok.kind = Token::Other;
            m_tok.text = QString(c);
            ++m_i;
        }
        m_tok.length = m_i - start;
    }

    FieldRef field(const Token& t)
    {
        // Checked before the lookup, so that the message can show the corrected form: {Orders.
        // Total} is answered with {Orders.Total}.
        for (const QChar c : t.text)
            if (c.isSpace()) {
                QString compact = t.text;
                compact.remove(QRegularExpression("\\s"));
                fail(t, tr("a field reference has no spaces inside its braces: write {%1}")
                            .arg(compact));
            }
        std::optional<FieldRef> f = ReportDefinition::resolveField(t.text);
        if (!f) {
            // From here on the reference is known to be wrong, and the lookups just choose the
            // message: no dot, an unknown table, or a known table without that field. The last one
            // may read table->name because fail does not return for a null table.
            const QString tableName = t.text.section('.', 0, 0).trimmed();
            const catalog::TableDef* table = catalog::findTable(tableName);
            if (!t.text.contains('.'))
                fail(t, tr("{%1} is not a field; write {Table.Field}").arg(t.text));
            if (!table)
                fail(t, tr("{%1} names the table %2, which the catalogue does not have")
                            .arg(t.text, quote(tableName)));
            fail(t, tr("{%1}: the table %2 has no field %3")
                        .arg(t.text, table->name, quote(t.text.section('.', 1).trimmed())));
        }
        // A field can exist in the catalogue and still be out of reach, because the report does
        // not read its table.
        if (!m_def.readsTable(f->table))
            fail(t, tr("{%1} is not read by the report \"%2\", which reads %3")
                        .arg(f->key(), m_def.fileName, m_def.tablesRead().join(", ")));
        return *f;
    }

    // Stores the value and returns its placeholder. Question marks are bound by position, so calls
    // must come in the order in which the placeholders stand in the SQL.
    QString param(const QVariant& v)
    {
        m_out.parameters << v;
        return "?";
    }

    QString condition()
    {
        if (m_tok.kind == Token::String)
            return containment();
        if (m_tok.kind != Token::Field)
            fail(m_tok, tr("a field in braces or a quoted text was expected, found %1")
                            .arg(describe(m_tok)));
        const Token fieldTok = m_tok;
        const FieldRef f = field(fieldTok);
        advance();
        if (m_tok.kind != Token::Op || (m_tok.text != "=" && m_tok.text != ">=" &&
                                        m_tok.text != "<="))
            fail(m_tok, tr("\" = \", \" >= \" or \" <= \" was expected after {%1}, found %2")
                            .arg(f.key(), describe(m_tok)));
        const QString op = m_tok.text;
        advance();
        // A copy, because advance overwrites m_tok before bound needs the text and position of the
        // value.
        const Token value = m_tok;
        if (value.kind != Token::Number && value.kind != Token::String)
            fail(value, tr("a number or a quoted text was expected after \"%1\", found %2")
                            .arg(op, describe(value)));
        advance();
        // The literal is kept as written for the description, apart from the converted parameter:
        // 12.50 stays "12.50" here.
        FormulaCondition cond{f, op == "=" ? FormulaCondition::Equal
                                 : op == ">=" ? FormulaCondition::AtLeast
                                              : FormulaCondition::AtMost,
                              value.text};
        m_out.conditions.push_back(cond);
        // The operator can stand in the SQL as it is, being one of the three accepted above; the
        // value goes in as a parameter.
        return FormulaCompiler::sqlColumn(f) + ' ' + op + ' ' + param(bound(f, value));
    }

    // Converts a literal to the form its column is compared in, or refuses a mismatch: quoted text
    // suits text and date columns, bare numbers suit the others.
    QVariant bound(const FieldRef& f, const Token& value)
    {
        const FieldType type = f.def->type;
        const bool isText = type == FieldType::Text || type == FieldType::DateTime;
        if (value.kind == Token::String) {
            if (!isText)
                fail(value, tr("{%1} holds numbers, so it cannot be compared with the text "
                                    "'%2'; write the number without quotes")
                                .arg(f.key(), value.text));
            if (type == FieldType::DateTime) {
                // The date is parsed merely to check it and is then passed on as text. The length
                // test turns away a valid date with something after it, such as a time.
                const QDate d = QDate::fromString(value.text, Qt::ISODate);
                if (!d.isValid() || value.text.size() != 10)
                    fail(value, tr("{%1} holds dates; write the date as 'YYYY-MM-DD', "
                                        "not '%2'")
                                    .arg(f.key(), value.text));
            }
            return value.text;
        }
        if (isText)
            fail(value, tr("{%1} holds text, so it cannot be compared with the number %2; "
                                "write the text in single quotes")
                            .arg(f.key(), value.text));
        if (type == FieldType::Currency) {
            // Amounts are compared in ten-thousandths, so 12.5 becomes 125000. A number that
            // Currency cannot parse is scaled as a double instead.
            if (auto c = catalog::Currency::parse(value.text))
                return qlonglong(c->units);
            return value.text.toDouble() * 10000.0;
        }
        if (!value.text.contains('.')) {
            bool ok = false;
            // Whole numbers stay integers, which keeps large ones exact; one too large for 64 bits
            // falls through to a double. For a Boolean column, 1 and -1 both become 1.
            const qlonglong n = value.text.toLongLong(&ok);
            if (ok)
                return type == FieldType::Boolean ? qlonglong(n != 0) : n;
        }
        return value.text.toDouble();
    }

    // Follows the fixed sequence 'TEXT' In UpperCase({Table.Field}), with m_tok on the text at
    // entry. There is no general function call: another name or a missing parenthesis is refused
    // where it stands.
    QString containment()
    {
        const Token text = m_tok;
        advance();
        if (m_tok.kind != Token::Word || m_tok.text.compare("In", Qt::CaseInsensitive))
            fail(m_tok, tr("\"In\" was expected after the text '%1', found %2")
                            .arg(text.text, describe(m_tok)));
        advance();
        if (m_tok.kind != Token::Word || m_tok.text.compare("UpperCase", Qt::CaseInsensitive))
            fail(m_tok, tr("\"UpperCase(\" was expected after \"In\", found %1")
                            .arg(describe(m_tok)));
        advance();
        if (m_tok.kind != Token::Other || m_tok.text != "(")
            fail(m_tok, tr("\"(\" was expected after \"UpperCase\", found %1")
                            .arg(describe(m_tok)));
        advance();
        if (m_tok.kind != Token::Field)
            fail(m_tok, tr("a field in braces was expected in UpperCase( ), found %1")
                            .arg(describe(m_tok)));
        const Token fieldTok = m_tok;
        const FieldRef f = field(fieldTok);
        // Stricter than a comparison, which also takes quoted text for date columns.
        if (f.def->type != FieldType::Text)
            fail(fieldTok, tr("UpperCase( ) needs a text field, and {%1} is not one")
                               .arg(f.key()));
        advance();
        if (m_tok.kind != Token::Other || m_tok.text != ")")
            fail(m_tok, tr("\")\" was expected after {%1}, found %2")
                            .arg(f.key(), describe(m_tok)));
        advance();
        m_out.conditions.push_back({f, FormulaCondition::Contains, text.text});
        // instr gives the 1-based place of the match, or 0 for none. Just the column is converted
        // to upper case; the text is bound as written, so the formula has to supply it in
        // capitals.
        return QString("instr(kestrova_upper(%1), %2) > 0")
            .arg(FormulaCompiler::sqlColumn(f), param(text.text));
    }

    const QString& m_src;
    const ReportDefinition& m_def;
    qsizetype m_i = 0;
    Token m_tok;
    CompiledFormula m_out;
};

} // namespace

CompiledFormula FormulaCompiler::compile(const QString& formula, const ReportDefinition& def)
{
    return Compiler(formula, def).run();
}

QString FormulaCompiler::sqlColumn(const FieldRef& field)
{
    // A quote within a name is doubled, so A"B becomes "A""B" and cannot end the identifier early.
    auto q = [](const QString& n) { return '"' + QString(n).replace('"', "\"\"") + '"'; };
    return q(field.table) + '.' + q(field.field);
}

} // namespace reports::engine
