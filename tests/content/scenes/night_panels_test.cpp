/*
 * Checks, in the real street scene, what tapping the panels leads to: a revival by advert, a
 * second try at the night, the pause button and the way back to the menu. Each test begins with
 * the night already running, since the fixture builds a StalkedStreet on the test's runtime. Taps
 * go through the input system, and the outcomes are read from the game's own objects.
 */
#include "content/scenes/lasting_services.h"
#include "content/scenes/stalked_street.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/input/input.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect_transform.h"
#include "game/items/item_object.h"
#include "game/items/player_inventory.h"
#include "game/night/night_screen_manager.h"
#include "support/scene_test.h"

namespace Hollenby {
namespace {

/// The panels of the real night, under a finger.
class NightPanels : public SceneTest {
protected:
    NightPanels() { Content::AddLastingServices(runtime); }

    // The assert leaves just this helper, so a test goes on after a control was not found.
    void Tap(std::string_view name) {
        const Control* control = runtime.Get<Interface>().FindControl(name);
        ASSERT_TRUE(control) << name;
        runtime.Get<Input>().Tap(ScreenRectOf(control->Object()).Centre());
        Step(3);
    }

    void BeCaught() {
        // One unit above the player is near enough to catch him; the panel may take up to 10 s to
        // follow.
        street.stalker->Object().SetPosition(street.player->Object().Position() + Axis::Up);
        ASSERT_TRUE(RunUntil([&] { return street.death->deathPanelRoot->IsActive(); }, 10s));
    }

    StalkedStreet street{runtime, 180};
};

TEST_F(NightPanels, OnlyAnAdvertThatIsWatchedToItsEndRevivesAndNothingHeldIsSeenUntilThen) {
    auto* item = scene.Find<ItemObject>();
    scene.Find<Pacewright::PlayerInventory>()->PickUpItem(item);
    const MeshRenderer& held = *item->Object().GetInChildren<MeshRenderer>();
    BeCaught();
    EXPECT_FALSE(held.IsEnabled());
    Tap("Revive (advert)");
    Run(2s);
    Tap("CloseAdvert");
    // Closed after 2 s, the advert must not count even 5 s later; the second one gets 5.5 s and is
    // not closed.
    Run(5s);
    EXPECT_TRUE(street.death->IsPlayerDead());

    Tap("Revive (advert)");
    Run(5.5s);
    EXPECT_FALSE(street.death->IsPlayerDead());
    EXPECT_EQ(clock.TimeScale(), 1);
    EXPECT_TRUE(street.player->Controls.ControlsEnabled);
    EXPECT_TRUE(held.IsEnabled());
}

TEST_F(NightPanels, TryingAgainBeginsTheSameNightAfresh) {
    street.night->CompleteNight();
    ASSERT_TRUE(RunUntil([&] { return street.night->CurrentNight() == 2 && street.night->IsNightRunning(); }, 10s));
    BeCaught();
    Tap("Try again");

    // The reload emptied the old reference, so the new manager comes from Instance; night 2 shows
    // that progress was kept.
    EXPECT_FALSE(street.night);
    EXPECT_EQ(GameManager::Instance()->CurrentNight(), 2);
    EXPECT_TRUE(RunUntil([] { return GameManager::Instance()->IsNightRunning(); }, 10s));
}

TEST_F(NightPanels, ThePauseButtonIsNotShownOverTheTitleCard) {
    runtime.Get<Input>().SetLastInputWasTouch(true);
    Step();
    EXPECT_TRUE(runtime.Get<Interface>().FindControl("Pause"));

    street.night->CompleteNight();
    ASSERT_TRUE(RunUntil([&] { return street.night->CurrentNight() == 2; }, 10s));
    const GameObject& card = *scene.Find<NightScreenManager>()->nightPanel;
    const auto isCardShown = [&] { return card.IsActiveInHierarchy(); };
    ASSERT_TRUE(RunUntil(isCardShown, 10s));
    // Steps before each look at the card, so that the frame in which it goes is not held against
    // the button.
    for (Step(); isCardShown(); Step()) {
        ASSERT_FALSE(runtime.Get<Interface>().FindControl("Pause"));
    }
    EXPECT_TRUE(RunUntil([&] { return runtime.Get<Interface>().FindControl("Pause") != nullptr; }, 1s));
}

TEST_F(NightPanels, ThePauseButtonLeadsBackToTheMenu) {
    runtime.Get<Input>().SetLastInputWasTouch(true);
    Tap("Pause");
    Tap("Back to menu");

    EXPECT_EQ(runtime.GetLoader().ActiveName(), SceneName::Menu);
    EXPECT_EQ(clock.TimeScale(), 1);
    // Opens the save folder anew, so the time must have been written out and not just be held in
    // memory.
    EXPECT_GT(Store(saveFolder.Path()).GetFloat(StoreKey::TotalPlayTime), 4);
}

} // namespace
} // namespace Hollenby
