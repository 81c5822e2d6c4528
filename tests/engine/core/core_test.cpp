/*
 * Holds the core helpers to their promises at the edges: rotations, curves, dice, events,
 * exception guards, jobs and the return of memory pages. Each test builds its own objects, and the
 * dice have fixed seeds, so a run repeats exactly. Where a failure is meant to be contained rather
 * than passed on, the test counts what a log recorder or a listener was told of it.
 */
#include "engine/core/bounds.h"
#include "engine/core/curve.h"
#include "engine/core/job.h"
#include "engine/core/memory.h"
#include "support/scene_test.h"

namespace {

TEST(Rotations, TurnAboutZThenXThenYInALeftHandedWorld) {
    EXPECT_THAT(Euler(0, 90, 0) * Axis::Forward, IsNear(Axis::Right));
    EXPECT_THAT(Euler(90, 0, 0) * Axis::Forward, IsNear(Axis::Down));
    // Tells the order of the turns: Z takes right to up, X takes up to forward, and Y takes
    // forward back to right.
    EXPECT_THAT(Euler(90, 90, 90) * Axis::Right, IsNear(Axis::Right));
    EXPECT_THAT(EulerAngles(LookRotation({1, -1, 0})), IsNear({45, 90, 0}));
}

TEST(Rotations, SurviveTheWayThroughEulerAnglesEvenLookingStraightDown) {
    for (const Vec3& angles : {Vec3{10, 200, 30}, Vec3{-80, 5, 170}, Vec3{90, 40, 25}, Vec3{-90, 40, 25}}) {
        const Vec3 probe{1, 2, 3};
        // Compares what the rotations do, not their angles: at a pitch of 90 or -90, yaw and roll
        // turn about the same line, so many pairs of angles mean one rotation.
        EXPECT_THAT(Euler(EulerAngles(Euler(angles))) * probe, IsNear(Euler(angles) * probe));
    }
}

TEST(Rotations, WithoutADirectionAreNoTurnAtAll) {
    EXPECT_EQ(LookRotation({}), Quat{});
    EXPECT_EQ(AngleAxis(30, {}), Quat{});
    EXPECT_EQ(ShortestTurn({}).degrees, 0);
    // Straight up is parallel to the usual reference for up, so a cross product of the two has no
    // direction to give.
    EXPECT_THAT(LookRotation(Axis::Up) * Axis::Forward, IsNear(Axis::Up));
    EXPECT_NEAR(ShortestTurn(Euler(0, 270, 0)).degrees, -90, 1e-3f);
}

TEST(Curves, EaseBetweenKeysAndHoldOrLoopOutsideThem) {
    Curve curve{{{1, 0}, {3, 4}}};
    // A quarter of the way from 1 to 3, flat slopes ease to 3/16 - 2/64 = 0.15625, and times the
    // rise of 4 that is 0.625.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 0.625f);
    EXPECT_EQ(curve.Evaluate(-5), 0);
    EXPECT_EQ(curve.Evaluate(9), 4);

    curve.wrap = Curve::Wrap::Loop;
    // The keys span 2, so -2.5 comes round to 1.5, the time checked above.
    EXPECT_FLOAT_EQ(curve.Evaluate(-2.5f), 0.625f);
    EXPECT_FLOAT_EQ((Curve{{{0, 0, 2}, {2, 4, 2}}}.Evaluate(0.5f)), 1)
        << "keys with the line's own slope give the line";
}

TEST(Dice, ReachEveryWholeNumberOfARangeButItsEnd) {
    Random dice(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(dice.Range(-1, 3));
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
}

TEST(Dice, DealEveryCardOnceARoundAndNeverOneTwiceRunning) {
    for (const int count : {1, 2, 3, 7, 64}) {
        SCOPED_TRACE(count);
        Random dice(11);
        Shuffle shuffle;
        std::vector<int> dealt;
        for (int i = 0; i < count * 6; ++i) {
            dealt.push_back(shuffle.Deal(count, dice));
        }
        for (auto round = dealt.begin(); round != dealt.end(); round += count) {
            EXPECT_EQ(std::set(round, round + count).size(), count);
        }
        if (count > 1) {
            // Searches across the joins of the rounds too. A single card cannot help but repeat,
            // hence the condition.
            EXPECT_EQ(std::ranges::adjacent_find(dealt), dealt.end());
        }
        // Two cards that never repeat can only alternate, so every round of them has the same
        // order.
        if (count > 2) {
            // Shuffled afresh each round, not dealt in one order.
            EXPECT_NE(std::vector(dealt.begin(), dealt.begin() + count), std::vector(dealt.end() - count, dealt.end()));
        }
    }
}

TEST(Events, SurviveWhateverTheirListenersDo) {
    LogRecorder log;
    std::string heard;
    auto event = std::make_unique<Event<>>();
    auto destroyed = std::make_unique<Lifetime>();
    const Lifetime stays;
    const Lifetime removed;

    event->Add(stays, [&] {
        event->Remove(removed);
        destroyed.reset();
        event->Add(stays, [&] { heard += "added "; });
        // The event dies while it is still being raised, yet the last listener must be called, and
        // the one added just before must not.
        event.reset();
        throw std::runtime_error("spoilt");
    });
    event->Add(removed, [&] { heard += "removed "; });
    event->Add(*destroyed, [&] { heard += "destroyed "; });
    event->Add(stays, [&] { heard += "last"; });
    event->Raise();

    EXPECT_EQ(heard, "last");
    EXPECT_EQ(log.Count(LogLevel::Exception, "spoilt"), 1);
}

// Kept out of line so that it has a stack frame of its own, whose name the log can show.
[[gnu::noinline]] int ReadPastTheEnd(const std::vector<int>& numbers) {
    return numbers.at(numbers.size());
}

TEST(Guards, LogTheStackOfTheThrowEvenFromTheStandardLibrary) {
    LogRecorder log;
    EXPECT_FALSE(Contained([] { EXPECT_EQ(ReadPastTheEnd({}), 0); }));
    EXPECT_EQ(log.Count(LogLevel::Exception, "ReadPastTheEnd"), 1);
}

TEST(Jobs, TellOfAFailureOnlyWhenNobodyCollectedIt) {
    const Lifetime test;
    int unobserved = 0;
    UnobservedJobFailures().Add(test, [&](const std::exception_ptr&) { ++unobserved; });
    const auto fail = []() -> int { throw std::runtime_error("spoilt"); };

    EXPECT_THROW(Job<int>(fail).Collect(), std::runtime_error);
    EXPECT_EQ(unobserved, 0);
    // The job is a temporary that dies at the end of this statement, so its failure must have been
    // reported by the time the next line reads the counter.
    std::ignore = Job<int>(fail);
    EXPECT_EQ(unobserved, 1);
}

TEST(Memory, GivesBackOnlyTheWholePagesWithinWhatIsNoLongerRead) {
    std::vector<std::byte> kept(std::size_t{1} << 20, std::byte{7});
    const std::span<std::byte> read = std::span(kept).first(1000);
    const std::span<std::byte> done = std::span(kept).subspan(1000, kept.size() - 2000);

    ReturnPages(done);

    EXPECT_TRUE(std::ranges::all_of(read, [](std::byte value) { return value == std::byte{7}; }));
    EXPECT_TRUE(std::ranges::all_of(std::span(kept).last(1000), [](std::byte value) { return value == std::byte{7}; }));
    // Whatever lies on a page that is only partly given back is kept.
    EXPECT_EQ(done.front(), std::byte{7});
    EXPECT_EQ(done.back(), std::byte{7});
    // About half a megabyte from either end, this byte lies on a page that is given back whole,
    // and so reads as zero.
    EXPECT_EQ(done[done.size() / 2], std::byte{0});
}

} // namespace
