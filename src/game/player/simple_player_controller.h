#pragma once

#include "engine/scene/component.h"

class Camera;
class CharacterController;

namespace Lanecrest {

/// The least that walks and looks, for trying a house out without the whole player.
class SimplePlayerController final : public Component {
public:
    Ref<Camera> playerCamera;
    float walkSpeed = 1.15f;
    float runSpeed = 4;
    float lookSpeed = 2;
    /// Degrees, up and down.
    float lookXLimit = 60;
    /// He falls at this times the frame's length, and never faster.
    float gravity = 150;
    bool canMove = true;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Walk() const;
    void Look();

    Ref<CharacterController> characterController;
    float rotationX = 0;
};

} // namespace Lanecrest
