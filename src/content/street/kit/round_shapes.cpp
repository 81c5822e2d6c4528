/*
 * Builds the kit's round shapes as rows of corners that Stitched joins into triangles. Lathe spins
 * a profile about the Y axis and serves Cylinder and Ball; Loft joins free rings and serves Tube;
 * Drape makes its own rows. Rows must have equal length, and a closed one repeats its first corner
 * at the end so that the texture can wrap. Rows and the corners in them have to run in a set
 * direction, or the surface faces inwards.
 */
#include "content/street/kit/shape.h"

namespace Content {
namespace {

using Row = std::vector<Shape::Corner>;

/// Joins each row of corners to the next, leaving out the triangles that have no area.
Shape Stitched(const std::vector<Row>& rows) {
    Shape shape;
    for (const Row& row : rows) {
        shape.corners.insert(shape.corners.end(), row.begin(), row.end());
    }
    const auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3 origin = shape.corners[a].position;
        // Triangles collapse at the pole of a ball and between two rows at the same place, which
        // Lathe makes at a sharp edge.
        if (Length(glm::cross(shape.corners[b].position - origin, shape.corners[c].position - origin)) > 1e-8f) {
            shape.indices.insert(shape.indices.end(), {a, b, c});
        }
    };
    const auto width = static_cast<std::uint32_t>(rows.front().size());
    for (std::uint32_t corner = 0; corner + width < shape.corners.size(); ++corner) {
        // The last corner of a row has no neighbour: in rows of 5, corner 4 would otherwise be
        // joined to the start of the next row.
        if ((corner + 1) % width != 0) {
            add(corner, corner + width, corner + width + 1);
            add(corner, corner + width + 1, corner + 1);
        }
    }
    return shape;
}

/// Points on the unit circle in XZ, the first one again at the end. A flat side faces each axis that it can.
std::vector<Vec3> Circle(int sides) {
    // Half a side of extra turn puts flats where corners would be. With 4 sides the corners fall
    // at 135, 225, 315 and 45 degrees, and the sides face the axes.
    const float start = 90 + 180.0f / static_cast<float>(sides);
    std::vector<Vec3> circle = Arc(1, start, start + 360, sides + 1);
    for (Vec3& point : circle) {
        std::swap(point.y, point.z);
    }
    // Copied, because the computed end may differ from the start by a rounding error and leave a
    // crack.
    circle.back() = circle.front();
    return circle;
}

Vec2 NormalOf(const Vec2& from, const Vec2& to) {
    // Points to the right of the direction of travel, so a profile that climbs its outer side gets
    // normals that face out. Neighbouring points must differ, or there is no direction to
    // normalise.
    return glm::normalize(Vec2{to.y - from.y, from.x - to.x});
}

} // namespace

std::vector<Vec3> Arc(float radius, float fromDegrees, float toDegrees, int count) {
    std::vector<Vec3> points;
    for (int index = 0; index < count; ++index) {
        // Both ends are included, so at least two points are needed. From 0 to 90 degrees, 3
        // points fall at 0, 45 and 90.
        const float share = static_cast<float>(index) / static_cast<float>(count - 1);
        const float angle = glm::radians(Lerp(fromDegrees, toDegrees, share));
        points.emplace_back(radius * std::cos(angle), radius * std::sin(angle), 0);
    }
    return points;
}

Shape Lathe(const std::vector<Vec2>& profile, int sides) {
    constexpr float SharpestSmoothBend = 0.55f;
    const std::vector<Vec3> circle = Circle(sides);
    // The texture is measured round the widest part and keeps that width elsewhere, so its columns
    // stay straight where the profile narrows.
    const float arc = 2 * Pi * std::ranges::max(profile, {}, &Vec2::x).x / static_cast<float>(sides);

    std::vector<Row> rows;
    float travelled = 0;
    const auto spin = [&](const Vec2& point, const Vec2& normal) {
        Row& row = rows.emplace_back();
        for (const Vec3& out : circle) {
            row.push_back({out * point.x + Axis::Up * point.y,
                           out * normal.x + Axis::Up * normal.y,
                           {arc * static_cast<float>(row.size()), travelled}});
        }
    };

    Vec2 before = NormalOf(profile[0], profile[1]);
    spin(profile[0], before);
    for (std::size_t index = 1; index < profile.size(); ++index) {
        travelled += glm::distance(profile[index - 1], profile[index]);
        const Vec2 after = index + 1 < profile.size() ? NormalOf(profile[index], profile[index + 1]) : before;
        // The limit is a cosine, of about 57 degrees. A bend of 45 (0.71) is smoothed with one
        // shared normal, while one of 90 (0) gets two rows, one for each side of the edge.
        if (glm::dot(before, after) > SharpestSmoothBend) {
            spin(profile[index], glm::normalize(before + after));
        } else {
            spin(profile[index], before);
            spin(profile[index], after);
        }
        before = after;
    }
    return Stitched(rows);
}

Shape Cylinder(float radius, float height, int sides) {
    // The extra turn brings the lid's corners onto those of the wall; with 8 sides it is 112.5
    // degrees.
    const Shape lid = Disc(radius, sides).Turned(-90, 0, 0).Turned(0, 90 + 180.0f / static_cast<float>(sides), 0);
    Shape cylinder = lid.At(0, height, 0) + lid.InsideOut();
    // Done before the wall is added, whose UVs are already measured in lengths.
    for (Shape::Corner& corner : cylinder.corners) {
        corner.uv *= 2 * radius;
    }
    return cylinder + Lathe({{radius, 0}, {radius, height}}, sides);
}

Shape Ball(const Vec3& radii, int sides) {
    const float radius = (radii.x + radii.y + radii.z) / 3;
    std::vector<Vec2> profile;
    for (const Vec3& point : Arc(radius, -90, 90, std::max(sides / 2, 3) + 1)) {
        profile.emplace_back(point);
    }
    // The cosine at the poles isn't exactly zero in floating point. Setting it makes the points
    // there coincide, and Stitched then drops the empty triangles.
    profile.front().x = profile.back().x = 0;
    Shape ball = Lathe(profile, sides);
    for (Shape::Corner& corner : ball.corners) {
        // Set while the ball is still round, when the direction from the centre is the normal;
        // only then is it stretched to its radii.
        corner.normal = Normalized(corner.position);
    }
    return ball.Scaled(radii / radius);
}

Shape Loft(const std::vector<std::vector<Vec3>>& rings) {
    const std::size_t count = rings.front().size();
    std::vector<Row> rows;
    float travelled = 0;
    for (std::size_t level = 0; level < rings.size(); ++level) {
        const std::vector<Vec3>& ring = rings[level];
        // The first and last rings have a neighbour on one side only and stand in for the other
        // themselves.
        const std::vector<Vec3>& below = rings[level == 0 ? 0 : level - 1];
        const std::vector<Vec3>& above = rings[std::min(level + 1, rings.size() - 1)];
        travelled += Distance(below[0], ring[0]);

        Row& row = rows.emplace_back();
        float around = 0;
        for (std::size_t step = 0; step <= count; ++step) {
            const std::size_t index = step % count;
            const std::size_t next = (index + 1) % count;
            const Vec3 along = Normalized(above[index] - below[index]);
            const Vec3 normal = glm::cross(along, Normalized(ring[next] - ring[(index + count - 1) % count]));
            // Where a ring shrinks to a point there is no direction round it and the cross product
            // vanishes. The normal then points along the shape, backwards at the first ring.
            const Vec3 tip = level == 0 ? -along : along;
            row.push_back({ring[index], Length(normal) > 0.01f ? Normalized(normal) : tip, {around, travelled}});
            // Measured on the middle ring for every row, so the texture doesn't shear where rings
            // differ in size.
            around += Distance(rings[rings.size() / 2][index], rings[rings.size() / 2][next]);
        }
    }
    return Stitched(rows);
}

Shape Tube(const std::vector<Vec3>& path, const TubeSize& size) {
    std::vector<Vec3> circle = Circle(size.sides);
    // Loft closes each ring itself, so the repeated point must go.
    circle.pop_back();

    std::vector<std::vector<Vec3>> rings;
    Quat facing;
    for (std::size_t index = 0; index < path.size(); ++index) {
        const Vec3 arriving = Normalized(path[index] - path[index == 0 ? 0 : index - 1]);
        const Vec3 leaving = Normalized(path[std::min(index + 1, path.size() - 1)] - path[index]);
        // Turning the last ring no more than it must keeps the tube from twisting.
        facing = Quat(facing * Axis::Up, Normalized(arriving + leaving)) * facing;
        const float share = static_cast<float>(index) / static_cast<float>(path.size() - 1);
        // A negative end radius means an even tube. Otherwise the radius changes by point and not
        // by distance: from 0.1 to 0.02 over 5 points, the third has 0.06.
        const float width = size.endRadius < 0 ? size.radius : Lerp(size.radius, size.endRadius, share);
        std::vector<Vec3>& ring = rings.emplace_back();
        for (const Vec3& out : circle) {
            ring.push_back(path[index] + facing * out * width);
        }
    }
    return Loft(rings);
}

Shape Drape(const Vec2& size, int folds, float depth) {
    const int columns = folds * 2;
    std::vector<Row> rows;
    // From the hem up to the top edge, which hangs at Y = 0. Together with columns that run from
    // +X to -X, this makes the front face +Z.
    for (const float drop : {1.0f, 0.5f, 0.0f}) {
        Row& row = rows.emplace_back();
        for (int column = 0; column <= columns; ++column) {
            const auto place = static_cast<float>(column);
            const float wave = column % 2 == 0 ? -1.0f : 1.0f;
            // Shifts the folds sideways by up to 0.3 of a column at the hem and not at all at the
            // top.
            const float stray = 0.3f * drop * std::sin(place * 2.3f);
            const float across = size.x * (0.5f - (place + stray) / static_cast<float>(columns));
            // Folds deepen from 0.3 of the depth at the top to 0.5 at the hem. The shade is 1 on
            // the ridges and 0.64 in the hollows.
            row.push_back({{across, -size.y * drop, wave * depth * (0.3f + 0.2f * drop)},
                           Normalized({wave * 0.9f, 0, 1}),
                           {-across * 1.5f, -size.y * drop},
                           0.82f + 0.18f * wave});
        }
    }
    return Stitched(rows).TwoSided();
}

} // namespace Content
