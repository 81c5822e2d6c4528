/*
 * Builds seats from shared parts and gives them the boxes that stop bodies or light. Chair and
 * FallenChair use the same ChairShape, RockingChair takes only its seat and back, and Armchair is
 * a Sofa with one seat. Pieces for a wall have their back near Z = 0 and extend towards +Z, while
 * the free-standing ones are placed around the origin.
 */
#include "content/street/furniture/seating.h"

#include "content/street/furniture/parts.h"

namespace Content {
namespace {

/// A chair from the seat up, with the seat's top on the origin.
Shape SeatAndBack(float backHeight) {
    const Shape posts = Box({0.035f, backHeight, 0.03f}).At(0.19f, 0, 0).Paired();
    const Shape spindles = Tube({{}, {0, backHeight - 0.08f, 0}}, {.radius = 0.012f, .sides = 4})
                               .At(-0.1f, 0, 0)
                               .Repeated(3, {0.1f, 0, 0});
    const Shape crest = Extrusion({{-0.22f, 0}, {0.22f, 0}, {0.22f, 0.07f}, {0, 0.11f}, {-0.22f, 0.07f}}, 0.036f);
    const Shape back = posts + spindles + crest.At(0, backHeight - 0.08f, 0).CrossGrained();
    // The back is tilted about its foot while that is still on the origin, and only then moved to
    // the rear of the seat. Moving it first would swing it away from the seat.
    return Tapered({0.38f, 0.38f}, {0.44f, 0.43f}, 0.05f).At(0, -0.05f, 0) + back.Turned(-7, 0, 0).At(0, 0, -0.19f);
}

Shape ChairShape() {
    // The legs end 0.04 below the seat's top, inside a seat that is 0.05 thick, so no gap shows.
    const Shape legs = Tube({{0.19f, 0, 0.19f}, {0.16f, SeatHeight - 0.04f, 0.16f}},
                            {.radius = 0.016f, .sides = 4, .endRadius = 0.025f})
                           .Fourfold();
    const Shape stretchers =
        Tube({{0.18f, 0.17f, -0.18f}, {0.18f, 0.17f, 0.18f}}, {.radius = 0.012f, .sides = 3}).Paired();
    return legs + stretchers + SeatAndBack(0.48f).At(0, SeatHeight, 0);
}

} // namespace

Model Sofa(const Finish& fabric, int seats) {
    constexpr float SeatWidth = 0.6f;
    const float inner = SeatWidth * static_cast<float>(seats);
    // Spreads one cushion per seat evenly about X = 0. Three seats have an inner width of 1.8, so
    // the cushions are centred on -0.6, 0 and 0.6.
    const auto along = [&](const Shape& cushion) {
        return cushion.At((SeatWidth - inner) / 2, 0, 0).Repeated(seats, {SeatWidth, 0, 0});
    };
    const Shape roll = Forwards(Cylinder(0.115f, 0.84f, 8)).At(0, 0.56f, 0.05f);
    const Shape arm = Box({0.17f, 0.46f, 0.8f}).At(-0.01f, 0.09f, 0.47f) + roll;

    Model sofa;
    // Fourfold copies the leg about the origin, so the set is moved to the middle of the sofa's
    // depth afterwards.
    sofa.Add(Wood::Walnut, TurnedLeg(0.1f, 0.04f).At(inner / 2 + 0.09f, 0, 0.34f).Fourfold().At(0, 0, 0.46f));
    sofa.Add(fabric.Shaded(0.8f), Box({inner, 0.21f, 0.8f}).At(0, 0.09f, 0.46f));
    sofa.Add(fabric.Shaded(0.8f), Padded({inner + 0.16f, 0.76f, 0.18f}, 0.05f).At(0, 0.09f, 0.11f));
    sofa.Add(fabric.Shaded(0.92f), arm.At(inner / 2 + 0.09f, 0, 0).Paired());
    sofa.Add(fabric, along(Padded({SeatWidth, 0.17f, 0.68f}, 0.045f).At(0, SeatHeight - 0.17f, 0.58f)));
    sofa.Add(fabric, along(Padded({SeatWidth, 0.5f, 0.2f}, 0.065f).Turned(-12, 0, 0).At(0, SeatHeight - 0.02f, 0.3f)));
    if (seats > 1) {
        const Shape cushion = Padded({0.38f, 0.38f, 0.13f}, 0.055f).Turned(-24, -38, 8);
        sofa.Add(Fabric::Chintz, cushion.At(inner / 2 - 0.24f, SeatHeight, 0.58f));
    }
    const float side = inner / 2 + 0.2f;
    // Two boxes follow the sofa's outline: a low one over the full depth up to the seat, and a
    // higher, shallow one for the back. The space above the seat stays open.
    return sofa.Block({{-side, 0, 0}, {side, SeatHeight, 0.92f}}, Blocks::BodiesAndLight, Footing::Carpet)
        .Block({{-side, 0, 0}, {side, 0.88f, 0.28f}}, Blocks::BodiesAndLight, Footing::Carpet);
}

Model Armchair(const Finish& fabric) {
    return Sofa(fabric, 1);
}

Model Chair(const Finish& wood) {
    Model chair;
    chair.Add(wood, ChairShape());
    // The thin slab at seat height stops light and the taller box stops bodies, so the seat casts
    // a shadow while light still passes between the legs.
    chair.Block(Bounds::Around({0, SeatHeight - 0.03f, 0}, {0.42f, 0.06f, 0.42f}), Blocks::Light);
    return chair.Block({{-0.2f, 0, -0.2f}, {0.2f, SeatHeight, 0.2f}}, Blocks::Bodies);
}

Model RockingChair(const Finish& wood) {
    // The arc has a radius of 1.1 about a centre 1.12 up, so its lowest point is at 0.02. That
    // equals the tube's own radius, and the rocker just touches the floor.
    const Shape rocker =
        Tube(Arc(1.1f, 246, 292, 6), {.radius = 0.02f, .sides = 4}).Turned(0, -90, 0).At(0.24f, 1.12f, 0);
    const Shape arm = Box({0.055f, 0.025f, 0.48f}).At(0.24f, 0.64f, -0.03f);
    const Shape uprights = Tube({{0.24f, 0.03f, 0.17f}, {0.23f, 0.64f, 0.17f}}, {.radius = 0.019f, .sides = 4}) +
                           Tube({{0.24f, 0.03f, -0.2f}, {0.19f, 0.42f, -0.17f}}, {.radius = 0.019f, .sides = 4});
    Model chair;
    chair.Add(wood, (rocker + arm + uprights).Paired() + SeatAndBack(0.74f).Turned(-6, 0, 0).At(0, 0.43f, 0));
    chair.Add(Fabric::Tartan, Padded({0.38f, 0.06f, 0.36f}, 0.025f).Turned(-6, 0, 0).At(0, 0.43f, 0.02f));
    return chair.Block({{-0.27f, 0, -0.35f}, {0.27f, 0.65f, 0.3f}}, Blocks::Bodies);
}

Model FallenChair(const Finish& wood) {
    Model chair;
    // The turn is 4 degrees short of flat because the chair's back leans: at this angle the rear
    // legs and the crest both come down close to the floor.
    chair.Add(wood, ChairShape().Turned(-86, 0, 0).At(0, 0.21f, 0.48f));
    return chair.Block(Blocks::Bodies);
}

Model ShroudedChair() {
    // Each ring of the sheet is lower and wider than the last, and more deeply folded.
    const auto ring = [](float height, const Vec2& half, float centre, float folds) {
        std::vector<Vec3> points;
        // Sixteen points at steps of 22.5 degrees stop one step before the full circle, so the
        // first is not repeated. The even number also keeps the folds alternating across the join.
        for (const Vec3& round : Arc(1, 0, 337.5f, 16)) {
            // Stretching the circle and clamping it gives a square with soft corners: 0.92 becomes
            // 1.15 and is cut to 1, while the 0.71 of a diagonal becomes 0.88.
            const Vec2 square = glm::clamp(Vec2(round) * 1.25f, -1.0f, 1.0f) * half;
            const float fold = points.size() % 2 == 0 ? 1 : 1 - folds;
            points.emplace_back(square.x * fold, height, centre + square.y * fold);
        }
        return points;
    };
    Model chair;
    chair.Add(Fabric::Linen, Loft({ring(0, {0.5f, 0.45f}, 0.45f, 0.16f), ring(0.55f, {0.45f, 0.4f}, 0.44f, 0.03f),
                                   ring(0.64f, {0.4f, 0.2f}, 0.25f, 0.06f), ring(0.98f, {0.34f, 0.11f}, 0.16f, 0.04f),
                                   ring(1.04f, {0.2f, 0}, 0.15f, 0)})
                                 .Crumpled(0.012f, 1));
    return chair.Block({{-0.45f, 0, 0.03f}, {0.45f, 0.6f, 0.85f}}, Blocks::BodiesAndLight, Footing::Carpet);
}

} // namespace Content
