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

/// The draw picks by position, so the order is part of what a seed means.
std::array<TaskManager::Candidate, 9> TaskManager::Candidates() const {
    using Way = WaypointManager;
    return {{
        {"tv", "Fix the TV", "TV", tvTaskManager, &Way::ShowTVWaypoint, &Way::HideTVWaypoint},
        {"laundry", "Do the Laundry", "Laundry", laundryTaskManager, &Way::ShowLaundryWaypoint,
         &Way::HideLaundryWaypoint},
        {"fireplace", "Light the Fireplace", "Fireplace", fireplaceTaskManager, &Way::ShowFireplaceWaypoint,
         &Way::HideFireplaceWaypoint},
        {"pool", "Clean the Pool", "Pool", poolTaskManager, &Way::ShowPoolWaypoint, &Way::HidePoolWaypoint},
        {"lasagne", "Cook Lasagne", "Lasagne", lasagneTaskManager, &Way::ShowLasagneWaypoint,
         &Way::HideLasagneWaypoint},
        {"shower", "Take a Shower", "Shower", showerTaskManager, &Way::ShowShowerWaypoint, &Way::HideShowerWaypoint},
        {"trash", "Take out the Trash", "Trash", trashTaskManager, &Way::ShowTrashWaypoint, &Way::HideTrashWaypoint},
        {"toilet", "Clean the Toilet", "Toilet", toiletTaskManager, &Way::ShowToiletWaypoint, &Way::HideToiletWaypoint},
        {"mail", "Get the Mail", "Mail", mailTaskManager, &Way::ShowMailWaypoint, &Way::HideMailWaypoint},
    }};
}

TaskManager::Candidate TaskManager::CandidateOf(std::string_view taskId) const {
    const auto candidates = Candidates();
    return *std::ranges::find(candidates, taskId, &Candidate::id);
}

/// The functions look the manager up when they are called, because it may have been destroyed since the draw.
TaskDefinition TaskManager::Define(const Candidate& candidate) const {
    const auto start = [this, candidate] {
        if (AnyChore* manager = CandidateOf(candidate.id).manager) {
            manager->StartTask();
        }
        Log::Info("[TaskManager] Started {} Task", candidate.label);
    };
    const auto guide = [this](void (WaypointManager::*operation)()) {
        return [this, operation] {
            if (waypointManager) {
                std::invoke(operation, *waypointManager);
            }
        };
    };
    const auto isComplete = [this, id = candidate.id] {
        const AnyChore* manager = CandidateOf(id).manager;
        return manager != nullptr && manager->IsComplete();
    };
    return {
        .TaskId = std::string(candidate.id),
        .TaskName = GetLocalizedText(candidate.term),
        .StartTask = start,
        .ShowWaypoint = guide(candidate.show),
        .HideWaypoint = guide(candidate.hide),
        .IsTaskComplete = isComplete,
    };
}

} // namespace Hollenby
