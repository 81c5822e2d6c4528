/*
 * Pins down the order in which the engine calls a component back, from creation to destruction,
 * and how scenes replace one another. Witness components write each callback into one shared
 * diary, and may then run a reaction that destroys, adds, throws or loads from inside that
 * callback. A test arranges objects, steps the runtime and reads the diary, which empties it for
 * the next expectation.
 */
#include "engine/scene/singleton.h"
#include "support/scene_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what the engine tells it, and then does what the test wants.
class Witness final : public Component {
public:
    std::function<void(std::string_view)> react;

    explicit Witness(std::vector<std::string>& into) : diary(into) { Listen("Knock", &Witness::Knock); }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Knock() { Note("knock"); }

    void Note(std::string_view what) {
        // Written before the reaction runs, so a callback that throws or destroys something still
        // leaves its entry.
        diary.push_back(fmt::format("{} {}", Object().name, what));
        if (react) {
            react(what);
        }
    }

    std::vector<std::string>& diary;
};

// Kept apart so that LifeCycle can name it before SceneTest: bases are destroyed in reverse order,
// so the vector outlives a scene whose witnesses refer to it and may still write during teardown.
struct Diary {
    std::vector<std::string> diary;
};

class LifeCycle : public Diary, public SceneTest {
protected:
    Witness& Watch(std::string name, GameObject* parent = nullptr) {
        GameObject& object = scene.Create(std::move(name));
        // The parent comes before the witness, so a witness under an inactive parent is not
        // created until that parent is activated.
        object.SetParent(parent);
        return object.Add<Witness>(diary);
    }

    std::vector<std::string> Read() { return std::exchange(diary, {}); }
};

TEST_F(LifeCycle, EverythingIsCreatedThenStartedThenUpdated) {
    scene.Build([&] {
        Watch("a");
        Watch("b");
        EXPECT_THAT(diary, IsEmpty());
    });
    Step();

    EXPECT_THAT(Read(), ElementsAre("a create", "a enable", "b create", "b enable", "a start", "b start", "a update",
                                    "b update"));
}

TEST_F(LifeCycle, AnInactiveObjectWaitsForItsFirstActivation) {
    GameObject& parent = scene.Create("parent");
    parent.SetActive(false);
    Watch("a", &parent);
    Watch("never", &parent).Object().SetActive(false);
    Step();
    EXPECT_THAT(Read(), IsEmpty());

    // One step brings the first four entries. Destroy() takes effect at the end of the next frame,
    // hence a second update before the disable. The other witness was never active and hears
    // nothing, not even its destruction.
    parent.SetActive(true);
    Step();
    parent.Destroy();
    Step();
    EXPECT_THAT(Read(),
                ElementsAre("a create", "a enable", "a start", "a update", "a update", "a disable", "a destroy"));
}

TEST_F(LifeCycle, WhatIsDestroyedLastsToTheEndOfTheFrameAndThenReadsAsUnset) {
    Witness& first = Watch("a");
    const Ref<Witness> second = Watch("b");
    const Ref<GameObject> child = second->Object().AddChild("child");
    Step();
    Read();

    // Runs in a's update, before b has had its own: b still updates in that frame and goes at its
    // end, taking its child with it.
    first.react = [second](std::string_view) { Destroy(ObjectOf(second)); };
    Step();

    EXPECT_THAT(Read(), ElementsAre("a update", "b update", "b disable", "b destroy"));
    EXPECT_FALSE(second);
    EXPECT_FALSE(child);
    EXPECT_THROW(second->Object(), std::logic_error);
}

TEST_F(LifeCycle, ADyingComponentMayDestroyAddAndAdoptOthers) {
    Witness& dying = Watch("a");
    const Ref<Witness> removed = Watch("b");
    const Ref<GameObject> adopted = scene.Create("adopted");
    dying.react = [&](std::string_view what) {
        if (what == "destroy") {
            removed->Remove();
            adopted->SetParent(&dying.Object());
            dying.Object().Add<Witness>(diary);
        }
    };
    dying.Object().Destroy();
    Step(2);

    EXPECT_FALSE(removed);
    EXPECT_FALSE(adopted);
    // Left over is b's object, which lost its component but was not itself destroyed; the adopted
    // object went with a.
    EXPECT_EQ(scene.ObjectCount(), 1U);
}

TEST_F(LifeCycle, AnExceptionEndsOnlyTheCallbackThatThrewIt) {
    Watch("a").react = [](std::string_view what) {
        if (what == "update") {
            throw std::runtime_error("spoilt");
        }
    };
    Watch("b");
    Step();

    EXPECT_EQ(Read().back(), "b update");
    EXPECT_EQ(log.Count(LogLevel::Exception, "spoilt"), 1);
}

TEST_F(LifeCycle, AMessageReachesDisabledComponentsButNotInactiveObjects) {
    GameObject& door = Watch("door").Object();
    Watch("disabled", &door).SetIsEnabled(false);
    Watch("inactive", &door).Object().SetActive(false);
    Read();

    door.SendMessage("Knock");
    // Goes down to the children as well, where SendMessage stayed with the door's own components.
    door.BroadcastMessage("Knock");
    door.BroadcastMessage("Unheard");
    EXPECT_THAT(Read(), ElementsAre("door knock", "door knock", "disabled knock"));
}

TEST_F(LifeCycle, AChildFollowsItsParentAndKeepsItsPlaceWhenItLeaves) {
    GameObject& parent = scene.Create("parent", {{1, 0, 0}, Euler(0, 90, 0), Vec3(2)});
    GameObject& child = parent.AddChild("child", {Axis::Forward});
    // The child's local (0, 0, 1) is doubled to (0, 0, 2), turned to (2, 0, 0) and moved by the
    // parent's (1, 0, 0), which gives (3, 0, 0).
    EXPECT_THAT(child.Position(), IsNear({3, 0, 0}));

    parent.SetPosition({0, 5, 0});
    child.SetParent(nullptr);
    EXPECT_THAT(child.LocalPosition(), IsNear({2, 5, 0}));
    EXPECT_THAT(child.Forward(), IsNear(Axis::Right));
}

class Only final : public Singleton<Only> {
    void OnCreate() override { ClaimInstanceOrDestroyObject(); }
};

class Loading : public LifeCycle {
protected:
    struct Blueprint final : SceneBlueprint {
        explicit Blueprint(std::function<void()> builder) : build(std::move(builder)) {}
        void Build(Runtime& /*runtime*/) const override { build(); }
        std::function<void()> build;
    };

    Loading() {
        for (const std::string name : {"old", "new"}) {
            loader.Register(name, [this, name] {
                // Counts the blueprints made, not the loads: it is 1 when the constructor ends,
                // and a load that finds its blueprint still kept leaves it alone.
                ++drawn;
                return std::make_shared<Blueprint>([this, name] { Watch(name).Object().Add<Only>(); });
            });
        }
        loader.Load("old");
        Step(2);
        Read();
    }

    SceneLoader& loader = runtime.GetLoader();
    int drawn = 0;
};

TEST_F(Loading, ALoadFromInsideAHandlerWaitsUntilTheOldSceneIsDone) {
    scene.Find<Witness>()->react = [&](std::string_view what) {
        if (what == "update") {
            loader.Load("new");
        }
    };
    Step();

    // The new scene is created in the same frame, once the old one is destroyed, but does not
    // start in it.
    EXPECT_THAT(Read(), ElementsAre("old update", "old disable", "old destroy", "new create", "new enable"));
    EXPECT_EQ(Only::Instance()->Object().name, "new");
}

TEST_F(Loading, AKeptObjectSurvivesAndItsDuplicateNeverStarts) {
    // The new Only finds the instance taken and destroys its own object on creation, before the
    // witness beside it can start.
    Only::Instance()->Object().KeepAcrossScenes();
    loader.LoadInBackground("new");
    Step(2);

    EXPECT_EQ(loader.ActiveName(), "new");
    EXPECT_EQ(Only::Instance()->Object().name, "old");
    EXPECT_THAT(Read(), testing::Not(testing::Contains("new start")));
}

TEST_F(Loading, ABlueprintIsKeptUntilItIsReleasedWhileUnused) {
    const auto visit = [&](std::string_view name) {
        loader.Load(name);
        Step();
    };
    // The old scene is showing, so its blueprint is in use: loading it again draws nothing, and
    // the count of 2 is one each for old and new.
    loader.ReleaseUnusedAssets();
    visit("old");
    visit("new");
    EXPECT_EQ(drawn, 2);

    loader.ReleaseUnusedAssets();
    visit("old");
    EXPECT_EQ(drawn, 3);
}

TEST_F(Loading, TheSceneThatIsShownWhenAssetsAreReleasedLetsGoOfItsBlueprintOnceLeft) {
    loader.ReleaseUnusedAssets();
    loader.LoadInBackground("new");
    Step(2);
    ASSERT_EQ(loader.ActiveName(), "new");

    // The old blueprint was dropped when its scene was left, so this load draws a third. The new
    // one was made after the release and is kept, so the last load adds nothing.
    loader.Load("old");
    Step();
    EXPECT_EQ(drawn, 3);
    // Only the load that follows the release: the next scene that is left keeps its own.
    loader.Load("new");
    Step();
    EXPECT_EQ(drawn, 3);
}

} // namespace
