/*
 * Times and plays the player's footstep, jump and landing sounds. DoFootsteps runs a timer down by
 * the distance walked and decides which sound is due. The Emit methods choose a clip for the
 * ground under him and hand it to PlayFootSound, which applies the global volume and a random
 * pitch.
 */
#include "game/player/player.h"

#include "game/player/one_shot_audio.h"

namespace Pacewright {

void Player::DoFootsteps() {
    if (!Footstep.Asset) {
        return;
    }
    const FootstepAsset& asset = *Footstep.Asset;

    if (FootstepTimer <= 0) {
        EmitFootstepSound();
        // Adding keeps the overshoot, so the rhythm does not drift: a timer at -0.02 with a
        // walkTimer of 0.5 goes to 0.48.
        FootstepTimer += asset.walkTimer;
    } else if (IsGrounded()) {
        // At full target speed with a multiplier of 1 the timer loses one second a second; at half
        // that speed the steps come half as often.
        const float stride = TargetSpeed() * asset.GaitOf(IsCrouching(), IsSprinting()).timerMultiplier;
        if (stride > 0) {
            FootstepTimer -= Length(PlanarVelocity()) * DeltaTime() / stride;
        }
    }

    if (JustAired() && IsJumping()) {
        EmitJumpSound();
    }
    if (JustLanded()) {
        EmitLandSound(Length(oldVelocity));
        // Starts a whole interval afresh, so that no footstep follows right upon the landing
        // sound.
        FootstepTimer = asset.walkTimer;
    }
}

const FootstepAsset::Data* Player::CurrentFootstepData() const {
    if (!Footstep.Asset) {
        return nullptr;
    }
    const auto ground = CastDown(Radius(), Physics::Unlimited);
    return ground ? Footstep.Asset->GetData(*ground) : Footstep.Asset->DefaultFootsteps();
}

void Player::EmitFootstepSound() const {
    if (!AreFootstepsAudible()) {
        return;
    }
    const FootstepAsset::Data& surface = FootstepAsset::Require(CurrentFootstepData());
    const ClipPtr clip = surface.GetRandomFootstep(DecorDice());
    const float volume = Footstep.Asset->GaitOf(IsCrouching(), IsSprinting()).volume;
    if (volume > 0) {
        // A global volume of 0 silences the clip but still raises the event; a gait volume of 0
        // stops both.
        OnFootstep.Raise(clip, volume, PlayFootSound(surface, clip, volume));
    }
}

void Player::EmitJumpSound() const {
    if (AreFootstepsAudible()) {
        const FootstepAsset::Data& surface = FootstepAsset::Require(CurrentFootstepData());
        PlayFootSound(surface, surface.GetRandomJumping(DecorDice()), 1);
    }
}

void Player::EmitLandSound(float landingSpeed) const {
    if (AreFootstepsAudible()) {
        const FootstepAsset::Data& surface = FootstepAsset::Require(CurrentFootstepData());
        PlayFootSound(surface, surface.GetRandomLanding(DecorDice()), Footstep.Asset->LandingVolumeAt(landingSpeed));
    }
}

float Player::PlayFootSound(const FootstepAsset::Data& surface, const ClipPtr& clip, float volume) const {
    const float pitch = surface.GetRandomPitch(DecorDice());
    const float level = volume * Footstep.GlobalVolume;
    if (level > 0 && Footstep.Is3D) {
        Audio::Play3D(clip, Object(), level, pitch, Footstep.Range);
    } else if (level > 0) {
        Audio::Play(clip, level, pitch);
    }
    return pitch;
}

} // namespace Pacewright
