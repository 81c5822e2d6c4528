/*
 * Divides a rectangle with holes into smaller rectangles, and makes flat faces that are sure to
 * face the right way. The edges of the holes are extended right across the rectangle to form a
 * grid, and cells that lie in a hole are dropped. Strips then joins what is left upwards, relying
 * on the order in which Cells lists it.
 */
#include "content/street/building/area.h"

namespace Content {
namespace {

// Areas that merely touch do not overlap.
bool Overlap(const Area& a, const Area& b) {
    return glm::all(glm::lessThan(a.min, b.max)) && glm::all(glm::lessThan(b.min, a.max));
}

/// The edges of `whole` and of the holes in it along one axis, in order.
std::vector<float> Cuts(const Area& whole, std::span<const Area> holes, int axis) {
    constexpr float Hair = 0.001f;
    std::vector<float> cuts{whole.min[axis], whole.max[axis]};
    for (const Area& hole : holes) {
        // Shrunk by a hair, so that a hole that only grazes the edge makes no cuts.
        if (Overlap(hole, whole.Padded(-Hair))) {
            cuts.push_back(std::max(hole.min[axis], whole.min[axis]));
            cuts.push_back(std::min(hole.max[axis], whole.max[axis]));
        }
    }
    std::ranges::sort(cuts);
    // Edges closer than a hair become one, or there would be slivers between them.
    cuts.erase(std::unique(cuts.begin(), cuts.end(), [](float a, float b) { return b - a < Hair; }), cuts.end());
    return cuts;
}

} // namespace

std::vector<Area> Cells(const Area& whole, std::span<const Area> holes) {
    const std::vector<float> columns = Cuts(whole, holes, 0);
    const std::vector<float> rows = Cuts(whole, holes, 1);
    std::vector<Area> cells;
    for (std::size_t column = 1; column < columns.size(); ++column) {
        for (std::size_t row = 1; row < rows.size(); ++row) {
            const Area cell{{columns[column - 1], rows[row - 1]}, {columns[column], rows[row]}};
            // The centre speaks for the whole cell, since no hole's edge runs through a cell by
            // more than a hair.
            if (std::ranges::none_of(holes, [&](const Area& hole) { return hole.Contains(cell.Centre()); })) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

std::vector<Area> Strips(const Area& whole, std::span<const Area> holes) {
    std::vector<Area> strips;
    for (const Area& cell : Cells(whole, holes)) {
        // Cells come column by column from the bottom up, so only the last strip can grow.
        // Comparing exactly works because neighbours copy the same cuts. A door in the middle of a
        // wall leaves five cells but three strips.
        if (!strips.empty() && strips.back().max == Vec2(cell.max.x, cell.min.y)) {
            strips.back().max = cell.max;
        } else {
            strips.push_back(cell);
        }
    }
    return strips;
}

Shape Face(std::vector<Vec3> outline, const Vec3& outwards) {
    // The first three corners decide, so they must not lie in one line.
    if (glm::dot(glm::cross(outline[1] - outline[0], outline[2] - outline[0]), outwards) < 0) {
        std::ranges::reverse(outline);
    }
    Shape face;
    face.AddFace(outline);
    return face;
}

Shape LevelFace(const Area& area, float height, const Vec3& outwards) {
    return Face({{area.min.x, height, area.min.y},
                 {area.max.x, height, area.min.y},
                 {area.max.x, height, area.max.y},
                 {area.min.x, height, area.max.y}},
                outwards);
}

} // namespace Content
