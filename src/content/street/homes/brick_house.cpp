/*
 * Lays out a house of two storeys, of which only the ground floor can have furniture, and then its
 * garden. The hall comes first because MoveIn needs it; the Household that MoveIn returns goes by
 * reference to the study and the lounge, which fill in its sitting and lying places. Rooms,
 * upstairs windows and roof are all declared before Raise. Put returns where a piece went, and
 * that place is used again for what stands on it or hangs above it.
 */
#include "content/street/homes/neighbour.h"

// The letting agent's. His study wall has a cutting for everyone whom he has found a place for.

namespace Content {
namespace {

using enum Wall;

void FurnishHall(const Room& room) {
    room.Put(Runner(5, 0xa0b0a0), room.Centre(0, 0.4f));
    const Transform table = room.Put(HallTable(Wood::Walnut), room.Against(North));
    // 0.3 along is the end of the hall table that the telephone leaves clear, and 0.18 out is
    // about the middle of its depth.
    room.Put(Dimmed(TableLamp(), 0.7f), On(table, TableHeight, 0.3f, 0.18f));
    // Given the table's own place, the picture hangs on the wall behind it and moves along with
    // it.
    room.Put(Picture(Subject::House), table);
    // The stack is built around its middle, so it needs a distance from the wall: its blocking box
    // reaches 0.24 back from there.
    room.Put(CartonStack(11), room.Against(West, 0.4f, 0.35f));
    room.Put(Litter(12), room.Centre(0, -3));
    room.Put(PictureGroup(1), room.Against(East, 0.2f));
    room.Put(OldNewspapers(2), room.Against(East, 1.3f, 0.25f));
    room.Put(OldNewspapers(3), room.Against(West, 1.6f, 0.25f));
}

void FurnishStudy(const Room& room, Household& household) {
    room.Doorway(East, -2, Archway);
    room.Window(South, 0, {.curtains = Fabric::Olive});
    room.Window(West, -2.2f, {.curtains = Fabric::Olive});

    std::uint64_t seed = 13;
    // Steps of 0.92 for bookcases 0.9 wide leave 0.02 between neighbours. Each gets the next seed,
    // 14 to 17, so no two share one.
    for (const float along : {-1.4f, -0.48f, 0.44f, 1.36f}) {
        room.Put(Bookcase(Wood::Walnut, ++seed), room.Against(North, along));
    }
    room.Put(Desk(Wood::Walnut), room.Against(West, 1.2f));
    // Ten cuttings, 0.36 apart, run from -0.5 to 2.74 along the wall. Numbers 0, 3, 6 and 9 are
    // the missing notices. The sine scatters the heights within 0.25 either way without a random
    // source: number 1 is 0.17 up, number 2 is 0.25 down.
    for (int cutting = 0; cutting < 10; ++cutting) {
        const auto index = static_cast<float>(cutting);
        room.Put(Notice(cutting % 3 == 0 ? Paper::Missing : Paper::Newspaper),
                 On(room.Against(West, index * 0.36f - 0.5f), std::sin(index * 2.4f) / 4));
    }
    room.Put(Dimmed(FloorLamp(), 0.9f, 0xe0e8a0), room.Against(West, 2.3f, 0.4f));
    room.Put(Armchair(Fabric::Wine), room.Against(East, 2));
    room.Put(CartonStack(20), room.Against(East, 0.4f, 0.4f));
    room.Put(Rug(2.4f, 3.2f, 0xb0b0a0), room.Centre(0, 0.8f));
    room.Put(Litter(21), room.Centre(-0.3f, 0.4f));
    room.Put(Litter(22), room.Centre(0.4f, -1.8f));
    room.Put(OldNewspapers(4), room.Against(West, -0.3f, 0.25f));
    room.Put(OldNewspapers(5), room.Against(West, -1.1f, 0.25f));
    // Seats the household in this room; the lounge supplies the other place, lying.
    household.sitting = PutSeat(room, Wood::Walnut, room.Centre(-0.7f, -2.9f, 110));
    room.Mark("brick house study", room.Centre(1.2f, -2), room.Against(West, 2.4f));
}

void FurnishLounge(const Room& room, Household& household) {
    room.Doorway(West, 0.4f);
    room.Window(South, 0, {.curtains = Fabric::Tartan});
    room.Put(Sofa(Fabric::Tartan, 2), room.Against(East, 0.6f));
    room.Put(Picture(Subject::Lake), room.Against(East, 0.6f));
    room.Put(DeadTelevision(), room.Against(North, -0.6f));
    PutReadingLamp(room, room.Against(East, -0.6f, 0.35f), Dimmed(TableLamp(), 0.6f));
    room.Put(Bottle(0x406030), room.Centre(0.6f, -0.6f));
    household.lying = Slumped(room, South, -1.3f);
}

void FurnishKitchen(const Room& room) {
    room.Doorway(West, -0.4f);
    FitKitchen(room, North, 0.05f, Wood::Oak, Glazed::Avocado);
    room.Put(Table(Wood::Oak, {1.1f, 0.8f}), room.Against(South, 1, 0.5f));
    room.Put(FallenChair(Wood::Oak), room.Centre(0.6f, -0.3f, 60));
    room.Put(Dimmed(StripLight(), 0.4f), room.Ceiling());
}

void LayOutGarden(const Plot& plot) {
    // The two hedges leave a gap from 4.6 to 7.3 in front of the hall, which spans 4.6 to 7.6.
    // Move the hall and the gap has to move too.
    plot.Line(LowHedge, {{-4, 12}, {-4, -9.2f}, {4.6f, -9.2f}});
    plot.Line(LowHedge, {{7.3f, -9.2f}, {16, -9.2f}, {16, 12}});
    plot.Plant(Pine, -1.6f, -3.5f);
    plot.PlantWatchingTree(BareTree, 13, -4);
    plot.PlantWatchingTree(LeafyTree, 5, 17);
    plot.Put(Woodpile(), 3, 8.9f);
    plot.Put(GardenBench(), 9, 14, 180);
    plot.Strew(Bush, {{-3, 15}, {15, 22}}, 7);
    plot.Strew(Weeds, {{-3, -8}, {5, -1}}, 25);
}

} // namespace

void LayOutBrickHouse(Site& site, const Transform& at) {
    constexpr Finish Boards = Finish(Surface::Floorboards).Shaded(0.8f);
    // The four ground floor rooms fill this area exactly: 4.6 + 3 + 4.8 = 12.4 across, with the
    // lounge and the kitchen sharing the last strip at 4.2. The upper floor and the roof use it as
    // well.
    constexpr Area Footprint{{0, 0}, {12.4f, 8.4f}};
    House house(site, at, {.walls = {Surface::Brick}, .shutters = Finish(Surface::Siding, 0x2c2c2e)});
    const Room hall = house.AddRoom({{4.6f, 0}, {7.6f, 8.4f}}, {{Surface::DamaskPaper, 0x98a488}, Boards});
    // A reference, so what the rooms below write into it reaches the household itself.
    Household& household =
        MoveIn(site, house, hall, "brick house", {.number = 3, .paint = Painted::Black, .porch = {2.8f, 1.9f}});
    FurnishHall(hall);
    FurnishStudy(house.AddRoom({{0, 0}, {4.6f, 8.4f}}, {{Surface::Panelling}, Boards, {}, Wood::Walnut}), household);
    FurnishLounge(house.AddRoom({{7.6f, 0}, {12.4f, 4.2f}}, {{Surface::DiamondPaper, 0xb8a888}, Boards}), household);
    FurnishKitchen(house.AddRoom({{7.6f, 4.2f}, Footprint.max}, {{Surface::Plaster, 0xb8b890}, {Surface::Linoleum}}));

    const Room upstairs = house.AddClosedPart(Footprint, 1);
    upstairs.Window(South, -3.9f, DarkWindow);
    upstairs.Window(South, -0.1f, DarkWindow);
    upstairs.Window(South, 3.8f, LitWindow);
    upstairs.Window(West, 0, DarkWindow);
    upstairs.Window(North, -3, DarkWindow);
    upstairs.Window(North, 3, DarkWindow);
    house.AddRoof({.area = Footprint, .storeys = 2, .pitch = 0.6f, .isHipped = true});
    // Stands 0.4 outside the east wall, which is at 12.4, halfway along it.
    site.Put(Chimney(8.6f), house.At({12.8f, 0, 4.2f}, 90));
    house.Raise();
    // The garden gets the same transform as the house, so its coordinates continue those of the
    // rooms.
    LayOutGarden({site, at});
}

} // namespace Content
