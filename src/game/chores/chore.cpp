/*
 * Keeps a chore's state in two flags: starting sets taskToDo, finishing trades it for isDone, and
 * a reset clears both. ResetTask clears them before it calls Undo, so the chore is idle even when
 * Undo throws inside Guarded.
 */
#include "game/chores/chore.h"

#include "game/chores/task_manager.h"

namespace Hollenby {

void AnyChore::StartTask() {
    taskToDo = true;
    isDone = false;
    Prepare();
}

void AnyChore::ResetTask() {
    taskToDo = false;
    isDone = false;
    Guarded(Line("ResetTask error: "), [this] {
        Undo();
        Say(identity.resetLine);
    });
}

void AnyChore::MarkDone() {
    taskToDo = false;
    isDone = true;
}

void AnyChore::ReportDone() const {
    if (taskManager) {
        std::invoke(identity.report, *taskManager);
    }
    Say(identity.doneLine);
}

std::string AnyChore::Line(std::string_view text) const {
    return fmt::format("[{}] {}", identity.name, text);
}

void AnyChore::Say(std::string_view text) const {
    if (!text.empty()) {
        Log::Write(LogLevel::Info, Line(text));
    }
}

} // namespace Hollenby
