/*
 * Swaps a player's control flags for another set and hands back the old ones. Locking keeps what
 * comes back as its record, while unlocking writes that record and drops it.
 */
#include "game/player/control_lock.h"

#include "game/player/player.h"

void ControlLock::Lock(Pacewright::Player* player) {
    recorded.reset();
    if (player) {
        // The empty braces stand for a set with every flag false.
        recorded = Exchange(*player, {});
    }
}

void ControlLock::Unlock(Pacewright::Player* player) {
    if (player && recorded) {
        Exchange(*player, *recorded);
        recorded.reset();
    }
}

ControlLock::Flags ControlLock::Exchange(Pacewright::Player& player, const Flags& flags) {
    // Each exchange reads the old flag and writes the new one in a single step.
    return {
        .controlsEnabled = std::exchange(player.Controls.ControlsEnabled, flags.controlsEnabled),
        .mouseLocked = std::exchange(player.Controls.MouseLocked, flags.mouseLocked),
        .allowMovement = std::exchange(player.Movement.AllowMovement, flags.allowMovement),
        .allowMouseMove = std::exchange(player.Movement.AllowMouseMove, flags.allowMouseMove),
        .allowJump = std::exchange(player.Movement.Jump.AllowJump, flags.allowJump),
    };
}

void SetCanAct(Pacewright::Player* player, bool canAct) {
    if (player) {
        player->Controls.ControlsEnabled = canAct;
        player->Movement.AllowMovement = canAct;
    }
}
