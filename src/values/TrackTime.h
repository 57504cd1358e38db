#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace items {

// The time texts of music tracks and albums: a track's Time as typed and in its stored form
// (two-digit minutes, a colon, two-digit seconds), and the album's playing time built from the
// sums of its tracks (hours right-aligned in two places, minutes, seconds).

// Rewrites a typed time ("3.5", "3:05") in the stored form ("03:05") and tells whether it is a
// valid time. An empty text is valid and stays empty; an invalid text stays unchanged.
bool NormalizePlayingTime(QString& text);

// The number at the start of a text (blanks skipped, an optional sign, digits); 0 when none.
qint64 leadingNumber(QStringView text);

// Longest texts the catalogue keeps: a track's Time and an album's PlayingTime.
inline constexpr int TrackTimeLength = 5;
inline constexpr int AlbumTimeLength = 8;

// The album's playing time from the sums of its tracks' minutes and seconds; empty when the
// total does not fit the eight characters of PlayingTime (100 hours or more, or negative).
std::optional<QString> AlbumPlayingTime(qint64 minutesSum, qint64 secondsSum);

} // namespace items
