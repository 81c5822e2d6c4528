/*
 * Builds and reworks triangle meshes held as a list of corners and a list of indices. AddFace and
 * += grow a shape in place, while most other operations change a copy through Changed, which
 * leaves the indices alone. Placed, when it mirrors, and InsideOut also reverse the triangles
 * through Rewound, so that winding and normals agree. Rows, rings and mirrored sets are placed
 * copies joined together.
 */
#include "content/street/kit/shape.h"

#include "engine/core/random.h"

#include <bit>

namespace Content {
namespace {

/// The direction that is to the right for someone who faces a surface; on a floor, for someone who looks along -Z.
Vec3 RightOf(const Vec3& normal) {
    return std::abs(normal.y) > 0.99f ? Axis::Left : Normalized(glm::cross(normal, Axis::Up));
}

Shape Changed(Shape shape, const auto& change) {
    std::ranges::for_each(shape.corners, change);
    return shape;
}

Shape Rewound(Shape shape) {
    for (std::size_t first = 0; first < shape.indices.size(); first += 3) {
        std::swap(shape.indices[first], shape.indices[first + 1]);
    }
    return shape;
}

/// The same for all points within about a millimetre.
std::uint64_t SeedAt(const Vec3& position) {
    // The 0.37 keeps whole millimetres away from a cell's edge: 0.25 and 0.2499999 both land in
    // cell 250, where a bare floor could give 250 and 249.
    const glm::ivec3 cell = glm::floor(position * 1000.0f + 0.37f);
    const auto bits = [](int value) { return std::uint64_t{std::bit_cast<std::uint32_t>(value)}; };
    return bits(cell.x) ^ (bits(cell.y) << 21) ^ (bits(cell.z) << 42);
}

} // namespace

Shape& Shape::operator+=(const Shape& other) {
    const auto first = static_cast<std::uint32_t>(corners.size());
    corners.insert(corners.end(), other.corners.begin(), other.corners.end());
    for (const std::uint32_t index : other.indices) {
        indices.push_back(first + index);
    }
    return *this;
}

void Shape::AddFace(const std::vector<Vec3>& outline) {
    Vec3 area;
    const auto first = static_cast<std::uint32_t>(corners.size());
    for (std::uint32_t next = 2; next < outline.size(); ++next) {
        area += glm::cross(outline[next - 1] - outline[0], outline[next] - outline[0]);
        indices.insert(indices.end(), {first, first + next - 1, first + next});
    }
    const Vec3 normal = Length(area) > 0 ? glm::normalize(area) : Axis::Up;
    // Texture coordinates come from the position itself, so faces in one plane carry on each
    // other's pattern.
    const Vec3 right = RightOf(normal);
    const Vec3 up = glm::cross(right, normal);
    for (const Vec3& point : outline) {
        corners.push_back({point, normal, {glm::dot(point, right), glm::dot(point, up)}});
    }
}

Bounds Shape::Extent() const {
    Bounds extent;
    for (const Corner& corner : corners) {
        extent.Include(corner.position);
    }
    return extent;
}

Shape Shape::Placed(const Transform& pose) const {
    const Shape placed = Changed(*this, [&](Corner& corner) {
        corner.position = pose.Point(corner.position);
        // Dividing by the scale keeps the normal square to a stretched surface, so no part of the
        // scale may be zero.
        corner.normal = pose.Direction(Normalized(corner.normal / pose.scale));
    });
    // One or three negative scales mirror the shape; two amount to a half turn and keep the
    // winding.
    return pose.scale.x * pose.scale.y * pose.scale.z < 0 ? Rewound(placed) : placed;
}

Shape Shape::Paired() const {
    return *this + Scaled({-1, 1, 1});
}

Shape Shape::Fourfold() const {
    return (*this + Scaled({1, 1, -1})).Paired();
}

Shape Shape::Repeated(int count, const Vec3& step) const {
    Shape row;
    for (int index = 0; index < count; ++index) {
        row += At(step * static_cast<float>(index));
    }
    return row;
}

Shape Shape::Ringed(int count) const {
    Shape ring;
    for (int index = 0; index < count; ++index) {
        ring += Turned(0, 360 * static_cast<float>(index) / static_cast<float>(count), 0);
    }
    return ring;
}

Shape Shape::InsideOut() const {
    return Rewound(Changed(*this, [](Corner& corner) { corner.normal = -corner.normal; }));
}

Shape Shape::Warped(const std::function<Vec3(const Vec3&)>& move) const {
    constexpr float Step = 0.01f;
    return Changed(*this, [&](Corner& corner) {
        const Vec3 right = RightOf(corner.normal);
        const Vec3 up = glm::cross(right, corner.normal);
        const Vec3 moved = move(corner.position);
        const auto along = [&](const Vec3& direction) {
            return (move(corner.position + direction * Step) - moved) / Step;
        };
        // The move is also tried a centimetre up and a centimetre to the right, and the cross
        // product of the two changes gives the new normal. It must therefore give the same answer
        // whenever it gets the same point.
        const Vec3 normal = Normalized(glm::cross(along(up), along(right)));
        // Where the surface is squeezed to a line or a point there is no new normal, so the old
        // one stays.
        corner.normal = normal == Vec3{} ? corner.normal : normal;
        corner.position = moved;
    });
}

Shape Shape::Crumpled(float amount, std::uint64_t seed) const {
    return Changed(*this, [&](Corner& corner) {
        Random random(SeedAt(corner.position) + seed);
        const Vec3 push{random.Signed(), random.Signed(), random.Signed()};
        corner.position += push * amount;
        // Has to come before the normal changes. A push of 1 outwards keeps the shade; one of 1
        // inwards multiplies it by 0.7.
        corner.shade *= 0.85f + 0.15f * glm::dot(push, corner.normal);
        corner.normal = Normalized(corner.normal + push * 0.3f);
    });
}

Shape Shape::Shaded(const std::function<float(const Corner&)>& shadeAt) const {
    return Changed(*this, [&](Corner& corner) { corner.shade *= shadeAt(corner); });
}

Shape Shape::Fitted() const {
    Bounds used;
    for (const Corner& corner : corners) {
        used.Include(Vec3(corner.uv, 0));
    }
    // With U from 2 to 6, a corner at 3 goes to 0.25. The coordinates must spread both ways, as
    // their size is the divisor.
    return Changed(*this, [&](Corner& corner) { corner.uv = (corner.uv - Vec2(used.min)) / Vec2(used.Size()); });
}

Shape Shape::Quarter(int index) const {
    // Keeps filtering from reaching into the next picture.
    constexpr float Margin = 0.006f;
    // V runs upwards, so picture 0 spans (0.006, 0.506) to (0.494, 0.994). Expects coordinates
    // from 0 to 1, as Fitted gives.
    const Vec2 start = Vec2(index % 2, 1 - index / 2) / 2.0f + Margin;
    return Changed(*this, [&](Corner& corner) { corner.uv = start + corner.uv * (0.5f - 2 * Margin); });
}

Shape Shape::CrossGrained() const {
    return Changed(*this, [](Corner& corner) { std::swap(corner.uv.x, corner.uv.y); });
}

} // namespace Content
