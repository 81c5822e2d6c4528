/*
 * Completes the chore when a finished microwave cycle hands over a code equal to lasagneItemCode
 * while the chore is active. Nothing is spawned or switched, so Undo stays the empty one of the
 * base.
 */
#include "game/chores/lasagne.h"

#include "game/chores/task_manager.h"

namespace Hollenby {

LasagneTaskManager::LasagneTaskManager()
    : Chore({"LasagneTaskManager", &TaskManager::CompleteLasagneTask, "Lasagne cooked!", "Task reset"}, isCooked) {}

void LasagneTaskManager::Prepare() {
    Say("Task started - cook the lasagne in the microwave");
}

void LasagneTaskManager::OnMicrowaveComplete(std::string_view cookedItemCode) {
    if (IsTaskActive() && cookedItemCode == lasagneItemCode) {
        OnCookComplete();
    }
}

void LasagneTaskManager::OnCookComplete() {
    MarkDone();
    ReportDone();
}

} // namespace Hollenby
