#include "import/OwnExports.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <map>
#include <vector>

namespace import {
namespace {

// One column of a stock report's disk files: its English heading and its translations.
struct Heading {
    QString english;
    std::map<QString, QString> translated; // by language
};

// The columns of one stock report in the order its disk files write them: the groups'
// columns first, then the report's.
struct StockReport {
    std::vector<Heading> headings;
    QStringList languages;
};

struct Token {
    QString text;
    bool quoted = false;
};

// The words and quoted texts of a report file's line ("" in a text stands for a quote).
std::vector<Token> tokens(const QString& line)
{
    std::vector<Token> out;
    qsizetype i = 0;
    while (i < line.size()) {
        if (line[i].isSpace()) {
            ++i;
        } else if (line[i] == '#') {
            break;
        } else if (line[i] == '"') {
            Token t{{}, true};
            for (++i; i < line.size(); ++i) {
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        t.text += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                t.text += line[i];
            }
            out.push_back(t);
        } else {
            Token t;
            while (i < line.size() && !line[i].isSpace() && line[i] != '"')
                t.text += line[i++];
            out.push_back(t);
        }
    }
    return out;
}

StockReport read(const QString& text)
{
    static const QRegularExpression translation(QStringLiteral("^column\\[([^\\]]+)\\]$"),
                                                QRegularExpression::CaseInsensitiveOption);
    std::vector<Heading> groupColumns, columns;
    StockReport report;
    std::vector<Heading>* lastList = nullptr; // the list and place of the column just read
    size_t lastAt = 0;
    bool inGroup = false;
    QString groupField;   // a group without columns writes its field under the field's name
    bool groupHasColumn = false;
    auto endGroup = [&] {
        if (inGroup && !groupHasColumn && !groupField.isEmpty())
            groupColumns.push_back({groupField.section('.', 1), {}});
        inGroup = false;
    };
    for (const QString& line : text.split('\n')) {
        const std::vector<Token> t = tokens(line);
        if (t.empty())
            continue;
        // a new statement, unless it translates the text of the one before
        if (!line[0].isSpace() && !translation.match(t[0].text).hasMatch()) {
            endGroup();
            lastList = nullptr;
            inGroup = t[0].text.compare("group", Qt::CaseInsensitive) == 0;
            groupField = inGroup && t.size() > 1 ? t[1].text : QString();
            groupHasColumn = false;
        }
        for (size_t i = 0; i + 1 < t.size(); ++i) {
            if (t[i].quoted || !t[i + 1].quoted)
                continue;
            if (t[i].text.compare("column", Qt::CaseInsensitive) == 0) {
                auto& list = inGroup ? groupColumns : columns;
                list.push_back({t[i + 1].text, {}});
                lastList = &list;
                lastAt = list.size() - 1;
                groupHasColumn = groupHasColumn || inGroup;
            } else if (const auto m = translation.match(t[i].text); m.hasMatch() && lastList) {
                (*lastList)[lastAt].translated[m.captured(1)] = t[i + 1].text;
                if (!report.languages.contains(m.captured(1)))
                    report.languages << m.captured(1);
            } else if (!t[i].text.startsWith("column", Qt::CaseInsensitive)) {
                lastList = nullptr; // a header or footer text: the column before is done
            }
        }
    }
    endGroup();
    report.headings = std::move(groupColumns);
    for (auto& c : columns)
        report.headings.push_back(std::move(c));
    return report;
}

const std::vector<StockReport>& stockReports()
{
    static const std::vector<StockReport> reports = [] {
        std::vector<StockReport> out;
        const QDir dir(QStringLiteral(":/kestrova/reports"));
        for (const QString& name : dir.entryList({QStringLiteral("*.rpt")}, QDir::Files,
                                                 QDir::Name)) {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                out.push_back(read(QString::fromUtf8(file.readAll())));
        }
        return out;
    }();
    return reports;
}

QString inLanguage(const Heading& h, const QString& language)
{
    if (language.isEmpty())
        return h.english;
    const auto it = h.translated.find(language);
    return it == h.translated.end() ? h.english : it->second;
}

// How many of the headings stand among the report's in that language ("": English).
int matches(const QStringList& headings, const StockReport& r, const QString& language)
{
    int n = 0;
    for (const QString& heading : headings)
        for (const Heading& h : r.headings)
            if (!heading.trimmed().isEmpty() &&
                heading.trimmed().compare(inLanguage(h, language), Qt::CaseInsensitive) == 0) {
                ++n;
                break;
            }
    return n;
}

} // namespace

QStringList englishExportHeadings(const QStringList& headings)
{
    // the report and language that account for most of the headings; English first, so a row
    // that reads as well in English stays as it is
    const StockReport* best = nullptr;
    QString bestLanguage;
    int most = 0;
    for (const StockReport& r : stockReports())
        if (const int n = matches(headings, r, {}); n > most) {
            best = &r;
            most = n;
        }
    for (const StockReport& r : stockReports())
        for (const QString& language : r.languages)
            if (const int n = matches(headings, r, language); n > most) {
                best = &r;
                bestLanguage = language;
                most = n;
            }
    if (!best || bestLanguage.isEmpty())
        return headings;
    QStringList out = headings;
    std::vector<bool> used(best->headings.size());
    for (QString& heading : out)
        for (size_t i = 0; i < best->headings.size(); ++i)
            if (!used[i] && heading.trimmed().compare(inLanguage(best->headings[i], bestLanguage),
                                                      Qt::CaseInsensitive) == 0) {
                heading = best->headings[i].english;
                used[i] = true;
                break;
            }
    return out;
}

} // namespace import
