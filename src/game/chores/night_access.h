#pragma once

namespace Pacewright {
class PlayerInventory;
}

// What chores ask of the night. Each of these does nothing without a night manager, or without its player.

namespace Hollenby {

class GameManager;

/// One request to pause the night, which can neither be taken twice nor given back twice.
class PauseRequest {
public:
    void Take(GameManager* gameManager);
    void GiveBack(GameManager* gameManager);

private:
    bool hasPausedNight = false;
};

/// Freezes or frees the player, by switching his controller and his capsule.
void EnablePlayerControls(const GameManager* gameManager, bool enabled);

Pacewright::PlayerInventory* FindInventory(const GameManager* gameManager);

} // namespace Hollenby
