#pragma once

#include "engine/audio/synthesis/signal.h"

// Throats and instruments.

namespace Content {

/// The shape of a mouth, as its three lowest resonances in hertz.
using Vowel = std::array<float, 3>;

namespace Vowels {
inline constexpr Vowel Ah{760, 1180, 2650};
inline constexpr Vowel Eh{540, 1820, 2500};
inline constexpr Vowel Ee{300, 2250, 3000};
inline constexpr Vowel Oh{520, 860, 2420};
inline constexpr Vowel Oo{320, 820, 2250};
} // namespace Vowels

/// `source` through a mouth that moves from one vowel to another.
Signal Mouthed(const Signal& source, const Vowel& from, const Vowel& to);
/// Somewhere between two vowels, and a little off even that: a mouth never makes the same shape twice.
Vowel Between(Random& dice, const Vowel& one, const Vowel& other);

Signal BreathIn(Random& dice, float seconds);
Signal BreathOut(Random& dice, float seconds);
/// A voice that is forced until it breaks.
Signal Scream(Random& dice, float seconds, const Contour& hertz);
/// One sentence, of which no word can be made out.
Signal Murmur(Random& dice, float seconds, float hertz);
Signal Whisper(Random& dice, float seconds);

/// Players who do not agree: they are spread over `semitones` above `hertz`, and each wavers.
Signal Strings(Random& dice, float seconds, const Contour& hertz, int players, float semitones);
/// A piano's string, long out of tune.
Signal PianoNote(Random& dice, float hertz, float seconds);
Signal Drum(Random& dice, float hertz, float seconds);
Signal Heartbeat();

/// The pitch so many semitones above the A of 440 Hz.
float Note(float semitones);

} // namespace Content
