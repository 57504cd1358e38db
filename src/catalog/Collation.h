#pragma once

#include <QString>
#include <QStringView>

namespace catalog {

// The catalogue's order for names, the same in the database's indexes, in every sorted list of
// the windows and in the reports: letter case is ignored for every letter ("émile" equals
// "ÉMILE"), accented letters sort beside their base letters, and nothing depends on the user's
// locale. Returns <0, 0 or >0.
int compareNames(QStringView a, QStringView b);
int compareNamesUtf8(const char* a, int aLen, const char* b, int bLen);
// A text whose plain comparison (QString::compare, case-sensitive) gives the order of
// compareNames. Sorting many names compares each many times; its key is worked out once.
QString nameSortKey(QStringView s);

// What compareNames sees first in a name: base letters without accents, case folded ("Émile"
// gives "emile", "Æ" gives "ae"). Searches match words on it, so they ignore what the order
// ignores.
QString nameFoldKey(QStringView s);

// Upper case for every letter, as the report formulas' UpperCase() defines it.
QString upperName(const QString& s);

} // namespace catalog
