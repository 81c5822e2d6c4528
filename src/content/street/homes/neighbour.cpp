/*
 * Gives a house its entrance and the things in front of it, and puts a kitchen run, a seat or a
 * lamp table into a room. MoveIn measures everything from the door that AddEntrance returns, while
 * the other functions each work from a wall or a given place in one room.
 */
#include "content/street/homes/neighbour.h"

namespace Content {

Household& MoveIn(Site& site, House& house, const Room& hall, std::string name, const EntrancePlan& entrance) {
    const Transform door = house.AddEntrance(hall, entrance, &StreetProps::entrances).door;

    // The door is at floor level, so the plot is lowered by FloorLevel(0) to bring path, mailbox
    // and bin down to the ground.
    const Plot front(site, On(door, -FloorLevel(0)));
    front.Pave({{-0.65f, -FrontGarden - 0.1f}, {0.65f, -entrance.porch.y - 0.3f}}, Surface::Paving);
    front.Put(PlainMailbox(entrance.paint), 1.1f, 0.25f - FrontGarden, 180);
    front.Put(PlainBin(), -1.7f, 1.6f - FrontGarden, 170);
    site.Mark(name, front.At(-1.2f, -FrontGarden - 1.2f), On(door, 1.2f));

    // The name is moved only here, after Mark has used it. Positive z leads indoors, so the caller
    // at -0.85 stands outside.
    return site.places.households.emplace_back(Household{.name = std::move(name),
                                                         .behindDoor = Shifted(door, {0.95f, 0, 0.8f}, 180),
                                                         .inDoorway = Shifted(door, {0, 0, 0.15f}, 180),
                                                         .caller = Shifted(door, {0, 0, -0.85f}),
                                                         .standing = front.At(2.2f, -6.5f, 190)});
}

void FitKitchen(const Room& room, Wall wall, float along, const Finish& fronts, const Finish& enamel) {
    // Offsets count cupboard widths from `along`: two units centred on -1.5 cover -2.5 to -0.5,
    // and the single one on 3 covers 2.5 to 3.5.
    const auto unit = [&](float offset) { return room.Against(wall, along + offset * UnitWidth); };
    room.Put(Fridge(enamel), unit(-3.15f));
    room.Put(Shut(Counter(fronts, 2)), unit(-1.5f));
    room.Put(Shut(WallCupboards(fronts, 2)), unit(-1.5f));
    room.Put(CounterClutter(1), On(unit(-1.5f), CounterHeight));
    room.Put(Shut(SinkUnit(fronts)), unit(0.5f));
    // Repeats the sink's 0.5 offset, so move both together.
    room.Window(wall, along + 0.5f * UnitWidth, HighWindow);
    room.Put(Cooker(enamel), unit(2));
    room.Put(Shut(Counter(fronts, 1)), unit(3));
    room.Put(CounterClutter(2), On(unit(3), CounterHeight));
}

Transform PutSeat(const Room& room, const Finish& wood, const Transform& place) {
    // Its solid would be in the way of talking to whoever sits there, so only the seat has one.
    Model chair = Chair(wood);
    // Must come before Block, or the seat's own box would be cleared too.
    chair.solids.clear();
    chair.Block({{-0.2f, 0, -0.2f}, {0.2f, SeatHeight, 0.2f}}, Blocks::Bodies);
    return room.Put(std::move(chair), place);
}

void PutReadingLamp(const Room& room, const Transform& place, Model lamp) {
    room.Put(SideTable(Wood::Walnut), place);
    room.Put(std::move(lamp), On(place, SideTableHeight));
}

} // namespace Content
