/*
 * Cuts the openings of the ground-floor rooms and fills them with furniture, lamps and the things
 * that play a part in the game. Positions are relative to the room: offsets from its centre,
 * distances along a wall from that wall's middle, or shifts from a piece already put down. The
 * openings join up across rooms, so hall, dining room, living room and kitchen form loops, while
 * the laundry leads from the kitchen to the garage and on to the yard. Pieces that other code
 * needs are put with a StreetProps member, and the rest are put without one.
 */
#include "content/street/furniture/all.h"
#include "content/street/homes/our_rooms.h"
#include "content/street/outdoors/roadside.h"

namespace Content {

using enum Wall;

// The front door and the stairs are added by LayOutOurHouse, and the ways into the living room,
// kitchen and toilet are cut by those rooms. Only the archway to the dining room is cut here.
void FurnishHall(const Room& room) {
    // The hall's middle is at z = 3.7, so -1.6 puts the archway at 2.1, the middle of the dining
    // room's east wall.
    room.Doorway(West, -1.6f, Archway);

    room.Put(HallCloset(), room.Against(West, 0.3f), &StreetProps::hidingSpots);
    const Transform table = room.Put(HallTable(Wood::Cherry), room.Against(South, 0.85f));
    // On lifts by the table's height first. The next two numbers shift along the table and out
    // from the wall.
    room.Put(Dimmed(TableLamp(), 0.6f), On(table, TableHeight, 0.3f, 0.18f));
    // Put returns the place it was given, which is on the wall, so a mirror put at the table's
    // place hangs above the table.
    room.Put(Mirror(), table);
    room.Put(GrandfatherClock(Wood::Walnut), room.Against(North, 0.7f));
    room.Put(CoatStand(), room.Corner(South, West, 0.3f));
    room.Put(Shoes(), room.Against(West, -2.75f, 0.25f));
    room.Put(Runner(3.6f), room.Centre(-0.45f, 0.9f));
    room.Put(Litter(1), room.Centre(-0.4f, -2.9f));
    room.Put(LightSwitch(), room.Against(South, 0.1f));
    // These two hang higher towards the north, 0.3 at -0.9 and 0.55 at -0.2, beyond the point at
    // -1.5 given for the staircase. The picture at -2 needs no lift.
    room.Put(Picture(Subject::Mother), On(room.Against(East, -0.9f), 0.3f));
    room.Put(Picture(Subject::Child, 7), On(room.Against(East, -0.2f), 0.55f));
    room.Put(Picture(Subject::House), room.Against(East, -2));
    room.Put(Dimmed(CeilingLamp(), 0.16f), room.Ceiling(-0.6f, 2.2f));

    room.LeaveTrash(room.Against(North, 1.3f, 0.6f));
    room.Mark("hall", room.Centre(-0.5f, -2.6f), room.Centre(0.3f, 2));
    room.Mark("front door", room.Centre(-0.3f, 2.4f), room.Against(South, -0.3f));
}

// Both ways in are cut elsewhere: the hall cuts the east archway and the living room the north
// one.
void FurnishDiningRoom(const Room& room) {
    room.Window(South, 0, {.size = {1.9f, 1.25f}, .curtains = Fabric::Wine});
    room.Window(West, 0, {.curtains = Fabric::Wine});

    room.Put(Rug(2.8f, 2.4f, 0xb0c0d0), room.Centre(-0.6f, -0.3f));
    room.Put(DiningSet(Wood::Cherry, Fabric::Linen), room.Centre(-0.6f, -0.3f, 90));
    // Uses the same offsets as the dining set and the rug, so the lamp hangs over the middle of
    // the table. Change all three together.
    room.Put(Dimmed(PendantLamp(), 0.25f), room.Ceiling(-0.6f, -0.3f));
    // Everything on the sideboard, and the family picture above it, takes its place from this
    // transform and follows when the sideboard is moved.
    const Transform sideboard = room.Put(Sideboard(Wood::Walnut), room.Against(North, -1.3f));
    room.Put(Candlestick(), On(sideboard, DresserHeight, 0.55f, 0.2f));
    room.Put(StandingPhoto(Subject::Father), On(sideboard, DresserHeight, 0.2f, 0.18f, -15));
    room.Put(Item(ItemKind::Key), On(sideboard, DresserHeight, -0.4f, 0.3f, 40), &StreetProps::key);
    room.Put(Vase(Glazed::Teal), On(sideboard, DresserHeight, -0.08f, 0.15f));
    room.Put(Picture(Subject::Family), sideboard);
    room.Put(PottedPlant(), room.Corner(South, East));
    room.Put(Radiator(), room.Against(South));
    room.Put(Picture(Subject::Woods, -3), room.Against(East, 1.4f));
    room.HangCobweb(South);

    room.LeaveTrash(room.Against(South, 1.6f, 0.45f));
    room.Mark("dining room", room.Centre(2.1f, 0.1f), room.Against(West, 0.2f));
}

// Three of the ways through this room are cut here: double doors to the hall, an archway to the
// dining room and the sliding door to the yard. The fourth, to the kitchen, is cut by
// FurnishKitchen.
void FurnishLivingRoom(const Room& room) {
    // The room's middle is at z = 8.1, so -2.2 gives 5.9, which is still beside the hall, whose
    // north wall is at 7.4.
    room.Put(DoubleDoors(Painted::White), room.Doorway(East, -2.2f, DoubleDoorSize), &StreetProps::doubleDoors);
    room.Put(SlidingDoor(), room.Doorway(North, 0.6f, SlidingDoorSize), &StreetProps::slidingDoor);
    // Takes its width from SlidingDoorSize and repeats the door's 0.6, so that it covers the
    // opening.
    room.Put(Curtains(Fabric::Olive, SlidingDoorSize.x, 2.3f, 0.08f), room.Against(North, 0.6f));
    room.Doorway(South, 1, Archway);
    room.Window(West, 2.7f, {.curtains = Fabric::Olive});

    // LayOutOurHouse puts the chimney outside at the same 0.5 along the west wall, so the two must
    // move together.
    room.Put(Fireplace(CeilingHeight), room.Against(West, 0.5f), &StreetProps::fireplace);
    room.Put(Television(), room.Against(West, -1.5f), &StreetProps::tv);
    room.Put(Rug(2.8f, 3.2f), room.Centre(0.1f, 0.1f));
    // Coffee table, floor lamp, bottle and leftovers are all shifted from the sofa, with z
    // counting out from the wall behind it.
    const Transform sofa = room.Put(Sofa(Fabric::Mustard), room.Against(East, 0.2f));
    room.Put(PictureGroup(0), sofa);
    room.Put(CoffeeTable(Wood::Oak), Shifted(sofa, {0, 0, 1.65f}, 4));
    room.Put(Dimmed(FloorLamp(), 0.6f), Shifted(sofa, {1.38f, 0, 0.3f}));
    room.Put(Armchair(Fabric::Tweed), room.Against(South, -0.6f));
    room.Put(Picture(Subject::Lake, 2), room.Against(South, -0.6f));
    room.Put(Bookcase(Wood::Walnut, 1), room.Against(South, -2.2f));
    const Transform side = room.Put(SideTable(Wood::Oak), room.Against(South, -1.42f, 0.35f));
    room.Put(TableLamp(Power::Off), On(side, SideTableHeight));
    room.Put(RockingChair(Wood::Cherry), room.Corner(North, West, 0.95f));
    // Shares -1.5 with the television and so hangs above it.
    room.Put(WallClock(), room.Against(West, -1.5f));
    room.Put(CeilingLamp(Power::Off), room.Ceiling());
    room.Put(PottedPlant(), room.Against(North, -1.05f, 0.35f));
    // Sits under the window, which is also at 2.7.
    room.Put(Radiator(), room.Against(West, 2.7f));
    room.Put(Litter(27), room.Centre(-1.1f, -2.2f));
    room.Put(Bottle(0x604020), Shifted(sofa, {-0.7f, 0, 1.05f}));
    room.Put(BookPile(28), room.Against(West, 1.7f, 0.3f));
    room.Put(Picture(Subject::Father, -4), room.Against(North, -2));
    room.Put(LightSwitch(), room.Against(East, -1.15f));
    room.HangCobweb(North);
    // They come in from the yard, and do not go out again.
    room.Put(Footprints(2.6f), Turned(room.Against(North, 0.1f, 0.35f), -8));
    room.Put(Leftovers(), Shifted(sofa, {0.3f, 0, 2.35f}, 30));

    room.LeaveTrash(room.Corner(North, East, 0.45f));
    room.Mark("living room", room.Centre(-1.1f, -2.2f), room.Against(East, 2.6f));
    room.Mark("fireplace", room.Centre(1.3f, 2.3f), room.Against(West, -0.8f));
}

void FurnishKitchen(const Room& room) {
    constexpr Finish Fronts = Painted::Sage;
    // The room's middle is at x = 8.7, so -2.2 gives 6.5, which lies in the hall's stretch of the
    // wall, from 5.6 to 9.2.
    room.Door(South, -2.2f);
    room.Doorway(West, 0.9f, {1.2f, Archway.y});
    room.Window(North, -1.2f, HighWindow);
    room.Window(East, -1.1f, {.curtains = Fabric::Chintz});

    // The run along the north wall closes up at 0.6 a unit: two units at -2.4 end at -1.8, the
    // sink reaches -0.6, the middle pair 0.6 and the cooker 1.2, and three units at 2.1 end at 3,
    // just short of the corner at 3.1. Changing one width shifts all that follow.
    const Transform corner = room.Put(Shut(Counter(Fronts, 2)), room.Against(North, -2.4f));
    room.Put(CounterClutter(0), On(corner, CounterHeight));
    room.Put(Shut(WallCupboards(Fronts, 2)), corner);
    // Stays under the window at -1.2.
    room.Put(SinkUnit(Fronts), room.Against(North, -1.2f));
    const Transform middle = room.Put(Counter(Fronts, 2), room.Against(North));
    room.Put(WallCupboards(Fronts, 2), middle);
    room.Put(Cooker(Glazed::Almond), room.Against(North, 0.9f));
    const Transform end = room.Put(Shut(Counter(Fronts, 3)), room.Against(North, 2.1f));
    room.Put(Shut(WallCupboards(Fronts, 3)), end);
    room.Put(Fridge(Glazed::Almond), room.Against(East, 0.45f));
    const Transform table = room.Put(KitchenTable(), room.Centre(-0.1f, -1.1f), &StreetProps::kitchenTable);
    // The table's place is on the floor, so lifting it by CeilingHeight gives the ceiling right
    // above the table.
    room.Put(PendantLamp(Power::Off), On(table, CeilingHeight));
    room.Put(Dimmed(StripLight(), 0.3f), room.Ceiling(1.2f, 1));
    room.Put(WallClock(), room.Against(South, 0.6f));
    room.Put(Notice(Paper::Calendar), room.Against(South, -0.7f));
    room.Put(FloorStain(0.9f), room.Centre(1.9f, 0.2f));
    room.Put(Mat(Fabric::Tartan), room.Against(North, -1.2f, 0.95f));
    room.Put(SupplyShelf(29), room.Against(West, -0.9f));
    room.Put(LightSwitch(), room.Against(South, -1.5f));
    room.Put(Notice(Paper::Missing), room.Against(South, 1.4f));
    room.Put(DampPatch(0.9f), room.Against(East, 1.3f));

    // The things for the player lie on the counters through the saved places. Offsets count from
    // the counter's middle, so on the two-unit one they have to stay within 0.6 either way, and
    // the mug is at 0.42.
    room.Put(Microwave(), On(end, CounterHeight, -0.05f), &StreetProps::microwave);
    room.Put(Item(ItemKind::Popcorn), On(end, CounterHeight, 0.65f, 0.38f, 20), &StreetProps::popcorn);
    room.Put(Item(ItemKind::Lasagne), On(middle, CounterHeight, -0.3f, 0.38f), &StreetProps::lasagne);
    room.Put(Item(ItemKind::Can), On(middle, CounterHeight, 0.1f, 0.42f), &StreetProps::can);
    room.Put(Item(ItemKind::Mug), On(middle, CounterHeight, 0.42f, 0.4f, 60), &StreetProps::mug);
    room.Put(Item(ItemKind::Fork), On(corner, CounterHeight, -0.4f, 0.47f, 70), &StreetProps::fork);
    room.Put(UtensilRail(), Shifted(middle, {0, 0, 0.015f}));

    room.LeaveTrash(room.Against(West, -0.5f, 0.4f));
    room.Mark("kitchen", room.Centre(-2.1f, -0.8f), room.Against(North, 1.6f));
    room.Mark("microwave", room.Centre(1.6f, 0.5f), room.Against(North, 1.8f));
}

// A dead end off the hall, and the one room on this floor that leaves no place for trash.
void FurnishToilet(const Room& room) {
    room.Door(West, -0.4f);
    room.Window(South, 0, HighWindow);

    room.Put(Toilet(), room.Against(East, -0.2f), &StreetProps::toilet);
    room.Put(Washbasin(), room.Against(North, 0.1f));
    room.Put(TowelRail(Fabric::Rose), room.Against(East, 0.7f));
    room.Put(Mat(Fabric::Rose), room.Centre(0.1f, -0.2f, 90));
    room.Put(DampPatch(1.1f), room.Against(East, -0.5f));
    room.Put(Dimmed(BareBulb(), 0.15f), room.Ceiling());

    // The negative lift lowers the marked target by 0.3.
    room.Mark("toilet", room.Centre(-0.85f, -0.4f), On(room.Against(East, 0.4f), -0.3f));
}

void FurnishLaundry(const Room& room) {
    // Leads to the kitchen: the room's middle is at x = 10.5, so this is 11.05, inside the
    // kitchen's 5.6 to 11.8.
    room.Door(North, 0.55f);

    const Transform washer = room.Put(WashingMachineUnit(), room.Against(West, 0.1f), &StreetProps::washingMachine);
    // The dryer is 0.72 from the washer and the shelf half of that, 0.36, so the shelf is centred
    // over the pair.
    room.Put(Dryer(), Shifted(washer, {0.72f, 0, 0}));
    room.Put(SupplyShelf(2), Shifted(washer, {0.36f, 0, 0}));
    room.Put(WaterHeater(), room.Against(South, -0.8f));
    room.Put(IroningBoard(), room.Against(East, -1.4f, 0.3f));
    room.Put(Coat(Fabric::Olive), On(room.Against(East, 1.15f, 0.1f), 1.8f));
    room.Put(SupplyShelf(30), room.Against(West, 1.6f));
    room.Put(LeaningTools(), room.Against(South, 0.1f));
    room.Put(CartonStack(3), room.Against(West, 1.7f, 0.35f));
    room.Put(FloorStain(1.2f, 0x20241c), room.Centre(0, -0.6f));
    room.Put(DampPatch(1.5f), room.Against(South, 0.3f));
    room.Put(Dimmed(BareBulb(), 0.25f), room.Ceiling());
    room.HangCobweb(South);
    room.Put(DroppedShirt(Fabric::Linen), Shifted(washer, {-0.3f, 0, 1.1f}, 40));
    room.Put(MopAndBucket(), room.Against(East, -0.3f));

    room.LeaveTrash(room.Centre(0.1f, -1.5f));
    room.Mark("laundry room", room.Centre(0.5f, 1.7f), On(room.Against(West, -1.2f), -0.2f));
}

void FurnishGarage(const Room& room) {
    // Opens to the laundry at z = 3.7 + 1.5 = 5.2, between that room's walls at 2.6 and 7.4.
    room.Door(West, 1.5f);
    // The way out to the yard. LayOutOurHouse repeats -2.2 for the stoop outside, so change both.
    room.Door(North, -2.2f, &StreetProps::leaves, Painted::Green);
    room.Window(East, 1.6f, HighWindow);

    room.Put(KeypadBox(), room.Against(West, -0.6f), &StreetProps::keypadBox);
    room.Put(Trapdoor(), room.Centre(-1.3f, -1, 0), &StreetProps::trapdoor);
    room.Put(FloorStain(2.2f, 0x2c1410), room.Centre(-1.1f, -0.5f));
    room.Put(Locker(), room.Against(North, 2.2f), &StreetProps::hidingSpots);
    const Transform bench = room.Put(Workbench(), room.Against(North, 0.3f));
    room.Put(Radio(), On(bench, WorkbenchHeight, 0.5f, 0.25f, -10));
    room.Put(Car(CarBody::Estate, 0x6c5434), room.Centre(1.9f, -1, 180));
    room.Put(SteelShelves(4), room.Against(West, -2.7f));
    room.Put(TyreStack(), room.Centre(-1.7f, -3.1f));
    room.Put(Notice(Paper::Missing), room.Against(West, 0.3f));
    // The crate and the two cartons all go under looseBoxes, just as the locker joins the other
    // places under hidingSpots.
    room.Put(LooseCrate(), room.Centre(0.1f, -2.4f, 12), &StreetProps::looseBoxes);
    room.Put(LooseCarton(), room.Centre(0.4f, -1.2f, 30), &StreetProps::looseBoxes);
    room.Put(LooseCarton(), room.Centre(0.5f, 0.1f, -20), &StreetProps::looseBoxes);
    room.Put(Dimmed(StripLight(), 0.5f), room.Ceiling(-0.6f, 1));
    room.HangCobweb(North);
    room.HangCobweb(West);
    room.Put(Bicycle(), room.Against(East, 0.9f));
    room.Put(OldNewspapers(1), room.Against(North, -1.15f, 0.25f));
    room.Put(Footprints(1.8f), room.Centre(-1.5f, -0.1f, -20));
    room.Put(ClawMarks(0.7f), room.Against(West, -1.5f));

    room.LeaveTrash(room.Against(East, 2.1f, 0.45f));
    room.Mark("garage", room.Centre(-1.8f, 2.1f), On(room.Centre(0.2f, -2), -0.4f));
    room.Mark("workbench", room.Centre(-1, -2), room.Against(North, -0.2f));
}

} // namespace Content
