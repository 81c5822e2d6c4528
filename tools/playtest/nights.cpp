/*
 * Lets the bot play until the referee has counted the nights asked for, or something fails. The
 * store is prepared before the launch, and each frame then goes in the same order: the bot acts,
 * the session steps, the referee watches.
 */
#include "playtest/bot/bot.h"
#include "playtest/bot/referee.h"
#include "playtest/verbs.h"
#include "services/store.h"

namespace {

/// In game seconds. Deaths and retries can make a night much longer than its clock.
constexpr double LongestNight = 1800;

void PrepareStore(Store& store, const NightsOptions& options) {
    if (options.from) {
        store.SetInt(StoreKey::CurrentNight, *options.from);
        // Never lowers a record in a kept folder: with 12 stored, starting from 5 leaves 12, and
        // from 20 makes it 20.
        store.SetInt(StoreKey::SavedMaxNight, std::max(store.GetInt(StoreKey::SavedMaxNight), *options.from));
    }
    if (!options.difficulty.empty()) {
        store.SetString(StoreKey::Difficulty, options.difficulty);
        // Reads the setting back through the game's own rules, which may not grant what was
        // stored. The night is set before this, as the message ties the lock to it.
        if (NameOf(Hollenby::DifficultySettings::Current()) != options.difficulty) {
            throw std::invalid_argument(options.difficulty + " is still locked: start --from a later night");
        }
    }
    store.Save();
}

} // namespace

bool Nights(const SessionOptions& sessionOptions, const NightsOptions& options) {
    Session session(sessionOptions);
    PrepareStore(session.Service<Store>(), options);
    Bot bot(session.GetRuntime(), sessionOptions.seed);
    bot.isIdle = options.idle;

    Referee referee(session);
    session.Launch();
    while (referee.HasHeld() && referee.Nights() < options.count) {
        bot.Act();
        session.Step();
        referee.Watch();
        if (referee.SecondsThisNight() > LongestNight) {
            referee.Fail("the night does not come to an end");
        }
    }
    return referee.Report("nights");
}
