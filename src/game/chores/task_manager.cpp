/*
 * Runs the night's board: it draws chores at random, makes rows for them, starts them and points
 * the player to the first one not done. When a chore reports, its row turns green, and the board
 * counts that colour to decide whether the night is over; which chore to guide to next is asked of
 * the chores themselves. Definitions live in selectedTasks and rows in activeTasks, linked by the
 * chore's id, and the definitions can be cleared while the rows remain.
 */
#include "game/chores/task_manager.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/chores/fill_task_manager.h"
#include "game/chores/waypoint_manager.h"
#include "game/items/player_inventory.h"
#include "game/night/game_manager.h"
#include "game/telemetry/telemetry.h"
#include "services/localisation.h"

namespace Hollenby {

namespace {

constexpr Color Green{0, 1, 0, 1};

void Call(const std::function<void()>& operation) {
    if (operation) {
        operation();
    }
}

// A definition without a completion function counts as not done, so it can still be selected.
bool IsDone(const TaskDefinition& task) {
    return task.IsTaskComplete && task.IsTaskComplete();
}

bool HasLabel(const TaskObject* row) {
    return row && row->taskText;
}

bool IsGreen(const TaskObject* row) {
    // Allows for rounding only: white lies about 1.41 from green, far outside it.
    constexpr float tolerance = 1e-5f;
    return HasLabel(row) && glm::distance(row->taskText->color, Green) < tolerance;
}

// Puts a comma before a value once the text is no longer empty: tv and pool give tv,pool.
std::string BuildCsv(const std::vector<TaskDefinition>& tasks, std::string TaskDefinition::*column) {
    std::string csv;
    for (const TaskDefinition& task : tasks) {
        csv += (csv.empty() ? "" : ",") + task.*column;
    }
    return csv;
}

} // namespace

void TaskManager::OnCreate() {
    isReady = ClaimInstanceOrDestroyObject();
}

void TaskManager::OnStart() {
    SetActive(taskPanel, false);
    Log::Info("[TaskManager] Ready");
    if (debugMode) {
        StartSequence(DebugStartTasks());
    }
}

Sequence TaskManager::DebugStartTasks() {
    co_await Seconds(2);
    StartTasks();
}

void TaskManager::StartTasks() {
    Log::Info("[TaskManager] StartTasks called");
    SetActive(taskPanel, true);
    InitializeTasks();
}

void TaskManager::InitializeTasks() {
    ClearActiveTasks();
    selectedTasks.clear();

    std::vector<TaskDefinition> pool;
    for (const Candidate& candidate : Candidates()) {
        if (candidate.manager) {
            pool.push_back(Define(candidate));
        }
    }
    if (pool.empty()) {
        Log::Warning("[TaskManager] No task managers assigned in Inspector! Assign task manager references.");
        return;
    }

    Draw(std::move(pool));
    LogAssignedTasks();
    // Rows are made before the chores start, so that a chore reporting itself done finds a row to
    // turn green.
    for (int index = 0; index < SelectedTaskCount(); ++index) {
        SetupTaskUI(selectedTasks[index], index);
    }
    for (const TaskDefinition& task : selectedTasks) {
        Call(task.StartTask);
    }
    SelectFirstIncompleteTask();
}

void TaskManager::Draw(std::vector<TaskDefinition> pool) {
    const std::size_t available = pool.size();
    // Stops early when the pool runs dry: with two chores available and tasksPerNight at 3, both
    // are drawn. Erasing the drawn one keeps a chore from coming up twice.
    while (SelectedTaskCount() < tasksPerNight && !pool.empty()) {
        const auto drawn = pool.begin() + Dice().Range(0, static_cast<int>(pool.size()));
        selectedTasks.push_back(std::move(*drawn));
        pool.erase(drawn);
    }
    Log::Info("[TaskManager] Selected {} tasks out of {} available.", selectedTasks.size(), available);
}

void TaskManager::LogAssignedTasks() const {
    FirebaseTelemetry::LogTasksAssigned(NightOf(gameManager), DifficultyOf(gameManager), SelectedTaskCount(),
                                        BuildSelectedTaskIdsCsv(), BuildSelectedTaskNamesCsv());
}

void TaskManager::LogTaskSelected(const TaskDefinition& taskDef) const {
    FirebaseTelemetry::LogTaskSelected(NightOf(gameManager), taskDef.TaskId, taskDef.TaskName);
}

std::string TaskManager::BuildSelectedTaskIdsCsv() const {
    return BuildCsv(selectedTasks, &TaskDefinition::TaskId);
}

std::string TaskManager::BuildSelectedTaskNamesCsv() const {
    return BuildCsv(selectedTasks, &TaskDefinition::TaskName);
}

std::string TaskManager::GetLocalizedText(std::string_view key) const {
    std::string text = Service<Localisation>().Translate(key);
    return text.empty() ? std::string(key) : text;
}

void TaskManager::ClearActiveTasks() {
    for (const TaskObject* row : activeTasks) {
        Destroy(ObjectOf(row));
    }
    activeTasks.clear();
    currentSelectedTask = nullptr;
}

// A copy without a TaskObject is destroyed and gets no row, so there can be fewer rows than
// selected chores. taskIndex therefore refers to selectedTasks and not to the rows.
void TaskManager::SetupTaskUI(const TaskDefinition& taskDef, int taskIndex) {
    if (!taskObjectPrefab) {
        Log::Warning("[TaskManager] TaskObject prefab is not assigned!");
        return;
    }
    GameObject& copy = GetScene().Instantiate(taskObjectPrefab, {}, taskContainer);
    auto* row = copy.Get<TaskObject>();
    if (!row) {
        copy.Destroy();
        return;
    }

    // The id is set and the row listed before the colour is, because UpdateTaskTextColor finds the
    // row by its id in activeTasks.
    row->taskId = taskDef.TaskId;
    activeTasks.emplace_back(row);
    SetText(row->taskText, fmt::format("#{} {}", taskIndex + 1, taskDef.TaskName));
    UpdateTaskTextColor(taskDef.TaskId, Colors::White);
    if (row->taskButton) {
        row->taskButton->clicked.Add(*this,
                                     [this, taskIndex, clicked = Ref(row)] { OnTaskClicked(taskIndex, clicked); });
    }
    SetActive(row->taskBody, true);
}

/// By the chore's id and not by its name, which changes with the language and may lie inside another's.
TaskObject* TaskManager::RowOf(std::string_view taskId) const {
    const auto found =
        std::ranges::find_if(activeTasks, [taskId](const TaskObject* row) { return row && row->taskId == taskId; });
    return found == activeTasks.end() ? nullptr : found->Get();
}

void TaskManager::UpdateTaskTextColor(std::string_view taskId, const Color& color) const {
    if (const TaskObject* row = RowOf(taskId); HasLabel(row)) {
        row->taskText->color = color;
    }
}

void TaskManager::OnTaskClicked(int taskIndex, TaskObject* taskObject) {
    // The rows outlive ResetAllPuzzles, which empties selectedTasks, so a click on an old row can
    // bring an index that is no longer in range.
    if (taskIndex < 0 || taskIndex >= SelectedTaskCount()) {
        return;
    }
    const TaskDefinition& task = selectedTasks[taskIndex];
    if (IsDone(task)) {
        Log::Info("[TaskManager] Task '{}' is already complete - not showing waypoint", task.TaskName);
        return;
    }
    // Hiding comes first, as this chore's own marker is among those hidden.
    HideAllWaypoints();
    Call(task.ShowWaypoint);
    SetSelectedTask(taskObject);
    LogTaskSelected(task);
}

// Goes in the order of the draw: with the first of three chores done, the second is marked. With
// none left, the selection is cleared.
void TaskManager::SelectFirstIncompleteTask() {
    HideAllWaypoints();
    const auto task = std::ranges::find_if_not(selectedTasks, IsDone);
    if (task == selectedTasks.end()) {
        SetSelectedTask(nullptr);
        Log::Info("[TaskManager] All tasks complete - no waypoints to show");
        return;
    }
    Call(task->ShowWaypoint);
    SetSelectedTask(RowOf(task->TaskId));
    Log::Info("[TaskManager] Auto-selected incomplete task: {}", task->TaskName);
}

void TaskManager::HideAllWaypoints() const {
    for (const TaskDefinition& task : selectedTasks) {
        Call(task.HideWaypoint);
    }
}

void TaskManager::SetSelectedTask(TaskObject* selectedTask) {
    currentSelectedTask = selectedTask;
    for (const TaskObject* row : activeTasks) {
        if (row) {
            SetActive(row->selectedBall, row == selectedTask);
        }
    }
}

void TaskManager::CompleteTask(std::string_view taskId) {
    // The colour must change before the report is handled, because the count and the check for the
    // end both read it. With two of three rows green, the third report makes it 3 of 3 and ends
    // the night.
    UpdateTaskTextColor(taskId, Green);
    OnTaskCompleted(taskId, GetLocalizedText(CandidateOf(taskId).term));
}

void TaskManager::OnTaskCompleted(std::string_view taskId, std::string_view taskName) {
    FirebaseTelemetry::LogTaskCompleted(NightOf(gameManager), taskId, taskName, CompletedTaskCount(),
                                        SelectedTaskCount());
    HideAllWaypoints();
    if (!CheckAllTasksComplete()) {
        SelectFirstIncompleteTask();
        return;
    }
    Log::Info("[TaskManager] All tasks complete!");
    if (gameManager) {
        gameManager->CompleteNight();
    }
}

int TaskManager::CompletedTaskCount() const {
    return static_cast<int>(std::ranges::count_if(activeTasks, IsGreen));
}

bool TaskManager::CheckAllTasksComplete() const {
    // Rows without a label are left out on both sides, so they cannot hold up the night. With no
    // rows, 0 equals 0 and the answer is true, so AreAllSelectedTasksComplete tests for an empty
    // list first.
    return CompletedTaskCount() == std::ranges::count_if(activeTasks, HasLabel);
}

void TaskManager::ResetAllPuzzles() {
    // The steps share one guarded block: if one throws, those after it are skipped.
    GuardedWithStack("[TaskManager] ResetAllPuzzles error: ", [this] {
        SetActive(taskPanel, false);
        if (fillTaskManager) {
            fillTaskManager->CancelFill();
        }
        if (auto* inventory = FindInventory(gameManager)) {
            inventory->ResetHeldItem();
        }
        if (waypointManager) {
            waypointManager->ResetAllWaypoints();
        }
        // Goes by the table and not by selectedTasks, so chores that were not drawn are reset too.
        for (const Candidate& candidate : Candidates()) {
            if (candidate.manager) {
                candidate.manager->ResetTask();
            }
        }
        selectedTasks.clear();
        currentSelectedTask = nullptr;
    });
}

} // namespace Hollenby
