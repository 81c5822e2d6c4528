#pragma once

#include "engine/graphics/box_tree.h"
#include "engine/render/frustum.h"

/// A small depth picture of the walls, drawn by the processor, that tells what lies wholly behind them.
class OcclusionBuffer {
public:
    void Draw(const Frustum& view, std::span<const Blocker> blockers);

    /// For a box that touches the view.
    bool Hides(const Bounds& bounds) const;

private:
    static constexpr int Width = 160;
    static constexpr int Height = 90;
    static constexpr int TileWidth = 8;
    static constexpr int TileHeight = 6;
    static constexpr int Columns = Width / TileWidth;
    static constexpr int Rows = Height / TileHeight;

    /// A face's four corners, measured from the eye.
    using Face = std::array<Vec3, 4>;

    /// The pixels from `first` up to `end` of one row, and the face's nearness at the first.
    struct Run {
        int first = 0;
        int end = 0;
        float nearness = 0;
        float step = 0;
    };

    /// Stops, and is true, as soon as `visit` is.
    bool AnyFace(const Blocker& box, float leastArea, const auto& visit) const;
    bool AnyRun(const Face& face, const auto& visit) const;
    /// True only if walls nearer than all of it lie over the whole of the rectangle that it covers on the screen.
    bool WallsCover(const Blocker& box) const;
    /// True only if no wall lies before the box's centre: the pixel about it then sees the box's nearest face.
    bool ShowsCentre(const Blocker& box) const;
    /// From the box's centre to the middle of each of its faces, measured as the eye sees it.
    std::array<Vec3, 3> HalfAxesSeen(const Blocker& box) const;
    Vec2 ToPixels(const Vec3& seen) const;
    void Erode();
    void FindLeastInTiles();

    Frustum frustum;
    /// One over the depth; 0 where there is no wall.
    std::vector<float> nearness = std::vector<float>(std::size_t{Width} * Height);
    std::vector<float> spare = nearness;
    /// The least nearness in each tile of `TileWidth` by `TileHeight` pixels.
    std::array<float, std::size_t{Columns} * Rows> leastInTile{};
};
