#include "game/player/modules/rigidbody_push_module.h"

#include "engine/physics/rigid_body.h"
#include "game/player/player.h"

namespace Pacewright::Modules {

void RigidbodyPushModule::Initialize() {
    Player().CollisionDetected.Add(*this, &RigidbodyPushModule::Push);
}

void RigidbodyPushModule::Push(const ControllerHit& hit) const {
    if (!Enabled || !hit.body || hit.body->isKinematic) {
        return;
    }
    // A force acts for a whole physics step, however short the frame that added it was.
    const float stepsInFrame = DeltaTime() / Clock::FixedStep;
    const float speed = Length(Flat(Player().FinalMovement));
    hit.body->AddForceAtPosition(Normalized(hit.moveDirection) * (speed * PushForce * stepsInFrame), hit.point);
}

} // namespace Pacewright::Modules
