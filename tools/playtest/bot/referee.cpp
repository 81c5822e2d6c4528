/*
 * Judges a run: Watch updates the tally and the invariants, and Report prints the seed, the
 * verdict and the counts on one line.
 */
#include "playtest/bot/referee.h"

void Referee::Watch() {
    const int nightsBefore = tally.Nights();
    tally.Observe();
    // The count goes up when a night ends, so the next one is timed from here.
    if (tally.Nights() != nightsBefore) {
        nightBegan = Now();
    }
    // Replaces the fault of the frame before, so the caller has to stop at the first one to keep
    // it.
    fault = invariants.Check();
}

bool Referee::Report(std::string_view verb) const {
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - began;
    const std::string verdict = fault ? fmt::format("FAILED: {}{}", *fault, Situation()) : "held";
    // 120 s of game time in 2 s of real time print as 60 times.
    fmt::print("{} --seed {}: {}; {:.1f} game minutes at {:.0f} times real speed; {}\n", verb,
               session.GetRuntime().Settings().seed, verdict, Now() / 60, Now() / spent.count(), tally.Summary());
    return HasHeld();
}

std::string Referee::Situation() const {
    const auto& cast = session.Service<Cast>();
    if (!cast.night) {
        return fmt::format(", in the scene {}", session.GetRuntime().GetLoader().ActiveName());
    }
    const Vec3 feet = cast.Feet();
    const Hollenby::TaskObject* row = cast.board->CurrentSelectedTask();
    return fmt::format(", on night {} at ({:.2f}, {:.2f}, {:.2f}) with the chore '{}' selected",
                       cast.night->CurrentNight(), feet.x, feet.y, feet.z, row ? row->taskId : "");
}
