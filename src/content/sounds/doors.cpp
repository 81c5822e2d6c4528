/*
 * Builds the sounds of hinged and sliding doors, a drawer, a microwave and knocking from strikes,
 * rattles, creaks and scrapes, and orders them into the recording. A Door holds the numbers for
 * one leaf; OrderDoor binds it to Open, Close and Locked, which share Latch, while Open and Close
 * also share Travel. Layers are placed in seconds from the start of a sound. Each draw moves the
 * dice on, so an added or reordered draw changes what follows it in that take.
 */
#include "content/sounds/foley.h"
#include "content/sounds/orders.h"

namespace Content {
namespace {

// From a leaf's use to its meeting the frame.
constexpr float LargeLeafSeconds = 0.76f;
constexpr float SmallLeafSeconds = 0.42f;
constexpr int DoorTakes = 4;

/// How a leaf moves.
struct Door {
    // Its lowest pitch also tunes the thump in Close and the hinge in Travel.
    Stuff leaf;
    Stuff latch;
    /// How fast its hinge slips; 0 for one that runs on rails instead.
    float slipsPerSecond = 0;
    float openingSeconds = 0;
    // Close puts the blow against the frame at this moment, so it must stay above the 0.03 s by
    // which the latch comes first.
    float shuttingSeconds = 0;
    /// Of its shutting.
    float decibels = 0;
};

constexpr Door RoomDoor{Stuffs::Door, Stuffs::Brass, 210, 0.8f, LargeLeafSeconds, -20};
constexpr Door Entrance{{60, 1400, 16, 0.32f, -8}, Stuffs::Brass, 75, 1, LargeLeafSeconds, -18};
constexpr Door Cupboard{Stuffs::Plywood, Stuffs::Plastic, 420, 0.4f, SmallLeafSeconds, -24};
constexpr Door Drawer{Stuffs::Plywood, Stuffs::Glass, 0, 0.4f, SmallLeafSeconds, -25};
constexpr Door PatioDoor{{100, 2600, 14, 0.2f, -5}, Stuffs::Brass, 0, 0.8f, LargeLeafSeconds, -22};
constexpr Door MetalDoor{Stuffs::SheetSteel, Stuffs::Pipe, 640, 0.7f, LargeLeafSeconds, -20};

/// The bolt is drawn, and springs back.
Signal Latch(Random& dice, const Stuff& stuff) {
    Signal latch = Rattle(dice, stuff, 0.04f, 90).Level(-6);
    return latch.Layer(Strike(dice, stuff), 0, dice.Range(0.05f, 0.08f));
}

Signal Travel(Random& dice, const Door& door, float seconds) {
    // Exactly 0 picks the rails, as for Drawer and PatioDoor.
    if (door.slipsPerSecond == 0) {
        return Scrape(dice, door.leaf, seconds);
    }
    // The leaf starts slowly, is fastest past the middle and is caught at the end: for RoomDoor's
    // 210 slips, about 53, 210, 284 and 105 a second.
    const Contour effort{{0, 0.25f}, {seconds * 0.3f, 1}, {seconds * 0.6f, 1.35f}, {seconds, 0.5f}};
    const Stuff hinge{door.leaf.lowestHertz * 4, 4200, 14, 0.07f, -5};
    Signal travel = Creak(dice, hinge, seconds, effort * door.slipsPerSecond).Level(0);
    return travel.Layer(Swish(dice, seconds, 200, 420), -9);
}

Signal Open(Random& dice, const Door& door) {
    Signal sound = Latch(dice, door.latch).Level(-2).Layer(Strike(dice, door.leaf, Blow::Padded), -7, 0.06f);
    // The bolt strikes 0.08 s in at the latest, so the leaf moves only once it is drawn.
    return sound.Layer(Travel(dice, door, door.openingSeconds), 0, 0.1f).Reverb(Spaces::Room);
}

Signal Close(Random& dice, const Door& door) {
    const float shut = door.shuttingSeconds;
    Signal sound = Travel(dice, door, shut).Level(-10);
    sound.Layer(Strike(dice, door.leaf, Blow::Knuckle), 0, shut);
    sound.Layer(Thump(door.leaf.lowestHertz, 0.16f), -6, shut);
    // With a shut of 0.76 s the latch begins to rattle at 0.73, and its bolt springs at 0.78 to
    // 0.81, just after the leaf has hit.
    return sound.Layer(Latch(dice, door.latch), -8, shut - 0.03f).Reverb(Spaces::Room);
}

/// The handle is tried three times, and the leaf knocks against its bolt.
Signal Locked(Random& dice, const Door& door) {
    Signal sound;
    for (const float time : {0.0f, 0.17f, 0.31f}) {
        sound.Layer(Latch(dice, door.latch), dice.Range(-4.0f, 0.0f), time);
        sound.Layer(Strike(dice, door.leaf, 900), dice.Range(-5.0f, -1.0f), time + 0.05f);
    }
    return sound.Reverb(Spaces::Room);
}

Signal MicrowaveOpen(Random& dice) {
    Signal sound = Latch(dice, Stuffs::Plastic).Level(0).Layer(Strike(dice, Stuffs::SheetSteel, 1000), -9, 0.07f);
    return sound.Layer(Rattle(dice, Stuffs::Brass, 0.1f, 60), -14, 0.08f).Reverb(Spaces::Room);
}

Signal MicrowaveClose(Random& dice) {
    Signal sound = Swish(dice, SmallLeafSeconds, 300, 600).Level(-18);
    // The latch's own strike comes 0.05 to 0.08 s into it, so it lands with the steel or just
    // after.
    sound.Layer(Latch(dice, Stuffs::Plastic), 0, SmallLeafSeconds - 0.05f);
    return sound.Layer(Strike(dice, Stuffs::SheetSteel, 700), -3, SmallLeafSeconds).Reverb(Spaces::Room);
}

Signal MicrowaveLocked(Random& dice) {
    return Rattle(dice, Stuffs::Plastic, 0.25f, 18).Reverb(Spaces::Room);
}

/// Three or four knocks, in a house that sounds empty.
Signal Knocking(Random& dice) {
    const float beat = dice.Range(0.17f, 0.26f);
    const Random sameSpot = dice.Fork();
    Signal sound;
    float time = 0;
    for (int left = dice.Range(3, 5); left > 0; --left) {
        // A fresh copy for each knock repeats the same draws, so the wood rings with the same
        // modes; only hardness, loudness and timing differ.
        Random spot = sameSpot;
        sound.Layer(Strike(spot, Stuffs::Door, Blow::Knuckle * dice.Range(1.0f, 1.8f)), dice.Range(-3.0f, 0.0f), time);
        sound.Layer(Strike(dice, Stuffs::Brass), -24, time + 0.012f);
        time += beat * dice.Range(0.93f, 1.07f);
    }
    return sound.Reverb({5, 0.9f, 2000, -11});
}

/// A door is used again and again in a night, and no two pulls of a handle sound alike.
void OrderDoor(Recording& recording, DoorSounds& sounds, const std::string& name, const Door& door) {
    // The door is held by reference, so it must outlive the recipe; the constants above last as
    // long as the program.
    const auto of = [&door](auto move) { return [&door, move](Random& dice) { return move(dice, door); }; };
    // Loudness is set relative to shutting: RoomDoor opens at -25, closes at -20 and is locked at
    // -22.
    recording.Takes(sounds.open, DoorTakes, name + " opens", door.decibels - 5, of(Open));
    recording.Takes(sounds.close, DoorTakes, name + " closes", door.decibels, of(Close));
    recording.Takes(sounds.locked, DoorTakes, name + " is locked", door.decibels - 2, of(Locked));
}

} // namespace

void OrderDoors(Recording& recording, Sounds& sounds) {
    Sounds::Doors& doors = sounds.doors;
    OrderDoor(recording, doors.room, "Door", RoomDoor);
    OrderDoor(recording, doors.entrance, "Entrance", Entrance);
    OrderDoor(recording, doors.cupboard, "Cupboard", Cupboard);
    OrderDoor(recording, doors.drawer, "Drawer", Drawer);
    OrderDoor(recording, doors.sliding, "Sliding door", PatioDoor);
    OrderDoor(recording, doors.metal, "Metal door", MetalDoor);
    // The microwave's recipes take no Door, so their loudness is given here.
    recording.OneShot(doors.microwave.open, "Microwave opens", -25, MicrowaveOpen);
    recording.OneShot(doors.microwave.close, "Microwave closes", -23, MicrowaveClose);
    recording.OneShot(doors.microwave.locked, "Microwave is locked", -27, MicrowaveLocked);
    recording.Takes(sounds.neighbours.knocks, 4, "Knock", -18, Knocking);
}

} // namespace Content
