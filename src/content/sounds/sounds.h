#pragma once

#include "engine/audio/ambience_player.h"
#include "engine/audio/audio_clip.h"

// Every clip is made at the level at which it belongs in the mix, so a source plays it at volume 1.

namespace Content {

/// What feet do on one surface: several takes of each.
struct SurfaceSounds {
    std::vector<ClipPtr> steps;
    std::vector<ClipPtr> jumps;
    std::vector<ClipPtr> landings;
};

struct DoorSounds {
    ClipPtr open;
    ClipPtr close;
    ClipPtr locked;
};

/// Everything that is heard on the street and in its houses. Hold it through `Shared<Sounds>()`, on any thread.
struct Sounds {
    Sounds();

    struct Footsteps {
        /// A walk is what the player hears most of his own: it has to stand out from the quiet of a house, and no
        /// more than that.
        static constexpr float WalkVolume = 0.7f;

        SurfaceSounds wood;
        SurfaceSounds carpet;
        SurfaceSounds tile;
        SurfaceSounds concrete;
        SurfaceSounds grass;
        SurfaceSounds dirt;
        /// The ladder's rungs, and the roundabout.
        SurfaceSounds metal;
    } footsteps;

    struct Doors {
        DoorSounds room;
        DoorSounds entrance;
        /// Wardrobes too.
        DoorSounds cupboard;
        DoorSounds drawer;
        DoorSounds sliding;
        /// Lockers, gates and the garage.
        DoorSounds metal;
        DoorSounds microwave;
    } doors;

    struct Night {
        ClipPtr turnOn;
        ClipPtr start;
        ClipPtr popup;
        /// Lies over an evil night, indoors and out.
        ClipPtr evilLoop;
    } night;

    struct Stalker {
        /// The chase's sting draws the air in for this long before it lands, and his voice swells in over it.
        static constexpr float ChaseRiseSeconds = 0.15f;

        /// What gives him away, when he stands near and unseen.
        ClipPtr breathingLoop;
        /// What is felt of him farther off.
        ClipPtr presenceLoop;
        /// Where he has come to, when it is near.
        ClipPtr arrival;
        ClipPtr chaseStart;
        ClipPtr chaseLoop;
        /// The death panel comes when it ends.
        ClipPtr jumpscare;
    } stalker;

    struct Hiding {
        ClipPtr scramble;
        /// The player's own heart and breath.
        ClipPtr waitingLoop;
    } hiding;

    struct Neighbours {
        std::vector<ClipPtr> knocks;
        /// Somebody is suddenly at the door.
        ClipPtr answer;
    } neighbours;

    struct Keypad {
        ClipPtr granted;
        ClipPtr wrong;
    } keypad;

    struct Fireplace {
        ClipPtr ignite;
        ClipPtr burningLoop;
    } fireplace;

    struct Pool {
        ClipPtr cleaning;
        ClipPtr cleaned;
    } pool;

    struct Tv {
        ClipPtr staticLoop;
        ClipPtr fix;
        ClipPtr workingLoop;
    } tv;

    struct Toilet {
        ClipPtr scrubLoop;
        ClipPtr flush;
        ClipPtr complete;
    } toilet;

    struct Microwave {
        /// Its length is the cooking time.
        ClipPtr cooking;
        ClipPtr done;
        ClipPtr popcornLoop;
        ClipPtr sparksLoop;
        ClipPtr explosion;
        ClipPtr bigExplosion;
    } microwave;

    struct Trash {
        ClipPtr deposit;
    } trash;

    struct Mail {
        ClipPtr pickup;
        ClipPtr place;
        ClipPtr complete;
    } mail;

    struct Laundry {
        ClipPtr pickup;
        ClipPtr start;
        ClipPtr runningLoop;
        ClipPtr complete;
    } laundry;

    struct Shower {
        ClipPtr running;
    } shower;

    /// Things that sound all night, each from its own place.
    struct Fixtures {
        ClipPtr clockLoop;
        ClipPtr fridgeLoop;
        ClipPtr lampLoop;
    } fixtures;

    struct Ambience {
        AmbiencePtr inside;
        AmbiencePtr outside;
    } ambience;

    /// Every clip above.
    std::vector<ClipPtr> all;
};

/// What only the intro plays, so that a night that follows no intro never makes it. Hold it through
/// `Shared<IntroSounds>()`.
struct IntroSounds {
    IntroSounds();

    /// For a moment in which he is seen and then is not.
    ClipPtr glimpse;
    /// Twenty seconds of something coming nearer.
    ClipPtr dread;

    /// Every clip above.
    std::vector<ClipPtr> all;
};

/// What only the boot screen and the menu play, so that a night need not keep it. Hold it through
/// `Shared<MenuSounds>()`.
struct MenuSounds {
    MenuSounds();

    /// A cassette is drawn into the recorder and starts to play.
    ClipPtr tapeIn;
    /// A loop, made afresh each time the menu opens: it would be the largest clip that a night holds.
    ClipMaker theme;

    /// Every clip above that is kept.
    std::vector<ClipPtr> all;
};

/// What any screen may play, in the menu or in a night. Hold it through `Shared<InterfaceSounds>()`.
struct InterfaceSounds {
    InterfaceSounds();

    ClipPtr click;
    ClipPtr advert;

    /// Every clip above.
    std::vector<ClipPtr> all;
};

} // namespace Content
