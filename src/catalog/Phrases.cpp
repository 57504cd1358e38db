#include "catalog/Phrases.h"

#include <QRegularExpression>

namespace catalog {

const std::vector<IndexPhrase>& indexPhrases()
{
    static const std::vector<IndexPhrase> phrases = {
        {"Author", "Author", "There is already an author {Author}."},
        {"Category", "Category", "There is already a {TypeID} category {Category}."},
        {"Director", "Director", "There is already a director {Director}."},
        {"Format", "Format", "There is already a format {Format}."},
        {"Group", "Group", "There is already a group {GroupName}."},
        {"MediaType", "MediaType", "There is already a media type {MediaType}."},
        {"MusicTracks", "Primary", "There is already a track {TrackNumber} on {MusicID}."},
        {"Publisher", "Publisher", "There is already a {TypeID} publisher {PublisherName}."},
        {"ReleaseCompany", "ReleaseCompany",
         "There is already a {TypeID} release company {CompanyName}."},
        {"Book", "Primary", "There is already a book named {Name} in {MediaID}."},
        {"Movie", "Primary", "There is already a movie named {Name} in {MediaID}."},
        {"Music", "Primary", "There is already an album named {Name} in {MediaID}."},
    };
    return phrases;
}

const std::vector<ShownByName>& fieldsShownByName()
{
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
    switch (check) {
    case ValueCheck::TooLong:
        return "The {field} may be at most {size} characters.";
    case ValueCheck::OutOfRange:
        return "The {field} must be a whole number from {min} to {max}.";
    case ValueCheck::Missing:
        return "The {field} must be filled in.";
    case ValueCheck::NotANumber:
        return "The {field} must be a whole number.";
    case ValueCheck::NotAnAmount:
        return "The {field} must be an amount of money.";
    case ValueCheck::NotADate:
        return "The {field} must be a date.";
    case ValueCheck::NotYesNo:
        return "The {field} must be Yes or No.";
    }
    return {};
}

namespace {

// Fields whose words are not those of their name.
struct FieldWords {
    const char* table; // null: in every table
    const char* field;
    const char* words;
};

constexpr FieldWords fieldWordTable[] = {
    {"Author", "Author", "name"},
    {"Category", "Category", "name"},
    {"Director", "Director", "name"},
    {"Format", "Format", "name"},
    {"Group", "GroupName", "name"},
    {"MediaType", "MediaType", "name"},
    {"Publisher", "PublisherName", "name"},
    {"ReleaseCompany", "CompanyName", "name"},
    {"TableType", "TypeName", "name"},
    {"MusicTracks", "TrackName", "track name"},
    {"MusicTracks", "Time", "playing time"},
    {"MusicTracks", "MusicID", "album"},
    {nullptr, "TypeID", "kind"},
    {nullptr, "MediaID", "media type"},
    {nullptr, "ReleaseID", "release company"},
    {nullptr, "ProducerID", "producer"},
    {nullptr, "CopyrightDate", "copyright year"},
    {nullptr, "PublishDate", "publishing year"},
    {nullptr, "ReleaseDate", "release year"},
    {nullptr, "B/W", "black and white"},
};

} // namespace

const IndexPhrase* duplicatePhrase(const TableDef& table, const IndexDef& index)
{
    for (const auto& p : indexPhrases())
        if (p.table == table.name && p.index == index.name)
            return &p;
    return nullptr;
}

const ShownByName* shownByName(const TableDef& table, const QString& field)
{
    for (const auto& s : fieldsShownByName())
        if (s.table == table.name && s.field == field)
            return &s;
    return nullptr;
}

QString fieldWords(const TableDef& table, const FieldDef& field)
{
    for (const auto& w : fieldWordTable)
        if ((!w.table || table.name == QLatin1String(w.table)) && field.name == QLatin1String(w.field))
            return QString::fromLatin1(w.words);
    // "PurchasePrice" -> "purchase price", "AuthorID" -> "author"
    QString name = field.name;
    if (name.endsWith("ID"))
        name.chop(2);
    QString out;
    for (int i = 0; i < name.size(); ++i) {
        if (i > 0 && name[i].isUpper())
            out += ' ';
        out += name[i].toLower();
    }
    return out;
}

QString fillPhrase(QString phrase, const std::function<QString(const QString&)>& value)
{
    static const QRegularExpression placeholder(R"(\{([^{}]+)\})");
    QString out;
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(phrase); it.hasNext();) {
        const auto m = it.next();
        out += QStringView(phrase).mid(from, m.capturedStart() - from);
        out += value(m.captured(1));
        from = m.capturedEnd();
    }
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
        if (name == "min")
            return field.type == FieldType::Int16 ? "-32768" : "-2147483648";
        if (name == "max")
            return field.type == FieldType::Int16 ? "32767" : "2147483647";
        return '{' + name + '}';
    });
}

} // namespace catalog
