#pragma once

#include "engine/core/bounds.h"

#include <span>
#include <vector>

/// A box, turned any way, that stands in the way of light.
struct Blocker {
    Vec3 centre;
    /// Its columns are the box's own axes.
    glm::mat3 axes;
    Vec3 halfSize;
    Bounds bounds;
    /// A wall stops every ray. Anything else lets through those that start or end inside it.
    bool isWall = false;

    /// The unit cube about the origin, placed at `pose`.
    static Blocker At(const Transform& pose, bool isWall);

    Vec3 ToLocal(const Vec3& point) const { return (point - centre) * axes; }
    /// 0 inside.
    float DistanceTo(const Vec3& point) const { return Length(glm::max(glm::abs(ToLocal(point)) - halfSize, Vec3(0))); }
    bool Blocks(const Vec3& from, const Vec3& to) const;
};

/// Finds the few blockers that matter to a place or a ray among thousands.
class BoxTree {
public:
    explicit BoxTree(std::vector<Blocker> all);
    BoxTree(const BoxTree&) = delete;
    BoxTree& operator=(const BoxTree&) = delete;

    std::span<const Blocker> Blockers() const { return blockers; }

    bool Blocks(const Vec3& from, const Vec3& to) const;

    /// Calls `visit` with every blocker whose bounds touch `region`.
    void ForEachIn(const Bounds& region, const auto& visit) const {
        Any([&](const Bounds& bounds) { return bounds.Overlaps(region); },
            [&](const Blocker& blocker) {
                visit(blocker);
                return false;
            });
    }

private:
    /// Nodes lie depth first, so a node's first child follows it.
    struct Node {
        Bounds bounds;
        /// The first node that is not below this one.
        std::uint32_t end = 0;
        /// Only a leaf has one.
        const Blocker* blocker = nullptr;
    };

    void Grow(std::span<Blocker> group);

    bool Any(const auto& mayHold, const auto& isSought) const {
        for (std::uint32_t i = 0; i < nodes.size();) {
            const Node& node = nodes[i];
            if (!mayHold(node.bounds)) {
                i = node.end;
            } else if (node.blocker && isSought(*node.blocker)) {
                return true;
            } else {
                ++i;
            }
        }
        return false;
    }

    std::vector<Blocker> blockers;
    std::vector<Node> nodes;
};
