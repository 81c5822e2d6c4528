/*
 * Scrolls by growing an offset that wraps after one line and gap, then paints the lines shifted
 * down by it.
 */
#include "game/effects/vhs_scan_lines.h"

namespace {

constexpr float ShortestPeriod = 0.01f;

} // namespace

void VHSScanLines::OnUpdate() {
    offset = Repeat(offset + speed * GetClock().UnscaledDelta(), Period());
}

void VHSScanLines::Paint(QuadWriter& quads) {
    const Rect& area = quads.Area();
    if (area.IsEmpty()) {
        return;
    }
    // At height 10, offset 1 and period 4 this is 2, so lines start at -1, 3 and 7 from the bottom
    // edge.
    const auto lastLine = static_cast<int>((area.Size().y + offset) / Period());
    for (int line = 0; line <= lastLine; ++line) {
        const float bottom = area.min.y - offset + static_cast<float>(line) * Period();
        // Skips a line that has sunk wholly below the area.
        if (bottom + lineThickness >= area.min.y) {
            quads.Add({{area.min.x, bottom}, {area.max.x, bottom + lineThickness}}, lineColor);
        }
    }
}

float VHSScanLines::Period() const {
    // The floor keeps the division in `Paint` from dividing by zero.
    return std::max(lineThickness + gap, ShortestPeriod);
}
