/*
 * Cuts one line of a report file into words and quoted texts, each marked with its line number,
 * for Statement to consume from the front.
 */
#include "reports/engine/ReportStatement.h"

namespace reports::engine::reportfile {

std::vector<Token> tokenize(const QString& line, int lineNumber)
{
    std::vector<Token> tokens;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        if (line[i].isSpace()) {
            ++i;
            continue;
        }
        if (line[i] == '#')
            break; // a comment runs to the end of the line
        Token t;
        t.line = lineNumber;
        // A quote also ends a word, so ab"cd" gives the word ab and the quoted text cd; an empty
        // pair of quotes still yields a token.
        if (line[i] == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < n) {
                if (line[i] == '"') {
                    // A doubled quote stands for one quote inside the text: "a""b" reads as a"b.
                    if (i + 1 < n && line[i + 1] == '"') {
                        t.text += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                t.text += line[i++];
            }
            if (!closed)
                throw QCoreApplication::translate("reports::engine::ReportFileParser",
                                                  "the quoted text \"%1 has no closing quote")
                    .arg(t.text);
        } else {
            // A # inside a word does not end it: a#b is one word.
            while (i < n && !line[i].isSpace() && line[i] != '"')
                t.text += line[i++];
        }
        tokens.push_back(std::move(t));
    }
    return tokens;
}

} // namespace reports::engine::reportfile
