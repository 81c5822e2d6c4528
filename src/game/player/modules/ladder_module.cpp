/*
 * Replaces the player's movement while he touches a ladder, and pulls him back when he walks off
 * its top. The steering runs as a listener to BeforeFinalMovement, so it judges by the contacts
 * and flags of the previous move and has the last frame's state to compare with. The rung sounds
 * run later, in AfterUpdate, and depend on the onLadder that the steering has just set.
 */
#include "game/player/modules/ladder_module.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/input/key.h"

namespace Pacewright::Modules {

void LadderModule::Initialize() {
    // The listener stays registered while the module is disabled, hence the test on each call.
    Player().BeforeFinalMovement.Add(*this, [this](const Vec3& /*finalMovement*/) {
        if (Enabled) {
            SteerMove();
        }
    });
}

void LadderModule::SteerMove() {
    constexpr float leavingRadii = 4;
    Pacewright::Player& climber = Player();
    const auto* ladder = FindLadderContact();
    const CollisionFlags flags = climber.CharacterController().Flags();

    const bool oldOnLadder = onLadder;
    const bool oldOnTopOfLadder = onTopOfLadder;
    onLadder = ladder != nullptr && flags.sides && Extensions::IsUpright(ladder->normal);
    onTopOfLadder = ladder != nullptr && flags.below;

    if (onLadder) {
        Climb(*ladder);
        return;
    }
    if (oldOnLadder) {
        // On the first frame off the ladder he gets a push along his last input, with the default
        // strength of four radii, so that he clears the edge.
        climber.AddImpulse(impulseMovement * climber.Radius() * leavingRadii);
    }
    // He has just left the top without a jump and without ground under him, so he has stepped over
    // the edge.
    if (oldOnTopOfLadder && !onTopOfLadder && !climber.IsJumping() && !climber.IsGrounded()) {
        GrabFromTop();
    }
    if (grabTime > 0) {
        climber.FinalMovement += grabVelocity * DeltaTime();
        grabTime -= DeltaTime();
    }
}

const Player::Contact* LadderModule::FindLadderContact() const {
    const auto contacts = Player().ColliderHits();
    const auto found = std::ranges::find_if(contacts, [this](const Pacewright::Player::Contact& contact) {
        return contact.collider && Extensions::Contains(LadderLayerMask, contact.collider->Object().layer);
    });
    return found == contacts.end() ? nullptr : &*found;
}

void LadderModule::Climb(const Pacewright::Player::Contact& ladder) {
    constexpr float clingShare = 0.75f;
    Pacewright::Player& climber = Player();
    currentLadderCollider = ladder.collider;
    // Contact with the rungs ends a pull that is still running.
    grabTime = 0;

    const Vec3 input{GetCurrentAxis(AxisName::Horizontal), 0, GetCurrentAxis(AxisName::Vertical)};
    const Vec3 wish = Object().Pose().Vector(Extensions::AtMostUnit(input));
    // Stored before the jump test, so that leaving by a jump also has an impulse to use.
    impulseMovement = wish;
    if (GetButtonDown(climber.Controls.JumpButton)) {
        climber.FinalMovement = ladder.normal * climber.Movement.Jump.Power;
        return;
    }

    // This is 1 when he pushes straight at the ladder, -1 straight away from it and 0 along it.
    // Pushing fully at it turns the whole wish into upward movement, which at a ClimbSpeed of 3
    // gives 3 up and 2.25 into the ladder.
    const float towards = -glm::dot(ladder.normal, wish);
    const Vec3 climb = Flat(wish) * (1 - std::abs(towards)) + Axis::Up * (Length(wish) * towards);
    // Pressing against the rungs keeps up the side contact that the next frame needs to find him
    // still on the ladder.
    const Vec3 cling = climber.IsGrounded() ? Vec3{} : -ladder.normal * clingShare;
    climber.FinalMovement = (cling + Normalized(climb)) * ClimbSpeed;
}

void LadderModule::GrabFromTop() {
    const Pacewright::Player& climber = Player();
    const Vec3 middle = Object().Position() + climber.CharacterController().centre;
    const auto top = Service<Physics>().SphereCast(middle, climber.RadiusWithSkinWidth(), Axis::Down,
                                                   Physics::Unlimited, LadderLayerMask);
    if (top) {
        // Without its vertical part the normal points out from the ladder, so its reverse leads
        // back. A speed of 2 with the default multiplier pulls at 10.
        grabVelocity = -Normalized(Flat(top->normal)) * Length(climber.Velocity()) * GrabForceMultiplier;
        grabTime = GrabDuration;
    }
}

void LadderModule::AfterUpdate() {
    if (!onLadder || ClimbStepTimer <= 0) {
        return;
    }
    // The timer runs down with the climbing speed, so hanging still is silent. With a
    // ClimbStepTimer of 1, climbing at 3 sounds a rung about three times a second.
    if (stepTimer <= 0) {
        PlayRungSound();
        stepTimer += ClimbStepTimer;
    } else {
        stepTimer -= Length(Player().Velocity()) / ClimbStepTimer * DeltaTime();
    }
}

void LadderModule::PlayRungSound() const {
    const Pacewright::Player& climber = Player();
    if (climber.AreFootstepsAudible()) {
        const FootstepAsset& asset = *climber.Footstep.Asset;
        const FootstepAsset::Data& surface = FootstepAsset::Require(RungSurface(asset));
        climber.PlayFootSound(surface, surface.GetRandomFootstep(DecorDice()), asset.walkVolume);
    }
}

// An override decides alone here: if the asset doesn't know its name, the result is null and no
// material is tried. Otherwise the material, its texture and finally the surface under his feet
// are asked in turn.
const FootstepAsset::Data* LadderModule::RungSurface(const FootstepAsset& asset) const {
    const GameObject* ladder = ObjectOf(currentLadderCollider);
    if (const auto* wish = ComponentOf<FootstepOverride>(ladder)) {
        return asset.GetData(wish->footstepOverrideName);
    }

    const auto* renderer = ComponentOf<MeshRenderer>(ladder);
    const MaterialPtr material = renderer ? renderer->GetMaterial() : nullptr;
    const FootstepAsset::Data* surface = asset.GetData(material);
    if (!surface && material) {
        surface = asset.GetData(material->texture);
    }
    return surface ? surface : Player().CurrentFootstepData();
}

} // namespace Pacewright::Modules
