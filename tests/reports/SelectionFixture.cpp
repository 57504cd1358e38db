/*
 * Fills a catalogue with related rows for the report tests and turns row names in expected texts
 * into the ids those rows were given. The constructor works from parents to children: media types
 * and lookup rows come first and have their ids filed by name, then books, albums and movies find
 * their foreign keys through those names. Expected texts go the same way, with expand looking up
 * each marked name, so a test need not know how ids are handed out.
 */
#include "SelectionFixture.h"

#include <QRegularExpression>
#include <QTest>

SelectionFixture::SelectionFixture(TestCatalog& cat) : m_cat(cat)
{
    const int book = app::BookTypeId, music = app::MusicTypeId, movie = app::MovieTypeId;
    // The book example of the selection formula uses media type 3 and category 7.
    add("MediaType", {{"MediaType", "Paperbacks"}, {"TypeID", book}}, "Paperbacks");
    add("MediaType", {{"MediaType", "Compact Discs"}, {"TypeID", music}}, "Compact Discs");
    // The order of insertion matters: Hardcovers is the third media type and Fiction the seventh
    // category, so in a catalogue whose id counters start at 1 they get the ids 3 and 7 that the
    // book example needs.
    add("MediaType", {{"MediaType", "Hardcovers"}, {"TypeID", book}}, "Hardcovers");
    add("MediaType", {{"MediaType", "Videos"}, {"TypeID", movie}}, "Videos");
    add("MediaType", {{"MediaType", "Records"}, {"TypeID", music}}, "Records");
    add("MediaType", {{"MediaType", "Laser Discs"}, {"TypeID", movie}}, "Laser Discs");

    const std::pair<const char*, int> categories[] = {
        {"Jazz", music}, {"Science", book}, {"Comedy", movie}, {"History", book},
        {"Rock", music}, {"Drama", movie},  {"Fiction", book},
    };
    for (auto [name, kind] : categories)
        add("Category", {{"Category", name}, {"TypeID", kind}}, name);
    // the same name once more for another kind
    m_ids.insert("Movie History",
                 m_cat.insert("Category", {{"Category", "History"}, {"TypeID", movie}}));

    add("Publisher", {{"PublisherName", "Penguin"}, {"TypeID", book}}, "Penguin");
    add("Publisher", {{"PublisherName", "Quincy Jones"}, {"TypeID", music}}, "Quincy Jones");
    add("Publisher", {{"PublisherName", "Faber"}, {"TypeID", book}}, "Faber");
    // Album labels and movie companies share this table and differ only in TypeID; both are later
    // stored as an item's ReleaseID.
    add("ReleaseCompany", {{"CompanyName", "Warner"}, {"TypeID", movie}}, "Warner");
    add("ReleaseCompany", {{"CompanyName", "Blue Note"}, {"TypeID", music}}, "Blue Note");
    add("ReleaseCompany", {{"CompanyName", "Criterion"}, {"TypeID", movie}}, "Criterion");
    add("ReleaseCompany", {{"CompanyName", "Motown"}, {"TypeID", music}}, "Motown");
    add("Author", {{"Author", "Tolkien"}}, "Tolkien");
    add("Author", {{"Author", "Austen"}}, "Austen");
    add("Group", {{"GroupName", "The Beatles"}}, "The Beatles");
    add("Group", {{"GroupName", "ABBA"}}, "ABBA");
    add("Group", {{"GroupName", "Miles Davis"}}, "Miles Davis");
    add("Director", {{"Director", "Kubrick"}}, "Kubrick");
    add("Director", {{"Director", "Hitchcock"}}, "Hitchcock");

    struct BookRow { const char* media; const char* name; const char* cat; const char* author;
                     const char* pub; int year; };
    const BookRow books[] = {
        {"Hardcovers", "Dune", "Science", "Tolkien", "Penguin", 1965},
        {"Hardcovers", "Emma", "Fiction", "Austen", "Faber", 1815},
        {"Hardcovers", "The Hobbit", "Fiction", "Tolkien", "Penguin", 1937},
        {"Hardcovers", "Silmarillion", "Fiction", "Tolkien", "Faber", 1977},
        {"Paperbacks", "Persuasion", "Fiction", "Austen", "Penguin", 1817},
    };
    // The rows carry names in place of keys. A misspelt name stops the run in id() before the book
    // is inserted.
    for (const auto& b : books)
        m_cat.insert("Book", {{"MediaID", id(b.media)}, {"Name", b.name},
                              {"CategoryID", id(b.cat)}, {"AuthorID", id(b.author)},
                              {"PublisherID", id(b.pub)}, {"CopyrightDate", b.year}});

    struct MusicRow { const char* media; const char* name; const char* cat; const char* group;
                      const char* label; int year; QStringList tracks; };
    const MusicRow albums[] = {
        {"Compact Discs", "Abbey Road", "Rock", "The Beatles", "Motown", 1969,
         {"Come Together", "Something", "Here Comes the Sun"}},
        {"Compact Discs", "Kind of Blue", "Jazz", "Miles Davis", "Blue Note", 1959,
         {"So What", "Blue in Green"}},
        {"Compact Discs", "Arrival", "Rock", "ABBA", "Motown", 1976,
         {"Dancing Queen", "Money, Money, Money"}},
        {"Records", "Help!", "Rock", "The Beatles", "Motown", 1965,
         {"Yesterday", "It's Only Love"}},
    };
    for (const auto& a : albums) {
        // The album's own id is kept because its tracks refer to it; album names are not filed in
        // the map.
        const int musicId = m_cat.insert(
            "Music", {{"MediaID", id(a.media)}, {"Name", a.name}, {"CategoryID", id(a.cat)},
                      {"GroupID", id(a.group)}, {"ReleaseID", id(a.label)},
                      {"ProducerID", id("Quincy Jones")}, {"ReleaseDate", a.year},
                      {"Tracks", int(a.tracks.size())}});
        // Track numbers start at 1 and agree with the Tracks field: Abbey Road has Tracks 3 and
        // the numbers 1 to 3.
        for (int i = 0; i < a.tracks.size(); ++i)
            m_cat.insert("MusicTracks", {{"MusicID", musicId}, {"TrackNumber", i + 1},
                                         {"TrackName", a.tracks[i]}, {"Time", "03:30"}});
    }

    struct MovieRow { const char* media; const char* name; const char* cat; const char* director;
                      const char* company; int year; };
    const MovieRow movies[] = {
        {"Videos", "Psycho", "Drama", "Hitchcock", "Warner", 1960},
        {"Videos", "Dr. Strangelove", "Comedy", "Kubrick", "Criterion", 1964},
        {"Videos", "Vertigo", "Drama", "Hitchcock", "Criterion", 1958},
        {"Laser Discs", "The Shining", "Drama", "Kubrick", "Warner", 1980},
    };
    for (const auto& m : movies)
        m_cat.insert("Movie", {{"MediaID", id(m.media)}, {"Name", m.name},
                               {"CategoryID", id(m.cat)}, {"DirectorID", id(m.director)},
                               {"ReleaseID", id(m.company)}, {"CopyrightDate", m.year}});
}

// Inserts a row and files its new id under the name. One map serves all the tables, and filing a
// name twice overwrites the first id. That is why the movie category History is kept as "Movie
// History": id("History") still gives the book category.
int SelectionFixture::add(const QString& table, const QVariantMap& fields, const QString& name)
{
    const int newId = m_cat.insert(table, fields);
    m_ids.insert(name, newId);
    return newId;
}

int SelectionFixture::id(const QString& name) const
{
    // Without this stop a missing name would give 0, the map's default, and the mistake would show
    // up only later as a wrong key or formula.
    if (!m_ids.contains(name))
        qFatal("the report fixture has no row named %s", qPrintable(name));
    return m_ids.value(name);
}

QString SelectionFixture::expand(QString text) const
{
    static const QRegularExpression placeholder("<([^>]+)>");
    QRegularExpressionMatch m;
    // Each turn searches again from the start, since a replacement shifts the positions behind it.
    // With Hardcovers at id 3, "x = <Hardcovers>" becomes "x = 3"; digits hold no "<", so the loop
    // ends. Whatever stands between a "<" and a later ">" is taken for a name, so comparison signs
    // in that order must not occur in the text.
    while ((m = placeholder.match(text)).hasMatch())
        text.replace(m.capturedStart(), m.capturedLength(), QString::number(id(m.captured(1))));
    return text;
}
