/*
 * Replaces the services outside the game with fakes that keep what they are told, and offers a
 * fixture with a FirebaseTelemetry already running on them. Events logged before BecomeReady wait,
 * because the dependency check is a promise the test has yet to keep. After that they reach
 * FakeAnalytics as lines of text, which Sent hands over and clears. FakeCrashReports pairs each
 * report with the last line logged before it.
 */
#pragma once

#include "game/telemetry/telemetry.h"
#include "services/crash_reports.h"
#include "services/wall_clock.h"
#include "support/scene_test.h"

#include <map>

struct StoppedClock final : WallClock {
    // Moved only by the tests, whereas the local time stands at 23:05:07.
    double seconds = 0;

    double SecondsSinceStart() const override { return seconds; }
    std::tm LocalTime() const override { return {.tm_sec = 7, .tm_min = 5, .tm_hour = 23, .tm_mday = 1}; }
};

/// Answers its check only when the test says so. An event is kept as one line, in which the types show:
/// `name text='a' integer=1 double=1.00`.
struct FakeAnalytics final : Analytics {
    // Good for one check: a second get_future or set_value on the same promise throws.
    std::promise<std::string> check;
    // While true, the calls that go through Answer throw before they store anything.
    bool throws = false;
    std::vector<std::string> events;
    /// The first three parameters of each event.
    std::vector<std::string> contexts;
    // The names are views, so whoever sets a property must pass a name that outlives this map.
    std::map<std::string_view, std::string> properties;

    std::future<std::string> CheckDependencies() override { return check.get_future(); }
    void SetCollectionEnabled(bool /*enabled*/) override { Answer(); }
    void SetSessionTimeout(float /*seconds*/) override {}
    void SetUserId(std::string_view /*id*/) override {}

    void SetUserProperty(std::string_view name, std::string_view value) override {
        Answer();
        properties[name] = value;
    }

    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override {
        Answer();
        // Needs at least three parameters, the context that goes in front of each event's own.
        // Entries of contexts and events match by index only until Sent empties events, which
        // leaves contexts as it is.
        contexts.push_back(Describe(parameters.first(3)));
        events.push_back(std::string(name) + Describe(parameters.subspan(3)));
    }

    void Answer() const {
        if (throws) {
            throw std::runtime_error("offline");
        }
    }

    // Text gets quotes, integers no decimals and doubles two, so 1 and 1.00 tell the types apart
    // and 0.12345 becomes 0.12.
    static std::string Describe(std::span<const AnalyticsParameter> parameters) {
        std::string line;
        for (const auto& [name, value] : parameters) {
            if (const auto* text = std::get_if<std::string>(&value)) {
                line += fmt::format(" {}='{}'", name, *text);
            } else if (const auto* integer = std::get_if<std::int64_t>(&value)) {
                line += fmt::format(" {}={}", name, *integer);
            } else {
                line += fmt::format(" {}={:.2f}", name, std::get<double>(value));
            }
        }
        return line;
    }
};

struct FakeCrashReports final : CrashReports {
    std::map<std::string_view, std::string> keys;
    std::string lastBreadcrumb;
    /// Each with the breadcrumb before it.
    std::vector<std::string> reports;

    void SetCollectionEnabled(bool /*enabled*/) override {}
    void SetReportUncaughtExceptionsAsFatal(bool /*fatal*/) override {}
    void SetUserId(std::string_view /*id*/) override {}
    void SetCustomKey(std::string_view key, std::string_view value) override { keys[key] = value; }
    void Log(std::string_view line) override { lastBreadcrumb = line; }
    void RecordException(std::string_view message, std::string_view /*stackTrace*/) override {
        reports.push_back(fmt::format("{} / {}", lastBreadcrumb, message));
    }
};

class TelemetryTest : public SceneTest {
protected:
    void BecomeReady() {
        // Can be called once in a test. The step lets the telemetry notice the answer.
        analytics.check.set_value("Available");
        Step();
    }

    /// Since the last call.
    std::vector<std::string> Sent() { return std::exchange(analytics.events, {}); }

    // Members are built in this order, so the fakes are in place before the telemetry is spawned
    // last and looks for its services.
    StoppedClock& wallClock = runtime.Provide<WallClock, StoppedClock>();
    FakeAnalytics& analytics = runtime.Provide<Analytics, FakeAnalytics>();
    FakeCrashReports& crashReports = runtime.Provide<CrashReports, FakeCrashReports>();
    Hollenby::FirebaseTelemetry& telemetry = Spawn<Hollenby::FirebaseTelemetry>();
};
