/*
 * Builds cases that stand against a wall, with their backs at Z = 0 and their fronts towards +Z.
 * Dresser, Nightstand and Sideboard start from Chest and return a Cabinet, which keeps the drawers
 * and doors apart from the fixed body so that they can move. Bookcase, GrandfatherClock and Piano
 * are plain models without moving leaves. The heights of drawers, books and ornaments are written
 * to fit the boards beneath them, so a change to a foot, shelf or lid has to be carried over to
 * what rests on it.
 */
#include "content/street/furniture/storage.h"

#include "content/street/furniture/decor.h"
#include "content/street/furniture/goods.h"
#include "content/street/furniture/parts.h"
#include "engine/core/random.h"

namespace Content {
namespace {

constexpr float FootHeight = 0.1f;
constexpr float TopThickness = 0.03f;

/// An open case on feet, under an overhanging top. Its front is at `size.z`.
Model Chest(const Finish& wood, const Vec3& size) {
    Model chest;
    // Feet and top are taken off the height, and the width loses 0.02 on either side for the top
    // to overhang. The depth is left whole, which keeps the front at `size.z` for the drawers.
    chest.Add(wood.Shaded(0.8f), Carcass(size - Vec3{0.04f, FootHeight + TopThickness, 0}).At(0, FootHeight, 0));
    chest.Add(wood, Backed(Bevelled({size.x, TopThickness, size.z + 0.035f}, 0.008f))
                        .At(0, size.y - TopThickness, 0)
                        .CrossGrained());
    chest.Add(wood, Tapered(Vec2(0.03f), Vec2(0.055f), FootHeight)
                        .At(size.x / 2 - 0.06f, 0, size.z / 2 - 0.04f)
                        .Fourfold()
                        .At(0, 0, size.z / 2));
    return chest.Block({{-size.x / 2, 0, 0}, {size.x / 2, size.y, size.z}}, Blocks::BodiesAndLight);
}

/// Eight books side by side, with their spines on Z = 0.
Model BookRun(const Vec2& size, int quarter) {
    Model run;
    run.Add(Surface::Books, Panel(size).Quarter(quarter).At(0, 0, Skim));
    return run.Add(Finish(Surface::Wood, 0x8c8068), Box({size, 0.17f}).At(0, 0, -0.085f));
}

} // namespace

Cabinet Dresser(const Finish& wood) {
    Cabinet dresser{Chest(wood, {1, DresserHeight, 0.44f}), {}};
    // Drawers 0.24 high at steps of 0.25 leave gaps of 0.01. The first starts at 0.12, on top of
    // the feet and the 0.02 floor of the case.
    for (const float height : {0.12f, 0.37f, 0.62f}) {
        dresser.leaves.push_back(Drawer(wood, Metal::Brass, {0.93f, 0.24f}, {0, height, 0.44f}));
    }
    return dresser;
}

Cabinet Nightstand(const Finish& wood) {
    Cabinet stand{Chest(wood, {0.45f, NightstandHeight, 0.36f}),
                  {Drawer(wood, Metal::Brass, {0.39f, 0.15f}, {0, 0.37f, 0.36f})}};
    // The pile stands on the floor of the case, in the open space under the drawer.
    stand.body.Add(BookPile(5), {0, FootHeight + 0.02f, 0.2f});
    return stand;
}

Cabinet Sideboard(const Finish& wood) {
    constexpr float Depth = 0.41f;
    Cabinet sideboard{Chest(wood, {1.5f, DresserHeight, Depth}), {}};
    for (const float side : {-1.0f, 1.0f}) {
        // The doors are hinged at the outer ends. Centred on 0.485 and 0.46 wide, they reach in to
        // 0.255, which clears the drawers between them, as those end at 0.24.
        sideboard.leaves.push_back(
            CupboardDoor(wood, Metal::Brass, {0.46f, 0.74f}, {0.485f * side, 0.12f, Depth}, side));
        sideboard.contents.Add(Glazed::White, Dish(0.13f).Repeated(2, {0, 0.02f, 0}).At(0.48f * side, 0.12f, 0.2f));
    }
    for (const float height : {0.12f, 0.37f, 0.62f}) {
        sideboard.leaves.push_back(Drawer(wood, Metal::Brass, {0.48f, 0.24f}, {0, height, Depth}));
    }
    return sideboard;
}

Model Bookcase(const Finish& wood, std::uint64_t seed) {
    constexpr int Shelves = 5;
    constexpr float Pitch = 0.35f;
    constexpr float Lowest = 0.1f;
    Model bookcase;
    bookcase.AddSolid(wood.Shaded(0.75f), Carcass({0.88f, 1.86f, 0.3f}, 0.03f), Blocks::BodiesAndLight);
    bookcase.Add(wood, Backed(Tapered({0.88f, 0.3f}, {0.92f, 0.33f}, 0.05f)).At(0, 1.85f, 0));
    bookcase.Add(
        wood,
        Box({0.82f, 0.028f, 0.27f}).At(0, Lowest - 0.028f, 0.16f).Repeated(Shelves, {0, Pitch, 0}).CrossGrained());

    // The same seed gives the same books. Each draw moves the sequence on, so adding or removing
    // one rearranges everything after it.
    Random random(seed);
    for (int shelf = 0; shelf < Shelves; ++shelf) {
        const float height = Lowest + Pitch * static_cast<float>(shelf);
        // A gap of 3 or more matches no bay, and that shelf is full.
        const int gap = random.Range(0, 4);
        for (int bay = 0; bay < 3; ++bay) {
            const Vec3 place{0.27f * static_cast<float>(bay - 1), height, 0.26f};
            if (bay != gap) {
                // Drawn before the call because C++ leaves the order of evaluating arguments open,
                // and another order would give other books for the same seed.
                const Vec2 size{0.26f, random.Range(0.19f, 0.28f)};
                const int quarter = random.Range(0, 4);
                bookcase.Add(BookRun(size, quarter), place - Axis::Forward * random.Range(0.0f, 0.04f));
            } else if (shelf > 1) {
                // Photos fill gaps from the third shelf up; on the lowest two the gap stays empty.
                bookcase.Add(StandingPhoto(static_cast<Subject>(random.Range(0, 4))), place - Axis::Forward * 0.06f,
                             10);
            }
        }
    }
    return bookcase;
}

Model GrandfatherClock(const Finish& wood) {
    // Half the depth of the base. The wooden parts are modelled about Z = 0, and moving them by
    // this puts the back of the base against the wall.
    constexpr float Middle = 0.16f;
    const Shape pediment = Extrusion(
        {{-0.26f, 0}, {0.26f, 0}, {0.26f, 0.04f}, {0.08f, 0.15f}, {0, 0.08f}, {-0.08f, 0.15f}, {-0.26f, 0.04f}}, 0.32f);
    Model clock;
    clock.Add(wood, (Bevelled({0.5f, 0.45f, 0.32f}, 0.02f) + Box({0.36f, 1, 0.24f}).At(0, 0.45f, 0) +
                     Bevelled({0.48f, 0.47f, 0.3f}, 0.02f).At(0, 1.44f, 0) + pediment.At(0, 1.9f, 0))
                        .At(0, 0, Middle));
    clock.Add(wood.Shaded(0.8f),
              Fielded({0.36f, 0.3f}).At(0, 0.07f, 0.32f) + Frame({0.3f, 0.88f}, 0.035f, 0.015f).At(0, 0.5f, 0.28f));
    clock.Add(DarkGlass, Panel({0.24f, 0.82f}).At(0, 0.53f, 0.28f + Skim));
    clock.Add(Metal::Brass,
              (Panel({0.015f, 0.62f}) + Disc(0.075f).At(0, 0, Skim)).Turned(0, 0, 3).At(0.03f, 0.7f, 0.29f));
    clock.Add(Metal::Brass, Forwards(Hoop(0.18f, 0.012f, 12)).At(0, 1.675f, 0.31f));
    clock.Add(Surface::Dials, Showing(Dial::Clock, Disc(0.18f, 12)).At(0, 1.675f, 0.31f + Skim));
    // Repeats the centre and radius of the dial painted above, so the two have to be changed
    // together.
    clock.clockFaces = {{{0, 1.675f, 0.31f + Skim}, {}, Vec3(0.18f)}};
    clock.noisemakers = {{Noisemaker::Kind::Clock, {0, 1.6f, 0.2f}}};
    return clock.Block(Blocks::BodiesAndLight);
}

Model Piano() {
    constexpr float Keys = 0.73f;
    const Finish lacquer = Wood::Walnut.Shaded(0.75f);
    Model piano;
    piano.AddSolid(lacquer, Backed(Box({1.42f, 1.22f, 0.33f})), Blocks::BodiesAndLight);
    piano.Add(lacquer, Backed(Bevelled({1.46f, 0.035f, 0.36f}, 0.01f)).At(0, 1.22f, 0));
    // The keyboard has a solid box of its own, apart from the case, which leaves the space beneath
    // it open.
    piano.AddSolid(lacquer, Box({1.42f, 0.09f, 0.27f}).At(0, Keys - 0.1f, 0.465f), Blocks::BodiesAndLight);
    piano.Add(lacquer, (TurnedLeg(Keys - 0.1f, 0.045f).At(0.66f, 0, 0.54f) +
                        Box({0.07f, 0.07f, 0.27f}).At(0.675f, Keys - 0.01f, 0.465f))
                           .Paired());
    piano.Add(Wood::Walnut, Fielded({1.2f, 0.3f}).At(0, 0.86f, 0.33f) + Fielded({1.2f, 0.4f}).At(0, 0.14f, 0.33f));
    piano.Add(Glazed::Almond, Box({1.28f, 0.02f, 0.16f}).At(0, Keys - 0.01f, 0.51f));
    // The black keys of one octave, counted in white keys 0.03 wide. Leaving out 2 and 6 gives a
    // group of two and a group of three, and the repeat of 0.21 is seven white keys. Six octaves
    // run from 0.6 to -0.6.
    for (const float key : {0.0f, 1.0f, 3.0f, 4.0f, 5.0f}) {
        piano.Add(Plastic::Black,
                  Sheet({0.017f, 0.1f}).At(0.6f - 0.03f * key, Keys + 0.016f, 0.48f).Repeated(6, {-0.21f, 0, 0}));
    }
    piano.Add(Metal::Brass, Box({0.035f, 0.015f, 0.1f}).At(0.07f, 0.04f, 0.38f).Paired());
    // The lid's top is at 1.255, its base at 1.22 plus a thickness of 0.035, and the candlestick
    // and photo both stand on it.
    piano.Add(Candlestick(), {0.55f, 1.255f, 0.18f});
    return piano.Add(StandingPhoto(Subject::Child), {-0.4f, 1.255f, 0.2f}, 12);
}

} // namespace Content
