// The header, footer and summary texts of report files: literal text with {field} and
// {count} in braces.

#include "reports/engine/ReportError.h"
#include "reports/engine/ReportFileParser.h"

namespace reports::engine {

// Walks the text once from left to right. Doubled braces are tested before single ones, so
// {{{count}}} becomes the literal {, the count and the literal }. A field must both resolve and
// belong to a table that def reads, or ReportError is thrown.
TextTemplate ReportFileParser::parseTemplate(const QString& text, const ReportDefinition& def)
{
    TextTemplate out;
    // Joins neighbouring characters into one literal part, since the loop below hands them over
    // one at a time.
    auto literal = [&out](const QString& s) {
        if (!out.empty() && out.back().kind == TemplatePart::Literal)
            out.back().text += s;
        else
            out.push_back({TemplatePart::Literal, s, {}});
    };
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            literal(QString(c));
            i += 2;
            continue;
        }
        if (c == '}')
            throw ReportError(tr("a \"}\" without \"{\" in the text; write \"}}\" for a brace"));
        if (c != '{') {
            literal(QString(c));
            ++i;
            continue;
        }
        // The first } after the { ends the field, so doubling it has no effect in there.
        const qsizetype close = text.indexOf('}', i);
        if (close < 0)
            throw ReportError(tr("a \"{\" without \"}\" in the text; write \"{{\" for a brace"));
        const QString inside = text.mid(i + 1, close - i - 1);
        i = close + 1;
        if (inside.trimmed().compare("count", Qt::CaseInsensitive) == 0) {
            out.push_back({TemplatePart::Count, {}, {}});
            continue;
        }
        // The name before the first bar is trimmed, while the text after it is kept with its
        // spaces: { Book.Name |x} gives the name Book.Name and the text x.
        const qsizetype bar = inside.indexOf('|');
        const QString name = (bar < 0 ? inside : inside.left(bar)).trimmed();
        std::optional<FieldRef> f = ReportDefinition::resolveField(name);
        if (!f)
            throw ReportError(tr("{%1} in the text is neither {count} nor a field "
                                      "of the catalogue")
                                  .arg(inside));
        if (!def.readsTable(f->table))
            throw ReportError(tr("{%1} in the text names the table %2, which this report "
                                      "does not read")
                                  .arg(inside, f->table));
        out.push_back({TemplatePart::Field, bar < 0 ? QString() : inside.mid(bar + 1), *f});
    }
    return out;
}

} // namespace reports::engine
