#pragma once

#include "content/street/props/garage.h"
#include "content/street/props/hiding_spots.h"
#include "content/street/props/items.h"
#include "content/street/props/kitchen.h"
#include "content/street/props/leaf.h"
#include "content/street/props/living_room.h"
#include "content/street/props/washing.h"
#include "content/street/props/yard.h"
#include "content/street/street_places.h"

namespace Content {

/// Everything of the street that the rules bring to life. Nothing here has a component of the game yet.
struct StreetProps {
    /// The parent of it all.
    Ref<GameObject> root;
    StreetPlaces places;

    // Each leaf is in one of these only.
    /// The bedroom's: the way out of the tutorial's first room.
    Leaf tutorialDoor;
    /// Needs `key`.
    Leaf spareRoomDoor;
    /// From the living room to the yard.
    Leaf slidingDoor;
    /// The two leaves between the hall and the living room.
    Leaves doubleDoors;
    /// The neighbours' front doors, in the order of `places.households`.
    Leaves entrances;
    /// Every other door, cupboard and drawer.
    Leaves leaves;

    std::vector<HidingSpot> hidingSpots;

    TelevisionProp tv;
    FireplaceProp fireplace;
    MicrowaveProp microwave;
    KitchenTableProp kitchenTable;
    WashingMachineProp washingMachine;
    BasketProp clothingBasket;
    UseSpot shower;
    ToiletProp toilet;
    UseSpot keypadBox;
    UseSpot trapdoor;
    PoolProp pool;
    MailboxProp mailbox;
    UseSpot bin;
    Ref<GameObject> roundabout;
    /// Rigid bodies to push and carry.
    std::vector<Ref<GameObject>> looseBoxes;

    /// On the landing, just beyond `tutorialDoor`.
    Ref<GameObject> tutorialItem;
    Ref<GameObject> key;
    Ref<GameObject> lasagne;
    Ref<GameObject> popcorn;
    Ref<GameObject> fork;
    Ref<GameObject> mug;
    Ref<GameObject> can;
    Ref<GameObject> bigBomb;
};

} // namespace Content
