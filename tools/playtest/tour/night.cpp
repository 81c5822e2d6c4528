/*
 * Photographs a night from its title card to the player's death. A bot plays through the tutorial
 * first, then the trapdoor, keypad and pause panel are worked directly through their handlers.
 * Each panel is closed before the next opens, and the death comes last because it ends the play.
 */
#include "content/scenes/lasting_services.h"
#include "game/house/trapdoor.h"
#include "playtest/bot/bot.h"
#include "playtest/tour/chapters.h"

using namespace Hollenby;

namespace {

/// The bot plays the tutorial, and each new hint is photographed.
void StageTutorial(Studio& studio) {
    Bot bot(studio.GetRuntime(), 1);
    const auto& tutorial = studio.Find<TutorialManager>();
    using enum TutorialManager::TutorialStep;
    for (const auto& [step, lesson] : {std::pair{MoveCamera, "look"},
                                       {MoveCharacter, "walk"},
                                       {OpenDoor, "door"},
                                       {PickUpItem, "item"},
                                       {Flashlight, "flashlight"}}) {
        // The condition also does the playing: each check lets the bot act once before reading the
        // step. `>=` still holds if the tutorial has already moved past the wanted step.
        const auto playOn = [&, until = step] {
            bot.Act();
            return tutorial.CurrentStep() >= until;
        };
        studio.RunUntil(playOn, 30s);
        // The bot rests, so that the hint is photographed without its input going on.
        bot.Rest();
        studio.Run(0.8s);
        studio.Snap(fmt::format("tutorial-{}", lesson));
    }
    studio.Run(7s);
}

} // namespace

void StageNight(Studio& studio) {
    Content::AddLastingServices(studio.GetRuntime());
    studio.Load(SceneName::Gameplay);
    studio.Run(1s);
    studio.Snap("title-card");
    studio.Run(4s);
    StageTutorial(studio);

    studio.Find<TrapdoorInteractable>().Interaction();
    studio.Run(1s);
    studio.Snap("notice");
    studio.Run(15s);

    auto& keypad = studio.Find<PasswordBoxInteractable>();
    keypad.Interaction();
    keypad.OnDigitPressed(3);
    studio.SnapAllShapes("keypad");
    keypad.OnGiveUp();

    auto& pause = studio.Find<ConfigurationPanelManager>();
    pause.OpenConfigurationPanel();
    studio.SnapAllShapes("pause");
    pause.ResumeGame();

    ShowDeath(studio);
    studio.SnapAllShapes("death");
}

// Also called by the chapter in words.cpp. The death panel stops the clock, so a caller that loads
// another scene afterwards must set the time scale back to 1.
void ShowDeath(Studio& studio) {
    auto& death = studio.Find<DeathManager>();
    GameObject& stalker = studio.Find<StalkerAI>().Object();
    const Cast& cast = studio.Service<Cast>();
    // One unit straight ahead of the player's eye, so the stalker is in view when the death
    // begins.
    stalker.SetPosition(cast.Eye() + cast.player->Object().Forward());
    death.HandlePlayerDeath(&stalker);
    studio.RunUntil([&] { return death.deathPanelRoot->IsActive(); }, 10s);
}
