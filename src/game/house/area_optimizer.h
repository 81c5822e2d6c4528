#pragma once

#include "engine/physics/collider.h"
#include "game/names.h"

namespace Tideloom {

/// Keeps `target` active only while the player is inside the trigger on this object.
class AreaOptimizer final : public Component, public ContactListener {
public:
    Ref<GameObject> target;
    std::string playerTag{Tag::Player};

    /// For whoever places it: makes the object's collider a trigger.
    void Reset();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    int playersInside = 0;
};

} // namespace Tideloom
