#pragma once

#include "playtest/listen/recording.h"

/// Draws the mix as a picture to look at: time runs to the right, ten columns a second, with the frequency going up
/// on a scale of octaves above and the loudness under it. A band along the top shows the windows (still in the house
/// cyan, on the street green, a chase red, hiding blue, the death screen magenta) and a line marks each moment: a scene
/// white, a jumpscare yellow. Ticks along the bottom mark every ten seconds, taller every minute.
bool WriteSpectrogram(const Recording& recording, const std::filesystem::path& path);
