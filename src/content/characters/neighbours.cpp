/*
 * Builds the figure of an ordinary person from a Looks: bones, head shape, painted face, skin and
 * moves. MakeNeighbour derives one HeadShape and hands it to both PaintFace and AddHead, so the
 * painted features sit on the modelled ones. The Paint functions read their place from brush.At()
 * and lay colour over what earlier calls left, so their order decides what covers what. Features
 * are placed at positive x, and brush.Sign() tells the two halves of the face apart.
 */
#include "content/characters/neighbours.h"

namespace Content::Anatomy {
namespace {

HeadShape ShapeOf(const Features& face) {
    return {.bumps = {{{EyeX - 2, 1}, {25, 17}, -8},        // sockets
                      {{EyeX, 0}, {14, 8}, 3},              // eyeballs
                      {{26, 19}, {34, 11}, 3},              // brows
                      {{0, -20}, {13, 32}, 12 * face.nose}, // bridge
                      {{0, -35}, {19, 16}, 12 * face.nose}, // tip
                      {{14, -41}, {10, 9}, 5},              // nostrils
                      {{44, -26}, {26, 20}, 5},             // cheekbones
                      {{46, -60}, {20, 24}, -4 * face.age}, // cheeks
                      {{0, MouthY + 1}, {34, 17}, 7},       // lips
                      {{0, -103}, {26, 16}, 6}},            // chin
            .jaw = face.jaw};
}

void PaintAge(Brush& brush, const Features& face) {
    constexpr std::uint32_t Crease = 0x4c2c24;
    const float depth = face.age * 0.45f;
    brush.Dab({42, -34}, {30, 26}, 0xb8584c, 0.2f);
    brush.Dab({0, -36}, {15, 14}, 0xb8584c, 0.2f);
    brush.Dab({0, -48}, {20, 8}, Crease, 0.45f);
    brush.Dab({50, -58}, {20, 30}, Crease, 0.15f + depth * 0.6f);
    // The fold ends beside the corner of the mouth and rises with it. An upturned smile deepens
    // it, a smile of 5 by 0.1, and max keeps a downturned one from making it fainter.
    brush.Stroke({{18, -40}, {face.mouth + 2, -55}, {face.mouth + 7, -74 + face.smile}}, 2.8f, Crease,
                 0.2f + depth + std::max(face.smile, 0.0f) * 0.02f);
    brush.Stroke({{20, -11}, {EyeX, -16}, {46, -11}}, 2, Crease, depth);
    brush.Stroke({{58, 4}, {48, 0}, {58, -6}}, 1.3f, Crease, depth);
    for (const float y : {36.0f, 45.0f, 54.0f}) {
        brush.Stroke({{0, y + face.worry * 0.4f}, {22, y + 1}, {42, y - 2}}, 1.5f, Crease, depth * 0.8f);
    }
}

void PaintEyes(Brush& brush, const Features& face, std::uint32_t hair) {
    constexpr float HalfWidth = 14;
    const Vec2 eye(EyeX, 0);
    brush.Dab(eye + Vec2(-2, 1), {28, 21}, 0x3c2428, 0.8f);

    // The eyeball is painted whole, and then shown only between the lids.
    Brush ball(brush.At(), Rgb(0xe0dcd0));
    ball.Wash(0xa86860, InverseLerp(7, HalfWidth + 3, std::abs(brush.At().x - EyeX)));
    const Vec2 iris = eye + Vec2(0, 0.4f);
    // The iris itself is painted half a unit smaller than this. A pupil of 6 gives radii of 7, so
    // a ring of half a unit still shows round it.
    const Vec2 irisRadii(std::max(5.4f, face.pupil + 1));
    ball.Oval(iris, irisRadii + 0.5f, 0x202020, 0.8f);
    ball.Oval(iris, irisRadii - 0.5f, face.iris);
    if (face.pupil > 0) {
        ball.Oval(iris, Vec2(face.pupil), 0x040404);
    }
    ball.Oval(iris + Vec2(1.8f * brush.Sign(), 1.8f), Vec2(1), 0xffffff, 0.9f);

    const Vec2 from = brush.At() - eye;
    // A parabola: with a stare of 5 it is 5 in the middle, 3.75 at 7 units aside and 0 at 14.
    // Beyond that it is negative, which hides the eyeball.
    const float opening = face.stare * (1 - from.x * from.x / (HalfWidth * HalfWidth));
    const float inside = opening - std::abs(from.y);
    // The dark rim reaches 2.16 units outside the opening above but 1.08 below. It must come
    // first, as the eyeball then covers its inner part.
    brush.Wash(0x24140f, Clamp01(inside / 1.2f + (from.y > 0 ? 1.8f : 0.9f)) * 0.9f);
    brush.Wash(Vec3(ball.Result()), Clamp01(inside + 0.3f));

    brush.Stroke({{20, face.stare + 1}, {EyeX, face.stare + 5}, {46, face.stare}}, 1.3f, 0x402420, 0.45f);
    brush.Stroke({{13, 16 + face.worry}, {EyeX + 3, 20 + face.worry * 0.3f}, {52, 15}}, face.brows, hair,
                 0.55f + 0.6f * brush.Noise({1.5f, 4}));
}

void PaintMouth(Brush& brush, const Features& face) {
    const float aside = brush.At().x / face.mouth;
    const float fullness = 1 - aside * aside;
    // Positive beneath the line where the lips meet. A smile of 10 lifts the corners by 7 and
    // lowers the middle by 3.
    const float below = MouthY + face.smile * (aside * aside - 0.3f) - brush.At().y;
    const float parted = face.teeth * fullness;
    const float lip = (below > 0 ? 7.5f : 5.5f) * (1 - face.age * 0.4f) * fullness;
    brush.Dab({0, MouthY - 15 - face.teeth}, {22, 6}, 0x402420, 0.3f);
    brush.Wash(face.lips, Clamp01((parted + lip - std::abs(below)) * 0.7f) * (below > 0 ? 0.8f : 1));
    // With closed lips the slit would otherwise run on across the whole face. The margin lets it
    // pass the corners slightly, to 26.2 for a mouth of 25.
    if (fullness > -0.1f) {
        brush.Wash(0x200c0a, Clamp01(parted + 1.4f - std::abs(below)));
        const bool isGap = Repeat(brush.At().x + 0.5f, 6.5f) < 1.1f || std::abs(below - 1.5f) < 0.5f;
        // Lips parted by 0.6 or less show no teeth. The inner clamp keeps a negative fullness,
        // just past the corners, out of the square root.
        brush.Wash(isGap ? 0x70604c : 0xe4dcc4,
                   Clamp01(parted - 0.6f - std::abs(below)) * std::sqrt(Clamp01(fullness)));
    }
}

void PaintFeatures(Brush& brush, const Features& face, const Hair& hair) {
    const Vec2 at = brush.At();
    // The beard's upper edge climbs from -46 at x 30 to -18 at x 70, and the beard thickens over
    // the 14 units below it.
    const float beard =
        InverseLerp(0, 14, Lerp(-46.0f, -18.0f, InverseLerp(30, 70, at.x)) - at.y) * InverseLerp(90, 70, at.x);
    brush.Wash(hair.colour, beard * face.stubble * (0.3f + brush.Noise({1.6f, 1.6f})));
    PaintAge(brush, face);
    PaintEyes(brush, face, hair.colour);
    brush.Dab({8, -45}, {6.5f, 3.6f}, 0x28120e, 1.1f);
    PaintMouth(brush, face);
    if (face.hasMoustache) {
        brush.Stroke({{0, -57}, {16, -59}, {28, -69}}, 8, hair.colour, 0.45f + brush.Noise({1.4f, 9}));
    }
    if (face.hasSpectacles) {
        brush.Stroke({{0, 5}, {11, 5}, {16, 12}, {48, 13}, {54, 5}, {50, -12}, {36, -17}, {18, -13}, {11, 5}}, 1.8f,
                     0x30201a);
        brush.Stroke({{54, 6}, {85, 6}}, 2, 0x30201a);
    }
    if (face.marks) {
        face.marks(brush);
    }
}

// Poses are given in the head's space and carried by Gaze, so these pieces take on headScale and
// turn with the skull.
void AddEarsAndHeadwear(Skin& skin, const Skeleton& skeleton, const Looks& looks, const MaterialPtr& flesh) {
    const auto add = [&](const MaterialPtr& material, const Transform& pose) {
        skin.AddBlob(material, skeleton.HeadPose() * pose, On(Bone::Gaze), {0.85f, 0.8f, 0.8f, 1});
    };
    for (const Side side : BothSides) {
        add(flesh,
            {{SignOf(side) * 0.073f, -0.014f, -0.008f}, Euler(-12, SignOf(side) * -28, 0), {0.007f, 0.029f, 0.017f}});
    }
    if (looks.headwear == Looks::Headwear::Bun) {
        const MaterialPtr coil = MakeCloth({looks.hair.colour, Fabric::Pattern::Ribbed}, {0.4f, 0.1f});
        add(coil, {{0, 0.105f, -0.07f}, Euler(-40, 0, 0), {0.048f, 0.038f, 0.048f}});
    } else if (looks.headwear == Looks::Headwear::Cap) {
        const MaterialPtr canvas = MakeCloth({0x3c5040}, {0.5f, 0.2f});
        add(canvas, {{0, 0.062f, -0.005f}, {}, {0.088f, 0.064f, 0.113f}});
        add(canvas, {{0, 0.05f, 0.1f}, Euler(6, 0, 0), {0.074f, 0.007f, 0.078f}});
    }
}

} // namespace

Figure MakeNeighbour(const Looks& looks) {
    const Skeleton skeleton(looks.physique);
    const HeadShape shape = ShapeOf(looks.features);
    const Vec3 complexion = Rgb(looks.features.complexion);
    // Darkened as much as the tint below darkens the face, so that body and head match.
    const MaterialPtr flesh = MakeFlesh(complexion * 0.9f);
    const TexturePtr face =
        PaintFace(shape, complexion, [&](Brush& brush) { PaintFeatures(brush, looks.features, looks.hair); });

    Skin skin(skeleton);
    AddBody(skin, skeleton, looks.outfit, flesh);
    AddHead(skin, skeleton, shape, MakeMaterial({.name = "Face", .texture = face, .tint = {0.9f, 0.9f, 0.9f, 1}}));
    AddHair(skin, skeleton, looks.hair);
    AddEarsAndHeadwear(skin, skeleton, looks, flesh);
    return {skeleton, skin.Finish("Neighbour"), MakeNeighbourMoves(skeleton, looks), looks.tilt};
}

} // namespace Content::Anatomy
