#pragma once

#include "game/player/player_module.h"

struct ControllerHit;

namespace Pacewright::Modules {

/// Shoves the loose bodies that the player runs into.
class RigidbodyPushModule final : public PlayerModule {
public:
    /// Newtons for each metre a second of his speed.
    float PushForce = 10;

    void Initialize() override;

private:
    void Push(const ControllerHit& hit) const;
};

} // namespace Pacewright::Modules
