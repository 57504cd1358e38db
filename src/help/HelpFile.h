#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace help {

// A help file of Kestrova's own text format, read whole into topics. The format, in UTF-8:
//
//   # a comment (only where "#" is the first character of the line)
//   @topic <id> <title>   starts a topic; the id is letters, digits, "-", "_" and "."
//   ## <text>             a heading inside the topic
//   * <text>              a list item; the lines after it, up to a blank line, belong to it
//   <text>                lines of a paragraph, joined with blanks; a blank line ends it
//
// Inside any text, {id} links to a topic and shows that topic's title, {id|words} links with
// words of its own; "{{" and "}}" stand for the braces themselves. The topic with the id
// "contents" is the one the viewer opens first. A file that breaks these rules, links to a
// topic it does not have or lacks the contents topic is refused with the line at fault.
// Texts are kept as they lay out at once: a word over 64 characters may break every 16, one
// over 1,000 is cut with "…", and a topic holds at most 100,000 characters.
//
// A translation of a help file ("media_de.hlp" beside "media.hlp") is read over the original:
// its topics take the place of those with the same id, and a topic it lacks stays the original
// one, so a translation that is not finished yet still shows every topic, and its links may lead
// to topics only the original has.
struct HelpSpan {
    QString text;
    QString link; // the target topic's id; empty for plain text
};

struct HelpBlock {
    enum Kind { Paragraph, Heading, Item };
    Kind kind = Paragraph;
    std::vector<HelpSpan> spans;
};

struct HelpTopic {
    QString id;
    QString title;
    std::vector<HelpBlock> blocks;
};

class HelpFile {
    Q_DECLARE_TR_FUNCTIONS(help::HelpFile)
public:
    static constexpr const char* ContentsId = "contents";

    // With an original, the text is read as its translation (see above).
    static std::optional<HelpFile> parse(const QString& text, QString* error,
                                         const HelpFile* original = nullptr);
    static std::optional<HelpFile> load(const QString& path, QString* error,
                                        const HelpFile* original = nullptr);

    // The names a translation of the file name into language ("de", "fr_CA") may have, the
    // closest first: "media_fr_CA.hlp", "media_fr.hlp". None for English, the original's own.
    static QStringList translatedNames(const QString& name, const QString& language);
    // The translation of the help file at originalPath into language: looked for beside that
    // file first, then in dirs. Empty when there is none.
    static QString locateTranslation(const QString& originalPath, const QString& language,
                                     const QStringList& dirs);

    // Where a help file given without a folder is looked for: the working directory, then the
    // viewer's installed data folder.
    static QStringList searchDirs();
    // The first existing file called name in dirs; a name with a folder is taken as it is.
    // Empty when there is none.
    static QString locate(const QString& name, const QStringList& dirs);

    const std::vector<HelpTopic>& topics() const { return m_topics; }
    const HelpTopic* topic(const QString& id) const;
    // Whether the topic with this id came from the translation.
    bool isTranslated(const QString& id) const { return m_translated.contains(id); }

private:
    std::vector<HelpTopic> m_topics;
    QStringList m_translated;
};

} // namespace help
