/*
 * Plays the advert over a button that fills the screen and counts two things: clicks that reach
 * the button, and rewards paid. A test shows the advert, taps the screen or one of the advert's
 * controls, lets time run and compares the counts.
 */
#include "content/interface/widgets.h"
#include "content/scenes/lasting_services.h"
#include "engine/ui/interface.h"
#include "game/telemetry/ads_system.h"
#include "services/build_settings.h"
#include "services/house_advert.h"
#include "services/links.h"
#include "support/scene_test.h"

namespace {

/// Over a button that fills the screen, with the game's time standing still.
class AdvertOnScreen : public SceneTest {
protected:
    AdvertOnScreen() {
        scene.Build([this] {
            Content::AddLastingServices(runtime);
            Content::AddBareButton(Content::AddCanvas(scene, "Game"), "Under", {}).clicked.Add(game, [this] {
                ++clicksUnder;
            });
        });
        // The game's clock stands still, so the advert can come to its end only by time that
        // ignores the scale.
        clock.SetTimeScale(0);
    }

    void Show() {
        AdsSystem::Instance()->OnShow_Reward({game, [this] { ++rewards; }});
        Run(1s);
    }

    void Tap(const Vec2& pixel) {
        input.Tap(pixel);
        Step(3);
    }

    void TapControl(std::string_view name) {
        const Ref<Control> control = runtime.Get<Interface>().FindControl(name);
        Tap(ScreenRectOf(control->Object()).Centre());
    }

    Input& input = runtime.Get<Input>();
    Lifetime game;
    int clicksUnder = 0;
    int rewards = 0;
};

TEST_F(AdvertOnScreen, TakesEveryTouchUntilItHasPaid) {
    Show();
    Tap({100, 400});
    TapControl("AdvertVisit");
    EXPECT_EQ(clicksUnder, 0);
    EXPECT_THAT(runtime.Get<Links>().Opened(), testing::ElementsAre(ThisBuild().otherGameUrl));

    // With the second spent in Show this makes 5.2 seconds and a few frames, enough for the advert
    // to pay and leave. The same tap that it swallowed before now reaches the button.
    Run(4.2s);
    Tap({100, 400});
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(clicksUnder, 1);
}

TEST_F(AdvertOnScreen, ClosedByItsButtonOrTheBackKeyItEarnsNothing) {
    Show();
    TapControl("CloseAdvert");
    EXPECT_FALSE(runtime.Get<HouseAdvert>().IsPlaying());

    Show();
    input.TapKey(Key::Escape);
    Step();
    EXPECT_FALSE(runtime.Get<HouseAdvert>().IsPlaying());
    // The advert has used the key up, so nothing that asks later in the frame also takes it for a
    // step back.
    EXPECT_FALSE(input.WasKeyPressed(Key::Escape));

    // Longer than the paid showing lasts, so a reward that was merely late would be noticed.
    Run(6s);
    EXPECT_EQ(rewards, 0);
}

} // namespace
