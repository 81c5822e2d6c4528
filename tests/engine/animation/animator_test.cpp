/*
 * Tests the animator on a small drawer, whose front is moved by named states while time is
 * stepped, and the look animator on a head that follows an object. Rattle and Slam cover stretches
 * of Z of their own, so where the front is tells which state plays and how far it has got.
 */
#include "engine/animation/animator.h"
#include "engine/animation/look_animator.h"
#include "engine/graphics/camera.h"
#include "support/scene_test.h"

namespace {

using When = AnimatorController::When;

/// A drawer whose front is built at X = 5, and slides along Z.
class Animation : public SceneTest {
protected:
    static AnimationClip Slide(float from, float to, bool loops = false) {
        AnimationClip clip = AnimationClip::Between({{0, 0, from}}, {{0, 0, to}}, 1, Ease::Linear, "Front");
        clip.loops = loops;
        return clip;
    }

    Animation() {
        // `startTime` 1 begins in Close at its end, so the front rests at 0 without first jumping
        // to 1. The transition with no source state can be taken from whichever state is playing.
        animator.controller = std::make_shared<const AnimatorController>(AnimatorController{
            .states =
                {{"Close", Slide(1, 0)}, {"Open", Slide(0, 1)}, {"Rattle", Slide(2, 3, true)}, {"Slam", Slide(8, 9)}},
            .transitions = {{{}, "Slam", When::Triggered, "Slam"},
                            {"Slam", "Close", When::Finished},
                            {"Close", "Rattle", When::True, "Haunted"},
                            {"Rattle", "Close", When::False, "Haunted"}},
            .startTime = 1});
    }

    float Out() const { return front.Position().z; }

    GameObject& drawer = scene.Create("Drawer");
    GameObject& front = drawer.AddChild("Runner").AddChild("Front", {{5, 0, 0}});
    Animator& animator = drawer.Add<Animator>();
};

TEST_F(Animation, AClipMovesItsObjectFromWhereItWasBuiltAndRestsAtItsEnd) {
    EXPECT_GE(animator.NormalizedTime(), 1);
    Run(1s);

    animator.Play("Open");
    Run(0.5s);
    EXPECT_THAT(front.Position(), IsNear({5, 0, 0.5f}, 0.02f));
    EXPECT_LT(animator.NormalizedTime(), 1);

    Run(1s);
    EXPECT_FLOAT_EQ(Out(), 1);
    EXPECT_GE(animator.NormalizedTime(), 1);
}

TEST_F(Animation, PlayingFromTheEndPosesAtOnceEvenWhileInactiveAndAnUnknownStateChangesNothing) {
    drawer.SetActive(false);
    animator.Play("Open", 1);
    animator.Play("Fly");
    EXPECT_FLOAT_EQ(Out(), 1);

    animator.Play("Close");
    drawer.SetActive(true);
    Run(1.1s);
    EXPECT_FLOAT_EQ(Out(), 0);
}

TEST_F(Animation, ParametersWakeItFromRestAndATriggerIsTakenOnce) {
    Run(1s);
    animator.SetBool("Haunted", true);
    // Rattle loops over one second, so after 2.25 s it is a quarter through its third round, at 2
    // + 0.25.
    Run(2.25s);
    EXPECT_NEAR(Out(), 2.25f, 0.03f);

    animator.SetBool("Haunted", false);
    animator.SetTrigger("Slam");
    // Both changes are in before the next step; 8.5 half a second later shows that Slam won over
    // the way back to Close.
    Run(0.5s);
    EXPECT_NEAR(Out(), 8.5f, 0.03f);

    Run(2s);
    EXPECT_TRUE(animator.IsInState("Close"));
    EXPECT_FLOAT_EQ(Out(), 0);
}

TEST_F(Animation, AtSpeedZeroATriggerWaits) {
    animator.speed = 0;
    animator.SetTrigger("Slam");
    Run(1s);
    EXPECT_FLOAT_EQ(Out(), 0);

    animator.speed = 2;
    // A quarter of a second at twice the speed is half of Slam.
    Run(0.25s);
    EXPECT_NEAR(Out(), 8.5f, 0.05f);
}

TEST_F(Animation, ACrossFadeNeverJumpsEvenWhenItIsInterrupted) {
    float last = Out();
    for (const char* state : {"Slam", "Open"}) {
        animator.CrossFade(state, 0.8f);
        // Thirty frames are half a second, so Open begins while the fade of 0.8 s into Slam is
        // still under way.
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            EXPECT_NEAR(Out(), last, 0.35f);
            last = Out();
        }
    }
    Run(1s);
    EXPECT_FLOAT_EQ(Out(), 1);
}

TEST_F(Animation, OutOfRangeItKeepsTimeAndOnlyShowsHowAClipEnds) {
    Spawn<Camera>({0, 0, 50});
    animator.visibleRange = 20;
    animator.Play("Open");
    Run(0.5s);
    EXPECT_FLOAT_EQ(Out(), 0);

    // That makes 1.1 s in all: the clip is over, and its end is shown even out of range.
    Run(0.6s);
    EXPECT_FLOAT_EQ(Out(), 1);
}

TEST_F(Animation, AHeadFollowsAsFarAsANeckTurnsAndComesBack) {
    drawer.SetRotation(Euler(0, 90, 0));
    auto& look = drawer.Add<LookAnimator>();
    look.head = drawer.AddChild("Head", {{0, 2, 0}});
    look.objectToFollow = scene.Create("Visitor", {{3, 1, 2}});
    Run(3s);
    EXPECT_THAT(look.head->Forward(), IsNear(Normalized({3, -1, 2}), 0.01f));

    // Behind the drawer, which faces +X, so the head stops at the limit of its yaw.
    look.objectToFollow->SetPosition({-5, 2, 1});
    Run(3s);
    EXPECT_NEAR(AngleBetween(look.head->Forward(), drawer.Forward()), look.maxYaw, 0.1f);

    look.objectToFollow->Destroy();
    Run(3s);
    EXPECT_THAT(look.head->Forward(), IsNear(drawer.Forward(), 0.01f));
}

} // namespace
