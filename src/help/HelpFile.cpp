#include "help/HelpFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

#ifndef KESTROVA_HELP_DATA_DIR
#define KESTROVA_HELP_DATA_DIR "/usr/share/kestrova"
#endif

namespace help {
namespace {

struct Line {
    int number;
    QString text;
};

// Splits one block's text into plain runs and links; false with a message for a bad brace.
bool parseSpans(const QString& text, std::vector<HelpSpan>& spans, QString* problem)
{
    QString plain;
    auto flush = [&] {
        if (!plain.isEmpty())
            spans.push_back({plain, {}});
        plain.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == '{' && i + 1 < text.size() && text[i + 1] == '{') {
            plain += '{';
            ++i;
        } else if (c == '}' && i + 1 < text.size() && text[i + 1] == '}') {
            plain += '}';
            ++i;
        } else if (c == '{') {
            const qsizetype end = text.indexOf('}', i + 1);
            if (end < 0) {
                *problem = HelpFile::tr("a link \"{\" is not closed by \"}\"");
                return false;
            }
            const QString inner = text.mid(i + 1, end - i - 1);
            const qsizetype bar = inner.indexOf('|');
            HelpSpan link;
            link.link = (bar < 0 ? inner : inner.left(bar)).trimmed();
            link.text = bar < 0 ? QString() : inner.mid(bar + 1).trimmed();
            if (link.link.isEmpty()) {
                *problem = HelpFile::tr("a link names no topic");
                return false;
            }
            flush();
            spans.push_back(link);
            i = end;
        } else {
            plain += c;
        }
    }
    flush();
    return true;
}

// A help file from elsewhere may hold a "word" of megabytes, and Qt's line breaking takes time
// that grows with the square of a word's length (a word of 1 MB: over a minute). So a word
// longer than LongWord gets a place to break (a zero-width space) every BreakEvery characters,
// so that it fills the lines evenly, and is cut after LongestWord with a mark; a topic shows at
// most TopicLimit characters. Any file is then shown at once, and no real word (or address) is
// near these lengths.
constexpr qsizetype LongWord = 64;
constexpr qsizetype BreakEvery = 16;
constexpr qsizetype LongestWord = 1000;
constexpr qsizetype TopicLimit = 100000;
const QChar BreakHere(0x200B);
const QString CutMark = QStringLiteral("\u2026");

QString forLayout(const QString& text)
{
    QString shown;
    shown.reserve(std::min(text.size(), TopicLimit) + 16);
    for (qsizetype i = 0; i < text.size();) {
        if (text[i].isSpace()) {
            shown += text[i++];
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && !text[end].isSpace())
            ++end;
        if (end - i <= LongWord) {
            shown += QStringView(text).mid(i, end - i);
        } else {
            const qsizetype kept = std::min(end - i, LongestWord);
            for (qsizetype at = 0; at < kept; at += BreakEvery) {
                if (at > 0)
                    shown += BreakHere;
                shown += QStringView(text).mid(i + at, std::min(BreakEvery, kept - at));
            }
            if (end - i > LongestWord)
                shown += CutMark;
        }
        i = end;
    }
    return shown;
}

// Lines joined into one text: runs of blanks, tabs and line ends become one blank. A no-break
// space is kept, as French puts one before ":" and inside "« »", so that these never begin a line.
QString joined(const QString& text)
{
    static const QRegularExpression blanks("[ \\t\\r\\n]+");
    return QString(text).replace(blanks, QStringLiteral(" ")).trimmed();
}

QString lineError(int number, const QString& problem)
{
    return HelpFile::tr("line %1: %2").arg(number).arg(problem);
}

} // namespace

std::optional<HelpFile> HelpFile::parse(const QString& text, QString* error,
                                        const HelpFile* original)
{
    static const QRegularExpression topicLine("^@topic\\s+([A-Za-z0-9_.-]+)\\s+(\\S.*)$");
    HelpFile file;
    QSet<QString> ids;
    std::vector<std::pair<int, QString>> links; // line, target: checked once all topics are known
    HelpBlock* open = nullptr;                  // the block that the next text line continues
    qsizetype topicSize = 0;                    // characters of the current topic so far
    QString openText;
    int openLine = 0;

    auto closeBlock = [&]() -> bool {
        if (!open)
            return true;
        QString problem;
        if (!parseSpans(joined(openText), open->spans, &problem)) {
            *error = lineError(openLine, problem);
            return false;
        }
        for (const auto& span : open->spans)
            if (!span.link.isEmpty())
                links.emplace_back(openLine, span.link);
        if (topicSize >= TopicLimit) {
            file.m_topics.back().blocks.pop_back(); // past the topic's limit: not shown
        } else {
            ++topicSize; // the break before the block
            auto& spans = open->spans;
            for (std::size_t i = 0; i < spans.size(); ++i) {
                spans[i].text = forLayout(spans[i].text);
                topicSize += spans[i].text.size();
                if (topicSize >= TopicLimit) {
                    spans[i].text.chop(topicSize - TopicLimit);
                    spans[i].text += CutMark;
                    spans.resize(i + 1);
                    break;
                }
            }
        }
        open = nullptr;
        openText.clear();
        return true;
    };
    auto startBlock = [&](HelpBlock::Kind kind, const QString& firstText, int number) {
        file.m_topics.back().blocks.push_back({kind, {}});
        open = &file.m_topics.back().blocks.back();
        openText = firstText;
        openLine = number;
    };

    const QStringList lines = text.split('\n');
    for (int n = 0; n < lines.size(); ++n) {
        const int number = n + 1;
        QString line = lines[n];
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.startsWith('#') && !line.startsWith("##"))
            continue;
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty()) {
            if (!closeBlock())
                return std::nullopt;
            continue;
        }
        if (line.startsWith("@")) {
            const auto m = topicLine.match(trimmed);
            if (!m.hasMatch()) {
                *error = lineError(number, tr("a topic line reads \"@topic <id> <title>\""));
                return std::nullopt;
            }
            if (!closeBlock())
                return std::nullopt;
            if (ids.contains(m.captured(1))) {
                *error = lineError(number, tr("the topic \"%1\" is there twice")
                                               .arg(m.captured(1)));
                return std::nullopt;
            }
            ids.insert(m.captured(1));
            file.m_topics.push_back({m.captured(1), forLayout(m.captured(2).trimmed()), {}});
            topicSize = 0;
            continue;
        }
        if (file.m_topics.empty()) {
            *error = lineError(number, tr("text stands before the first \"@topic\" line"));
            return std::nullopt;
        }
        if (line.startsWith("## ") || line.startsWith("* ")) {
            if (!closeBlock())
                return std::nullopt;
            const bool heading = line.startsWith("## ");
            startBlock(heading ? HelpBlock::Heading : HelpBlock::Item, line.mid(2), number);
            if (heading && !closeBlock()) // a heading is one line
                return std::nullopt;
            continue;
        }
        if (open)
            openText += ' ' + line;
        else
            startBlock(HelpBlock::Paragraph, line, number);
    }
    if (!closeBlock())
        return std::nullopt;

    for (const auto& [number, target] : links)
        if (!ids.contains(target) && !(original && original->topic(target))) {
            *error = lineError(number, tr("a link leads to the topic \"%1\", which the "
                                          "file does not have")
                                           .arg(target));
            return std::nullopt;
        }
    if (!original && !ids.contains(ContentsId)) {
        *error = tr("the file has no topic \"%1\"").arg(ContentsId);
        return std::nullopt;
    }
    if (!original)
        return file;

    // The original's topics in its order, each in its translation where there is one; a topic
    // only the translation has comes after them.
    HelpFile merged;
    for (const auto& topic : original->m_topics) {
        if (const HelpTopic* translated = file.topic(topic.id)) {
            merged.m_topics.push_back(*translated);
            merged.m_translated << topic.id;
        } else {
            merged.m_topics.push_back(topic);
        }
    }
    for (const auto& topic : file.m_topics)
        if (!original->topic(topic.id)) {
            merged.m_topics.push_back(topic);
            merged.m_translated << topic.id;
        }
    return merged;
}

std::optional<HelpFile> HelpFile::load(const QString& path, QString* error,
                                       const HelpFile* original)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = f.errorString();
        return std::nullopt;
    }
    return parse(QString::fromUtf8(f.readAll()), error, original);
}

QStringList HelpFile::translatedNames(const QString& name, const QString& language)
{
    // "de_DE", "de-DE" and "de" alike; English is the original's language
    QString code = language;
    code.replace('-', '_');
    const QString base = code.section('_', 0, 0).toLower();
    if (base.isEmpty() || base == "en" || base == "c")
        return {};
    const QFileInfo info(name);
    const QString stem = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    QStringList names;
    if (code.contains('_'))
        names << stem + "_" + code + suffix;
    names << stem + "_" + base + suffix;
    return names;
}

QString HelpFile::locateTranslation(const QString& originalPath, const QString& language,
                                    const QStringList& dirs)
{
    const QFileInfo original(originalPath);
    QStringList where{original.absolutePath()};
    where << dirs;
    where.removeDuplicates();
    for (const QString& name : translatedNames(original.fileName(), language))
        for (const QString& dir : where) {
            const QFileInfo candidate(QDir(dir), name);
            if (candidate.isFile())
                return candidate.absoluteFilePath();
        }
    return {};
}

QStringList HelpFile::searchDirs()
{
    // beside the installed program first, so a package under another prefix finds its file
    QStringList dirs{QDir::currentPath()};
    if (QCoreApplication::instance())
        dirs << QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../share/kestrova");
    const QString built = QStringLiteral(KESTROVA_HELP_DATA_DIR);
    if (!dirs.contains(QDir(built).absolutePath()))
        dirs << built;
    dirs.removeDuplicates();
    return dirs;
}

QString HelpFile::locate(const QString& name, const QStringList& dirs)
{
    if (name.contains('/'))
        return QFileInfo(name).isFile() ? QFileInfo(name).absoluteFilePath() : QString();
    for (const auto& dir : dirs) {
        const QFileInfo candidate(QDir(dir), name);
        if (candidate.isFile())
            return candidate.absoluteFilePath();
    }
    return {};
}

const HelpTopic* HelpFile::topic(const QString& id) const
{
    for (const auto& t : m_topics)
        if (t.id == id)
            return &t;
    return nullptr;
}

} // namespace help
