#pragma once

#include "engine/core/event.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Runtime;
template <class> class Job;

/// Everything that a scene needs which is costly and never changes, and the knowledge of how to set it up.
/// It may be constructed on any thread, and is kept so that loading the scene again is quick.
class SceneBlueprint {
public:
    virtual ~SceneBlueprint() = default;

    /// Makes the scene's objects and sets their values, inside `Scene::Build`.
    virtual void Build(Runtime& runtime) const = 0;
};

/// Knows the game's scenes, and changes from one to another at the end of a frame.
class SceneLoader {
public:
    using Blueprint = std::shared_ptr<const SceneBlueprint>;

    /// The old scene is still whole.
    Event<> unloading;
    /// The named scene's components have been created and enabled, but not started.
    Event<const std::string&> loaded;

    explicit SceneLoader(Runtime& owner);
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;
    ~SceneLoader();

    /// Scenes are numbered from 0 in the order in which they are registered.
    void Register(std::string name, std::function<Blueprint()> draw);

    /// Empty before the first load.
    std::string ActiveName() const { return active ? entries[*active].name : std::string(); }
    /// -1 before the first load.
    int ActiveIndex() const { return active ? static_cast<int>(*active) : -1; }

    /// At the end of this frame. An unknown scene is an error in the log.
    void Load(std::string_view name);
    void Load(int index);
    /// The present scene plays on until the new one's blueprint has been made on another thread.
    /// Ignored while a load is under way.
    void LoadInBackground(std::string_view name);
    bool IsLoading() const { return next.has_value(); }

    /// Frees what scenes other than the active one have left behind, and what the active one has once the next scene
    /// is entered: a load that follows need not find the scene that it replaces still held.
    void ReleaseUnusedAssets();

    /// Carries out a load that is ready. The runtime calls it at the end of every frame.
    void FinishLoad();

private:
    struct Entry {
        std::string name;
        std::function<Blueprint()> draw;
        Blueprint blueprint;
    };

    std::optional<std::size_t> IndexOf(std::string_view name) const;
    void Enter(std::size_t index);

    Runtime& runtime;
    std::vector<Entry> entries;
    std::optional<std::size_t> active;
    std::optional<std::size_t> next;
    /// The active scene's blueprint goes when it is left.
    bool releasesActive = false;
    std::unique_ptr<Job<Blueprint>> drawing;
};
