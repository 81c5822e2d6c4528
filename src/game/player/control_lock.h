#pragma once

#include <optional>

namespace Pacewright {
class Player;
}

/// Takes the controls from the player, and later gives him back exactly those that he had.
class ControlLock {
public:
    /// Records the five control flags, replacing any earlier record, and switches them off. Without a player it only
    /// forgets the earlier record.
    void Lock(Pacewright::Player* player);
    /// Writes the recorded flags back, once. Does nothing without a record or a player.
    void Unlock(Pacewright::Player* player);

private:
    struct Flags {
        bool controlsEnabled = false;
        bool mouseLocked = false;
        bool allowMovement = false;
        bool allowMouseMove = false;
        bool allowJump = false;
    };

    static Flags Exchange(Pacewright::Player& player, const Flags& flags);

    std::optional<Flags> recorded;
};

/// Switches `ControlsEnabled` and `AllowMovement` together, as a conversation or a keypad does. Does nothing without a
/// player.
void SetCanAct(Pacewright::Player* player, bool canAct);
