/*
 * Builds tables, and the sets made around them, by adding pairs of finish and shape, or finished
 * models, to one Model. Table makes the bare piece; the dining set, coffee table, hall table and
 * desk start from it and then place their extras at the same height that they gave it. The side
 * table has a single post, so it is put together by itself. Flat sheets are lifted by Skim above
 * what they lie on, so that the two surfaces never share a plane. Pieces for a wall are moved
 * forward in Z, with the wall at Z = 0.
 */
#include "content/street/furniture/tables.h"

#include "content/street/furniture/decor.h"
#include "content/street/furniture/goods.h"
#include "content/street/furniture/parts.h"
#include "content/street/furniture/seating.h"

namespace Content {
namespace {

Model PlaceSetting() {
    Model setting;
    setting.Add(Glazed::White, Dish(0.12f));
    setting.Add(Metal::Chrome, Sheet({0.016f, 0.18f}).At(0.15f, Skim, 0).Paired());
    return setting;
}

Model Telephone() {
    // The two cups stand 0.085 either side of the middle, 0.17 apart, which is also the length of
    // the grip that joins them.
    const Shape earpiece = Lathe({{0.032f, 0}, {0.02f, 0.04f}, {0, 0.045f}}, 6).At(0.085f, 0, 0).Paired();
    const Shape receiver = earpiece + Box({0.17f, 0.022f, 0.03f}).At(0, 0.028f, 0);
    Model telephone;
    telephone.Add(Plastic::Red, Tapered({0.17f, 0.2f}, {0.12f, 0.08f}, 0.09f));
    telephone.Add(Surface::Dials, Showing(Dial::Keypad, Panel({0.08f, 0.08f})).Turned(-34, 0, 0).At(0, 0.015f, 0.095f));
    telephone.Add(Plastic::Red, receiver.Turned(0, 35, 0).At(0.27f, 0, 0.04f));
    // The cord's middle point is 0.16 below the telephone's base, so it has to hang past an edge.
    // HallTable puts the telephone at Z 0.18, which brings that point to 0.38, just beyond the
    // table's front at 0.36.
    telephone.Add(Plastic::Black, Tube({{0.07f, 0.02f, 0},
                                        {0.1f, 0.01f, 0.17f},
                                        {0.14f, -0.16f, 0.2f},
                                        {0.19f, 0.01f, 0.17f},
                                        {0.2f, 0.02f, 0.09f}},
                                       {.radius = 0.006f, .sides = 3}));
    return telephone;
}

} // namespace

Model Table(const Finish& wood, const Vec2& size, float height) {
    // Distance of a leg from the middle, in X and Z: 1.4 by 0.9 gives 0.63 and 0.38. Either size
    // must be well above 0.14, or the legs meet.
    const Vec2 legs = size / 2.0f - 0.07f;
    Model table;
    table.AddSolid(wood, Bevelled({size.x, 0.035f, size.y}, 0.008f).At(0, height - 0.035f, 0).CrossGrained(),
                   Blocks::Light);
    // The rail fills the 0.08 just under the top. HallTable relies on its place for the drawer
    // knob.
    table.Add(wood.Shaded(0.85f),
              Box({2 * legs.x + 0.03f, 0.08f, 2 * legs.y + 0.03f}).At(0, height - 0.115f, 0).CrossGrained());
    table.Add(wood, TurnedLeg(height - 0.04f, 0.036f).At(legs.x, 0, legs.y).Fourfold());
    return table.Block(Blocks::Bodies);
}

Model DiningSet(const Finish& wood, const Finish& cloth) {
    constexpr float Laid = TableHeight + Skim;
    Model set = Table(wood, {1.4f, 0.9f});
    // The cloth's top is level with Laid. At 0.91 deep it falls over the long sides of the 0.9
    // table, but at 1.1 wide it leaves 0.15 of wood bare at each end.
    set.Add(cloth, Tapered({1.12f, 0.95f}, {1.1f, 0.91f}, 0.16f).At(0, Laid - 0.16f, 0));
    for (const float side : {-1.0f, 1.0f}) {
        const float facing = side < 0 ? 0 : 180;
        set.Add(Chair(wood), {-0.32f, 0, 0.5f * side}, facing + 4);
        set.Add(Chair(wood), {0.33f, 0, 0.58f * side}, facing - 11);
        // Only the chair at -0.32 on each side gets a setting, so two of the four places are laid.
        set.Add(PlaceSetting(), {-0.32f, Laid, 0.28f * side});
    }
    set.Add(Glazed::Teal, Cup().At(-0.08f, Laid, 0.3f));
    return set.Add(Candlestick(), {-0.2f, Laid, 0});
}

Model CoffeeTable(const Finish& wood) {
    constexpr float Height = 0.42f;
    Model table = Table(wood, {1.1f, 0.55f}, Height);
    table.Add(BookPile(3), {0.33f, Height, -0.04f}, 20);
    table.Add(Surface::Papers,
              Showing(Paper::Newspaper, Sheet({0.28f, 0.36f})).Turned(0, 205, 0).At(-0.26f, Height + Skim, 0));
    table.Add(Glazed::Almond, Cup().At(0.04f, Height, 0.14f));
    return table.Add(Plastic::Black, Box({0.05f, 0.02f, 0.17f}).Turned(0, -30, 0).At(0.05f, Height, -0.1f));
}

Model SideTable(const Finish& wood) {
    Model table;
    table.AddSolid(wood, Cylinder(0.25f, 0.028f, 10).At(0, SideTableHeight - 0.028f, 0), Blocks::Light);
    // The post runs from 0.16 to 0.56 and ends inside the top, which starts at 0.552, so no gap
    // shows.
    table.Add(wood, TurnedLeg(SideTableHeight - 0.18f, 0.04f).At(0, 0.16f, 0));
    table.Add(wood, Tube({{0, 0.22f, 0}, {0, 0.15f, 0.12f}, {0, 0, 0.21f}}, {.radius = 0.02f, .sides = 4}).Ringed(3));
    return table.Block(Blocks::Bodies);
}

Model HallTable(const Finish& wood) {
    Model table;
    table.Add(Table(wood, {1, 0.35f}), {0, 0, 0.185f});
    // Both numbers follow from Table: the rail's face is at 0.185 + 0.12 = 0.305, and its middle
    // is 0.075 below the top.
    table.Add(Metal::Brass, Knob().At(0, TableHeight - 0.075f, 0.305f));
    return table.Add(Telephone(), {-0.33f, TableHeight, 0.18f});
}

Model Desk(const Finish& wood) {
    Model desk;
    desk.Add(Table(wood, {1.2f, 0.6f}), {0, 0, 0.31f});
    desk.Add(wood, Box({0.36f, 0.42f, 0.52f}).At(0.35f, 0.28f, 0.31f));
    // Two fronts, 0.17 high and 0.19 apart, on the face of the drawer box at Z 0.57. The knobs
    // repeat by the same step to stay centred on them.
    desk.Add(wood.Shaded(0.85f), Fielded({0.32f, 0.17f}).At(0.35f, 0.3f, 0.57f).Repeated(2, {0, 0.19f, 0}));
    desk.Add(Metal::Brass, Knob().At(0.35f, 0.385f, 0.58f).Repeated(2, {0, 0.19f, 0}));
    desk.Add(Surface::Papers,
             Showing(Paper::Missing, Sheet({0.22f, 0.3f})).Turned(0, 12, 0).At(-0.1f, TableHeight + Skim, 0.38f));
    desk.Add(Surface::Papers,
             Showing(Paper::Newspaper, Sheet({0.26f, 0.34f})).Turned(0, -20, 0).At(0.22f, TableHeight + Skim, 0.33f));
    desk.Add(BookPile(8), {-0.43f, TableHeight, 0.18f});
    return desk.Add(Chair(wood), {-0.18f, 0, 0.72f}, 166);
}

} // namespace Content
