#pragma once

// The lines of a report file as statements: quoted texts and words, comments left out. The
// report-file parser reads each statement's tokens from the front; a problem is thrown as the
// message alone (a QString), which the parser puts after the file's name and the line.

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <vector>

namespace reports::engine::reportfile {

struct Token {
    QString text;
    bool quoted = false;
    int line = 0;
};

// The statement on one line, its tokens consumed from the front. Its messages speak as the
// parser's, so they share its translations.
class Statement {
    Q_DECLARE_TR_FUNCTIONS(reports::engine::ReportFileParser)
public:
    explicit Statement(std::vector<Token> tokens) : m_tokens(std::move(tokens)) {}

    // The line of the token being read, so that errors point into continuation lines.
    int line() const { return m_tokens[std::min(m_last, m_tokens.size() - 1)].line; }
    void append(std::vector<Token> more)
    {
        for (auto& t : more)
            m_tokens.push_back(std::move(t));
    }
    bool atEnd() const { return m_pos >= m_tokens.size(); }
    const Token& peek() const
    {
        m_last = m_pos;
        return m_tokens[m_pos];
    }

    QString word(const QString& what)
    {
        if (atEnd())
            throw tr("%1 is missing").arg(what);
        m_last = m_pos;
        const Token& t = m_tokens[m_pos++];
        if (t.quoted)
            throw tr("%1 was expected, not the quoted text \"%2\"").arg(what, t.text);
        return t.text;
    }
    QString quoted(const QString& what)
    {
        if (atEnd())
            throw tr("%1 in double quotes is missing").arg(what);
        m_last = m_pos;
        const Token& t = m_tokens[m_pos++];
        if (!t.quoted)
            throw tr("%1 must stand in double quotes, found \"%2\"").arg(what, t.text);
        return t.text;
    }
    int number(const QString& what, int low, int high)
    {
        const QString w = word(what);
        bool ok = false;
        const int n = w.toInt(&ok);
        if (!ok || n < low || n > high)
            throw tr("%1 must be a whole number from %2 to %3, found \"%4\"")
                .arg(what).arg(low).arg(high).arg(w);
        return n;
    }
    bool takeKeyword(const char* keyword)
    {
        if (atEnd() || peek().quoted || peek().text.compare(keyword, Qt::CaseInsensitive) != 0)
            return false;
        ++m_pos;
        return true;
    }
    void expectEnd()
    {
        if (!atEnd())
            throw tr("unexpected \"%1\" at the end of the line").arg(peek().text);
    }

private:
    std::vector<Token> m_tokens;
    size_t m_pos = 0;
    mutable size_t m_last = 0;
};

// The tokens of one line; throws the message when a quoted text is not closed.
std::vector<Token> tokenize(const QString& line, int lineNumber);

} // namespace reports::engine::reportfile
