#pragma once

#include "engine/scene/singleton.h"

class Button;
class Text;

namespace Hollenby {

class FillTaskManager;
class FireplaceTaskManager;
class GameManager;
class LasagneTaskManager;
class LaundryTaskManager;
class MailTaskManager;
class PoolTaskManager;
class ShowerTaskManager;
class ToiletTaskManager;
class TrashTaskManager;
class TVTaskManager;
class WaypointManager;

/// The task board: it draws tonight's chores, lists them, guides the player to one, and ends the night when all are
/// done.
class TaskManager final : public Singleton<TaskManager> {
public:
    Ref<GameManager> gameManager;

    bool IsReady() const { return isReady; }
    int SelectedTaskCount() const;
    /// The green rows. Last night's count until the next draw.
    int CompletedTaskCount() const;
    bool AreAllSelectedTasksComplete() const;

    /// Draws, lists and starts tonight's chores.
    void StartTasks();
    /// The night's start: hides the board, takes back the held item, and resets the markers and every chore.
    void ResetAllPuzzles();

private:
    bool isReady = false;
};

} // namespace Hollenby
