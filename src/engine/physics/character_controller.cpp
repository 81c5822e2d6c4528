#include "engine/physics/character_controller.h"

#include "engine/physics/detail/character_move.h"
#include "engine/physics/physics.h"

CollisionFlags CharacterController::Move(const Vec3& motion) {
    if (!IsRunning()) {
        return {};
    }
    if (!IsFinite(motion) || Length(motion) < minMoveDistance) {
        velocity = DeltaTime() > 0 ? Vec3{} : velocity;
        return flags;
    }
    // In a frame of no length nothing is asked of it, and it stays as it is: on the ground, too.
    if (motion == Vec3{} && DeltaTime() == 0) {
        return flags;
    }

    const auto& physics = Service<Physics>();
    flags = {};
    if (footing.frame != GetClock().Frame()) {
        footing = {.frame = GetClock().Frame(), .stoodInLastFrame = footing.hasStood};
    }
    CharacterMove move(*this, *physics.index, physics.CollisionMaskOf(Object().layer));
    if (enableOverlapRecovery) {
        move.LeaveOverlaps();
    }
    const Vec3 start = move.Position();
    move.Go(motion);
    if (DeltaTime() > 0) {
        velocity = (move.Position() - start) / DeltaTime();
    }
    Object().SetPosition(move.Position());
    // Its measures may have changed, even if its place has not.
    Reshape();

    const CollisionFlags met = flags;
    RaiseHits();
    return met;
}

void CharacterController::Probe(const Vec3& motion) {
    if (!IsRunning() || !IsFinite(motion)) {
        return;
    }
    const auto before = std::pair(flags, footing);
    const auto& physics = Service<Physics>();
    CharacterMove(*this, *physics.index, physics.CollisionMaskOf(Object().layer)).Go(motion);
    std::tie(flags, footing) = before;
    RaiseHits();
}

Shape CharacterController::WorldShape() const {
    return CapsuleAt(Object().Position());
}

Capsule CharacterController::CapsuleAt(const Vec3& position) const {
    return Capsule::Around(position + centre, Axis::Up, radius, height);
}

/// A listener may move the controller again.
void CharacterController::RaiseHits() {
    while (!hits.empty()) {
        const ControllerHit hit = hits.front();
        hits.erase(hits.begin());
        onHit.Raise(hit);
    }
}
