/*
 * Cuts catalogue texts and typed searches into folded UTF-8 words by the same rules, so that a
 * typed word can be compared with the start of an index word byte by byte. splitWords() does the
 * work for both sides and differs only in allStarts, which adds the extra starting places for the
 * index. forEachIndexWordUtf8() repeats its rules in a quicker loop for plain ASCII, so a change
 * to one must be made in the other.
 */
#include "find/Words.h"

#include "catalog/Collation.h"

#include <QChar>
#include <QString>
#include <string>

namespace find {
namespace {

bool isApostrophe(char32_t c) { return c == 0x27 || c == 0x2019 || c == 0x02BC; }

// Scripts written without spaces between words: each character may begin one.
bool isIdeographic(char32_t c)
{
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3134F);
}

// Marks count, so a combining sign that folding leaves in place does not cut its word in two.
bool isWordChar(char32_t c) { return QChar::isLetterOrNumber(c) || QChar::isMark(c); }

// U+4E2D, for example, takes the three-byte branch and becomes E4 B8 AD.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Splits folded text into words; starts holds the byte offsets in word where a typed word may
// begin (always 0 first). allStarts: also after apostrophes and at ideographs.
template <typename Fn>
void splitWords(QStringView text, bool allStarts, Fn&& onWord)
{
    const QString folded = catalog::nameFoldKey(text);
    std::string word;
    std::vector<size_t> starts;
    bool apostrophe = false;
    auto finish = [&] {
        if (!word.empty())
            onWord(word, starts);
        word.clear();
        starts.clear();
        apostrophe = false;
    };
    const char16_t* p = reinterpret_cast<const char16_t*>(folded.utf16());
    const char16_t* end = p + folded.size();
    while (p < end) {
        char32_t c = *p++;
        // An unpaired surrogate stays as it is, is no letter, and so ends the word.
        if (QChar::isHighSurrogate(c) && p < end && QChar::isLowSurrogate(*p))
            c = QChar::surrogateToUcs4(char16_t(c), *p++);
        if (isWordChar(c)) {
            // For "O'Brien" the starts are 0 and 1, giving "obrien" and "brien"; with allStarts
            // false only 0 is kept. The offset is taken before the character is appended.
            if (word.empty() || (allStarts && (apostrophe || isIdeographic(c))))
                starts.push_back(word.size());
            apostrophe = false;
            appendUtf8(word, c);
        } else if (isApostrophe(c) && !word.empty() && !apostrophe) {
            apostrophe = true; // joins only when a letter follows
        } else {
            finish();
        }
    }
    finish();
}

} // namespace

// The views point into a buffer that is reused for the next word, so fn must copy what it wants to
// keep.
void forEachIndexWord(QStringView text, const std::function<void(QByteArrayView word)>& fn)
{
    splitWords(text, true, [&](const std::string& word, const std::vector<size_t>& starts) {
        for (size_t s : starts)
            fn(QByteArrayView(word.data() + s, qsizetype(word.size() - s)));
    });
}

void forEachIndexWordUtf8(QByteArrayView text, const std::function<void(QByteArrayView word)>& fn)
{
    // A single byte outside ASCII sends the whole text through the decoding path.
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return forEachIndexWord(QString::fromUtf8(text), fn);
    // ASCII folds to lower case alone and has neither marks nor ideographs
    auto isWord = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    char word[256];
    int length = 0;
    // Cannot overflow: each start is followed by a stored character, so there are never more
    // starts than the 256 characters.
    int starts[256];
    int startCount = 0;
    bool apostrophe = false;
    auto finish = [&] {
        for (int i = 0; i < startCount; ++i)
            fn(QByteArrayView(word + starts[i], length - starts[i]));
        length = startCount = 0;
        apostrophe = false;
    };
    for (char c : text) {
        if (isWord(c)) {
            // Must come before the start is recorded: finish() sets length to 0, so the 257th
            // character begins a new word at offset 0.
            if (length == int(sizeof word)) // longer than any stored text: split
                finish();
            if (length == 0 || apostrophe)
                starts[startCount++] = length;
            apostrophe = false;
            word[length++] = (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
        } else if (c == '\'' && length > 0 && !apostrophe) {
            apostrophe = true;
        } else {
            finish();
        }
    }
    finish();
}

// Keeps the typed order and repeated words; text without letters or digits gives an empty list.
std::vector<QByteArray> queryWords(QStringView text)
{
    std::vector<QByteArray> out;
    splitWords(text, false, [&](const std::string& word, const std::vector<size_t>&) {
        out.emplace_back(word.data(), qsizetype(word.size()));
    });
    return out;
}

// "1984" passes, "198" and "198a" do not. The size counts bytes, so four digits of another script
// are too long.
bool isYearWord(QByteArrayView word)
{
    if (word.size() != 4)
        return false;
    for (char c : word)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace find
