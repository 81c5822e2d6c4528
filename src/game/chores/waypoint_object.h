#pragma once

#include "engine/scene/component.h"

namespace Hollenby {

/// Sits on a guidance marker.
class WaypointObject final : public Component {
public:
    /// The marker's place has been used tonight, so it is not shown again.
    bool taskCompleted = false;

    void ResetWaypoint() { taskCompleted = false; }
};

/// Sits on a carried item that brings its own marker.
class LocatorHolder final : public Component {
public:
    Ref<GameObject> locator;

    GameObject* Locator() const { return locator; }
    bool HasLocator() const { return locator != nullptr; }
    void SetLocatorActive(bool active) const { SetActive(locator, active); }
};

/// What is done with a marker's object. It may be missing, and so may its `WaypointObject`.
namespace Waypoint {

/// Shows or hides the marker. False when it is missing, or completed and asked to show.
bool Switch(GameObject* marker, bool isActive);
void MarkCompleted(const GameObject* marker);
/// Marks it completed, and hides it.
void Retire(GameObject* marker);
/// Lets it be shown again.
void Reopen(const GameObject* marker);

} // namespace Waypoint

} // namespace Hollenby
