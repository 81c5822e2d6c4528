/*
 * Pauses the night for a chore by means of a flag kept in each request, and reaches the player's
 * components through the night manager.
 */
#include "game/chores/night_access.h"

#include "engine/physics/character_controller.h"
#include "game/items/player_inventory.h"
#include "game/night/game_manager.h"
#include "game/player/player.h"

namespace Hollenby {

void PauseRequest::Take(GameManager* gameManager) {
    // The manager is tested first, so a call without one leaves the flag clear and a later call
    // can still pause.
    if (gameManager && !std::exchange(hasPausedNight, true)) {
        gameManager->pauseNight();
    }
}

void PauseRequest::GiveBack(GameManager* gameManager) {
    if (std::exchange(hasPausedNight, false)) {
        ResumeNight(gameManager);
    }
}

void EnablePlayerControls(const GameManager* gameManager, bool enabled) {
    SetEnabled(ComponentOf<Pacewright::Player>(PlayerOf(gameManager)), enabled);
    SetEnabled(ComponentOf<CharacterController>(PlayerOf(gameManager)), enabled);
}

Pacewright::PlayerInventory* FindInventory(const GameManager* gameManager) {
    return ComponentOf<Pacewright::PlayerInventory>(PlayerOf(gameManager));
}

} // namespace Hollenby
