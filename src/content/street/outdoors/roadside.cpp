/*
 * Builds roadside objects out of simple shapes, one function to an object, with nothing kept
 * between calls. A function gathers its shapes by finish into a Model, adds what blocks bodies
 * where that is wanted, and returns the result about its own origin. The poles and their wires
 * must agree: both read the same insulator positions, so that a wire ends on the insulators
 * wherever the two poles are posed. Round objects are blocked by a plain square box, which leaves
 * arms, outlets and rims outside it.
 */
#include "content/street/outdoors/roadside.h"

#include "content/street/furniture/decor.h"
#include "content/street/furniture/parts.h"

#include <array>

namespace Content {
namespace {

constexpr float Crossarm = 7.9f;
// These are in the pole's own space. The crossarm's box rises 0.12, from 7.9 to 8.02, and the
// glass reaches 0.1 below these points at 8.12, so it rests on the wood.
constexpr std::array Insulators{Vec3{0, Crossarm + 0.22f, -0.95f}, Vec3{0, Crossarm + 0.22f, 0.4f},
                                Vec3{0, Crossarm + 0.22f, 0.95f}};

// A square box around an upright at the origin, from the ground up. Whatever a shape has below the
// ground is left out of it.
Bounds Post(float radius, float height) {
    return {{-radius, 0, -radius}, {radius, height, radius}};
}

} // namespace

Model StreetLamp(Power power) {
    constexpr Vec3 Head{0, 6.4f, 1.75f};
    const Lamp light{.position = Head - Axis::Up * 0.3f,
                     .color = {1, 0.76f, 0.48f, 1},
                     .intensity = 12,
                     .range = 16,
                     .direction = Axis::Down,
                     .halo = 1};
    Model lamp = Luminous(Finish(Surface::Enamel, 0xffd8a0, 8), Ball({0.14f, 0.11f, 0.26f}, 6).At(Head), light, power);
    // The column ends at 5.6 and the arm starts at 5.5, inside it, so that no gap shows at the
    // joint.
    lamp.Add(Metal::Galvanised.Shaded(0.7f),
             Lathe({{0.17f, -0.2f}, {0.15f, 0.6f}, {0.09f, 0.75f}, {0.06f, 5.6f}}, 6) +
                 Tube({{0, 5.5f, 0}, {0, 6.05f, 0.12f}, {0, 6.4f, 0.6f}, {0, 6.5f, 1.4f}},
                      {.radius = 0.055f, .sides = 5, .endRadius = 0.04f}) +
                 Tapered({0.34f, 0.78f}, {0.16f, 0.55f}, 0.15f).At(Head - Axis::Forward * 0.06f));
    if (power == Power::On) {
        lamp.noisemakers = {{Noisemaker::Kind::Lamp, {0, 2.5f, 0}}};
    }
    // The box is 0.24 square and 5 high, so it covers the column and not the arm overhead.
    return lamp.Block(Post(0.12f, 5), Blocks::Bodies, Footing::Concrete);
}

Model UtilityPole() {
    constexpr Finish Creosote{Surface::Wood, 0x6c5844};
    Model pole;
    pole.Add(Creosote,
             Lathe({{0.16f, -0.3f}, {0.11f, 8.5f}, {0, 8.52f}}, 6) + Box({0.1f, 0.12f, 2.2f}).At(0, Crossarm, 0));
    pole.Add(Metal::Iron, Beam({0, Crossarm - 0.65f, 0}, {0, Crossarm, 0.7f}, Vec2(0.035f)).Ringed(2));
    pole.Add(Metal::Galvanised, Cylinder(0.22f, 0.7f, 7).At(0.33f, 6.5f, 0));
    for (const Vec3& insulator : Insulators) {
        pole.Add(Glazed::Teal, Lathe({{0.05f, -0.1f}, {0.04f, 0}, {0, 0.02f}}, 4).At(insulator));
    }
    pole.Add(Surface::Papers, Showing(Paper::Missing, Panel({0.24f, 0.34f})).At(0, 1.4f, 0.15f).Ringed(2));
    return pole.Block(Post(0.14f, 8), Blocks::Bodies);
}

Model Wires(const Transform& fromPole, const Transform& toPole) {
    constexpr int Spans = 6;
    // The dip grows with the distance between the poles: 30 apart gives 1.05. It is measured from
    // pole to pole, so the three wires hang alike.
    const float sag = 0.035f * Distance(fromPole.position, toPole.position);
    Model wires;
    for (const Vec3& insulator : Insulators) {
        std::vector<Vec3> path;
        for (int point = 0; point <= Spans; ++point) {
            // Without the cast this would be a division of whole numbers, which is 0 at every
            // point but the last.
            const float along = static_cast<float>(point) / Spans;
            // The factor 4 * along * (1 - along) is 0 at both ends and 1 half way, so the wire
            // meets its insulators exactly and dips by the full sag in between. Both ends use the
            // same insulator, so if one pole were turned half round from the other, the outer
            // wires would cross.
            path.push_back(Lerp(fromPole.Point(insulator), toPole.Point(insulator), along) +
                           Axis::Down * (4 * sag * along * (1 - along)));
        }
        wires.Add(Shadow, Tube(path, {.radius = 0.022f, .sides = 3}));
    }
    return wires;
}

Model Hydrant() {
    const Shape barrel = Lathe({{0.15f, 0},
                                {0.15f, 0.05f},
                                {0.1f, 0.06f},
                                {0.1f, 0.52f},
                                {0.14f, 0.55f},
                                {0.09f, 0.66f},
                                {0.025f, 0.7f},
                                {0, 0.76f}},
                               7);
    // The outlet starts 0.08 from the axis, inside the barrel's radius of 0.1, so it joins without
    // a gap. It is used three times: once to the front, and as a pair to the sides.
    const Shape outlet = Forwards(Lathe({{0.055f, 0.08f}, {0.055f, 0.17f}, {0, 0.19f}}, 6)).At(0, 0.42f, 0);
    Model hydrant;
    hydrant.Add(Finish(Surface::Rust, 0xc03828), barrel + outlet + outlet.Turned(0, 90, 0).Paired());
    return hydrant.Block(Post(0.13f, 0.7f), Blocks::Bodies, Footing::Tile);
}

Model DeadEndSign() {
    const Shape diamond = Disc(0.52f, 4).Turned(0, 0, 3).At(0, 2.15f, 0.035f);
    Model sign;
    sign.AddSolid(Metal::Galvanised, Box({0.06f, 2.5f, 0.05f}), Blocks::Bodies);
    // The same disc turned inside out gives the sign a plain steel back.
    sign.Add(Metal::Steel, diamond.InsideOut());
    return sign.Add(Surface::Signs, Showing(Sign::DeadEnd, diamond));
}

Model Barricade(float length) {
    // Bays are at least 2 wide, unless the whole barricade is shorter than that and gets a single
    // bay. A length of 5 gives 2 bays of 2.5, with 3 posts and 4 boards of 1.25 to a row.
    const int bays = std::max(static_cast<int>(length / 2), 1);
    const float bay = length / static_cast<float>(bays);
    const Shape boards = Showing(Sign::Chevrons, Panel({bay / 2, 0.22f}))
                             .At(bay / 4 - length / 2, 0.5f, 0.055f)
                             .Repeated(2 * bays, {bay / 2, 0, 0});
    Model barricade;
    barricade.Add(Wood::Weathered, Box({0.1f, 1.3f, 0.1f}).At(-length / 2, 0, 0).Repeated(bays + 1, {bay, 0, 0}));
    barricade.Add(Surface::Signs, boards.Repeated(2, {0, 0.48f, 0}).TwoSided());
    return barricade.Block(Blocks::Bodies);
}

Model PlainMailbox(const Finish& finish) {
    constexpr float Length = 0.48f;
    std::vector<Vec2> arch{{-0.11f, 0}, {0.11f, 0}};
    // The arc runs from the right side over the top to the left, carrying on from the two floor
    // corners, so the outline closes without crossing itself.
    for (const Vec3& point : Arc(0.11f, 0, 180, 6)) {
        arch.emplace_back(point.x, point.y + 0.14f);
    }
    const Shape flap = Extrusion(arch, 0.008f);
    Model mailbox;
    mailbox.AddSolid(Wood::Weathered, Box({0.1f, MailboxHeight - 0.03f, 0.1f}), Blocks::Bodies);
    mailbox.Add(Wood::Weathered, Box({0.2f, 0.03f, 0.42f}).At(0, MailboxHeight - 0.03f, 0) +
                                     Beam({0, 0.8f, 0}, {0, MailboxHeight - 0.03f, 0.18f}, Vec2(0.05f)));
    mailbox.Add(finish,
                (Extrusion(arch, Length) + flap.Turned(125, 0, 0).At(0, 0, Length / 2)).At(0, MailboxHeight, 0));
    // A dark, slightly smaller copy of the flap's outline covers the front end, so that the solid
    // box looks hollow.
    mailbox.Add(Shadow, flap.Scaled({0.88f, 0.9f, 1}).At(0, MailboxHeight + 0.012f, Length / 2));
    const Shape flag = Box({0.008f, 0.26f, 0.02f}) + Box({0.008f, 0.08f, 0.11f}).At(0, 0.18f, -0.06f);
    return mailbox.Add(Plastic::Red, flag.At(-0.117f, MailboxHeight + 0.1f, 0.12f));
}

Model PlainBin() {
    // The ribs lean outwards with the wall of the bin, which widens from 0.25 to 0.3.
    const Shape ribs = Tube({{0, 0.12f, 0.245f}, {0, 0.76f, 0.283f}}, {.radius = 0.014f, .sides = 3}).Ringed(10);
    const Shape lid = Lathe({{0.32f, 0}, {0.32f, 0.04f}, {0.14f, 0.09f}, {0, 0.1f}}, 10) +
                      BarHandle(0.16f).Turned(-90, 0, 0).At(0, 0.095f, 0);
    Model bin;
    bin.Add(Metal::Galvanised, Lathe({{0.25f, 0}, {0.3f, 0.88f}}, 10) + ribs + lid.Turned(6, 0, 0).At(0, 0.87f, 0.02f));
    // The handle is moved out to the wall before it is turned, so the turn carries it round to the
    // side, where it is paired.
    bin.Add(Metal::Iron, BarHandle(0.14f).At(0, 0.72f, 0.285f).Turned(0, 90, 0).Paired());
    bin.Add(Plastic::Black, Ball({0.28f, 0.06f, 0.29f}, 6).At(0, 0.87f, -0.02f));
    return bin.Block(Post(0.28f, 0.95f), Blocks::BodiesAndLight, Footing::Tile);
}

} // namespace Content
