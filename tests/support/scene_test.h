#pragma once

#include "engine/scene/component.h"
#include "support/folders.h"
#include "support/log_recorder.h"

#include <gmock/gmock.h>

#include <chrono>

using namespace std::chrono_literals;

/// A runtime of the test's own: a fixed seed, an empty data folder and a clock that is stepped by hand.
class SceneTest : public testing::Test {
protected:
    using Duration = std::chrono::duration<double>;

    /// Adds a `T` on an object of its own. Inside `scene.Build` it waits for its values.
    template <class T> T& Spawn(const Vec3& position = {}) { return scene.Create("Object", {position}).Add<T>(); }

    void Step(int frames = 1);
    void Run(Duration duration);
    /// False if `isMet` does not come true within `limit`.
    bool RunUntil(const std::function<bool()>& isMet, Duration limit);

    double frameLength = 1.0 / 60;
    LogRecorder log;
    TemporaryFolder saveFolder;
    Runtime runtime{{.seed = 1, .assetFolder = AssetFolder(), .saveFolder = saveFolder.Path()}};
    Scene& scene = runtime.GetScene();
    Clock& clock = runtime.GetClock();
};

/// `EXPECT_THAT(position, IsNear({1, 2, 3}))`
testing::Matcher<const Vec3&> IsNear(const Vec3& expected, float tolerance = 1e-3f);

namespace glm {
void PrintTo(const Vec3& vector, std::ostream* out);
} // namespace glm
