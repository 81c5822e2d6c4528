#pragma once

#include "engine/audio/synthesis/signal.h"

// What every sound starts from.

/// White.
Signal Noise(Random& dice, float seconds);

Signal Sine(float seconds, const Contour& hertz);

/// Every harmonic, as a bowed string or a throat has them.
Signal Saw(float seconds, const Contour& hertz);

/// Impulses at a steady rate, each early or late by up to `jitter` of the gap: one surface slipping over another.
Signal Pulses(Random& dice, float seconds, const Contour& perSecond, float jitter);

/// Impulses at random, most of them faint and a few strong: fire, gravel, paper.
Signal Crackle(Random& dice, float seconds, const Contour& perSecond);

/// One sample: the plainest blow that can be given to a resonator.
Signal Impulse();
