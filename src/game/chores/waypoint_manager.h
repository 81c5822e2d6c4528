#pragma once

#include "engine/scene/singleton.h"

namespace Hollenby {

class TrashTaskManager;
class WaypointObject;

/// Switches the markers that guide the player to the chores. Four chores have two steps, and their guidance moves on
/// when the first is done. Any slot may be left empty.
class WaypointManager final : public Singleton<WaypointManager> {
public:
    using Markers = std::vector<Ref<GameObject>>;

    /// It keeps the bags' markers, and switches them when asked.
    Ref<TrashTaskManager> trashTaskManager;

    Ref<GameObject> tvWaypoint;
    Markers laundryBasketWaypoints;
    Markers laundryMachineWaypoints;
    /// For a house whose laundry has no markers for its two steps.
    Ref<GameObject> laundryWaypoint;
    Ref<GameObject> fireplaceWaypoint;
    Ref<GameObject> poolWaypoint;
    Markers lasagneItemWaypoints;
    Ref<GameObject> lasagneMicrowaveWaypoint;
    Ref<GameObject> showerWaypoint;
    Ref<GameObject> trashBinWaypoint;
    Ref<GameObject> toiletWaypoint;
    Ref<GameObject> mailboxWaypoint;
    Ref<GameObject> kitchenTableWaypoint;

    bool IsReady() const { return isReady; }

    // For the board: a chore's markers, at the step that the chore has reached.

    void ShowTVWaypoint() { SetActiveForTVWaypoint(true); }
    void HideTVWaypoint() { SetActiveForTVWaypoint(false); }
    void ShowLaundryWaypoint();
    void HideLaundryWaypoint();
    void ShowFireplaceWaypoint() { SetActiveForFireplaceWaypoint(true); }
    void HideFireplaceWaypoint() { SetActiveForFireplaceWaypoint(false); }
    void ShowPoolWaypoint() { SetActiveForPoolWaypoint(true); }
    void HidePoolWaypoint() { SetActiveForPoolWaypoint(false); }
    void ShowLasagneWaypoint();
    void HideLasagneWaypoint();
    void ShowShowerWaypoint() { SetActiveForShowerWaypoint(true); }
    void HideShowerWaypoint() { SetActiveForShowerWaypoint(false); }
    void ShowTrashWaypoint();
    void HideTrashWaypoint();
    void ShowToiletWaypoint() { SetActiveForToiletWaypoint(true); }
    void HideToiletWaypoint() { SetActiveForToiletWaypoint(false); }
    void ShowMailWaypoint();
    void HideMailWaypoint();

    /// Hides every marker, and takes every chore back to its first step.
    void ResetAllWaypoints();

    // For the chores. These act whichever chore is selected.

    void SwitchToLaundryMachineWaypoint();
    void SwitchToLasagneMicrowaveWaypoint();
    void UpdateTrashBagWaypoints(const Markers& locators) { trashBagWaypoints = locators; }
    void SwitchToTrashBinWaypoint();
    /// Back from the bin to the bags that have never been picked up.
    void ShowTrashBagWaypoints();
    void SwitchToKitchenTableWaypoint();

    void ShowLaundryBasketWaypoints() { SetActiveForLaundryBasketWaypoints(true); }
    void HideLaundryBasketWaypoints() { SetActiveForLaundryBasketWaypoints(false); }
    void ShowLaundryMachineWaypoints() { SetActiveForLaundryMachineWaypoints(true); }
    void HideLaundryMachineWaypoints() { SetActiveForLaundryMachineWaypoints(false); }
    void RegisterWaypoint(WaypointObject* waypoint);

    // One slot each. A completed marker is never shown.

    void SetActiveForTVWaypoint(bool isActive) const;
    void SetActiveForLaundryBasketWaypoints(bool isActive) const;
    void SetActiveForLaundryMachineWaypoints(bool isActive) const;
    void SetActiveForLaundryWaypoint(bool isActive) const;
    void SetActiveForFireplaceWaypoint(bool isActive) const;
    void SetActiveForPoolWaypoint(bool isActive) const;
    void SetActiveForLasagneItemWaypoints(bool isActive) const;
    void SetActiveForLasagneMicrowaveWaypoint(bool isActive) const;
    void SetActiveForShowerWaypoint(bool isActive) const;
    void SetActiveForTrashBagWaypoints(bool isActive) const;
    void SetActiveForTrashBinWaypoint(bool isActive) const;
    void SetActiveForToiletWaypoint(bool isActive) const;
    void SetActiveForMailboxWaypoint(bool isActive) const;
    void SetActiveForKitchenTableWaypoint(bool isActive) const;

private:
    void OnCreate() override;
    void OnStart() override;

    void HideEverySlot();
    void ResetLaundryWaypointStates();
    void ResetLasagneWaypointStates();
    void ResetTrashWaypointStates();
    void ResetMailWaypointStates();
    void ResetToiletWaypointStates() const;

    Markers trashBagWaypoints;
    std::vector<Ref<WaypointObject>> allWaypoints;
    bool isReady = false;
    bool basketStepCompleted = false;
    bool lasagneStepCompleted = false;
    bool trashBagStepCompleted = false;
    bool mailStepCompleted = false;
};

} // namespace Hollenby
