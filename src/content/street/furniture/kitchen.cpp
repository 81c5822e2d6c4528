/*
 * Builds fitted units and appliances that share one set of counter measurements, with their backs
 * on the wall at Z = 0. A Cabinet keeps its fixed body, its contents and its moving leaves apart.
 * Counter and SinkUnit both start from BaseUnits and add their own top and fronts, while
 * WallCupboards fills its shelves through Provisions. Cooker, Fridge and CounterClutter return
 * plain Models. Unit positions come from MiddleOf, which keeps carcasses, contents and doors in
 * line.
 */
#include "content/street/furniture/kitchen.h"

#include "content/street/furniture/decor.h"
#include "content/street/furniture/goods.h"
#include "content/street/furniture/parts.h"

namespace Content {
namespace {

constexpr Finish Worktop{Surface::Stucco, 0xc8bca0};
constexpr Finish WallTiles{Surface::Tile, 0xe0d4b8};
constexpr float WorktopThickness = 0.04f;
constexpr float PlinthHeight = 0.1f;
// The units stop 0.04 short of CounterDepth, so a worktop of full depth overhangs their fronts.
constexpr float FrontZ = CounterDepth - 0.04f;
constexpr float Underside = CounterHeight - WorktopThickness;

float WidthOf(int units) {
    return UnitWidth * static_cast<float>(units);
}

float MiddleOf(int unit, int units) {
    // Centres the run on X = 0: with two units the middles are half a unit to either side, and
    // with three they are at minus one unit, 0 and plus one unit.
    return WidthOf(unit) + (UnitWidth - WidthOf(units)) / 2;
}

float HingeSideOf(int unit) {
    // Alternates, so units 0 and 1 are hinged on opposite sides and work as a pair.
    return unit % 2 == 0 ? -1 : 1;
}

/// Cupboards with their doors, but no drawers and no worktop.
Cabinet BaseUnits(const Finish& fronts, int units) {
    const float width = WidthOf(units);
    Cabinet base;
    // The plinth is set back 0.06 from the fronts to leave room for toes.
    base.body.Add(Painted::Black, Backed(Box({width, PlinthHeight, FrontZ - 0.06f})));
    // One box for the whole run, up to the full counter height, so it already takes in the top
    // that the caller adds.
    base.body.Block({{-width / 2, 0, 0}, {width / 2, CounterHeight, FrontZ}}, Blocks::BodiesAndLight);
    for (int unit = 0; unit < units; ++unit) {
        const float x = MiddleOf(unit, units);
        base.body.Add(fronts.Shaded(0.7f),
                      Carcass({UnitWidth, Underside - PlinthHeight, FrontZ}).At(x, PlinthHeight, 0));
        base.contents.Add(Packet(unit % 2 == 0 ? Label::Suds : Label::Flakes, {0.2f, 0.28f, 0.09f}), {x, 0.12f, 0.35f},
                          15);
        // A door covers 0.11 to 0.68, which leaves 0.01 below the drawer fronts at 0.69. Doors are
        // stored in unit order, and Counter appends its drawers after them.
        base.leaves.push_back(
            CupboardDoor(fronts, Metal::Steel, {0.58f, 0.57f}, {x, 0.11f, FrontZ}, HingeSideOf(unit)));
    }
    return base;
}

Shape Splashback(float width, float height) {
    return Backed(Box({width, height, 0.012f})).At(0, CounterHeight, 0);
}

Model Saucepan() {
    Model pan;
    pan.Add(Metal::Steel, Lathe({{0.09f, 0}, {0.1f, 0.11f}, {0.092f, 0.11f}, {0, 0.03f}}));
    return pan.Add(Plastic::Black, Tube({{0, 0.09f, 0.09f}, {0, 0.11f, 0.27f}}, {.radius = 0.013f, .sides = 4}));
}

Model Toaster() {
    Model toaster;
    toaster.Add(Metal::Chrome, Padded({0.26f, 0.17f, 0.15f}, 0.025f));
    // The pair of slots straddles the middle, at Z -0.027 and 0.027. They lie Skim above the top
    // so that they don't merge with it.
    toaster.Add(Shadow, Sheet({0.17f, 0.022f}).At(0, 0.17f + Skim, -0.027f).Repeated(2, {0, 0, 0.054f}));
    return toaster.Add(Plastic::Black, Box({0.03f, 0.015f, 0.04f}).At(0.14f, 0.11f, 0));
}

Model Kettle() {
    Model kettle;
    kettle.Add(Finish(Surface::Enamel, 0xb83828),
               Lathe({{0.095f, 0}, {0.09f, 0.08f}, {0.05f, 0.135f}, {0, 0.15f}}) +
                   Tube({{0.08f, 0.05f, 0}, {0.15f, 0.13f, 0}}, {.radius = 0.022f, .sides = 4, .endRadius = 0.01f}));
    return kettle.Add(Plastic::Black, Tube(Arc(0.075f, -10, 190, 5), {.radius = 0.01f, .sides = 3}).At(0, 0.14f, 0));
}

Model Jar(float height) {
    Model jar;
    jar.Add(Glazed::Almond, Lathe({{0.06f, 0}, {0.06f, height}}, 7));
    // Has seven sides like the jar, so the corners line up under its overhang of 0.004.
    return jar.Add(Wood::Oak, Lathe({{0.064f, height}, {0.064f, height + 0.02f}, {0, height + 0.035f}}, 7));
}

} // namespace

Cabinet Counter(const Finish& fronts, int units) {
    Cabinet counter = BaseUnits(fronts, units);
    // Takes up the space between Underside and CounterHeight that BaseUnits leaves free.
    counter.body.Add(Worktop, Backed(Box({WidthOf(units), WorktopThickness, CounterDepth})).At(0, Underside, 0));
    counter.body.Add(WallTiles, Splashback(WidthOf(units), 0.6f));
    for (int unit = 0; unit < units; ++unit) {
        counter.leaves.push_back(Drawer(fronts, Metal::Steel, {0.58f, 0.16f}, {MiddleOf(unit, units), 0.69f, FrontZ}));
    }
    return counter;
}

Cabinet SinkUnit(const Finish& fronts) {
    constexpr float BowlX = UnitWidth / 2;
    // Taken off UnitWidth to size the bowl's floor. The rim's two bars of 0.09 leave an opening of
    // UnitWidth - 0.18, so the floor is 0.01 wider and its side edges are hidden in the rim.
    constexpr float BowlDepth = 0.17f;
    Cabinet sink = BaseUnits(fronts, 2);
    Model& body = sink.body;
    // These fronts match the drawers of Counter but belong to the body, so they don't open: the
    // bowl is behind one of them.
    body.Add(fronts, Fielded({0.58f, 0.16f}, 0.02f).At(BowlX, 0.69f, FrontZ).Paired());
    body.Add(WallTiles, Splashback(WidthOf(2), 0.3f));

    // The rim of the bowl hides the top of the cupboard under it, so the bowl's floor is drawn just above that.
    const Shape rim = Frame({UnitWidth, CounterDepth}, 0.09f, WorktopThickness).Turned(-90, 0, 0);
    // Laying the frame flat makes it run back from its origin, so it is placed at CounterDepth to
    // reach the wall. Its thickness then fills Underside to CounterHeight, level with the drainer.
    body.Add(Metal::Steel, rim.At(BowlX, Underside, CounterDepth));
    body.Add(Finish(Surface::Enamel, 0x3c4440), Sheet(Vec2(UnitWidth - BowlDepth)).At(BowlX, Underside + Skim, 0.3f));
    body.Add(Metal::Steel, Backed(Box({UnitWidth, WorktopThickness, CounterDepth})).At(-BowlX, Underside, 0));
    body.Add(Surface::Dials, Showing(Dial::Grille, Sheet({0.46f, 0.4f})).At(-BowlX, CounterHeight + Skim, 0.32f));

    const Shape spout =
        Tube({{}, {0, 0.2f, 0}, {0, 0.26f, 0.06f}, {0, 0.25f, 0.15f}, {0, 0.19f, 0.18f}}, {.radius = 0.013f});
    body.Add(Metal::Chrome,
             (spout + Knob(0.028f).Turned(-90, 0, 0).At(0.1f, 0, 0).Paired()).At(BowlX, CounterHeight, 0.05f));
    // Stacked dishes, each 0.018 higher and 0.008 further along, so the pile looks uneven.
    body.Add(Glazed::White, Dish(0.12f).Repeated(3, {0.008f, 0.018f, 0}).At(-0.36f, CounterHeight, 0.3f));
    body.Add(Glazed::White, Dish(0.12f).Turned(25, 0, 10).At(0.36f, Underside + 0.035f, 0.25f));
    body.Add(Bottle(0x58a040), {-0.08f, CounterHeight, 0.08f});
    return sink;
}

Cabinet WallCupboards(const Finish& fronts, int units) {
    constexpr float Bottom = 1.55f;
    constexpr float Depth = 0.3f;
    Cabinet cupboards;
    for (int unit = 0; unit < units; ++unit) {
        const float x = MiddleOf(unit, units);
        cupboards.body.Add(fronts.Shaded(0.8f), Carcass({UnitWidth, 0.65f, Depth}).At(x, Bottom, 0));
        // The seed differs between neighbours, so they don't hold the same goods: a run of three
        // uses 3, 4 and 5. A width of 0.5 gives two places per cupboard.
        cupboards.contents.Add(Provisions(0.5f, unit + units), {x, Bottom + 0.02f, 0.18f});
        cupboards.leaves.push_back(
            CupboardDoor(fronts, Metal::Steel, {0.58f, 0.63f}, {x, Bottom + 0.01f, Depth}, HingeSideOf(unit)));
    }
    // The body holds just the carcasses here, since goods and doors are kept in their own parts of
    // the Cabinet.
    cupboards.body.Block(Blocks::BodiesAndLight);
    return cupboards;
}

Model Cooker(const Finish& enamel) {
    constexpr float Front = CounterDepth - 0.02f;
    // One ring, placed off centre so that the fourfold copy below makes a 2 by 2 set round the
    // origin. The set is then moved to Z 0.32, which puts its rows at 0.2 and 0.44.
    const Shape ring = Disc(0.09f, 8).Turned(-90, 0, 0).At(0.14f, CounterHeight + Skim, 0.12f);
    Model cooker;
    // The casing is the one part added as solid. The doors, knobs and pan that follow are added
    // without blocking.
    cooker.AddSolid(enamel, Backed(Bevelled({UnitWidth - 0.01f, CounterHeight, Front}, 0.012f)),
                    Blocks::BodiesAndLight);
    cooker.Add(enamel, Backed(Box({UnitWidth - 0.02f, 0.16f, 0.06f})).At(0, CounterHeight, 0));
    cooker.Add(enamel, Fielded({0.55f, 0.5f}, 0.02f).At(0, 0.23f, Front) + Fielded({0.55f, 0.16f}).At(0, 0.05f, Front));
    // The door panel stands out 0.02 from the front, so the glass needs that much more, plus Skim,
    // to be seen.
    cooker.Add(DarkGlass, Panel({0.38f, 0.25f}).At(0, 0.33f, Front + 0.02f + Skim));
    cooker.Add(Metal::Chrome, BarHandle(0.46f).At(0, 0.66f, Front + 0.02f));
    cooker.Add(Plastic::Black, Knob(0.022f).At(-0.21f, 0.81f, Front).Repeated(4, {0.14f, 0, 0}));
    cooker.Add(WallTiles, Splashback(UnitWidth, 0.6f));
    cooker.Add(Metal::Iron, ring.Fourfold().At(0, 0, 0.32f));
    cooker.Add(Surface::Dials, Showing(Dial::Clock, Disc(0.05f)).At(0, CounterHeight + 0.085f, 0.06f + Skim));
    // Repeats the place and radius of the dial drawn above. Change both together.
    cooker.clockFaces = {{{0, CounterHeight + 0.085f, 0.06f + Skim}, {}, Vec3(0.05f)}};
    // Stands on the front right ring, at X 0.14, with its handle turned aside.
    return cooker.Add(Saucepan(), {0.14f, CounterHeight, 0.43f}, -50);
}

Model Fridge(const Finish& enamel) {
    constexpr float Front = 0.68f;
    // A door is 0.07 deep and centred 0.035 behind Front, so its face lies exactly at Front. Its
    // back is at 0.61, a gap of 0.01 from the casing, which ends at 0.6.
    const auto door = [](float height) { return Bevelled({0.72f, height, 0.07f}, 0.018f).At(0, 0, Front - 0.035f); };
    const Shape handle = BarHandle(0.28f).Turned(0, 0, 90).At(0.29f, 0, Front);
    Model fridge;
    fridge.Add(enamel.Shaded(0.92f), Box({0.71f, 1.72f, 0.57f}).At(0, 0, 0.315f));
    // The lower door ends at 1.21 and the upper starts at 1.23. It ends at 1.72, level with the
    // casing.
    fridge.Add(enamel, door(1.1f).At(0, 0.11f, 0) + door(0.49f).At(0, 1.23f, 0));
    fridge.noisemakers = {{Noisemaker::Kind::Fridge, {0, 0.9f, 0.3f}}};
    fridge.Block(Blocks::BodiesAndLight);
    fridge.Add(Surface::Dials, Showing(Dial::Grille, Panel({0.66f, 0.09f})).At(0, 0.01f, 0.6f + Skim));
    fridge.Add(Metal::Chrome, handle.At(0, 1, 0) + handle.At(0, 1.42f, 0));
    fridge.Add(Surface::Papers,
               Showing(Paper::Drawing, Panel({0.3f, 0.3f})).Turned(0, 0, 5).At(-0.08f, 1.32f, Front + Skim) +
                   Showing(Paper::Missing, Panel({0.21f, 0.29f})).Turned(0, 0, -7).At(-0.05f, 0.83f, Front + Skim));
    // Both magnets sit 0.28 above the foot of their paper and follow its tilt: 5 degrees moves
    // that point 0.024 left, from -0.08 to about -0.1, and -7 degrees moves the other 0.034 right,
    // from -0.05 to about -0.02. They lie one Skim in front of the papers.
    return fridge.Add(Plastic::Red, Disc(0.018f, 6).At(-0.1f, 1.6f, Front + 2 * Skim).Repeated(2, {0.08f, -0.49f, 0}));
}

Model CounterClutter(int variant) {
    Model clutter;
    // Heights are measured from the surface the things stand on, so the caller has to lift the
    // result to the counter. A remainder of 2 goes to the default, as does a negative one: -1 % 3
    // is -1.
    switch (variant % 3) {
    case 0:
        return clutter.Add(Toaster(), {0.12f, 0, 0.16f}, 8).Add(Kettle(), {-0.16f, 0, 0.2f}, 220);
    case 1:
        return clutter.Add(Jar(0.2f), {0.2f, 0, 0.1f})
            .Add(Jar(0.15f), {0.06f, 0, 0.1f})
            .Add(Packet(Label::Flakes, {0.19f, 0.28f, 0.07f}), {-0.15f, 0, 0.13f}, 14);
    default:
        // The board is 0.02 thick, so the loaf starts at that height and the knife lies Skim above
        // it.
        return clutter.Add(Wood::Pine, Box({0.36f, 0.02f, 0.24f}).Turned(0, 10, 0).At(0.05f, 0, 0.3f))
            .Add(Finish(Surface::Stucco, 0xb88040), Padded({0.2f, 0.1f, 0.11f}, 0.03f).At(0.08f, 0.02f, 0.27f))
            .Add(Metal::Chrome, Sheet({0.2f, 0.025f}).Turned(0, -15, 0).At(0.04f, 0.02f + Skim, 0.38f))
            .Add(Bottle(0x402018), {-0.2f, 0, 0.1f});
    }
}

} // namespace Content
