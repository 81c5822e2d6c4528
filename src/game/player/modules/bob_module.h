#pragma once

#include "engine/core/curve.h"
#include "game/player/player_module.h"

namespace Pacewright::Modules {

/// Bobs the head with the walk, and dips it on landing. Both are laid over the pose that the controller gives the
/// camera in every frame, so nothing adds up.
class BobModule final : public PlayerModule {
public:
    /// Metres.
    float BobAmplitude = 0.1f;
    /// How far along the curves a second of sprinting goes.
    float BobSpeed = 3;
    /// Sideways and upwards. They should loop.
    Curve BobX;
    Curve BobY;

    /// Degrees.
    float LandingBobAmplitude = 5;
    float LandingBobSpeed = 2;
    float LandingBobLerpSpeed = 5;

    void AfterUpdate() override;

private:
    void Bob(GameObject& head);
    void Dip(GameObject& head);

    /// Fades the bob out in the air.
    float bobGlobalMult = 0;
    float bobTime = 0;
    float curLandingBobY = 0;
    float targetLandingBobY = 0;
};

} // namespace Pacewright::Modules
