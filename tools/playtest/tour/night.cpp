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
    for (const std::string_view lesson : {"look", "walk", "door", "item", "flashlight"}) {
        studio.Run(0.6s);
        studio.Snap(fmt::format("tutorial-{}", lesson));
        const auto playUntilNextStep = [&, step = tutorial.CurrentStep()] {
            bot.Act();
            return tutorial.CurrentStep() != step;
        };
        studio.RunUntil(playUntilNextStep, 30s);
        bot.Rest();
    }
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

    auto& death = studio.Find<DeathManager>();
    GameObject& stalker = studio.Find<StalkerAI>().Object();
    const Cast& cast = studio.Service<Cast>();
    stalker.SetPosition(cast.Eye() + cast.player->Object().Forward());
    death.HandlePlayerDeath(&stalker);
    studio.RunUntil([&] { return death.deathPanelRoot->IsActive(); }, 10s);
    studio.SnapAllShapes("death");
}
