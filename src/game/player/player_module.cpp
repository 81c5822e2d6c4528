/*
 * Gives modules the camera and input of the player on their own object by forwarding to it.
 */
#include "game/player/player_module.h"

#include "engine/graphics/camera.h"
#include "game/player/player.h"

namespace Pacewright {

Player& PlayerModule::Player() const {
    // Looked up on first use and then kept, which is why the field is mutable. The module has to
    // sit on the same object as the player.
    if (!player) {
        player = Object().Get<Pacewright::Player>();
    }
    return *player;
}

::Camera* PlayerModule::Camera() const {
    return Player().Main.Camera;
}

float PlayerModule::GetAxis(std::string_view axisName) const {
    return Player().GetAxis(axisName);
}

float PlayerModule::GetAxisRaw(std::string_view axisName) const {
    return Player().GetAxisRaw(axisName);
}

float PlayerModule::GetCurrentAxis(std::string_view axisName) const {
    return Player().GetCurrentAxis(axisName);
}

bool PlayerModule::GetButton(std::string_view buttonName) const {
    return Player().GetButton(buttonName);
}

bool PlayerModule::GetButtonDown(std::string_view buttonName) const {
    return Player().GetButtonDown(buttonName);
}

} // namespace Pacewright
