/*
 * Lays a walking bob and a landing dip over the camera's pose after the player's own update. The
 * bob shifts the head along two curves, scaled by speed and faded by ground contact, while the dip
 * tilts it by an angle that chases a decaying target.
 */
#include "game/player/modules/bob_module.h"

#include "engine/graphics/camera.h"
#include "game/player/player.h"

namespace Pacewright::Modules {

void BobModule::AfterUpdate() {
    GameObject& head = Player().Main.Camera->Object();
    Bob(head);
    Dip(head);
}

void BobModule::Bob(GameObject& head) {
    constexpr float fadeRate = 10;
    const Pacewright::Player& walker = Player();
    const float fullSpeed = walker.Movement.Speed * walker.Movement.Sprint.SpeedMultiplier;
    const float normalizedSpeed = InverseLerp(0, fullSpeed, Length(walker.PlanarVelocity()));
    bobGlobalMult = Lerp(bobGlobalMult, walker.IsGrounded() ? 1.0f : 0.0f, fadeRate * DeltaTime());

    const Vec3 shape{BobX.Evaluate(bobTime), BobY.Evaluate(bobTime), 0};
    const Vec3 offset = shape * (BobAmplitude * bobGlobalMult * normalizedSpeed);
    head.SetLocalPosition(head.LocalPosition() + head.LocalRotation() * offset);
    // The phase advances with the speed, so it rests while he stands and resumes from the same
    // point of the curves.
    bobTime += DeltaTime() * normalizedSpeed * BobSpeed;
}

void BobModule::Dip(GameObject& head) {
    constexpr float softestLanding = 1;
    if (Player().JustLanded() && Length(Player().OldVelocity()) > softestLanding) {
        targetLandingBobY = LandingBobAmplitude;
    }
    curLandingBobY = Lerp(curLandingBobY, targetLandingBobY, LandingBobLerpSpeed * DeltaTime());
    // The target sinks at a steady rate while the angle trails it. With the defaults it falls 10
    // degrees a second, from 5 to 0 in half a second.
    targetLandingBobY = std::max(targetLandingBobY - LandingBobSpeed * LandingBobAmplitude * DeltaTime(), 0.0f);
    head.Rotate(Axis::Right, curLandingBobY);
}

} // namespace Pacewright::Modules
