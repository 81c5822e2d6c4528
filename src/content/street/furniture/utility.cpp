/*
 * Builds the fittings and clutter of bathrooms, laundries, garages and stores out of simple
 * shapes. Pieces for a wall have it at Z = 0 and grow towards +Z, and what stands on a surface is
 * placed at the height where that surface ends. Small private models, such as the tools and the
 * paint tin, are reused by the larger pieces. Where a seed is taken, the contents come from random
 * draws made in a fixed order, so one more draw changes what follows it.
 */
#include "content/street/furniture/utility.h"

#include "content/street/furniture/decor.h"
#include "content/street/furniture/goods.h"
#include "content/street/furniture/parts.h"
#include "engine/core/random.h"

namespace Content {
namespace {

constexpr Finish Copper{Surface::Metal, 0xb87048};

/// These hang flat on a wall by their origin.
Model Hammer() {
    // The origin is at the foot of the head, and the handle hangs 0.3 below it.
    Model hammer;
    hammer.Add(Wood::Pine, Box({0.028f, 0.3f, 0.02f}).At(0, -0.3f, 0.02f));
    return hammer.Add(Metal::Iron, Box({0.12f, 0.035f, 0.03f}).At(0, 0, 0.02f));
}

Model Saw() {
    Model saw;
    // The blade narrows from 0.12 to 0.05. It starts at -0.1, inside the lower bar of the handle,
    // which begins at -0.12.
    saw.Add(Metal::Steel,
            Extrusion({{-0.06f, -0.1f}, {0.06f, -0.1f}, {0.06f, -0.58f}, {0.01f, -0.58f}}, Skim).At(0, 0, 0.015f));
    return saw.Add(Painted::Red, Frame({0.12f, 0.13f}, 0.03f, 0.025f).At(0, -0.12f, 0));
}

Model Spanner(float length) {
    Model spanner;
    // The origin is the upper end; the second disc is one length below it, at the other end of the
    // shank.
    return spanner.Add(
        Metal::Chrome,
        (Panel({0.018f, length}).At(0, -length, 0) + Disc(0.024f, 6).Repeated(2, {0, -length, 0})).At(0, 0, 0.01f));
}

Model PaintTin(const Finish& colour) {
    Model tin;
    tin.Add(Metal::Galvanised, Cylinder(0.09f, 0.19f, 7));
    // A band without ends, 0.003 outside the tin. Keep its 7 sides equal to the tin's: the flats
    // of a 7-sided tin lie nearly 0.01 inside its corners, so with another count the corners would
    // poke through the band.
    return tin.Add(colour, Lathe({{0.093f, 0.04f}, {0.093f, 0.15f}}, 7));
}

} // namespace

Model Washbasin() {
    // The profile climbs the outside to the rim at 0.85, then comes down the inside to the axis at
    // 0.72, so one shape gives both faces of the bowl.
    const Shape bowl =
        Lathe({{0.09f, 0.64f}, {0.24f, 0.74f}, {0.28f, 0.85f}, {0.235f, 0.85f}, {0.17f, 0.75f}, {0, 0.72f}}, 10);
    Model basin;
    // Flattened to 0.75 in depth before it is moved, the bowl's rim reaches from Z 0.04 to 0.46.
    basin.Add(Glazed::White, Lathe({{0.13f, 0}, {0.085f, 0.12f}, {0.095f, 0.66f}}).At(0, 0, 0.2f) +
                                 bowl.Scaled({1, 1, 0.75f}).At(0, 0, 0.25f));
    basin.Add(Glazed::White, Backed(Bevelled({0.54f, 0.12f, 0.11f}, 0.015f)).At(0, 0.75f, 0));
    basin.Block(Blocks::Bodies, Footing::Tile);
    basin.Add(Metal::Chrome, Tube({{0.09f, 0.86f, 0.05f}, {0.09f, 0.94f, 0.06f}, {0.08f, 0.92f, 0.15f}},
                                  {.radius = 0.014f, .sides = 4})
                                 .Paired());
    basin.Add(Painted::White, Backed(Box({0.5f, 0.62f, 0.09f})).At(0, 1.2f, 0));
    // Sits Skim in front of the cabinet door, with the same margin of 0.035 on all four sides.
    basin.Add(Surface::Mirror, Panel({0.43f, 0.55f}).At(0, 1.235f, 0.09f + Skim));

    // 0.87 is the top of the ledge behind the bowl: 0.75 + 0.12.
    return basin.Add(Plastic::Blue, Cup().Scaled(Vec3(0.8f)).At(-0.2f, 0.87f, 0.055f));
}

Model TowelRail(const Finish& towel) {
    Model rail;
    // Scaling comes before At; the other way round the height of 1.25 would be stretched to 1.75.
    rail.Add(Metal::Chrome, BarHandle(0.65f).Scaled({1, 1.4f, 2.2f}).At(0, 1.25f, 0));
    return rail.Add(towel, Drape({0.42f, 0.62f}, 3, 0.025f).At(0.02f, 1.265f, 0.085f));
}

Model Radiator() {
    Model radiator;
    // Each column is turned on its own axis before it is moved out. Eleven of them at steps of
    // 0.077 run from -0.385 to 0.385, so a new count or step needs a new start to stay centred.
    radiator.Add(Painted::Cream, Tube({{0, 0.12f, 0}, {0, 0.68f, 0}}, {.radius = 0.045f, .sides = 4})
                                     .Turned(0, 45, 0)
                                     .At(-0.385f, 0, 0.08f)
                                     .Repeated(11, {0.077f, 0, 0}));
    // The two bars cover the ends of the columns at 0.12 and 0.68.
    radiator.Add(Painted::Cream, Box({0.87f, 0.035f, 0.095f}).At(0, 0.1f, 0.08f).Repeated(2, {0, 0.56f, 0}));
    return radiator.Add(Copper,
                        Tube({{0.44f, 0, 0.08f}, {0.44f, 0.18f, 0.08f}}, {.radius = 0.012f, .sides = 4}).Paired());
}

Model Dryer() {
    Model dryer;
    dryer.AddSolid(Glazed::Almond, Backed(Bevelled({0.66f, 0.9f, 0.64f}, 0.015f)), Blocks::BodiesAndLight);
    dryer.Add(Glazed::Almond, Fielded({0.48f, 0.44f}, 0.02f).At(0, 0.26f, 0.64f));
    dryer.Add(Wood::Walnut, Backed(Box({0.64f, 0.14f, 0.09f})).At(0, 0.9f, 0));
    dryer.Add(Metal::Chrome,
              BarHandle(0.14f).Turned(0, 0, 90).At(0.17f, 0.48f, 0.66f) + Knob(0.03f).At(0.2f, 0.97f, 0.09f).Paired());
    // Folded cloths: the step up of 0.055 is less than their thickness of 0.06, so the upper one
    // sinks slightly into the lower.
    dryer.Add(Fabric::Rose,
              Padded({0.3f, 0.06f, 0.28f}, 0.025f).Repeated(2, {0.01f, 0.055f, 0.01f}).At(0.1f, 0.9f, 0.38f));
    return dryer.Add(Packet(Label::Suds, {0.2f, 0.27f, 0.1f}), {-0.19f, 0.9f, 0.25f}, 18);
}

Model IroningBoard() {
    constexpr float Height = 0.86f;
    const Shape top = Extrusion(
        {{-0.65f, -0.18f}, {0.3f, -0.18f}, {0.65f, -0.05f}, {0.65f, 0.05f}, {0.3f, 0.18f}, {-0.65f, 0.18f}}, 0.03f);
    // One leg slopes from the floor at one end to the board at the other and has a bar across its
    // foot. Ringed adds a second, half a turn round, to make the cross. The offset of 0.015 in Z
    // becomes 0.03 between the two, just more than their thickness of 0.026, so they pass without
    // touching.
    const Shape leg = Tube({{-0.45f, 0.01f, 0.015f}, {0.3f, Height, 0.015f}}, {.radius = 0.013f, .sides = 4}) +
                      Tube({{-0.45f, 0.012f, -0.2f}, {-0.45f, 0.012f, 0.2f}}, {.radius = 0.013f, .sides = 4});
    Model board;
    board.Add(Fabric::Chintz, Forwards(top).At(0, Height, 0));
    board.Add(Metal::Steel, leg.Ringed(2));
    board.Block(Blocks::Bodies);
    // The iron stands on its heel: the flat end of the outline is at the bottom and the point is
    // 0.23 up.
    return board.Add(Metal::Chrome,
                     Extrusion({{-0.055f, 0}, {0.055f, 0}, {0.05f, 0.12f}, {0, 0.23f}, {-0.05f, 0.12f}}, 0.07f)
                         .At(-0.5f, Height + 0.015f, 0));
}

Model WaterHeater() {
    Model heater;
    heater.AddSolid(Finish(Surface::Rust, 0xdcd8c8),
                    Lathe({{0.27f, 0}, {0.27f, 1.42f}, {0.18f, 1.52f}, {0, 1.55f}}, 10).At(0, 0, 0.3f),
                    Blocks::BodiesAndLight);
    // The flue starts at 1.5, inside the domed top that ends at 1.55, so the joint is hidden.
    heater.Add(Metal::Galvanised, Tube({{0, 1.5f, 0.3f}, {0, 2.6f, 0.3f}}, {.radius = 0.055f, .sides = 6}));
    heater.Add(Copper, Tube({{0.15f, 1.5f, 0.3f}, {0.15f, 1.85f, 0.3f}, {0.15f, 1.9f, 0.04f}, {0.15f, 2.6f, 0.03f}},
                            {.radius = 0.014f, .sides = 4})
                           .Paired());
    heater.Add(Plastic::Black, Box({0.14f, 0.14f, 0.05f}).At(0, 0.2f, 0.57f));
    // The box below reaches out to 0.57 + 0.025 = 0.595, and the light lies just in front of that.
    heater.Add(Finish(Surface::Plastic, 0x5080ff, 4), Panel({0.03f, 0.02f}).At(0, 0.23f, 0.595f + Skim));
    return heater.Add(Surface::Signs, Showing(Sign::Danger, Panel({0.15f, 0.15f})).At(0, 1.05f, 0.56f + Skim));
}

Model SupplyShelf(std::uint64_t seed) {
    Model shelf;
    // The board's upper face is at 1.475 + 0.025 = 1.5, where the goods are put.
    shelf.Add(Wood::Pine, Backed(Box({0.9f, 0.025f, 0.24f})).At(0, 1.475f, 0).CrossGrained());
    shelf.Add(Metal::Iron, Beam({0.33f, 1.3f, 0}, {0.33f, 1.475f, 0.19f}, Vec2(0.018f)).Paired());
    return shelf.Add(Provisions(0.88f, seed), {0, 1.5f, 0.13f});
}

Model Workbench() {
    constexpr float Board = 0.02f;
    Model bench;
    bench.AddSolid(Wood::Weathered, Backed(Box({1.8f, 0.06f, 0.65f})).At(0, WorkbenchHeight - 0.06f, 0).CrossGrained(),
                   Blocks::Light);
    // The legs are copied about the origin together with the lower shelf, and the whole frame is
    // then moved out by 0.32. Doing it in the other order would copy the legs to the far side of
    // the wall.
    bench.Add(Wood::Pine.Shaded(0.7f),
              (Box({0.08f, 0.84f, 0.08f}).At(0.8f, 0, 0.25f).Fourfold() + Box({1.66f, 0.03f, 0.54f}).At(0, 0.2f, 0))
                  .At(0, 0, 0.32f));
    bench.Block(Blocks::Bodies);
    // The board's thickness is also the Z at which the tools hang, so they rest on its face.
    bench.Add(Finish(Surface::DiamondPaper, 0x94744c), Backed(Box({1.7f, 0.85f, Board})).At(0, 1.05f, 0));
    bench.Add(Saw(), {-0.62f, 1.78f, Board}).Add(Hammer(), {-0.33f, 1.7f, Board});
    for (const float length : {0.14f, 0.18f, 0.22f, 0.26f}) {
        // Ties the place to the length, so the spanners hang in order of size, 0.088 apart, from
        // -0.092 to 0.172.
        bench.Add(Spanner(length), {2.2f * length - 0.4f, 1.72f, Board});
    }
    // Where the axe used to hang.
    bench.Add(Painted::Black, Extrusion({{0, 0},
                                         {0.04f, 0},
                                         {0.04f, 0.52f},
                                         {0.18f, 0.48f},
                                         {0.18f, 0.66f},
                                         {-0.04f, 0.62f},
                                         {-0.04f, 0.54f},
                                         {0, 0.53f}},
                                        Skim)
                                  .At(0.5f, 1.13f, Board + Skim));
    bench.Add(Finish(Surface::Rust, 0xb03028),
              Bevelled({0.44f, 0.18f, 0.2f}, 0.02f).Turned(0, 8, 0).At(-0.5f, WorkbenchHeight, 0.25f));
    bench.Add(Metal::Chrome, BarHandle(0.16f).Turned(-90, 8, 0).At(-0.5f, WorkbenchHeight + 0.18f, 0.25f));
    // The tin and the carton stand on the lower shelf, whose top is at 0.2 + 0.03.
    return bench.Add(PaintTin(Painted::Blue), {0.5f, 0.23f, 0.4f})
        .Add(Carton({0.45f, 0.3f, 0.35f}), {-0.35f, 0.23f, 0.35f}, 6);
}

Model SteelShelves(std::uint64_t seed) {
    constexpr float Middle = 0.23f;
    constexpr float Pitch = 0.5f;
    Model shelves;
    shelves.Add(Metal::Galvanised.Shaded(0.75f), (Box({0.035f, 1.85f, 0.035f}).At(0.58f, 0, 0.205f).Fourfold() +
                                                  Box({1.18f, 0.03f, 0.43f}).At(0, 0.09f, 0).Repeated(4, {0, Pitch, 0}))
                                                     .At(0, 0, Middle));
    shelves.Block(Blocks::Bodies);
    Random random(seed);
    for (int level = 0; level < 4; ++level) {
        // Top of the shelf at this level: 0.12, 0.62, 1.12 and 1.62. It must follow the 0.09 and
        // 0.03 used for the boards above. The gap over a shelf is 0.47, enough for a carton of up
        // to 0.38.
        const float height = 0.12f + Pitch * static_cast<float>(level);
        // Picks the end for the carton; the smaller goods take the other one by using the opposite
        // sign.
        const float side = random.Chance(0.5f) ? -1 : 1;
        const Model carton = Carton({0.42f, random.Range(0.2f, 0.38f), 0.34f});
        shelves.Add(carton, {0.3f * side, height, Middle}, 7 * random.Signed());
        if (level % 2 == 0) {
            shelves.Add(Provisions(0.5f, random.Bits()), {-0.27f * side, height, 0.3f});
        } else {
            shelves.Add(PaintTin(Painted::Red), {-0.15f * side, height, 0.3f})
                .Add(PaintTin(Painted::Sage), {-0.4f * side, height, 0.24f});
        }
    }
    return shelves;
}

Model CartonStack(std::uint64_t seed) {
    Random random(seed);
    Model stack;
    for (const float x : {-0.26f, 0.26f}) {
        float top = 0;
        // The pile on the -X side gets one carton more than was drawn.
        const int count = random.Range(1, 3) + (x < 0 ? 1 : 0);
        for (int level = 0; level < count; ++level) {
            // Each carton is 0.05 narrower than the one under it: 0.48, 0.43, 0.38.
            const float width = 0.48f - 0.05f * static_cast<float>(level);
            const float height = random.Range(0.3f, 0.44f);
            stack.Add(Carton({width, height, width}), {x, top, 0}, 12 * random.Signed());
            top += height;
        }
        // One upright box for each pile, as wide as its lowest carton and as high as the heights
        // added up. It takes no account of how the cartons are turned.
        stack.Block({{x - 0.24f, 0, -0.24f}, {x + 0.24f, top, 0.24f}}, Blocks::BodiesAndLight);
    }
    return stack;
}

Model TyreStack() {
    // The outline ends where it began and keeps 0.18 away from the axis, which leaves the hole
    // open and gives it an inner wall.
    const Shape tyre = Lathe(
        {{0.18f, 0.02f}, {0.28f, 0}, {0.32f, 0.05f}, {0.32f, 0.15f}, {0.28f, 0.2f}, {0.18f, 0.18f}, {0.18f, 0.02f}}, 9);
    Model stack;
    // The step up equals the height of a tyre, 0.2, and the small shifts in X and Z make the stack
    // uneven.
    return stack.AddSolid(Plastic::Black.Shaded(1.3f), tyre.Repeated(3, {0.02f, 0.2f, -0.015f}),
                          Blocks::BodiesAndLight);
}

Model LeaningTools() {
    // Tilts a tool about its foot, then sets the foot 0.26 from the wall. Over a length of 1.45 a
    // tilt of 9 degrees covers about 0.23, so the top ends close to the wall. Parts of one tool
    // must be built around the same origin and given the same x, or they come apart.
    const auto lean = [](const Shape& shape, float x) { return shape.Turned(-9, 0, 12 * x).At(x, 0, 0.26f); };
    const Shape shaft = Tube({{0, 0.1f, 0}, {0, 1.45f, 0}}, {.radius = 0.016f, .sides = 4});
    const Shape blade = Extrusion({{0, 0}, {0.1f, 0.08f}, {0.1f, 0.3f}, {-0.1f, 0.3f}, {-0.1f, 0.08f}}, 0.035f);
    const Shape tines =
        Tube({{}, {0, 0, 0.08f}}, {.radius = 0.006f, .sides = 3}).At(-0.15f, 1.45f, 0).Repeated(7, {0.05f, 0, 0});
    Model tools;
    tools.Add(Wood::Pine,
              lean(shaft, -0.25f) + lean(shaft, 0) + lean(shaft.At(0, -0.1f, 0).Scaled({1, 1.07f, 1}), 0.25f));
    tools.Add(Finish(Surface::Wood, 0xc8b060), lean(Tapered({0.26f, 0.06f}, {0.1f, 0.04f}, 0.32f), -0.25f));
    return tools.Add(Metal::Galvanised.Shaded(0.7f),
                     lean(blade, 0) + lean(tines + Box({0.34f, 0.02f, 0.015f}).At(0, 1.44f, 0), 0.25f));
}

} // namespace Content
