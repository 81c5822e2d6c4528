/*
 * Builds the skin of a figure below the head, as tubes of rings placed from the skeleton's joints
 * and the body's measures. `AddBody` makes the materials, then adds the trunk, the neck and, for
 * both sides, the arm, hand, leg and foot. The functions that return `Rings` decide shape, bone
 * weights and shading; `AddDressedLimb` shares a limb between cloth and flesh. Rings are counted
 * by number in `Outfit::Sleeves`, in `FirstRingOnLegs` and where a long top removes the thighs, so
 * a ring added or removed must be matched there.
 */
#include "content/characters/body.h"

#include "content/characters/cloth.h"

namespace Content::Anatomy {
namespace {

using Rings = std::vector<Ring>;

constexpr Color Grey(float brightness) {
    return {brightness, brightness, brightness, 1};
}

constexpr Color Muddy{0.68f, 0.67f, 0.65f, 1};

// The rings run from the neck downwards. A short top has eight and ends a fifth of the way from
// hip to knee; a long one has ten and ends 0.02 above the knee.
Rings TrunkRings(const Skeleton& skeleton, bool isLong) {
    const Physique& body = skeleton.Measures();
    const float wide = body.shoulderWidth;
    const float deep = 0.115f * body.girth;
    const float seat = body.hipWidth + 0.098f * body.girth;
    // The waist's ring is moved forward by `waist.y - deep * 0.9f`, so its back stays 0.9 `deep`
    // behind the spine joint however large the belly is. With a `belly` of 1.5 the radius is 1.38
    // `deep` and the shift 0.48 `deep`.
    const Vec2 waist = Vec2(seat * 0.86f, deep * 0.92f) * body.belly;
    const float collar = Lerp(body.shoulder, body.skull, 0.42f);
    Rings rings{
        {{0, collar, -0.008f}, Vec2(0.062f * std::sqrt(body.girth)), Between(Bone::Chest, Bone::Neck)},
        {{0, Lerp(body.shoulder, collar, 0.55f), -0.008f}, {wide * 0.52f, deep * 0.66f}, On(Bone::Chest)},
        {{0, body.shoulder - 0.008f, -0.005f}, {wide * 1.06f, deep * 0.8f}, On(Bone::Chest)},
        {{0, Lerp(body.shoulder, body.hip, 0.2f), 0.005f}, {wide * 0.96f, deep * 1.04f}, On(Bone::Chest)},
        {skeleton.At(Bone::Chest) + Vec3(0, -0.02f, 0.008f),
         {wide * 0.88f, deep * 1.06f},
         Between(Bone::Chest, Bone::Spine)},
        {skeleton.At(Bone::Spine) + Vec3(0, 0, waist.y - deep * 0.9f), waist, Between(Bone::Spine, Bone::Hips)},
        {skeleton.At(Bone::Hips), {seat, deep * 1.08f}, On(Bone::Hips)},
        {{0, Lerp(body.hip, body.knee, 0.2f), 0}, {seat * 1.04f, deep * 1.08f}, On(Bone::Hips), Grey(0.85f)},
    };
    if (isLong) {
        // The skirt's rings name no bone, because `AddTrunk` spreads them over the two thighs.
        rings.push_back({{0, Lerp(body.hip, body.knee, 0.6f), 0}, {seat * 1.1f, deep * 1.12f}});
        rings.push_back({{0, body.knee - 0.02f, 0}, {seat * 1.14f, deep * 1.1f}, {}, Grey(0.8f)});
    }
    return rings;
}

void AddTrunk(Skin& skin, const Skeleton& skeleton, const Outfit& outfit) {
    // The index in `TrunkRings` of the first ring below the hip joint. It has to move when a ring
    // is added above that one.
    constexpr int FirstRingOnLegs = 7;
    constexpr int Sides = 16;
    const Rings rings = TrunkRings(skeleton, outfit.isLong);
    const int rows = static_cast<int>(rings.size());
    const MaterialPtr cloth =
        MakeCloth(outfit.top, {0.9f, rings.front().centre.y - rings.back().centre.y}, outfit.trim);

    // The extra row puts its points on the last ring's centre, which caps the tube. It is handled
    // first because `rings` has no entry for it.
    skin.AddSurface(cloth, rows + 1, Sides, [&](int row, float around) {
        if (row == rows) {
            // Shadow closes the hem.
            return SkinPoint{
                rings.back().centre, {}, Between({Bone::Thigh, Side::Left}, {Bone::Thigh, Side::Right}), Colors::Black};
        }
        SkinPoint point = Skin::PointOn(rings, row, around);
        const float x = point.position.x;
        if (row == FirstRingOnLegs) {
            // The thigh on the point's own side takes 0.65 of the weight and the hips keep the
            // rest, which eases the cloth from the pelvis into the moving legs.
            point.weight = Between(Bone::Hips, {Bone::Thigh, x < 0 ? Side::Left : Side::Right}, 0.65f);
        } else if (row > FirstRingOnLegs) {
            // The weight passes from the left thigh to the right across the middle: an `x` of
            // -0.07 gives 0, 0 gives a half and 0.07 gives 1. The skirt therefore spans the gap
            // between the legs instead of splitting.
            point.weight =
                Between({Bone::Thigh, Side::Left}, {Bone::Thigh, Side::Right}, InverseLerp(-0.07f, 0.07f, x));
        }
        if (row == rows - 1) {
            // Both sines repeat when `around` grows by 1, after 7 and 3 periods, so the torn edge
            // meets itself. `tear` lies between -1 and 1, so a point is lowered by 0 up to
            // `tatters`.
            const float tear = std::sin(around * Pi * 14) * std::sin(around * Pi * 6 + 1);
            point.position.y -= outfit.tatters * (1 + tear) / 2;
        }
        return point;
    });
}

// The neck reaches down to the shoulder, below the trunk's first ring at 0.42 of the way from
// shoulder to skull, so that no gap opens at the collar.
Rings NeckRings(const Skeleton& skeleton) {
    const Physique& body = skeleton.Measures();
    const Vec2 radii(0.05f * std::pow(body.girth, 0.8f));
    return {{{0, body.skull + 0.02f, 0}, radii * 1.1f, Between(Bone::Head, Bone::Gaze), Grey(0.4f)},
            {{0, Lerp(body.shoulder, body.skull, 0.65f), -0.002f}, radii * 0.94f, On(Bone::Neck), Grey(0.6f)},
            {{0, body.shoulder, -0.005f}, radii * 1.2f, On(Bone::Chest), Grey(0.85f)}};
}

// `Outfit::Sleeves` counts these eight rings from the shoulder: 3 ends a sleeve halfway down the
// upper arm, 7 halfway down the forearm, and 8 at the wrist.
Rings ArmRings(const Skeleton& skeleton, Side side) {
    const Joint upper(Bone::UpperArm, side);
    const Joint lower(Bone::Forearm, side);
    const Vec3 shoulder = skeleton.At(upper);
    const Vec3 elbow = skeleton.At(lower);
    const Vec3 wrist = skeleton.At(Bone::Hand, side);
    const float girth = skeleton.Measures().girth;
    return {{shoulder + Vec3(-0.02f * SignOf(side), 0.03f, 0), Vec2(0.012f), Between(upper, Bone::Chest)},
            {shoulder + Axis::Down * 0.01f, Vec2(0.044f, 0.052f) * girth, Between(upper, Bone::Chest, 0.2f)},
            {Lerp(shoulder, elbow, 0.5f), Vec2(0.04f, 0.046f) * girth, On(upper)},
            {Lerp(shoulder, elbow, 0.86f), Vec2(0.036f) * girth, On(upper)},
            {elbow, Vec2(0.038f) * girth, Between(upper, lower), Grey(0.85f)},
            {Lerp(elbow, wrist, 0.18f), Vec2(0.038f) * girth, On(lower)},
            {Lerp(elbow, wrist, 0.5f), Vec2(0.033f, 0.03f) * girth, On(lower)},
            {wrist, Vec2(0.026f, 0.02f) * girth, Between(lower, {Bone::Hand, side})}};
}

// A ring at a joint is shared by the bones on both sides of it, and the ones between follow a
// single bone, so bending stays near the hip, knee and ankle. The first two rings are the thigh
// that a long top hides, and the last is the ankle that bare feet leave uncovered.
Rings LegRings(const Skeleton& skeleton, Side side) {
    const Joint upper(Bone::Thigh, side);
    const Joint lower(Bone::Shin, side);
    const Vec3 hip = skeleton.At(upper);
    const Vec3 knee = skeleton.At(lower);
    const Vec3 ankle = skeleton.At(Bone::Foot, side);
    const float girth = skeleton.Measures().girth;
    return {{hip + Axis::Up * 0.02f, Vec2(0.05f) * girth, Between(upper, Bone::Hips), Grey(0.6f)},
            {Lerp(hip, knee, 0.25f), Vec2(0.075f) * girth, On(upper), Grey(0.8f)},
            {Lerp(hip, knee, 0.86f), Vec2(0.053f) * girth, On(upper)},
            {knee, Vec2(0.051f, 0.057f) * girth, Between(upper, lower)},
            {Lerp(knee, ankle, 0.14f), Vec2(0.048f) * girth, On(lower)},
            {Lerp(knee, ankle, 0.4f), Vec2(0.05f, 0.053f) * girth, On(lower)},
            {Lerp(knee, ankle, 0.82f), Vec2(0.034f) * girth, On(lower)},
            {ankle + Axis::Down * 0.01f, Vec2(0.031f, 0.036f) * girth, Between(lower, {Bone::Foot, side}), Grey(0.8f)}};
}

Rings FootRings(const Skeleton& skeleton, Side side, const Color& tint) {
    const Joint foot(Bone::Foot, side);
    const Vec3 ankle = skeleton.At(foot);
    const Vec3 heel = Flat(ankle);
    // Used as a radius around `middle`, so the sole reaches half a `length` behind the ankle and
    // one and a half in front. A knee at 0.5 gives 0.13; one at 0.6 would give 0.156 and is held
    // at 0.14.
    const float length = std::min(skeleton.Measures().knee * 0.26f, 0.14f);
    const float width = 0.048f * std::sqrt(skeleton.Measures().girth);
    const Vec3 middle = heel + Axis::Forward * length * 0.5f;
    return {{ankle + Axis::Up * 0.01f, Vec2(width * 0.6f), On(foot), tint},
            {Lerp(middle, ankle, 0.62f), {width * 0.85f, length * 0.62f}, On(foot), tint},
            {middle + Axis::Up * ankle.y * 0.36f, {width, length * 0.96f}, On(foot), tint},
            {middle, {width, length}, On(foot), tint * Grey(0.6f)},
            {middle + Axis::Down * 0.001f, Vec2(0.001f), On(foot), tint * Grey(0.5f)}};
}

/// `way` is from the knuckle to the tip.
Rings FingerRings(const Vec3& knuckle, const Vec3& way, float radius, const std::array<Joint, 3>& joints) {
    // The first ring lies a tenth of `way` behind the knuckle, which roots the finger in the palm.
    // The radius swells again at the middle, where the weight passes from the second joint to the
    // third.
    return {{knuckle - way * 0.1f, Vec2(radius * 1.15f), On(joints[0])},
            {knuckle + way * 0.25f, Vec2(radius * 0.9f), On(joints[1])},
            {knuckle + way * 0.5f, Vec2(radius * 1.1f), Between(joints[1], joints[2]), Grey(0.8f)},
            {knuckle + way * 0.82f, Vec2(radius * 0.8f), On(joints[2]), Grey(0.85f)},
            {knuckle + way, Vec2(radius * 0.3f), On(joints[2]), Grey(0.5f)}};
}

void AddHand(Skin& skin, const Skeleton& skeleton, Side side, const MaterialPtr& flesh) {
    const Physique& body = skeleton.Measures();
    const Joint hand(Bone::Hand, side);
    const Vec3 wrist = skeleton.At(hand);
    const Vec3 knuckles = skeleton.At(Bone::Fingers, side);
    // The hand widens more slowly than the palm lengthens: twice the default `palm` gives about
    // 1.32 times the width.
    const float width = 0.042f * std::pow(body.palm / Physique{}.palm, 0.4f) * std::sqrt(body.girth);
    const Rings palm{{wrist + Axis::Up * 0.012f, Vec2(0.025f, 0.019f) * body.girth, On(hand)},
                     {Lerp(wrist, knuckles, 0.45f), {width * 0.95f, width * 0.42f}, On(hand)},
                     {knuckles, {width * 1.05f, width * 0.3f}, On(hand)},
                     {knuckles + Axis::Down * 0.008f, {width * 0.8f, 0.001f}, On(hand), Grey(0.6f)}};
    skin.AddLimb(flesh, palm, 6);

    const Vec3 outwards = Axis::Right * SignOf(side);
    // Squared, so that long fingers also splay at a wider angle. A `finger` of 0.1 gives 0.009 and
    // one of 0.2 gives 0.036: twice the length, with twice the slant.
    const float fan = 0.9f * body.finger * body.finger;
    // From the thumb's side outwards: the place across the knuckles, and the share of `finger`
    // that is the length.
    for (const auto& [across, length] : {std::pair{-0.75f, 0.94f}, {-0.25f, 1.0f}, {0.25f, 0.96f}, {0.75f, 0.8f}}) {
        const Vec3 way = Axis::Down * body.finger * length + outwards * across * fan;
        skin.AddLimb(flesh,
                     FingerRings(knuckles + outwards * across * width, way, width * 0.24f,
                                 {hand, {Bone::Fingers, side}, {Bone::Fingertips, side}}),
                     4);
    }
    const Vec3 thumb = (Axis::Down * 0.72f - outwards * 0.3f + Axis::Back * 0.2f) * body.finger;
    // With the hand given for all three joints, the thumb keeps still when the fingers bend.
    skin.AddLimb(
        flesh,
        FingerRings(Lerp(wrist, knuckles, 0.35f) - outwards * width * 0.7f, thumb, width * 0.3f, {hand, hand, hand}),
        4);
}

/// Cloth over the first `covered` rings, which hangs straight instead of following them, and flesh over the rest.
void AddDressedLimb(Skin& skin, const Rings& rings, std::size_t covered, const MaterialPtr& cloth,
                    const MaterialPtr& flesh) {
    constexpr int Sides = 8;
    constexpr float Ease = 1.16f;
    if (covered > 0) {
        Rings garment(rings.begin(), rings.begin() + static_cast<std::ptrdiff_t>(covered));
        Vec2 above;
        for (Ring& ring : garment) {
            // A ring is at least 0.92 of the one above, so cloth does not cling where the limb
            // narrows. At a girth of 1 the arm's third ring would be 0.0464 across its first
            // radius, but 0.92 of the 0.0510 above it gives 0.0470, which wins.
            above = ring.radii = glm::max(ring.radii * Ease, above * 0.92f);
        }
        skin.AddLimb(cloth, garment, Sides);
    }
    // Flesh starts two rings before the cloth ends, so that no gap shows at the cuff: with 3
    // covered it starts at index 1. The `max` keeps 0 and 1 from wrapping round in the unsigned
    // subtraction.
    skin.AddLimb(flesh, std::span(rings).subspan(std::max<std::size_t>(covered, 2) - 2), Sides);
}

} // namespace

void AddBody(Skin& skin, const Skeleton& skeleton, const Outfit& outfit, const MaterialPtr& flesh) {
    const MaterialPtr sleeve = MakeCloth(outfit.top, {0.3f, 0.55f});
    const MaterialPtr trousers = outfit.trousers ? MakeCloth(*outfit.trousers, {0.45f, 0.85f}) : nullptr;
    const MaterialPtr leather = MakeMaterial({.name = "Shoes", .shine = 0.3f});

    AddTrunk(skin, skeleton, outfit);
    skin.AddLimb(flesh, NeckRings(skeleton), 8);
    for (const Side side : BothSides) {
        AddDressedLimb(skin, ArmRings(skeleton, side), static_cast<std::size_t>(outfit.sleeves), sleeve, flesh);
        AddHand(skin, skeleton, side, flesh);

        Rings leg = LegRings(skeleton, side);
        if (outfit.isLong) {
            // Thighs would only push through the skirt.
            leg.erase(leg.begin(), leg.begin() + 2);
        }
        // With shoes the trousers cover the whole leg. Barefoot they stop one ring short: 7 of 8,
        // or 5 of 6 under a long top.
        const std::size_t trouserLength = outfit.shoes ? leg.size() : leg.size() - 1;
        // Without trousers the count is 0, so the null cloth is not used.
        AddDressedLimb(skin, leg, trousers ? trouserLength : 0, trousers, flesh);
        skin.AddLimb(outfit.shoes ? leather : flesh,
                     FootRings(skeleton, side, outfit.shoes ? Color(Rgb(*outfit.shoes), 1) : Muddy), 8);
    }
}

MaterialPtr MakeFlesh(const Vec3& complexion, float reflectance) {
    const TexturePtr mottling = WorldOnly(Texture::Painted("Flesh", 32, 32, [&](Vec2 uv) {
        Brush brush(uv * 200.0f, complexion);
        // As both noises go from 0 to 1, the brightness goes from 0.76 to 1.06. `Result` clamps a
        // colour that this takes above 1.
        brush.Shade(0.76f + 0.2f * brush.Noise({45, 30}) + 0.1f * brush.Noise({12, 12}));
        return brush.Result();
    }));
    return MakeMaterial({.name = "Flesh", .texture = mottling, .reflectance = reflectance});
}

} // namespace Content::Anatomy
