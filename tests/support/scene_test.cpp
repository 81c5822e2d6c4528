/*
 * Moves the test's runtime on in fixed frames, by number, by duration or until a condition holds.
 */
#include "support/scene_test.h"

namespace {

MATCHER_P2(IsWithin, tolerance, of, "") {
    return Distance(arg, of) <= tolerance;
}

} // namespace

void SceneTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        runtime.Step(frameLength);
    }
}

void SceneTest::Run(Duration duration) {
    // Rounded, since a quotient a hair under 6 would otherwise lose a frame.
    Step(static_cast<int>(std::lround(duration.count() / frameLength)));
}

bool SceneTest::RunUntil(const std::function<bool()>& isMet, Duration limit) {
    // Checked before the first step, and limited by unscaled time, which a time scale of 0 does
    // not stop.
    for (const double end = clock.UnscaledNow() + limit.count(); !isMet(); Step()) {
        if (clock.UnscaledNow() >= end) {
            return false;
        }
    }
    return true;
}

testing::Matcher<const Vec3&> IsNear(const Vec3& expected, float tolerance) {
    return IsWithin(tolerance, expected);
}

void glm::PrintTo(const Vec3& vector, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", vector.x, vector.y, vector.z);
}
