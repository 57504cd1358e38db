#pragma once

#include "TestCatalog.h"

#include <QHash>
#include <QString>

// A small catalogue for searches: accents, apostrophes, Chinese, Japanese and Arabic names,
// several authors of one surname, a word inside a name, years, memos, and words that only a
// lookup value holds. ids maps "Kind:Name" and "Table:Name" to the row ids.
struct FindFixture {
    TestCatalog cat;
    QHash<QString, int> ids;
    int paperbacks = 0, videos = 0, discs = 0;

    FindFixture();
    int id(const QString& key) const { return ids.value(key); }
};
