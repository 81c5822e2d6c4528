/*
 * Cuts the openings of the upstairs rooms and furnishes them, with the landing as the link between
 * bedroom, spare room and bathroom. Each of those three cuts its own door to the landing, which
 * cuts only its two windows. The bedroom also returns the place where the player starts, and the
 * tutorial's door and item are placed so that the player meets one right after the other. Later
 * pieces often reuse the transform of an earlier one, so the order of the calls matters there.
 */
#include "content/street/furniture/all.h"
#include "content/street/homes/our_rooms.h"

namespace Content {

using enum Wall;

// The walls have to stay free where the other rooms cut their doors: at 1.7 and -4.8 along the
// west wall and at 3.1 along the east wall, counted from the landing's middle at z = 6.
void FurnishLanding(const Room& room) {
    room.Window(South, 0, {.curtains = Fabric::Linen});
    room.Window(North, 0, {.curtains = Fabric::Linen});

    room.Put(SideTable(Wood::Cherry), room.Against(East, 1.9f, 0.32f));
    // On the floor, as if it had fallen from the table: the tutorial says that something is lying on the landing.
    room.Put(Item(ItemKind::TeddyBear), Turned(room.Against(East, 1.2f, 0.3f), 200), &StreetProps::tutorialItem);
    // Straight across from the bedroom door, which is at z = 9.4 - 1.7 = 7.7, the same as 6 + 1.7
    // here. The item on the floor at 1.2 is half a step to the south, so it is in view and lit as
    // the player comes out.
    room.Put(Dimmed(Sconce(), 0.5f), room.Against(East, 1.7f));
    room.Put(Runner(4), room.Centre(-0.5f, 2.6f));
    room.Put(Runner(3.6f), room.Centre(-0.65f, -2.2f));
    room.Put(PictureGroup(1), room.Against(West, -1.2f));
    room.Put(Picture(Subject::ScratchedOut, -9), room.Against(West, -3.2f));
    room.Put(Picture(Subject::Lake), room.Against(East, 4.7f));
    room.Put(Picture(Subject::Family, 3), room.Against(East, -1.2f));
    room.Put(DampPatch(1.3f), room.Against(East, -3.4f));
    room.Put(Bookcase(Wood::Oak, 5), room.Against(West, 4.2f));
    room.Put(Radiator(), room.Against(North));
    room.Put(PottedPlant(), room.Corner(North, East));
    room.Put(Chair(Wood::Walnut), Turned(room.Corner(South, East, 0.5f), 180));
    room.Put(CeilingLamp(Power::Off), room.Ceiling(-0.4f, -3.4f));
    room.HangCobweb(South);
    room.Put(Handprints(), room.Against(West, 2.9f));

    room.LeaveTrash(room.Corner(North, West, 0.5f));
    room.Mark("landing", room.Centre(-0.4f, 3.6f), room.Against(South, 0.2f));
}

// Furnishes the room where the game begins and returns a free spot on its floor. LayOutOurHouse
// stores that spot as the spawn, so furniture must stay clear of it.
Transform FurnishBedroom(const Room& room) {
    room.Door(East, -1.7f, &StreetProps::tutorialDoor);
    room.Window(North, 1.5f, {.curtains = Fabric::Navy});
    room.Window(West, 1.4f, {.curtains = Fabric::Navy});

    // Nightstand, picture, dropped shirt and the marked target all hang on this transform, so the
    // bed can be moved without touching them.
    const Transform bed =
        room.Put(HidingBed(Wood::Oak, Fabric::Patchwork), room.Against(North, -0.9f), &StreetProps::hidingSpots);
    room.Put(Picture(Subject::Woods), bed);
    const Transform nightstand = room.Put(Nightstand(Wood::Oak), Shifted(bed, {-1.05f, 0, 0}));
    // The small shifts keep lamp and clock apart on the narrow top, the lamp towards the wall at
    // 0.17 and the clock in front at 0.32.
    room.Put(Dimmed(TableLamp(), 0.7f), On(nightstand, NightstandHeight, -0.05f, 0.17f));
    room.Put(AlarmClock(), On(nightstand, NightstandHeight, 0.1f, 0.32f, 15));
    room.Put(Wardrobe(Wood::Walnut), room.Against(East, 0.6f), &StreetProps::hidingSpots);
    const Transform dresser = room.Put(Dresser(Wood::Oak), room.Against(South, 0.9f));
    room.Put(Dimmed(TableLamp(), 0.12f), On(dresser, DresserHeight, 0.3f, 0.22f));
    room.Put(StandingPhoto(Subject::Mother), On(dresser, DresserHeight, -0.05f, 0.25f, -20));
    room.Put(BookPile(6), On(dresser, DresserHeight, -0.33f, 0.24f));
    // Uses the dresser's own place, which is on the wall, and so hangs behind the things on top.
    room.Put(Mirror(), dresser);
    room.Put(Desk(Wood::Pine), room.Against(West, -1.3f));
    // Same place as the desk, so it hangs over it.
    room.Put(Notice(Paper::Calendar), room.Against(West, -1.3f));
    room.Put(Notice(Paper::Drawing), room.Against(East, -0.65f));
    room.Put(OvalRug(2.4f, 1.6f, 0xc0c8e0), room.Centre(0.5f, -0.7f, 5));
    room.Put(Shoes(), room.Centre(0.6f, 0.9f, 70));
    room.Put(BookPile(31), room.Against(West, 0.2f, 0.3f));
    room.Put(Litter(32), room.Centre(-1.6f, -0.3f));
    room.Put(Coat(Fabric::Wine), On(room.Against(East, 1.7f, 0.1f), 1.85f));
    room.Put(LightSwitch(), room.Against(East, -1.05f));
    // Under the north window, which is also at 1.5.
    room.Put(Radiator(), room.Against(North, 1.5f));
    room.Put(CeilingLamp(Power::Off), room.Ceiling());
    room.Put(DroppedShirt(Fabric::Tartan), Shifted(bed, {0.5f, 0, 2.6f}, 25));

    room.LeaveTrash(room.Corner(North, East, 0.55f));
    room.Mark("bedroom", room.Centre(1.3f, -1.2f), On(bed, -0.2f, -0.6f, 0.5f));
    // West and south of the middle, turned by 85 degrees. The rug, shoes and litter lie around it
    // on the floor.
    return room.Centre(-1.1f, -0.8f, 85);
}

// The one room up here that leaves no place for trash.
void FurnishSpareRoom(const Room& room) {
    room.Door(East, -2.2f, &StreetProps::spareRoomDoor);
    room.Window(South, 0, {.size = {1.9f, 1.25f}});
    room.Window(West, -1.3f, {.curtains = Fabric::Rose});

    // It was a nursery, and is kept as it was on the last night.
    room.Put(OvalRug(2.4f, 2.4f, 0xe0c0c0), room.Centre(-0.4f, 1));
    // The stain, the handprints on the wall behind and the marked target follow the cot.
    const Transform cot = room.Put(Cot(), room.Against(North, -0.6f));
    room.Put(FloorStain(1.4f), Shifted(cot, {0.2f, 0, 0.6f}));
    room.Put(RockingChair(Wood::Pine), Turned(room.Corner(North, West, 0.8f), 170));
    room.Put(Toys(), room.Centre(-0.3f, 1));
    const Transform nightstand = room.Put(Shut(Nightstand(Painted::White)), room.Against(North, 0.5f));
    room.Put(Dimmed(TableLamp(), 0.4f, 0xff7860), On(nightstand, NightstandHeight, 0, 0.2f));
    // The notices skip the stretch from -1.3 to 1.1, where the cot and the nightstand stand. The
    // sine hangs them unevenly but the same on every run, by at most 0.2 up or down: 1.6 gives
    // sin(8) / 5, about 0.2 up, and 2.1 gives about 0.18 down. Those west of the middle are
    // drawings, the others missing notices.
    for (const float along : {-1.9f, -1.3f, 1.1f, 1.6f, 2.1f}) {
        room.Put(Notice(along < 0 ? Paper::Drawing : Paper::Missing),
                 On(room.Against(North, along), std::sin(5 * along) / 5));
    }
    room.Put(Picture(Subject::ScratchedOut, 4), room.Against(West, 1.2f));
    room.Put(Dummy(), room.Against(South, -0.5f, 0.7f));
    room.Put(ShroudedChair(), room.Against(West, 0.4f));
    room.Put(Dresser(Painted::White), room.Against(East, 1.8f));
    room.Put(CartonStack(7), room.Against(East, 0.2f, 0.4f));
    room.Put(CartonStack(8), room.Corner(South, West, 0.7f));
    room.Put(Litter(9), room.Centre(0.8f, -0.8f));
    room.Put(DampPatch(1.6f), room.Against(West, 2.3f));
    room.Put(BareBulb(Power::Off), room.Ceiling());
    for (const Wall wall : AllWalls) {
        room.HangCobweb(wall);
    }
    room.Put(Doll(), room.Centre(0.4f, 1.7f, 160));
    room.Put(ClawMarks(1.3f), room.Against(East, -1.2f));
    // Put at the cot's place against the wall, so the prints are on the wall above it.
    room.Put(Handprints(), cot);

    room.Mark("spare room", room.Centre(1.4f, -1.8f), On(cot, -0.2f));
}

// The door is at z = 9.7 - 0.6 = 9.1, on the landing's east wall, and the room is only 2.6 wide,
// so larger pieces keep to the walls and leave the middle open.
void FurnishBathroom(const Room& room) {
    room.Door(West, -0.6f);
    room.Window(East, -1, HighWindow);

    room.Put(Shower(), room.Against(North, 0.36f), &StreetProps::shower);
    // Tucked 0.45 into the corner, away from the door in the opposite wall.
    room.Put(ClothingBasket(), room.Corner(South, East, 0.45f), &StreetProps::clothingBasket);
    room.Put(Washbasin(), room.Against(East, 0.4f));
    room.Put(TowelRail(Fabric::Navy), room.Against(West, 0.8f));
    room.Put(Mat(Fabric::Navy), room.Centre(0, 1.05f));
    room.Put(SupplyShelf(10), room.Against(South, -0.4f));
    room.Put(DampPatch(1.2f), room.Against(North, 0.5f));
    room.Put(Dimmed(CeilingLamp(), 0.16f, 0xd8ecdc), room.Ceiling());
    room.Put(DroppedShirt(Fabric::Olive), room.Centre(0.55f, -1.1f, 200));

    room.LeaveTrash(room.Corner(South, West, 0.45f));
    room.Mark("bathroom", room.Centre(-0.3f, -1.5f), room.Against(North, 0.6f));
}

} // namespace Content
