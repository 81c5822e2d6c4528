/*
 * Lays out a tall house with a lower wing, and its overgrown garden. The hall and the parlour
 * share the main block and the dining room fills the wing; above the main block are two closed
 * floors that have only windows. MoveIn needs the hall and returns the Household, whose lying
 * place is then set in the hall and its sitting place in the parlour. Walls, windows and roofs are
 * declared before Raise, and the garden follows in the same coordinates.
 */
#include "content/street/homes/neighbour.h"

// The oldest house, which looks down the whole street. Its furniture is under sheets, but somebody still sets out
// chairs.

namespace Content {
namespace {

using enum Wall;

void FurnishHall(const Room& room, Household& household) {
    room.Put(Runner(6, 0xc08080), room.Centre(0, 0.2f));
    room.Put(GrandfatherClock(Wood::Walnut), room.Against(North));
    room.Put(Dimmed(Sconce(), 0.6f, 0xff9860), room.Against(North, 0.9f));
    // One number sets both the place on the wall and the picture's second argument, which comes to
    // -6, 1.2 and 8.4, so the three differ.
    for (const float along : {0.0f, 0.9f, 1.8f}) {
        room.Put(Picture(Subject::ScratchedOut, 8 * along - 6), room.Against(West, along));
    }
    room.Put(Mirror(), room.Against(East, 0.6f));
    room.HangCobweb(North);
    room.HangCobweb(East);
    room.Put(Footprints(5), room.Centre(0, -2.4f));
    room.Put(ClawMarks(1.4f), room.Against(East, 1.7f));
    household.lying = Slumped(room, East, 3);
    room.Mark("end house hall", room.Centre(0, -3.2f), room.Against(North));
}

void FurnishParlour(const Room& room, Household& household) {
    constexpr int Chairs = 5;
    room.Doorway(East, -1.6f, Archway);
    room.Window(South, 0, {.size = {1.2f, 1.5f}, .sill = 0.7f, .curtains = Fabric::Wine});
    room.Window(West, 0, {.size = {1.2f, 1.5f}, .sill = 0.7f, .curtains = Fabric::Wine});

    // The stain, the lamp, the ring of chairs, the candles and the mark are all placed from here,
    // so the whole scene moves with this one line.
    const Transform middle = room.Centre(-0.2f, 1.6f);
    room.Put(FloorStain(2.2f, 0x300c08), middle);
    PutReadingLamp(room, middle, Dimmed(TableLamp(), 0.9f, 0xff6848));
    // The circle has five places, 72 degrees apart, but the count starts at 1, so the place at 0
    // degrees stays empty and four chairs are put down.
    for (int chair = 1; chair < Chairs; ++chair) {
        // The order matters: the turn comes first, so the shift of -1.3 runs along the turned
        // axis. That puts each chair 1.3 from the middle, on its own side, with its front to the
        // centre.
        room.Put(Chair(Wood::Walnut),
                 Shifted(Turned(middle, 360.0f * static_cast<float>(chair) / Chairs), {0, 0, -1.3f}));
    }
    room.Put(Piano(), room.Against(North, 0.6f));
    room.Put(Picture(Subject::House, 3), room.Against(East, 2));
    room.Put(ShroudedChair(), room.Against(West, -2.6f));
    room.Put(DampPatch(1.8f), room.Against(North, -1.3f));
    room.HangCobweb(North);
    room.Put(Candles(), Shifted(middle, {0.5f, 0, -0.5f}));
    room.Put(Handprints(), room.Against(West, 2.2f));
    household.sitting = PutSeat(room, Wood::Walnut, room.Centre(-1, -1.3f, 100));
    room.Mark("end house parlour", room.Centre(1.2f, -2), On(middle, -0.2f));
}

void FurnishDiningRoom(const Room& room) {
    room.Doorway(West, -0.2f);
    room.Window(South, 0, {.size = {1.2f, 1.5f}, .sill = 0.7f, .curtains = Fabric::Wine});

    room.Put(DiningSet(Wood::Walnut, Fabric::Linen), room.Centre(0.4f, 0));
    // Has the offsets of the dining set, to hang over the middle of the table.
    room.Put(Dimmed(PendantLamp(), 0.35f, 0xff9860), room.Ceiling(0.4f, 0));
    const Transform sideboard = room.Put(Shut(Sideboard(Wood::Walnut)), room.Against(North, 0.4f));
    // DresserHeight fits here because a sideboard is made as high as a dresser.
    room.Put(Candlestick(), On(sideboard, DresserHeight, 0.4f, 0.2f));
    room.Put(PictureGroup(0), sideboard);
    room.Put(Dummy(), room.Corner(North, East, 0.45f));
    room.HangCobweb(East);
}

void LayOutGarden(const Plot& plot) {
    // The gap in the hedge, from 3 to 9.4, is centred on 6.2, the middle of the hall.
    plot.Line(TallHedge, {{-4, 6}, {-4, -7.5f}, {3, -7.5f}});
    plot.Line(TallHedge, {{9.4f, -7.5f}, {16, -7.5f}, {16, 6}});
    plot.PlantWatchingTree(BareTree, -0.5f, -4.2f);
    plot.PlantWatchingTree(BareTree, 12.5f, -4);
    // The two patches of weeds stop at 5.2 and start again at 7.2, which keeps a strip 2 wide
    // clear in front of the hall.
    plot.Strew(Weeds, {{-3, -7}, {5.2f, -1}}, 45);
    plot.Strew(Weeds, {{7.2f, -7}, {15, -1}}, 45);
}

} // namespace

void LayOutEndHouse(Site& site, const Transform& at) {
    constexpr Finish Boards = Finish(Surface::Floorboards).Shaded(0.7f);
    // The main block and the wing meet at 7.8. The main block is split at 4.6 into parlour and
    // hall, so that number appears in both rooms and must stay the same.
    constexpr Area Main{{0, 0}, {7.8f, 9}};
    constexpr Area Wing{{7.8f, 0}, {12.2f, 5.4f}};
    constexpr Decor Faded{{Surface::DamaskPaper, 0x988c88}, Boards, Finish(Surface::Panelling), Wood::Walnut};
    House house(site, at,
                {.walls = {Surface::Stone},
                 .upperWalls = Finish(Surface::Siding, 0x78787c),
                 .trim = Painted::White.Shaded(0.7f),
                 .shutters = Finish(Surface::Siding, 0x48302c)});
    const Room hall = house.AddRoom({{4.6f, 0}, Main.max}, Faded);
    Household& household =
        MoveIn(site, house, hall, "end house", {.number = 9, .paint = Wood::Walnut, .porch = {5.6f, 2.2f}});
    FurnishHall(hall, household);
    FurnishParlour(house.AddRoom({Main.min, {4.6f, 9}}, Faded), household);
    FurnishDiningRoom(house.AddRoom(Wing, Faded));

    const Room upstairs = house.AddClosedPart(Main, 1);
    upstairs.Window(South, -1.9f, DarkWindow);
    upstairs.Window(South, 1.9f, DarkWindow);
    upstairs.Window(West, 0, DarkWindow);
    const Room attic = house.AddClosedPart(Main, 2);
    // The attic has the one lit window of the upper floors; the three below it are dark.
    attic.Window(South, 0, {.size = {0.9f, 1.3f}, .pane = Pane::Lit});
    // The three storeys are the ground floor and the closed parts 1 and 2. Adding or removing a
    // closed part means changing this count.
    house.AddRoof({.area = Main, .storeys = 3, .ridge = Ridge::NorthSouth, .pitch = 1.1f});
    // The wing has no upper floor, so its roof is lower and ends against the main block, on its
    // west side.
    house.AddRoof({.area = Wing, .pitch = 0.8f, .abuts = West});
    site.Put(Chimney(12.5f), house.At({-0.4f, 0, 7}, 90));
    house.Raise();
    LayOutGarden({site, at});
}

} // namespace Content
