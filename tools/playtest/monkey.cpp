/*
 * Plays at random for a given stretch of game time, while a referee watches for anything that
 * breaks. On each frame the monkey may change his mood, let the bot act, react to a change in the
 * game, fidget with the input, and then step the session by an uneven amount. All his choices come
 * from one seeded generator, which also seeds the bot. The members of the cast are read only while
 * `cast.night` is set.
 */
#include "engine/physics/collider.h"
#include "game/house/tweened_door.h"
#include "game/neighbours/house_npc.h"
#include "game/neighbours/standing_npc.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/errands.h"
#include "playtest/bot/referee.h"
#include "playtest/verbs.h"
#include "services/dialogue.h"
#include "services/house_advert.h"
#include "services/store.h"

namespace {

/// Plays in moods that each last a few seconds: with a purpose, on a whim, not at all, or like a cat on the screen.
class Monkey {
public:
    Monkey(Session& played, std::uint64_t seed)
        : session(played), input(played.Service<Input>()), cast(played.Service<Cast>()), dice(seed),
          bot(played.GetRuntime(), dice.Bits()) {}

    /// A new player, or one at any night and difficulty.
    void ChoosePast() {
        // A store that already has a night, as a kept data folder may, is left alone. Otherwise
        // one run in four starts as a new player.
        auto& store = session.Service<Store>();
        if (store.HasKey(StoreKey::CurrentNight) || dice.Chance(0.25f)) {
            return;
        }
        store.SetInt(StoreKey::HasPlayed, 1);
        store.SetInt(StoreKey::DidTutorial, dice.Range(0, 2));
        store.SetInt(StoreKey::CurrentNight, dice.Range(1, 110));
        store.SetInt(StoreKey::MaxCompletedNight, 100);
        Hollenby::DifficultySettings::Save(static_cast<Hollenby::GameDifficulty>(dice.Range(0, 6)));
    }

    // One frame of play. A whim that is gone, or that found no target in the first place, ends its
    // mood early. Cowering, the bot acts only until the player is hidden, but jabs and fidgets can
    // still come.
    void PlayFrame() {
        if (Now() > moodEnds || (mood == Mood::Whim && !bot.whim)) {
            ChangeMood();
        }
        if (mood == Mood::Purpose || mood == Mood::Whim || (mood == Mood::Cower && !IsHidden())) {
            bot.Act();
        }
        // Even at his calmest he now and then presses something at the worst moment: as soon as something changes.
        if (std::exchange(moment, Moment()) != moment && dice.Chance(0.5f)) {
            Jab();
        }
        if (dice.Chance(mood == Mood::Frenzy ? 0.6f : 0.004f)) {
            Fidget();
        }
        // Now and then a hitch of up to a second, otherwise the mood's frame rate give or take a
        // fifth: at 30 frames a second, between about 0.027 and 0.04 seconds.
        session.Step(dice.Chance(0.004f) ? dice.Range(0.0f, 1.0f) : frameLength * dice.Range(0.8f, 1.2f));
    }

private:
    /// Cowering, he hides and stays there, chased or not.
    enum class Mood : std::uint8_t { Purpose, Whim, Doze, Frenzy, Cower };

    /// The bot's own fingers are numbered from 0.
    static constexpr int FirstFinger = 10;
    static constexpr int FingerCount = 4;

    bool IsHidden() const { return cast.night && cast.player->isHidden; }

    double Now() const { return session.GetRuntime().GetClock().UnscaledNow(); }

    void ChangeMood() {
        using enum Mood;
        // Repeats are weights: Purpose, Whim and Frenzy each come up 3 times in 11, Doze and Cower
        // once.
        constexpr std::array moods{Purpose, Purpose, Purpose, Whim, Whim, Whim, Doze, Frenzy, Frenzy, Frenzy, Cower};
        constexpr std::array frameRates{15.0, 20.0, 30.0, 30.0, 30.0, 60.0, 60.0, 144.0};

        mood = dice.Pick(moods);
        moodEnds = Now() + (mood == Frenzy ? dice.Range(0.3f, 4.0f) : dice.Range(3.0f, mood == Cower ? 180.0f : 30.0f));
        frameLength = 1 / dice.Pick(frameRates);
        // Without a night there is nothing to choose from, so the whim stays null and PlayFrame
        // picks another mood on the next frame.
        bot.whim = mood == Whim && cast.night ? ChooseWhim() : nullptr;
        if (mood == Cower && cast.night) {
            bot.whim = Any<Hollenby::HideObject>();
        }
        bot.Rest();
        // Fidget can leave keys and fingers down, and they must not carry over into the next mood.
        input.ReleaseAll();
    }

    // A random `T` that has a collider on its own object and that `isWanted` accepts, or null when
    // there is none.
    template <class T> const GameObject* Any(const auto& isWanted) {
        std::vector<T*> all = session.GetScene().FindAll<T>();
        std::erase_if(all, [&](T* each) { return !each->Object().template Get<Collider>() || !isWanted(*each); });
        return all.empty() ? nullptr : &dice.Pick(all)->Object();
    }

    template <class T> const GameObject* Any() {
        return Any<T>([](const T&) { return true; });
    }

    // Picks a target for the bot, or null if the scene has none of the kind drawn. Doors that can
    // be answered have two cases, and so twice the chance of the other kinds named here. With
    // something in his hand he goes to the microwave half the time before the draw is even made.
    const GameObject* ChooseWhim() {
        using namespace Hollenby;
        if (cast.hand->HasItem() && dice.Chance(0.5f)) {
            return UseMicrowave();
        }
        switch (dice.Range(0, 9)) {
        case 0:
            return Any<HideObject>();
        case 1:
            return Any<PasswordBoxInteractable>();
        case 2:
            return Any<StandingNPC>();
        case 3:
            return Any<HouseNPC>();
        case 4:
        case 5:
            return Any<NPCDoorController>([](const NPCDoorController& door) { return door.canBeAnswered; });
        case 6:
            return Any<ItemObject>();
        case 7:
            return UseMicrowave();
        default:
            return Any<Collider>([](const Collider& each) { return each.Object().layer == Layer::Interaction; });
        }
    }

    // The next single step in using the microwave. Empty, it needs its door open and then
    // something in the slot. Filled, it needs the door closed and then a press on the microwave
    // itself. A door in the wrong position comes first, so a whole cycle takes several whims.
    const GameObject* UseMicrowave() {
        const MicrowaveSystem& microwave = *cast.microwave;
        const bool wantsItOpen = !microwave.CurrentItem();
        if (microwave.doorSystem->isOpen != wantsItOpen) {
            return &microwave.doorSystem->Object();
        }
        return wantsItOpen ? &cast.microwaveSlot->Object() : &microwave.Object();
    }

    /// What he sees change: a hold that begins or ends, a chore, the night's clock, a step of the tutorial.
    std::array<int, 13> Moment() const {
        if (!cast.night) {
            return {};
        }
        // The clock counts only as finished or not, since its running value would differ on nearly
        // every frame and make each one look like a change.
        return {cast.death->IsPlayerDead(),
                cast.player->isHidden,
                cast.pause->IsOpen(),
                cast.keypad->IsOpen(),
                session.Service<Dialogue>().IsConversationActive(),
                session.Service<HouseAdvert>().IsPlaying(),
                std::ranges::any_of(cast.entrances, &Hollenby::NPCDoorController::IsAnswering),
                IsUnderWay(cast),
                cast.hand->HasItem(),
                cast.night->IsNightRunning(),
                cast.night->NightProgress01() == 1,
                static_cast<int>(cast.tutorial->CurrentStep()),
                cast.board->CompletedTaskCount()};
    }

    /// Above all the pause, which takes the controls from whoever else holds them.
    void Jab() { input.TapKey(dice.Pick(std::array{Key::Escape, Key::Escape, Key::E, Key::G, Key::Space})); }

    void Fidget() {
        const Vec2 screen = session.Service<Display>().size;
        // Reaches 2% past each edge, so that presses beyond the screen are tried too: on a width
        // of 1000, from -20 to 1020.
        const Vec2 pixel = screen * Vec2{dice.Range(-0.02f, 1.02f), dice.Range(-0.02f, 1.02f)};
        const int finger = FirstFinger + dice.Range(0, FingerCount);
        const auto key = static_cast<Key>(dice.Range(1, static_cast<int>(Key::Count)));

        switch (dice.Range(0, 10)) {
        case 0:
            // Lifted first, so that a finger that is already down begins a new press.
            input.LiftFinger(finger);
            input.PressFinger(finger, pixel);
            break;
        case 1:
        case 2:
            input.MoveFinger(finger, pixel);
            break;
        case 3:
            input.LiftFinger(finger);
            break;
        case 4:
            input.Tap(pixel);
            break;
        case 5:
            input.PressKey(key);
            break;
        case 6:
            input.ReleaseKey(key);
            break;
        case 7:
            input.TapKey(dice.Pick(std::array{Key::E, Key::E, Key::G, Key::Space, Key::Escape}));
            break;
        case 8:
            input.MoveMouse(pixel, 300.0f * Vec2{dice.Signed(), dice.Signed()});
            break;
        default:
            if (dice.Chance(0.05f)) {
                // Paused and resumed within one frame, with no step between.
                session.GetRuntime().SetIsPaused(true);
                session.GetRuntime().SetIsPaused(false);
            }
        }
    }

    Session& session;
    Input& input;
    const Cast& cast;
    // Has to be declared before `bot`, whose seed is drawn from it.
    Random dice;
    Bot bot;
    Mood mood = Mood::Purpose;
    double moodEnds = 0;
    std::array<int, 13> moment{};
    double frameLength = Session::FrameLength;
};

} // namespace

bool MonkeyAround(const SessionOptions& options, double minutes) {
    Session session(options);
    Monkey monkey(session, options.seed);
    // The past goes into the store before Launch loads the first scene.
    monkey.ChoosePast();

    Referee referee(session);
    session.Launch();
    while (referee.HasHeld() && session.GetRuntime().GetClock().UnscaledNow() < minutes * 60) {
        monkey.PlayFrame();
        referee.Watch();
    }
    return referee.Report("monkey");
}
