/*
 * Makes names, titles and memos from fixed word lists and a seeded stream of random numbers. Every
 * random choice goes through next, by way of range, chance and pick, so the same seed and the same
 * calls give the same texts. Categories and formats draw nothing and depend only on their number.
 * Before returning a composed text, the makers cut it with fitText to the length its field can
 * hold. Texts may repeat; keeping them distinct is left to the caller.
 */
#include "NameMaker.h"

#include <QStringList>
#include <iterator>

namespace bench {

namespace {

// The lists are read as UTF-8, so this file must be saved in that encoding. Adding or removing an
// entry changes which word a given random number selects, and so the output for every seed.
const char* const firstNames[] = {
    "Émile",  "Zoë",     "François", "Søren",   "Björn",   "José",    "Łukasz", "Anaïs",
    "Chloé",  "Günter",  "Inès",     "Jürgen",  "Mårten",  "Noël",    "Renée",  "Ștefan",
    "Agnès",  "Ángel",   "Jean-Luc", "Mary",    "John",    "Anne",    "Peter",  "Sarah",
    "Michael", "Ellen",  "Thomas",   "Ruth",    "David",   "Laura",   "Karl",   "Ingrid",
    "Olga",   "Pablo",   "Chiara",   "Dmitri",  "Hiroshi", "Aiko",    "Kwame",  "Nia",
    "Oisín",  "Siobhán", "Éloïse",   "Hélène",  "Åsa",     "Ørjan",   "Zdeněk", "Ümit",
    "Wojciech", "Małgorzata", "Ana",  "Luís",   "Ben",     "Al",      "Jo",     "Ed",
    "Christopher", "Alexandra", "Maximilian", "Bartholomew",
};

const char* const lastNames[] = {
    "O'Brien",  "Dvořák",   "Brontë",  "García Márquez", "Müller",  "Nørgaard",  "Smith",
    "Jones",    "Lefèvre",  "Østergaard", "D'Angelo", "McAllister", "Kowalczyk", "Schröder",
    "Åberg",    "Núñez",    "Çelik",   "Ibáñez",   "Le Guin",  "de la Cruz", "van der Berg",
    "Björk",    "Sjöberg",  "Żółkiewski", "Hašek",  "Ó Súilleabháin", "Fitzgerald", "Okafor",
    "Nakamura", "Tanaka",   "Rossi",   "Bianchi",  "Petrov",   "Ivanova",   "Dubois",
    "Moreau",   "Fernández", "Hernández", "Weiß",  "Strauß",   "Young",     "Li",
    "Wu",       "Ng",       "Brown",   "Taylor",   "Wilson",   "Anderson",  "Thompson",
    "Wright",   "Mendelssohn-Bartholdy", "Wolstonecraft", "Quiñones", "Łęcki", "Ahn",
};

const char* const titleWords[] = {
    "Night",    "Garden",  "Winter",   "Café",     "Rêverie",  "Shadow",  "River",   "Empire",
    "Song",     "Letters", "Crime",    "Punishment", "Island", "Moon",    "Señor",   "Fräulein",
    "Journey",  "Return",  "Glass",    "Silence",  "Storm",    "Light",   "Déjà Vu", "Blue",
    "Red",      "Orchard", "Kingdom",  "Heart",    "Mountain", "Sea",     "Station", "Summer",
    "Voyage",   "Mirror",  "Dream",    "Forest",   "Tower",    "Harbour", "Wind",    "Ghost",
    "Fire",     "Stone",   "Time",     "City",     "Bridge",   "Secret",  "Window",  "Road",
};

// Forms use one, two or three of the marks %1 to %3, which title replaces.
const char* const titleForms[] = {
    "The %1",           "%1 and %2",        "A %1 in the %2",  "The %1's %2",
    "Don't Look at the %1", "\"%1\"",       "The \"%1\" %2",   "%1",
    "Notes from the %1", "Beyond the %1 of %2", "%1: A Novel", "L'%1",
    "The Last %1",      "%1, %2 & %3",      "Return of the %1", "Where the %1 Meets the %2",
};

const char* const shortTitles[] = {"It", "Up", "Go", "Ö", "M", "Us", "Pi", "Ran", "Z", "Hé"};

const char* const companyWords[] = {
    "Penguin",  "Gallimard", "Suhrkamp", "Faber",     "Harvest",  "Éditions du Seuil",
    "Nordisk",  "Blue Note", "Deutsche", "Grammophon", "Verve",   "Østlandet",
    "Harper",   "Vintage",   "Criterion", "Ghibli",   "Pathé",    "Gaumont",
    "Studio",   "Records",   "Press",    "Books",     "Pictures", "Films",
};

const char* const companySuffixes[] = {
    "", " Ltd.", " & Sons", " Inc.", " GmbH", " S.A.", " Press", " Records", " Media",
};

const char* const categoryBases[] = {
    "Fiction",  "Science",  "History", "Poetry",  "Jazz",    "Classical", "Rock",   "Folk",
    "Drama",    "Comedy",   "Sci-Fi",  "Western", "Biography", "Cookery", "Travel", "Chanson",
    "Opera",    "Musicals", "Horror",  "Thriller", "Children's", "Art",   "Philosophy", "Blues",
};

const char* const formatBases[] = {
    "VHS", "DVD", "Blu-ray", "LaserDisc", "Betamax", "Super 8", "UMD", "VCD", "4K UHD", "HD DVD",
};

const char* const memoTexts[] = {
    "Signed by the author.",
    "Bought at the flea market on the quay; slight water damage to the cover.",
    "Gift from Grandmère, Christmas.",
    "Lent to Zoë \u2014 ask for it back!",
    "First pressing; sleeve has a \"promo\" stamp.",
    "Replaces the copy I lost in the move.",
    "Dust jacket torn. Otherwise fine.",
};

} // namespace

NameMaker::NameMaker(std::uint64_t seed) : m_state(seed) {}

// One step of SplitMix64. The state moves on by a fixed odd number and wraps at 64 bits, so it
// visits every value before repeating, and any seed works, 0 included. The shifts and
// multiplications then scatter the bits, so that neighbouring states give unrelated results.
std::uint64_t NameMaker::next()
{
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Both ends are included: range(0, 7) has eight outcomes. hi must not be below lo, since hi = lo -
// 1 would divide by zero.
int NameMaker::range(int lo, int hi)
{
    return lo + int(next() % std::uint64_t(hi - lo + 1));
}

// Keeps the top 53 bits, as many as a double holds exactly, which gives a value from 0 up to but
// not including 1. So p = 0 is never true and p = 1 always is.
bool NameMaker::chance(double p) { return double(next() >> 11) / double(1ull << 53) < p; }

QString NameMaker::pick(const char* const* words, int count)
{
    return QString::fromUtf8(words[range(0, count - 1)]);
}

// A macro so that std::size sees the array itself; inside pick it is only a pointer, without a
// length.
#define PICK(array) pick(array, int(std::size(array)))

QString NameMaker::person()
{
    QString name = PICK(firstNames);
    if (chance(0.3))
        name += QString(" %1.").arg(QChar('A' + range(0, 25)));
    name += ' ' + PICK(lastNames);
    return fitText(name, 50);
}

QString NameMaker::title(int maxLength)
{
    if (chance(0.03))
        return PICK(shortTitles);
    // filled by hand: QString::arg() warns about the forms that use fewer than three words
    QString t = QString::fromUtf8(titleForms[range(0, int(std::size(titleForms)) - 1)]);
    // A word is drawn for all three marks even if the form has only one, so the form does not
    // affect how many numbers a title uses.
    for (const char* mark : {"%1", "%2", "%3"})
        t.replace(QLatin1String(mark), PICK(titleWords));
    if (chance(0.08)) // the long titles that a 50-character field has to hold
        t += QString(", or the %1 of %2 and the %3").arg(PICK(titleWords), PICK(titleWords),
                                                          PICK(titleWords));
    return fitText(t, maxLength);
}

QString NameMaker::trackTitle() { return title(50); }

// The two words are drawn independently and can be the same.
QString NameMaker::company()
{
    return fitText(PICK(companyWords) + ' ' + PICK(companyWords) + PICK(companySuffixes), 50);
}

// Goes through the 24 bases in order and numbers each further round: n = 1 is "Science" and n = 25
// is "Science 2". Different numbers thus give different names without any random draw.
QString NameMaker::category(int n)
{
    const int count = int(std::size(categoryBases));
    QString c = QString::fromUtf8(categoryBases[n % count]);
    if (n >= count)
        c += QString(" %1").arg(n / count + 1);
    return fitText(c, 25);
}

// Works like category, with ten bases: n = 11 gives "DVD 2".
QString NameMaker::format(int n)
{
    const int count = int(std::size(formatBases));
    QString f = QString::fromUtf8(formatBases[n % count]);
    if (n >= count)
        f += QString(" %1").arg(n / count + 1);
    return fitText(f, 15);
}

QString NameMaker::memo()
{
    QString m = PICK(memoTexts);
    // Texts are added until there are at least 240 characters and then cut at 255, so the last one
    // may break off in the middle.
    if (chance(0.1)) // some memos use the whole field
        while (m.size() < 240)
            m += ' ' + PICK(memoTexts);
    return fitText(m, 255);
}

// Text within the limit comes back unchanged. A longer one is cut and then trimmed, so that it
// does not end in a space: "The Last Kingdom" cut to 9 gives "The Last". The result can therefore
// be shorter than max.
QString fitText(const QString& text, int max)
{
    if (text.size() <= max)
        return text;
    return text.left(max).trimmed();
}

} // namespace bench
