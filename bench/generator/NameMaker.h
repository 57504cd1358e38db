#pragma once

#include <QString>
#include <cstdint>

namespace bench {

// Deterministic source of everything random in a generated catalogue: numbers from a seed
// (splitmix64, the same on every machine and library version) and names that look like a real
// collection's, with accents, apostrophes and quotes, very short and very long titles. Every
// text it returns fits the catalogue field it is meant for.
class NameMaker {
public:
    explicit NameMaker(std::uint64_t seed);

    std::uint64_t next();
    int range(int lo, int hi); // inclusive
    bool chance(double p);

    QString person();          // "Émile O'Brien", "Zoë M. Dvořák"
    QString title(int maxLength = 50);
    QString trackTitle();
    QString company();         // publishers, producers, labels, release companies
    QString category(int n);   // the n-th category name, at most 25 characters
    QString format(int n);     // the n-th format name, at most 15 characters
    QString memo();

private:
    QString pick(const char* const* words, int count);
    std::uint64_t m_state;
};

// Cuts a text to at most max characters, without leaving a trailing blank.
QString fitText(const QString& text, int max);

} // namespace bench
