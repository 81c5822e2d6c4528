/*
 * Counts how often things happen in a run by comparing each frame's state with the one before.
 * Observe reads the states, and Watch counts the moment at which one begins. Two counts come from
 * log messages instead.
 */
#include "playtest/bot/tally.h"

#include "services/dialogue.h"

Tally::Tally(Runtime& watched) : runtime(watched), cast(watched.Get<Cast>()) {
    // By the end of the frame the next night has already cleared the board.
    Log::Listeners().Add(lifetime, [this](const LogEntry& entry) {
        if (entry.message.ends_with("All tasks done.")) {
            ++nightsEndedByChores;
            WatchChores();
        }
        // Must match the message that Bot::ChooseChore logs.
        if (entry.message.starts_with("Chose ") && entry.message.ends_with(" by its row")) {
            ++rowsChosen;
        }
    });
}

void Tally::Observe() {
    Watch("menus", runtime.GetLoader().ActiveName() == SceneName::Menu);
    if (!cast.night) {
        return;
    }
    // Relies on lastManager reading as null once its scene is gone.
    const bool isSameScene = std::exchange(lastManager, cast.night) != nullptr;
    const bool isRunning = cast.night->IsNightRunning();
    const bool hasEnded = std::exchange(wasRunning, isRunning) && !isRunning;
    // A clock that stops because the scene was loaded anew is not a night ended.
    nights += hasEnded && isSameScene ? 1 : 0;

    const bool isDead = cast.death->IsPlayerDead();
    const bool isBack = std::exchange(wasDead, isDead) && !isDead;
    Watch("deaths", isDead);
    // Alive again in the same scene is a revive, in a new one a retry.
    Watch("revives", isBack && isSameScene);
    Watch("retries", isBack && !isSameScene);
    Watch("chases", cast.stalker->IsChasing());
    Watch("hidings", cast.player->isHidden);
    Watch("pauses", cast.pause->IsOpen());
    Watch("keypads", cast.keypad->IsOpen());
    Watch("conversations", runtime.Get<Dialogue>().IsConversationActive());
    Watch("answers", std::ranges::any_of(cast.entrances, &Hollenby::NPCDoorController::IsAnswering));
    WatchChores();
}

void Tally::WatchChores() {
    for (const Hollenby::TaskDefinition& chore : cast.board->SelectedTasks()) {
        Watch(chore.TaskId, chore.IsTaskComplete());
    }
}

void Tally::Watch(std::string_view name, bool holds) {
    auto found = counts.find(name);
    if (found == counts.end()) {
        // A new name starts as not holding, so a state that already holds counts once.
        found = counts.emplace(name, Count{}).first;
    }
    Count& count = found->second;
    // Yes, yes, no, yes over four frames make 2.
    count.times += holds && !count.holds ? 1 : 0;
    count.holds = holds;
}

std::string Tally::Summary() const {
    std::string summary = fmt::format("nights {} ({} by their chores, {} chosen by a tap on a row)", nights,
                                      nightsEndedByChores, rowsChosen);
    for (const auto& [name, count] : counts) {
        summary += fmt::format(", {} {}", name, count.times);
    }
    return summary;
}
