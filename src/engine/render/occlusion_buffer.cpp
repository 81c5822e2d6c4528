#include "engine/render/occlusion_buffer.h"

namespace {

constexpr float NearClip = 0.05f;
constexpr float FurthestWall = 60;
/// The edges of walls hide next to nothing.
constexpr float LeastWallArea = 0.2f;
/// What lies on a wall must not be hidden by it.
constexpr float Margin = 0.03f;

int FirstCentreFrom(float edge, int limit) {
    return static_cast<int>(std::ceil(std::clamp(edge - 0.5f, 0.0f, static_cast<float>(limit))));
}

} // namespace

bool OcclusionBuffer::AnyFace(const Blocker& box, float leastArea, const auto& visit) const {
    const Vec3 eye = box.ToLocal(frustum.Origin());
    const Vec3 centre = frustum.ToLocal(box.centre);
    const auto halfAxis = [&](int axis) { return box.axes[axis % 3] * frustum.Axes() * box.halfSize[axis % 3]; };
    for (int axis = 0; axis < 3; ++axis) {
        const float area = 4 * box.halfSize[(axis + 1) % 3] * box.halfSize[(axis + 2) % 3];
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

bool OcclusionBuffer::AnyRun(const Face& face, const auto& visit) const {
    std::array<Vec2, 6> outline;
    std::size_t count = 0;
    for (std::size_t i = 0; i < face.size(); ++i) {
        const Vec3& from = face.at(i);
        const Vec3& to = face.at((i + 1) % face.size());
        if (from.z >= NearClip) {
            outline.at(count++) = ToPixels(from);
        }
        if ((from.z >= NearClip) != (to.z >= NearClip)) {
            outline.at(count++) = ToPixels(glm::mix(from, to, (NearClip - from.z) / (to.z - from.z)));
        }
    }

    std::array<float, Height> lefts;
    std::array<float, Height> rights;
    lefts.fill(Width);
    rights.fill(0);
    int firstRow = Height;
    int endRow = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const auto [low, high] =
            std::ranges::minmax(outline.at(i), outline.at((i + 1) % count), {}, [](const Vec2& end) { return end.y; });
        const int first = FirstCentreFrom(low.y, Height);
        const int end = FirstCentreFrom(high.y, Height);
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
                    nearness[i] = std::max(nearness[i], run.nearness);
                }
                return false;
            });
        }
    }
    Erode();
}

bool OcclusionBuffer::Hides(const Bounds& bounds) const {
    const Bounds padded = bounds.Padded(Margin);
    if (frustum.DistanceTo(padded) < 2 * NearClip) {
        return false;
    }
    const Vec3 halfSize = padded.Size() / 2.0f;
    const float depth = frustum.ToLocal(padded.Centre()).z + Length(halfSize);
    const float metresPerPixel = depth * frustum.Spread().y * 2 / Height;
    // Growing a small box until it is sure to cover some pixels can only show too much.
    const Blocker box{.centre = padded.Centre(), .halfSize = glm::max(halfSize, metresPerPixel)};

    return !AnyFace(box, 0, [this](Run run) {
        for (int i = run.first; i < run.end; ++i, run.nearness += run.step) {
            if (run.nearness >= nearness[i]) {
                return true;
            }
        }
        return false;
    });
}

Vec2 OcclusionBuffer::ToPixels(const Vec3& seen) const {
    return (Vec2(seen) / (frustum.Spread() * seen.z) + 1.0f) * Vec2(Width, Height) / 2.0f;
}

/// A wall covers a pixel as soon as it covers its centre. Taking a pixel off all round makes up for that.
void OcclusionBuffer::Erode() {
    const auto along = [](const std::vector<float>& from, std::vector<float>& to, std::size_t step) {
        to = from;
        for (std::size_t i = step; i + step < from.size(); ++i) {
            to[i] = std::min({from[i - step], from[i], from[i + step]});
        }
    };
    along(nearness, spare, 1);
    along(spare, nearness, Width);
}
