#include "engine/physics/detail/geometry.h"

#include "engine/physics/collision_mesh.h"

namespace {

/// Any nearer, and rounding decides which way a point lies from a surface.
constexpr float ShortestDirection = 1e-3f;
/// A sweep that closes in on a surface by less than this share of its speed runs along it.
constexpr float Parallel = 1e-3f;
/// A sweep that closes in by less than this, and no longer does `BrushLength` farther on, only brushes an edge: that
/// of the next box in a flat wall or floor, as a rule.
constexpr float Glancing = 0.05f;
constexpr float BrushLength = 0.03f;

// The core of a convex shape: a capsule's is its line.

Vec3 NearestOnLine(const Vec3& from, const Vec3& to, const Vec3& point) {
    const Vec3 line = to - from;
    const float squaredLength = SquaredLength(line);
    return squaredLength > 0 ? from + line * Clamp01(glm::dot(point - from, line) / squaredLength) : from;
}

Vec3 NearestInCore(const Capsule& capsule, const Vec3& point) {
    return NearestOnLine(capsule.from, capsule.to, point);
}

Vec3 NearestInCore(const OrientedBox& box, const Vec3& point) {
    // Measured from the point, so that a large box rounds no worse than a small one.
    const Vec3 local = (point - box.centre) * box.axes;
    return point + box.axes * (glm::clamp(local, -box.halfSize, box.halfSize) - local);
}

Vec3 NearestInCore(const Triangle& triangle, const Vec3& point) {
    const Vec3 normal = glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
    const float squaredNormal = SquaredLength(normal);
    std::optional<Vec3> onEdge;
    for (std::size_t i = 0; i < 3; ++i) {
        const Vec3& from = triangle[i];
        const Vec3& to = triangle[(i + 1) % 3];
        if (squaredNormal == 0 || glm::dot(glm::cross(to - from, point - from), normal) < 0) {
            const Vec3 candidate = NearestOnLine(from, to, point);
            if (!onEdge || SquaredLength(candidate - point) < SquaredLength(*onEdge - point)) {
                onEdge = candidate;
            }
        }
    }
    return onEdge ? *onEdge : point - normal * (glm::dot(point - triangle[0], normal) / squaredNormal);
}

float Thickness(const Capsule& capsule) {
    return capsule.radius;
}

float Thickness(const auto& /*allCore*/) {
    return 0;
}

struct Gap {
    /// Below 0 where the two overlap.
    float width = 0;
    /// On the shape.
    Vec3 point;
    /// Towards the capsule. Zero when the cores meet.
    Vec3 normal;
};

/// The point of the capsule's line that is nearest to the shape. Along a line the distance to anything convex falls
/// and then rises, so halving finds it.
Vec3 NearestAlong(const Capsule& capsule, const auto& convex) {
    constexpr int Halvings = 18;
    const Vec3 line = capsule.to - capsule.from;
    const auto isApproaching = [&](const Vec3& point) {
        return glm::dot(NearestInCore(convex, point) - point, line) > 0;
    };
    if (line == Vec3{} || !isApproaching(capsule.from)) {
        return capsule.from;
    }
    if (isApproaching(capsule.to)) {
        return capsule.to;
    }
    Vec3 before = capsule.from;
    Vec3 beyond = capsule.to;
    for (int i = 0; i < Halvings; ++i) {
        const Vec3 middle = (before + beyond) / 2.0f;
        (isApproaching(middle) ? before : beyond) = middle;
    }
    return beyond;
}

Gap GapBetween(const Capsule& capsule, const auto& convex) {
    const Vec3 onLine = NearestAlong(capsule, convex);
    const Vec3 onCore = NearestInCore(convex, onLine);
    const float distance = Distance(onCore, onLine);
    const Vec3 normal = distance > ShortestDirection ? (onLine - onCore) / distance : Vec3{};
    return {distance - capsule.radius - Thickness(convex), onCore + normal * Thickness(convex), normal};
}

bool OnlyBrushes(const Sweep& sweep, float travelled, const auto& convex) {
    const Gap ahead = GapBetween(sweep.capsule.Shifted(sweep.direction * (travelled + BrushLength)), convex);
    return ahead.normal != Vec3{} && -glm::dot(ahead.normal, sweep.direction) <= Parallel;
}

/// Each round goes as far as the plane that parts the two, which can never be too far.
std::optional<Touch> SweepConvex(const Sweep& sweep, const auto& convex) {
    constexpr int MostRounds = 32;
    Gap gap = GapBetween(sweep.capsule, convex);
    if (gap.width < -sweep.allowedOverlap) {
        return std::nullopt;
    }
    Touch touch{0, gap.point, gap.normal};
    for (int round = 0; round < MostRounds; ++round) {
        const float closing = -glm::dot(touch.normal, sweep.direction);
        if (closing <= Parallel) {
            return std::nullopt;
        }
        if (gap.width <= TouchTolerance) {
            const bool isBrush = closing < Glancing && OnlyBrushes(sweep, touch.distance, convex);
            return isBrush ? std::nullopt : std::optional(touch);
        }
        touch.distance += (gap.width - TouchTolerance / 2) / closing;
        if (touch.distance > sweep.distance) {
            return std::nullopt;
        }
        gap = GapBetween(sweep.capsule.Shifted(sweep.direction * touch.distance), convex);
        touch.point = gap.point;
        touch.normal = gap.normal == Vec3{} ? touch.normal : gap.normal;
    }
    return touch;
}

/// Calls `visit` with each convex piece of `shape` that `capsule` may meet, and with its triangle index.
void ForEachPiece(const Shape& shape, const Capsule& capsule, const Vec3& motion, const auto& visit) {
    if (const auto* box = std::get_if<OrientedBox>(&shape)) {
        visit(*box, -1);
    } else if (const auto* other = std::get_if<Capsule>(&shape)) {
        visit(*other, -1);
    } else if (const auto& placed = std::get<PlacedMesh>(shape); placed.mesh) {
        const Transform& pose = placed.pose;
        const Vec3 reach = glm::abs(pose.InverseVector(pose.Direction(Vec3(capsule.radius + ShortestDirection))));
        const Vec3 from = pose.InversePoint(capsule.from);
        const Vec3 to = pose.InversePoint(capsule.to);
        const auto visitTriangle = [&](int index) {
            const auto [a, b, c] = placed.mesh->TriangleAt(index);
            visit(Triangle{pose.Point(a), pose.Point(b), pose.Point(c)}, index);
        };
        placed.mesh->FindTriangles({glm::min(from, to) - reach, glm::max(from, to) + reach}, pose.InverseVector(motion),
                                   std::cref(visitTriangle));
    }
}

Vec3 WayOutOfCore(const Capsule& capsule, const OrientedBox& box) {
    Vec3 shortest = Axis::Up * glm::length(box.halfSize) * 2.0f;
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vec3& out : {box.axes[axis], -box.axes[axis]}) {
            const float rear =
                std::min(glm::dot(capsule.from - box.centre, out), glm::dot(capsule.to - box.centre, out));
            const Vec3 way = out * (box.halfSize[axis] + capsule.radius - rear);
            if (out.y > -0.5f && SquaredLength(way) < SquaredLength(shortest)) {
                shortest = way;
            }
        }
    }
    return shortest;
}

Vec3 WayOutOfCore(const Capsule& capsule, const auto& convex) {
    return Axis::Up * (capsule.radius + Thickness(convex));
}

/// What stands in for `box` when it is held against `other`.
Capsule Feeler(const OrientedBox& box, const Shape& other) {
    constexpr int Rounds = 12;
    const auto* otherBox = std::get_if<OrientedBox>(&other);
    if (!otherBox) {
        return {box.centre, box.centre, std::min({box.halfSize.x, box.halfSize.y, box.halfSize.z})};
    }
    Vec3 point = box.centre;
    for (int round = 0; round < Rounds; ++round) {
        point = NearestInCore(box, NearestInCore(*otherBox, point));
    }
    return {point, point, 0};
}

bool Reaches(Capsule capsule, const Shape& shape, float margin) {
    capsule.radius += margin + TouchTolerance;
    return WayOut(capsule, shape).has_value();
}

} // namespace

std::optional<Touch> FirstTouch(const Sweep& sweep, const Shape& shape) {
    std::optional<Touch> first;
    ForEachPiece(shape, sweep.capsule, sweep.direction * sweep.distance, [&](const auto& convex, int triangleIndex) {
        const std::optional<Touch> touch = SweepConvex(sweep, convex);
        if (touch && (!first || touch->distance < first->distance)) {
            first = touch;
            first->triangleIndex = triangleIndex;
        }
    });
    return first;
}

std::optional<Vec3> WayOut(const Capsule& capsule, const Shape& shape) {
    std::optional<Vec3> longest;
    ForEachPiece(shape, capsule, {}, [&](const auto& convex, int /*triangleIndex*/) {
        if (const Gap gap = GapBetween(capsule, convex); gap.width <= 0) {
            const Vec3 way = gap.normal == Vec3{} ? WayOutOfCore(capsule, convex) : gap.normal * -gap.width;
            if (!longest || SquaredLength(way) > SquaredLength(*longest)) {
                longest = way;
            }
        }
    });
    return longest;
}

bool AreTouching(const Shape& first, const Shape& second, float margin) {
    if (const auto* capsule = std::get_if<Capsule>(&first)) {
        return Reaches(*capsule, second, margin);
    }
    if (const auto* capsule = std::get_if<Capsule>(&second)) {
        return Reaches(*capsule, first, margin);
    }
    if (const auto* box = std::get_if<OrientedBox>(&first)) {
        return Reaches(Feeler(*box, second), second, margin);
    }
    const auto* box = std::get_if<OrientedBox>(&second);
    return box && Reaches(Feeler(*box, first), first, margin);
}
