#pragma once

#include "playtest/bot/invariants.h"
#include "playtest/bot/tally.h"

/// Watches a run, and says at its end what happened and whether it held.
class Referee {
public:
    explicit Referee(Session& watched) : session(watched), tally(watched.GetRuntime()), invariants(watched) {}

    /// After every frame.
    void Watch();
    void Fail(std::string why) { fault = std::move(why); }

    bool HasHeld() const { return !fault; }
    int Nights() const { return tally.Nights(); }
    double SecondsThisNight() const { return Now() - nightBegan; }

    /// Prints the result, with the seed that plays it again, and returns whether the run held.
    bool Report(std::string_view verb) const;

private:
    double Now() const { return session.GetRuntime().GetClock().UnscaledNow(); }
    std::string Situation() const;

    Session& session;
    Tally tally;
    Invariants invariants;
    std::optional<std::string> fault;
    double nightBegan = 0;
    std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();
};
