/*
 * Turns the text of a report file into a ReportDefinition, or throws a ReportError that names the
 * file and the line. The text is first cut into statements, with indented lines joined to the one
 * above; then each statement goes to the method for its keyword, which adds to the shared m_def,
 * and finish() checks what only the whole file can show. The order of lines matters: fields need
 * their table's from, lookup or join line above them, totals need their column, and translations
 * need their text. The methods throw plain QString messages, and parse() adds the position.
 */
#include "reports/engine/ReportFileParser.h"

#include "reports/engine/ReportError.h"
#include "reports/engine/ReportFile.h"
#include "reports/engine/ReportStatement.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <cerrno>

namespace reports::engine {
namespace {

using reportfile::Statement;
using reportfile::Token;
using reportfile::tokenize;

// "column[de]": the keyword and the language of a line that translates a text.
struct Translation {
    QString keyword; // lower case
    QString language;
};

class Parser {
    Q_DECLARE_TR_FUNCTIONS(reports::engine::ReportFileParser)
public:
    explicit Parser(const QString& fileName) { m_def.fileName = fileName; }

    // Works in two passes, because a statement is complete only when all its indented lines have
    // been joined to it. A Parser serves one text: the result is moved out of m_def at the end.
    ReportDefinition parse(const QString& text)
    {
        // a line that starts with a blank continues the statement above it
        std::vector<Statement> statements;
        const QStringList lines = text.split('\n');
        for (int i = 0; i < lines.size(); ++i) {
            QString line = lines[i];
            // Files with CRLF line ends leave a carriage return here after the split at the line
            // feed.
            if (line.endsWith('\r'))
                line.chop(1);
            std::vector<Token> tokens;
            try {
                tokens = tokenize(line, i + 1);
            } catch (const QString& message) {
                fail(i + 1, message);
            }
            // Lines without tokens are skipped before the indentation test, so they neither start
            // nor end a statement, and line[0] below has a character to read.
            if (tokens.empty())
                continue;
            if (line[0].isSpace()) {
                if (statements.empty())
                    fail(i + 1, tr("an indented line continues the line above it, but there "
                                   "is none"));
                statements.back().append(std::move(tokens));
            } else {
                statements.emplace_back(std::move(tokens));
            }
        }
        for (Statement& st : statements) {
            try {
                statement(st);
            } catch (const QString& message) {
                fail(st.line(), message);
            }
        }
        finish(int(lines.size()));
        return std::move(m_def);
    }

private:
    [[noreturn]] void fail(int line, const QString& message)
    {
        throw ReportError(tr("Report file \"%1\", line %2: %3.")
                              .arg(m_def.fileName).arg(line).arg(message));
    }

    // The translation a word names, or none for a plain word; throws for a malformed one.
    static std::optional<Translation> translationOf(const QString& word)
    {
        // A bracket anywhere makes the word a translation, so a slip such as "column[de" gets a
        // message about translations and not one about an unknown keyword.
        if (!word.contains('[') && !word.contains(']'))
            return std::nullopt;
        // "Column[de]" gives the keyword column and the language de. The brackets may be empty in
        // this pattern, so that "column[]" reaches the clearer message about language codes below.
        static const QRegularExpression form(QStringLiteral("^([A-Za-z]+)\\[([^\\]]*)\\]$"));
        const QRegularExpressionMatch m = form.match(word);
        if (!m.hasMatch())
            throw tr("\"%1\" is not a translation line; write the keyword with the language "
                     "in brackets, as in column[de] \"Titel\"")
                .arg(word);
        // a language as in desktop entries: de, fr, pt_BR; one the program has no words for
        // is kept and never shown
        static const QRegularExpression code(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
        const QString language = m.captured(2);
        if (!code.match(language).hasMatch())
            throw tr("\"%1\" in \"%2\" is not a language code such as de, fr or pt_BR")
                .arg(language, word);
        return Translation{m.captured(1).toLower(), language};
    }

    [[noreturn]] static void misplaced(const Translation& t)
    {
        throw tr("\"%1[%2]\" translates the text of the \"%1\" just before it, but there is "
                 "none; put it under that text (or under another translation of it)")
            .arg(t.keyword, t.language);
    }

    template <typename Map, typename Text>
    static void addTranslation(Map& texts, const QString& language, Text text)
    {
        // emplace() leaves an existing entry alone and returns false, so the second text for a
        // language is reported and does not replace the first.
        if (!texts.emplace(language, std::move(text)).second)
            throw tr("the text is translated twice for the language %1").arg(language);
    }

    // report[de], column[de] and summary[de] under the line of the text they translate
    void translation(Statement& st, const Translation& t)
    {
        // header and footer end up as None here: they have a meaning only inside a group, whose
        // indented lines belong to the group's own statement and are handled by group().
        const Text kind = t.keyword == "report"    ? Text::Title
                          : t.keyword == "column"  ? Text::Column
                          : t.keyword == "summary" ? Text::Summary
                                                   : Text::None;
        if (kind == Text::None)
            throw tr("a \"%1\" line has no text to translate; the texts are translated with "
                     "report[..], column[..] and summary[..], and inside a group with "
                     "header[..], footer[..] and column[..]")
                .arg(t.keyword);
        // A translation leaves m_lastText as it is, so column[de] and column[fr] can both follow
        // one column. Text::Column is set only after a column was added, so columns.back() below
        // exists.
        if (kind != m_lastText)
            misplaced(t);
        const QString text = st.quoted(tr("the translated text"));
        switch (kind) {
        case Text::Title:
            addTranslation(m_def.titles, t.language, text);
            break;
        case Text::Column:
            addTranslation(m_def.columns.back().titles, t.language, text);
            break;
        case Text::Summary:
            addTranslation(m_def.summaries, t.language, summaryOf(text));
            break;
        case Text::None:
            break;
        }
    }

    void statement(Statement& st)
    {
        const QString word = st.word(tr("a keyword"));
        if (const std::optional<Translation> t = translationOf(word)) {
            translation(st, *t);
            st.expectEnd();
            return;
        }
        // Cleared for each ordinary statement; report(), column() and summary() set it again once
        // their text is stored. A translation after a sort line, for example, is therefore
        // refused.
        m_lastText = Text::None;
        const QString keyword = word.toLower();
        // The keywords tested before m_fromSeen may stand above the from line; join() makes its
        // own check with a message that fits it. The others need a table to resolve their fields,
        // so they are tested after it.
        if (keyword == "report")
            report(st);
        else if (keyword == "from")
            from(st);
        else if (keyword == "lookup" || keyword == "join")
            join(st, keyword == "lookup");
        else if (keyword == "layout")
            layout(st);
        else if (keyword == "page")
            page(st);
        else if (!m_fromSeen)
            throw tr("\"%1\" must come after the \"from\" line").arg(keyword);
        else if (keyword == "column")
            column(st);
        else if (keyword == "sort")
            sort(st);
        else if (keyword == "group")
            group(st);
        else if (keyword == "total")
            total(st);
        else if (keyword == "summary")
            summary(st);
        else
            throw tr("unknown keyword \"%1\"").arg(keyword);
        // Words a keyword's method did not take are an error, so a misspelt option at the end of a
        // line is not silently lost.
        st.expectEnd();
    }

    void report(Statement& st)
    {
        // A flag and not the stored title tells whether the line was seen, so the check does not
        // depend on what the title contains.
        if (m_reportSeen)
            throw tr("the report title is given twice");
        m_def.title = st.quoted(tr("the report title"));
        m_reportSeen = true;
        m_lastText = Text::Title;
    }

    void from(Statement& st)
    {
        if (m_fromSeen)
            throw tr("the report reads from one table; \"from\" is given twice");
        const QString name = st.word(tr("the table name"));
        const catalog::TableDef* table = catalog::findTable(name);
        if (!table)
            throw tr("there is no table \"%1\" in the catalogue").arg(name);
        // The schema's spelling is stored, not the file's, so that later exact comparisons of
        // table names hold however the file writes them.
        m_def.from = table->name;
        m_fromSeen = true;
    }

    // Makes two separate checks: the field must exist in the catalogue, and its table must be read
    // by the lines above this one. The tables known so far are those in m_def, so a lookup further
    // down does not count yet.
    FieldRef readField(Statement& st, const QString& what)
    {
        const QString text = st.word(what);
        std::optional<FieldRef> f = ReportDefinition::resolveField(text);
        if (!f)
            throw tr("\"%1\" is not a field of the catalogue (write Table.Field)").arg(text);
        if (!m_def.readsTable(f->table))
            throw tr("the table %1 is not read by this report; add a \"lookup\" or "
                          "\"join\" line for it above this line")
                .arg(f->table);
        return *f;
    }

    void join(Statement& st, bool keepUnmatched)
    {
        if (!m_fromSeen)
            throw tr("\"lookup\" and \"join\" must come after the \"from\" line");
        const QString name = st.word(tr("the table name"));
        const catalog::TableDef* table = catalog::findTable(name);
        if (!table)
            throw tr("there is no table \"%1\" in the catalogue").arg(name);
        // A table can be read once only, since fields name their table and two copies could not be
        // told apart.
        if (m_def.readsTable(table->name))
            throw tr("the table %1 is already read by this report").arg(table->name);
        if (!st.takeKeyword("on"))
            throw tr("\"on\" and the joining fields are missing after %1").arg(table->name);
        JoinDef j;
        j.table = table->name;
        j.keepUnmatched = keepUnmatched;
        m_def.joins.push_back(j); // so that readField accepts the new table's fields
        try {
            FieldRef a = readField(st, tr("the first joining field"));
            // The end is tested first, so that a statement that stops after the first field gets
            // this message about the form A.Field = B.Field.
            if (st.atEnd() || st.word(tr("\"=\"")) != "=")
                throw tr("the joining fields must be written as A.Field = B.Field");
            FieldRef b = readField(st, tr("the second joining field"));
            // The two fields may come in either order. For "join B on B.x = A.y" the swap makes
            // A.y the outer field and B.x the inner one.
            if (a.table == table->name)
                std::swap(a, b);
            // If both fields belong to the new table, the first still does after the swap; if
            // neither does, the second does not. Both cases are refused here, so every join leads
            // back to an earlier table.
            if (b.table != table->name || a.table == table->name)
                throw tr("one joining field must belong to %1 and the other to a table "
                              "read before it")
                    .arg(table->name);
            m_def.joins.back().outer = a;
            m_def.joins.back().inner = b;
        } catch (...) {
            // Takes the half-filled join out again; the bare throw passes the message on
            // unchanged, to get its line number in parse().
            m_def.joins.pop_back();
            throw;
        }
    }

    // Only records the kind. The width check that depends on it waits for finish(), because a
    // layout line may also stand below the columns.
    void layout(Statement& st)
    {
        const QString kind = st.word(tr("the layout (table or form)")).toLower();
        if (kind == "table")
            m_def.layout = LayoutKind::Table;
        else if (kind == "form")
            m_def.layout = LayoutKind::Form;
        else
            throw tr("the layout must be \"table\" or \"form\", found \"%1\"").arg(kind);
    }

    void page(Statement& st)
    {
        bool any = false;
        // Width and length may come in either order, and the one left out keeps its default of 100
        // characters or 66 lines.
        while (!st.atEnd()) {
            if (st.takeKeyword("width"))
                m_def.pageWidth = st.number(tr("the page width"), 40, 400);
            else if (st.takeKeyword("length"))
                m_def.pageLength = st.number(tr("the page length"), 20, 400);
            else
                throw tr("\"width\" or \"length\" was expected, found \"%1\"")
                    .arg(st.peek().text);
            // Remembered because a bare "page" never enters the loop and would otherwise pass
            // without setting anything.
            any = true;
        }
        if (!any)
            throw tr("\"page\" needs a width, a length or both");
    }

    static std::optional<ValueFormat> formatNamed(const QString& name)
    {
        static const std::pair<const char*, ValueFormat> names[] = {
            {"text", ValueFormat::Text},         {"number", ValueFormat::Number},
            {"currency", ValueFormat::Currency}, {"date", ValueFormat::Date},
            {"yesno", ValueFormat::YesNo},       {"time", ValueFormat::Time},
            {"playtime", ValueFormat::PlayTime},
        };
        for (const auto& [n, f] : names)
            if (name.compare(n, Qt::CaseInsensitive) == 0)
                return f;
        return std::nullopt;
    }

    // Tells whether a format named in the file can show a field of this type. Text suits every
    // type; time and playtime are refused for anything but text fields, which is why they cannot
    // follow from the type and must be named.
    static bool formatFits(ValueFormat format, catalog::FieldType type)
    {
        using catalog::FieldType;
        switch (format) {
        case ValueFormat::Text:
            return true;
        case ValueFormat::Number:
            return type == FieldType::Int16 || type == FieldType::Int32;
        case ValueFormat::Currency:
            return type == FieldType::Currency;
        case ValueFormat::Date:
            return type == FieldType::DateTime;
        case ValueFormat::YesNo:
            return type == FieldType::Boolean;
        case ValueFormat::Time:
        case ValueFormat::PlayTime:
            return type == FieldType::Text;
        }
        return false;
    }

    void column(Statement& st)
    {
        ColumnDef c;
        c.title = st.quoted(tr("the column title"));
        c.field = readField(st, tr("the column's field"));
        c.format = defaultFormat(c.field.def->type);
        // The flags record what the file said, since the values themselves cannot: Align::Left,
        // for instance, is both the initial value and a possible choice.
        bool widthSeen = false, alignSeen = false;
        while (!st.atEnd()) {
            if (st.takeKeyword("width")) {
                c.width = st.number(tr("the column width"), 1, 400);
                widthSeen = true;
            } else if (st.takeKeyword("format")) {
                const QString name = st.word(tr("the format"));
                std::optional<ValueFormat> f = formatNamed(name);
                if (!f)
                    throw tr("unknown format \"%1\" (text, number, currency, date, yesno, "
                                  "time or playtime)")
                        .arg(name);
                // Checked against the field's type and not the current format, so the outcome does
                // not depend on the order of the options.
                if (!formatFits(*f, c.field.def->type))
                    throw tr("the format \"%1\" does not suit the field %2")
                        .arg(name.toLower(), c.field.key());
                c.format = *f;
            } else if (st.takeKeyword("align")) {
                const QString a = st.word(tr("the alignment (left or right)")).toLower();
                if (a != "left" && a != "right")
                    throw tr("the alignment must be \"left\" or \"right\", found \"%1\"")
                        .arg(a);
                c.align = a == "left" ? Align::Left : Align::Right;
                alignSeen = true;
            } else if (st.takeKeyword("wrap")) {
                c.wrap = true;
            } else if (st.takeKeyword("beside")) {
                // The column being read is not in the list yet, so two stored columns mean that
                // this is at least the third.
                if (m_def.columns.size() < 2)
                    throw tr("\"beside\" puts a field next to the field before it, so the "
                                  "title and the first field cannot have it");
                c.beside = true;
            } else {
                throw tr("\"width\", \"format\", \"align\", \"wrap\" or \"beside\" was "
                              "expected, found \"%1\"")
                    .arg(st.peek().text);
            }
        }
        if (!widthSeen)
            throw tr("the column \"%1\" needs a width").arg(c.title);
        // Decided after the loop because the format may come after other options: a text field
        // with "width 8 format time" is aligned right, although its default format would put it
        // left. An explicit align wins wherever it stands.
        if (!alignSeen)
            c.align = isNumericFormat(c.format) || c.format == ValueFormat::Time ||
                              c.format == ValueFormat::PlayTime
                          ? Align::Right
                          : Align::Left;
        // Added only when the whole line was good; only then may translations refer to it through
        // columns.back().
        m_def.columns.push_back(c);
        m_lastText = Text::Column;
    }

    void sort(Statement& st)
    {
        SortDef s;
        s.field = readField(st, tr("the sort field"));
        if (st.takeKeyword("descending"))
            s.descending = true;
        else
            st.takeKeyword("ascending");
        // Sort fields keep the order of their lines. The word ascending is accepted but changes
        // nothing, as it is the default.
        m_def.sorts.push_back(s);
    }

    // Reads the whole group from one statement, since its indented lines were joined to it. The
    // group is built in a local value and stored at the end, so its translations are attached to g
    // here and not by translation().
    void group(Statement& st)
    {
        GroupDef g;
        g.key = readField(st, tr("the group field"));
        // the group's text that translations may follow
        enum class Part { None, Header, Footer, Column } last = Part::None;
        while (!st.atEnd()) {
            // A quoted token is a text and never a keyword, so brackets inside quotes do not make
            // it a translation. The token is only looked at here; word() below takes it.
            if (const std::optional<Translation> t =
                    st.peek().quoted ? std::nullopt : translationOf(st.peek().text)) {
                st.word(tr("a keyword"));
                const Part kind = t->keyword == "header"   ? Part::Header
                                  : t->keyword == "footer" ? Part::Footer
                                  : t->keyword == "column" ? Part::Column
                                                           : Part::None;
                if (kind == Part::None)
                    throw tr("a group's texts are translated with header[..], footer[..] and "
                             "column[..], not with \"%1[%2]\"")
                        .arg(t->keyword, t->language);
                // The continue below skips the reset of last, so several languages can follow one
                // text. Part::Column means a column was just added, so g.columns.back() is valid.
                if (kind != last)
                    misplaced(*t);
                const QString text = st.quoted(tr("the translated text"));
                if (kind == Part::Header)
                    addTranslation(g.headers, t->language, templateOf(text));
                else if (kind == Part::Footer)
                    addTranslation(g.footers, t->language, templateOf(text));
                else
                    addTranslation(g.columns.back().titles, t->language, text);
                continue;
            }
            // Any option ends the run of translations for the text before it; a header[de] after
            // an order option is thus misplaced, even if a header stands further up.
            last = Part::None;
            if (st.takeKeyword("order")) {
                g.order = readField(st, tr("the field that orders the groups"));
            } else if (st.takeKeyword("header")) {
                g.header = templateOf(st.quoted(tr("the group header")));
                last = Part::Header;
            } else if (st.takeKeyword("footer")) {
                g.footer = templateOf(st.quoted(tr("the group footer")));
                last = Part::Footer;
            } else if (st.takeKeyword("column")) {
                g.columns.push_back(groupColumn(st));
                last = Part::Column;
            } else {
                throw tr("\"order\", \"header\", \"footer\" or \"column\" was "
                         "expected, found \"%1\"")
                    .arg(st.peek().text);
            }
        }
        // Without column lines the key itself becomes the group's column, titled with its field
        // name, so the data files still show which group a row belongs to.
        if (g.columns.empty()) {
            ColumnDef c;
            c.title = g.key.field;
            c.field = g.key;
            c.format = defaultFormat(c.field.def->type);
            c.width = defaultWidth(c.field);
            g.columns.push_back(c);
        }
        m_def.groups.push_back(std::move(g));
    }

    // The width in characters of a group column that gives none. Text takes the field's size, or
    // 50 where the schema gives no positive one. Whole numbers reach the default branch, and its
    // 11 characters hold -2147483648, the longest 32-bit value in plain digits.
    static int defaultWidth(const FieldRef& f)
    {
        switch (defaultFormat(f.def->type)) {
        case ValueFormat::Text:
            return f.def->size > 0 ? f.def->size : 50;
        case ValueFormat::Currency:
            return 14;
        case ValueFormat::Date:
            return 10;
        case ValueFormat::YesNo:
            return 3;
        default:
            return 11;
        }
    }

    // A group's column in the data files: column "TITLE" FIELD [width N]
    ColumnDef groupColumn(Statement& st)
    {
        ColumnDef c;
        c.title = st.quoted(tr("the group column's title"));
        c.field = readField(st, tr("the group column's field"));
        c.format = defaultFormat(c.field.def->type);
        c.align = isNumericFormat(c.format) ? Align::Right : Align::Left;
        // Only a width directly after the field is taken. Whatever follows is left in the
        // statement for the loop in group(), where it starts the next option.
        c.width = st.takeKeyword("width") ? st.number(tr("the column width"), 1, 400)
                                          : defaultWidth(c.field);
        return c;
    }

    // Records a total over a column that is already defined. The stored index stays valid because
    // columns are only ever added at the end of the list.
    void total(Statement& st)
    {
        const QString kind = st.word(tr("the kind of total (sum or average)")).toLower();
        TotalDef t;
        if (kind == "sum")
            t.kind = TotalKind::Sum;
        else if (kind == "average")
            t.kind = TotalKind::Average;
        else if (kind == "count")
            throw tr("counts are written as {count} in a footer or summary text");
        else
            throw tr("the kind of total must be \"sum\" or \"average\", found \"%1\"")
                .arg(kind);
        const FieldRef f = readField(st, tr("the field to total"));
        // If several columns show the field, the total belongs to the first of them, and that
        // column's format decides below whether it can be summed.
        t.column = m_def.columnOf(f);
        if (t.column < 0)
            throw tr("%1 is totalled under its column, but no column shows it").arg(f.key());
        const ValueFormat fmt = m_def.columns[t.column].format;
        // The format is tested, not the field's type: a text field can be totalled when its column
        // shows it as time or playtime, but not when it shows it as plain text.
        if (!isNumericFormat(fmt) && fmt != ValueFormat::Time && fmt != ValueFormat::PlayTime)
            throw tr("only numbers, amounts and times can be totalled, not %1").arg(f.key());
        // The same column may have both a sum and an average; only the same kind on the same
        // column is a duplicate.
        for (const auto& other : m_def.totals)
            if (other.kind == t.kind && other.column == t.column)
                throw tr("this total is given twice");
        m_def.totals.push_back(t);
    }

    void summary(Statement& st)
    {
        if (m_summarySeen)
            throw tr("the summary is given twice");
        m_def.summary = summaryOf(st.quoted(tr("the summary text")));
        m_summarySeen = true;
        m_lastText = Text::Summary;
    }

    // Shared by the summary line and its translations, so a field that is refused in the English
    // text cannot come in through another language.
    TextTemplate summaryOf(const QString& text)
    {
        TextTemplate summary = templateOf(text);
        for (const TemplatePart& part : summary)
            if (part.kind == TemplatePart::Field)
                throw tr("the summary covers all records, so it can hold {count} but not "
                         "the field {%1}")
                    .arg(part.field.key());
        return summary;
    }

    TextTemplate templateOf(const QString& text)
    {
        // parseTemplate() reports with a ReportError, which parse() would let through without a
        // line number. Passing its text on as a QString gives it the same path as the other
        // messages here.
        try {
            return ReportFileParser::parseTemplate(text, m_def);
        } catch (const ReportError& e) {
            throw e.text();
        }
    }

    // Checks what no single line can show and reports it against the last line of the file, since
    // a missing line has no number of its own.
    void finish(int lastLine)
    {
        if (!m_reportSeen)
            fail(lastLine, tr("the report title (a \"report\" line) is missing"));
        if (!m_fromSeen)
            fail(lastLine, tr("the table to read (a \"from\" line) is missing"));
        if (m_def.columns.empty())
            fail(lastLine, tr("the report has no \"column\" lines"));
        if (m_def.layout == LayoutKind::Table) {
            // Each column adds its width and one blank, and starting from -1 removes the blank
            // after the last one: widths 10, 20 and 5 need 37 characters. A form layout is not
            // measured here.
            int width = -1;
            for (const auto& c : m_def.columns)
                width += c.width + 1;
            if (width > m_def.pageWidth)
                fail(lastLine, tr("the columns need %1 characters but the page is %2 wide")
                                   .arg(width).arg(m_def.pageWidth));
        }
    }

    // the text of the statement before, which translation lines may follow
    enum class Text { None, Title, Column, Summary };

    ReportDefinition m_def;
    // Ties a translation to the statement directly before it. It must be set only after the text
    // is stored, since translation() then writes beside that text.
    Text m_lastText = Text::None;
    bool m_reportSeen = false;
    bool m_fromSeen = false;
    bool m_summarySeen = false;
};

} // namespace

// Reads the file in full and hands its text to parseText(). Messages show only the name without
// the folder, except when the file is not found, where the folder searched helps.
ReportDefinition ReportFileParser::parseFile(const QString& path)
{
    const QString shown = QFileInfo(path).fileName();
    QFileInfo info(path);
    if (!info.exists())
        throw ReportError(tr("The report file \"%1\" was not found in %2.")
                              .arg(shown, info.absolutePath()));
    // a FIFO would block the open until some writer comes
    if (const QString kind = ReportFile::specialKind(path); !kind.isEmpty())
        throw ReportError(tr("The report file \"%1\" cannot be read: %2.").arg(shown, kind));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(tr("The report file \"%1\" cannot be read: %2.")
                              .arg(shown, ReportFile::causeOf(errno)));
    const QByteArray bytes = file.readAll();
    QStringDecoder decode(QStringDecoder::Utf8);
    QString text = decode(bytes);
    // The error state is known only after decoding, so the text is not used before this test.
    // Refusing the file keeps replacement characters out of titles and field names.
    if (decode.hasError())
        throw ReportError(tr("The report file \"%1\" cannot be read: it is not UTF-8 text.")
                              .arg(shown));
    // A byte order mark still in the text would become part of the first keyword and make it
    // unknown.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return parseText(text, shown);
}

ReportDefinition ReportFileParser::parseText(const QString& text, const QString& fileName)
{
    // A new Parser for each text, so no title, table or flag from one report file carries over
    // into the next.
    return Parser(fileName).parse(text);
}

} // namespace reports::engine
