#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <functional>
#include <vector>

namespace find {

// The words of a catalogue text as a search sees them: folded as the name order folds letters
// (no case, no accents), as UTF-8. A word is a run of letters and digits; an apostrophe inside
// one joins it ("O'Brien" is "obrien") and also starts a word of its own ("brien"), and in
// Chinese and Japanese text, written without spaces, every character starts a word. fn gets,
// for each place a typed word may begin, the text from there to the end of its word.
void forEachIndexWord(QStringView text, const std::function<void(QByteArrayView word)>& fn);

// The same for UTF-8 text, as the catalogue stores it (plain ASCII text needs no decoding).
void forEachIndexWordUtf8(QByteArrayView text, const std::function<void(QByteArrayView word)>& fn);

// The words typed into a search, folded the same way; each must begin some index word.
std::vector<QByteArray> queryWords(QStringView text);

// Four digits: a word that also matches the years of an item.
bool isYearWord(QByteArrayView word);

} // namespace find
