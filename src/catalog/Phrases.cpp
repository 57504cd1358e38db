/*
 * Turns a refused value or a broken unique index into a sentence in the user's language. Static
 * tables hold the English texts, marked for translation, and lookups pick an entry by the exact
 * table, index or field name. Translation happens when a text is asked for, and fillPhrase then
 * replaces the names in braces through a callback. valueCheckText runs that whole path by itself,
 * while an index phrase is handed out unfilled because its values come from a row that the caller
 * has to read.
 */
#include "catalog/Phrases.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace catalog {
namespace {
// The translators' context of the phrases; the tables' texts are marked with it.
struct Words {
    // The context named here must equal the first argument of the QT_TRANSLATE_NOOP macros in the
    // tables. With a different one tr() would find no translation and give back the English text.
    Q_DECLARE_TR_FUNCTIONS(catalog::Phrases)
};
} // namespace

const std::vector<IndexPhrase>& indexPhrases()
{
    // The texts stay English here and phraseText translates them later, so it does no harm if this
    // table is built before a translator is installed. A name in braces must be a field of the
    // entry's own table, since the duplicate message looks it up there: the index Group has the
    // field GroupName, so its phrase says {GroupName}.
    static const std::vector<IndexPhrase> phrases = {
        {"Author", "Author",
         QT_TRANSLATE_NOOP("catalog::Phrases", "There is already an author {Author}.")},
        {"Category", "Category",
         QT_TRANSLATE_NOOP("catalog::Phrases",
                           "There is already a {TypeID} category {Category}.")},
        {"Director", "Director",
         QT_TRANSLATE_NOOP("catalog::Phrases", "There is already a director {Director}.")},
        {"Format", "Format",
         QT_TRANSLATE_NOOP("catalog::Phrases", "There is already a format {Format}.")},
        {"Group", "Group",
         QT_TRANSLATE_NOOP("catalog::Phrases", "There is already a group {GroupName}.")},
        {"MediaType", "MediaType",
         QT_TRANSLATE_NOOP("catalog::Phrases", "There is already a media type {MediaType}.")},
        {"MusicTracks", "Primary",
         QT_TRANSLATE_NOOP("catalog::Phrases",
                           "There is already a track {TrackNumber} on {MusicID}.")},
        {"Publisher", "Publisher",
         QT_TRANSLATE_NOOP("catalog::Phrases",
                           "There is already a {TypeID} publisher {PublisherName}.")},
        {"ReleaseCompany", "ReleaseCompany",
         QT_TRANSLATE_NOOP("catalog::Phrases",
                           "There is already a {TypeID} release company {CompanyName}.")},
        {"Book", "Primary",
         QT_TRANSLATE_NOOP("catalog::Phrases",
                           "There is already a book named {Name} in {MediaID}.")},
        {"Movie", "Primary",
         QT_TRANSLATE_NOOP("catalog::Phrases",
                           "There is already a movie named {Name} in {MediaID}.")},
        {"Music", "Primary",
         QT_TRANSLATE_NOOP("catalog::Phrases",
                           "There is already an album named {Name} in {MediaID}.")},
    };
    return phrases;
}

const std::vector<ShownByName>& fieldsShownByName()
{
    // The strings are the table, its id field, then the lookup table, its key and the column to
    // show. The kinds are unquoted because they read as part of the sentence: a Music category
    // "Rock". Entries without the last value take the default and are quoted.
    static const std::vector<ShownByName> fields = {
        {"Category", "TypeID", "TableType", "TypeID", "TypeName", false},
        {"Publisher", "TypeID", "TableType", "TypeID", "TypeName", false},
        {"ReleaseCompany", "TypeID", "TableType", "TypeID", "TypeName", false},
        {"MusicTracks", "MusicID", "Music", "MusicID", "Name"},
        {"Book", "MediaID", "MediaType", "MediaID", "MediaType"},
        {"Movie", "MediaID", "MediaType", "MediaID", "MediaType"},
        {"Music", "MediaID", "MediaType", "MediaID", "MediaType"},
    };
    return fields;
}

QString checkPhrase(ValueCheck check)
{
    // There is no default label, so a compiler can warn when a new ValueCheck has no phrase. A
    // value outside the enum falls through to the empty text below.
    switch (check) {
    case ValueCheck::TooLong:
        return Words::tr("The {field} may be at most {size} characters.");
    case ValueCheck::OutOfRange:
        return Words::tr("The {field} must be a whole number from {min} to {max}.");
    case ValueCheck::Missing:
        return Words::tr("The {field} must be filled in.");
    case ValueCheck::NotANumber:
        return Words::tr("The {field} must be a whole number.");
    case ValueCheck::NotAnAmount:
        return Words::tr("The {field} must be an amount of money.");
    case ValueCheck::NotADate:
        return Words::tr("The {field} must be a date.");
    case ValueCheck::NotYesNo:
        return Words::tr("The {field} must be Yes or No.");
    }
    return {};
}

namespace {

// The words for each field of the schema, marked for the translators; a field of one table
// comes before the same field in every table. The comment tells a translator which caption
// the words stand for where one English word has two; every other row's comment is "field".
struct FieldWords {
    const char* table; // null: in every table
    const char* field;
    // Both strings together are the key of a translation, so fieldWords must pass the comment on
    // unchanged. "playing time" is here with three comments and can be translated in three ways.
    struct {
        const char* source;
        const char* comment;
    } words; // as QT_TRANSLATE_NOOP3 gives them
};

// The first matching row wins, so the order matters. Music.ReleaseID must meet its own row, with
// the record label comment, before the row for ReleaseID in every table; put below that one it
// would never be reached.
constexpr FieldWords fieldWordTable[] = {
    {"Author", "Author", QT_TRANSLATE_NOOP3("catalog::Phrases", "name", "field")},
    {"Category", "Category", QT_TRANSLATE_NOOP3("catalog::Phrases", "name", "field")},
    {"Director", "Director", QT_TRANSLATE_NOOP3("catalog::Phrases", "name", "field")},
    {"Format", "Format", QT_TRANSLATE_NOOP3("catalog::Phrases", "name", "field")},
    {"Group", "GroupName", QT_TRANSLATE_NOOP3("catalog::Phrases", "name", "field")},
    {"MediaType", "MediaType", QT_TRANSLATE_NOOP3("catalog::Phrases", "name", "field")},
    {"Publisher", "PublisherName", QT_TRANSLATE_NOOP3("catalog::Phrases", "name", "field")},
    {"ReleaseCompany", "CompanyName", QT_TRANSLATE_NOOP3("catalog::Phrases", "name", "field")},
    {"TableType", "TypeName", QT_TRANSLATE_NOOP3("catalog::Phrases", "name", "field")},
    {"MusicTracks", "TrackName", QT_TRANSLATE_NOOP3("catalog::Phrases", "track name", "field")},
    {"MusicTracks", "Time", QT_TRANSLATE_NOOP3("catalog::Phrases", "playing time", "field")},
    {"MusicTracks", "MusicID", QT_TRANSLATE_NOOP3("catalog::Phrases", "album", "field")},
    {"Music", "ReleaseID",
     QT_TRANSLATE_NOOP3("catalog::Phrases", "release company", "an album's record label")},
    {"Music", "PlayingTime",
     QT_TRANSLATE_NOOP3("catalog::Phrases", "playing time", "an album's total playing time")},
    {"Movie", "PlayingTime",
     QT_TRANSLATE_NOOP3("catalog::Phrases", "playing time", "a movie's length in minutes")},
    {nullptr, "TypeID", QT_TRANSLATE_NOOP3("catalog::Phrases", "kind", "field")},
    {nullptr, "MediaID", QT_TRANSLATE_NOOP3("catalog::Phrases", "media type", "field")},
    {nullptr, "ReleaseID", QT_TRANSLATE_NOOP3("catalog::Phrases", "release company", "field")},
    {nullptr, "ProducerID", QT_TRANSLATE_NOOP3("catalog::Phrases", "producer", "field")},
    {nullptr, "CopyrightDate", QT_TRANSLATE_NOOP3("catalog::Phrases", "copyright year", "field")},
    {nullptr, "PublishDate", QT_TRANSLATE_NOOP3("catalog::Phrases", "publishing year", "field")},
    {nullptr, "ReleaseDate", QT_TRANSLATE_NOOP3("catalog::Phrases", "release year", "field")},
    {nullptr, "B/W", QT_TRANSLATE_NOOP3("catalog::Phrases", "black and white", "field")},
    {nullptr, "Name", QT_TRANSLATE_NOOP3("catalog::Phrases", "name", "field")},
    {nullptr, "Animated", QT_TRANSLATE_NOOP3("catalog::Phrases", "animated", "field")},
    {nullptr, "AuthorID", QT_TRANSLATE_NOOP3("catalog::Phrases", "author", "field")},
    {nullptr, "BookID", QT_TRANSLATE_NOOP3("catalog::Phrases", "book", "field")},
    {nullptr, "CategoryID", QT_TRANSLATE_NOOP3("catalog::Phrases", "category", "field")},
    {nullptr, "CompanyID", QT_TRANSLATE_NOOP3("catalog::Phrases", "company", "field")},
    {nullptr, "DirectorID", QT_TRANSLATE_NOOP3("catalog::Phrases", "director", "field")},
    {nullptr, "FormatID", QT_TRANSLATE_NOOP3("catalog::Phrases", "format", "field")},
    {nullptr, "GroupID", QT_TRANSLATE_NOOP3("catalog::Phrases", "group", "field")},
    {nullptr, "HardCover", QT_TRANSLATE_NOOP3("catalog::Phrases", "hard cover", "field")},
    {nullptr, "Length", QT_TRANSLATE_NOOP3("catalog::Phrases", "length", "field")},
    {nullptr, "Letterboxed", QT_TRANSLATE_NOOP3("catalog::Phrases", "letterboxed", "field")},
    {nullptr, "Memo", QT_TRANSLATE_NOOP3("catalog::Phrases", "memo", "field")},
    {nullptr, "MovieID", QT_TRANSLATE_NOOP3("catalog::Phrases", "movie", "field")},
    {nullptr, "MusicID", QT_TRANSLATE_NOOP3("catalog::Phrases", "music", "field")},
    {nullptr, "PublisherID", QT_TRANSLATE_NOOP3("catalog::Phrases", "publisher", "field")},
    {nullptr, "PurchaseDate", QT_TRANSLATE_NOOP3("catalog::Phrases", "purchase date", "field")},
    {nullptr, "PurchasePrice", QT_TRANSLATE_NOOP3("catalog::Phrases", "purchase price", "field")},
    {nullptr, "TrackNumber", QT_TRANSLATE_NOOP3("catalog::Phrases", "track number", "field")},
    {nullptr, "Tracks", QT_TRANSLATE_NOOP3("catalog::Phrases", "tracks", "field")},
};

} // namespace

// Names are compared with their case. The result points into the static table, so the caller must
// not delete it and may keep it.
const IndexPhrase* duplicatePhrase(const TableDef& table, const IndexDef& index)
{
    for (const auto& p : indexPhrases())
        if (p.table == table.name && p.index == index.name)
            return &p;
    return nullptr;
}

// Null means that the field is shown by its own value, with no lookup in another table.
const ShownByName* shownByName(const TableDef& table, const QString& field)
{
    for (const auto& s : fieldsShownByName())
        if (s.table == table.name && s.field == field)
            return &s;
    return nullptr;
}

QString fieldWords(const TableDef& table, const FieldDef& field)
{
    // A null table matches every table, but the field name has to match in either case.
    for (const auto& w : fieldWordTable)
        if ((!w.table || table.name == QLatin1String(w.table)) && field.name == QLatin1String(w.field))
            return Words::tr(w.words.source, w.words.comment);
    // "PurchasePrice" -> "purchase price", "AuthorID" -> "author"
    QString name = field.name;
    // A field without a row in the table gets words made from its name, which are not translated.
    if (name.endsWith("ID"))
        name.chop(2);
    QString out;
    for (int i = 0; i < name.size(); ++i) {
        // The test for i > 0 keeps a space from the front: "HardCover" gives "h", then a space
        // before the C, so "hard cover". Each later capital starts a word, even after a sign:
        // "B/W" would become "b/ w", which is why such a name needs a row of its own.
        if (i > 0 && name[i].isUpper())
            out += ' ';
        out += name[i].toLower();
    }
    return out;
}

QString phraseText(const IndexPhrase& phrase)
{
    // tr() finds a translation by the exact source text, so this works for texts taken unchanged
    // from indexPhrases(). Without a translation it returns the English phrase.
    return Words::tr(phrase.text.toUtf8().constData());
}

QString fillPhrase(QString phrase, const std::function<QString(const QString&)>& value)
{
    // A placeholder needs at least one character and no brace inside, so "{}" stays in the text as
    // it is.
    static const QRegularExpression placeholder(R"(\{([^{}]+)\})");
    QString out;
    // The end of the last placeholder, from which plain text is still to be copied. The result is
    // built beside the phrase in one pass, so braces inside a value are not filled again: a book
    // named "{Name}" is shown just so.
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(phrase); it.hasNext();) {
        const auto m = it.next();
        // In "There is already a format {Format}." the match starts at 26 and ends at 34: the
        // first 26 characters are copied here, then the value, and the full stop is left for the
        // copy after the loop.
        out += QStringView(phrase).mid(from, m.capturedStart() - from);
        out += value(m.captured(1));
        from = m.capturedEnd();
    }
    // The text after the last placeholder, or the whole phrase when it has none.
    out += QStringView(phrase).mid(from);
    return out;
}

QString valueCheckText(ValueCheck check, const TableDef& table, const FieldDef& field)
{
    return fillPhrase(checkPhrase(check), [&](const QString& name) -> QString {
        if (name == "field")
            return fieldWords(table, field);
        if (name == "size")
            return QString::number(field.size);
        // Types other than Int16 get the 32-bit limits here and below, so an Int16 field reads
        // "from -32768 to 32767".
        if (name == "min")
            return field.type == FieldType::Int16 ? "-32768" : "-2147483648";
        if (name == "max")
            return field.type == FieldType::Int16 ? "32767" : "2147483647";
        // An unknown name goes back in with its braces, so a misspelt placeholder in a translation
        // shows up in the message instead of vanishing.
        return '{' + name + '}';
    });
}

} // namespace catalog
