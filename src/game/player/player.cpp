/*
 * Drives the player's frame: modules first, then look, movement, height, the crouch latch and
 * footsteps, and the modules again at the end. That order lets the closing pass work on a finished
 * camera pose, which the next frame writes afresh. Input goes through getters that fall silent
 * while the controls are off. Look angles and current heights are the shared state from which the
 * transforms and the capsule are set.
 */
#include "game/player/player.h"

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "game/player/player_module.h"

namespace Pacewright {

void PlayerSettings::CollisionSettings::SetEnableOverlapRecovery(bool enable) {
    enableOverlapRecovery = enable;
    // Without a capsule the value is merely stored, and OnStart hands it over later.
    if (auto* capsule = Player.Object().Get<CharacterController>()) {
        capsule->enableOverlapRecovery = enable;
    }
}

void Player::OnStart() {
    CharacterController().enableOverlapRecovery = Collisions.EnableOverlapRecovery();
    CharacterController().onHit.Add(*this, &Player::OnControllerColliderHit);
    // Starting from the present state keeps the first frame from counting as a landing or a
    // take-off.
    oldIsGrounded = IsGrounded();
    currentHeight = Main.Height;
    currentCameraHeight = Main.CameraHeight;

    const float tilt = EulerAngles(Main.Camera->Object().LocalRotation()).x;
    // Euler angles may come as 350 for a tilt of 10 degrees upwards; the signed difference makes
    // that -10, and the minus turns it into a pitch of 10.
    LookAngles = {EulerAngles(Object().Rotation()).y, -DeltaAngle(0, tilt)};
    TargetLookAngles = LookAngles;

    if (Footstep.Asset) {
        FootstepTimer = Footstep.Asset->walkTimer;
    }
    // Disabled modules are initialized too, so one that is enabled later already has its
    // listeners. This comes last, when the player's own state is ready.
    RunModules(&PlayerModule::Initialize, Admit::AllModules);
}

void Player::OnUpdate() {
    BeforeUpdate();
    DoMouse();
    DoMovement();
    UpdateHeight();
    DoMisc();
    DoFootsteps();
    AfterUpdate();
}

void Player::BeforeUpdate() {
    RunModules(&PlayerModule::BeforeUpdate, Admit::EnabledModules);
}

void Player::AfterUpdate() {
    RunModules(&PlayerModule::AfterUpdate, Admit::EnabledModules);
}

// Collects the modules before calling any, so whether one is enabled is settled for the whole
// pass. An operation must not start another pass, because both would use the same list.
void Player::RunModules(void (PlayerModule::*operation)(), Admit admit) {
    modulesOfPass.clear();
    for (const auto& component : Object().Components()) {
        auto* module = dynamic_cast<PlayerModule*>(component.get());
        if (module && (module->Enabled || admit == Admit::AllModules)) {
            // Inserting behind equal orders keeps modules of the same order as they were added: 0,
            // 5, 0 becomes first, third, second.
            const auto turn =
                std::ranges::upper_bound(modulesOfPass, module->ExecutionOrder, {}, &PlayerModule::ExecutionOrder);
            modulesOfPass.insert(turn, module);
        }
    }
    for (PlayerModule* module : modulesOfPass) {
        std::invoke(operation, module);
    }
}

std::vector<PlayerModule*> Player::Modules() const {
    std::vector<PlayerModule*> modules;
    for (const auto& component : Object().Components()) {
        if (auto* module = dynamic_cast<PlayerModule*>(component.get())) {
            modules.push_back(module);
        }
    }
    return modules;
}

::CharacterController& Player::CharacterController() const {
    // Looked up on first use and then kept. The object must have a controller, since the result is
    // dereferenced without a test.
    if (!controller) {
        controller = Object().Get<::CharacterController>();
    }
    return *controller;
}

float Player::GetAxis(std::string_view axisName) const {
    return Controls.ControlsEnabled ? Service<Input>().SmoothedAxis(axisName) : 0;
}

float Player::GetAxisRaw(std::string_view axisName) const {
    return Controls.ControlsEnabled ? Service<Input>().RawAxis(axisName) : 0;
}

float Player::GetCurrentAxis(std::string_view axisName) const {
    return Controls.RawInput ? GetAxisRaw(axisName) : GetAxis(axisName);
}

bool Player::GetButton(std::string_view buttonName) const {
    return Controls.ControlsEnabled && Service<Input>().IsButtonHeld(buttonName);
}

bool Player::GetButtonDown(std::string_view buttonName) const {
    return Controls.ControlsEnabled && Service<Input>().WasButtonPressed(buttonName);
}

bool Player::GetButtonUp(std::string_view buttonName) const {
    return Controls.ControlsEnabled && Service<Input>().WasButtonReleased(buttonName);
}

void Player::DoMouse() {
    Service<Input>().SetIsCursorLocked(Controls.ControlsEnabled && Controls.MouseLocked);
    if (Movement.AllowMouseMove) {
        Look();
    }
    // The camera takes the pitch and the body the yaw, so walking directions turn with the view
    // but never tilt.
    Main.Camera->Object().SetLocalRotation(Euler(-LookAngles.y, 0, 0));
    Object().SetLocalRotation(Euler(0, LookAngles.x, 0));
}

void Player::Look() {
    constexpr float steepestPitch = 90;
    const Vec2 input{GetCurrentAxis(Controls.MouseXAxis) * Controls.MouseSensitivityXMultiplier,
                     GetCurrentAxis(Controls.MouseYAxis) * Controls.MouseSensitivityYMultiplier};
    TargetLookAngles += input * Controls.MouseSensitivity;
    // Only the target is clamped; the view moves between its old value and the target, and so
    // stays in range with it. Yaw is left to run past 360.
    TargetLookAngles.y = std::clamp(TargetLookAngles.y, -steepestPitch, steepestPitch);

    const Vec2 trailing = Lerp(LookAngles, TargetLookAngles, DeltaTime());
    // Smoothing of 0 jumps to the target and 1 trails it fully. From 0 towards 10, with a frame of
    // 0.02 seconds and smoothing of 0.5, trailing is 0.2 and the view becomes 5.1.
    const Vec2 view = Lerp(TargetLookAngles, trailing, Controls.MouseSmoothing);
    lookAnglesDelta = view - LookAngles;
    LookAngles = view;
}

void Player::UpdateHeight() {
    ::CharacterController& capsule = CharacterController();
    capsule.height = currentHeight;
    // Half the height above the origin keeps the capsule's foot at the object's position, however
    // he crouches.
    capsule.centre = Axis::Up * (currentHeight / 2);

    if (Main.Camera) {
        const float lean =
            CameraExtras.EnableCameraPitchOffset ? CameraExtras.PitchOffsetCurve.Evaluate(LookAngles.y) : 0;
        // Setting the whole position, rather than adding to it, wipes out the offset that a module
        // laid over it in the last frame.
        Main.Camera->Object().SetLocalPosition({0, currentCameraHeight, lean});
    }
}

void Player::DoMisc() {
    using enum MovementSettings::CrouchSettings::CrouchToggleOption;
    // The latch flips even while the controls are off.
    if (Movement.Crouch.CrouchToggle != CrouchHoldOnly &&
        Service<Input>().WasButtonPressed(Controls.CrouchToggleButton)) {
        crouchToggle = !crouchToggle;
    }
}

void Player::Validate() {
    if (!Main.Camera) {
        const auto children = Object().Children();
        const auto child = std::ranges::find(children, "Camera", &GameObject::name);
        // A child named "Camera" has precedence; the scene's main camera is used only when there
        // is no such child.
        Main.Camera = child != children.end() ? (*child)->Get<Camera>() : Camera::Main(GetScene());
    }
    currentHeight = Main.Height;
    currentCameraHeight = Main.CameraHeight;
    UpdateHeight();
}

WireCapsule Player::DrawGizmos() const {
    const ::CharacterController& capsule = CharacterController();
    WireCapsule wire = Extensions::GizmosDrawCapsule(Object().Pose().Point(capsule.centre), capsule.height,
                                                     capsule.radius, RadiusWithSkinWidth());
    wire.color = {0, 0.5f, 1, 1};
    return wire;
}

} // namespace Pacewright
