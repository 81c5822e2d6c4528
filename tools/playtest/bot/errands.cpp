/*
 * Works out from the game's state what the player must use next for a chore. NextErrand gives
 * nothing while something is under way; otherwise it asks ErrandFor, which picks a rule by the
 * task's id, and turns to the microwave if the thing is in there. Nothing is remembered between
 * calls, so the answer fits again after any interruption.
 */
#include "playtest/bot/errands.h"

#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/chores/fireplace.h"
#include "game/chores/lasagne.h"
#include "game/chores/laundry.h"
#include "game/chores/mail.h"
#include "game/chores/pool.h"
#include "game/chores/shower.h"
#include "game/chores/toilet.h"
#include "game/chores/trash.h"
#include "game/chores/tv.h"
#include "game/chores/washing_machine.h"
#include "game/house/tweened_door.h"

namespace {

// A missing collider, or one that is not running, gives no thing.
Errand Use(const Collider* collider) {
    return {collider && collider->IsRunning() ? &collider->Object() : nullptr};
}

Errand Laundry(const Cast& cast) {
    const auto& chore = *cast.board->laundryTaskManager;
    if (cast.hand->HasItemCode(chore.dirtyClothingItemCode)) {
        return Use(chore.washingMachine->interactCollider);
    }
    // Clothes are picked up from the basket, so the hands have to be empty first.
    return {Use(chore.clothingBasketCollider).thing, true};
}

Errand Trash(const Cast& cast) {
    const auto& chore = *cast.board->trashTaskManager;
    if (cast.hand->HasItemCode(chore.trashBagItemCode)) {
        return Use(chore.trashBinCollider);
    }
    return {chore.SpawnedTrashBags().empty() ? nullptr : chore.SpawnedTrashBags().front().Get()};
}

Errand Mail(const Cast& cast) {
    const auto& chore = *cast.board->mailTaskManager;
    if (cast.hand->HasItemCode(chore.mailItemCode)) {
        return Use(chore.kitchenTableCollider);
    }
    // The mailbox comes first for as long as its collider runs; after that the mail itself is the
    // thing.
    return chore.mailboxCollider->IsRunning() ? Use(chore.mailboxCollider) : Errand{chore.CurrentSpawnedMail()};
}

/// The door if it is shut, and then the slot.
Errand ReachIntoMicrowave(const Cast& cast) {
    const DoorSystemCallback& door = *cast.microwave->doorSystem;
    return {door.isOpen ? &cast.microwaveSlot->Object() : &door.Object()};
}

// With the lasagne inside, an open door is shut before the microwave is used. With something else
// inside, or the lasagne in hand, the way is through the door to the slot. Otherwise the lasagne
// has to be fetched.
Errand Lasagne(const Cast& cast) {
    const MicrowaveSystem& microwave = *cast.microwave;
    if (microwave.CurrentItem() == cast.lasagne) {
        return {microwave.doorSystem->isOpen ? &microwave.doorSystem->Object() : &microwave.Object()};
    }
    if (microwave.CurrentItem() || cast.hand->CurrentItem() == cast.lasagne) {
        return ReachIntoMicrowave(cast);
    }
    return {ObjectOf(cast.lasagne)};
}

Errand ErrandFor(const Cast& cast, std::string_view taskId) {
    const Hollenby::TaskManager& board = *cast.board;
    if (taskId == "tv") {
        return Use(board.tvTaskManager->tvInteractCollider);
    }
    if (taskId == "fireplace") {
        return Use(board.fireplaceTaskManager->fireplaceInteractCollider);
    }
    if (taskId == "pool") {
        return Use(board.poolTaskManager->poolInteractCollider);
    }
    if (taskId == "toilet") {
        return Use(board.toiletTaskManager->toiletInteractCollider);
    }
    if (taskId == "shower") {
        return Use(board.showerTaskManager->showerInteractCollider);
    }
    if (taskId == "laundry") {
        return Laundry(cast);
    }
    if (taskId == "trash") {
        return Trash(cast);
    }
    // Any id not named above is taken for the lasagne, so a new chore needs a branch of its own.
    return taskId == "mail" ? Mail(cast) : Lasagne(cast);
}

} // namespace

Errand NextErrand(const Cast& cast, std::string_view taskId) {
    if (IsUnderWay(cast)) {
        return {};
    }
    const Errand errand = ErrandFor(cast, taskId);
    // Anything that can be carried can have been put into the microwave.
    const bool isInMicrowave = errand.thing && errand.thing == ObjectOf(cast.microwave->CurrentItem());
    // The test for `thing` above matters because an empty microwave gives null as well, which
    // would match an errand without a thing.
    return isInMicrowave ? ReachIntoMicrowave(cast) : errand;
}

bool IsFrozenByChore(const Cast& cast) {
    // Read off the interface: a fill counts for as long as its image is above 0, the shower while
    // its fade object is active.
    return cast.board->fillTaskManager->fillImage->fillAmount > 0 ||
           cast.board->showerTaskManager->fadeCanvasGroup->Object().IsActive();
}

// Builds on IsFrozenByChore, as IsUnderWay builds on this, so a new kind of wait belongs in the
// narrowest one that fits.
bool IsNightHeldByChore(const Cast& cast) {
    return IsFrozenByChore(cast) || cast.microwave->IsMicrowaving() || cast.board->laundryTaskManager->IsWashing();
}

bool IsUnderWay(const Cast& cast) {
    return IsNightHeldByChore(cast) || cast.board->toiletTaskManager->isCleaning;
}
