#pragma once

#include "playtest/session.h"

#include <optional>
#include <string>

// Each verb prints its result last, and returns whether the run held.

struct NightsOptions {
    int count = 1;
    /// Without these two the store decides.
    std::optional<int> from;
    std::string difficulty;
    bool idle = false;
};

/// Plays from the boot screen, by touches only, until so many nights are complete.
bool Nights(const SessionOptions& sessionOptions, const NightsOptions& options);

/// Random fingers, keys, frame lengths and backgrounding, mixed with play that has a purpose.
bool MonkeyAround(const SessionOptions& options, double minutes);

/// Writes a picture of everything into `folder`, or of what has `only` in its name.
bool Tour(const SessionOptions& options, const std::filesystem::path& folder, const std::string& only);

/// Plays from the boot screen through night 1, stands still in the house and in the street, hides, dies and is
/// revived, and writes what a player in headphones hears into `folder`: `mix.wav`, `timeline.jsonl`, `figures.json`
/// and `spectrogram.png`. It prints the worst figures last.
bool Listen(const SessionOptions& options, const std::filesystem::path& folder);

/// Times a walk through house and street in a window. `quality` is one of the display's levels.
/// `framesFile`, unless empty, gets a line for each timed frame.
bool Bench(SessionOptions options, int quality, const std::filesystem::path& framesFile);
