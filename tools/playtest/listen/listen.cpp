/*
 * Plays the game with a bot until all the wanted sounds have been heard or the run fails, then
 * writes the mix, its timeline, the figures and a spectrogram into a folder. Frame by frame,
 * Listener decides whether the bot acts or is held still, steps the session, and then has Ears
 * note what has changed and render the sound of that frame. Both read the same Cast and the same
 * unscaled clock. Ears puts sound and moments into one Recording, whose length so far is the time
 * given to the next moment, so stepping and listening have to alternate.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_output.h"
#include "game/house/ambience_zones.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/referee.h"
#include "playtest/listen/recording.h"
#include "playtest/listen/spectrogram.h"
#include "playtest/verbs.h"
#include "services/dialogue.h"
#include "services/house_advert.h"

#include <fstream>

namespace {

// Ears::Listen works out from Recording::Rate how many samples are due, and the mix is stored at
// that rate with no resampling in between.
static_assert(Recording::Rate == AudioMixer::OutputSampleRate);

/// Long enough to hear any loop in it twice.
constexpr double StillSeconds = 95;
// A stand cut short after this still counts: one that ends at 92 s is accepted, one that ends at
// 60 s has to be done again.
constexpr double ShortestStill = 90;
/// So long in a hiding place, and on the death screen, before the bot moves on.
constexpr double HoldSeconds = 90;
/// Outside every house for so long, he has walked into the street.
constexpr double StreetSeconds = 3;
constexpr double ShortestRun = 6 * 60;
/// Heard after the revive, as the night comes back.
constexpr double AfterRevive = 25;
/// As a player reads it, hearing its music.
constexpr double MenuSeconds = 8;
/// In game seconds. Beyond this, what is missing will not come.
constexpr double LongestRun = 40 * 60;

/// Hears the run through the game's own mixer, and notes what happens in it.
class Ears {
public:
    Ears(Session& heard, Recording& into)
        : session(heard), recording(into), cast(heard.Service<Cast>()),
          output(heard.GetRuntime(), AudioOutput::Target::Memory) {
        Runtime& runtime = heard.GetRuntime();
        runtime.GetLoader().loaded.Add(lifetime, [this](const std::string& scene) {
            recording.Mark("scene", {{"scene", scene}});
            // The old scene's object must not answer for the new one; IsInside looks it up afresh.
            street = nullptr;
            // A scene loaded over a chase, a hiding or a death ends it without a word: trying again is no revive.
            isChased = isHidden = isDead = false;
            // Lets the same night be marked again after a reload: night 1 is then compared with 0,
            // not with 1.
            lastNight = 0;
        });
        runtime.Get<AudioMixer>().started.Add(lifetime, [this](const AudioSource& source, const AudioClip&) {
            if (IsJumpscare(source)) {
                recording.Mark("jumpscare");
            }
        });
    }

    /// After every frame: the sound of the frame, and whatever began or ended in it.
    void Listen() {
        // Whatever is marked from here down to the render gets the time at which this frame's
        // sound starts, because that sound has not been appended yet.
        FollowPlayer();
        if (cast.night) {
            if (const int night = cast.night->CurrentNight(); std::exchange(lastNight, night) != night) {
                recording.Mark("night", {{"night", fmt::format("{}", night)}});
            }
            Note(isChased, cast.stalker->IsChasing(), "chase_start", "chase_end");
            Note(isHidden, cast.player->isHidden, "hide", "come_out");
            // Note overwrites isDead, so the earlier value is kept to tell a revive from any other
            // frame in which he is alive.
            const bool wasDead = isDead;
            Note(isDead, cast.death->IsPlayerDead(), "death", "revive");
            if (wasDead && !isDead) {
                ++revives;
                lastRevive = session.GetRuntime().GetClock().UnscaledNow();
            }
        }
        const double now = session.GetRuntime().GetClock().UnscaledNow();
        // Moves with the clock while he is inside and stays put once he is out, so OutsideFor is 0
        // indoors and then counts from the last frame inside.
        outsideSince = IsInside() ? now : outsideSince;

        // Reckoned from the clock's total and not from the length of the frame, so that rounding
        // does not add up. At 0.5 s, 24000 samples for each ear are due, which is 48000 floats; if
        // the mix holds 46400, the missing 1600 are rendered as 1/60 s. Doubling after the
        // rounding keeps left and right in pairs.
        const auto due = static_cast<std::size_t>(std::llround(now * Recording::Rate)) * 2;
        if (due > recording.mix.size()) {
            const std::vector<float> frame =
                output.Render(static_cast<double>(due - recording.mix.size()) / 2 / Recording::Rate);
            recording.mix.insert(recording.mix.end(), frame.begin(), frame.end());
        }
    }

    // Counts as inside when there is no night or the scene has no such manager, so the street
    // timer does not run there. The manager is looked up once and kept until the next scene load.
    bool IsInside() {
        if (!street && cast.night) {
            street = session.GetScene().Find<Hollenby::GlobalAmbienceManager>();
        }
        return !street || street->IsPlayerInsideHouse();
    }
    double OutsideFor() const { return session.GetRuntime().GetClock().UnscaledNow() - outsideSince; }
    std::string Where() { return IsInside() ? "house" : "street"; }

    int revives = 0;
    double lastRevive = 0;
    int chases = 0;
    int deaths = 0;

private:
    // Marks a moment only on the frame in which the state flips, and counts chases and deaths as
    // they begin. A chase is therefore counted while it is still going on.
    void Note(bool& state, bool now, const char* begins, const char* ends) {
        if (std::exchange(state, now) != now) {
            recording.Mark(now ? begins : ends);
            if (now) {
                chases += std::string_view(begins) == "chase_start" ? 1 : 0;
                deaths += std::string_view(begins) == "death" ? 1 : 0;
            }
        }
    }

    // Known by the address of the source, not by the clip: either the one of the death itself or
    // the one at an entrance.
    bool IsJumpscare(const AudioSource& source) const {
        if (!cast.night) {
            return false;
        }
        const auto isOf = [&](const Hollenby::NPCDoorController* door) { return door->jumpscareSource == &source; };
        return cast.death->jumpscareAudioSource == &source || std::ranges::any_of(cast.entrances, isOf);
    }

    /// The steps are heard through the player's own event, which a new scene brings anew.
    void FollowPlayer() {
        // One subscription for each player object. Without the comparison a handler would be added
        // every frame, and a single step would be marked many times over.
        if (!cast.night || cast.player.Get() == followed.Get()) {
            return;
        }
        followed = cast.player;
        auto* player = session.GetScene().Find<Pacewright::Player>(Search::IncludeInactive);
        player->OnFootstep.Add(lifetime, [this](const ClipPtr& clip, float, float) {
            const std::string& name = clip->name;
            // A clip named "Grass step 2" gives "Grass". Where " step" is not found, the whole
            // name is the surface.
            const std::string surface = name.substr(0, name.find(" step"));
            recording.Mark("step", {{"where", Where()}, {"surface", surface}});
        });
    }

    Session& session;
    Recording& recording;
    const Cast& cast;
    AudioOutput output;
    Ref<const Hollenby::GlobalAmbienceManager> street;
    Ref<const Pacewright::Player> followed;
    bool isChased = false;
    bool isHidden = false;
    bool isDead = false;
    int lastNight = 0;
    double outsideSince = 0;
    // Declared last and so destroyed first, before the members that the handlers added under it
    // reach through `this`.
    Lifetime lifetime;
};

/// Plays night 1 as the bot would; then stands still in the house and in the street, hides and waits in hiding, and
/// lets himself be caught and waits on the death screen, each as soon as he is left alone, until all of it has been
/// heard. He plays on between them, and hides whenever he is chased before he has been caught.
class Listener {
public:
    Listener(Session& played, Recording& into, std::uint64_t seed)
        : session(played), recording(into), cast(played.Service<Cast>()), bot(played.GetRuntime(), seed),
          ears(played, into) {}

    // A chase must also be over, so that its window is closed by its own end. After a revive at
    // 500 s the run goes on until 525 s; after one at 200 s, the six minutes decide.
    bool HasHeardAll() const {
        return houseStill && streetStill && ears.chases > 0 && !IsChased() && hasHiddenLong && ears.revives > 0 &&
               Now() >= std::max(ShortestRun, ears.lastRevive + AfterRevive);
    }

    void PlayFrame(int nights) {
        const double now = Now();
        isHeld = false;
        const bool isInMenu = session.GetRuntime().GetLoader().ActiveName() == SceneName::Menu;
        // Keeps the time of the first frame in the menu, and is emptied on leaving it, so a later
        // visit is waited out in full again.
        menuSince = isInMenu ? menuSince.value_or(now) : std::optional<double>();
        if (menuSince && now - *menuSince < MenuSeconds) {
            isHeld = true;
        } else if (stillSince) {
            // Comes before the branches for death and hiding, since Stand has to close its window
            // when either of them interrupts it.
            Stand(now);
        } else if (cast.night && cast.death->IsPlayerDead()) {
            Hold(deadSince, now);
        } else if (cast.night && cast.player->isHidden) {
            Hold(hiddenSince, now);
        } else if (nights >= 1 && IsCalm()) {
            Choose(now);
        }
        // Renewed after the branches above, so on the first frame of a death or a hiding Hold
        // still finds no start and holds him.
        deadSince = cast.night && cast.death->IsPlayerDead() ? deadSince.value_or(now) : std::optional<double>();
        hiddenSince = cast.night && cast.player->isHidden ? hiddenSince.value_or(now) : std::optional<double>();
        // Five seconds less than Hold waits, so that it is reached while he is still hidden: it
        // turns true at 85 s, and he may come out from 90 s on. Once true, it stays so.
        hasHiddenLong |= hiddenSince && now - *hiddenSince >= HoldSeconds - 5;
        if (!isHeld) {
            // Once he has hidden, he lets himself be caught, and is revived.
            bot.isIdle = hasHiddenLong && ears.revives == 0 && !hiddenSince;
            bot.Act();
        }
        session.Step();
        ears.Listen();
    }

    double Now() const { return session.GetRuntime().GetClock().UnscaledNow(); }

    // Empty when just the shortest run, the seconds after a revive or the end of a chase is being
    // waited for.
    std::string Missing() const {
        std::string missing;
        const auto add = [&](bool has, std::string_view what) {
            missing += has ? "" : fmt::format("{}{}", missing.empty() ? "" : ", ", what);
        };
        add(houseStill, "standing still in the house");
        add(streetStill, "standing still in the street");
        add(ears.chases > 0, "a chase");
        add(hasHiddenLong, "a long hiding");
        add(ears.deaths > 0, "a death");
        add(ears.revives > 0, "a revive");
        return missing;
    }

private:
    bool IsChased() const { return cast.night && cast.stalker->IsChasing(); }

    // Asked both before a stand begins and on every frame of it, so anything listed here cuts the
    // stand short.
    bool IsCalm() const {
        return cast.night && cast.night->IsNightRunning() && !IsChased() && !cast.player->isHidden &&
               !cast.death->IsPlayerDead() && cast.player->Movement.AllowMovement &&
               !cast.tutorial->IsTutorialActive() && !cast.pause->IsOpen() && !cast.keypad->IsOpen() &&
               !session.Service<Dialogue>().IsConversationActive() && !session.Service<HouseAdvert>().IsPlaying();
    }

    // The order is house, street, hiding place. Until the house is done he is not sent anywhere,
    // and a stand begins when his own play has him indoors and calm.
    void Choose(double now) {
        if (!houseStill && ears.Where() == "house") {
            Begin(now);
        } else if (houseStill && !streetStill) {
            if (ears.Where() == "street" && ears.OutsideFor() >= StreetSeconds) {
                Begin(now);
            } else if (!bot.whim) {
                // Set only when he has no whim, so that the goal does not change as he walks and
                // another entrance becomes the nearest.
                bot.whim = &NearestEntrance();
            }
        } else if (houseStill && !hasHiddenLong && !bot.whim) {
            bot.whim = &NearestHidingSpot();
        }
    }

    // Needs at least one hiding spot, because std::ranges::min has no result for an empty range.
    const GameObject& NearestHidingSpot() const {
        const auto distance = [&](const Hollenby::HideObject* spot) {
            return Length(spot->Object().Position() - cast.Feet());
        };
        return std::ranges::min(cast.hidingSpots, {}, distance)->Object();
    }

    const GameObject& NearestEntrance() const {
        const auto distance = [&](const Hollenby::NPCDoorController* door) {
            return Length(door->Object().Position() - cast.Feet());
        };
        return std::ranges::min(cast.entrances, {}, distance)->Object();
    }

    // Remembers the place where the stand began, which is the one credited at its end. The whim is
    // dropped so that it does not pull him away, and isHeld keeps the bot from acting in this same
    // frame.
    void Begin(double now) {
        stillSince = now;
        stillWhere = ears.Where();
        bot.whim = nullptr;
        recording.Mark("still_start", {{"where", stillWhere}});
        isHeld = true;
        bot.Rest();
    }

    // Ends the stand at 95 s or as soon as calm is lost. It then leaves isHeld false, so the bot
    // can act in that very frame, for instance to run from a chase.
    void Stand(double now) {
        const double stood = now - *stillSince;
        if (stood < StillSeconds && IsCalm()) {
            isHeld = true;
            bot.Rest();
            return;
        }
        recording.Mark("still_end");
        const bool isLongEnough = stood >= ShortestStill;
        (stillWhere == "house" ? houseStill : streetStill) |= isLongEnough;
        stillSince.reset();
    }

    // Rests the bot until 90 s have passed since the start; a missing start means that the state
    // is new this frame, and holds too.
    void Hold(const std::optional<double>& since, double now) {
        if (!since || now - *since < HoldSeconds) {
            isHeld = true;
            bot.Rest();
        }
    }

    Session& session;
    Recording& recording;
    const Cast& cast;
    Bot bot;
    Ears ears;
    std::optional<double> stillSince;
    std::string stillWhere;
    std::optional<double> deadSince;
    std::optional<double> hiddenSince;
    std::optional<double> menuSince;
    bool hasHiddenLong = false;
    bool houseStill = false;
    bool streetStill = false;
    // Cleared at the start of PlayFrame and set by whichever branch rests the bot.
    bool isHeld = false;
};

} // namespace

bool Listen(const SessionOptions& options, const std::filesystem::path& folder) {
    Session session(options);
    Recording recording;
    Listener listener(session, recording, options.seed);
    Referee referee(session);
    // Launched after the listener is built, so that its handlers are in place for whatever the
    // launch loads and plays.
    session.Launch();
    while (referee.HasHeld() && !listener.HasHeardAll()) {
        listener.PlayFrame(referee.Nights());
        referee.Watch();
        if (listener.Now() > LongestRun) {
            referee.Fail("the run has not heard " + listener.Missing());
        }
    }
    const bool hasHeld = referee.Report("listen");

    // Comes first because it creates the folder that the figures and the spectrogram go into. A
    // run that failed is written and judged as well, and the result returned depends on the
    // referee, not on the figures.
    recording.Write(folder);
    const Verdict verdict = Judge(recording);
    std::ofstream(folder / "figures.json") << verdict.figures << '\n';
    if (!WriteSpectrogram(recording, folder / "spectrogram.png")) {
        throw std::runtime_error("cannot write the spectrogram into " + folder.string());
    }
    fmt::print("{}\n", verdict.digest);
    return hasHeld;
}
