#pragma once

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/scene/layers.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Component;
class Runtime;

/// What stays as it was when an object gets another parent.
enum class Keep : std::uint8_t { WorldPose, LocalPose };

/// A place in the scene: a pose, a parent, children, and the components that make it something.
/// The scene owns it; hold it in a `Ref`.
class GameObject final : public Referent {
public:
    std::string name;
    std::string tag;
    /// Set it before the object's components are enabled.
    int layer = DefaultLayer;

    /// Use `Scene::Create` or `AddChild`.
    GameObject(Runtime& owner, std::string objectName);
    ~GameObject();

    Runtime& GetRuntime() const { return runtime; }

    // Components

    /// While a scene or a prefab is being built the component waits for its values; otherwise it is created at once.
    template <class T, class... Args> T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Adopt(std::move(component), T::template HooksOf<T>());
        return added;
    }

    /// The first component that is a `T`, which may be a base class or an interface.
    template <class T> T* Get() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T> T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// On this object, else on its nearest parent that has one.
    template <class T> T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    /// On this object, else on the first of its descendants that has one, active or not.
    template <class T> T* GetInChildren() const {
        T* found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            found = (*child)->GetInChildren<T>();
        }
        return found;
    }

    /// In the order in which they were added. Adding one moves the list: walk it by index if that can happen.
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    /// Calls every component of this object that listens to `message`, enabled or not. An inactive object hears
    /// nothing.
    void SendMessage(std::string_view message, GameObject* argument = nullptr);
    /// For news that must arrive, such as the end of what an earlier message began.
    void SendMessageEvenIfInactive(std::string_view message, GameObject* argument = nullptr);
    /// `SendMessage` for this object and all its descendants.
    void BroadcastMessage(std::string_view message, GameObject* argument = nullptr);

    // Life

    /// The object's own switch.
    bool IsActive() const { return isActive; }
    /// Its own switch and all its parents' are on.
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);

    /// Destroys the object and its descendants at the end of the frame.
    void Destroy();
    /// The same once `seconds` of scaled time have passed.
    void DestroyAfter(float seconds);
    /// `Destroy` has been called on this object, and the end of the frame has not come yet.
    bool IsDoomed() const { return isDoomed; }

    /// The object, which must have no parent, and its descendants outlive every scene load.
    void KeepAcrossScenes() { isKept = true; }

    // Hierarchy

    GameObject* Parent() const { return parent; }
    GameObject& Root() { return parent ? parent->Root() : *this; }
    std::span<GameObject* const> Children() const { return children; }
    /// True for the object itself too.
    bool IsInside(const GameObject& ancestor) const;

    GameObject& AddChild(std::string childName, const Transform& localPose = {});
    /// The object becomes the last child of `newParent`, or a root.
    void SetParent(GameObject* newParent, Keep keep = Keep::WorldPose);

    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // Pose

    const Transform& LocalPose() const { return local; }
    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }
    void SetLocalPose(const Transform& pose);
    void SetLocalPosition(const Vec3& position) { SetLocalPose({position, local.rotation, local.scale}); }
    void SetLocalRotation(const Quat& rotation) { SetLocalPose({local.position, rotation, local.scale}); }
    void SetLocalScale(const Vec3& scale) { SetLocalPose({local.position, local.rotation, scale}); }

    /// In the world.
    const Transform& Pose() const;
    Vec3 Position() const { return Pose().position; }
    Quat Rotation() const { return Pose().rotation; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation);
    /// A zero direction changes nothing.
    void SetForward(const Vec3& direction);
    /// Turns about one of the object's own axes.
    void Rotate(const Vec3& localAxis, float degrees);

private:
    friend class Scene;

    void Adopt(std::unique_ptr<Component> component, std::uint8_t hooks);
    void LeaveParent();
    void Moved();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    Runtime& runtime;
    GameObject* parent = nullptr;
    std::vector<GameObject*> children;
    std::vector<std::unique_ptr<Component>> components;

    Transform local;
    mutable Transform world;
    /// Whenever this is set, it is set on all descendants too.
    mutable bool isWorldStale = true;

    bool isActive = true;
    bool isActiveInHierarchy = true;
    bool isKept = false;
    bool isDoomed = false;
    bool isDead = false;
};

/// Does nothing without an object.
inline void SetActive(GameObject* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

/// Does nothing without an object.
inline void Destroy(GameObject* object) {
    if (object) {
        object->Destroy();
    }
}

/// The first `T` on `object`; none without an object.
template <class T> T* ComponentOf(const GameObject* object) {
    return object ? object->Get<T>() : nullptr;
}
