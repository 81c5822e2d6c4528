/*
 * Walks and turns a first-person player. OnStart has to fetch the controller before OnUpdate uses
 * it. Each frame walks first and looks afterwards, so a turn steers the next frame's step.
 */
#include "game/player/simple_player_controller.h"

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"

namespace Lanecrest {

void SimplePlayerController::OnStart() {
    characterController = Object().Get<CharacterController>();
    Service<Input>().SetIsCursorLocked(true);
}

void SimplePlayerController::OnUpdate() {
    Walk();
    if (canMove) {
        Look();
    }
}

void SimplePlayerController::Walk() const {
    const Input& input = Service<Input>();
    Vec3 moveDirection;
    if (canMove) {
        const Vec3 wish{input.SmoothedAxis(AxisName::Horizontal), 0, input.SmoothedAxis(AxisName::Vertical)};
        moveDirection = Object().Rotation() * wish * (input.IsKeyHeld(Key::LeftShift) ? runSpeed : walkSpeed);
    }
    if (!characterController->IsGrounded()) {
        moveDirection.y -= gravity * DeltaTime();
    }
    // Runs even while canMove is off, so that he still falls.
    characterController->Move(moveDirection * DeltaTime());
}

void SimplePlayerController::Look() {
    const Input& input = Service<Input>();
    // Pitch tilts only the camera and yaw turns the body, which keeps walking level. The stored
    // angle itself is clamped: with a limit of 45, 44 plus 3 stays at 45.
    rotationX = std::clamp(rotationX - input.SmoothedAxis(AxisName::MouseY) * lookSpeed, -lookXLimit, lookXLimit);
    playerCamera->Object().SetLocalRotation(Euler(rotationX, 0, 0));
    Object().Rotate(Axis::Up, input.SmoothedAxis(AxisName::MouseX) * lookSpeed);
}

} // namespace Lanecrest
