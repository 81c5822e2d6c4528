/*
 * Puts one or more visual effects on an element of a canvas, runs time and reads back what they
 * did to positions, copies, textures or the draw list. The element starts at a known place, so
 * that a shake shows as a distance from it. Setting the time scale to 0 separates the glitch,
 * which goes on through a pause, from the jitter and the static, which stop with the game.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "game/effects/button_analog_glitch.h"
#include "game/effects/procedural_static.h"
#include "game/effects/text_analog_glitch.h"
#include "game/effects/ui_image_animator.h"
#include "game/effects/vhs_jitter.h"
#include "game/effects/vhs_scan_lines.h"
#include "support/scene_test.h"

namespace {

using testing::ElementsAre;

class Effects : public SceneTest {
protected:
    static constexpr Vec2 Home{30, 40};

    // Members are initialised before the constructor's body runs, so the canvas object already
    // exists here although it is declared further down.
    Effects() { canvas.Add<Canvas>(); }

    std::vector<std::string> Siblings() const {
        std::vector<std::string> names;
        std::ranges::transform(canvas.Children(), std::back_inserter(names), &GameObject::name);
        return names;
    }

    // The order of these three matters, as each one is made from the one before it.
    GameObject& canvas = scene.Create("Canvas");
    GameObject& element = canvas.AddChild("Element");
    RectTransform& rect = element.Add<RectTransform>(Anchoring{{}, {}, {}, Home, {100, 100}});
};

TEST_F(Effects, AGlitchShakesThroughAPauseAndLeavesNoTraceWhenItEnds) {
    element.Add<Image>().color = {1, 0.5f, 0.5f, 1};
    auto& glitch = element.Add<Button_AnalogGlitch>();
    clock.SetTimeScale(0);
    const Vec2 before = rect.anchoredPosition;
    Run(0.2s);

    ASSERT_THAT(Siblings(), ElementsAre("RedButtonGhost", "BlueButtonGhost", "Element"));
    // The blue copy takes the element's colour without its red and at half its alpha: (1, 0.5,
    // 0.5, 1) becomes (0, 0.5, 0.5, 0.5).
    EXPECT_EQ(canvas.Children()[1]->Get<Image>()->color, Color(0, 0.5f, 0.5f, 0.5f));
    EXPECT_GT(canvas.Children()[0]->Get<RectTransform>()->anchoredPosition.x, Home.x);
    EXPECT_LT(canvas.Children()[1]->Get<RectTransform>()->anchoredPosition.x, Home.x);
    EXPECT_NE(rect.anchoredPosition.y, before.y);

    glitch.SetIsEnabled(false);
    Run(0.2s);
    EXPECT_EQ(rect.anchoredPosition, Home);
    EXPECT_THAT(Siblings(), ElementsAre("Element"));
}

TEST_F(Effects, ATextsCopiesSayWhatItSaysAndABrokenPairIsReplacedWhole) {
    auto& text = element.Add<Text>();
    element.Add<TMP_AnalogGlitch>();
    // Destroys one copy of the pair. Both must be back after the run, in their usual order and
    // without a leftover.
    canvas.Children()[0]->Destroy();
    Run(0.2s);
    ASSERT_THAT(Siblings(), ElementsAre("RedGhost", "BlueGhost", "Element"));

    text.SetText("Night 2");
    // No step lies between: a new text reaches the copies at once, whereas a change of style is
    // expected after the next step.
    EXPECT_EQ(canvas.Children()[0]->Get<Text>()->GetText(), "Night 2");

    text.style.fontSize = 64;
    text.style.align = Align::Left;
    Step();
    EXPECT_EQ(canvas.Children()[1]->Get<Text>()->style, text.style);
}

TEST_F(Effects, ScanLinesStayInStepThroughSlowFrames) {
    element.Add<VHSScanLines>();
    // Each frame lasts 0.31 s, so the 50 frames cover 15.5 s. Scrolling that gained or lost a
    // little in each long frame would have drifted away from the edge by then.
    frameLength = 0.31;
    for (int frame = 1; frame <= 50; ++frame) {
        Step();
        const DrawList& list = runtime.Get<Interface>().Draw();
        const float belowTheEdge = list.vertices.front().pixel.y - ScreenRectOf(element).max.y;
        // Six vertices make one line, drawn as two triangles. The count may differ by one as a
        // line enters or leaves at the edges.
        EXPECT_THAT(list.vertices.size() / 6, testing::AnyOf(25U, 26U));
        EXPECT_LE(std::abs(belowTheEdge), 2);
    }
}

TEST_F(Effects, JitterAndStaticStandStillWithTheGame) {
    const auto& image = element.Add<RawImage>();
    element.Add<ProceduralStatic>();
    element.Add<VHSJitter>();
    Run(0.5s);
    const Vec2 nudge = rect.anchoredPosition - Home;
    const std::uint64_t revision = image.texture->Revision();
    EXPECT_TRUE(nudge != Vec2() && std::abs(nudge.x) <= 1 && std::abs(nudge.y) <= 5);
    EXPECT_NE(image.texture->At(0, 0), image.texture->At(1, 0));
    // An alpha of 26 out of 255 is an opacity of about 10 percent.
    EXPECT_NEAR(image.texture->At(0, 0).a, 26, 1);

    clock.SetTimeScale(0);
    Run(0.5s);
    EXPECT_EQ(rect.anchoredPosition - Home, nudge);
    // An unchanged revision shows that the texture was not written again during the pause, which
    // comparing a few pixels could not prove.
    EXPECT_EQ(image.texture->Revision(), revision);
}

TEST_F(Effects, AFlipbookGoesRoundAndSurvivesLosingPages) {
    const auto& image = element.Add<Image>();
    auto& flipbook = element.Add<Hollenby::UI::UIImageAnimator>();
    for (int page = 0; page < 3; ++page) {
        flipbook.sprites.push_back(std::make_shared<Texture>(1, 1));
    }
    Step(24);
    EXPECT_EQ(image.sprite, flipbook.sprites[1]);

    flipbook.sprites.pop_back();
    Step();
    // The flipbook stood on page 1 and page 2 is gone, so with two pages left the next one is page
    // 0 and not an index past the end.
    EXPECT_EQ(image.sprite, flipbook.sprites[0]);
}

} // namespace
