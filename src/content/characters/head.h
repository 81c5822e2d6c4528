#pragma once

#include "content/characters/brush.h"
#include "content/characters/skin.h"

namespace Content::Anatomy {

// A face is laid out in millimetres as seen from in front, on a head of the ordinary size. X runs from its middle, and
// on round the sides to 144 at the back. Y runs from the level of the eyes: the chin is at -118, the crown at 113.

inline constexpr float EyeX = 32;
inline constexpr float MouthY = -68;

/// A swelling on both sides of the face, or a hollow.
struct Bump {
    Vec2 centre;
    Vec2 radii;
    float height = 0;
};

struct HeadShape {
    std::vector<Bump> bumps;
    /// Multiplies the width of the lower face.
    float jaw = 1;
    /// From the middle to a corner of a mouth that opens; 0 for one that is only painted.
    float gape = 0;
    int sides = 22;

    /// How far the face stands out from the bare skull.
    float ReliefAt(Vec2 place) const;
    /// On the skin, in metres.
    Vec3 PointAt(float y, float angle) const;
};

struct Hair {
    std::uint32_t colour = 0;
    // How far down it comes.
    float fringe = 62;
    float sides = 5;
    float nape = -55;
    /// Above this the head is bald.
    float top = 113;
    float thickness = 8;
    /// From 0 to 1: how much of it is missing.
    float thinness = 0;

    /// Its lower edge, this many radians round from the front.
    float EdgeAt(float angle) const;
};

/// `paint` adds the features to skin that is already shaded by its own hollows.
TexturePtr PaintFace(const HeadShape& shape, const Vec3& complexion, const std::function<void(Brush&)>& paint);

void AddHead(Skin& skin, const Skeleton& skeleton, const HeadShape& shape, const MaterialPtr& face);
void AddHair(Skin& skin, const Skeleton& skeleton, const Hair& hair);

} // namespace Content::Anatomy
