/*
 * Writes a small catalogue of books, albums and movies and returns the ids of the rows that tests
 * refer to. Lookup rows (media types, categories, people, companies) go in first, because each
 * insert returns the id that later rows store as their link. The titles, notes and gaps differ in
 * accents, quotes and length, so editing a value also alters what a report that shows it prints.
 * addBooks works apart from this: it takes no TestCatalog and writes bulk rows through the open
 * app::CatalogDb.
 */
#include "EngineFixture.h"

#include "TestCatalog.h"

#include <QDate>
#include <QVariant>

namespace {

QVariant price(qint64 units) { return QVariant::fromValue(catalog::Currency{units}); }
QVariant day(int y, int m, int d) { return QDate(y, m, d); }

} // namespace

EngineFixture EngineFixture::fill(TestCatalog& c)
{
    using app::BookTypeId;
    using app::MovieTypeId;
    using app::MusicTypeId;
    EngineFixture f;
    f.paperbacks = c.addMediaType("Paperbacks", BookTypeId);
    f.hardbacks = c.addMediaType("Hardbacks", BookTypeId);
    f.cds = c.addMediaType("CDs", MusicTypeId);
    f.vinyl = c.addMediaType("Vinyl", MusicTypeId);
    f.dvds = c.addMediaType("DVDs", MovieTypeId);

    // Names go through fromUtf8 because some, such as Poésie, hold bytes outside ASCII.
    auto category = [&c](const char* name, int type) {
        return c.insert("Category", {{"Category", QString::fromUtf8(name)}, {"TypeID", type}});
    };
    f.fiction = category("Fiction", BookTypeId);
    f.essays = category("Essays, letters", BookTypeId);
    f.poetry = category("Poésie", BookTypeId);
    f.jazz = category("Jazz", MusicTypeId);
    f.rock = category("Rock", MusicTypeId);
    f.drama = category("Drama", MovieTypeId);
    f.animation = category("Animation", MovieTypeId);

    auto named = [&c](const char* table, const char* field, const char* name) {
        return c.insert(table, {{field, QString::fromUtf8(name)}});
    };
    f.zola = named("Author", "Author", "Émile Zola");
    f.smith = named("Author", "Author", "Zadie Smith");
    f.obrien = named("Author", "Author", "O'Brien, Flann");
    f.proulx = named("Author", "Author", "Annie \"E.\" Proulx");
    f.miles = named("Group", "GroupName", "Miles Davis");
    f.bjork = named("Group", "GroupName", "Björk");
    f.quotedBand = named("Group", "GroupName", "The \"Quoted\", Band");
    f.miyazaki = named("Director", "Director", "Hayao Miyazaki");
    f.varda = named("Director", "Director", "Agnès Varda");
    // The two format ids stay local: only the movies below use them, and the struct has no field
    // for them.
    const int dvd = named("Format", "Format", "DVD");
    const int bluray = named("Format", "Format", "Blu-ray");

    f.penguin = c.insert("Publisher", {{"PublisherName", "Penguin"}, {"TypeID", BookTypeId}});
    f.faber = c.insert("Publisher", {{"PublisherName", "Faber & Faber"}, {"TypeID", BookTypeId}});
    // A producer is a Publisher row with the music type; its id goes into ProducerID of the first
    // album.
    const int rubin = c.insert("Publisher", {{"PublisherName", "Rick Rubin"},
                                             {"TypeID", MusicTypeId}});
    f.blueNote = c.insert("ReleaseCompany", {{"CompanyName", "Blue Note"},
                                             {"TypeID", MusicTypeId}});
    f.ghibli = c.insert("ReleaseCompany", {{"CompanyName", "Studio Ghibli"},
                                           {"TypeID", MovieTypeId}});
    f.criterion = c.insert("ReleaseCompany", {{"CompanyName", "Criterion"},
                                              {"TypeID", MovieTypeId}});

    // Takes the map by value, so the two common fields are added to its own copy. A field the
    // caller leaves out is not passed to insert at all.
    auto book = [&](int media, const char* name, QVariantMap more) {
        more["MediaID"] = media;
        more["Name"] = QString::fromUtf8(name);
        return c.insert("Book", more);
    };
    book(f.paperbacks, "L'Assommoir",
         {{"AuthorID", f.zola}, {"CategoryID", f.fiction}, {"PublisherID", f.penguin},
          {"CopyrightDate", 1877}, {"PublishDate", 1995}, {"Length", 512},
          {"PurchasePrice", price(125000)}, {"PurchaseDate", day(2021, 3, 5)},
          {"HardCover", false},
          {"Memo", QString::fromUtf8("Seventh of the \"Rougon-Macquart\", read twice;\n"
                                     "second line\tafter a tab, and a comma.")}});
    // This price is a stored zero, unlike "éloge de l'ombre" below, which has no price. HardCover
    // is true although the media type is Paperbacks, so neither can be derived from the other.
    book(f.paperbacks, "White Teeth",
         {{"AuthorID", f.smith}, {"CategoryID", f.fiction}, {"PublisherID", f.penguin},
          {"CopyrightDate", 2000}, {"PublishDate", 2001}, {"Length", 448},
          {"PurchasePrice", price(0)}, {"PurchaseDate", day(2020, 1, 31)}, {"HardCover", true},
          {"Memo", QString()}});
    // The price needs more than 32 bits (12345678912 is above 4294967296). PublishDate, Length,
    // HardCover and Memo are left out.
    book(f.paperbacks, "At Swim-Two-Birds",
         {{"AuthorID", f.obrien}, {"CategoryID", f.essays}, {"PublisherID", f.faber},
          {"CopyrightDate", 1939}, {"PurchasePrice", price(12345678912LL)},
          {"PurchaseDate", day(1999, 12, 31)}});
    // Only MediaID and Name are set. The small é here and the capital É of the next title show how
    // a sort by name treats accents and case.
    book(f.paperbacks, "éloge de l'ombre", {});
    book(f.paperbacks, "Ébauches, \"essais\"",
         {{"AuthorID", f.zola}, {"CategoryID", f.poetry}, {"CopyrightDate", 1866},
          {"PurchasePrice", price(99900)}, {"PurchaseDate", day(2023, 7, 14)}});
    // The title has 49 characters, and the purchase date is a leap day.
    book(f.paperbacks, "A Title So Long That It Will Not Fit Its Column!!",
         {{"AuthorID", f.smith}, {"CategoryID", f.essays}, {"CopyrightDate", 2019},
          {"PurchasePrice", price(10)}, {"PurchaseDate", day(2024, 2, 29)}});
    book(f.hardbacks, "Accordion Crimes",
         {{"AuthorID", f.proulx}, {"CategoryID", f.fiction}, {"PublisherID", f.faber},
          {"CopyrightDate", 1996}, {"PurchasePrice", price(300000)},
          {"PurchaseDate", day(1997, 5, 1)}, {"HardCover", true}});

    // The Music row must go in before its tracks, since they store its id. Tracks is taken from
    // the list's size, so the stored count always matches the rows added.
    auto album = [&](int media, const char* name, QVariantMap more,
                     std::initializer_list<std::pair<const char*, const char*>> tracks) {
        more["MediaID"] = media;
        more["Name"] = QString::fromUtf8(name);
        more["Tracks"] = int(tracks.size());
        const int id = c.insert("Music", more);
        int n = 0;
        // Track numbers start at 1 in list order. A null time becomes an empty QVariant rather
        // than an empty string.
        for (const auto& [track, time] : tracks)
            c.insert("MusicTracks", {{"MusicID", id}, {"TrackNumber", ++n},
                                     {"TrackName", QString::fromUtf8(track)},
                                     {"Time", time ? QVariant(QString(time)) : QVariant()}});
        return id;
    };
    // PlayingTime is text here and agrees with the tracks: 9:22 + 9:46 + 5:37 = 24:45. Change them
    // together.
    album(f.cds, "Kind of Blue",
          {{"GroupID", f.miles}, {"CategoryID", f.jazz}, {"ReleaseID", f.blueNote},
           {"ProducerID", rubin}, {"ReleaseDate", 1959}, {"PurchasePrice", price(99900)},
           {"PurchaseDate", day(2019, 8, 17)}, {"PlayingTime", " 0:24:45"},
           {"Memo", "Remastered"}},
          {{"So What", "09:22"}, {"Freddie Freeloader", "09:46"}, {"Blue in Green", "05:37"}});
    album(f.cds, "Homogenic",
          {{"GroupID", f.bjork}, {"CategoryID", f.rock}, {"ReleaseDate", 1997},
           {"PurchasePrice", price(150000)}, {"PurchaseDate", day(1997, 9, 22)}},
          {{"Jóga", "05:05"}, {"Bachelorette", nullptr}});
    album(f.cds, "It's Love, \"Really\"",
          {{"GroupID", f.quotedBand}, {"CategoryID", f.rock}, {"ReleaseDate", 2005},
           {"PurchasePrice", price(0)}, {"PlayingTime", " 0:07:00"}},
          {{"it's love", "03:00"}, {"Tab\tand, comma", "04:00"}});
    // Tracks becomes 0 and no MusicTracks row is written, so a join that needs a track drops this
    // album.
    album(f.cds, "Empty Album", {{"GroupID", f.miles}}, {});
    album(f.vinyl, "Kind of Blue",
          {{"GroupID", f.miles}, {"CategoryID", f.jazz}, {"ReleaseDate", 1959},
           {"PurchasePrice", price(2500000)}, {"PlayingTime", " 0:09:22"}},
          {{"So What", "09:22"}});

    auto movie = [&](const char* name, QVariantMap more) {
        more["MediaID"] = f.dvds;
        more["Name"] = QString::fromUtf8(name);
        return c.insert("Movie", more);
    };
    // PlayingTime is a plain number for movies, while albums store text.
    movie("Spirited Away",
          {{"DirectorID", f.miyazaki}, {"CategoryID", f.animation}, {"ReleaseID", f.ghibli},
           {"FormatID", dvd}, {"CopyrightDate", 2001}, {"ReleaseDate", 2002},
           {"PlayingTime", 125}, {"Letterboxed", true}, {"B/W", false}, {"Animated", true},
           {"PurchasePrice", price(199900)}, {"PurchaseDate", day(2003, 4, 1)}});
    movie("Cléo de 5 à 7",
          {{"DirectorID", f.varda}, {"CategoryID", f.drama}, {"ReleaseID", f.criterion},
           {"FormatID", bluray}, {"CopyrightDate", 1962}, {"ReleaseDate", 1962},
           {"PlayingTime", 90}, {"Letterboxed", false}, {"B/W", true}, {"Animated", false},
           {"PurchasePrice", price(255000)}, {"PurchaseDate", day(2010, 10, 10)},
           {"Memo", "Paris, 21 June 1961.\r\nTwo hours of Cléo's \"life\"."}});
    movie("Untitled", {});
    return f;
}

// The categories must not be empty when count is above 0: the first is read at once, and the size
// is a divisor below.
void EngineFixture::addBooks(int media, int count, const QList<int>& categories)
{
    catalog::Transaction t(*app::CatalogDb);
    auto rs = app::CatalogDb->openRecordset("Book");
    // Runs grow from 1 to 7 and start again, a cycle of 28 books. With categories a, b, c: book 1
    // is a, 2-3 are b, 4-6 are c, 7-10 are a again.
    int category = 0, run = 1, inRun = 0;
    for (int i = 1; i <= count; ++i) {
        rs.addNew();
        rs.setField("MediaID", media);
        // Padding to five digits makes text order equal number order up to 99999.
        rs.setField("Name", QString("Book %1").arg(i, 5, 10, QChar('0')));
        rs.setField("CategoryID", categories[category]);
        rs.setField("CopyrightDate", 1900 + i % 120);
        // The cast comes before the multiplication; in 32-bit int the product would overflow from
        // i = 2147484.
        rs.setField("PurchasePrice", price(qint64(i) * 1000));
        rs.update();
        if (++inRun == run) {
            inRun = 0;
            run = run % 7 + 1;
            category = (category + 1) % int(categories.size());
        }
    }
    rs.close();
    t.commit();
}
