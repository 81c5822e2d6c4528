/*
 * Adds two trigger boxes to the stalker's object and each frame switches them on or off, according
 * to the chase and to what lies between him and the player.
 */
#include "game/stalker/long_arms.h"

#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "game/stalker/stalker_ai.h"

namespace Hollenby {

void LongArms::OnCreate() {
    stalker = Object().Get<StalkerAI>();
    overHeadsArms = AddArms(overHeads);
    overFurnitureArms = AddArms(overFurniture);
}

void LongArms::OnUpdate() {
    const bool isChasing = stalker && stalker->IsChasing();
    overHeadsArms->SetIsEnabled(isChasing);
    // The reach test uses `stalker` without a check, so it must stay behind `isChasing`, which is
    // false without one.
    overFurnitureArms->SetIsEnabled(isChasing && IsWithinPlainReach());
}

Collider& LongArms::AddArms(const Span& span) {
    auto& arms = Object().Add<BoxCollider>(span.centre, span.size);
    arms.isTrigger = true;
    arms.SetIsEnabled(false);
    return arms;
}

bool LongArms::IsWithinPlainReach() const {
    if (!stalker->playerCamera) {
        return false;
    }
    // The limit is across the ground, but the ray runs the full way: eyes 1.5 across and 1.2 up
    // pass the limit of 1.9 with a ray of about 1.92.
    const Vec3 chest = Object().Position();
    const Vec3 way = stalker->playerCamera->Object().Position() - chest;
    return Length(Flat(way)) < reach &&
           !Service<Physics>().Raycast(chest, way, Length(way), stalker->reachObstructionMask);
}

} // namespace Hollenby
