/*
 * Switches guidance markers on and off, with a completed mark that blocks showing until Reopen
 * clears it.
 */
#include "game/chores/waypoint_object.h"

namespace Hollenby::Waypoint {

bool Switch(GameObject* marker, bool isActive) {
    const auto* waypoint = ComponentOf<WaypointObject>(marker);
    // Completion blocks only showing; hiding still works. A marker without a WaypointObject can't
    // be completed, so it can be shown at any time.
    if (!marker || (isActive && waypoint && waypoint->taskCompleted)) {
        return false;
    }
    marker->SetActive(isActive);
    return true;
}

void MarkCompleted(const GameObject* marker) {
    if (auto* waypoint = ComponentOf<WaypointObject>(marker)) {
        waypoint->taskCompleted = true;
    }
}

void Retire(GameObject* marker) {
    MarkCompleted(marker);
    SetActive(marker, false);
}

void Reopen(const GameObject* marker) {
    if (auto* waypoint = ComponentOf<WaypointObject>(marker)) {
        waypoint->ResetWaypoint();
    }
}

} // namespace Hollenby::Waypoint
