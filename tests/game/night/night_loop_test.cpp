/*
 * Runs whole nights on simulated time and checks how they begin, advance, end and are saved. Saved
 * values that a night should start from go into the store before Build; AwaitNight then waits for
 * a night to run, and CompleteNight ends it early. Set-up that needs the manager goes into Build's
 * callback. NightScreens adds the title card, the clock display and the popups, whose delays are
 * measured from the start of a night.
 */
#include "engine/graphics/environment.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/chores/task_manager.h"
#include "game/items/item_object.h"
#include "game/neighbours/houses_manager.h"
#include "game/neighbours/npc_door_controller.h"
#include "game/night/evil_night_manager.h"
#include "game/night/night_hud_controller.h"
#include "game/night/night_screen_manager.h"
#include "game/night/night_test.h"
#include "game/night/notification_system.h"
#include "services/localisation.h"

#include <climits>

namespace Hollenby {
namespace {

using NightLoop = NightTest;

TEST_F(NightLoop, EveryDifficultyHasItsOwnLengthAndEveryNightIsSaved) {
    frameLength = 0.1;
    store.SetInt("MaxCompletedNight", 100);
    Build();
    AwaitNight(1);

    int night = 1;
    for (const auto& [level, seconds] :
         {std::pair{"Easy", 138.5}, {"Normal", 180.0}, {"Hard", 234.0}, {"Madness", 270.0}, {"Impossible", 396.0}}) {
        // The level is stored before the current night is ended, so that the next one takes its
        // length from it. Hard, Madness and Impossible last 1.3, 1.5 and 2.2 times Normal's 180 s.
        store.SetString("Difficulty", level);
        manager->CompleteNight();
        AwaitNight(++night);

        const double began = clock.Now();
        ASSERT_TRUE(RunUntil([&] { return !manager->IsNightRunning(); }, 500s));
        EXPECT_NEAR(clock.Now() - began, seconds, 0.2) << level;
        AwaitNight(++night);
        EXPECT_EQ(Saved("CurrentNight"), night);
        EXPECT_EQ(Saved("SavedMaxNight"), night);
    }
}

TEST_F(NightLoop, OnGhostOnlyTheChoresEndTheNight) {
    frameLength = 0.3;
    store.SetString("Difficulty", "Ghost");
    store.SetInt("CurrentNight", 7);
    store.SetInt("SavedMaxNight", 30);
    Build();
    Run(400s);
    EXPECT_EQ(manager->NightProgress01(), 0);

    manager->CompleteNight();
    AwaitNight(8);
    EXPECT_EQ(Saved("MaxCompletedNight"), 7);
    EXPECT_EQ(Saved("SavedMaxNight"), 30);
}

TEST_F(NightLoop, PauseRequestsAreAnonymousAndNoneOutlivesItsNight) {
    Build();
    AwaitNight(1);
    // Resuming with nothing paused must not count as -1. From 0, two pauses and one resume leave
    // one request and the night stands still; from -1 they would leave none.
    manager->ResumeNight();
    manager->pauseNight();
    manager->pauseNight();
    manager->ResumeNight();
    const float progress = manager->NightProgress01();
    Run(5s);
    EXPECT_EQ(manager->NightProgress01(), progress);

    manager->CompleteNight();
    AwaitNight(2);
    EXPECT_FALSE(manager->IsPaused());
}

TEST_F(NightLoop, TheHighestNightThereIsDoesNotOverflow) {
    store.SetInt("CurrentNight", INT_MAX);
    Build();
    AwaitNight(INT_MAX);
    // The next number would be INT_MAX + 1, a signed overflow, so the count has to stay where it
    // is.
    manager->CompleteNight();
    Run(1s);
    EXPECT_EQ(Saved("CurrentNight"), INT_MAX);
}

TEST_F(NightLoop, PlayTimeKeepsCountingWhenItIsLargeAndIsSavedInTheBackground) {
    // Twelve days are 1,036,800 s, where neighbouring floats lie 0.0625 apart. A frame shorter
    // than half that, about 0.03 s, would vanish if added straight to such a float. Whole days
    // also add nothing to the hours, minutes and seconds shown, which leaves the 65 s played.
    store.SetFloat("TotalPlayTime", 12 * 86400);
    Build();
    Run(65.5s);
    EXPECT_EQ(manager->GetFormattedVHS_Time(), "00:01:05");

    runtime.SetIsPaused(true);
    EXPECT_NEAR(Store(saveFolder.Path()).GetFloat("TotalPlayTime"), 12 * 86400 + 65.5, 0.2);
}

TEST_F(NightLoop, ANightPutsThePlayerAndTheItemsBack) {
    Ref<GameObject> item = Spawn<ItemObject>({3, 1, 0}).Object();
    Build([&] { manager->playerSpawnPoint = scene.Create("Spawn", {{5, 0.05f, 5}, Euler(0, 90, 0)}); });
    AwaitNight(1);
    item->SetPosition({});
    player->TeleportTo({-9, 0.05f, 0}, true);
    // Both pairs of angles are set, so the view has no easing towards a target left to do.
    player->LookAngles = player->TargetLookAngles = {200, 40};

    manager->CompleteNight();
    AwaitNight(2);
    EXPECT_THAT(item->Position(), IsNear({3, 1, 0}));
    EXPECT_THAT(player->Object().Position(), IsNear({5, 0, 5}, 0.1f));
    EXPECT_THAT(player->Main.Camera->Object().Forward(), IsNear(Axis::Right));
}

// Moving its object throws, which makes placing the player at the spawn point fail.
class Immovable final : public Component {
    void OnMove() override { throw std::runtime_error("stuck fast"); }
};

TEST_F(NightLoop, ASetUpStepThatThrowsDoesNotStopTheNights) {
    Build([&] {
        manager->player = Spawn<Immovable>().Object();
        manager->playerSpawnPoint = scene.Create("Spawn", {{5, 0, 5}});
    });
    EXPECT_EQ(manager->player->Position(), Vec3{});
    AwaitNight(1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "[GameManager] EnsurePlayerAtSpawn error (continuing): stuck fast"), 1);
}

TEST_F(NightLoop, AnEvilNightClearsTheAirAndTheNextBringsTheFogBack) {
    const auto sky = std::make_shared<SkyMaterial>();
    GameObject& eyes = scene.Create("Eyes");
    Build([&] {
        manager->evilNightManager = Spawn<EvilNightManager>();
        manager->evilNightManager->evilNights = {2, 0};
        manager->evilNightManager->EvilEyes = eyes;
        manager->evilNightManager->skyNightMaterial = sky;
    });

    const auto& environment = runtime.Get<Environment>();
    for (int night = 1; night <= 3; ++night) {
        AwaitNight(night);
        const bool isEvil = night == 2;
        EXPECT_EQ(eyes.IsActive(), isEvil);
        EXPECT_EQ(environment.fog, !isEvil);
        // The environment shows exposure 0 while the shared material keeps 0.2, so the evil night
        // has to darken a sky of its own and not the one it was given.
        EXPECT_EQ(environment.sky->exposure, isEvil ? 0 : 0.2f);
        EXPECT_EQ(sky->exposure, 0.2f);
        manager->CompleteNight();
    }
}

class NightScreens : public NightTest {
protected:
    NightScreens() {
        Build([&] {
            card = Spawn<NightScreenManager>();
            card->nightPanel = scene.Create("Card");
            card->nightText = Spawn<Text>();
            manager->nightScreen = card;

            hud = Spawn<NightHUDController>();
            hud->nightText = Spawn<Text>();
            hud->timeText = Spawn<Text>();

            notices = Spawn<NotificationSystem>();
            notices->popupRect = Spawn<RectTransform>();
            notices->popupText = Spawn<Text>();
            notices->gameManager = manager;
            notices->tasks = Spawn<TaskManager>();
        });
    }

    // Gives the popups a house whose door can be answered, which is what brings up the neighbour
    // hint and its marker.
    void LetANeighbourAnswer() {
        auto& house = Spawn<HouseController>();
        house.doorController = Spawn<NPCDoorController>();
        house.doorController->canBeAnswered = true;
        house.doorController->locatorObject = marker;
        notices->housesManager = Spawn<HousesManager>();
        notices->housesManager->houseControllers = {house};
    }

    int Draws() { return log.Count(LogLevel::Info, "Tasks triggered"); }
    // A hidden popup reads as empty, whatever text it still carries.
    std::string Popup() const { return notices->popupRect->Object().IsActive() ? notices->popupText->GetText() : ""; }

    Ref<NightScreenManager> card;
    Ref<NightHUDController> hud;
    Ref<NotificationSystem> notices;
    GameObject& marker = scene.Create("Marker");
};

TEST_F(NightScreens, TheCardOpensTheNightAndTheClockRunsInTenMinuteSteps) {
    Run(0.3s);
    EXPECT_EQ(card->nightText->GetText(), "NIGHT 1");
    EXPECT_EQ(card->nightPanel->Get<Group>()->alpha, 1) << "the first night does not fade in";
    EXPECT_FALSE(hud->timeText->IsEnabled());

    AwaitNight(1);
    EXPECT_NEAR(clock.Now(), 4.7, 0.1);
    frameLength = 0.2;
    // The night covers six hours in 180 s: 16% is 57.6 minutes, shown as 12:50, and 16% + 31% =
    // 47% is 169.2 minutes, shown as 02:40.
    Run(0.16 * 180s);
    EXPECT_EQ(hud->timeText->GetText(), "12:50 AM");
    Run(0.31 * 180s);
    EXPECT_EQ(hud->timeText->GetText(), "02:40 AM");
    EXPECT_EQ(hud->nightText->GetText(), "NIGHT 01");
}

TEST_F(NightScreens, TheCardAndTheClockSpeakThePlayersLanguageAndFollowAChange) {
    auto& localisation = runtime.Get<Localisation>();
    localisation.SetCurrentLanguage("ru");
    Run(0.3s);
    EXPECT_EQ(card->nightText->GetText(), "НОЧЬ 1");
    AwaitNight(1);
    Step();
    EXPECT_EQ(hud->nightText->GetText(), "НОЧЬ 01");
    EXPECT_EQ(hud->timeText->GetText(), "00:00") << "Russian keeps time by 24 hours";

    for (const auto& [language, night, time] :
         {std::tuple{"es", "NOCHE 01", "12:00 a. m."}, {"ar", "الليلة 01", "12:00 ص"}}) {
        localisation.SetCurrentLanguage(language);
        Step();
        EXPECT_EQ(hud->nightText->GetText(), night);
        EXPECT_EQ(hud->timeText->GetText(), time);
    }
}

TEST_F(NightScreens, TheChoresStartSixSecondsAfterTheCardOrSixAfterTheNeighbourHint) {
    AwaitNight(1);
    Run(5.8s);
    EXPECT_EQ(Draws(), 0);
    Run(0.3s);
    EXPECT_EQ(Draws(), 1);

    LetANeighbourAnswer();
    manager->CompleteNight();
    AwaitNight(2);
    EXPECT_FALSE(marker.IsActive());
    // The hint comes at about 6 s and the chores 6 s later, so 7 s shows the hint alone and 12.1 s
    // in all brings the chores too.
    Run(7s);
    EXPECT_EQ(Popup(), "Some of the neighbours are at home...");
    EXPECT_TRUE(marker.IsActive());
    EXPECT_EQ(Draws(), 1);
    Run(5.1s);
    EXPECT_EQ(Draws(), 2);
}

TEST_F(NightScreens, ANewCardStopsLastNightsDelayedChores) {
    LetANeighbourAnswer();
    AwaitNight(1);
    // By now the hint is up and the chores are still waiting. The 20 s hold the next card and
    // night 2's own hint and chores, so a draw left over from night 1 would make the count two.
    Run(7s);
    manager->CompleteNight();
    Run(20s);
    EXPECT_EQ(Draws(), 1);
}

TEST_F(NightScreens, PopupsQueueAndThoseThatWaitOutliveACard) {
    AwaitNight(1);
    std::string done;
    for (const std::string message : {"a", "b", "c"}) {
        // The text is captured by value, because the loop variable is gone before its popup ends.
        notices->ShowNotification(message, nullptr, 1, {*notices, [&done, message] { done += message; }});
    }
    Run(2s);
    EXPECT_EQ(Popup(), "b");

    // The card cuts b short without running its callback, while c, still waiting, gets its turn on
    // night 2; hence "ac".
    manager->CompleteNight();
    AwaitNight(2);
    EXPECT_EQ(Popup(), "");
    notices->ShowMessageTimed("d", 1);
    Run(4s);
    EXPECT_EQ(done, "ac");
}

} // namespace
} // namespace Hollenby
