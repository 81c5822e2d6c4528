/*
 * Checks when sequences and tweens begin, wake, stop and fail. Actor's Tell awaits a nested
 * Chapter, and each part adds its words to a story, so the text shows how far the chain came. A
 * twist that runs after the wait lets a test stop, destroy or throw from inside the sequence.
 */
#include "engine/scene/tween.h"
#include "support/scene_test.h"

namespace {

class Actor final : public Component {
public:
    std::string story;
    std::function<void()> twist = [] {};

    Sequence Tell(Wait wait) {
        story += "begin ";
        co_await Chapter(wait);
        story += "end";
    }

    Sequence Watch(Tween tween) {
        co_await tween.End();
        story += "seen";
    }

private:
    Sequence Chapter(Wait wait) {
        // Leaks, under the sanitizers, if the frame is never freed.
        const std::string middle = "the middle of the story ";
        co_await wait;
        // Called before the words are added: a throw here leaves the story at "begin ", while a
        // stop lets this part run on to "middle " and cuts off the caller's "end".
        twist();
        story += middle.substr(4, 7);
    }
};

class Sequences : public SceneTest {
protected:
    Ref<Actor> actor = Spawn<Actor>();
    GameObject& object = actor->Object();
};

TEST_F(Sequences, BeginInsideTheCallAndWakeOnTime) {
    const SequenceHandle handle = actor->StartSequence(actor->Tell(Seconds(0.5)));
    Step(29);
    EXPECT_EQ(actor->story, "begin ");

    // The thirtieth step completes the half second.
    Step();
    EXPECT_EQ(actor->story, "begin middle end");
    EXPECT_FALSE(handle.IsRunning());
    // A handle may still be stopped after its sequence has ended.
    handle.Stop();
}

TEST_F(Sequences, OnlyScaledWaitsAndTweensStandStillWithTheGame) {
    clock.SetTimeScale(0);
    const SequenceHandle scaled = actor->StartSequence(actor->Tell(Seconds(0.1)));
    const Tween tween = TweenPosition(object, Axis::Up, 0.1f);
    // These waits end although the time scale is 0, while the scaled wait and the tween make no
    // progress.
    for (const Wait wait : {NextFrame(), UnscaledSeconds(0.1), EndOfFrame()}) {
        const SequenceHandle unscaled = actor->StartSequence(actor->Tell(wait));
        Run(0.2s);
        EXPECT_FALSE(unscaled.IsRunning());
    }
    EXPECT_TRUE(scaled.IsRunning());
    EXPECT_TRUE(tween.IsRunning());
}

TEST_F(Sequences, DeactivatingStopsThemForGoodButDisablingDoesNot) {
    const SequenceHandle handle = actor->StartSequence(actor->Tell(Seconds(1)));
    actor->SetIsEnabled(false);
    EXPECT_TRUE(handle.IsRunning());

    object.SetActive(false);
    // Activating the object again does not bring the sequence back: two seconds, twice its wait,
    // add nothing to the story.
    object.SetActive(true);
    Run(2s);
    EXPECT_EQ(actor->story, "begin ");
}

TEST_F(Sequences, OneThatStopsItselfNeverReturnsToItsCaller) {
    const SequenceHandle handle = actor->StartSequence(actor->Tell(NextFrame()));
    actor->twist = [&] { handle.Stop(); };
    Step(2);
    EXPECT_EQ(actor->story, "begin middle ");
}

TEST_F(Sequences, OneMayDestroyItsOwner) {
    actor->twist = [&] { object.Destroy(); };
    actor->StartSequence(actor->Tell(NextFrame()));
    const SequenceHandle other = actor->StartSequence(actor->Tell(Seconds(1)));
    const Tween tween = TweenPosition(object, Axis::Up, 1);
    Step(2);

    EXPECT_FALSE(actor);
    EXPECT_FALSE(other.IsRunning());
    EXPECT_FALSE(tween.IsRunning());
}

TEST_F(Sequences, AnExceptionEndsTheSequenceAndThoseThatWaitForIt) {
    actor->twist = [] { throw std::runtime_error("spoilt"); };
    actor->StartSequence(actor->Tell(NextFrame()));
    Step(2);

    EXPECT_EQ(actor->story, "begin ");
    EXPECT_EQ(log.Count(LogLevel::Exception, "spoilt"), 1);
}

TEST_F(Sequences, ATweenEasesOutAndEndsExactlyAtItsGoal) {
    int completions = 0;
    TweenLocalPosition(object, {0, 4, 0}, 1).OnComplete([&] { ++completions; });
    Run(0.5s);
    // Half the time covers three quarters of the way, 1 - 0.5 * 0.5 = 0.75, so 3 of 4 units.
    EXPECT_THAT(object.Position(), IsNear({0, 3, 0}));

    // Runs half a second past the end: the goal is still met exactly and completion comes once.
    Run(1s);
    EXPECT_EQ(object.Position(), Vec3(0, 4, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(Sequences, WaitingForATweenThatIsKilledReturns) {
    // Killing is not completing: the callback must stay silent, yet the sequence that waits for
    // the tween goes on.
    const Tween tween = TweenPosition(object, Axis::Up, 10).OnComplete([] { FAIL(); });
    actor->StartSequence(actor->Watch(tween));
    Step();
    KillTweens(object);
    Step();
    EXPECT_EQ(actor->story, "seen");
}

} // namespace
