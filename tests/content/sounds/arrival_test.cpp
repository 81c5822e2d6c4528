/*
 * Moves a walker about and checks when its landing is heard.
 */
#include "content/sounds/arrival.h"
#include "support/scene_test.h"
#include "support/silent_clip.h"

using namespace Content;

class ArrivalTest : public SceneTest {};

TEST_F(ArrivalTest, ALandingIsHeardFromAJumpAndNotFromAWalkNorFromBeingSwitchedOnElsewhere) {
    GameObject& walker = scene.Create("Walker");
    auto& arrival = walker.Add<Arrival>();
    arrival.source = walker.Add<AudioSource>();
    arrival.clip = SilentClip("Landing", 0.5f);
    Step();
    // Twenty strides of 0.4 end at x = 8, so the jump to 30 covers 22 in a single step.
    for (int stride = 1; stride <= 20; ++stride) {
        walker.SetPosition({0.4f * static_cast<float>(stride), 0, 0});
        Step();
    }
    EXPECT_FALSE(arrival.source->IsPlaying());

    walker.SetPosition({30, 0, 0});
    Step();
    EXPECT_TRUE(arrival.source->IsPlaying());
    Run(1s);
    EXPECT_FALSE(arrival.source->IsPlaying());

    walker.SetActive(false);
    // Farther than the jump that was heard, so it is not a short distance that keeps this one
    // silent.
    walker.SetPosition({-30, 0, 0});
    walker.SetActive(true);
    Step();
    EXPECT_FALSE(arrival.source->IsPlaying());
}
