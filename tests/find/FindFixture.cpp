/*
 * Fills a fresh test catalogue with three media types and the books, films and records that the
 * search tests look for. Media types and lookup values go in first, since the items store their
 * row ids. Two helpers insert the rows and note their ids under "Table:Name", which is how the
 * tests later find a row to change, delete or compare. The expected lists in the tests depend on
 * exactly these names, years and links, so a row added here can change many of them.
 */
#include "FindFixture.h"

#include "state/SharedState.h"

namespace {

// A typeId of 0 means that the value belongs to no kind, and TypeID is then left out of the
// insert. The id is returned for linking items and also kept in ids, for instance under
// "Author:Frank Herbert".
int lookup(FindFixture& f, const QString& table, const QString& nameField, const QString& name,
           int typeId = 0)
{
    QVariantMap fields{{nameField, name}};
    if (typeId)
        fields.insert("TypeID", typeId);
    const int id = f.cat.insert(table, fields);
    f.ids.insert(table + ":" + name, id);
    return id;
}

// fields is a copy, so the two entries added here do not reach the caller. The table is part of
// the key, which keeps "Book:Dune" and "Movie:Dune" apart.
void item(FindFixture& f, const QString& table, int media, const QString& name,
          QVariantMap fields)
{
    fields.insert("MediaID", media);
    fields.insert("Name", name);
    f.ids.insert(table + ":" + name, f.cat.insert(table, fields));
}

} // namespace

FindFixture::FindFixture()
{
    paperbacks = cat.addMediaType("Paperbacks", app::BookTypeId);
    videos = cat.addMediaType("Videos", app::MovieTypeId);
    discs = cat.addMediaType("Compact Discs", app::MusicTypeId);

    // Two authors share the surname Herbert and two share Brontë, so a surname alone finds the
    // books of both and a first name narrows it.
    const int frank = lookup(*this, "Author", "Author", "Frank Herbert");
    const int brian = lookup(*this, "Author", "Author", "Brian Herbert");
    const int zola = lookup(*this, "Author", "Author", "Émile Zola");
    const int flann = lookup(*this, "Author", "Author", "Flann O'Brien");
    const int murakami = lookup(*this, "Author", "Author", "村上春樹");
    const int mahfouz = lookup(*this, "Author", "Author", "نجيب محفوظ");
    const int emily = lookup(*this, "Author", "Author", "Emily Brontë");
    const int charlotte = lookup(*this, "Author", "Author", "Charlotte Brontë");
    const int sf = lookup(*this, "Category", "Category", "Science Fiction", app::BookTypeId);
    const int chilton = lookup(*this, "Publisher", "PublisherName", "Chilton Books",
                               app::BookTypeId);

    // The one book with a publisher, so "chilton" must find it and nothing else.
    item(*this, "Book", paperbacks, "Dune",
         {{"AuthorID", frank}, {"CategoryID", sf}, {"PublisherID", chilton},
          {"CopyrightDate", 1965}});
    item(*this, "Book", paperbacks, "Children of Dune",
         {{"AuthorID", frank}, {"CategoryID", sf}, {"CopyrightDate", 1976}});
    // "Signed" occurs in this memo and in no name or lookup value.
    item(*this, "Book", paperbacks, "Dune Messiah",
         {{"AuthorID", frank}, {"CopyrightDate", 1969}, {"Memo", "Signed first edition"}});
    item(*this, "Book", paperbacks, "Hellstrom's Hive", {{"AuthorID", frank}});
    // The name holds a colon itself, which makes the key "Book:Dune: House Atreides". Its year
    // 2023 comes from a full purchase date, not from a plain year number.
    item(*this, "Book", paperbacks, "Dune: House Atreides",
         {{"AuthorID", brian}, {"PurchaseDate", QDate(2023, 5, 1)}});
    item(*this, "Book", paperbacks, "Germinal", {{"AuthorID", zola}, {"CopyrightDate", 1885}});
    item(*this, "Book", paperbacks, "L'Assommoir", {{"AuthorID", zola}});
    item(*this, "Book", paperbacks, "At Swim-Two-Birds", {{"AuthorID", flann}});
    item(*this, "Book", paperbacks, "ノルウェイの森", {{"AuthorID", murakami}});
    item(*this, "Book", paperbacks, "海辺のカフカ", {{"AuthorID", murakami}});
    item(*this, "Book", paperbacks, "الثلاثية", {{"AuthorID", mahfouz}});
    item(*this, "Book", paperbacks, "Wuthering Heights", {{"AuthorID", emily}});
    item(*this, "Book", paperbacks, "Jane Eyre", {{"AuthorID", charlotte}});

    const int lynch = lookup(*this, "Director", "Director", "David Lynch");
    const int dvd = lookup(*this, "Format", "Format", "DVD");
    // Same name as a book, so results have to be told apart by kind.
    item(*this, "Movie", videos, "Dune",
         {{"DirectorID", lynch}, {"FormatID", dvd}, {"ReleaseDate", 1984}});
    item(*this, "Movie", videos, "Blue Velvet", {{"DirectorID", lynch}, {"ReleaseDate", 1986}});

    const int joni = lookup(*this, "Group", "GroupName", "Joni Mitchell");
    const int miles = lookup(*this, "Group", "GroupName", "Miles Davis");
    const int columbia = lookup(*this, "ReleaseCompany", "CompanyName", "Columbia",
                                app::MusicTypeId);
    // ProducerID refers to the Publisher table, which book publishers use too; TypeID separates
    // the two uses.
    const int macero = lookup(*this, "Publisher", "PublisherName", "Teo Macero",
                              app::MusicTypeId);
    // With "Blue Velvet" and "Kind of Blue" this gives three names containing "blue", in two
    // kinds.
    item(*this, "Music", discs, "Blue", {{"GroupID", joni}, {"ReleaseDate", 1971}});
    item(*this, "Music", discs, "Kind of Blue",
         {{"GroupID", miles}, {"ReleaseID", columbia}, {"ProducerID", macero},
          {"ReleaseDate", 1959}});
}
