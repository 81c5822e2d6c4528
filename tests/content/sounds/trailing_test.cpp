#include "content/sounds/trailing.h"
#include "support/scene_test.h"

using namespace Content;

class TrailingTest : public SceneTest {};

TEST_F(TrailingTest, AChildGlidesAfterAParentThatJumpsAndStartsWhereItsParentIs) {
    GameObject& leader = scene.Create("Leader", {{1, 0, 0}});
    GameObject& child = leader.AddChild("Trailing");
    child.Add<Trailing>().seconds = 1;
    Step();
    EXPECT_THAT(child.Position(), IsNear({1, 0, 0}));

    leader.SetPosition({11, 0, 0});
    Step();
    // Hardly on its way after a frame, most of it after its time, and there in the end.
    EXPECT_LT(child.Position().x, 1.5f);
    Run(1s);
    EXPECT_NEAR(child.Position().x, 11 - 10 / std::numbers::e_v<float>, 0.3f);
    Run(8s);
    EXPECT_THAT(child.Position(), IsNear({11, 0, 0}, 0.01f));

    // Switched off and on again far away, it does not glide from where it was.
    leader.SetActive(false);
    leader.SetPosition({-30, 0, 0});
    leader.SetActive(true);
    Step();
    EXPECT_THAT(child.Position(), IsNear({-30, 0, 0}));
}
