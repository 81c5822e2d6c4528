/*
 * Toggles a held body on the button and steers it by velocity in each frame, so that physics still
 * lets it collide on the way. The target is dropped as soon as it turns kinematic, before it could
 * be steered again.
 */
#include "game/player/modules/pick_up_module.h"

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "game/player/player.h"

namespace Pacewright::Modules {

void PickUpModule::AfterUpdate() {
    // The button works even while the controls are off.
    if (Service<Input>().WasButtonPressed(PickUpButton)) {
        target = target ? nullptr : BodyInReach();
        // The rotation at the moment of pick-up is the reference for all later turning.
        originalRotation = target ? target->Rotation() : Quat{};
    }
    // An item stops being loose when it is taken into the hand or sent home.
    if (target && target->isKinematic) {
        target = nullptr;
    }
    if (target) {
        Carry(*target);
    }
}

RigidBody* PickUpModule::BodyInReach() const {
    const GameObject& eye = Player().Main.Camera->Object();
    const auto hit = Service<Physics>().Raycast(eye.Position(), eye.Forward(), MaxPickupDistance);
    RigidBody* body = hit ? hit->collider->AttachedBody() : nullptr;
    // A mass of exactly MaxPickupMass is still accepted.
    return body && !body->isKinematic && body->mass <= MaxPickupMass ? body : nullptr;
}

void PickUpModule::Carry(RigidBody& body) const {
    constexpr float spinPerDegree = 0.015707962f;
    constexpr float faintestSquaredSpin = 0.05f;
    const GameObject& eye = Player().Main.Camera->Object();

    // The wished rotation is the eye's times the inverse of the one at pick-up. Taking off the
    // body's present rotation leaves the turn still to be made.
    const Turn turn = ShortestTurn(eye.Rotation() * glm::conjugate(originalRotation) * glm::conjugate(body.Rotation()));
    const Vec3 spin = turn.axis * (turn.degrees * spinPerDegree * MoveForce);
    body.SetAngularVelocity(SquaredLength(spin) > faintestSquaredSpin ? spin : Vec3{});
    // The speed shrinks with the distance left: half a metre out of place gives 2.5 metres a
    // second at a MoveForce of 5.
    body.SetVelocity(MoveForce * (eye.Position() + eye.Forward() * MaxPickupDistance - body.Position()));
}

} // namespace Pacewright::Modules
