/*
 * Stamps game events with session, scene and time and hands them to the analytics service, and
 * passes errors on to the crash-reporting service. OnCreate fills the shared TelemetryState, hooks
 * into scenes, logs and failures, and starts a routine that waits for the services. Until
 * BecomeReady has run, TrackEvent queues events, while user properties and crash keys are dropped;
 * BecomeReady then sets these from the state and flushes the queue. If start-up fails, Disable
 * empties the queue and TrackEvent ignores later events.
 */
#include "game/telemetry/telemetry.h"

#include "engine/core/job.h"
#include "game/names.h"
#include "game/telemetry/parameters.h"
#include "game/telemetry/telemetry_state.h"
#include "services/build_settings.h"
#include "services/crash_reports.h"
#include "services/device_facts.h"
#include "services/store.h"

namespace Hollenby {
namespace {

// Both bounds have eight digits, and 0, which EnsureUserId takes to mean that there is no id, lies
// outside them.
constexpr int LowestUserId = 10000000;
constexpr int UserIdEnd = 99999999;

// The least memory a device needs, in both kinds, to be given this name.
struct Tier {
    std::string_view name;
    int systemMemoryMb = 0;
    int graphicsMemoryMb = 0;
};

/// A device is in the first tier whose two figures it reaches.
constexpr std::array BetterTiers{Tier{"high", 6000, 2000}, Tier{"mid", 3000, 1000}};

/// A failure of the crash-reporting service has nowhere to be reported.
void Silently(const auto& step) {
    Attempt(step, [] {});
}

// The flag makes TrackEvent return early, so the queue emptied here does not fill up again.
void Disable(std::string_view reason, std::string_view detail) {
    TelemetryState& state = TelemetryState::Current();
    state.isDisabled = true;
    state.PendingEvents.clear();
    Log::Error("[FirebaseTelemetry] {}: {}", reason, detail);
}

/// Not from the game's dice: two runs with one seed are still two sessions.
std::string NewSessionId() {
    // Each half is padded with zeros to 16 hex digits, so a small seed does not shorten the id.
    return fmt::format("{:016x}{:016x}", FreshSeed(), FreshSeed());
}

/// At most three decimals, and no zeros at the end.
std::string ShortDecimal(float value) {
    // 2.5 becomes "2.500" and then "2.5"; 100 becomes "100.000", "100." and then "100". The
    // decimal point stops the erasing, so the zeros of the whole part stay.
    std::string text = fmt::format("{:.3f}", value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text;
}

} // namespace

void FirebaseTelemetry::OnCreate() {
    if (!ClaimInstanceOrDestroyObject()) {
        return;
    }
    Object().KeepAcrossScenes();
    // The start of the session length that OnApplicationQuit reports.
    appStartRealtime = TelemetryState::Realtime();

    // Scene, session and user are filled in before the hooks and the routine start, because
    // TrackEvent copies the session and the scene into each event at the moment of the call.
    auto& state = Service<TelemetryState>();
    state.currentScene = GetRuntime().GetLoader().ActiveName();
    state.sessionId = NewSessionId();
    state.userId = EnsureUserId();
    Subscribe();
    StartSequence(InitializeFirebaseRoutine());
}

void FirebaseTelemetry::OnDestroy() {
    if (IsInstance()) {
        // The hooks hold a pointer to this component, so they have to go before it does.
        Unsubscribe();
        Service<TelemetryState>().isReady = false;
    }
}

void FirebaseTelemetry::OnApplicationPause(bool paused) {
    if (!IsInstance()) {
        return;
    }
    TrackEvent(paused ? "app_backgrounded" : "app_resumed");
    // The flag limits a night to one interruption per stay in the background: a second pause
    // without a resume between them finds it already set. It is set only while a night is running,
    // since the left side of the condition is tested first.
    if (!paused) {
        loggedPauseForCurrentNight = false;
    } else if (Service<TelemetryState>().nightRunning && !std::exchange(loggedPauseForCurrentNight, true)) {
        LogNightInterrupted("app_backgrounded");
    }
}

void FirebaseTelemetry::OnApplicationQuit() {
    if (IsInstance()) {
        LogNightInterrupted("app_quit");
        // Counted from OnCreate, unlike the app_time_s that TrackEvent adds. A component created
        // at 2.5 s and quit at 62.5 s reports a session of 60 beside an app time of 62.5.
        const auto length = static_cast<float>(TelemetryState::Realtime() - appStartRealtime);
        TrackEvent("app_quit", {FloatParam("session_length_s", length)});
    }
}

void FirebaseTelemetry::Subscribe() {
    GetRuntime().GetLoader().loaded.Add(*this, &FirebaseTelemetry::HandleSceneLoaded);
    Log::Listeners().Add(*this, &FirebaseTelemetry::HandleEngineLogMessage);
    failureWatch.emplace(std::bind_front(&FirebaseTelemetry::HandleUnhandledException, this));
    UnobservedJobFailures().Add(*this, &FirebaseTelemetry::HandleUnobservedTaskException);
}

void FirebaseTelemetry::Unsubscribe() {
    GetRuntime().GetLoader().loaded.Remove(*this);
    Log::Listeners().Remove(*this);
    failureWatch.reset();
    UnobservedJobFailures().Remove(*this);
}

Sequence FirebaseTelemetry::InitializeFirebaseRoutine() {
    std::string status;
    try {
        std::future<std::string> check = Service<Analytics>().CheckDependencies();
        // A wait of zero only asks whether the result is there, so the game keeps drawing frames
        // during the check.
        while (check.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
            co_await NextFrame();
        }
        // get() throws again whatever the check threw, and the handler below then disables
        // telemetry.
        status = check.get();
    } catch (...) {
        Disable("Firebase dependency check failed", CaughtException::Message());
        co_return;
    }

    if (status == Analytics::Available) {
        Attempt([this] { BecomeReady(); },
                [] { Disable("Firebase initialization failed", CaughtException::Message()); });
    } else {
        Disable("Firebase dependencies unavailable", status);
    }
}

// Runs in a fixed order: service settings, the ready flag, context, firebase_ready, and last the
// queue. If a step throws, InitializeFirebaseRoutine disables telemetry.
void FirebaseTelemetry::BecomeReady() const {
    auto& state = Service<TelemetryState>();
    auto& analytics = Service<Analytics>();
    analytics.SetCollectionEnabled(analyticsCollectionEnabled);
    analytics.SetSessionTimeout(sessionTimeoutSeconds);
    analytics.SetUserId(state.userId);
    auto& crashReports = Service<CrashReports>();
    crashReports.SetCollectionEnabled(crashlyticsCollectionEnabled);
    crashReports.SetReportUncaughtExceptionsAsFatal(reportUncaughtExceptionsAsFatal);
    crashReports.SetUserId(state.userId);

    // Has to come before the calls below, since SetCrashKey and SetAnalyticsUserProperty drop
    // their values while IsReady is false.
    state.isReady = true;
    ApplySessionContext();
    ApplyGameContextToCrashlytics();
    const auto& device = Service<DeviceFacts>();
    SetAnalyticsUserProperty("platform", device.platform);
    SetAnalyticsUserProperty("device_tier", GetDeviceTier());
    ApplyGameContextToAnalytics();
    TrackEvent("firebase_ready",
               {StringParam("unity_version", device.engineVersion), StringParam("app_version", ThisBuild().version),
                StringParam("device_tier", GetDeviceTier())});
    // Queued events go out after firebase_ready although they happened earlier. Their app_time_s
    // still tells the true order, and by now the user properties are set.
    FlushPendingEvents();
}

void FirebaseTelemetry::HandleSceneLoaded(const std::string& name) {
    // A reference into the shared state: the new name is in place before TrackEvent reads it for
    // the event's common parameters.
    std::string& scene = TelemetryState::Current().currentScene;
    scene = name.empty() ? "unknown" : name;
    SetCrashKey("scene_name", scene);
    // A scene always takes the place of the one before.
    TrackEvent("scene_loaded", {StringParam("scene_name", scene), StringParam("load_mode", "Single")});
}

void FirebaseTelemetry::HandleEngineLogMessage(const LogEntry& entry) const {
    // Without forwardEngineErrorsAsNonFatal the bar rises from Error to Assert, so plain errors
    // stay out while assertions and anything more severe are reported.
    const LogLevel lowest = forwardEngineErrorsAsNonFatal ? LogLevel::Error : LogLevel::Assert;
    if (forwardEngineExceptionsAsNonFatal && entry.level >= lowest) {
        // The breadcrumb carries the message cut to 100 characters; the recorded exception gets it
        // in full, with the stack trace.
        ReportFailure(fmt::format("Unity {}: {}", Log::NameOf(entry.level), LimitString(entry.message)),
                      fmt::format("{}\n{}", entry.message, entry.stackTrace), entry.stackTrace);
    }
}

void FirebaseTelemetry::HandleUnhandledException(const Failure& failure) const {
    ReportFailure(fmt::format("Unhandled exception. IsTerminating={}", failure.isTerminating ? "True" : "False"),
                  (failure.isException ? "" : "Unhandled non-Exception object: ") + failure.message,
                  failure.stackTrace);
}

void FirebaseTelemetry::HandleUnobservedTaskException(const std::exception_ptr& exception) const {
    // An exception pointer carries no stack trace, so an empty one is passed.
    ReportFailure("Unobserved task exception.", DescribeFailure(exception).message, {});
}

void FirebaseTelemetry::ReportFailure(std::string_view breadcrumb, std::string_view message,
                                      std::string_view stackTrace) const {
    // Failures in here are swallowed, not logged, because a logged error could come back through
    // HandleEngineLogMessage and end up here again.
    if (Service<TelemetryState>().IsReady() && crashlyticsCollectionEnabled) {
        Silently([&] {
            Service<CrashReports>().Log(breadcrumb);
            Service<CrashReports>().RecordException(message, stackTrace);
        });
    }
}

bool FirebaseTelemetry::IsReady() {
    return TelemetryState::Current().IsReady();
}

// The common parameters are read now and not at sending, so an event that waits in the queue keeps
// the scene and time in which it happened.
void FirebaseTelemetry::TrackEvent(std::string_view eventName, std::vector<AnalyticsParameter> parameters) {
    const TelemetryState& state = TelemetryState::Current();
    if (state.isDisabled) {
        return;
    }
    parameters.insert(parameters.begin(),
                      {StringParam("session_id", state.sessionId), StringParam("scene_name", state.currentScene),
                       FloatParam("app_time_s", static_cast<float>(TelemetryState::Realtime()))});
    PendingEvent event{LimitEventName(eventName), std::move(parameters)};
    if (state.IsReady()) {
        SendEvent(event);
    } else {
        QueueEvent(std::move(event));
    }
}

void FirebaseTelemetry::QueueEvent(PendingEvent event) {
    std::deque<PendingEvent>& queue = TelemetryState::Current().PendingEvents;
    // The oldest event makes room: with 96 waiting, the 97th pushes out the first. Events enter
    // one at a time, so testing for equality is enough.
    if (queue.size() == MaxQueuedEvents) {
        queue.pop_front();
    }
    queue.push_back(std::move(event));
}

void FirebaseTelemetry::SendEvent(const PendingEvent& event) {
    // Noted before the attempt, so that a crash report names this event even if sending it fails.
    TelemetryState::Current().lastEventName = event.Name;
    SetCrashKey("last_event", event.Name);
    Guarded(fmt::format("[FirebaseTelemetry] Failed to log event '{}': ", event.Name), [&] {
        Runtime::Current().Get<Analytics>().LogEvent(event.Name, event.Parameters);
        // The switches belong to the component. Without one the event is still sent, but with no
        // log line and no breadcrumb.
        const FirebaseTelemetry* self = Instance();
        if (self && self->verboseEditorLogging) {
            Log::Info("[FirebaseTelemetry] Logged event: {}", event.Name);
        }
        if (self && self->crashlyticsCollectionEnabled) {
            self->Service<CrashReports>().Log("Analytics event: " + event.Name);
        }
    });
}

void FirebaseTelemetry::FlushPendingEvents() {
    // The queue is swapped for an empty one before the loop, so an event queued while sending
    // lands in the new queue and does not disturb the iteration.
    std::ranges::for_each(std::exchange(TelemetryState::Current().PendingEvents, {}), SendEvent);
}

void FirebaseTelemetry::SetAnalyticsUserProperty(std::string_view name, std::string_view value) {
    if (IsReady()) {
        Guarded(fmt::format("[FirebaseTelemetry] Failed to set user property '{}': ", name), [&] {
            Runtime::Current().Get<Analytics>().SetUserProperty(name, LimitString(value, MaxUserPropertyLength));
        });
    }
}

// Needs the component as well as a ready service, since the crash switch is a member of it. An
// empty value goes out as "none", and a long one is cut to 100 characters.
void FirebaseTelemetry::SetCrashKey(std::string_view key, std::string_view value) {
    const FirebaseTelemetry* self = Instance();
    if (IsReady() && self && self->crashlyticsCollectionEnabled) {
        Silently([&] { self->Service<CrashReports>().SetCustomKey(key, LimitString(value)); });
    }
}

void FirebaseTelemetry::SetCrashKey(std::string_view key, int value) {
    SetCrashKey(key, std::to_string(value));
}

void FirebaseTelemetry::SetCrashKey(std::string_view key, float value) {
    SetCrashKey(key, ShortDecimal(value));
}

// Sets again what was dropped before the service was ready, such as the scene_name from an early
// HandleSceneLoaded. It has an effect only once IsReady is true.
void FirebaseTelemetry::ApplySessionContext() {
    const TelemetryState& state = TelemetryState::Current();
    const auto& device = Runtime::Current().Get<DeviceFacts>();
    SetCrashKey("session_id", state.sessionId);
    SetCrashKey("user_id", state.userId);
    SetCrashKey("app_version", ThisBuild().version);
    SetCrashKey("unity_version", device.engineVersion);
    SetCrashKey("platform", device.platform);
    SetCrashKey("device_model", device.model);
    SetCrashKey("device_tier", GetDeviceTier());
    SetCrashKey("scene_name", state.currentScene);
}

void FirebaseTelemetry::ApplyGameContextToAnalytics() {
    const TelemetryState& state = TelemetryState::Current();
    SetAnalyticsUserProperty("current_night", std::to_string(state.currentNight));
    SetAnalyticsUserProperty("difficulty", state.currentDifficulty);
}

void FirebaseTelemetry::ApplyGameContextToCrashlytics() {
    const TelemetryState& state = TelemetryState::Current();
    SetCrashKey("current_night", state.currentNight);
    SetCrashKey("difficulty", state.currentDifficulty);
    SetCrashKey("last_event", state.lastEventName);
}

std::string FirebaseTelemetry::EnsureUserId() {
    auto& store = Runtime::Current().Get<Store>();
    // A damaged value reads as 0, and is drawn again.
    if (store.GetInt(StoreKey::UserID) == 0) {
        // Saved at once, so that the next run finds the same id.
        store.SetInt(StoreKey::UserID, Random(FreshSeed()).Range(LowestUserId, UserIdEnd));
        store.Save();
    }
    return std::to_string(store.GetInt(StoreKey::UserID));
}

std::string_view FirebaseTelemetry::GetDeviceTier() {
    const auto& device = Runtime::Current().Get<DeviceFacts>();
    // Tiers are tried from the best down, and both figures must suffice. A device with 8000 MB of
    // system and 1500 MB of graphics memory misses "high" on the second figure and gets "mid";
    // with 2500 MB of system memory it is "low", whatever its graphics memory.
    for (const Tier& tier : BetterTiers) {
        if (device.systemMemoryMb >= tier.systemMemoryMb && device.graphicsMemoryMb >= tier.graphicsMemoryMb) {
            return tier.name;
        }
    }
    return "low";
}

float FirebaseTelemetry::GetNightProgress01() {
    const TelemetryState& state = TelemetryState::Current();
    // A night without a positive duration counts as untimed, which also keeps the division below
    // from dividing by zero.
    const bool isTimed = state.nightRunning && state.activeNightDurationSeconds > 0;
    // 90 s into a night of 360 s gives 0.25. A night that runs past its duration stays at 1.
    return isTimed ? Clamp01(state.NightLength() / state.activeNightDurationSeconds) : 0;
}

} // namespace Hollenby
