/*
 * Shapes, paints and covers a head from one set of level skull cuts. SkullAt turns a height and an
 * angle into a point, and the face mesh, the face texture and the hair all go through it.
 * PaintFace and AddHead also share AngleAt and the range from Chin to Crown, which keeps painted
 * features on the geometry they belong to. Work is in millimetres until PointAt and AddHair
 * convert to metres; HeadPose then places the points on the skeleton.
 */
#include "content/characters/head.h"

#include "engine/core/curve.h"
#include "engine/core/random.h"

namespace Content::Anatomy {
namespace {

constexpr float Millimetre = 0.001f;
constexpr float Chin = -118;
constexpr float Crown = 113;

/// A level cut through the bare skull.
struct Section {
    float y;
    float halfWidth;
    float front;
    // Front and back are both positions along z, not depths: at the chin the back is at 56, ahead
    // of the axis.
    float back;
};

constexpr std::array<Section, 13> Sections{{{Chin, 2, 62, 56},
                                            {-113, 19, 78, 25},
                                            {-100, 35, 86, -5},
                                            {-80, 51, 88, -40},
                                            {-55, 62, 89, -66},
                                            {-25, 69, 89, -86},
                                            {0, 72, 88, -96},
                                            {25, 73, 90, -101},
                                            {55, 70, 85, -97},
                                            {80, 58, 69, -82},
                                            {100, 37, 41, -56},
                                            {110, 17, 14, -30},
                                            {Crown, 1, -7, -9}}};

/// Closest together about the eyes, the nose and the mouth.
constexpr std::array<float, 27> RowHeights{Crown, 110, 100, 82,  58,  36,  25,  17,  9,   1,   -7,   -15,  -24, -33,
                                           -41,   -47, -54, -61, -66, -68, -70, -76, -84, -94, -104, -113, Chin};

// Joins one measure of the sections into a curve, taking each slope from the neighbours on either
// side. Half width at y = 0 gets (73 - 69) / (25 + 25) = 0.08; the ends use their one neighbour.
// Heights must keep rising, as their difference is the divisor.
Curve Through(float Section::*measure) {
    Curve curve;
    for (std::size_t index = 0; index < Sections.size(); ++index) {
        const Section& below = Sections.at(index == 0 ? 0 : index - 1);
        const Section& above = Sections.at(std::min(index + 1, Sections.size() - 1));
        curve.keys.push_back({Sections.at(index).y, Sections.at(index).*measure,
                              (above.*measure - below.*measure) / (above.y - below.y)});
    }
    return curve;
}

/// In millimetres.
Vec3 SkullAt(float y, float angle) {
    static const Curve halfWidth = Through(&Section::halfWidth);
    static const Curve front = Through(&Section::front);
    static const Curve back = Through(&Section::back);

    // A face is flatter than the back of a head.
    const float ahead = std::cos(angle);
    // A fractional power of a negative number is not a number, so the back half keeps its plain
    // cosine. At 60 degrees 0.5 becomes 0.57, which brings the cheek forward.
    const float depth = ahead > 0 ? std::pow(ahead, 0.8f) : ahead;
    return {halfWidth.Evaluate(y) * std::sin(angle), y, Lerp(back.Evaluate(y), front.Evaluate(y), (depth + 1) / 2)};
}

/// Gives the face most of the mesh and of the texture.
float AngleAt(float around) {
    const float aside = around * 2 - 1;
    // Ends at plus and minus Pi, but half way out it reaches only 0.5 * (0.36 + 0.04) = 0.2 of Pi,
    // or 36 degrees.
    return Pi * aside * (0.36f + 0.64f * aside * aside * aside * aside);
}

Vec2 PlaceOnFace(float y, float angle) {
    const float x = SkullAt(y, angle).x;
    // At eye level the half width is 72, so the count runs on from 72 at the side to 144 at the
    // back.
    return {std::abs(angle) <= Pi / 2 ? x : std::copysign(144.0f, angle) - x, y};
}

/// How much of the jaw's movement a place takes. The lips part cleanly; the cheeks stretch.
float JawShare(Vec2 place, float gape) {
    // `gape` must be above 0. The change from still to moving takes 4 mm in the middle of the
    // mouth and 26 at its corner.
    const float aside = std::abs(place.x) / gape;
    const float spread = 4 + 22 * aside * aside * aside * aside;
    return SmoothStep(0.5f + (MouthY - place.y) / std::min(spread, 90.0f)) * InverseLerp(110, 75, std::abs(place.x));
}

TexturePtr PaintStrands(const Hair& hair) {
    return WorldOnly(Texture::Painted("Hair", 256, 64, [&](Vec2 uv) {
        const float wander = (TilingNoise(uv.x * 8, uv.y * 3, 8, 4) - 0.5f) * 0.03f;
        const float lock = TilingNoise((uv.x + wander) * 32, uv.y * 0.7f + 0.3f, 32, 4, 1);
        const float strand = TilingNoise((uv.x + wander) * 128, uv.y * 2 + 0.3f, 128, 4, 2);
        // Tips are ragged and the rest fuller: with thinness 0.3, the threshold falls from 0.6 at
        // the lower edge to 0.18 at v = 0.29.
        const float needed = Lerp(0.6f, hair.thinness * 0.6f, uv.y / (0.14f + hair.thinness * 0.5f));
        return Color(Rgb(hair.colour) * (0.3f + 0.6f * lock + 0.7f * strand), (lock + strand) / 2 > needed ? 1 : 0);
    }));
}

} // namespace

float HeadShape::ReliefAt(Vec2 place) const {
    float relief = 0;
    for (const Bump& bump : bumps) {
        relief += bump.height * Falloff({std::abs(place.x), place.y}, bump.centre, bump.radii);
    }
    return relief;
}

Vec3 HeadShape::PointAt(float y, float angle) const {
    Vec3 point = SkullAt(y, angle);
    point.x *= Lerp(1.0f, jaw, InverseLerp(-10, -90, y));
    const Vec3 outwards = Normalized({std::sin(angle) * 0.6f, 0, std::cos(angle)});
    return (point + outwards * ReliefAt(PlaceOnFace(y, angle))) * Millimetre;
}

float Hair::EdgeAt(float angle) const {
    const float degrees = std::abs(glm::degrees(angle));
    const float beforeEars = Lerp(fringe, sides, SmoothStep(InverseLerp(42, 74, degrees)));
    // The limit ends the hair at `top` wherever the edge would be higher, so a bald brow gets a
    // strip of no height.
    return std::min(Lerp(beforeEars, nape, SmoothStep(InverseLerp(95, 140, degrees))), top);
}

TexturePtr PaintFace(const HeadShape& shape, const Vec3& complexion, const std::function<void(Brush&)>& paint) {
    return WorldOnly(Texture::Painted("Face", Texture::WorldSize, Texture::WorldSize, [&](Vec2 uv) {
        const Vec2 place = PlaceOnFace(Lerp(Chin, Crown, uv.y), AngleAt(uv.x));
        Brush brush(place, complexion);
        brush.Shade(0.86f + 0.14f * brush.Noise({17, 21}) + 0.1f * brush.Noise({3, 3}));

        // A torch held at the eye shows no form, so the form is painted in: lit from above, and dark in the hollows.
        const float here = shape.ReliefAt(place);
        // A place darkens if the relief 5 mm above it stands out further, and also if the skin on
        // either side does. Values of 5 and 4 give 1 - 0.2 - 0.088 = 0.71.
        const float overhang = shape.ReliefAt(place + Vec2(0, 5)) - here;
        const float walls = shape.ReliefAt(place + Vec2(6, 0)) + shape.ReliefAt(place - Vec2(6, 0)) - 2 * here;
        brush.Shade(std::clamp(1 - 0.04f * overhang - 0.022f * walls, 0.5f, 1.1f));
        brush.Shade(Lerp(1.0f, 0.72f, InverseLerp(35, 80, std::abs(place.x))) *
                    Lerp(1.0f, 0.65f, InverseLerp(-104, Chin, place.y)));

        brush.SetIsMirrored(true);
        paint(brush);
        return brush.Result();
    }));
}

void AddHead(Skin& skin, const Skeleton& skeleton, const HeadShape& shape, const MaterialPtr& face) {
    constexpr float ThroatDepth = 0.06f;
    skin.AddSurface(face, RowHeights.size(), shape.sides, [&](int row, float around) {
        const float y = RowHeights.at(row);
        const float angle = AngleAt(around);
        SkinPoint point{
            shape.PointAt(y, angle), {around, Lerp(0.004f, 0.996f, InverseLerp(Chin, Crown, y))}, On(Bone::Gaze)};
        if (shape.gape > 0) {
            const Vec2 place = PlaceOnFace(y, angle);
            point.weight = Between(Bone::Gaze, Bone::Jaw, JawShare(place, shape.gape));
            // Relies on RowHeights holding exactly MouthY. That row lies between the lips and is
            // pushed back as a dark throat, along the head's own z, so before HeadPose is applied.
            if (y == MouthY && std::abs(place.x) < shape.gape) {
                point.position.z -= ThroatDepth * Falloff(place, {0, MouthY}, Vec2(shape.gape * 1.3f));
                point.tint = Colors::Black;
            }
        }
        point.position = skeleton.HeadPose().Point(point.position);
        return point;
    });
}

void AddHair(Skin& skin, const Skeleton& skeleton, const Hair& hair) {
    constexpr std::array Drops{0.0f, 0.03f, 0.1f, 0.22f, 0.38f, 0.58f, 0.8f, 1.0f};
    constexpr float Widest = 22;
    const MaterialPtr strands =
        MakeMaterial({.name = "Hair", .texture = PaintStrands(hair), .blend = Blend::CutOut, .isTwoSided = true});
    const bool hangs = hair.sides < -30;

    skin.AddSurface(strands, Drops.size(), 20, [&](int row, float around) {
        const float angle = (around - 0.5f) * 2 * Pi;
        const float y = Lerp(hair.top, hair.EdgeAt(angle), Drops.at(row));
        // Below Widest, long hair keeps the skull's outline at that height, so it falls straight
        // instead of closing in under the jaw.
        const Vec3 scalp = SkullAt(hangs ? std::max(y, Widest) : y, angle);
        // Round a bald crown it grows out of the skin.
        const float lift = hair.top < Crown ? Lerp(-3.0f, hair.thickness, (hair.top - y) / 12) : hair.thickness;
        const Vec3 lifted =
            Vec3(scalp.x, y, scalp.z) + Normalized({scalp.x, std::max(y - Widest, 0.0f), scalp.z}) * lift;
        return SkinPoint{skeleton.HeadPose().Point(lifted * Millimetre),
                         {around, Lerp(0.98f, 0.02f, Drops.at(row))},
                         On(Bone::Gaze)};
    });
}

} // namespace Content::Anatomy
