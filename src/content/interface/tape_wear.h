#pragma once

#include "content/interface/widgets.h"

// The marks of a worn tape, for laying over any part of the interface. Each costs a blended layer of its size.

namespace Content {

/// Snow over all of `parent`, in flakes of a few units.
RawImage& AddStatic(GameObject& parent, float opacity, const glm::ivec2& flakes = {320, 180});
/// Dark lines that roll down `parent`.
void AddScanLines(GameObject& parent, float darkness);
/// Shakes the label and splits its colours.
void AddGlitch(Text& label, float strength);
/// A cassette whose reels turn by a step every so many frames.
void AddRunningCassette(GameObject& parent, const Anchoring& place, int framesPerStep);

} // namespace Content
