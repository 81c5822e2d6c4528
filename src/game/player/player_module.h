#pragma once

#include "engine/scene/component.h"

class Camera;

namespace Pacewright {

class Player;

/// Extends the controller on the same object, which calls it around its own step.
class PlayerModule : public Component {
public:
    /// Admits the module to the two passes. The component's own switch plays no part in that.
    bool Enabled = true;
    /// Lower runs first; equal ones run in the order in which they were added.
    int ExecutionOrder = 0;

    /// Once, when the controller starts, whether the module is enabled or not.
    virtual void Initialize() {}
    virtual void BeforeUpdate() {}
    virtual void AfterUpdate() {}

protected:
    PlayerModule() = default;

    Pacewright::Player& Player() const;
    ::Camera* Camera() const;

    // The controller's input: 0 or false while its controls are off.
    float GetAxis(std::string_view axisName) const;
    float GetAxisRaw(std::string_view axisName) const;
    float GetCurrentAxis(std::string_view axisName) const;
    bool GetButton(std::string_view buttonName) const;
    bool GetButtonDown(std::string_view buttonName) const;

private:
    mutable Ref<Pacewright::Player> player;
};

} // namespace Pacewright
