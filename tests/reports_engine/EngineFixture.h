#pragma once

#include <QList>
#include <QString>

class TestCatalog;

// The small catalogue that the report tests run on: values with commas, quotes, tabs, line
// breaks and accents, empty fields, zero and large prices, an album without tracks, two albums
// of the same name in two media types, a book of a second book media type.
struct EngineFixture {
    int paperbacks = 0, hardbacks = 0, cds = 0, vinyl = 0, dvds = 0;
    int fiction = 0, essays = 0, poetry = 0, jazz = 0, rock = 0, drama = 0, animation = 0;
    int zola = 0, smith = 0, obrien = 0, proulx = 0;
    int penguin = 0, faber = 0, blueNote = 0, ghibli = 0, criterion = 0;
    int miles = 0, bjork = 0, quotedBand = 0;
    int miyazaki = 0, varda = 0;

    // Fills the open catalogue of the TestCatalog.
    static EngineFixture fill(TestCatalog& catalog);
    // Adds count books "Book 00001"... to the media type in one transaction, spread over the
    // given categories in runs of 1, 2, 3... books, so group breaks fall at every position
    // of a page.
    static void addBooks(int media, int count, const QList<int>& categories);
};
