/*
 * Drives PathRecovery with made-up frames and positions, so that its patience can be measured as a
 * count of frames. FramesUntil calls a lambda once a frame and returns the first frame that
 * reports a loss, which is compared with the expected count. What PathRecovery asks of its
 * surroundings is answered by plain lambdas that succeed or fail as the case demands, so no mesh
 * is needed.
 */
#include "game/stalker/path_recovery.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Hollenby {
namespace {

constexpr float Frame = 0.02f;
const PathRecovery::Limits Limits;

/// The frames until `isLost` first says so, or -1 within ten seconds.
int FramesUntil(const std::function<bool(int)>& isLost) {
    for (int frame = 1; frame <= 500; ++frame) {
        if (isLost(frame)) {
            return frame;
        }
    }
    return -1;
}

/// A time that adds up to a whole number of frames, give or take the rounding of the sum.
testing::Matcher<int> AfterFrames(int frames) {
    return testing::AnyOf(frames, frames + 1);
}

TEST(PathRecovery, GivesUpOnAPathThatStaysPartialOrMissingOrOnTimeOffTheMesh) {
    const auto works = [] { return true; };
    const auto fails = [] { return false; };
    struct Case {
        std::string_view what;
        std::function<bool(PathRecovery&)> frame;
        int frames;
    };
    // A frame is 0.02 s, so 63 frames are 1.26 s and 38 are 0.76 s: a partial path is borne longer
    // than a missing one. When the callback fails too, the first frame already gives up.
    const std::vector<Case> cases{
        {"partial", [&](PathRecovery& path) { return path.IsPathLost(Frame, true, works, Limits); }, 63},
        {"missing", [&](PathRecovery& path) { return path.IsPathLost(Frame, false, works, Limits); }, 38},
        {"missing, and no destination",
         [&](PathRecovery& path) { return path.IsPathLost(Frame, false, fails, Limits); }, 1},
        {"off the mesh", [&](PathRecovery& path) { return path.IsLostOffMesh(Frame, Limits); }, 38},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        PathRecovery path;
        EXPECT_EQ(FramesUntil([&](int) { return test.frame(path); }), test.frames);
        // The same object runs on without a reset, so giving up must itself clear the time
        // gathered.
        EXPECT_EQ(FramesUntil([&](int) { return test.frame(path); }), test.frames) << "it counts afresh after";
    }
}

TEST(PathRecovery, AForgottenFailureCountsAfresh) {
    PathRecovery path;
    const auto works = [] { return true; };
    EXPECT_EQ(FramesUntil([&](int frame) {
                  // The failures are forgotten before frame 50 is judged, so frame 50 is the first
                  // of the new 63 and frame 112 the last.
                  if (frame == 50) {
                      path.ForgetPathFailures();
                  }
                  return path.IsPathLost(Frame, true, works, Limits);
              }),
              50 + 62);
}

TEST(PathRecovery, OnlyATravellerWhoMakesTooLittleHeadwayIsStuck) {
    struct Case {
        std::string_view what;
        float speed;
        bool isTravelling;
        bool repaths;
        int frames;
    };
    // At 0.6 he covers 0.012 in a frame, which is headway enough; at 0.3 he is stuck after 50
    // frames, or 1 s.
    const std::vector<Case> cases{
        {"at a run", 5, true, true, -1}, {"at a walk", 0.6f, true, true, -1}, {"at a crawl", 0.3f, true, true, 50},
        {"standing", 0, true, true, 50}, {"arrived", 0, false, true, -1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        PathRecovery path;
        Vec3 position{};
        path.Restart(position);
        const auto repath = [&] { return test.repaths; };
        EXPECT_THAT(FramesUntil([&](int) {
                        position.x += test.speed * Frame;
                        return path.IsStuck(position, Frame, test.isTravelling, repath, Limits);
                    }),
                    test.frames < 0 ? testing::Eq(-1) : AfterFrames(test.frames));
    }
}

TEST(PathRecovery, ASlowStretchThatCannotBeReplannedIsStuckSooner) {
    // Long frames, in which a second's window still sees enough headway from the one step that jumps ahead.
    const PathRecovery::Limits loose{.stuckDistanceThresholdPerSecond = 0};
    // The position stays at the origin, yet a threshold of 0 accepts that, so the longer count
    // decides: 30 frames of 0.1 s are 3 s, and a failing repath halves them.
    for (const bool repaths : {true, false}) {
        SCOPED_TRACE(repaths);
        PathRecovery path;
        const auto repath = [&] { return repaths; };
        EXPECT_THAT(FramesUntil([&](int) { return path.IsStuck({}, 0.1f, true, repath, loose); }),
                    AfterFrames(repaths ? 30 : 15));
    }
}

} // namespace
} // namespace Hollenby
