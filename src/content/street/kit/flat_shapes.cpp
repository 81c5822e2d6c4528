/*
 * Builds the kit's flat-sided shapes out of polygons whose corners run anticlockwise as seen from
 * the side they face. Small helpers make outlines, join two of them with a band of sides or fill
 * in a concave one, and the public functions combine these. Many shapes are built in whatever
 * position makes the sums easy and are turned or lifted at the end, so the order of those last
 * calls matters. Most solids end up standing on Y = 0.
 */
#include "content/street/kit/shape.h"

#include <array>

namespace Content {
namespace {

constexpr std::array Signs{-1.0f, 1.0f};

/// Adds a face of a convex solid round the origin, whichever way its outline runs.
void AddOutwards(Shape& shape, std::vector<Vec3> outline) {
    // The normal of the first three corners is compared with the direction from the origin. The
    // solid must therefore still surround the origin, and those three corners must not lie in one
    // line.
    if (glm::dot(glm::cross(outline[1] - outline[0], outline[2] - outline[0]), outline[0]) < 0) {
        std::ranges::reverse(outline);
    }
    shape.AddFace(outline);
}

/// A vector whose parts are given starting from `axis`.
Vec3 From(int axis, float first, float second, float third) {
    Vec3 vector;
    vector[axis] = first;
    // The axes are taken in cyclic order, so an outline keeps its direction whichever axis it is
    // built on. Starting from Y, the parts 1, 2, 3 become (3, 1, 2).
    vector[(axis + 1) % 3] = second;
    vector[(axis + 2) % 3] = third;
    return vector;
}

/// The flat sides between two outlines that run anticlockwise as seen from `upper`.
void AddSides(Shape& shape, const std::vector<Vec3>& lower, const std::vector<Vec3>& upper) {
    for (std::size_t index = 0; index < lower.size(); ++index) {
        const std::size_t next = (index + 1) % lower.size();
        // Between a rectangle at 0 and one above it, the first side looks towards -Z, away from
        // the middle. Swapping the two outlines turns the sides inwards, which is how hollows are
        // lined.
        shape.AddFace({lower[index], upper[index], upper[next], lower[next]});
    }
}

std::vector<Vec3> Rectangle(const Vec2& size, float height) {
    const Vec2 half = size / 2.0f;
    // In this order the rectangle itself faces down. Callers that need it to face up pass it
    // reversed.
    return {{-half.x, height, -half.y}, {half.x, height, -half.y}, {half.x, height, half.y}, {-half.x, height, half.y}};
}

float Cross(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

/// Whether the corner at `index` can be cut off an outline of positive area.
bool IsEar(const std::vector<Vec2>& outline, std::size_t index) {
    const Vec2 a = outline[(index + outline.size() - 1) % outline.size()];
    const Vec2 b = outline[index];
    const Vec2 c = outline[(index + 1) % outline.size()];
    // The corner must not bend inwards, and no other point may lie in or on the triangle it would
    // cut off. Points are compared by value, so a repeat of one of the three corners doesn't count
    // against it.
    return Cross(b - a, c - b) >= 0 && std::ranges::none_of(outline, [&](const Vec2& point) {
               return point != a && point != b && point != c && Cross(b - a, point - a) >= 0 &&
                      Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0;
           });
}

/// An outline of positive area filled in, facing +Z.
Shape Filled(std::vector<Vec2> outline) {
    Shape face;
    while (outline.size() >= 3) {
        const std::size_t count = outline.size();
        std::size_t ear = 0;
        // Stops at the last corner even if none qualifies, so each round removes one and the loop
        // ends. An outline of 6 corners gives 4 triangles.
        while (ear + 1 < count && !IsEar(outline, ear)) {
            ++ear;
        }
        face.AddFace({{outline[(ear + count - 1) % count], 0}, {outline[ear], 0}, {outline[(ear + 1) % count], 0}});
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return face;
}

} // namespace

Shape Box(const Vec3& size) {
    return Box(Bounds::Around({0, size.y / 2, 0}, size));
}

Shape Box(const Bounds& bounds) {
    Shape box;
    const auto corner = [&](int axis, float side, float second, float third) {
        // Each part is 0 or 1 and picks the lower or the upper bound on its axis.
        return glm::mix(bounds.min, bounds.max, From(axis, side, second, third));
    };
    for (int axis = 0; axis < 3; ++axis) {
        box.AddFace({corner(axis, 1, 0, 0), corner(axis, 1, 1, 0), corner(axis, 1, 1, 1), corner(axis, 1, 0, 1)});
        box.AddFace({corner(axis, 0, 0, 0), corner(axis, 0, 0, 1), corner(axis, 0, 1, 1), corner(axis, 0, 1, 0)});
    }
    return box;
}

Shape Bevelled(const Vec3& size, float bevel) {
    // Each corner of the box is cut back to three points, one on each face that meets there.
    const auto point = [&](const Vec3& corner, int face) {
        // Keeps the corner at full reach on the face's own axis and draws it in by the bevel on
        // the other two. On a unit cube with a bevel of 0.1, corner (1, 1, 1) on face 0 becomes
        // (0.5, 0.4, 0.4). The bevel has to stay below half the shortest side.
        return corner * (size / 2.0f - From(face % 3, 0, bevel, bevel));
    };
    Shape box;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : Signs) {
            AddOutwards(box, {point(From(axis, side, -1, -1), axis), point(From(axis, side, 1, -1), axis),
                              point(From(axis, side, 1, 1), axis), point(From(axis, side, -1, 1), axis)});
            // Four strips for each axis cover the twelve edges once, each joining this face to the
            // next axis's.
            for (const float next : Signs) {
                const Vec3 start = From(axis, side, next, -1);
                const Vec3 end = From(axis, side, next, 1);
                AddOutwards(box, {point(start, axis), point(end, axis), point(end, axis + 1), point(start, axis + 1)});
            }
        }
    }
    // Four upper corners and their opposites make all eight.
    for (const Vec3& signs : Rectangle({2, 2}, 1)) {
        for (const Vec3& corner : {signs, -signs}) {
            AddOutwards(box, {point(corner, 0), point(corner, 1), point(corner, 2)});
        }
    }
    // Lifted only now, because AddOutwards needs the box round the origin.
    return box.At(0, size.y / 2, 0);
}

Shape Padded(const Vec3& size, float rounding) {
    Shape box = Bevelled(size, rounding);
    const Bounds core = box.Extent().Padded(-rounding);
    for (Shape::Corner& corner : box.corners) {
        const Vec3 bulge = Normalized((corner.position - core.Centre()) / size);
        // Only the normals are rounded; the outline stays that of a bevelled box. Each normal
        // points away from the core left after shrinking by the rounding, then leans outwards from
        // the centre, so that even the flat faces are lit as if they bulged.
        corner.normal = Normalized(Normalized(corner.position - core.NearestPoint(corner.position)) + bulge * 0.5f);
    }
    // A cushion is darkest round its sides and underneath, where it meets its neighbours.
    return box.Shaded(
        [](const Shape::Corner& corner) { return 0.9f + 0.12f * corner.normal.y - 0.2f * std::abs(corner.normal.x); });
}

Shape Tapered(const Vec2& base, const Vec2& top, float height) {
    const std::vector<Vec3> lower = Rectangle(base, 0);
    const std::vector<Vec3> upper = Rectangle(top, height);
    Shape shape;
    AddSides(shape, lower, upper);
    shape.AddFace(lower);
    shape.AddFace({upper.rbegin(), upper.rend()});
    return shape;
}

Shape Tray(const Vec3& size, float wall) {
    const Vec2 outer{size.x, size.z};
    const Vec2 inner = outer - 2 * wall;
    // The floor lies as high as the walls are thick. A tray 0.4 by 0.3 with walls of 0.02 has a
    // floor of 0.36 by 0.26.
    const std::vector<Vec3> floor = Rectangle(inner, wall);
    Shape tray;
    tray.AddFace(Rectangle(outer, 0));
    AddSides(tray, Rectangle(outer, 0), Rectangle(outer, size.y));
    AddSides(tray, Rectangle(outer, size.y), Rectangle(inner, size.y));

    Shape hollow;
    AddSides(hollow, Rectangle(inner, size.y), floor);
    hollow.AddFace({floor.rbegin(), floor.rend()});
    // Only the hollow is darkened: 0.8 at the rim, 0.5 at the floor, blending down the walls
    // between.
    return tray + hollow.Shaded([&](const Shape::Corner& corner) { return corner.position.y < size.y ? 0.5f : 0.8f; });
}

Shape Beam(const Vec3& from, const Vec3& to, const Vec2& section) {
    const Vec3 along = to - from;
    // A vertical beam would run parallel to the usual up direction and leave its roll undefined,
    // so it takes another one.
    const Vec3 up = Length(Flat(along)) < 0.001f ? Axis::Forward : Axis::Up;
    // The box grows along Y, is tipped to run along Z and is then aimed. After that section.x is
    // the beam's width and section.y its height.
    return Box({section.x, Length(along), section.y}).Turned(90, 0, 0).Placed({from, LookRotation(along, up)});
}

Shape Extrusion(std::vector<Vec2> outline, float depth) {
    float area = 0;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        // Adds up twice the signed area, of which only the sign is used. A unit square gives 2
        // when it runs anticlockwise and -2 the other way, and is then reversed, as Filled and the
        // sides rely on that direction.
        area += Cross(outline[index], outline[(index + 1) % outline.size()]);
    }
    if (area < 0) {
        std::ranges::reverse(outline);
    }
    std::vector<Vec3> front;
    std::vector<Vec3> back;
    for (const Vec2& point : outline) {
        front.emplace_back(point, depth / 2);
        back.emplace_back(point, -depth / 2);
    }
    const Shape face = Filled(outline);
    Shape shape = face.At(0, 0, depth / 2) + face.InsideOut().At(0, 0, -depth / 2);
    AddSides(shape, front, back);
    return shape;
}

Shape Panel(const Vec2& size) {
    const float half = size.x / 2;
    Shape panel;
    panel.AddFace({{-half, 0, 0}, {half, 0, 0}, {half, size.y, 0}, {-half, size.y, 0}});
    return panel.Fitted();
}

Shape Sheet(const Vec2& size) {
    // Centred before it is tipped, so the sheet lies round the origin, facing up.
    return Panel(size).At(0, -size.y / 2, 0).Turned(-90, 0, 0);
}

Shape Disc(float radius, int sides) {
    std::vector<Vec3> outline = Arc(radius, 0, 360, sides + 1);
    // The arc ends where it began: 8 sides give 9 points, and the repeated one has to go.
    outline.pop_back();
    Shape disc;
    disc.AddFace(outline);
    return disc.Fitted();
}

Shape Frame(const Vec2& size, float bar, float depth) {
    const Vec2 inner = size - 2 * bar;
    Shape frame;
    // Four bands go once round the bar's section: outer edge, front, inner edge and back. They are
    // built lying down, then stood up with the back on Z = 0 and the lower edge on the floor.
    AddSides(frame, Rectangle(size, 0), Rectangle(size, depth));
    AddSides(frame, Rectangle(size, depth), Rectangle(inner, depth));
    AddSides(frame, Rectangle(inner, depth), Rectangle(inner, 0));
    AddSides(frame, Rectangle(inner, 0), Rectangle(size, 0));
    return frame.Turned(90, 0, 0).At(0, size.y / 2, 0);
}

} // namespace Content
