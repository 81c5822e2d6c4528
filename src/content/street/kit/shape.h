#pragma once

#include "engine/core/bounds.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Content {

/// Triangles without a finish. Each operation gives a changed copy, so they chain: `Box(size).Turned(0, 30, 0).At(p)`.
struct Shape {
    struct Corner {
        Vec3 position;
        Vec3 normal;
        /// In metres along the surface, V upwards; from 0 to 1 on a `Panel`.
        Vec2 uv;
        /// Below 1 in creases and hollows that are too small for baked light to find.
        float shade = 1;
    };

    std::vector<Corner> corners;
    /// Three to a triangle, clockwise as seen from in front.
    std::vector<std::uint32_t> indices;

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape left, const Shape& right) { return left += right; }

    /// A flat convex face; its outline runs clockwise as seen from in front.
    void AddFace(const std::vector<Vec3>& outline);

    Bounds Extent() const;

    Shape Placed(const Transform& pose) const;
    Shape At(const Vec3& offset) const { return Placed({offset}); }
    Shape At(float x, float y, float z) const { return At({x, y, z}); }
    /// About the origin, by Euler angles.
    Shape Turned(float x, float y, float z) const { return Placed({{}, Euler(x, y, z)}); }
    Shape Scaled(const Vec3& scale) const { return Placed({{}, {}, scale}); }

    /// Itself and its mirror image across X = 0: two arms from one.
    Shape Paired() const;
    /// Itself and its mirror images across X = 0 and Z = 0: four legs from one.
    Shape Fourfold() const;
    /// `count` of it, each `step` on from the last.
    Shape Repeated(int count, const Vec3& step) const;
    /// `count` of it, evenly round the Y axis.
    Shape Ringed(int count) const;

    /// Seen from within instead of from without.
    Shape InsideOut() const;
    Shape TwoSided() const { return *this + InsideOut(); }
    /// Every corner moved by `move`, with the normals worked out afresh.
    Shape Warped(const std::function<Vec3(const Vec3&)>& move) const;
    /// Pushed about at random by up to `amount`; corners that coincide stay together.
    Shape Crumpled(float amount, std::uint64_t seed) const;

    /// Each corner darkened to `shadeAt` it.
    Shape Shaded(const std::function<float(const Corner&)>& shadeAt) const;

    /// The texture stretched once across the whole shape.
    Shape Fitted() const;
    /// Shows only one picture of a sheet of four, counted from 0 in reading order.
    Shape Quarter(int index) const;
    /// The texture given a quarter turn: wood whose grain runs across instead of up.
    Shape CrossGrained() const;
};

// The solids stand on the origin: centred in X and Z, and rising from Y = 0.

Shape Box(const Vec3& size);
Shape Box(const Bounds& bounds);
/// A box with its edges cut back by `bevel`.
Shape Bevelled(const Vec3& size, float bevel);
/// A bevelled box that is shaded as if it were round.
Shape Padded(const Vec3& size, float rounding);
/// A box whose top is another size than its base.
Shape Tapered(const Vec2& base, const Vec2& top, float height);
/// A box without a lid, with walls `wall` thick.
Shape Tray(const Vec3& size, float wall);
Shape Cylinder(float radius, float height, int sides = 8);
/// `profile` is (radius, height) from the bottom up, spun round the Y axis. Sharp bends stay sharp.
Shape Lathe(const std::vector<Vec2>& profile, int sides = 8);

/// Centred on the origin.
Shape Ball(const Vec3& radii, int sides = 8);

/// A smooth skin over `rings`, which have the same number of points each and run anticlockwise as seen from the last
/// ring looking back. Open at both ends.
Shape Loft(const std::vector<std::vector<Vec3>>& rings);
/// How thick a `Tube` is, and how round.
struct TubeSize {
    float radius = 0;
    int sides = 5;
    /// When given, it narrows or widens evenly to this by the end of the path.
    float endRadius = -1;
};

/// A round bar along `path`, open at both ends.
Shape Tube(const std::vector<Vec3>& path, const TubeSize& size);
/// A square bar from one point to another.
Shape Beam(const Vec3& from, const Vec3& to, const Vec2& section);
/// `outline`, which lies in XY, may be concave and may run either way round, made `depth` thick about Z = 0.
Shape Extrusion(std::vector<Vec2> outline, float depth);

/// An upright rectangle that stands on the origin and faces +Z, with its texture laid across it once.
Shape Panel(const Vec2& size);
/// The same lying flat and centred, facing up; its top edge is towards -Z.
Shape Sheet(const Vec2& size);
/// Like a `Panel`, but round and centred.
Shape Disc(float radius, int sides = 10);
/// Four bars round an upright opening, `size` overall: it stands on the origin and runs from Z = 0 to `depth`.
Shape Frame(const Vec2& size, float bar, float depth);
/// Cloth that hangs in `folds` from the origin down, and is seen from both sides.
Shape Drape(const Vec2& size, int folds, float depth);

/// `count` points on a circle about the origin in XY, from one angle to another, both included.
std::vector<Vec3> Arc(float radius, float fromDegrees, float toDegrees, int count);

} // namespace Content
