/*
 * Holds the table that ties each chore's id to its display term, manager, start method and
 * waypoint methods, and turns a line of it into the TaskDefinition that the board draws and lists.
 * The table is rebuilt on each call, so a lookup sees the manager references as they are then. The
 * functions in a definition hold a pointer to the board and must not outlive it.
 */
#include "game/chores/task_manager.h"

#include "game/chores/fireplace.h"
#include "game/chores/lasagne.h"
#include "game/chores/laundry.h"
#include "game/chores/mail.h"
#include "game/chores/pool.h"
#include "game/chores/shower.h"
#include "game/chores/toilet.h"
#include "game/chores/trash.h"
#include "game/chores/tv.h"
#include "game/chores/waypoint_manager.h"

// All that the board knows of the nine chores.

namespace Hollenby {

namespace {

// Accepts null, since the reference is read again when the task starts and may be empty by then.
void StartChore(AnyChore* manager, std::string_view label) {
    if (manager) {
        manager->StartTask();
    }
    Log::Info("[TaskManager] Started {} Task", label);
}

} // namespace

/// The draw picks by position, so the order is part of what a seed means.
std::array<TaskManager::Candidate, 9> TaskManager::Candidates() const {
    using Board = TaskManager;
    using Way = WaypointManager;
    // The term is both the translation key and the text shown when there is no translation.
    // Turning a manager into an AnyChore pointer needs its full type, hence the chore headers
    // above.
    return {{
        {"tv", "Fix the TV", tvTaskManager, &Board::StartTVTask, &Way::ShowTVWaypoint, &Way::HideTVWaypoint},
        {"laundry", "Do the Laundry", laundryTaskManager, &Board::StartLaundryTask, &Way::ShowLaundryWaypoint,
         &Way::HideLaundryWaypoint},
        {"fireplace", "Light the Fireplace", fireplaceTaskManager, &Board::StartFireplaceTask,
         &Way::ShowFireplaceWaypoint, &Way::HideFireplaceWaypoint},
        {"pool", "Clean the Pool", poolTaskManager, &Board::StartPoolTask, &Way::ShowPoolWaypoint,
         &Way::HidePoolWaypoint},
        {"lasagne", "Cook Lasagne", lasagneTaskManager, &Board::StartLasagneTask, &Way::ShowLasagneWaypoint,
         &Way::HideLasagneWaypoint},
        {"shower", "Take a Shower", showerTaskManager, &Board::StartShowerTask, &Way::ShowShowerWaypoint,
         &Way::HideShowerWaypoint},
        {"trash", "Take out the Trash", trashTaskManager, &Board::StartTrashTask, &Way::ShowTrashWaypoint,
         &Way::HideTrashWaypoint},
        {"toilet", "Clean the Toilet", toiletTaskManager, &Board::StartToiletTask, &Way::ShowToiletWaypoint,
         &Way::HideToiletWaypoint},
        {"mail", "Get the Mail", mailTaskManager, &Board::StartMailTask, &Way::ShowMailWaypoint,
         &Way::HideMailWaypoint},
    }};
}

// Expects an id from the table, because the search result is dereferenced without a test for the
// end. The line is returned by value, as the array it comes from is local.
TaskManager::Candidate TaskManager::CandidateOf(std::string_view taskId) const {
    const auto candidates = Candidates();
    return *std::ranges::find(candidates, taskId, &Candidate::id);
}

/// The functions look the manager up when they are called, because it may have been destroyed since the draw.
TaskDefinition TaskManager::Define(const Candidate& candidate) const {
    const auto guide = [this](void (WaypointManager::*operation)()) {
        return [this, operation] {
            if (waypointManager) {
                std::invoke(operation, *waypointManager);
            }
        };
    };
    // The captured id views a string literal, so it stays valid after the table it was copied from
    // is gone. A chore whose manager is missing counts as not complete.
    const auto isComplete = [this, id = candidate.id] {
        const AnyChore* manager = CandidateOf(id).manager;
        return manager != nullptr && manager->IsComplete();
    };
    return {
        .TaskId = std::string(candidate.id),
        .TaskName = GetLocalizedText(candidate.term),
        .StartTask = std::bind_front(candidate.start, this),
        .ShowWaypoint = guide(candidate.show),
        .HideWaypoint = guide(candidate.hide),
        .IsTaskComplete = isComplete,
    };
}

// These wrappers give the nine starts one signature, so that the table can hold them as member
// pointers of one type.
void TaskManager::StartTVTask() const {
    StartChore(tvTaskManager, "TV");
}

void TaskManager::StartLaundryTask() const {
    StartChore(laundryTaskManager, "Laundry");
}

void TaskManager::StartFireplaceTask() const {
    StartChore(fireplaceTaskManager, "Fireplace");
}

void TaskManager::StartPoolTask() const {
    StartChore(poolTaskManager, "Pool");
}

void TaskManager::StartLasagneTask() const {
    StartChore(lasagneTaskManager, "Lasagne");
}

void TaskManager::StartShowerTask() const {
    StartChore(showerTaskManager, "Shower");
}

void TaskManager::StartTrashTask() const {
    StartChore(trashTaskManager, "Trash");
}

void TaskManager::StartToiletTask() const {
    StartChore(toiletTaskManager, "Toilet");
}

void TaskManager::StartMailTask() const {
    StartChore(mailTaskManager, "Mail");
}

} // namespace Hollenby
