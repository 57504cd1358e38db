/*
 * Constant tables map the column headings of book, music and film exports to item fields, and the
 * functions after them pick a table and undo a service's way of writing values. A heading row goes
 * to recognizeLayout, which compares it with the marks of the service tables and then of the track
 * report; Tellico's tables are fetched by kind instead. Layout::column finds the entry for one
 * heading, and that entry's form tells plainValue how to turn a cell into plain text. Nothing here
 * changes at run time, so the pointers and spans handed out stay valid.
 */
#include "import/Layouts.h"

#include <QRegularExpression>

namespace import {
namespace {

using catalog::ItemKind;
using F = ValueForm;

// Goodreads, "Export Library" (My Books, Import and export): goodreads_library_export.csv.
constexpr LayoutColumn Goodreads[] = {
    {"Book Id"},
    {"Title", "Name"},
    {"Author", "AuthorID"},
    {"Author l-f"},
    {"Additional Authors", nullptr, F::Plain, ", "},
    {"ISBN", nullptr, F::SheetText},
    {"ISBN13", nullptr, F::SheetText},
    {"My Rating"},
    {"Average Rating"},
    {"Publisher", "PublisherID"},
    {"Binding", "HardCover", F::Hardback},
    {"Number of Pages", "Length"},
    {"Year Published", "PublishDate", F::Year},
    {"Original Publication Year", "CopyrightDate", F::Year},
    {"Date Read"},
    {"Date Added"},
    {"Bookshelves", "CategoryID", F::Plain, ", "},
    {"Bookshelves with positions"},
    {"Exclusive Shelf"},
    {"My Review", "Memo", F::Markup},
    {"Spoiler"},
    {"Private Notes", "Memo"},
    {"Read Count"},
    {"Owned Copies"},
};
// "Book Id" also marks the LibraryThing export, so the other two headings are what tell this one
// apart.
constexpr const char* GoodreadsMarks[] = {"Book Id", "Author l-f", "Exclusive Shelf"};

// LibraryThing, "Export your library" (Tools, Export), the comma-separated export.
constexpr LayoutColumn LibraryThing[] = {
    {"Book Id"},
    {"Title", "Name"},
    {"Sort Character"},
    {"Primary Author", "AuthorID", F::LastFirst},
    {"Primary Author Role"},
    {"Secondary Author", nullptr, F::LastFirst, "|"},
    {"Secondary Author Roles"},
    {"Publication", "PublisherID", F::Imprint},
    {"Date", "CopyrightDate", F::Year},
    {"Review", "Memo"},
    {"Rating"},
    {"Comment", "Memo"},
    {"Private Comment", "Memo"},
    {"Summary"},
    {"Media"},
    {"Physical Description"},
    {"Page Count", "Length"},
    {"LCCN"},
    {"Acquired", "PurchaseDate", F::DateWithTime},
    {"Date Started"},
    {"Date Read"},
    {"Barcode"},
    {"BCID"},
    {"Tags", "CategoryID", F::Plain, ","},
    {"Collections"},
    {"Languages"},
    {"Original Languages"},
    {"LC Classification"},
    {"ISBN", nullptr, F::SheetText},
    {"ISBNs"},
    {"Subjects"},
    {"Dewey Decimal"},
    {"Dewey Wording"},
    {"Other Call Number"},
    {"Copies"},
    {"Source"},
    {"Entry Date"},
    {"From Where"},
    {"OCLC"},
    {"Work id"},
    {"Lending Patron"},
    {"Lending Status"},
    {"Lending Start"},
    {"Lending End"},
};
constexpr const char* LibraryThingMarks[] = {"Book Id", "Primary Author", "Publication"};

// LibraryThing, "Export your library", the tab-delimited export (UTF-16 with a byte order mark).
constexpr LayoutColumn LibraryThingTab[] = {
    {"TITLE", "Name"},
    {"AUTHOR (last, first)"},
    {"AUTHOR (first, last)", "AuthorID"},
    {"OTHER AUTHORS", nullptr, F::Plain, ";"},
    {"PUBLICATION", "PublisherID", F::Imprint},
    {"DATE", "CopyrightDate", F::Year},
    {"ISBNS"},
    {"TAGS", "CategoryID", F::Plain, ","},
    {"RATING"},
    {"REVIEW", "Memo"},
    {"ENTRY DATE"},
    {"ACQUIRED", "PurchaseDate", F::DateWithTime},
    {"COMMENTS", "Memo"},
    {"PRIVATE COMMENTS", "Memo"},
    {"COPIES"},
    {"BOOK ID"},
};
// Headings are compared with their case, so these capitals keep the tab-delimited export distinct
// from the comma-separated one, which writes "Title".
constexpr const char* LibraryThingTabMarks[] = {"TITLE", "AUTHOR (first, last)"};

// calibre, "Create catalog" in CSV (the calibredb catalog command's fields).
constexpr LayoutColumn Calibre[] = {
    {"author_sort"},
    {"authors", "AuthorID", F::Plain, " & "},
    {"comments", "Memo", F::Markup},
    {"cover"},
    {"formats"},
    {"id"},
    {"identifiers"},
    {"isbn"},
    {"languages"},
    {"library_name"},
    {"pubdate", "PublishDate", F::Year},
    {"publisher", "PublisherID"},
    {"rating"},
    {"series"},
    {"series_index"},
    {"size"},
    {"tags", "CategoryID", F::Plain, ", "},
    {"timestamp", "PurchaseDate", F::DateWithTime},
    {"title", "Name"},
    {"uuid"},
};
// An export made with fewer fields is recognized only if it still has these four.
constexpr const char* CalibreMarks[] = {"title", "authors", "author_sort", "uuid"};

// Discogs, "Export collection" (Collection, Export): the collection CSV.
constexpr LayoutColumn Discogs[] = {
    {"Catalog#"},
    {"Artist", "GroupID", F::NumberedName, ", "},
    {"Title", "Name"},
    {"Label", "ReleaseID", F::NumberedName, ", "},
    {"Format"},
    {"Rating"},
    {"Released", "ReleaseDate", F::Year},
    {"release_id"},
    {"CollectionFolder", "CategoryID"},
    {"Date Added", "PurchaseDate", F::DateWithTime},
    {"Collection Media Condition"},
    {"Collection Sleeve Condition"},
    {"Collection Notes", "Memo"},
};
constexpr const char* DiscogsMarks[] = {"Catalog#", "Artist", "Label", "release_id"};

// IMDb, "Export" of Your Ratings and of a list (the same columns; a list adds Position,
// Created, Modified and Description).
constexpr LayoutColumn Imdb[] = {
    {"Position"},
    {"Const"},
    {"Your Rating"},
    {"Date Rated"},
    {"Created"},
    {"Modified"},
    {"Description", "Memo"},
    {"Title", "Name"},
    {"Original Title"},
    {"URL"},
    {"Title Type"},
    {"IMDb Rating"},
    {"Runtime (mins)", "PlayingTime"},
    {"Year", "ReleaseDate", F::Year},
    {"Genres", "CategoryID", F::Plain, ", "},
    {"Num Votes"},
    {"Release Date"},
    {"Directors", "DirectorID", F::Plain, ", "},
};
constexpr const char* ImdbMarks[] = {"Const", "Title Type", "Directors"};

// Letterboxd, "Export your data" (Settings, Data): diary.csv, watched.csv, films of ratings.csv
// and watchlist.csv share these columns.
constexpr LayoutColumn Letterboxd[] = {
    {"Date"},
    {"Name", "Name"},
    {"Year", "ReleaseDate", F::Year},
    {"Letterboxd URI"},
    {"Rating"},
    {"Rewatch"},
    {"Tags", "CategoryID", F::Plain, ", "},
    {"Watched Date"},
    {"Review", "Memo"},
};
// "Name" and "Year" could head many tables; the URI column is what makes the match specific.
constexpr const char* LetterboxdMarks[] = {"Name", "Year", "Letterboxd URI"};

// The program's own Album Tracks report (its CSV, grouped by album).
constexpr LayoutColumn TrackReport[] = {
    {"Album", "Name"},
    {"Artist"},
    {"No.", "TrackNumber"},
    {"Track", "TrackName"},
    {"Time", "Time"},
};
// "Artist" has an entry above but is no mark, so a report without that column is still recognized.
constexpr const char* TrackReportMarks[] = {"Album", "No.", "Track", "Time"};

// Tellico's collections, by the element names of its DTD (tellico.dtd, version 11): a field
// that keeps a list of values writes one child per value; the reader joins them with "; ".
constexpr LayoutColumn TellicoBooks[] = {
    {"title", "Name"},
    {"authors", "AuthorID", F::Plain, "; "},
    {"publisher", "PublisherID", F::Plain, "; "},
    {"genres", "CategoryID", F::Plain, "; "},
    {"cr_years", "CopyrightDate", F::Year, "; "},
    {"pub_year", "PublishDate", F::Year},
    {"pages", "Length"},
    {"binding", "HardCover", F::Hardback},
    {"pur_date", "PurchaseDate"},
    {"pur_price", "PurchasePrice", F::Price},
    {"comments", "Memo", F::Markup},
};
// Both "year" and "years" fill ReleaseDate. "color" fills a field with the opposite sense, so its
// form turns "Color" into "No".
constexpr LayoutColumn TellicoVideos[] = {
    {"title", "Name"},
    {"directors", "DirectorID", F::Plain, "; "},
    {"studios", "ReleaseID", F::Plain, "; "},
    {"medium", "FormatID"},
    {"genres", "CategoryID", F::Plain, "; "},
    {"year", "ReleaseDate", F::Year},
    {"years", "ReleaseDate", F::Year, "; "},
    {"running-time", "PlayingTime"},
    {"widescreen", "Letterboxed"},
    {"color", "B/W", F::BlackAndWhite},
    {"pur_date", "PurchaseDate"},
    {"pur_price", "PurchasePrice", F::Price},
    {"comments", "Memo", F::Markup},
};
constexpr LayoutColumn TellicoMusic[] = {
    {"title", "Name"},
    {"artists", "GroupID", F::Plain, "; "},
    {"labels", "ReleaseID", F::Plain, "; "},
    {"genres", "CategoryID", F::Plain, "; "},
    {"year", "ReleaseDate", F::Year},
    {"years", "ReleaseDate", F::Year, "; "},
    {"pur_date", "PurchaseDate"},
    {"pur_price", "PurchasePrice", F::Price},
    {"comments", "Memo", F::Markup},
};

// The order counts: recognizeLayout takes the first entry whose marks are all present, so a new
// layout whose marks are a subset of another's must come after it.
constexpr Layout Services[] = {
    {"Goodreads", ItemKind::Book, "Goodreads help: Import and export", "yMd", Goodreads,
     GoodreadsMarks},
    {"LibraryThing", ItemKind::Book, "LibraryThing: Export your library", "yMd", LibraryThing,
     LibraryThingMarks},
    {"LibraryThing (tab-separated)", ItemKind::Book, "LibraryThing: Export your library", "yMd",
     LibraryThingTab, LibraryThingTabMarks},
    {"calibre", ItemKind::Book, "calibre manual: calibredb catalog", "yMd", Calibre,
     CalibreMarks},
    {"Discogs", ItemKind::Music, "Discogs help: Exporting your collection", "yMd", Discogs,
     DiscogsMarks},
    {"IMDb", ItemKind::Movie, "IMDb help: Exporting your ratings and lists", "yMd", Imdb,
     ImdbMarks},
    {"Letterboxd", ItemKind::Movie, "Letterboxd: Importing and exporting data", "yMd",
     Letterboxd, LetterboxdMarks},
};

// These have no marks, and an empty set of marks would fit every heading row. They must therefore
// stay out of Services and are reached only through tellicoLayout.
constexpr Layout Tellico[] = {
    {"Tellico books", ItemKind::Book, "tellico.dtd", "yMd", TellicoBooks, {}},
    {"Tellico videos", ItemKind::Movie, "tellico.dtd", "yMd", TellicoVideos, {}},
    {"Tellico music", ItemKind::Music, "tellico.dtd", "yMd", TellicoMusic, {}},
};

// The closing true sets the tracks flag: each row is a track, and the album's name repeats in its
// own column.
constexpr Layout Tracks = {"Album Tracks report", ItemKind::Music, "rptMus6.rpt", "yMd",
                           TrackReport, TrackReportMarks, true};

// Blanks around a heading are ignored, but its case must match exactly.
bool hasHeading(const QStringList& headings, const char* h)
{
    for (const QString& s : headings)
        if (s.trimmed() == QLatin1String(h))
            return true;
    return false;
}

} // namespace

// Null means the heading is unknown to this layout. That differs from an entry whose field is
// null, which is a known column with no place in the catalogue. Case counts here just as it does
// for the marks.
const LayoutColumn* Layout::column(const QString& heading) const
{
    const QString h = heading.trimmed();
    for (const LayoutColumn& c : columns)
        if (h == QLatin1String(c.heading))
            return &c;
    return nullptr;
}

std::span<const Layout> serviceLayouts() { return Services; }

const Layout* recognizeLayout(const QStringList& headings)
{
    // Every mark must be present, while further headings and their order make no difference.
    auto fits = [&](const Layout& l) {
        return std::all_of(l.marks.begin(), l.marks.end(),
                           [&](const char* m) { return hasHeading(headings, m); });
    };
    for (const Layout& l : Services)
        if (fits(l))
            return &l;
    // The track report is tried last, so a service layout that also fits wins.
    if (fits(Tracks))
        return &Tracks;
    return nullptr;
}

const Layout& tellicoLayout(ItemKind kind)
{
    for (const Layout& l : Tellico)
        if (l.kind == kind)
            return l;
    // A kind without a Tellico table of its own gets the books layout, so callers that need an
    // exact match must compare the returned kind.
    return Tellico[0];
}

const Layout& trackReportLayout() { return Tracks; }

// Most forms work on a trimmed copy and give it back when it lacks the expected shape, so odd
// values reach the caller instead of vanishing. Plain returns the text untouched, blanks included.
QString plainValue(ValueForm form, const QString& text)
{
    QString s = text.trimmed();
    switch (form) {
    case F::Plain:
        return text;
    case F::SheetText:
        // Two characters go in front and one behind: ="0441172717" has 13 characters, so 10 are
        // kept from position 2.
        if (s.startsWith("=\"") && s.endsWith('"'))
            return s.mid(2, s.size() - 3);
        return s;
    case F::Year: {
        // A bare four-digit year is the common case and skips the regular expression.
        if (s.size() == 4 && std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); }))
            return s;
        // Three or four digits, perhaps in brackets, must end the text or be followed by a
        // separator. "[2008]" gives 2008 and "1959-08-17" gives 1959, but "c1965" and "20081"
        // don't match and come back whole.
        static const QRegularExpression year("^\\[?(\\d{3,4})\\]?(?:[-/T ].*)?$");
        const auto m = year.match(s);
        if (m.hasMatch() && m.captured(1) == "0101")
            return {}; // calibre's date for none
        return m.hasMatch() ? m.captured(1) : s;
    }
    case F::DateWithTime: {
        // Ten characters with dashes in these places are already a plain day.
        if (s.size() == 10 && s[4] == '-' && s[7] == '-')
            return s;
        // Drops a time after a blank or a T: "2023-05-14 10:22:11" gives "2023-05-14". Slashes and
        // one-digit months or days pass too, and the separators stay as written.
        static const QRegularExpression day(
            "^\\[?(\\d{4}[-/]\\d{1,2}[-/]\\d{1,2})\\]?(?:[T ].*)?$");
        const auto m = day.match(s);
        return m.hasMatch() ? m.captured(1) : s;
    }
    case F::LastFirst: {
        const qsizetype comma = s.indexOf(',');
        // Without a comma, or with one at the start, there is nothing to swap. With a second
        // comma, as in "King, Martin Luther, Jr.", the parts are ambiguous and the text stays as
        // it is.
        if (comma <= 0 || s.indexOf(',', comma + 1) >= 0)
            return s;
        // For "Herbert, Frank" the comma is at 7, giving "Frank" + " " + "Herbert". The outer trim
        // removes the blank left when nothing follows the comma.
        return (s.mid(comma + 1).trimmed() + ' ' + s.left(comma).trimmed()).trimmed();
    }
    case F::NumberedName: {
        // Only a number in brackets at the very end goes, so "Blur (Live)" is kept. A cell with
        // several names must be split first, or just the last name would lose its number.
        static const QRegularExpression number("\\s+\\(\\d+\\)$");
        return s.remove(number);
    }
    case F::Imprint: {
        // "Place : Publisher, Year" or "Publisher (Year), Edition: ..."
        const qsizetype colon = s.indexOf(" : ");
        // "New York : Ace Books, 1990" becomes "Ace Books, 1990" here, and the loop below then
        // cuts it to "Ace Books".
        if (colon >= 0)
            s = s.mid(colon + 3);
        // Cuts at whichever of the two comes first. "Ace Books (1990), Paperback" is cut at the
        // bracket, after which no comma is left. A match at position 0 is skipped, so the name is
        // never cut to nothing.
        for (const char* end : {" (", ","}) {
            const qsizetype at = s.indexOf(QLatin1String(end));
            if (at > 0)
                s = s.left(at);
        }
        return s.trimmed();
    }
    case F::Hardback:
        // An empty binding stays empty, so an unknown one isn't recorded as "No".
        if (s.isEmpty())
            return s;
        // Only the start is compared, so further words after "Hardcover" still give "Yes".
        return s.startsWith("Hardcover", Qt::CaseInsensitive)
                       || s.startsWith("Hardback", Qt::CaseInsensitive)
                   ? "Yes"
                   : "No";
    case F::BlackAndWhite:
        if (s.isEmpty())
            return s;
        // Unlike the binding, the whole text must match; every other non-empty value is "No".
        return s.compare("Black & White", Qt::CaseInsensitive) == 0 ? "Yes" : "No";
    case F::Price:
        // The sign may stand before or after the amount, with or without a blank: "€ 12.50" and
        // "12.50 €" both give "12.50". Letter codes such as "USD" aren't currency symbols and
        // stay.
        while (!s.isEmpty() && s.front().category() == QChar::Symbol_Currency)
            s = s.mid(1).trimmed();
        while (!s.isEmpty() && s.back().category() == QChar::Symbol_Currency)
            s = s.chopped(1).trimmed();
        return s;
    case F::Markup:
        // Text without a tag is returned as it came, with its entities and outer blanks.
        if (!s.contains('<'))
            return text;
        // Breaks and paragraph ends must become line breaks before the tags go, or the lines would
        // run together.
        s.replace(QRegularExpression("<br\\s*/?>|</p>", QRegularExpression::CaseInsensitiveOption),
                  "\n");
        // Tags go before entities are decoded; otherwise "&lt;b&gt;", meant as visible text, would
        // turn into a tag and be lost.
        s.remove(QRegularExpression("<[^>]*>"));
        s.replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"");
        s.replace("&#39;", "'").replace("&nbsp;", " ");
        // Also drops the line break that a closing paragraph leaves at the end.
        return s.trimmed();
    }
    // Each case above returns, so only a value outside the enumerators gets here.
    return text;
}

} // namespace import
