/*
 * Keeps a tree of objects with two values that depend on the parents: whether an object is active,
 * and its pose in the world. Activity is pushed down the branch at once, flags first and component
 * hooks afterwards. The pose is only marked stale on the way down and is worked out when next
 * read. A change of parent touches both, so SetParent ends with Moved and RefreshActivity.
 */
#include "engine/scene/game_object.h"

#include "engine/scene/component.h"

#include <stdexcept>

GameObject::GameObject(Runtime& owner, std::string objectName) : name(std::move(objectName)), runtime(owner) {}

GameObject::~GameObject() = default;

void GameObject::Adopt(std::unique_ptr<Component> component, std::uint8_t hooks) {
    Component& adopted = *components.emplace_back(std::move(component));
    adopted.object = this;
    adopted.hooks = hooks;
    runtime.GetScene().Welcome(adopted);
}

void GameObject::SendMessage(std::string_view message, GameObject* argument) {
    // The count is taken first, so components that an answer adds do not hear this message; the
    // loop ends once an answer makes the object inactive.
    for (std::size_t i = 0, count = components.size(); i < count && isActiveInHierarchy; ++i) {
        components[i]->Hear(message, argument);
    }
}

void GameObject::SendMessageEvenIfInactive(std::string_view message, GameObject* argument) {
    // NOLINTNEXTLINE(modernize-loop-convert): an answer may add components.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        components[i]->Hear(message, argument);
    }
}

void GameObject::BroadcastMessage(std::string_view message, GameObject* argument) {
    // A copy, since an answer may add, move or reorder children.
    const std::vector<GameObject*> snapshot = children;
    SendMessage(message, argument);
    for (GameObject* child : snapshot) {
        child->BroadcastMessage(message, argument);
    }
}

void GameObject::SetActive(bool active) {
    isActive = active;
    RefreshActivity();
}

void GameObject::RefreshActivity() {
    // The whole branch changes before any component hears of it, so that each finds the scene in one piece.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) {
        component->Refresh();
    }
}

void GameObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = isActive && !isDead && (!parent || parent->isActiveInHierarchy);
    // No change here means none below: under a parent being switched on, a child whose own switch
    // is off stays inactive, and its branch is left alone.
    if (active == std::exchange(isActiveInHierarchy, active)) {
        return;
    }
    for (const auto& component : components) {
        if (!active) {
            component->StopAllSequences();
        }
        affected.push_back(component.get());
    }
    for (GameObject* child : children) {
        child->SpreadActivity(affected);
    }
}

void GameObject::Destroy() {
    if (!std::exchange(isDoomed, true)) {
        runtime.GetScene().doomedObjects.push_back(this);
    }
}

void GameObject::DestroyAfter(float seconds) {
    runtime.GetScene().sentences.push_back({*this, runtime.GetClock().Now() + seconds});
}

bool GameObject::IsInside(const GameObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

GameObject& GameObject::AddChild(std::string childName, const Transform& localPose) {
    GameObject& child = runtime.GetScene().Create(std::move(childName), localPose);
    child.SetParent(this, Keep::LocalPose);
    return child;
}

void GameObject::SetParent(GameObject* newParent, Keep keep) {
    if (newParent == parent) {
        return;
    }
    // An object counts as inside itself, so making it its own parent throws here too, before
    // anything has changed.
    if (newParent && newParent->IsInside(*this)) {
        throw std::invalid_argument("'" + name + "' cannot be a child of its own descendant");
    }
    if (keep == Keep::WorldPose) {
        // Must come before LeaveParent and the new parent: Pose() may still have to be worked out
        // through the old one.
        local = newParent ? newParent->Pose().Localize(Pose()) : Pose();
    }

    LeaveParent();
    parent = newParent;
    if (parent) {
        parent->children.push_back(this);
        if (parent->isDead) {
            Destroy();
        }
    }
    Moved();
    RefreshActivity();
}

void GameObject::LeaveParent() {
    if (parent) {
        std::erase(parent->children, this);
    }
}

int GameObject::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (parent) {
        LeaveParent();
        auto& siblings = parent->children;
        // The index counts the siblings without this object: of A, B, C, moving A to 1 gives B, A,
        // C, and 9 puts it last.
        siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    }
}

void GameObject::SetLocalPose(const Transform& pose) {
    if (pose != local) {
        local = pose;
        Moved();
    }
}

const Transform& GameObject::Pose() const {
    if (isWorldStale) {
        // Reading the parent's pose first clears its mark too, so no stale object is left above a
        // fresh one.
        world = parent ? parent->Pose() * local : local;
        isWorldStale = false;
    }
    return world;
}

void GameObject::Moved() {
    // Already stale means that all descendants are too, so several moves between two reads cost
    // one walk.
    if (std::exchange(isWorldStale, true)) {
        return;
    }
    for (const auto& component : components) {
        if (component->Has(Component::MoveHook) && component->IsRunning()) {
            component->OnMove();
        }
    }
    for (GameObject* child : children) {
        child->Moved();
    }
}

void GameObject::SetPosition(const Vec3& position) {
    SetLocalPosition(parent ? parent->Pose().InversePoint(position) : position);
}

void GameObject::SetRotation(const Quat& rotation) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void GameObject::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
    const Transform pose = parent ? parent->Pose().Localize({position, rotation}) : Transform{position, rotation};
    SetLocalPose({pose.position, pose.rotation, local.scale});
}

void GameObject::SetForward(const Vec3& direction) {
    if (Normalized(direction) != Vec3{}) {
        SetRotation(LookRotation(direction));
    }
}

void GameObject::Rotate(const Vec3& localAxis, float degrees) {
    // Multiplying on the right turns about the object's own axis; normalizing keeps rounding
    // errors from adding up over many turns.
    SetLocalRotation(glm::normalize(local.rotation * AngleAxis(degrees, localAxis)));
}
