/*
 * Decides which guidance markers are visible. The Show methods choose between a chore's first and
 * second step from a step flag, in most cases together with whether the first step has markers,
 * and the SwitchTo methods set that flag as the chore moves on. The slots go through
 * Waypoint::Switch, which keeps completed markers hidden; the trash bags' markers are switched by
 * TrashTaskManager instead. ResetAllWaypoints hides the slots and clears the step flags.
 */
#include "game/chores/waypoint_manager.h"

#include "game/chores/trash.h"
#include "game/chores/waypoint_object.h"

namespace Hollenby {

namespace {

void LogSlot(std::string_view slot, bool isActive) {
    Log::Info("[WaypointManager] {} set to active: {}", slot, isActive ? "True" : "False");
}

// Logs only a real switch, so an empty slot, or a completed marker that is asked to show, leaves
// no line in the log.
void SwitchSlot(std::string_view slot, GameObject* marker, bool isActive) {
    if (Waypoint::Switch(marker, isActive)) {
        LogSlot(slot, isActive);
    }
}

// Logs once for the whole list, even if it is empty or some of its markers refused to show.
void SwitchSlot(std::string_view slot, const WaypointManager::Markers& markers, bool isActive) {
    for (GameObject* marker : markers) {
        Waypoint::Switch(marker, isActive);
    }
    LogSlot(slot, isActive);
}

} // namespace

void WaypointManager::OnCreate() {
    // isReady stays false if claiming the instance fails or throws.
    Guarded(LogLevel::Error, "[WaypointManager] Awake crash: ", [this] { isReady = ClaimInstanceOrDestroyObject(); });
}

void WaypointManager::OnStart() {
    Log::Info("[WaypointManager] Ready");
    Guarded("[WaypointManager] Start() ResetAllWaypoints error: ", [this] { ResetAllWaypoints(); });
}

void WaypointManager::ShowLaundryWaypoint() {
    // With basket markers and the step still open, the baskets show and the machines hide. Once
    // the step is done, or if there are no basket markers, the machines show. If the machine list
    // is empty at that point, the single laundry marker is used instead.
    const bool isAtBasket = !laundryBasketWaypoints.empty() && !basketStepCompleted;
    if (isAtBasket || !laundryMachineWaypoints.empty()) {
        SetActiveForLaundryBasketWaypoints(isAtBasket);
        SetActiveForLaundryMachineWaypoints(!isAtBasket);
    } else {
        SetActiveForLaundryWaypoint(true);
    }
}

void WaypointManager::HideLaundryWaypoint() {
    // All three slots are hidden, whichever of them ShowLaundryWaypoint had chosen.
    HideLaundryBasketWaypoints();
    HideLaundryMachineWaypoints();
    SetActiveForLaundryWaypoint(false);
}

void WaypointManager::ShowLasagneWaypoint() {
    // Without item markers the guidance goes straight to the microwave, even before the step is
    // done.
    const bool isAtItems = !lasagneItemWaypoints.empty() && !lasagneStepCompleted;
    SetActiveForLasagneItemWaypoints(isAtItems);
    SetActiveForLasagneMicrowaveWaypoint(!isAtItems);
}

void WaypointManager::HideLasagneWaypoint() {
    SetActiveForLasagneItemWaypoints(false);
    SetActiveForLasagneMicrowaveWaypoint(false);
}

void WaypointManager::ShowTrashWaypoint() {
    // trashBagWaypoints only decides the step here; the markers themselves are switched through
    // TrashTaskManager. While the list is empty, the guidance points at the bin.
    const bool isAtBags = !trashBagWaypoints.empty() && !trashBagStepCompleted;
    SetActiveForTrashBagWaypoints(isAtBags);
    SetActiveForTrashBinWaypoint(!isAtBags);
}

void WaypointManager::HideTrashWaypoint() {
    SetActiveForTrashBagWaypoints(false);
    SetActiveForTrashBinWaypoint(false);
}

void WaypointManager::ShowMailWaypoint() {
    // Exactly one of the two is asked to show. Unlike the other two-step chores, a missing first
    // marker doesn't skip the step: nothing is shown until the mail step is done.
    SetActiveForMailboxWaypoint(!mailStepCompleted);
    SetActiveForKitchenTableWaypoint(mailStepCompleted);
}

void WaypointManager::HideMailWaypoint() {
    SetActiveForMailboxWaypoint(false);
    SetActiveForKitchenTableWaypoint(false);
}

void WaypointManager::SwitchToLaundryMachineWaypoint() {
    basketStepCompleted = true;
    // Marked as completed as well as hidden, so that a later ShowLaundryBasketWaypoints can't
    // bring back a basket marker that has a WaypointObject. Only ResetLaundryWaypointStates
    // reopens them here.
    std::ranges::for_each(laundryBasketWaypoints, Waypoint::MarkCompleted);
    HideLaundryBasketWaypoints();
    ShowLaundryMachineWaypoints();
    Log::Info("[WaypointManager] Switched to laundry machine waypoints");
}

void WaypointManager::SwitchToLasagneMicrowaveWaypoint() {
    // Set before ShowLasagneWaypoint, which reads it to choose the microwave.
    lasagneStepCompleted = true;
    std::ranges::for_each(lasagneItemWaypoints, Waypoint::MarkCompleted);
    ShowLasagneWaypoint();
    Log::Info("[WaypointManager] Switched to lasagne microwave waypoint");
}

void WaypointManager::SwitchToTrashBinWaypoint() {
    // No bag marker is completed here, because this step can be taken back: ShowTrashBagWaypoints
    // returns to the bags after a deposit. The marker of the bag just picked up has already been
    // retired by TrashTaskManager.
    trashBagStepCompleted = true;
    ShowTrashWaypoint();
    Log::Info("[WaypointManager] Switched to trash bin waypoint");
}

void WaypointManager::ShowTrashBagWaypoints() {
    trashBagStepCompleted = false;
    SetActiveForTrashBagWaypoints(true);
    SetActiveForTrashBinWaypoint(false);
}

void WaypointManager::SwitchToKitchenTableWaypoint() {
    // Must be set before ShowMailWaypoint, which would otherwise show the mailbox again.
    mailStepCompleted = true;
    ShowMailWaypoint();
    Waypoint::MarkCompleted(mailboxWaypoint);
}

void WaypointManager::RegisterWaypoint(WaypointObject* waypoint) {
    // Null and already registered waypoints are ignored.
    if (waypoint && std::ranges::count(allWaypoints, waypoint, &Ref<WaypointObject>::Get) == 0) {
        allWaypoints.emplace_back(waypoint);
    }
}

void WaypointManager::ResetAllWaypoints() {
    Guarded("[WaypointManager] ResetAllWaypoints error: ", [this] {
        // Hiding works on completed markers too, so it can come before they are reopened.
        // Reopening only clears the completed mark, so the slots stay hidden until a Show method
        // is called.
        HideEverySlot();
        ResetLaundryWaypointStates();
        ResetLasagneWaypointStates();
        ResetTrashWaypointStates();
        ResetMailWaypointStates();
        ResetToiletWaypointStates();
        Log::Info("[WaypointManager] All waypoints reset");
    });
}

void WaypointManager::HideEverySlot() {
    HideTVWaypoint();
    HideLaundryWaypoint();
    HideFireplaceWaypoint();
    HidePoolWaypoint();
    HideLasagneWaypoint();
    HideShowerWaypoint();
    HideTrashWaypoint();
    HideToiletWaypoint();
    HideMailWaypoint();
}

void WaypointManager::ResetLaundryWaypointStates() {
    basketStepCompleted = false;
    std::ranges::for_each(laundryBasketWaypoints, Waypoint::Reopen);
    std::ranges::for_each(laundryMachineWaypoints, Waypoint::Reopen);
    Waypoint::Reopen(laundryWaypoint);
}

void WaypointManager::ResetLasagneWaypointStates() {
    lasagneStepCompleted = false;
    std::ranges::for_each(lasagneItemWaypoints, Waypoint::Reopen);
    Waypoint::Reopen(lasagneMicrowaveWaypoint);
}

void WaypointManager::ResetTrashWaypointStates() {
    trashBagStepCompleted = false;
    // The bags differ from night to night, so the list is dropped rather than reopened. Until
    // UpdateTrashBagWaypoints brings a new one, ShowTrashWaypoint points at the bin; a reset
    // therefore belongs before the bags are spawned, not after.
    trashBagWaypoints.clear();
    Waypoint::Reopen(trashBinWaypoint);
}

void WaypointManager::ResetMailWaypointStates() {
    mailStepCompleted = false;
    Waypoint::Reopen(mailboxWaypoint);
    Waypoint::Reopen(kitchenTableWaypoint);
}

void WaypointManager::ResetToiletWaypointStates() const {
    Waypoint::Reopen(toiletWaypoint);
}

void WaypointManager::SetActiveForTVWaypoint(bool isActive) const {
    SwitchSlot("TV Waypoint", tvWaypoint, isActive);
}

void WaypointManager::SetActiveForLaundryBasketWaypoints(bool isActive) const {
    SwitchSlot("Laundry Basket Waypoints", laundryBasketWaypoints, isActive);
}

void WaypointManager::SetActiveForLaundryMachineWaypoints(bool isActive) const {
    SwitchSlot("Laundry Machine Waypoints", laundryMachineWaypoints, isActive);
}

void WaypointManager::SetActiveForLaundryWaypoint(bool isActive) const {
    SwitchSlot("Laundry Waypoint (legacy)", laundryWaypoint, isActive);
}

void WaypointManager::SetActiveForFireplaceWaypoint(bool isActive) const {
    SwitchSlot("Fireplace Waypoint", fireplaceWaypoint, isActive);
}

void WaypointManager::SetActiveForPoolWaypoint(bool isActive) const {
    SwitchSlot("Pool Waypoint", poolWaypoint, isActive);
}

void WaypointManager::SetActiveForLasagneItemWaypoints(bool isActive) const {
    SwitchSlot("Lasagne Item Waypoints", lasagneItemWaypoints, isActive);
}

void WaypointManager::SetActiveForLasagneMicrowaveWaypoint(bool isActive) const {
    SwitchSlot("Lasagne Microwave Waypoint", lasagneMicrowaveWaypoint, isActive);
}

void WaypointManager::SetActiveForShowerWaypoint(bool isActive) const {
    SwitchSlot("Shower Waypoint", showerWaypoint, isActive);
}

void WaypointManager::SetActiveForTrashBagWaypoints(bool isActive) const {
    // The bags' markers are kept by TrashTaskManager, so without it none is switched. The list
    // held here only decides whether the change is logged.
    if (trashTaskManager && isActive) {
        trashTaskManager->ShowTrashBagLocators();
    } else if (trashTaskManager) {
        trashTaskManager->HideTrashBagLocators();
    }
    if (!trashBagWaypoints.empty()) {
        LogSlot("Trash Bag Waypoints", isActive);
    }
}

void WaypointManager::SetActiveForTrashBinWaypoint(bool isActive) const {
    SwitchSlot("Trash Bin Waypoint", trashBinWaypoint, isActive);
}

void WaypointManager::SetActiveForToiletWaypoint(bool isActive) const {
    SwitchSlot("Toilet Waypoint", toiletWaypoint, isActive);
}

void WaypointManager::SetActiveForMailboxWaypoint(bool isActive) const {
    SwitchSlot("Mailbox Waypoint", mailboxWaypoint, isActive);
}

void WaypointManager::SetActiveForKitchenTableWaypoint(bool isActive) const {
    SwitchSlot("Kitchen Table Waypoint", kitchenTableWaypoint, isActive);
}

} // namespace Hollenby
