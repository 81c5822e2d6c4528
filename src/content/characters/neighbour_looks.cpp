/*
 * Describes seven people as data plus small painting functions, and finds them by Person. Each
 * builder returns a new Looks holding a build, a face, hair, clothes and a bearing. The lambdas
 * stored in it outlive the builder, so they capture nothing from it. Trims paint in millimetres
 * from the middle of a garment's upper edge, with y negative downwards, while marks use the face's
 * own millimetres. Later strokes cover earlier ones, so the order of calls matters.
 */
#include "content/characters/neighbours.h"

namespace Content::Anatomy {
namespace {

using Pattern = Fabric::Pattern;

// Joint heights are metres above the floor and must rise from ankle to skull, because leg lengths
// are taken by subtraction: hip less knee gives a thigh of 0.41. Fields left out keep the defaults
// of Physique.
constexpr Physique Woman{.ankle = 0.07f,
                         .knee = 0.46f,
                         .hip = 0.87f,
                         .shoulder = 1.35f,
                         .skull = 1.485f,
                         .shoulderWidth = 0.16f,
                         .hipWidth = 0.09f,
                         .upperArm = 0.275f,
                         .forearm = 0.24f,
                         .palm = 0.085f,
                         .finger = 0.082f,
                         .girth = 0.88f,
                         .belly = 0.88f,
                         .headScale = {0.98f, 0.97f, 0.96f}};

// Works on its own copy, so Woman stays as it is and the result can go straight into Scaled.
Physique Built(Physique physique, float girth, float belly) {
    physique.girth = girth;
    physique.belly = belly;
    return physique;
}

void Buttons(Brush& brush, int count, std::uint32_t colour) {
    for (int button = 0; button < count; ++button) {
        brush.Oval({0, -130 - 85 * button}, {8, 8}, colour);
    }
}

/// What shows between two lapels that meet `depth` below the neck.
void Neckline(Brush& brush, float depth, std::uint32_t inside, std::uint32_t edge) {
    // The opening narrows evenly from 105 at the neck to 0 at `depth`: for a depth of 200 it is
    // 52.5 to each side at y = -100. Further down the limit is negative, which shuts the V.
    if (brush.At().x < 105 * (1 + brush.At().y / depth)) {
        brush.Wash(inside, 1);
    }
    brush.Stroke({{110, 0}, {0, -depth}}, 16, edge);
}

void Collar(Brush& brush, std::uint32_t cloth, std::uint32_t shadow) {
    // The shadow goes first, so the collar's wider stroke overlaps it and leaves a dark line
    // beneath.
    brush.Stroke({{10, -30}, {62, -88}, {150, -28}}, 7, shadow);
    brush.Stroke({{450, -8}, {130, -12}, {62, -56}}, 30, cloth);
}

// With a hunch of 20, Stand also sets the hips 4 cm back, and claspsHands makes it bring the hands
// together in front.
Looks OldWoman() {
    const auto cardigan = [](Brush& brush) {
        // Below 560 mm the one long garment turns into a skirt. It is washed first, so that the
        // cardigan's front edge ends on top of it.
        if (brush.At().y < -560) {
            brush.Wash(0x4a4238, 1);
        }
        Neckline(brush, 200, 0xd8d0c0, 0x5c4660);
        brush.Stroke({{0, -200}, {0, -560}}, 12, 0x5c4660);
        Buttons(brush, 5, 0xd8d0b8);
        brush.Patch({80, -520}, {160, -440}, 0x5c4660, 0.7f);
    };
    return {.physique = Built(Woman, 0.95f, 1.08f).Scaled(0.95f),
            .features = {.complexion = 0xd4b4a0,
                         .iris = 0xb4bcc0,
                         .lips = 0x96706c,
                         .age = 1,
                         .jaw = 0.95f,
                         .stare = 5.6f,
                         .pupil = 0,
                         .mouth = 23,
                         .smile = 2,
                         .worry = 3,
                         .brows = 1.8f,
                         .hasSpectacles = true},
            .hair = {.colour = 0xb0aca4, .fringe = 58, .sides = -4, .thickness = 11},
            .headwear = Looks::Headwear::Bun,
            .outfit = {.top = {0x746278, Pattern::Ribbed}, .isLong = true, .trim = cardigan, .shoes = 0x3a2c28},
            .hunch = 20,
            .tilt = -9,
            .claspsHands = true};
}

Looks OldMan() {
    const auto gown = [](Brush& brush) {
        Neckline(brush, 330, 0xa8b4bc, 0x3a1618);
        // One stroke makes the belt and its hanging end; mirroring gives the second end.
        brush.Stroke({{450, -440}, {0, -450}, {30, -680}}, 18, 0x2c1214);
        brush.Stroke({{0, -330}, {0, -1100}}, 6, 0x200c0c);
    };
    return {.physique = Built({}, 0.92f, 1.1f),
            .features = {.complexion = 0xcfa892,
                         .iris = 0x5c7484,
                         .lips = 0x8e6460,
                         .age = 1,
                         .nose = 1.25f,
                         .stare = 4.6f,
                         .smile = -5,
                         .worry = 4,
                         .brows = 4.4f,
                         .stubble = 0.25f,
                         .hasMoustache = true,
                         .marks =
                             [](Brush& brush) {
                                 // Noise below 0.68 leaves clear skin; 0.72 is half way and gives
                                 // a strength of 0.4. The spots lie about y = 80, on skin left
                                 // bare because the hair's `top` is 52.
                                 const float spots = InverseLerp(0.68f, 0.76f, brush.Noise({9, 9}));
                                 brush.Dab({20, 80}, {70, 50}, 0x7a5238, spots * 0.8f);
                             }},
            .hair = {.colour = 0xb8b4ac, .fringe = 52, .sides = -2, .top = 52, .thickness = 5, .thinness = 0.3f},
            .outfit = {.top = {0x6a2a2c, Pattern::Checked, 0x3c1c22},
                       .isLong = true,
                       .trim = gown,
                       .trousers = Fabric{0x94a4b0, Pattern::Ribbed},
                       .shoes = 0x5a4230},
            .hunch = 14,
            .tilt = 5};
}

Looks Salesman() {
    const auto tie = [](Brush& brush) {
        const Vec2 at = brush.At();
        // The tie widens from 14 at the neck to 34 at y = -400. The second test slopes with x and
        // cuts the end to a point at -470.
        if (at.x < 14 - at.y * 0.05f && at.y - at.x > -470) {
            // Sign undoes the mirroring here, so the stripes run one way across the tie instead of
            // meeting in a V.
            brush.Wash(Repeat(at.y + at.x * brush.Sign(), 50) < 14 ? 0xb09a60 : 0x701c20, 1);
        }
        Collar(brush, 0xe8e8e0, 0x707478);
        brush.Stroke({{100, -40}, {95, -540}}, 15, 0x2c2c38);
        // Repeats the colour of the trousers below, so the two must change together. The belt goes
        // last, over the line where shirt, braces and trousers meet.
        brush.Patch({0, -700}, {450, -540}, 0x3c3e48);
        brush.Patch({0, -565}, {450, -530}, 0x1c1410);
    };
    return {.physique = Physique{}.Scaled(1.04f),
            .features = {.complexion = 0xdcae8c,
                         .iris = 0x4878a0,
                         .age = 0.4f,
                         .jaw = 1.1f,
                         .stare = 7.2f,
                         .pupil = 1.3f,
                         .mouth = 39,
                         .smile = 12,
                         .teeth = 6,
                         .worry = 2,
                         .stubble = 0.15f},
            .hair = {.colour = 0x30241a, .fringe = 60, .thickness = 10},
            .outfit = {.top = {0xd0d4d4}, .trim = tie, .trousers = Fabric{0x3c3e48}, .shoes = 0x181412},
            .hunch = -3,
            .tilt = 11};
}

// Hair with `sides` of -92 is past the -30 at which AddHair lets it hang straight, as it is for
// Teenager and Girl.
Looks Housewife() {
    const auto apron = [](Brush& brush) {
        Collar(brush, 0xe4e0d0, 0x385850);
        brush.Stroke({{90, -20}, {80, -190}}, 14, 0xe0d8c4);
        // The waistband at -400 is painted after bib and skirt, over the line where they join. The
        // stain comes last, starting where noise passes 0.4 and full from 0.65.
        brush.Patch({0, -400}, {92, -180}, 0xe0d8c4);
        brush.Patch({0, -860}, {150, -400}, 0xe0d8c4);
        brush.Stroke({{0, -400}, {450, -400}}, 16, 0xc8bca4);
        brush.Dab({70, -600}, {80, 150}, 0x5a2c1c, InverseLerp(0.4f, 0.65f, brush.Noise({22, 60})));
    };
    return {
        .physique = Woman,
        .features = {.complexion = 0xe4bca4,
                     .iris = 0x4c6c48,
                     .lips = 0xa41c28,
                     .age = 0.3f,
                     .nose = 0.85f,
                     .jaw = 0.94f,
                     .stare = 6.6f,
                     .mouth = 30,
                     .smile = 7,
                     .teeth = 2.5f,
                     .worry = 6,
                     .brows = 1.7f,
                     .marks =
                         [](Brush& brush) {
                             brush.Dab({44, -36}, {22, 18}, 0xc85058, 0.35f);
                             brush.Stroke({{EyeX + 3, -7}, {EyeX + 5, -24}, {EyeX + 3, -44}}, 2.4f, 0x302428, 0.5f);
                             // From here on only one side is painted, so marks meant for both must
                             // come before this.
                             brush.SetIsMirrored(false);
                             brush.Stroke({{24, MouthY + 3}, {38, MouthY + 4}, {48, MouthY + 1}}, 5, 0xa41c28, 0.55f);
                         }},
        .hair = {.colour = 0x94744a, .fringe = 42, .sides = -92, .nape = -98, .thickness = 16},
        .outfit = {.top = {0x587870, Pattern::Flowered, 0xe0c8a0},
                   .sleeves = Outfit::Sleeves::Short,
                   .isLong = true,
                   .trim = apron,
                   .shoes = 0x701c20},
        .tilt = -16,
        .claspsHands = true};
}

Looks Workman() {
    const auto openShirt = [](Brush& brush) {
        // The vest fills the open front to 48 mm on either side, and the dark line at 50 covers
        // its edge.
        brush.Patch({0, -700}, {48, 0}, 0xb0a890);
        brush.Stroke({{50, 0}, {50, -700}}, 7, 0x1c1410);
        brush.Patch({90, -290}, {165, -200}, 0x1c1410, 0.45f);
    };
    // Girth and belly are not named in the braces because Built overwrites them.
    return {.physique = Built({.shoulderWidth = 0.205f, .headScale = {1.08f, 1.02f, 1.04f}}, 1.16f, 1.16f),
            .features = {.complexion = 0x8e6248,
                         .iris = 0x24180e,
                         .lips = 0x684038,
                         .age = 0.6f,
                         .nose = 1.05f,
                         .jaw = 1.2f,
                         .stare = 6.8f,
                         .mouth = 27,
                         .smile = -3,
                         .worry = 5,
                         .brows = 4,
                         .stubble = 0.7f,
                         .marks =
                             [](Brush& brush) {
                                 brush.Dab({EyeX, -14}, {20, 8}, 0x2c1820, 0.6f);
                             }},
            .hair = {.colour = 0x1a1614, .sides = -12, .thickness = 4},
            .headwear = Looks::Headwear::Cap,
            .outfit = {.top = {0xa0562c, Pattern::Checked, 0x241c18},
                       .sleeves = Outfit::Sleeves::Outgrown,
                       .trim = openShirt,
                       .trousers = Fabric{0x3c4c68},
                       .shoes = 0x4a3420},
            .hunch = 6,
            .tilt = 3};
}

// The fringe at 20 ends a little above the eyes. Thinness of 0.12 leaves gaps beyond the tips too,
// as PaintStrands still asks for 0.072 there.
Looks Teenager() {
    const auto neckband = [](Brush& brush) { brush.Stroke({{0, -24}, {450, -4}}, 20, 0x1c1c1c); };
    return {.physique = Built({.shoulderWidth = 0.172f, .hipWidth = 0.08f}, 0.84f, 1),
            .features = {.complexion = 0xd4b8a4,
                         .iris = 0x303434,
                         .lips = 0x98706c,
                         .age = 0.1f,
                         .jaw = 0.95f,
                         .stare = 4.2f,
                         .pupil = 4.6f,
                         .mouth = 22,
                         .smile = -2,
                         .teeth = 1.6f,
                         .brows = 3.2f,
                         .marks =
                             [](Brush& brush) {
                                 brush.Dab({EyeX, -12}, {20, 9}, 0x50385c, 0.55f);
                                 brush.SetIsMirrored(false);
                                 // Runs down one side only, ending 4 mm above MouthY.
                                 brush.Stroke({{8, -47}, {9, -56}, {8, -64}}, 2.6f, 0x601010, 0.9f);
                             }},
            .hair = {.colour = 0x4c3420, .fringe = 20, .sides = -105, .nape = -125, .thickness = 9, .thinness = 0.12f},
            .outfit = {.top = {0x5c5040, Pattern::Striped, 0x20201e},
                       .trim = neckband,
                       .trousers = Fabric{0x6c7c94},
                       .shoes = 0xb0aca0},
            .hunch = 13,
            .tilt = 14};
}

// The hair falls well past the chin at -118, where there are no skull sections; AddHair reads the
// skull at Widest instead.
Looks Girl() {
    const auto yoke = [](Brush& brush) {
        Collar(brush, 0xf0ece4, 0xa09898);
        brush.Stroke({{0, -150}, {450, -140}}, 7, 0xb08890);
        // Dirt gathers towards the hem: y = -680 is half way, and noise of 0.5 then gives 0.33.
        brush.Wash(0x4a3c28, InverseLerp(-560, -800, brush.At().y) * brush.Noise({30, 50}) * 1.3f);
    };
    Physique physique = Built(Woman, 0.92f, 1.08f).Scaled(0.78f);
    // Set after Scaled, so these values stand as written and replace Woman's.
    physique.headScale = {0.95f, 0.88f, 0.9f};
    return {.physique = physique,
            .features = {.complexion = 0xe0c8b8,
                         .iris = 0x141010,
                         .lips = 0xa88080,
                         .age = 0,
                         .nose = 0.62f,
                         .jaw = 0.96f,
                         .stare = 7,
                         .pupil = 7,
                         .mouth = 18,
                         .smile = -1,
                         .brows = 1.8f,
                         .marks =
                             [](Brush& brush) {
                                 brush.Dab({EyeX, -13}, {19, 8}, 0x706078, 0.4f);
                             }},
            .hair = {.colour = 0x1e1814, .fringe = 26, .sides = -175, .nape = -215, .thickness = 8},
            .outfit = {.top = {0xdcd8d0, Pattern::Flowered, 0xc4b4c0},
                       .isLong = true,
                       .trim = yoke,
                       .trousers = Fabric{0xb8b0a4}},
            .tilt = -22};
}

} // namespace

Looks LooksOf(Person person) {
    // Must follow the order of Person, whose values index it. Too many entries do not compile, but
    // too few would leave null pointers at the end; `at` throws only for an index outside the
    // array.
    constexpr std::array<Looks (*)(), PersonCount> All{OldWoman, OldMan, Salesman, Housewife, Workman, Teenager, Girl};
    return All.at(static_cast<std::size_t>(person))();
}

} // namespace Content::Anatomy
