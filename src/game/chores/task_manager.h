#pragma once

#include "engine/scene/singleton.h"

class Button;
class Text;

namespace Hollenby {

class AnyChore;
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

/// A chore as the board draws and lists it. Any of the functions may be empty.
struct TaskDefinition {
    std::string TaskId;
    /// In the language of the moment at which it was drawn.
    std::string TaskName;
    std::function<void()> StartTask;
    std::function<void()> ShowWaypoint;
    std::function<void()> HideWaypoint;
    std::function<bool()> IsTaskComplete;
};

/// One row of the board.
class TaskObject final : public Component {
public:
    /// It is green when the chore is done.
    Ref<Text> taskText;
    Ref<GameObject> taskBody;
    Ref<Button> taskButton;
    /// Shown on the selected row only.
    Ref<GameObject> selectedBall;

    /// The board writes here whose row this is.
    std::string taskId;
};

/// The task board: it draws tonight's chores, lists them, guides the player to one, and ends the night when all are
/// done. It runs with any of its references missing.
class TaskManager final : public Singleton<TaskManager> {
public:
    /// Carries a `TaskObject`.
    Prefab taskObjectPrefab;
    Ref<GameObject> taskContainer;
    Ref<GameObject> taskPanel;
    /// The chores start by themselves, soon after the scene does.
    bool debugMode = false;
    int tasksPerNight = 3;

    Ref<WaypointManager> waypointManager;
    Ref<FillTaskManager> fillTaskManager;
    Ref<GameManager> gameManager;

    // A chore without a manager is never drawn.
    Ref<TVTaskManager> tvTaskManager;
    Ref<LaundryTaskManager> laundryTaskManager;
    Ref<FireplaceTaskManager> fireplaceTaskManager;
    Ref<PoolTaskManager> poolTaskManager;
    Ref<LasagneTaskManager> lasagneTaskManager;
    Ref<ShowerTaskManager> showerTaskManager;
    Ref<TrashTaskManager> trashTaskManager;
    Ref<ToiletTaskManager> toiletTaskManager;
    Ref<MailTaskManager> mailTaskManager;

    bool IsReady() const { return isReady; }
    /// In the order of the rows.
    std::span<const TaskDefinition> SelectedTasks() const { return selectedTasks; }
    int SelectedTaskCount() const { return static_cast<int>(selectedTasks.size()); }
    /// The green rows. Last night's count until the next draw.
    int CompletedTaskCount() const;
    bool AreAllSelectedTasksComplete() const { return !selectedTasks.empty() && CheckAllTasksComplete(); }
    TaskObject* CurrentSelectedTask() const { return currentSelectedTask; }

    /// Draws, lists and starts tonight's chores.
    void StartTasks();
    /// The night's start: hides the board, takes back the held item, and resets the markers and every chore.
    void ResetAllPuzzles();

    // A chore's manager reports it done.
    void CompleteTVTask() { CompleteTask("tv"); }
    void CompleteLaundryTask() { CompleteTask("laundry"); }
    void CompleteFireplaceTask() { CompleteTask("fireplace"); }
    void CompletePoolTask() { CompleteTask("pool"); }
    void CompleteLasagneTask() { CompleteTask("lasagne"); }
    void CompleteShowerTask() { CompleteTask("shower"); }
    void CompleteTrashTask() { CompleteTask("trash"); }
    void CompleteToiletTask() { CompleteTask("toilet"); }
    void CompleteMailTask() { CompleteTask("mail"); }

private:
    /// A line of the table of the nine chores.
    struct Candidate {
        std::string_view id;
        std::string_view term;
        AnyChore* manager = nullptr;
        void (TaskManager::*start)() const = nullptr;
        void (WaypointManager::*show)() = nullptr;
        void (WaypointManager::*hide)() = nullptr;
    };

    void OnCreate() override;
    void OnStart() override;
    Sequence DebugStartTasks();

    std::array<Candidate, 9> Candidates() const;
    Candidate CandidateOf(std::string_view taskId) const;
    TaskDefinition Define(const Candidate& candidate) const;
    void InitializeTasks();
    void Draw(std::vector<TaskDefinition> pool);
    std::string GetLocalizedText(std::string_view key) const;

    void StartTVTask() const;
    void StartLaundryTask() const;
    void StartFireplaceTask() const;
    void StartPoolTask() const;
    void StartLasagneTask() const;
    void StartShowerTask() const;
    void StartTrashTask() const;
    void StartToiletTask() const;
    void StartMailTask() const;

    void LogAssignedTasks() const;
    void LogTaskSelected(const TaskDefinition& taskDef) const;
    std::string BuildSelectedTaskIdsCsv() const;
    std::string BuildSelectedTaskNamesCsv() const;

    void ClearActiveTasks();
    void SetupTaskUI(const TaskDefinition& taskDef, int taskIndex);
    void UpdateTaskTextColor(std::string_view taskId, const Color& color) const;
    TaskObject* RowOf(std::string_view taskId) const;

    void OnTaskClicked(int taskIndex, TaskObject* taskObject);
    void SelectFirstIncompleteTask();
    void HideAllWaypoints() const;
    void SetSelectedTask(TaskObject* selectedTask);

    void CompleteTask(std::string_view taskId);
    void OnTaskCompleted(std::string_view taskId, std::string_view taskName);
    bool CheckAllTasksComplete() const;

    std::vector<Ref<TaskObject>> activeTasks;
    std::vector<TaskDefinition> selectedTasks;
    Ref<TaskObject> currentSelectedTask;
    bool isReady = false;
};

} // namespace Hollenby
