/*
 * Builds one fixed figure, tall and decayed, from constants. MakeStalker paints the face, then
 * adds body, head, pupils, teeth and hair to one Skin before Finish empties it. The same HeadShape
 * serves the painting, the head, the pupils and the teeth, so a change in Skull moves them
 * together. On the face, decay goes on first and the sockets, nose and mouth after it, so that
 * their black lies over the stains.
 */
#include "content/characters/stalker.h"

#include "content/characters/body.h"
#include "content/characters/head.h"
#include "engine/core/random.h"

namespace Content::Anatomy {
namespace {

/// 2.3 m tall, with fingers that hang below his knees.
constexpr Physique Gaunt{.ankle = 0.09f,
                         .knee = 0.67f,
                         .hip = 1.26f,
                         .shoulder = 1.91f,
                         .skull = 2.1f,
                         .shoulderWidth = 0.195f,
                         .hipWidth = 0.075f,
                         .upperArm = 0.49f,
                         .forearm = 0.49f,
                         .palm = 0.135f,
                         .finger = 0.24f,
                         .girth = 0.74f,
                         .belly = 1.06f,
                         .headScale = {1.12f, 1.32f, 1.08f}};

constexpr Vec3 Pallor = Rgb(0xd6d6c8);
// Sets both the shape's gape and the reach of the painted mouth, so that the two change together.
constexpr float Gape = 41;

// The sockets go to -25 where a neighbour's go to -8, with no eyeballs to fill them, and a
// negative bump takes the place of the nose's tip.
HeadShape Skull() {
    return {.bumps = {{{EyeX, -1}, {27, 27}, -25}, // sockets
                      {{27, 23}, {36, 12}, 7},     // brows
                      {{0, -18}, {10, 32}, 9},     // what is left of the nose
                      {{0, -41}, {13, 11}, -5},    // and what is not
                      {{52, -27}, {22, 15}, 9},    // cheekbones
                      {{47, -58}, {22, 28}, -13},  // cheeks
                      {{66, 32}, {18, 28}, -7},    // temples
                      {{0, MouthY}, {40, 22}, 6},  // teeth under the skin
                      {{0, -104}, {24, 14}, 5}},   // chin
            .jaw = 0.92f,
            .gape = Gape,
            .sides = 34};
}

void PaintDecay(Brush& brush) {
    brush.Wash(0x6f7a72, InverseLerp(0.5f, 0.8f, brush.Noise({26, 34})) * 0.45f);
    // Near 0 where the noise crosses 0.56, so a thin line follows that contour. The finer noise
    // makes it waver.
    const float vein = std::abs(brush.Noise({21, 38}) + 0.12f * brush.Noise({5, 6}) - 0.56f);
    // A vein is gone 0.018 away from the contour. It also fades towards the point between the
    // eyes, and is at half strength 40 units out.
    brush.Wash(0x3a4450, InverseLerp(0.018f, 0, vein) * InverseLerp(10, 70, glm::length(brush.At())) * 0.42f);
    brush.Dab({49, -58}, {22, 32}, 0x3c3c3a, 0.7f);
    brush.Dab({68, 30}, {20, 32}, 0x4a4e4e, 0.5f);
    brush.Stroke({{3, 14}, {5, 27}, {4, 40}}, 1.6f, 0x4a4642, 0.4f);
}

void PaintEyes(Brush& brush) {
    // What has run out of the sockets has dried on the cheeks.
    const Vec2 at = brush.At();
    // The noise is stretched far along y, so a column keeps nearly one length and the stain falls
    // in streaks, from 15 to 165 long.
    const float runLength = 15 + 150 * InverseLerp(0.42f, 0.85f, brush.Noise({4.3f, 400}));
    if (at.y < 0) {
        brush.Wash(0x1a1210, InverseLerp(runLength, 0, -at.y) * InverseLerp(19, 9, std::abs(at.x - EyeX)) * 0.95f);
    }

    // The two are not alike.
    const Vec2 socket(EyeX, -1 + brush.Sign() * 1.2f);
    const float ragged = 0.86f + 0.28f * brush.Noise({6, 6}) + 0.04f * brush.Sign();
    // Laid after the runs, so that no streak shows inside the socket.
    brush.Dab(socket, Vec2(33, 33) * ragged, 0x40302e, 1.1f);
    brush.Dab(socket, Vec2(25, 22) * ragged, 0x000000, 3.2f);
}

void PaintNoseAndMouth(Brush& brush) {
    brush.Dab({0, -39}, {16, 17}, 0x4a3a36, 0.7f);
    brush.Stroke({{2.6f, -31}, {4.4f, -39}, {5.4f, -44}}, 3.4f, 0x060404);

    const float cracks = InverseLerp(0.45f, 0.75f, brush.Noise({2.4f, 30}));
    brush.Dab({0, MouthY - 2}, {Gape + 16, 21}, 0x2c1c1a, 0.45f + 0.55f * cracks);
    brush.Dab({0, MouthY - 12}, {30, 42}, 0x241412, InverseLerp(0.52f, 0.8f, brush.Noise({5, 200})));
    // This line ends at 36. The next starts there and trails on to 58 with uneven strength, like a
    // tear.
    brush.Stroke({{0, MouthY}, {Gape - 5, MouthY}}, 4.4f, 0x050202);
    brush.Stroke({{Gape - 5, MouthY}, {Gape + 6, MouthY - 1}, {Gape + 17, MouthY + 1}}, 3, 0x140a0a,
                 0.5f + brush.Noise({3, 3}));
}

/// Two points of light, far back in the sockets.
void AddPupils(Skin& skin, const Skeleton& skeleton, const HeadShape& skull) {
    const MaterialPtr gleam = MakeMaterial({.name = "Pupil", .emission = 4, .isUnlit = true});
    for (const Side side : BothSides) {
        // Only the place goes through HeadPose, so headScale moves the pupil without stretching
        // it. Its centre stands 0.0032 in front of the skull's point, more than its radius of
        // 0.0027, so it does not sink in there.
        const Vec3 place = skull.PointAt(0, SignOf(side) * 0.44f) + Axis::Forward * 0.003f;
        skin.AddBlob(gleam, {skeleton.HeadPose().Point(place), {}, Vec3(0.0027f)}, On(Bone::Gaze),
                     {0.9f, 0.92f, 0.85f, 1});
    }
}

/// They lie behind the lips until the jaw drops.
void AddTeeth(Skin& skin, const Skeleton& skeleton, const HeadShape& skull) {
    constexpr int PerRow = 12;
    const MaterialPtr enamel = MakeMaterial({.name = "Teeth", .shine = 0.5f});
    // A fixed seed, so the teeth come out the same each time.
    Random dice(6);
    for (const bool isUpper : {true, false}) {
        for (int tooth = 0; tooth < PerRow; ++tooth) {
            const float aside = (static_cast<float>(tooth) + 0.5f) / PerRow * 2 - 1;
            const Vec3 gum = skeleton.HeadPose().Point(skull.PointAt(MouthY, aside * 0.6f) + Axis::Back * 0.011f);
            const Vec3 way = Vec3(dice.Signed() * 0.002f, dice.Range(0.011f, 0.021f) * (isUpper ? -1.0f : 0.8f), 0);
            // Teeth near the corners follow the other row's bone a little: 0 in the middle, 0.14
            // for the outermost. The rows thus draw together towards the corners when the jaw
            // drops.
            const float sag = 0.2f * aside * aside * aside * aside;
            const BoneWeight weight = Between(Bone::Gaze, Bone::Jaw, isUpper ? sag : 1 - sag);
            const Color stain(Rgb(0xb8a880) * dice.Range(0.55f, 1.0f), 1);
            std::vector<Ring> rings{{gum - way * 0.3f, Vec2(0.0032f, 0.002f), weight, {0.1f, 0.03f, 0.02f, 1}},
                                    {gum + way * 0.55f, Vec2(0.003f, 0.002f), weight, stain},
                                    {gum + way, Vec2(0.0013f, 0.0004f), weight, stain}};
            // Lower teeth point up, but rings have to run downwards. Unreversed, their normals and
            // triangles would face inwards.
            if (!isUpper) {
                std::ranges::reverse(rings);
            }
            skin.AddLimb(enamel, rings, 4);
        }
    }
}

/// A dead man's overcoat, made for somebody much shorter.
Outfit Overcoat() {
    const auto trim = [](Brush& brush) {
        const Vec2 at = brush.At();
        // The pale part is a wedge, 62 wide at the top and closed near -413, about where the
        // stroke down the front begins.
        if (at.x < 62 + at.y * 0.15f) {
            brush.Wash(0x77766a, 1);
            brush.Wash(0x201412, InverseLerp(0.35f, 0.7f, brush.Noise({14, 160})));
        }
        brush.Stroke({{70, 0}, {125, -130}, {92, -160}, {105, -190}, {4, -470}}, 8, 0x0a0a0a);
        brush.Stroke({{2, -420}, {2, -1400}}, 8, 0x060606);
        // Dirt climbs from the hem: none above -800, half at -1075 and full from -1350 down,
        // broken up by the noise.
        brush.Wash(0x3c3426, InverseLerp(-800, -1350, at.y) * brush.Noise({40, 90}));
    };
    return {.top = {0x1f1f23},
            .sleeves = Outfit::Sleeves::Outgrown,
            .isLong = true,
            .tatters = 0.22f,
            .trim = trim,
            .trousers = Fabric{0x1e1d1e}};
}

} // namespace

Figure MakeStalker() {
    const Skeleton skeleton(Gaunt);
    const HeadShape skull = Skull();
    const TexturePtr face = PaintFace(skull, Pallor, [](Brush& brush) {
        PaintDecay(brush);
        PaintEyes(brush);
        PaintNoseAndMouth(brush);
    });

    Skin skin(skeleton);
    AddBody(skin, skeleton, Overcoat(), MakeFlesh(Pallor * 0.8f, 2));
    AddHead(skin, skeleton, skull,
            MakeMaterial({.name = "Face", .texture = face, .emission = 0.125f, .reflectance = 8}));
    AddPupils(skin, skeleton, skull);
    AddTeeth(skin, skeleton, skull);
    AddHair(skin, skeleton,
            {.colour = 0x121110, .fringe = 84, .sides = -170, .nape = -190, .thickness = 4, .thinness = 0.8f});
    // The 17 stands where a neighbour passes looks.tilt.
    return {skeleton, skin.Finish("Stalker"), MakeStalkerMoves(skeleton), 17};
}

} // namespace Content::Anatomy
