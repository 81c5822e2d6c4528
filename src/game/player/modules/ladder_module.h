#pragma once

#include "game/player/player.h"
#include "game/player/player_module.h"

namespace Pacewright::Modules {

/// Walking into an upright face on a ladder layer climbs it, and walking away climbs down.
class LadderModule final : public PlayerModule {
public:
    LayerMask LadderLayerMask = 0;
    float ClimbSpeed = 3;
    float ClimbStepTimer = 1;
    /// How hard, and for how long, somebody who walks off the top is pulled back onto the rungs.
    float GrabForceMultiplier = 5;
    float GrabDuration = 0.5f;

    bool OnLadder() const { return onLadder; }
    bool OnTopOfLadder() const { return onTopOfLadder; }
    /// The one that was climbed last.
    Collider* CurrentLadderCollider() const { return currentLadderCollider; }
    float StepTimer() const { return stepTimer; }

    void Initialize() override;
    void AfterUpdate() override;

private:
    void SteerMove();
    const Pacewright::Player::Contact* FindLadderContact() const;
    void Climb(const Pacewright::Player::Contact& ladder);
    void GrabFromTop();

    void PlayRungSound() const;
    const FootstepAsset::Data* RungSurface(const FootstepAsset& asset) const;

    Ref<Collider> currentLadderCollider;
    /// The last input on the ladder, with which he leaves it.
    Vec3 impulseMovement;
    Vec3 grabVelocity;
    float grabTime = 0;
    float stepTimer = 0;
    bool onLadder = false;
    bool onTopOfLadder = false;
};

} // namespace Pacewright::Modules
