#pragma once

#include "engine/scene/game_object.h"

#include <functional>

/// An object's template: it dresses a new, empty object with a name, components and children.
using Prefab = std::function<void(GameObject&)>;

enum class Search : std::uint8_t { ActiveOnly, IncludeInactive };

/// Owns every object, and takes their components through their lives.
///
/// Nothing is freed before the end of the frame, so a plain pointer is good until then, and anything may be added,
/// switched or destroyed during any pass.
class Scene {
public:
    explicit Scene(Runtime& owner) : runtime(owner) {}

    Runtime& GetRuntime() const { return runtime; }

    /// An empty object without a parent.
    GameObject& Create(std::string name, const Transform& pose = {});

    /// The copy is created and enabled when this returns, and starts with the next frame.
    /// `pose` is measured from `parent`, if there is one.
    GameObject& Instantiate(const Prefab& prefab, const Transform& pose = {}, GameObject* parent = nullptr);

    /// Components added by `build` wait until it has returned, so that it can set their values. Then each is created
    /// and enabled, in the order in which they were added.
    void Build(const std::function<void()>& build);

    /// The `T` on the oldest object that has one. It asks every object: keep the result.
    template <class T> T* Find(Search search = Search::ActiveOnly) const {
        for (const auto& object : objects) {
            if (T* found = Admits(search, *object) ? object->template Get<T>() : nullptr) {
                return found;
            }
        }
        return nullptr;
    }

    /// The first `T` of every object that has one, oldest object first.
    template <class T> std::vector<T*> FindAll(Search search = Search::ActiveOnly) const {
        std::vector<T*> all;
        for (const auto& object : objects) {
            if (T* found = Admits(search, *object) ? object->template Get<T>() : nullptr) {
                all.push_back(found);
            }
        }
        return all;
    }

    /// The oldest active object with this tag.
    GameObject* FindTagged(std::string_view tag) const;

    std::size_t ObjectCount() const { return objects.size(); }

private:
    friend class Component;
    friend class GameObject;
    friend class Runtime;
    friend class SceneLoader;

    struct Sentence {
        Ref<GameObject> object;
        double due = 0;
    };

    enum class Spare : std::uint8_t { KeptObjects, Nothing };

    static bool Admits(Search search, const GameObject& object) {
        return search == Search::IncludeInactive || object.IsActiveInHierarchy();
    }

    void Welcome(Component& component);
    void StartPending();
    void StepPhysics();
    void Update();
    void LateUpdate();
    void Tell(const std::function<void(Component&)>& news);

    void DestroyDoomed();
    void DestroyAll(Spare spare);
    static void Condemn(GameObject& object, std::vector<Component*>& condemned);
    static void Retire(const std::vector<Component*>& condemned);
    void Free(const std::vector<Component*>& retired);

    Runtime& runtime;
    std::vector<std::unique_ptr<GameObject>> objects;

    bool isBuilding = false;
    std::vector<Component*> beingBuilt;
    std::vector<Component*> awaitingStart;

    // In the order in which they started.
    std::vector<Component*> physicsSteppers;
    std::vector<Component*> updaters;
    std::vector<Component*> lateUpdaters;

    std::vector<Sentence> sentences;
    std::vector<GameObject*> doomedObjects;
    std::vector<Component*> doomedComponents;
};
