// The catalogue of events: what each carries, and what it changes in the telemetry's copy of the night.

#include "game/telemetry/parameters.h"
#include "game/telemetry/telemetry.h"
#include "game/telemetry/telemetry_state.h"

namespace Hollenby {
namespace {

// Looked up again on each call, because the state belongs to whichever runtime is current.
TelemetryState& State() {
    return TelemetryState::Current();
}

// Raises a negative night to 0, which keeps the rule that no number in the state is negative.
// Events that pass their own argument to Night() are not corrected: for a night of -1 the state
// holds 0 while the event is given -1.
void NoteNight(int night) {
    State().currentNight = std::max(night, 0);
}

void NoteNight(int night, GameDifficulty difficulty) {
    NoteNight(night);
    State().currentDifficulty = NameOf(difficulty);
}

// Each count is raised to 0 on its own, and the two are not compared: (-1, 4) is stored as 0 of 4,
// and (5, 4) stays as it is.
void NoteTasks(int completed, int total) {
    State().activeTasksCompleted = std::max(completed, 0);
    State().activeTasksTotal = std::max(total, 0);
}

// A default argument is evaluated at each call, so Night() reads the state at the moment the event
// is built. Whatever notes a new night has to run before that. The same goes for the two task
// counts below.
AnalyticsParameter Night(int night = State().currentNight) {
    return IntParam("night", night);
}

// Takes no value of its own, so an event that is told a difficulty must note it first. Until one
// has been noted this says "unknown".
AnalyticsParameter Difficulty() {
    return StringParam("difficulty", State().currentDifficulty);
}

AnalyticsParameter TasksCompleted(int count = State().activeTasksCompleted) {
    return IntParam("tasks_completed", count);
}

AnalyticsParameter TasksTotal(int count = State().activeTasksTotal) {
    return IntParam("tasks_total", count);
}

// These are the ids as LogTasksAssigned stored them, already shortened by LimitString, and empty
// from the start of a night until then.
AnalyticsParameter TaskIds() {
    return StringParam("task_ids", State().activeTaskIds);
}

// Counts from the moment LogNightStarted noted, and goes on counting in the background and after
// the night has ended. It is therefore right only when read as the event happens.
AnalyticsParameter NightLength() {
    return FloatParam("night_length_s", State().NightLength());
}

// Without an argument it asks for the progress at the time of the call. A death passes the
// progress it was told instead.
AnalyticsParameter NightProgress(float progress = FirebaseTelemetry::GetNightProgress01()) {
    return FloatParam("night_progress", progress);
}

// Serves the steps that need nothing beyond type and placement. The callers know neither night nor
// difficulty, so both come from the state.
void TrackAdStep(std::string_view event, std::string_view adType, std::string_view placement) {
    FirebaseTelemetry::TrackEvent(
        event, {StringParam("ad_type", adType), StringParam("placement", placement), Night(), Difficulty()});
}

} // namespace

void FirebaseTelemetry::SetGameContext(int night, GameDifficulty difficulty) {
    // The state comes first: the two calls below are handed neither night nor difficulty.
    NoteNight(night, difficulty);
    ApplyGameContextToAnalytics();
    ApplyGameContextToCrashlytics();
}

void FirebaseTelemetry::LogMenuOpened(int currentSelectedNight, int maxReachedNight, int playCount) {
    // Only the night is noted; the difficulty stays what it was. The event carries the selected
    // night as given, even where the state raised it to 0.
    NoteNight(currentSelectedNight);
    TrackEvent("menu_opened", {IntParam("selected_night", currentSelectedNight),
                               IntParam("max_reached_night", maxReachedNight), IntParam("play_count", playCount)});
}

void FirebaseTelemetry::LogMenuPlay(int selectedNight, int maxReachedNight, int playCount, bool firstPlay,
                                    std::string_view sceneToLoad) {
    NoteNight(selectedNight);
    TrackEvent("menu_play", {IntParam("selected_night", selectedNight), IntParam("max_reached_night", maxReachedNight),
                             IntParam("play_count", playCount), BoolParam("first_play", firstPlay),
                             StringParam("target_scene", sceneToLoad)});
}

void FirebaseTelemetry::LogNightSelected(int selectedNight, int maxReachedNight) {
    NoteNight(selectedNight);
    TrackEvent("night_selected", {Night(selectedNight), IntParam("max_reached_night", maxReachedNight)});
}

void FirebaseTelemetry::LogDifficultySelected(GameDifficulty difficulty, int maxCompletedNight) {
    // Noted directly, as no night comes with it. It has to precede the event, whose Difficulty()
    // reads it back.
    State().currentDifficulty = NameOf(difficulty);
    SetAnalyticsUserProperty("difficulty", NameOf(difficulty));
    SetCrashKey("difficulty", NameOf(difficulty));
    TrackEvent("difficulty_selected", {Difficulty(), IntParam("max_completed_night", maxCompletedNight)});
}

// Begins a new night in the state, and has to come before the other events of that night: they
// rely on the start time, the running flag and the emptied task list set here.
void FirebaseTelemetry::LogNightStarted(int night, GameDifficulty difficulty, bool isEvilNight, float durationSeconds,
                                        bool tasksEnabled) {
    TelemetryState& state = State();
    state.nightRunning = true;
    state.nightStartRealtime = TelemetryState::Realtime();
    // The order of the arguments matters: std::max returns its first unless that is less than the
    // second, so NaN becomes 0 just as -5 does. The event below still gets the duration as it was
    // passed.
    state.activeNightDurationSeconds = std::max(0.0f, durationSeconds);
    // Without this, a night interrupted before its tasks are assigned would report the tasks of
    // the night before.
    state.activeTaskIds.clear();
    NoteTasks(0, 0);
    SetGameContext(night, difficulty);
    TrackEvent("night_start", {Night(night), Difficulty(), BoolParam("evil_night", isEvilNight),
                               FloatParam("duration_s", durationSeconds), BoolParam("tasks_enabled", tasksEnabled)});
}

// Changes nothing in the state. The task count is the one last noted, so it is 0 if
// LogTasksAssigned has not yet run for this night.
void FirebaseTelemetry::LogNightReady(int night, float setupSeconds) {
    TrackEvent("night_ready", {Night(night), Difficulty(), FloatParam("setup_s", setupSeconds),
                               IntParam("task_count", State().activeTasksTotal)});
}

void FirebaseTelemetry::LogTasksAssigned(int night, GameDifficulty difficulty, int taskCount, std::string_view taskIds,
                                         std::string_view taskNames) {
    NoteNight(night, difficulty);
    NoteTasks(0, taskCount);
    // Kept for the crash key and for the events that end or interrupt the night, which are not
    // told the ids again.
    State().activeTaskIds = LimitString(taskIds);
    SetCrashKey("task_total", State().activeTasksTotal);
    SetCrashKey("task_completed", 0);
    SetCrashKey("task_ids", State().activeTaskIds);
    TrackEvent("tasks_assigned", {Night(night), Difficulty(), IntParam("task_count", taskCount),
                                  StringParam("task_ids", taskIds), StringParam("task_names", taskNames)});
}

// Only reads the state: the counts are those of the last assignment or completion, and selecting a
// task does not alter them.
void FirebaseTelemetry::LogTaskSelected(int night, std::string_view taskId, std::string_view taskName) {
    TrackEvent("task_selected", {Night(night), Difficulty(), StringParam("task_id", taskId),
                                 StringParam("task_name", taskName), TasksCompleted(), TasksTotal()});
}

void FirebaseTelemetry::LogTaskCompleted(int night, std::string_view taskId, std::string_view taskName,
                                         int completedCount, int totalCount) {
    NoteNight(night);
    // The counts replace the old ones rather than adding to them, so reporting 3 of 5 twice still
    // leaves 3. This must precede the crash keys and the event, which read them back.
    NoteTasks(completedCount, totalCount);
    SetCrashKey("last_task_completed", taskId);
    SetCrashKey("task_completed", State().activeTasksCompleted);
    SetCrashKey("task_total", State().activeTasksTotal);
    TrackEvent("task_completed", {Night(night), Difficulty(), StringParam("task_id", taskId),
                                  StringParam("task_name", taskName), TasksCompleted(), TasksTotal(), NightProgress()});
}

void FirebaseTelemetry::LogNightCompleted(int night, GameDifficulty difficulty, std::string_view completionReason,
                                          int completedTasks, int totalTasks) {
    NoteNight(night, difficulty);
    NoteTasks(completedTasks, totalTasks);
    // From here on LogNightInterrupted sends nothing, until another night starts.
    State().nightRunning = false;

    // Replaying an early night must not lower the record: night 2 with a stored record of 5 gives
    // 5. Night 6 gives 6, whether or not the settings have counted it yet.
    const int highest = std::max(night, DifficultySettings::GetMaxCompletedNight());
    SetAnalyticsUserProperty("highest_night_completed", std::to_string(highest));
    // The night to be played next: after night 3 this is "4", while the state stays at 3. Widening
    // to 64 bits before adding keeps the largest int from overflowing.
    SetAnalyticsUserProperty("current_night", std::to_string(std::int64_t{night} + 1));
    SetCrashKey("highest_night_completed", highest);
    TrackEvent("night_complete",
               {Night(night), Difficulty(), StringParam("completion_reason", completionReason), NightLength(),
                FloatParam("configured_duration_s", State().activeNightDurationSeconds), TasksCompleted(completedTasks),
                TasksTotal(totalTasks), TaskIds()});
}

// Does nothing outside a running night, so it may be called whenever play might be cut short. It
// leaves the flag set, and a night can therefore report several interruptions.
void FirebaseTelemetry::LogNightInterrupted(std::string_view reason) {
    if (State().nightRunning) {
        TrackEvent("night_interrupted", {Night(), Difficulty(), StringParam("reason", reason), NightLength(),
                                         NightProgress(), TasksCompleted(), TasksTotal(), TaskIds()});
    }
}

// Leaves the night running, so that a night continued after a revive can still be reported as
// interrupted or completed.
void FirebaseTelemetry::LogPlayerDeath(int night, GameDifficulty difficulty, float progress01,
                                       std::string_view killerName, int completedTasks, int totalTasks) {
    NoteNight(night, difficulty);
    NoteTasks(completedTasks, totalTasks);
    SetCrashKey("last_death_night", State().currentNight);
    SetCrashKey("last_death_progress", progress01);
    SetCrashKey("last_death_killer", killerName);
    TrackEvent("player_death",
               {Night(night), Difficulty(), NightProgress(progress01), StringParam("killer", killerName),
                TasksCompleted(completedTasks), TasksTotal(totalTasks), TaskIds()});
}

// This and the two revive events pass on the night they are given without noting it. Their
// difficulty is the one last noted, normally by the death itself.
void FirebaseTelemetry::LogDeathTryAgain(int night) {
    TrackEvent("death_try_again", {Night(night), Difficulty()});
}

void FirebaseTelemetry::LogDeathReviveOffer(int night) {
    TrackEvent("death_revive_offer", {Night(night), Difficulty()});
}

void FirebaseTelemetry::LogDeathReviveReward(int night) {
    TrackEvent("death_revive_reward", {Night(night), Difficulty()});
}

void FirebaseTelemetry::LogAdRequested(std::string_view adType, std::string_view placement) {
    TrackAdStep("ad_requested", adType, placement);
}

// Carries the reason but no difficulty, which is why it does not go through TrackAdStep.
void FirebaseTelemetry::LogAdSkipped(std::string_view adType, std::string_view placement, std::string_view reason) {
    TrackEvent("ad_skipped", {StringParam("ad_type", adType), StringParam("placement", placement),
                              StringParam("reason", reason), Night()});
}

void FirebaseTelemetry::LogAdDisplayed(std::string_view adType, std::string_view placement) {
    TrackAdStep("ad_displayed", adType, placement);
}

void FirebaseTelemetry::LogAdFailed(std::string_view adType, std::string_view placement, std::string_view stage,
                                    std::string_view error) {
    TrackEvent("ad_failed", {StringParam("ad_type", adType), StringParam("placement", placement),
                             StringParam("stage", stage), StringParam("error", error), Night()});
}

void FirebaseTelemetry::LogAdRewardEarned(std::string_view placement) {
    // The type is fixed, since only a rewarded advert earns anything.
    TrackAdStep("ad_reward_earned", "rewarded", placement);
}

void FirebaseTelemetry::LogAdImpression(std::string_view adFormat, std::string_view adNetwork,
                                        std::string_view adUnitName, std::string_view placement, double revenue,
                                        std::string_view precision, std::string_view country) {
    // Firebase Analytics knows this event and these parameter names, and reads revenue from
    // "value" together with "currency". Renaming either, or sending the value alone, would lose
    // the revenue from its reports.
    TrackEvent("ad_impression",
               {StringParam("ad_platform", "LevelPlay"), StringParam("ad_format", adFormat),
                StringParam("ad_source", adNetwork), StringParam("ad_unit_name", adUnitName),
                StringParam("placement", placement), DoubleParam("value", revenue), StringParam("currency", "USD"),
                StringParam("precision", precision), StringParam("country", country), Night()});
}

// Independent of any night: it neither reads nor changes the state.
void FirebaseTelemetry::LogAttStatus(std::string_view status, bool trackingAuthorized) {
    TrackEvent("att_status", {StringParam("status", status), BoolParam("tracking_authorized", trackingAuthorized)});
}

} // namespace Hollenby
