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
        diary.push_back(fmt::format("{} {}", Object().name, what));
        if (react) {
            react(what);
        }
    }

    std::vector<std::string>& diary;
};

struct Diary {
    std::vector<std::string> diary;
};

class LifeCycle : public Diary, public SceneTest {
protected:
    Witness& Watch(std::string name, GameObject* parent = nullptr) {
        GameObject& object = scene.Create(std::move(name));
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

} // namespace
