#pragma once

#include "engine/scene/runtime.h"
#include "services/analytics.h"
#include "services/wall_clock.h"

#include <deque>

namespace Hollenby {

struct PendingEvent {
    std::string Name;
    /// The three of the context first.
    std::vector<AnalyticsParameter> Parameters;
};

/// What `FirebaseTelemetry` knows, with or without its component.
struct TelemetryState {
    std::deque<PendingEvent> PendingEvents;
    bool isReady = false;
    /// The start-up has failed, which is final.
    bool isDisabled = false;
    std::string sessionId;
    std::string userId;
    std::string currentScene = "unknown";
    std::string lastEventName = "none";

    // Its own copy of the night, as the game has reported it. No number here is negative.
    int currentNight = 0;
    std::string currentDifficulty = "unknown";
    bool nightRunning = false;
    double nightStartRealtime = 0;
    float activeNightDurationSeconds = 0;
    int activeTasksCompleted = 0;
    int activeTasksTotal = 0;
    std::string activeTaskIds;

    static TelemetryState& Current() { return Runtime::Current().Get<TelemetryState>(); }
    /// Since the application started, the background included.
    static double Realtime() { return Runtime::Current().Get<WallClock>().SecondsSinceStart(); }

    bool IsReady() const { return isReady && !isDisabled; }
    float NightLength() const { return static_cast<float>(Realtime() - nightStartRealtime); }
};

} // namespace Hollenby
