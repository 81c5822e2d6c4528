/*
 * Draws the walls near the view into a small grid of nearness values, then tests boxes against it.
 * Draw must come before Hides, as it leaves the frustum, the shrunken picture and the least
 * nearness per tile that the tests read. Walls and tested boxes share one path: AnyFace picks the
 * faces turned to the eye and AnyRun cuts each into rows of pixels, while the visitor either
 * writes nearness or compares it. Hides tries two cheap tests before that path. Doubtful cases
 * lean towards showing a box, because a wrongly hidden one would be missing from the picture.
 */
#include "engine/render/occlusion_buffer.h"

namespace {

constexpr float NearClip = 0.05f;
constexpr float FurthestWall = 60;
/// The edges of walls hide next to nothing.
constexpr float LeastWallArea = 0.2f;
/// What lies on a wall must not be hidden by it.
constexpr float Margin = 0.03f;

// The first pixel whose centre lies at or beyond the edge: 2.3 gives 2, whose centre is 2.5, and
// 2.6 gives 3. Used for both ends of a half-open range, it lets faces that share an edge neither
// overlap nor leave a gap.
int FirstCentreFrom(float edge, int limit) {
    return static_cast<int>(std::ceil(std::clamp(edge - 0.5f, 0.0f, static_cast<float>(limit))));
}

} // namespace

bool OcclusionBuffer::AnyFace(const Blocker& box, float leastArea, const auto& visit) const {
    const Vec3 eye = box.ToLocal(frustum.Origin());
    const Vec3 centre = frustum.ToLocal(box.centre);
    const std::array<Vec3, 3> halfAxes = HalfAxesSeen(box);
    const auto halfAxis = [&](int axis) { return halfAxes.at(axis % 3); };
    for (int axis = 0; axis < 3; ++axis) {
        const float area = 4 * box.halfSize[(axis + 1) % 3] * box.halfSize[(axis + 2) % 3];
        // An eye between the planes of two opposite faces sees neither from outside. This also
        // leaves out faces seen edge-on, for which AnyRun would divide by zero.
        if (std::abs(eye[axis]) <= box.halfSize[axis] || area < leastArea) {
            continue;
        }
        const Vec3 middle = centre + halfAxis(axis) * glm::sign(eye[axis]);
        const Vec3 u = halfAxis(axis + 1);
        const Vec3 v = halfAxis(axis + 2);
        if (AnyRun({middle - u - v, middle + u - v, middle + u + v, middle - u + v}, visit)) {
            return true;
        }
    }
    return false;
}

// Clips the face at the near plane, finds the left and right end of each row, and hands the rows
// to `visit`. A face wholly behind the near plane leaves no outline, so nothing is visited.
bool OcclusionBuffer::AnyRun(const Face& face, const auto& visit) const {
    std::array<Vec2, 6> outline;
    std::size_t count = 0;
    for (std::size_t i = 0; i < face.size(); ++i) {
        const Vec3& from = face.at(i);
        const Vec3& to = face.at((i + 1) % face.size());
        if (from.z >= NearClip) {
            outline.at(count++) = ToPixels(from);
        }
        // An edge that crosses the near plane adds the point where it does. From depth 0.03 to
        // 0.13 that is (0.05 - 0.03) / 0.10 = 0.2 of the way. A cut can turn four corners into
        // five.
        if ((from.z >= NearClip) != (to.z >= NearClip)) {
            outline.at(count++) = ToPixels(glm::mix(from, to, (NearClip - from.z) / (to.z - from.z)));
        }
    }

    std::array<float, Height> lefts;
    std::array<float, Height> rights;
    // Starting from the wrong ends makes a row that no edge touches an empty run.
    lefts.fill(Width);
    rights.fill(0);
    int firstRow = Height;
    int endRow = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const auto [low, high] =
            std::ranges::minmax(outline.at(i), outline.at((i + 1) % count), {}, [](const Vec2& end) { return end.y; });
        const int first = FirstCentreFrom(low.y, Height);
        const int end = FirstCentreFrom(high.y, Height);
        // A level edge crosses no row centre, so its slope is never used and must not be divided
        // out.
        const float slope = first < end ? (high.x - low.x) / (high.y - low.y) : 0;
        for (int row = first; row < end; ++row) {
            const float x = low.x + (static_cast<float>(row) + 0.5f - low.y) * slope;
            lefts.at(row) = std::min(lefts.at(row), x);
            rights.at(row) = std::max(rights.at(row), x);
        }
        firstRow = std::min(firstRow, first);
        endRow = std::max(endRow, end);
    }

    // Nearness is linear over the screen: it is `plane` · (the point seen one metre ahead).
    const Vec3 normal = glm::cross(face[1] - face[0], face[3] - face[0]);
    // Each point p of the face has normal · p = normal · face[0]. Dividing by p's depth leaves one
    // over the depth on one side. A wall square to the view at 4 m gives (0, 0, 0.25), so its
    // nearness is 0.25 at every pixel.
    const Vec3 plane = normal / glm::dot(normal, face[0]);
    const Vec2 perPixel = frustum.Spread() * 2.0f / Vec2(Width, Height);
    for (int row = firstRow; row < endRow; ++row) {
        const int first = FirstCentreFrom(lefts.at(row), Width);
        const int end = FirstCentreFrom(rights.at(row), Width);
        const Vec3 ahead{(Vec2(first, row) + 0.5f) * perPixel - frustum.Spread(), 1};
        if (visit(Run{row * Width + first, row * Width + end, glm::dot(plane, ahead), plane.x * perPixel.x})) {
            return true;
        }
    }
    return false;
}

void OcclusionBuffer::Draw(const Frustum& view, std::span<const Blocker> blockers) {
    frustum = view;
    std::ranges::fill(nearness, 0.0f);
    for (const Blocker& blocker : blockers) {
        if (blocker.isWall && view.Touches(blocker.bounds) && view.DistanceTo(blocker.bounds) < FurthestWall) {
            AnyFace(blocker, LeastWallArea, [this](Run run) {
                for (int i = run.first; i < run.end; ++i, run.nearness += run.step) {
                    // Where walls overlap the nearest one counts, whatever the order they come in.
                    nearness[i] = std::max(nearness[i], run.nearness);
                }
                return false;
            });
        }
    }
    // The tiles must be taken from the shrunken picture, or WallsCover would trust wall edges that
    // Erode takes away.
    Erode();
    FindLeastInTiles();
}

bool OcclusionBuffer::Hides(const Bounds& bounds) const {
    const Bounds padded = bounds.Padded(Margin);
    if (frustum.DistanceTo(padded) < 2 * NearClip) {
        return false;
    }
    const Vec3 halfSize = padded.Size() / 2.0f;
    const float depth = frustum.ToLocal(padded.Centre()).z + Length(halfSize);
    // Taken at the greatest depth the box can reach, so that it is large enough at any nearer one.
    // At 45 m with a vertical spread of 0.5, a pixel is 45 * 0.5 * 2 / 90 = 0.5 m high.
    const float metresPerPixel = depth * frustum.Spread().y * 2 / Height;
    // Growing a small box until it is sure to cover some pixels can only show too much.
    const Blocker box{.centre = padded.Centre(), .halfSize = glm::max(halfSize, metresPerPixel)};
    // Most boxes are either wholly behind walls or show their middle, and each is cheaper to tell than face by face.
    if (WallsCover(box)) {
        return true;
    }
    if (ShowsCentre(box)) {
        return false;
    }

    // One pixel at which the box is as near as the wall is enough to show it. Open pixels hold 0
    // and so show any box. A box without a single run would count as hidden, which is why it has
    // to touch the view.
    return !AnyFace(box, 0, [this](Run run) {
        for (int i = run.first; i < run.end; ++i, run.nearness += run.step) {
            if (run.nearness >= nearness[i]) {
                return true;
            }
        }
        return false;
    });
}

bool OcclusionBuffer::WallsCover(const Blocker& box) const {
    const Vec3 centre = frustum.ToLocal(box.centre);
    const std::array<Vec3, 3> halfAxes = HalfAxesSeen(box);
    const float nearest = centre.z - std::abs(halfAxes[0].z) - std::abs(halfAxes[1].z) - std::abs(halfAxes[2].z);
    // With every corner well in front of the eye, ToPixels can divide by the depth.
    if (nearest < 2 * NearClip) {
        return false;
    }
    Vec2 low(Width, Height);
    Vec2 high(0);
    for (int corner = 0; corner < 8; ++corner) {
        Vec3 seen = centre;
        for (int axis = 0; axis < 3; ++axis) {
            // The three bits of `corner` choose the signs: 5 is binary 101, so plus, minus, plus.
            seen += halfAxes.at(axis) * ((corner >> axis & 1) != 0 ? 1.0f : -1.0f);
        }
        const Vec2 pixel = ToPixels(seen);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    const auto tiles = [](float from, float to, int tileSize, int limit) {
        const auto tile = [&](float edge) { return std::clamp(static_cast<int>(edge) / tileSize, 0, limit - 1); };
        return std::pair(tile(std::max(from, 0.0f)), tile(std::max(to, 0.0f)));
    };
    const auto [firstColumn, lastColumn] = tiles(low.x, high.x, TileWidth, Columns);
    const auto [firstRow, lastRow] = tiles(low.y, high.y, TileHeight, Rows);
    const float nearness = 1 / nearest;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            // A box whose nearest point is 10 m away has nearness 0.1. A tile wholly behind a wall
            // at 8 m holds 0.125 and passes, but a single open pixel makes it 0 and fails.
            if (leastInTile.at(row * Columns + column) <= nearness) {
                return false;
            }
        }
    }
    return true;
}

// False only means that this test cannot tell, as when the centre is off the screen.
bool OcclusionBuffer::ShowsCentre(const Blocker& box) const {
    const Vec3 centre = frustum.ToLocal(box.centre);
    if (centre.z < NearClip) {
        return false;
    }
    const glm::ivec2 pixel(glm::floor(ToPixels(centre)));
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= Width || pixel.y >= Height) {
        return false;
    }
    return nearness[static_cast<std::size_t>(pixel.y * Width + pixel.x)] <= 1 / centre.z;
}

std::array<Vec3, 3> OcclusionBuffer::HalfAxesSeen(const Blocker& box) const {
    std::array<Vec3, 3> halfAxes;
    for (int axis = 0; axis < 3; ++axis) {
        // With the vector on the left, glm takes its dot product with each of the frustum's axes,
        // which turns a direction in the world into one seen from the eye.
        halfAxes.at(axis) = box.axes[axis] * frustum.Axes() * box.halfSize[axis];
    }
    return halfAxes;
}

// The edges of the view, at ± spread times depth, land on 0 and on the full width or height; a
// point straight ahead lands on (80, 45). The depth must not be 0.
Vec2 OcclusionBuffer::ToPixels(const Vec3& seen) const {
    return (Vec2(seen) / (frustum.Spread() * seen.z) + 1.0f) * Vec2(Width, Height) / 2.0f;
}

/// A wall covers a pixel as soon as it covers its centre. Taking a pixel off all round makes up for that.
void OcclusionBuffer::Erode() {
    const auto along = [](const std::vector<float>& from, std::vector<float>& to, std::size_t step) {
        std::copy_n(from.begin(), step, to.begin());
        std::copy_n(from.end() - static_cast<std::ptrdiff_t>(step), step, to.end() - static_cast<std::ptrdiff_t>(step));
        for (std::size_t i = step; i + step < from.size(); ++i) {
            to[i] = std::min({from[i - step], from[i], from[i + step]});
        }
    };
    // Least of three along the rows, then along the columns, gives the least of each 3 by 3 block.
    // The second buffer keeps a pass from reading values it has already lowered. At a row's end
    // the neighbour belongs to the next row, which can only lower a value and so hide less.
    along(nearness, spare, 1);
    along(spare, nearness, Width);
}

void OcclusionBuffer::FindLeastInTiles() {
    leastInTile.fill(std::numeric_limits<float>::max());
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // Pixel (17, 13) falls in column 2 of row 2, which is entry 2 * 20 + 2 = 42.
            float& least = leastInTile.at((y / TileHeight) * Columns + x / TileWidth);
            least = std::min(least, nearness[y * Width + x]);
        }
    }
}
