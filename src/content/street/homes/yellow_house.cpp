/*
 * Lays out a two-storey home: hall and living room at the front, a kitchen across the whole back,
 * and a closed upper floor seen only through its windows. Each room is added and furnished in
 * turn, and the living room and kitchen fill in where the household's two figures lie and sit. One
 * footprint serves the kitchen's far corner, the upper floor and the roof, so these stay aligned.
 * The house is raised once its windows and roof are in place, and the garden follows from the same
 * origin.
 */
#include "content/street/homes/neighbour.h"

// A family's, straight across the road. The table in the window is still laid for four.

namespace Content {
namespace {

using enum Wall;

void FurnishHall(const Room& room) {
    room.Window(West, 0.6f);
    room.Put(CoatStand(), room.Corner(North, West));
    room.Put(Shoes(), room.Against(West, -0.6f, 0.3f));
    room.Put(Rug(1.4f, 2.4f, 0xd0e0ff), room.Centre(0, 0.4f));
    room.Put(Notice(Paper::Missing), room.Against(East, 1.9f));
    room.Put(Dimmed(CeilingLamp(), 0.4f), room.Ceiling(0, 0.8f));
}

void FurnishLivingRoom(const Room& room, Household& household) {
    // The archway is cut from this side only; the hall shares the wall and doesn't mention it.
    room.Doorway(West, 0.4f, Archway);
    room.Window(South, 0, {.size = {2.5f, 1.3f}, .curtains = Fabric::Mustard});

    room.Put(Picture(Subject::Family, 5), room.Put(Sofa(Fabric::Navy), room.Against(East, 0.2f)));
    room.Put(FloorLamp(Power::Off), room.Corner(South, East));
    room.Put(DeadTelevision(), room.Against(North, -1.4f));
    room.Put(Bookcase(Wood::Pine, 23), room.Against(North, 2.1f));
    room.Put(OvalRug(2.8f, 2.4f), room.Centre(0.2f, 0.4f));
    room.Put(Toys(), room.Centre(0.6f, 0.6f));
    // The table's pose is kept so that the lamp can hang over it. A hanging model has its origin
    // on the ceiling, so lifting the pose by the ceiling height is all it takes.
    const Transform table = room.Put(DiningSet(Wood::Pine, Fabric::Linen), room.Against(South, 0.1f, 1));
    room.Put(Dimmed(PendantLamp(), 0.6f), On(table, CeilingHeight));
    room.Put(Notice(Paper::Drawing), room.Against(West, 1.8f));
    room.Put(Doll(), room.Centre(-0.5f, 0.7f, 250));
    household.lying = Slumped(room, West, -1.5f);
    room.Mark("yellow house living room", room.Centre(-2, 0.5f), room.Against(East, -0.6f));
}

void FurnishKitchen(const Room& room, Household& household) {
    // Both openings are in the wall shared with the two front rooms. That wall is 9 wide and the
    // partition meets it 1.1 from the middle, so -2.8 and 2.2 fall on different sides of it: one
    // leads to each room.
    room.Doorway(South, -2.8f);
    room.Doorway(South, 2.2f, Archway);
    room.Window(East, 0, {.curtains = Fabric::Chintz});
    room.Window(North, 2.7f);

    FitKitchen(room, North, -2, Painted::Blue, Glazed::White);
    const Transform table = room.Put(Table(Wood::Pine, {1.3f, 0.85f}), room.Centre(2.5f, 0.6f));
    room.Put(CounterClutter(0), On(table, TableHeight, 0.1f, -0.25f));
    room.Put(FallenChair(Wood::Pine), room.Centre(1.3f, 0.1f, 70));
    room.Put(CartonStack(36), room.Against(East, -1.3f, 0.4f));
    // Sideboard and clock share one spot, since the clock's origin is on the floor below where it
    // hangs. Move both together.
    room.Put(Shut(Sideboard(Wood::Pine)), room.Against(North, 1.05f));
    room.Put(WallClock(), room.Against(North, 1.05f));
    room.Put(Toys(), room.Centre(0.2f, -0.2f));
    room.Put(PottedPlant(), room.Corner(North, East));
    // These coordinates repeat the table's, to keep the lamp above it.
    room.Put(Dimmed(PendantLamp(), 0.5f), room.Ceiling(2.5f, 0.6f));
    // Dividing by 7 makes the row of drawings climb slightly: the first hangs 0.2 lower than its
    // usual height, the last about 0.04 higher.
    for (const float along : {-1.4f, -0.9f, -0.3f, 0.3f}) {
        room.Put(Notice(Paper::Drawing), On(room.Against(South, along), along / 7));
    }
    household.sitting = PutSeat(room, Wood::Pine, room.Against(South, -0.5f, 0.35f));
    room.Mark("yellow house kitchen", room.Centre(-3.2f, -1), room.Against(North, 2));
}

void LayOutGarden(const Plot& plot) {
    plot.Pave({{10.2f, -FrontGarden}, {13.4f, 3}}, Surface::Concrete);
    // The car stands on the middle line of the drive, (10.2 + 13.4) / 2 = 11.8.
    plot.Put(Car(CarBody::Estate, 0xa89468), 11.8f, -1.5f);
    plot.Line(BoardFence, {{-4, 2}, {-4, 20}, {6, 20}});
    // Starts 2.4 beyond the end of the other fence, which leaves an opening at the back.
    plot.Line(BoardFence, {{8.4f, 20}, {15, 20}, {15, 2}});
    plot.Put(SwingSet(), 3, 16.5f, 10);
    plot.Put(Tricycle(), 3.4f, -8, 60);
    plot.PlantWatchingTree(LeafyTree, -2.6f, -5);
    plot.Put(PatioSet(), 5, 13);
    plot.Put(Shed().body, -1.8f, 17.6f, 180);
    plot.Put(WashingLine(), 10.5f, 15, 70);
    plot.Plant(Bush, 5.2f, -1);
    plot.Plant(Bush, 8.4f, -1);
}

} // namespace

void LayOutYellowHouse(Site& site, const Transform& at) {
    constexpr Area Footprint{{0, 0}, {9, 9.4f}};
    House house(site, at, {.walls = {Surface::Siding, 0xd8c478}, .upperWalls = Finish(Surface::Siding, 0xe4dcc0)});
    const Room hall = house.AddRoom({{0, 0}, {3.4f, 5}}, {{Surface::StripedPaper, 0xd8d0a0}, {Surface::Floorboards}});
    Household& household =
        MoveIn(site, house, hall, "yellow house", {.along = -0.1f, .number = 5, .paint = Painted::Green});
    FurnishHall(hall);
    FurnishLivingRoom(
        house.AddRoom({{3.4f, 0}, {9, 5}}, {{Surface::DiamondPaper, 0xc8c8b0}, {Surface::Carpet, 0x88906c}}),
        household);
    FurnishKitchen(
        house.AddRoom({{0, 5}, Footprint.max}, {{Surface::FloralPaper, 0xe0d8b0}, {Surface::Tile, 0xc0b8a0}}),
        household);

    const Room upstairs = house.AddClosedPart(Footprint, 1);
    upstairs.Window(South, -2.2f, DarkWindow);
    upstairs.Window(South, 1.8f, LitWindow);
    upstairs.Window(East, 0, DarkWindow);
    upstairs.Window(West, 1, DarkWindow);
    upstairs.Window(North, 0, DarkWindow);
    house.AddRoof({.area = Footprint, .storeys = 2, .ridge = Ridge::NorthSouth, .pitch = 0.8f});
    // The ridge runs north to south, so half the width of 9 puts the aerial on its line.
    site.Put(Aerial(), house.At({4.5f, 9.9f, 2}, 70), SeenAcrossTheRoad);
    house.Raise();
    LayOutGarden({site, at});
}

} // namespace Content
