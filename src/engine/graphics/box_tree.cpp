/*
 * Tells whether the straight way between two points is blocked, by testing turned boxes held in a
 * tree of axis-aligned bounds. Grow builds the tree once, halving the blockers along the longest
 * axis of their centres. Blocks then skips whole branches whose bounds the ray misses, and leaves
 * the exact test at a leaf to the blocker itself.
 */
#include "engine/graphics/box_tree.h"

namespace {

/// The shares of a ray's way at which it enters and leaves a box.
struct Crossing {
    float enter = 0;
    float leave = 0;

    bool IsOnTheWay() const { return enter <= leave && enter < 1 && leave > 0; }
};

Vec3 Reciprocal(const Vec3& way) {
    constexpr float nearlyZero = 1e-12f;
    // Keeps a ray that runs along an axis from dividing by zero.
    return 1.0f / (way + nearlyZero);
}

Crossing Cross(const Bounds& box, const Vec3& from, const Vec3& reciprocalWay) {
    const Vec3 toMin = (box.min - from) * reciprocalWay;
    const Vec3 toMax = (box.max - from) * reciprocalWay;
    const Vec3 near = glm::min(toMin, toMax);
    const Vec3 far = glm::max(toMin, toMax);
    return {std::max({near.x, near.y, near.z}), std::min({far.x, far.y, far.z})};
}

} // namespace

Blocker Blocker::At(const Transform& pose, bool isWall) {
    return {.centre = pose.position,
            .axes = glm::mat3_cast(pose.rotation),
            .halfSize = glm::abs(pose.scale) / 2.0f,
            .bounds = Bounds::Around({}, Vec3(1)).Transformed(pose),
            .isWall = isWall};
}

bool Blocker::Blocks(const Vec3& from, const Vec3& to) const {
    // Multiplying by the axes from the right turns the ray into the box's own space, where the box
    // is axis-aligned. Shares of the way stay the same there.
    const Crossing crossing = Cross({-halfSize, halfSize}, ToLocal(from), Reciprocal((to - from) * axes));
    return crossing.IsOnTheWay() && (isWall || (crossing.enter > 0 && crossing.leave < 1));
}

BoxTree::BoxTree(std::vector<Blocker> all) : blockers(std::move(all)) {
    if (!blockers.empty()) {
        Grow(blockers);
    }
}

bool BoxTree::Blocks(const Vec3& from, const Vec3& to) const {
    const Vec3 reciprocalWay = Reciprocal(to - from);
    return Any([&](const Bounds& bounds) { return Cross(bounds, from, reciprocalWay).IsOnTheWay(); },
               [&](const Blocker& blocker) { return blocker.Blocks(from, to); });
}

void BoxTree::Grow(std::span<Blocker> group) {
    // An index, since the recursive calls may move the nodes.
    const std::size_t index = nodes.size();
    Bounds bounds;
    Bounds centres;
    for (const Blocker& blocker : group) {
        bounds.Include(blocker.bounds);
        centres.Include(blocker.centre);
    }
    nodes.push_back({.bounds = bounds, .blocker = group.size() == 1 ? group.data() : nullptr});

    if (group.size() > 1) {
        const int axis = centres.LongestAxis();
        const auto half = std::ssize(group) / 2;
        std::ranges::nth_element(group, group.begin() + half, {},
                                 [axis](const Blocker& blocker) { return blocker.centre[axis]; });
        // Three blockers give five nodes: the root, a leaf, then a pair and its two leaves.
        Grow(group.first(half));
        Grow(group.subspan(half));
    }
    nodes[index].end = nodes.size();
}
